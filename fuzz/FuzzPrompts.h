#pragma once
// The prompt service of the widget fuzzers: every box, chooser and dialog is answered at once
// with its default (no file, dialogs rejected), but only after a short nested event loop, as the
// real modal widget runs one: posted events and deferred deletes happen where they would.

#include "core/PromptService.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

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
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        // The first button the box offers, as a user pressing Enter on it.
        for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
            if (buttons & b)
                return QMessageBox::StandardButton(b);
        return QMessageBox::NoButton;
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
    static void spin()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
};
