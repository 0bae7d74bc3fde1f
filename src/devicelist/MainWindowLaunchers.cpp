// Dialog launchers and the routing of device-file transfers.
#include "core/PromptService.h"
#include "core/SystemConfig.h"
#include "core/WaitForm.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>

NetConfigSession* currentNetConfig = nullptr;

DialogLaunchers& dialogLaunchers()
{
    static DialogLaunchers launchers;
    return launchers;
}

void MainWindow::notInThisBuild()
{
    showInfoAndStatus(tr("This function is not part of this build."), tr("Information"));
}

void MainWindow::initSerialPages()
{
    if (!dialogLaunchers().serialChannel)
        return;
    SerialChannel serial = dialogLaunchers().serialChannel(this);
    comChannel = std::move(serial.channel);
    comPages = new ConfigPages(
        *comChannel, serial.rules, comCategories, this, ui->configLayout, ui->tableCategory);
    comPages->setParent(this);
    comPages->waitForm = waitForm;
    comPages->readButton = ui->btnCommRead;
}

void MainWindow::toolAscii2Bin()
{
    if (dialogLaunchers().ascii2bin)
        dialogLaunchers().ascii2bin(this);
    else
        notInThisBuild();
}

void MainWindow::toolXoauth2()
{
    if (dialogLaunchers().xoauth2)
        dialogLaunchers().xoauth2(this);
    else
        notInThisBuild();
}

void MainWindow::configClick()
{
    auto* dlg = new SystemConfig(this);
    prompts().execDialog(dlg);
    delete dlg;
}

void MainWindow::ConfigDevice()
{
    if (!currentDevice || refuseWhileBusy())
        return;
    if (!dialogLaunchers().netConfig) {
        notInThisBuild();
        return;
    }
    NetConfigSession* session = dialogLaunchers().netConfig(currentDevice, this);
    if (!session)
        return;
    currentNetConfig = session;
    session->setDeviceTextsUtf8(currentDevice->utf8Names != 0);
    prompts().execDialog(session->dialog());
    delete session;
    currentNetConfig = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A session dialog may still be unwinding a wait (Quit hides it before its sequence has
    // returned): it ends with the window, so that its sequence sends nothing more.
    if (currentNetConfig)
        currentNetConfig->dialog()->reject();
    QMainWindow::closeEvent(event);
    // Closing the last window posts the application's Quit event, and every event loop that
    // starts before it is delivered drops it (QEventLoop::exec removes posted Quit events): a
    // wait starting its next request would leave the process running without a window. A
    // queued call is not dropped.
    if (event->isAccepted() && isVisible())
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindow::btnManualAddClick()
{
    if (!dialogLaunchers().manualAdd) {
        notInThisBuild();
        return;
    }
    std::optional<DeviceEntry> added = dialogLaunchers().manualAdd(this);
    if (!added)
        return;
    added->groupID = currentGroup;
    const QString key = added->uidText();
    if (devices.find(key) == devices.end())
        devices.emplace(key, *added);
    showGroupDevices(currentGroup);
}

void MainWindow::readFileFromDevice(quint16 fileId, quint32 size, QProgressBar* bar)
{
    if (ui->stackedWidget->currentWidget() == ui->pgCOMM) {
        comReadDeviceFile(fileId, size, bar);
    } else if (currentNetConfig) {
        currentNetConfig->readDeviceFile(fileId, size, bar);
    } else {
        // No transport: nothing arrives.
        transferBuffer.clear();
        transferOk = false;
    }
}

void MainWindow::writeFileToDevice(quint16 fileId, QProgressBar* bar)
{
    if (ui->stackedWidget->currentWidget() == ui->pgCOMM)
        comWriteDeviceFile(fileId, bar);
    else if (currentNetConfig)
        currentNetConfig->writeDeviceFile(fileId, bar);
    else
        transferOk = false;
}
