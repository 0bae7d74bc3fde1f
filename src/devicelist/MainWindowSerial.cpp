// The serial configuration page. The console protocol comes with the serial mode; until then the
// page shows, its password button works, and the protocol actions report that they are missing.
#include "devicelist/MainWindow.h"

#include "core/Logging.h"
#include "devicelist/Launchers.h"
#include "ui_MainWindow.h"

#include <QLineEdit>
#include <QProgressBar>

namespace {
void serialModeMissing(const char* what)
{
    logError("%s: the serial console mode is not part of this build\r\n", what);
}

// What the user pressed gets an answer, not silence.
void serialActionMissing(MainWindow* w, const char* what)
{
    serialModeMissing(what);
    w->showInfoAndStatus(MainWindow::tr("This function is not part of this build."),
                         MainWindow::tr("Information"));
}
}  // namespace

void MainWindow::cfgCommClick() { ui->stackedWidget->setCurrentWidget(ui->pgCOMM); }

void MainWindow::viewPwdPressed() { ui->edtCommPwd->setEchoMode(QLineEdit::Normal); }

void MainWindow::viewPwdReleased() { ui->edtCommPwd->setEchoMode(QLineEdit::Password); }

void MainWindow::closeComPort()
{
    comPortOpen = false;
    ui->btnCommCon->setText(tr("Connect"));
    ui->widget_2->setEnabled(false);
}

void MainWindow::clearComEditors()
{
    for (const auto& page : comPages)
        delete page.data();
    comPages.clear();
}

void MainWindow::idleTimeout()
{
    if (idleCountdown > 0) {
        --idleCountdown;
        ui->lbIdle->setText(QString::number(idleCountdown));
        ui->lbIdle->show();
    }
    if (idleCountdown < 1)
        ui->lbIdle->hide();
    if (idleCountdown == 0) {
        idleTimer.stop();
        ui->widgetCommCfg->setEnabled(false);
        ui->tableCategory->setRowCount(0);
        clearComEditors();
    }
}

void MainWindow::comConnect()
{
    if (comPortOpen) {
        closeComPort();
        return;
    }
    serialActionMissing(this, "comConnect");
}

void MainWindow::comDetect() { serialActionMissing(this, "comDetect"); }
void MainWindow::categoryClick(int, int) { serialModeMissing("categoryClick"); }
void MainWindow::ReadCommCfg_clicked() { serialActionMissing(this, "ReadCommCfg_clicked"); }
void MainWindow::WriteCommCfg_clicked() { serialActionMissing(this, "WriteCommCfg_clicked"); }
void MainWindow::SaveClick() { serialActionMissing(this, "SaveClick"); }
void MainWindow::RebootClick() { serialActionMissing(this, "RebootClick"); }
void MainWindow::classTypeChanged(int, int) { serialModeMissing("classTypeChanged"); }

void MainWindow::comReadDeviceFile(quint16 fileId, quint32 size, QProgressBar* bar)
{
    if (serialTransport) {
        serialTransport->readDeviceFile(fileId, size, bar);
        return;
    }
    serialModeMissing("comReadDeviceFile");
    transferBuffer.clear();
    transferOk = false;
    if (bar)
        bar->hide();
}

void MainWindow::comWriteDeviceFile(quint16 fileId, QProgressBar* bar)
{
    if (serialTransport) {
        serialTransport->writeDeviceFile(fileId, bar);
        return;
    }
    serialModeMissing("comWriteDeviceFile");
    transferOk = false;
    if (bar)
        bar->hide();
}
