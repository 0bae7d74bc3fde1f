#pragma once
// Every message box, question, file chooser and modal dialog run goes through one service, so that
// tests can answer them without a window ever blocking in exec().

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

class PromptService
{
public:
    virtual ~PromptService();

    // A message box with the given icon, buttons and default; returns the button pressed.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton);
    // The shared info box: information icon, one Yes button, no parent, fixed size.
    virtual void infoBox(const QString& title, const QString& text);

    virtual QString openFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    virtual QString saveFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);

    // Runs a modal dialog; returns its result code.
    virtual int execDialog(QDialog* dialog);
};

PromptService& prompts();
// Installs a service (not owned); null restores the production one.
void setPromptService(PromptService* service);

void showInfoBox(const QString& title, const QString& text);

inline QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
    QMessageBox::StandardButton def = QMessageBox::NoButton)
{
    return prompts().message(parent, QMessageBox::Question, title, text, buttons, def);
}
