#pragma once
// A prompt service for tests: records every box and chooser, answers from a script. Like the
// real modal widget, each one runs a nested event loop (runModalLoop) before it answers.

#include "core/PromptService.h"

#include <QList>
#include <QStringList>
#include <functional>

class PromptRecorder : public PromptService
{
public:
    struct Prompt
    {
        QString kind; // "message", "info", "open", "save", "dir", "dialog"
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    PromptRecorder(); // installs itself
    ~PromptRecorder() override; // restores the production service

    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override;
    void infoBox(const QString& title, const QString& text) override;
    QString openFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    QString existingDirectory(QWidget*, const QString& caption, const QString&) override;
    int execDialog(QDialog* dialog) override;

    QList<Prompt> prompts;
    // Answers used in order; when they run out, the default button (or the first one) is taken.
    QList<QMessageBox::StandardButton> buttonAnswers;
    QStringList fileAnswers; // empty string: cancelled
    // Handles a dialog instead of running it, from within the dialog's loop; returns its result
    // code. Without one: Rejected.
    std::function<int(QDialog*)> dialogHandler;
    // Runs inside the loop of every box and dialog once it is recorded and the loop is idle, as
    // a user's action would (e.g. a waitUntil); a dialogHandler runs after it.
    std::function<void()> whileShown;

    QStringList titles() const;
    QStringList texts() const;
    void clear() { prompts.clear(); }
};
