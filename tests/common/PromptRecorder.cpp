/*
 * Stands in for the user: a call appends a Prompt record, runs a nested loop through runModalLoop,
 * and then takes its answer from a scripted list. The record comes first, so whileShown can
 * already inspect it. Answers leave their list from the front, so a script has to follow the order
 * of the calls. The open, save and directory choosers share one list.
 */
#include "PromptRecorder.h"

#include "ModalLoop.h"

#include <QDialog>
#include <QPointer>

PromptRecorder::PromptRecorder()
{
    setPromptService(this);
}

PromptRecorder::~PromptRecorder()
{
    setPromptService(nullptr);
}

QMessageBox::StandardButton PromptRecorder::message(QWidget*, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    prompts.append({ QStringLiteral("message"), icon, title, text, buttons });
    runModalLoop(whileShown);
    // Looked up after the loop, so whileShown may still queue the answer for the box now showing.
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    return enterAnswer(buttons, defaultButton);
}

void PromptRecorder::infoBox(const QString& title, const QString& text)
{
    prompts.append(
        { QStringLiteral("info"), QMessageBox::Information, title, text, QMessageBox::Yes });
    runModalLoop(whileShown);
}

QString PromptRecorder::openFileName(
    QWidget*, const QString& caption, const QString&, const QString&)
{
    prompts.append({ QStringLiteral("open"), QMessageBox::NoIcon, caption, QString(), {} });
    // Choosers run the loop without whileShown; boxes and dialogs pass it.
    runModalLoop();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString PromptRecorder::saveFileName(
    QWidget*, const QString& caption, const QString&, const QString&)
{
    prompts.append({ QStringLiteral("save"), QMessageBox::NoIcon, caption, QString(), {} });
    runModalLoop();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString PromptRecorder::existingDirectory(QWidget*, const QString& caption, const QString&)
{
    prompts.append({ QStringLiteral("dir"), QMessageBox::NoIcon, caption, QString(), {} });
    runModalLoop();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

int PromptRecorder::execDialog(QDialog* dialog)
{
    prompts.append(
        { QStringLiteral("dialog"), QMessageBox::NoIcon, dialog->windowTitle(), QString(), {} });
    // The user works in the dialog from within its loop; a dialog freed meanwhile ends exec()
    // with Rejected, as QDialog::exec() does.
    QPointer<QDialog> guard(dialog);
    int result = QDialog::Rejected;
    runModalLoop([&] {
        if (whileShown)
            whileShown();
        // Tested after whileShown has run, since that may have freed the dialog; the result then
        // stays Rejected and the handler is not called with a dangling pointer.
        if (guard && dialogHandler)
            result = dialogHandler(guard);
    });
    return result;
}

QStringList PromptRecorder::titles() const
{
    QStringList l;
    for (const auto& p : prompts)
        l << p.title;
    return l;
}

QStringList PromptRecorder::texts() const
{
    QStringList l;
    for (const auto& p : prompts)
        l << p.text;
    return l;
}
