// The session dialog's maintenance operations: SNMP v3 users and the e-mail test for the cells,
// certificate and password renewal, firmware upload and the online update.
#include "session/DevNetConfig.h"

#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/RequestFailure.h"
#include "core/Wait.h"
#include "core/WaitForm.h"
#include "session/SessionMaint.h"
#include "ui_DevNetConfig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

SessionReply DevNetConfig::maintRequest(
    quint8 cls, const QByteArray& info, int timeoutMs, bool secret)
{
    if (cls == SessionTransport::kClassS && requestOverride)
        return requestOverride(info, timeoutMs);
    return toSessionReply(transport->sendAndWait(cls, info, timeoutMs,
        secret ? SessionTransport::LogInfo::WithoutInfo : SessionTransport::LogInfo::Full));
}

void DevNetConfig::maintBox(const QString& title, const QString& text)
{
    if (!quitting)
        showInfoBox(title, text);
}

void DevNetConfig::showWait(const QString& message)
{
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->setMessage(message);
    waitForm->show();
}

// SNMP v3 users and the e-mail test

bool DevNetConfig::addSnmpV3User(const QByteArray& record, QString& error)
{
    if (record.size() != maint::kSnmpUserRecordBytes) {
        error = tr("An SNMP v3 user record has %1 bytes.").arg(maint::kSnmpUserRecordBytes);
        return false;
    }
    if (!beginOperation()) {
        error = requestNotSentText(
            tr("Add snmp v3 user"), tr("Another request is still waiting for its reply."));
        return false;
    }
    QByteArray info = maint::snmpAddRequest(record);
    // The record carries the user's two passwords: the frame is logged without its INFO.
    const SessionReply r
        = maintRequest(SessionTransport::kClassY, info, maint::kSnmpTimeoutMs, true);
    info.fill('\0');
    endOperation();
    if (r.outcome == SessionReply::Success)
        return true;
    error = requestFailureText(r, tr("Add snmp v3 user"), tr("Add snmp v3 user no return."),
        tr("Add snmp v3 user return error code %1").arg(r.code));
    return false;
}

bool DevNetConfig::clearSnmpV3Users(QString& error)
{
    if (!beginOperation()) {
        error = requestNotSentText(
            tr("Clear snmp v3 user"), tr("Another request is still waiting for its reply."));
        return false;
    }
    const SessionReply r
        = maintRequest(SessionTransport::kClassY, maint::snmpClearRequest(), maint::kSnmpTimeoutMs);
    endOperation();
    if (r.outcome == SessionReply::Success)
        return true;
    error
        = requestFailureText(r, tr("Clear snmp v3 user"), tr("Clear snmp v3 user have no return."),
            tr("Clear snmp v3 user return error code %1").arg(r.code));
    return false;
}

bool DevNetConfig::sendTestEmail(const QString& subject, const QString& content, QString& result)
{
    if (!beginOperation()) {
        result = requestNotSentText(
            tr("Send test email"), tr("Another request is still waiting for its reply."));
        return false;
    }
    const QByteArray info = maint::mailRequest(subject, content);
    QPointer<DevNetConfig> self(this);
    showWait(tr("Sending email, wait 2 minutes at most..."));

    const int total = Timeouts::scaled(maint::kMailTimeoutMs);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer progress;
    progress.setInterval(50);
    connect(&progress, &QTimer::timeout, waitForm, [this, &elapsed, total] {
        waitForm->showNetProgress(int(qMin<qint64>(elapsed.elapsed(), total)), total);
    });
    progress.start();
    // The pieces are read here as they come: the stream ends at its first last piece, refused
    // piece or piece without text, and whatever follows that is not part of it. A device that
    // never stops is cut off at the cap.
    struct Stream
    {
        bool ended = false;
        bool tooLong = false;
        bool ok = false;
        quint8 code = 0;
        QByteArray text;
    } stream;
    const QMetaObject::Connection watch = connect(transport, &SessionTransport::frameReceived, this,
        [this, &stream](const CfgFrameHeader& h, const QByteArray& data) {
            if (h.CID1 != SessionTransport::kClassZ || stream.ended)
                return;
            if (h.CID2 != 0) {
                stream.ended = true;
                stream.code = h.CID2;
            } else if (data.size() <= 2) {
                stream.ended = true;
                stream.ok = false;
                stream.text = tr("Return data length error.").toUtf8();
            } else {
                stream.text += data.mid(2);
                stream.ok = quint8(data[0]) == 1;
                stream.ended = quint8(data[1]) == 1;
            }
            if (stream.text.size() > maint::kMaxMailResultBytes) {
                stream.ended = stream.tooLong = true;
                stream.text.clear();
            }
            if (stream.ended)
                transport->abort(); // the wait is over
        });
    const SessionTransport::MailOutcome o = transport->sendMailAndWait(info, maint::kMailTimeoutMs);
    if (!self)
        return false;
    disconnect(watch);
    progress.stop();
    waitForm->hide();
    endOperation();

    if (stream.tooLong) {
        logError("E-mail test result longer than %d bytes, dropped\r\n",
            int(maint::kMaxMailResultBytes));
        result = tr("Send test email return data too long.");
        return false;
    }
    if (stream.ended) {
        if (stream.code != 0) {
            result = tr("Send test email return error code %1").arg(stream.code);
            return false;
        }
        result = QString::fromUtf8(stream.text);
        return stream.ok;
    }
    switch (o.status) {
    case SessionTransport::RequestStatus::Ok:
        result = QString::fromUtf8(o.text);
        return o.mailOk;
    case SessionTransport::RequestStatus::DeviceError:
        result = tr("Send test email return error code %1").arg(o.code);
        return false;
    case SessionTransport::RequestStatus::NoReply:
        result = noReturnText(tr("Send test email have no return."), o.refusal);
        return false;
    case SessionTransport::RequestStatus::Refused:
        result = requestNotSentText(tr("Send test email"), o.refusal);
        return false;
    }
    return false;
}

// Certificate and password renewal

bool DevNetConfig::sendCertFile(quint16 file, const QByteArray& data)
{
    const qint64 blocks = maint::blockCount(data.size());
    for (qint64 b = 0; b < blocks; ++b) {
        waitForm->showNetProgress(int(b), int(blocks));
        QByteArray part = data.mid(b * maint::kBlockBytes, maint::kBlockBytes);
        QByteArray info = maint::certBlockRequest(file, quint32(b), part);
        // The server key's blocks never reach the log, and no copy of one outlives its request.
        const SessionReply r
            = maintRequest(SessionTransport::kClassS, info, maint::kRenewTimeoutMs, file == 2);
        if (file == 2) {
            maint::wipe(info);
            maint::wipe(part);
        }
        if (r.outcome == SessionReply::Success)
            continue;
        waitForm->hide();
        maintBox(tr("Error"),
            requestFailureText(r, tr("Renew cert%1").arg(file + 1),
                tr("Renew cert%1 no return.").arg(file + 1),
                tr("Renew cert%1 return error code %2.").arg(file + 1).arg(r.code)));
        return false;
    }
    return true;
}

void DevNetConfig::UpdateCerts()
{
    if (operationRunning)
        return;
    // A device that took a broken set could no longer be reached: check it all first.
    const AppConfig& cfg = appConfig();
    maint::RenewalFiles files;
    QString error;
    if (!maint::readRenewalFiles(QString::fromUtf8(cfg.caPath), QString::fromUtf8(cfg.svrCertPath),
            QString::fromUtf8(cfg.svrKeyPath), files, error)) {
        maintBox(tr("Error"), error);
        return;
    }
    const QMessageBox::StandardButton answer = prompts().message(this, QMessageBox::Information,
        tr("Confirm"),
        tr("After renew to current certificates, device will disconnect.All changes not saved will "
           "lost.  Continue? "),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    if (!beginOperation())
        return;
    QPointer<DevNetConfig> self(this);
    showWait(tr("Renew configure certificates..."));
    const bool sent = sendCertFile(0, files.ca) && sendCertFile(1, files.svrCert)
        && sendCertFile(2, files.svrKey);
    maint::wipe(files.svrKey);
    if (!self)
        return;
    if (sent && !quitting) {
        const SessionReply r = maintRequest(
            SessionTransport::kClassS, maint::certApplyRequest(), maint::kRenewTimeoutMs);
        waitForm->hide();
        if (r.outcome == SessionReply::Success) {
            ui->rbCurrent->setChecked(true);
            // The main window writes its device list, this entry with it.
            entry->sameWithCurrent = 1;
            entry->sameWithPrev = 0;
        } else {
            maintBox(tr("Error"),
                requestFailureText(r, tr("Apply new certificates"),
                    tr("Apply new certificates no return."),
                    tr("Apply new certificates return error code %1.").arg(r.code)));
        }
    }
    waitForm->hide();
    endOperation();
    // Whatever came of it: the device may already hold some of the new files.
    transport->disconnectFromDevice();
}

void DevNetConfig::UpdatePassword()
{
    if (operationRunning)
        return;
    const QByteArray newPassword = appConfig().password;
    if (newPassword.isEmpty()) {
        maintBox(tr("Error"),
            tr("The password used by all devices in the current project has not been set yet. "
               "Please set it in the system menu of the main interface."));
        return;
    }
    if (newPassword.size() > maint::kMaxPasswordBytes) {
        // The login carries 39 bytes: a longer password would lock the tool out of the device.
        maintBox(tr("Error"),
            tr("The current password is longer than %1 bytes, which a device cannot take.")
                .arg(maint::kMaxPasswordBytes));
        return;
    }
    const QMessageBox::StandardButton answer = prompts().message(this, QMessageBox::Information,
        tr("Confirm"), tr("Change device password to current used password? "),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    if (!beginOperation())
        return;
    QByteArray info = maint::passwordRequest(newPassword);
    const SessionReply r
        = maintRequest(SessionTransport::kClassS, info, maint::kRenewTimeoutMs, true);
    info.fill('\0');
    endOperation();
    switch (r.outcome) {
    case SessionReply::Success:
        // At once, not at the next Connect: closing the dialog now must keep the new password.
        password = QString::fromUtf8(newPassword);
        entry->password = newPassword;
        ui->edtCurPwd->setText(password);
        ui->btnChgPwd->hide();
        break;
    case SessionReply::NoReply:
    case SessionReply::ErrorCode:
    case SessionReply::Refused:
        maintBox(tr("Error"),
            requestFailureText(r, tr("Change password"), tr("Change password no return."),
                tr("Change password return error code %1.").arg(r.code)));
        break;
    }
}

// Firmware upload and online update

void DevNetConfig::btnUpgradeClick()
{
    if (ui->tableCategory->rowCount() == 0 || operationRunning)
        return;
    const QString path = prompts().openFileName(
        this, tr("Select upgrade file"), QString(), tr("IOS Files(*.elf *.bin)"));
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        maintBox(tr("Error"), tr("Cannot open file %1.").arg(path));
        return;
    }
    if (f.size() > maint::kMaxFirmwareBytes) {
        maintBox(tr("Error"),
            tr("The upgrade file %1 is larger than %2 MiB.")
                .arg(path)
                .arg(maint::kMaxFirmwareBytes >> 20));
        return;
    }
    // Bounded even if the file grows after the size was asked.
    const QByteArray image = f.read(maint::kMaxFirmwareBytes + 1);
    f.close();
    if (image.size() > maint::kMaxFirmwareBytes) {
        maintBox(tr("Error"),
            tr("The upgrade file %1 is larger than %2 MiB.")
                .arg(path)
                .arg(maint::kMaxFirmwareBytes >> 20));
        return;
    }
    if (image.isEmpty()) {
        maintBox(tr("Error"), tr("The upgrade file %1 is empty.").arg(path));
        return;
    }
    if (!beginOperation())
        return;
    QPointer<DevNetConfig> self(this);
    showWait(tr("Sending device IOS file..."));

    maint::Sha256 digest;
    const qint64 blocks = maint::blockCount(image.size());
    qint64 shown = -1;
    for (qint64 b = 0; b < blocks; ++b) {
        const qint64 at = b * maint::kBlockBytes;
        const QByteArray part = QByteArray::fromRawData(
            image.constData() + at, qMin<qint64>(maint::kBlockBytes, image.size() - at));
        digest.addData(part.constData(), part.size());
        const SessionReply r = maintRequest(SessionTransport::kClassS,
            maint::firmwareBlockRequest(quint32(b), part), maint::kFirmwareBlockTimeoutMs);
        if (!self)
            return;
        if (r.outcome != SessionReply::Success) {
            waitForm->hide();
            endOperation();
            maintBox(tr("Error"),
                requestFailureText(r, tr("Send upgrade file block %1").arg(b),
                    tr("Send upgrade file block %1 no return.").arg(b),
                    tr("Send upgrade file block %1 return error code %2.").arg(b).arg(r.code)));
            return;
        }
        // The bar moves in hundredths: a repaint per block would cost more than the block.
        const qint64 sent = at + part.size();
        const qint64 percent = sent * 100 / image.size();
        if (percent != shown) {
            shown = percent;
            waitForm->showNetProgress(int(sent), int(image.size()));
        }
    }

    waitForm->setMessage(tr("Verify the IOS file..."));
    const SessionReply r = maintRequest(SessionTransport::kClassS,
        maint::firmwareVerifyRequest(digest.hexResult()), maint::kFirmwareVerifyTimeoutMs);
    if (!self)
        return;
    waitForm->hide();
    endOperation();
    switch (r.outcome) {
    case SessionReply::Success:
        maintBox(tr("Information"), tr("Upgrade file send to device, reboot to apply!"));
        break;
    case SessionReply::ErrorCode:
        if (r.code == 8) {
            maintBox(tr("Error"), tr("Upgrade file verify fail, abort!"));
            break;
        }
        [[fallthrough]];
    case SessionReply::NoReply:
    case SessionReply::Refused:
        maintBox(tr("Error"),
            requestFailureText(r, tr("Upgrade file verify"), tr("Upgrade file verify no return."),
                tr("Upgrade file verify return error code %2.").arg(r.code)));
        break;
    }
}

void DevNetConfig::btnCheckUpdateClick()
{
    if (operationRunning)
        return;
    const QByteArray site = appConfig().updateSite;
    if (site.isEmpty()) {
        maintBox(tr("Error"),
            tr("The online update site is not set (Config/UpdateSite in quorin.ini)."));
        return;
    }
    if (!beginOperation())
        return;
    QPointer<DevNetConfig> self(this);
    showWait(tr("Contacting update site..."));
    SessionReply r = maintRequest(
        SessionTransport::kClassX, maint::updateQueryRequest(site), maint::kUpdateQueryTimeoutMs);
    if (!self)
        return;
    waitForm->hide();
    quint16 parts = 0;
    QString vendor;
    if (r.outcome != SessionReply::Success) {
        endOperation();
        maintBox(tr("Error"),
            requestFailureText(r, tr("Query update command"),
                tr("Query update command have no return."),
                tr("Query update command return error code %1").arg(r.code)));
        return;
    }
    if (!maint::parseUpdateQuery(r.info, parts, vendor)) {
        endOperation();
        maintBox(tr("Error"), replyTooShortText(tr("Query update command"), r.info.size(), 2));
        return;
    }
    if (parts == 0) {
        endOperation();
        maintBox(tr("Information"), tr("No updates available."));
        return;
    }
    if (quitting) {
        endOperation();
        return;
    }
    const QMessageBox::StandardButton answer = prompts().message(this, QMessageBox::Information,
        tr("Confirm"),
        tr("Normally, there is no need to update the product if it is running properly. Online "
           "upgrades are a risky operation and may cause your device unusable. Only proceed with "
           "the upgrade if you have received a notification from us or have already "
           "communicated with our technical support team via email.\r\n%1 parts will be updated, "
           "vendor information is:\r\n%2")
            .arg(QString::number(parts), vendor),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (!self)
        return;
    if (answer != QMessageBox::Yes) {
        endOperation();
        return;
    }

    bool all = true;
    for (quint16 p = 0; p < parts; ++p) {
        waitForm->showNetProgress(p, parts);
        waitForm->setMessage(tr("Downloading part %1...").arg(p + 1));
        waitForm->show();
        r = maintRequest(SessionTransport::kClassX, maint::updateDownloadRequest(p, site),
            maint::kUpdateDownloadTimeoutMs);
        if (!self)
            return;
        waitForm->hide();
        QString failedFile;
        if (r.outcome == SessionReply::Success && maint::downloadSucceeded(r.info, failedFile))
            continue;
        all = false;
        if (r.outcome != SessionReply::Success)
            maintBox(tr("Error"),
                requestFailureText(r, tr("Downloading part%1").arg(p + 1),
                    tr("Downloading part%1 no return!").arg(p + 1),
                    tr("Downloading part%1 return error code %2").arg(p + 1).arg(r.code)));
        else
            maintBox(tr("Error"),
                tr("Downloading part%1 file %2 failed!").arg(QString::number(p + 1), failedFile));
        break;
    }
    if (quitting) {
        endOperation();
        return;
    }

    // Also after a stopped download: the device is told which state it is left in.
    waitForm->showNetProgress(0, 1);
    waitForm->setMessage(tr("Applying updates..."));
    waitForm->show();
    r = maintRequest(
        SessionTransport::kClassX, maint::updateApplyRequest(all), maint::kUpdateApplyTimeoutMs);
    if (!self)
        return;
    waitForm->hide();
    endOperation();
    if (r.outcome != SessionReply::Success)
        maintBox(tr("Error"),
            requestFailureText(r, tr("Applying updates"), tr("Applying updates no return!"),
                tr("Applying updates return error code %1").arg(r.code)));
    else if (all)
        maintBox(tr("Information"), tr("Updates applied to device, reboot to take effect!"));
}
