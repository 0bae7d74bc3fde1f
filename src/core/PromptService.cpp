#include "core/PromptService.h"

#include <QDialog>
#include <QFileDialog>

PromptService::~PromptService() = default;

QMessageBox::StandardButton PromptService::message(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Texts may carry what a device sent: never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void PromptService::infoBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, nullptr,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QMessageBox::Yes);
    box.exec();
}

QString PromptService::openFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString PromptService::saveFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString PromptService::existingDirectory(
    QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

int PromptService::execDialog(QDialog* dialog)
{
    return dialog->exec();
}

namespace {
PromptService g_production;
PromptService* g_current = nullptr;
} // namespace

PromptService& prompts()
{
    return g_current ? *g_current : g_production;
}

void setPromptService(PromptService* service)
{
    g_current = service;
}

void showInfoBox(const QString& title, const QString& text)
{
    prompts().infoBox(title, text);
}
