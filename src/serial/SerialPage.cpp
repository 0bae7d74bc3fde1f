// The main window's serial page: the COM port, the console login, the device's setup mode and
// the Modbus-ASCII configuration commands that read and write items and device files.
#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/TextCodec.h"
#include "core/Wait.h"
#include "core/WaitForm.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "platform/SerialPort.h"
#include "serial/ModbusAscii.h"
#include "ui_MainWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QSocketNotifier>
#include <QTableWidget>

namespace {

constexpr int kPurgeLimit = 4000;
constexpr int kIdleSeconds = 1199;
constexpr int kFileBlock = 512;
constexpr int kCommandWaitMs = 1000;
constexpr int kHeaderWaitMs = 2000;

// Marks a command sequence as running for as long as it lives.
class SequenceGuard
{
public:
    explicit SequenceGuard(MainWindow* w)
        : w(w)
    {
        w->beginComSequence();
    }
    ~SequenceGuard() { w->endComSequence(); }

private:
    MainWindow* w;
};

} // namespace

// ---- Page switches and the port ----

void MainWindow::cfgCommClick()
{
    if (!comPages) {
        notInThisBuild();
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->pgCOMM);
}

void MainWindow::viewPwdPressed()
{
    ui->edtCommPwd->setEchoMode(QLineEdit::Normal);
}

void MainWindow::viewPwdReleased()
{
    ui->edtCommPwd->setEchoMode(QLineEdit::Password);
}

void MainWindow::comConnect()
{
    // A running sequence is reading into the catalogue that a new connection empties.
    if (comSequenceDepth > 0)
        return;
    if (comPortOpen) {
        closeComPort();
        return;
    }
    if (!comPort)
        comPort = new platform::SerialPort(this);
    if (!comPort->open(ui->cbComPort->currentText())) {
        showInfoAndStatus(tr("Cannot open COM port, may used by other programe!"), tr("Error"));
        return;
    }
    bool ok = false;
    int baud = ui->cbBaud->currentText().toInt(&ok);
    if (!ok)
        baud = 0;
    if (!comPort->configure(baud))
        logError("COM port: baud rate %d not set\r\n", baud);
    comPortOpen = true;
    // Whatever was detected before belongs to the device on the previous connection.
    forgetComDevice();
    ui->btnCommCon->setText(tr("Disconnect"));
    ui->widget_2->setEnabled(true);
}

void MainWindow::closeComPort()
{
    if (comPort)
        comPort->close();
    comPortOpen = false;
    ui->btnCommCon->setText(tr("Connect"));
    ui->widget_2->setEnabled(false);
}

void MainWindow::comWrite(const QByteArray& text, bool secret)
{
    if (!comPort || !comPort->isOpen())
        return;
    comPort->purgeInput();
    if (!comPort->writeAll(text))
        logDetail("COM write failed\r\n");
    if (!logEnabled(3) || secret)
        return;
    if (text.size() == 1)
        logTrace("Comm send char:0x%02x\r\n", quint8(text.at(0)));
    else
        logTrace("Comm send:\r\n%s\r\n", text.constData());
}

namespace {
// Waits up to ms for input on the port, keeping the event loop running. A notifier wakes the
// wait as soon as bytes arrive; it is enabled only while waiting, so unread input never makes
// the event loop spin.
void waitForInput(platform::SerialPort* port, int ms)
{
    if (ms <= 0)
        return;
    QSocketNotifier notifier(port->nativeHandle(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&notifier] {
        notifier.setEnabled(false);
        wakeWaits();
    });
    waitUntil([port] { return !port->isOpen() || port->queuedBytes() != 0; }, ms);
}
} // namespace

QByteArray MainWindow::comReadUntil(char terminator, int nominalMs)
{
    const int waitMs = Timeouts::scaled(nominalMs);
    QByteArray result;
    QElapsedTimer clock;
    clock.start();
    QPointer<platform::SerialPort> port = comPort;
    while (port && port->isOpen()) {
        const int queued = port->queuedBytes();
        if (queued > kPurgeLimit) {
            port->purgeInput();
            break;
        }
        if (queued > 0) {
            const QByteArray got = port->readQueued(queued);
            const qsizetype at = got.indexOf(terminator);
            if (at >= 0) {
                result.append(got.left(at + 1));
                break;
            }
            result.append(got);
        }
        const qint64 left = waitMs - clock.elapsed();
        if (left <= 0)
            break;
        waitForInput(port, int(qMin<qint64>(left, 50)));
    }
    if (logEnabled(3))
        logTrace("COM recv:\r\n%s\r\n", result.constData());
    return result;
}

QByteArray MainWindow::comReadTimed(int nominalFirstMs, int nominalGapMs)
{
    const int firstMs = Timeouts::scaled(nominalFirstMs);
    const int gapMs = Timeouts::scaled(nominalGapMs);
    QByteArray result;
    QElapsedTimer clock;
    clock.start();
    bool arrived = false;
    QPointer<platform::SerialPort> port = comPort;
    while (port && port->isOpen()) {
        const int queued = port->queuedBytes();
        if (queued > kPurgeLimit) {
            port->purgeInput();
            break;
        }
        if (queued > 0) {
            const QByteArray got = port->readQueued(queued);
            if (!got.isEmpty()) {
                result.append(got);
                arrived = true;
                clock.restart();
            }
        }
        const qint64 left = (arrived ? gapMs : firstMs) - clock.elapsed();
        if (left <= 0)
            break;
        waitForInput(port, int(qMin<qint64>(left, 50)));
    }
    if (logEnabled(3))
        logTrace("COM recv:\r\n%s\r\n", result.constData());
    return result;
}

int MainWindow::comCommand(const QByteArray& request, int waitMs, QByteArray& reply)
{
    comWrite(modbusAsciiEncode(request));
    reply = comReadUntil('\n', waitMs);
    if (reply.isEmpty())
        return 1;
    const int rc = modbusAsciiDecode(reply);
    if (rc != 0) {
        logDetail("Modbus return error code %d\r\n", rc);
        reply.clear();
    }
    return rc;
}

void MainWindow::setComLoggedIn(bool enabled)
{
    ui->widgetCommCfg->setEnabled(enabled);
    ui->CommOpPanel->setEnabled(enabled);
    ui->tableCategory->setEnabled(enabled);
    if (enabled) {
        comLockPending = false;
        return;
    }
    if (comSequenceDepth > 0) {
        // A running sequence still uses the pages; it locks the page when it ends.
        comLockPending = true;
        return;
    }
    ui->tableCategory->setRowCount(0);
    clearComEditors();
}

void MainWindow::clearComEditors()
{
    if (comPages)
        comPages->clear();
}

void MainWindow::forgetComDevice()
{
    comCategories.clear();
    ui->tableCategory->setRowCount(0);
    clearComEditors();
    comPages->currentCategoryId = -1;
}

void MainWindow::beginComSequence()
{
    if (comSequenceDepth++ == 0)
        setSequenceButtonsEnabled(false);
}

void MainWindow::endComSequence()
{
    if (--comSequenceDepth > 0)
        return;
    setSequenceButtonsEnabled(true);
    if (comLockPending) {
        comLockPending = false;
        setComLoggedIn(false);
    }
}

void MainWindow::setSequenceButtonsEnabled(bool enabled)
{
    // A click that would start a second sequence (or pull the port from under the running one)
    // is refused anyway; a disabled button says so.
    const QList<QWidget*> buttons { ui->btnCommCon, ui->btnDetect, ui->btnCommRead,
        ui->btnCommWrite, ui->btnCommSave, ui->btnCommReboot };
    for (QWidget* b : buttons)
        b->setEnabled(enabled);
}

namespace {
// A command whose answer must also report success (function byte 0x43): 2 when the device
// answered with its error code, which is then not mistaken for done.
int checkedCommand(MainWindow* w, const QByteArray& request, int waitMs, QByteArray& reply)
{
    const int rc = w->comCommand(request, waitMs, reply);
    if (rc == 0 && !comReplyOk(reply)) {
        logDetail("Device return error code %d\r\n", comReplyError(reply));
        return 2;
    }
    return rc;
}
} // namespace

// ---- Console login ----

void MainWindow::comDetect()
{
    // One serial sequence at a time: a second one would interleave its frames with the first.
    if (!comPortOpen || comSequenceDepth > 0)
        return;
    SequenceGuard guard(this);
    const QByteArray shellMarker = "@" + consoleHostName.toUtf8() + " ~]";
    const QByteArray loginPrompt = consoleHostName.toUtf8() + " login:";
    auto goCommandMode = [this] {
        setComLoggedIn(true);
        comReadDeviceModel();
    };

    comWrite("\r");
    QByteArray answer = comReadTimed(500, 200);
    if (answer.isEmpty()) {
        // A silent console may already be in command mode: try the setup byte.
        leaveSetupMode();
        waitFor(Timeouts::scaled(500));
        if (!enterSetupMode(false).isEmpty()) {
            leaveSetupMode();
            goCommandMode();
        } else {
            forgetComDevice();
            showInfoAndStatus(tr("Cannot detect valid device!"), tr("Warn"));
        }
        return;
    }
    bool shell = false;
    if (answer.contains(loginPrompt)) {
        // An empty name only brings the prompt back, and the dialogue would end without a word.
        if (ui->edtCommUser->text().isEmpty()) {
            showInfoAndStatus(
                tr("The device asks for a login: fill in the Login name!"), tr("Warn"));
            return;
        }
        comWrite(ui->edtCommUser->text().toUtf8() + "\r\n");
        answer = comReadTimed(500, 200);
        if (!answer.contains("Password:"))
            return;
        comWrite(ui->edtCommPwd->text().toUtf8() + "\r\n", true);
        answer = comReadTimed(6000, 200);
        if (answer.contains("Login incorrect")) {
            showInfoAndStatus(tr("Login name or password error!"), tr("Warn"));
            return;
        }
        if (!answer.contains(shellMarker))
            return;
        shell = true;
    } else if (answer.contains(shellMarker)) {
        shell = true;
    } else if (!answer.contains('>') && !answer.contains('#')) {
        return;
    }
    if (shell) {
        comWrite("brcmd\r\n");
        answer = comReadTimed(500, 200);
        if (!answer.contains('>'))
            return;
    }
    goCommandMode();
}

// ---- Setup mode and the idle countdown ----

QByteArray MainWindow::enterSetupMode(bool warn)
{
    comWrite(QByteArray(1, '\x02'));
    const QByteArray answer = comReadUntil('\n', kCommandWaitMs);
    if (warn) {
        if (!answer.isEmpty())
            inSetupMode = true;
        else
            showInfoAndStatus(tr("Cannot enter setup mode."), tr("Warn"));
    }
    return answer;
}

void MainWindow::leaveSetupMode()
{
    comWrite(QByteArray(1, '\x03'));
    inSetupMode = false;
    idleCountdown = kIdleSeconds;
    ui->lbIdle->setText(QString::number(idleCountdown));
    ui->lbIdle->show();
    idleTimer.start();
}

void MainWindow::idleTimeout()
{
    if (idleCountdown < 1) {
        ui->lbIdle->hide();
        return;
    }
    --idleCountdown;
    ui->lbIdle->show();
    ui->lbIdle->setText(QString::number(idleCountdown));
    if (idleCountdown == 0)
        setComLoggedIn(false);
}

// ---- Catalogue and pages ----

void MainWindow::comReadDeviceModel()
{
    SequenceGuard guard(this);
    QByteArray answer = enterSetupMode(true);
    if (answer.isEmpty())
        return;

    // True once the device has given its configure header and the catalogue is read.
    const bool valid = [&] {
        const int rc = modbusAsciiDecode(answer);
        SetupModeAnswer setup;
        if (rc != 0) {
            logDetail("Modbus return error code %d\r\n", rc);
            return false;
        }
        if (!parseSetupModeAnswer(answer, setup))
            return false;
        // Built with arguments, never with a translated printf format.
        QString line = tr("Type %1, %2")
                           .arg(QString::number(int(setup.deviceType)),
                               QString::fromUtf8(setup.typeName.constData()));
        if (setup.mac.count('\0') != setup.mac.size())
            line += QStringLiteral("\r\nMAC:") + QString::fromLatin1(setup.mac.toHex('-'));
        ui->lbComDevType->setText(line);
        if (setup.configVersion < 3) {
            showInfoAndStatus(tr("Device verison cannot be configured by this tool."), tr("Warn"));
            return false;
        }

        QByteArray reply;
        const int hrc = checkedCommand(this, comConfigHeaderRequest(), kHeaderWaitMs, reply);
        if (hrc == 1) {
            showInfoAndStatus(tr("Query device version error."), tr("Warn"));
            return false;
        }
        if (hrc != 0)
            return false;
        ComConfigHeader header;
        if (!parseComConfigHeader(reply, header)) {
            logDetail("Device config items return length %llu\r\n",
                static_cast<unsigned long long>(reply.size()));
            showInfoAndStatus(tr("Configure return error(about items)."), tr("Warn"));
            return false;
        }
        comCategoryCount = header.categoryCount;
        comDioCount = header.dioCount;
        comAioCount = header.aioCount;
        comStrCount = header.strCount;
        comEnumCount = header.enumCount;
        comDioItems = header.dioItems;
        comAioItems = header.aioItems;
        comStrItems = header.strItems;
        comEnumItems = header.enumItems;
        comUtf8 = header.utf8;
        logDetail("Device set categories %d, DIO:%d, AIO:%d, Str:%d, Enum:%d\r\n", comCategoryCount,
            comDioCount, comAioCount, comStrCount, comEnumCount);
        comCategories.clear();

        for (int c = 1; c <= header.categoryCount; ++c) {
            ComCategoryReply cat;
            if (checkedCommand(this, comCategoryRequest(quint16(c)), kCommandWaitMs, reply) != 0
                || !parseComCategory(reply, cat))
                continue;
            ConfigCategory record;
            record.reserved = cat.reserved;
            record.number = quint16(c);
            record.id = cat.id;
            record.name = cat.name;
            record.nameEn = cat.nameEn;
            record.mainItemCount = cat.mainItemCount;
            record.subCategoryCount = cat.subCategoryCount;
            comCategories.append(record);
            logDetail("Category%d:%s,%s;Main count %u, sub categories %u\r\n", c,
                catalogueName(cat.nameEn).constData(), catalogueName(cat.name).constData(),
                unsigned(cat.mainItemCount), unsigned(cat.subCategoryCount));
        }

        for (ConfigCategory& category : comCategories) {
            const quint16 k = category.number;
            for (int s = 0; s < category.subCategoryCount; ++s) {
                ConfigSubCategory sub;
                sub.present = false;
                ComSubCategoryReply sr;
                if (checkedCommand(
                        this, comSubCategoryRequest(k, quint16(s)), kCommandWaitMs, reply)
                        != 0
                    || !parseComSubCategory(reply, sr)) {
                    // Keep the place of the sub category: its page number is its position + 1.
                    category.subCategories.append(sub);
                    continue;
                }
                sub.present = true;
                sub.classTypeCount = sr.classTypeCount;
                sub.selectorIndex = sr.selectorIndex;
                logDetail("Category%llu sub%d types count=%d, main index:%u\r\n",
                    static_cast<unsigned long long>(k), s + 1, int(sr.classTypeCount),
                    unsigned(sr.selectorIndex));
                for (int t = 1; t <= sr.classTypeCount; ++t) {
                    ComClassTypeReply ct;
                    if (checkedCommand(this, comClassTypeRequest(k, quint16(s), quint8(t)),
                            kCommandWaitMs, reply)
                            != 0
                        || !parseComClassType(reply, ct)) {
                        // Keeps its position, which later class types are written with.
                        ConfigClassType missing;
                        missing.present = false;
                        sub.classTypes.append(missing);
                        continue;
                    }
                    ConfigClassType type;
                    type.id = ct.id;
                    type.name = ct.name;
                    type.nameEn = ct.nameEn;
                    type.itemCount = ct.itemCount;
                    sub.classTypes.append(type);
                    logDetail("Category%llu  sub%d type%d:%s,%s; config items:%u\r\n",
                        static_cast<unsigned long long>(k), s + 1, t,
                        catalogueName(ct.nameEn).constData(), catalogueName(ct.name).constData(),
                        unsigned(ct.itemCount));
                }
                category.subCategories.append(sub);
            }
        }
        return true;
    }();
    if (!valid) {
        // The previous device's catalogue must not stay usable for a device this detection
        // refused.
        comCategories.clear();
        clearComEditors();
    }

    leaveSetupMode();
    fillCategoryTable();
    comPages->currentCategoryId = -1;
}

void MainWindow::fillCategoryTable()
{
    ::fillCategoryTable(ui->tableCategory, comCategories, comUtf8);
}

void MainWindow::categoryClick(int row, int)
{
    if (comSequenceDepth == 0)
        comPages->categoryClick(row);
}

void MainWindow::ReadCommCfg_clicked()
{
    if (comPages->currentCategoryId != -1 && comSequenceDepth == 0)
        comPages->readCategory(quint16(comPages->currentCategoryId));
}

void MainWindow::WriteCommCfg_clicked()
{
    if (comSequenceDepth == 0)
        comPages->applyWithSummary();
}

namespace {
void saveCommand(MainWindow* w, bool reboot)
{
    SequenceGuard guard(w);
    if (w->enterSetupMode(true).isEmpty())
        return;
    QByteArray reply;
    const bool answered = checkedCommand(w, comSaveRequest(reboot), kCommandWaitMs, reply) == 0;
    w->leaveSetupMode();
    if (answered) {
        w->showInfoAndStatus(reboot ? MainWindow::tr("Device configure saved and rebooting!")
                                    : MainWindow::tr("Device configure saved."),
            MainWindow::tr("Information"));
        if (reboot)
            w->setComLoggedIn(false);
    } else {
        w->showInfoAndStatus(reboot ? MainWindow::tr("No response for device reboot command!")
                                    : MainWindow::tr("No response for save configure command!"),
            MainWindow::tr("Warn"));
    }
}
} // namespace

void MainWindow::SaveClick()
{
    if (comSequenceDepth == 0)
        saveCommand(this, false);
}

void MainWindow::RebootClick()
{
    if (comSequenceDepth == 0)
        saveCommand(this, true);
}

// ---- Device files ----

void MainWindow::comReadDeviceFile(quint16 fileId, quint32 size, QProgressBar* bar)
{
    SequenceGuard guard(this);
    QPointer<QProgressBar> progress = bar;
    if (enterSetupMode(true).isEmpty()) {
        transferOk = false;
        return;
    }
    transferBuffer.clear();
    if (progress) {
        progress->setMaximum(int(qMin<quint32>(size, INT_MAX)));
        progress->setValue(0);
        progress->show();
    }
    transferOk = true;
    const quint32 blocks = (size + kFileBlock - 1) / kFileBlock;
    for (quint32 b = 0; b < blocks; ++b) {
        QByteArray reply;
        if (checkedCommand(this,
                comFileBlockReadRequest(quint16(comPages->currentCategoryId), fileId, b),
                kCommandWaitMs, reply)
                != 0
            || reply.size() < 11) {
            transferOk = false;
            break;
        }
        transferBuffer.append(comReplyData(reply));
        if (progress)
            progress->setValue(
                int(qMin<qint64>(qint64(kFileBlock) * (b + 1), progress->maximum())));
    }
    // The device's blocks may carry more than the file holds; fewer bytes are no whole file.
    if (transferOk && transferBuffer.size() < qint64(size)) {
        logDetail("Device file %u: read %lld of %u bytes\r\n", unsigned(fileId),
            static_cast<long long>(transferBuffer.size()), unsigned(size));
        transferOk = false;
    }
    if (transferBuffer.size() > qint64(size))
        transferBuffer.truncate(qsizetype(size));
    if (progress)
        progress->hide();
    leaveSetupMode();
}

void MainWindow::comWriteDeviceFile(quint16 fileId, QProgressBar* bar)
{
    SequenceGuard guard(this);
    QPointer<QProgressBar> progress = bar;
    if (enterSetupMode(true).isEmpty()) {
        transferOk = false;
        return;
    }
    // The dialog's buffer stays as it is while the event loop runs during the blocks.
    const QByteArray content = transferBuffer;
    if (progress) {
        progress->setMaximum(int(content.size()));
        progress->setValue(0);
        progress->show();
    }
    transferOk = true;
    for (qsizetype at = 0, b = 0; at < content.size(); at += kFileBlock, ++b) {
        QByteArray reply;
        const QByteArray block = content.mid(at, kFileBlock);
        if (checkedCommand(this,
                comFileBlockWriteRequest(
                    quint16(comPages->currentCategoryId), fileId, quint32(b), block),
                kCommandWaitMs, reply)
            != 0) {
            transferOk = false;
            if (progress)
                progress->hide();
            leaveSetupMode();
            return;
        }
        if (progress)
            progress->setValue(
                int(qMin<qint64>(qint64(kFileBlock) * (b + 1), progress->maximum())));
    }
    if (progress)
        progress->hide();
    transferInfo = comReadFileProperty(fileId);
    leaveSetupMode();
}

QString MainWindow::comReadFileProperty(quint16 fileId)
{
    QByteArray reply;
    QByteArray text;
    if (checkedCommand(this, comFilePropertyRequest(quint16(comPages->currentCategoryId), fileId),
            kCommandWaitMs, reply)
            == 0
        && reply.size() >= 11)
        text = comReplyData(reply);
    return comUtf8 ? QString::fromUtf8(text) : gbkToQString(text);
}
