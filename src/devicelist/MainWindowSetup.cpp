// First setup of a new device: the network settings, the three certificate files, then the
// settings, all as acknowledged command 2.
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/WaitForm.h"
#include "devicelist/Datagram.h"
#include "devicelist/FirstSetup.h"
#include "devicelist/MainWindow.h"
#include "devicelist/NewDevSetup.h"
#include "devicelist/new6devsetup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

// One row of the upload table. The wait and failure texts are stored untranslated and go through
// tr() when shown, while the log text is written as it stands.
struct SetupFile
{
    quint8 id;
    // UTF-8 bytes, decoded to a QString before the file is opened.
    QByteArray path;
    const char* waitText;
    const char* logText;
    const char* failText;
};

// A certificate file bigger than this is not a certificate.
constexpr qint64 kMaxSetupFileSize = 1024 * 1024;

} // namespace

// Sends the content block by block and starts the next block only after the previous one was
// acknowledged and not refused. The first failure ends the upload with false; the caller owns the
// wait form and reports which file failed.
bool MainWindow::uploadSetupFile(quint8 fileId, const QByteArray& content)
{
    const int blocks = setupBlockCount(content.size());
    for (int index = 0; index < blocks; ++index) {
        // The index equals the number of blocks already accepted: with 4 blocks the form is given
        // 0, 1, 2 and 3 of 4.
        waitForm->showNetProgress(index, blocks);
        const QByteArray payload = setupFileBlock(fileId, quint32(index), content).encode();
        // The device is tested before every block, so a selection cleared between two blocks
        // counts as a failed send instead of a null dereference.
        if (!currentDevice || !udpCommand(*currentDevice, CmdFirstSetup, payload, 1000, 3)) {
            logDetail("Send fileid(%d) failed in block %d.\r\n", int(fileId), index);
            return false;
        }
        // An acknowledged block can still be refused: the reply then carries an error code, shown
        // here before the caller adds its own failure message.
        if (const std::optional<quint8> code = setupBlockRefusal(lastReply)) {
            showInfoAndStatus(tr("Device return error code %1.").arg(unsigned(*code)), tr("Error"));
            return false;
        }
    }
    return true;
}

// Every check, question and file read comes before the first upload, so a return from any of them
// leaves the device untouched.
void MainWindow::SetNewDevice()
{
    if (!currentDevice || refuseWhileBusy())
        return;
    const AppConfig& cfg = appConfig();
    // The loop uses the enumerators as consecutive indexes into certDigests, so an enumerator
    // inserted between these two becomes required as well.
    for (int i = CertCa; i <= CertCliKey; ++i) {
        if (!cfg.certDigests[i].present) {
            showInfoAndStatus(
                tr("Certificates need be set before network configuration."), tr("Information"));
            return;
        }
    }

    FirstSetupSettings settings;
    switch (firstSetupKind(*currentDevice)) {
    case FirstSetupKind::NoIpSetup: {
        const auto answer = prompts().message(nullptr, QMessageBox::Information, tr("Confirm"),
            tr("This type of device does not require an IP configuration, just download the "
               "configuration certificate. Click Yes to initialize the device, or No to cancel."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
        // An injected clock takes precedence over the system time.
        settings
            = FirstSetupSettings::noIpSetup(clock ? clock() : QDateTime::currentSecsSinceEpoch());
        break;
    }
    case FirstSetupKind::IPv6Dialog: {
        // The QPointer becomes null if the dialog is destroyed while it is executing, which turns
        // the delete below into a no-op. The settings are taken before that delete, and only on
        // acceptance.
        QPointer<new6devsetup> dlg = new new6devsetup(this);
        dlg->clock = clock;
        const bool ok = prompts().execDialog(dlg) == QDialog::Accepted;
        if (ok)
            settings = dlg->settings();
        delete dlg;
        if (!ok)
            return;
        break;
    }
    case FirstSetupKind::IPv4Dialog: {
        QPointer<NewDevSetup> dlg = new NewDevSetup(this);
        dlg->clock = clock;
        const bool ok = prompts().execDialog(dlg) == QDialog::Accepted;
        if (ok)
            settings = dlg->settings();
        delete dlg;
        if (!ok)
            return;
        break;
    }
    }

    // The rows are read and uploaded in this order.
    const SetupFile files[3] = {
        { SetupFileCa, cfg.caPath, QT_TR_NOOP("Uploading configure CA..."),
            "Send configure CA failed.\r\n",
            QT_TR_NOOP("Upload configure CA to device failed, abort configure!") },
        { SetupFileSvrCert, cfg.svrCertPath, QT_TR_NOOP("Uploading configure certificate..."),
            "Send configure certificate failed.\r\n",
            QT_TR_NOOP("Upload configure certificate to device failed, abort configure!") },
        { SetupFileSvrKey, cfg.svrKeyPath, QT_TR_NOOP("Uploading configure key..."),
            "Send configure key failed.\r\n",
            QT_TR_NOOP("Upload configure key to device failed, abort configure!") },
    };
    // All three files are read before anything is sent: a device that got only some of them
    // would be neither new nor ours and could never be set up again.
    QByteArray contents[3];
    for (int i = 0; i < 3; ++i) {
        const QString path = QString::fromUtf8(files[i].path);
        QFile f(path);
        // A file that cannot be opened leaves its buffer empty and ends in the same branch below
        // as an empty file.
        if (f.open(QIODevice::ReadOnly))
            contents[i] = f.read(kMaxSetupFileSize + 1); // one byte more tells a file too large
        // Exactly 1048576 bytes pass. A file of 3145728 bytes is read only up to 1048577, which is
        // enough to refuse it, and the message takes the full size from the file.
        if (contents[i].size() > kMaxSetupFileSize) {
            logDetail("%s", files[i].logText);
            showInfoAndStatus(tr("File %1 is too large for the device: %2 bytes, at most %3 bytes.")
                                  .arg(QDir::toNativeSeparators(path),
                                      QString::number(qMax(f.size(), qint64(contents[i].size()))),
                                      QString::number(kMaxSetupFileSize)),
                tr("Information"));
            return;
        }
        if (contents[i].isEmpty()) {
            logDetail("%s", files[i].logText);
            showInfoAndStatus(tr(files[i].failText), tr("Information"));
            return;
        }
    }

    for (int i = 0; i < 3; ++i) {
        waitForm->setWindowTitle(tr("Please wait..."));
        waitForm->resetProgress();
        waitForm->setMessage(tr(files[i].waitText));
        waitForm->show();
        // One failed file ends the setup: neither the remaining files nor the settings are sent.
        if (!uploadSetupFile(files[i].id, contents[i])) {
            logDetail("%s", files[i].logText);
            showInfoAndStatus(tr(files[i].failText), tr("Information"));
            waitForm->hide();
            return;
        }
        waitForm->hide();
    }

    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->setMessage(tr("Updating network configure and start TLS configure..."));
    waitForm->show();
    // The device is tested again because the uploads lie between this send and the check at the
    // top.
    const bool done
        = currentDevice && udpCommand(*currentDevice, CmdFirstSetup, settings.encode(), 2000, 3);
    if (!done)
        showInfoAndStatus(tr("First setup to device return fail!"), tr("Information"));
    waitForm->hide();
}
