#pragma once
// The prompt service of the widget fuzzers: every box, chooser and dialog is answered with its
// default (no file, dialogs rejected), after the nested event loop the real modal widget runs, as
// the tests' prompt recorder does: posted events and deferred deletes happen where they would.

#include "ModalLoop.h"
#include "core/PromptService.h"

#include <QDialog>

class FuzzPrompts : public PromptService
{
public:
    FuzzPrompts() { setPromptService(this); }
    ~FuzzPrompts() override { setPromptService(nullptr); }

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        spin();
        ++shown;
        return enterAnswer(buttons, defaultButton);
    }
    void infoBox(const QString&, const QString&) override
    {
        spin();
        ++shown;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        spin();
        return QString();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        spin();
        return QString();
    }
    QString existingDirectory(QWidget*, const QString&, const QString&) override
    {
        spin();
        return QString();
    }
    int execDialog(QDialog*) override
    {
        spin();
        return QDialog::Rejected;
    }

    int shown = 0;

private:
    static void spin() { runModalLoop(); }
};
