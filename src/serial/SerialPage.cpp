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
constexpr int kMaxOptionPieces = 19;

// Marks a command sequence as running, so that an idle lock that falls inside it defers
// deleting the pages the sequence is using.
class SequenceGuard
{
public:
    explicit SequenceGuard(MainWindow* w)
        : w(w)
    {
        ++w->comSequenceDepth;
    }
    ~SequenceGuard()
    {
        if (--w->comSequenceDepth == 0 && w->comLockPending) {
            w->comLockPending = false;
            w->setComLoggedIn(false);
        }
    }

private:
    MainWindow* w;
};

VEKOneConfig* pageAt(const QList<QPointer<QWidget>>& pages, int index)
{
    if (index < 0 || index >= pages.size())
        return nullptr;
    return qobject_cast<VEKOneConfig*>(pages.at(index).data());
}

QString deviceName(const QByteArray& name, bool utf8)
{
    return decodeDeviceText(name, utf8);
}

} // namespace

// ---- Page switches and the port ----

void MainWindow::cfgCommClick()
{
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

QByteArray MainWindow::comReadUntil(char terminator, int waitMs)
{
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

QByteArray MainWindow::comReadTimed(int firstMs, int gapMs)
{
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
    // Deleted once control is back in the event loop: a page may be the sender of the signal
    // that is running now (a class-type change), and its combo box still runs after the slot.
    for (const auto& page : comPages) {
        if (!page)
            continue;
        page->hide();
        ui->configLayout->removeWidget(page.data());
        page->deleteLater();
    }
    comPages.clear();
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
        waitFor(500);
        if (!enterSetupMode(false).isEmpty()) {
            leaveSetupMode();
            goCommandMode();
        } else {
            showInfoAndStatus(tr("Cannot detect valid device!"), tr("Warn"));
        }
        return;
    }
    bool shell = false;
    if (answer.contains(loginPrompt)) {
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

    [&] {
        const int rc = modbusAsciiDecode(answer);
        SetupModeAnswer setup;
        if (rc != 0) {
            logDetail("Modbus return error code %d\r\n", rc);
            return;
        }
        if (!parseSetupModeAnswer(answer, setup))
            return;
        // Built with arguments, never with a translated printf format.
        QString line = tr("Type %1, %2")
                           .arg(QString::number(int(setup.deviceType)),
                               QString::fromUtf8(setup.typeName.constData()));
        if (setup.mac.count('\0') != setup.mac.size())
            line += QStringLiteral("\r\nMAC:") + QString::fromLatin1(setup.mac.toHex('-'));
        ui->lbComDevType->setText(line);
        if (setup.configVersion < 3) {
            showInfoAndStatus(tr("Device verison cannot be configured by this tool."), tr("Warn"));
            return;
        }

        QByteArray reply;
        const int hrc = checkedCommand(this, comConfigHeaderRequest(), kHeaderWaitMs, reply);
        if (hrc == 1) {
            showInfoAndStatus(tr("Query device version error."), tr("Warn"));
            return;
        }
        if (hrc != 0)
            return;
        ComConfigHeader header;
        if (!parseComConfigHeader(reply, header)) {
            logDetail("Device config items return length %llu\r\n",
                static_cast<unsigned long long>(reply.size()));
            showInfoAndStatus(tr("Configure return error(about items)."), tr("Warn"));
            return;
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
            record.reserved = quint16(quint8(reply.at(11)) | (quint8(reply.at(12)) << 8));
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
                ComSubCategoryReply sr;
                if (checkedCommand(
                        this, comSubCategoryRequest(k, quint16(s)), kCommandWaitMs, reply)
                        != 0
                    || !parseComSubCategory(reply, sr)) {
                    // Keep the place of the sub category: its page number is its position + 1.
                    category.subCategories.append(sub);
                    continue;
                }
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
                        || !parseComClassType(reply, ct))
                        continue;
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
    }();

    leaveSetupMode();
    fillCategoryTable();
    comCurrentCategory = -1;
}

void MainWindow::fillCategoryTable()
{
    ::fillCategoryTable(ui->tableCategory, comCategories, comUtf8);
}

void MainWindow::buildComPages(int categoryId, const ConfigCategory& category)
{
    clearComEditors();
    // Built-in titles, not translated.
    const QString title = uiLanguageFlag != 0
        ? QString::fromUtf8(catalogueName(category.nameEn)) + QStringLiteral(", Main configure")
        : deviceName(category.name, comUtf8) + QStringLiteral("的主要配置");
    auto* main = new VEKOneConfig(true, title, quint32(categoryId), 0, ClassTypeMap(), this);
    main->networkMode = 0;
    main->session = nullptr;
    main->itemCount = category.mainItemCount;
    main->utf8 = comUtf8;
    ui->configLayout->addWidget(main);
    main->show();
    comPages.append(main);

    for (int i = 0; i < category.subCategories.size(); ++i) {
        const ConfigSubCategory& sub = category.subCategories.at(i);
        ClassTypeMap map;
        for (const ConfigClassType& t : sub.classTypes)
            if (!map.contains(t.id))
                map.insert(t.id,
                    uiLanguageFlag != 0 ? QString::fromUtf8(catalogueName(t.nameEn))
                                        : deviceName(t.name, comUtf8));
        auto* page = new VEKOneConfig(
            false, QStringLiteral("sub%1").arg(i + 1), quint32(categoryId), quint32(i), map, this);
        page->networkMode = 0;
        page->session = nullptr;
        page->itemCount = 0;
        page->utf8 = comUtf8;
        ui->configLayout->addWidget(page);
        page->show();
        comPages.append(page);
    }
}

void MainWindow::comSelectCategory(int categoryId)
{
    SequenceGuard guard(this);
    if (enterSetupMode(true).isEmpty())
        return;
    QByteArray reply;
    if (checkedCommand(this, comSelectCategoryRequest(quint16(categoryId)), kCommandWaitMs, reply)
        == 0)
        comCurrentCategory = quint16(categoryId);
    leaveSetupMode();
}

void MainWindow::categoryClick(int row, int)
{
    if (comSequenceDepth > 0)
        return;
    QTableWidgetItem* idItem = ui->tableCategory->item(row, 0);
    if (!idItem || row < 0 || row >= comCategories.size())
        return;
    bool ok = false;
    int id = idItem->text().toInt(&ok);
    if (!ok)
        id = 0;
    if (id == comCurrentCategory)
        return;
    if (appConfig().debugLevel == 0) {
        int changed = 0;
        for (const auto& p : comPages)
            if (auto* page = qobject_cast<VEKOneConfig*>(p.data())) {
                page->collectChanges();
                changed += page->changedItems.size();
            }
        if (changed > 0
            && prompts().message(this, QMessageBox::Information, tr("Confirm"),
                   tr("Configure has changed. select Yes to save or No to discard."),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
                == QMessageBox::Yes)
            comApplyChanges();
    }
    // The apply may have let the catalogue change (the event loop ran): copy the category.
    if (row >= comCategories.size())
        return;
    const ConfigCategory category = comCategories.at(row);
    buildComPages(id, category);
    logDetail("Origin category %d\r\n", comCurrentCategory);
    comSelectCategory(id);
    logDetail("change to category %d\r\n", comCurrentCategory);
    if (appConfig().debugLevel == 0)
        QMetaObject::invokeMethod(ui->btnCommRead, "click", Qt::QueuedConnection);
}

// ---- Reading items ----

void MainWindow::ReadCommCfg_clicked()
{
    if (comCurrentCategory != -1 && comSequenceDepth == 0)
        comReadConfig(comCurrentCategory);
}

void MainWindow::comReadConfig(int categoryId)
{
    SequenceGuard guard(this);
    if (enterSetupMode(true).isEmpty())
        return;
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->setMessage(tr("Reading device configure..."));
    waitForm->show();

    const ConfigCategory* found = findCategory(quint16(categoryId));
    if (found) {
        const ConfigCategory category = *found;
        if (QPointer<VEKOneConfig> main = pageAt(comPages, 0)) {
            comReadClassItems(main, category, 0);
            if (main)
                main->showItems();
        }
        for (int n = 1; n <= category.subCategoryCount && n < comPages.size(); ++n) {
            QPointer<VEKOneConfig> page = pageAt(comPages, n);
            if (!page)
                continue;
            comReadClassItems(page, category, n);
            if (!page)
                continue;
            connectClassTypeSlot(page.data(), this);
            page->showItems();
        }
    }
    leaveSetupMode();
    waitForm->hide();
}

void MainWindow::classTypeChanged(int categoryID, int typeIndex)
{
    QPointer<VEKOneConfig> page = qobject_cast<VEKOneConfig*>(sender());
    SequenceGuard guard(this);
    const bool entered = !inSetupMode;
    if (entered && enterSetupMode(true).isEmpty())
        return;
    const ConfigCategory* found = findCategory(quint16(categoryID));
    VEKOneConfig* main = pageAt(comPages, 0);
    if (page && found && main && typeIndex >= 0 && typeIndex < found->subCategories.size()) {
        const ConfigCategory category = *found;
        const int selector = category.subCategories.at(typeIndex).selectorIndex;
        if (selector < main->items.size()) {
            ConfigItem& item = main->items[selector];
            const int width = item.length == 2 || item.length == 4 ? item.length : 1;
            item.newValue = writeLittleEndian(page->classTypeId, width);
            comReadClassItems(page, category, typeIndex + 1);
            if (page)
                page->showItems();
        }
    }
    if (entered)
        leaveSetupMode();
}

void MainWindow::comReadClassItems(
    VEKOneConfig* target, const ConfigCategory& category, int subPage)
{
    QPointer<VEKOneConfig> page = target;
    int count = category.mainItemCount;
    int t = 0;
    if (subPage > 0) {
        VEKOneConfig* main = pageAt(comPages, 0);
        if (subPage > category.subCategories.size())
            return;
        const ConfigSubCategory& sub = category.subCategories.at(subPage - 1);
        if (!main || sub.selectorIndex >= main->items.size()) {
            logDetail("Setting of main configure \"%s\" out of range.\r\n", "");
            return;
        }
        const ConfigItem& selecting = main->items.at(sub.selectorIndex);
        page->setClassName(uiLanguageFlag != 0 ? QString::fromUtf8(selecting.nameEnBytes())
                                               : deviceName(selecting.nameBytes(), comUtf8));
        const qint64 value = selectorValue(selecting);
        t = classTypePosition(sub, value);
        if (t < 0) {
            logDetail("Setting of main configure \"%s\" out of range.\r\n",
                selecting.nameEnBytes().constData());
            return;
        }
        page->classTypeId = int(value);
        page->itemCount = sub.classTypes.at(t).itemCount;
        count = page->itemCount;
    }

    QList<ConfigItem> items;
    const quint16 n = quint16(subPage);
    const quint8 index = quint8(t);
    QByteArray reply;
    for (int i = 1; i <= count; ++i) {
        if (waitForm)
            waitForm->showNetProgress(i, count);
        ConfigItem item;
        const quint16 number = quint16(i);
        auto leaveOut = [&items] { items.append(placeholderItem()); };

        int rc = comCommand(
            comRequest(ComOperation::Read, number, SelDescriptor, n, index), kCommandWaitMs, reply);
        if (rc != 0) {
            leaveOut();
            continue;
        }
        if (!comReplyOk(reply)) {
            logDetail(
                "Item%d read setting, device return error code %d\r\n", i, comReplyError(reply));
            leaveOut();
            continue;
        }
        if (reply.size() < 120) {
            leaveOut();
            continue;
        }
        readItemDescriptor(item, reply.mid(11, kItemDescriptorSize + 1));

        if (item.type == ItemEnum || item.type == ItemInfo || item.type == ItemList) {
            bool good = true;
            for (int p = 1; p <= kMaxOptionPieces; ++p) {
                rc = comCommand(
                    comOptionsRequest(number, n, index, uiLanguageFlag == 0 ? 1 : 0, quint8(p)),
                    kCommandWaitMs, reply);
                if (rc == 0 && !comReplyOk(reply))
                    logDetail("Item%d read enum str, device return error code %d\r\n", i,
                        comReplyError(reply));
                if (rc != 0 || !comReplyOk(reply) || reply.size() < 13) {
                    good = false;
                    break;
                }
                item.options.append(reply.mid(13));
                if (quint8(reply.at(12)) == 1)
                    break;
            }
            if (!good) {
                logDetail("Enum string get error\r\n");
                showInfoAndStatus(tr("Get string doesn't finish all."), tr("Error"));
                leaveOut();
                continue;
            }
        }
        if (item.type == ItemInfo) {
            items.append(item);
            continue;
        }

        rc = comCommand(
            comRequest(ComOperation::Read, number, SelValue, n, index), kCommandWaitMs, reply);
        if (rc == 1) {
            items.append(item);
            continue;
        }
        if (rc != 0 || !comReplyOk(reply)) {
            if (rc == 0)
                logDetail(
                    "Item%d read value, device return error code %d\r\n", i, comReplyError(reply));
            leaveOut();
            continue;
        }
        setReceivedValue(item, comReplyData(reply));

        if (item.type == ItemFile) {
            const quint16 fileId = quint16(readLittleEndian(item.currentValue, 2));
            rc = comCommand(
                comItemFilePropertyRequest(number, n, index, fileId), kCommandWaitMs, reply);
            if (rc != 0 || !comReplyOk(reply)) {
                if (rc == 0)
                    logDetail("Item%d read file property, device return error code %d\r\n", i,
                        comReplyError(reply));
                leaveOut();
                continue;
            }
            item.newValue = comReplyData(reply);
        }
        items.append(item);
    }
    if (page)
        page->items = items;
}

// ---- Writing, save and reboot ----

void MainWindow::comApplyChanges()
{
    comWriteOk = 0;
    comWriteFailed = 0;
    int changed = 0;
    for (const auto& p : comPages)
        if (auto* page = qobject_cast<VEKOneConfig*>(p.data())) {
            page->collectChanges();
            changed += page->changedItems.size();
        }
    if (changed == 0)
        return;
    SequenceGuard guard(this);
    if (enterSetupMode(true).isEmpty())
        return;
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->setMessage(tr("Applying configure changes..."));
    waitForm->show();

    const QList<QPointer<QWidget>> pages = comPages;
    for (const auto& p : pages) {
        QPointer<VEKOneConfig> page = qobject_cast<VEKOneConfig*>(p.data());
        if (!page)
            continue;
        quint16 n = 0;
        quint8 t = 0;
        if (!page->fixedType) {
            const ConfigCategory* category = findCategory(quint16(page->categoryID));
            int position = -1;
            if (category && int(page->typeIndex) < category->subCategories.size())
                position = classTypePosition(
                    category->subCategories.at(int(page->typeIndex)), page->classTypeId);
            if (position < 0) {
                logDetail("Setting of main configure \"%s\" out of range.\r\n",
                    page->className.toUtf8().constData());
                continue;
            }
            n = quint16(page->typeIndex + 1);
            t = quint8(position);
        }
        const QList<int> changedItems = page->changedItems;
        const QList<ConfigItem> items = page->items;
        for (int j = 0; j < changedItems.size(); ++j) {
            const int position = changedItems.at(j);
            if (position < 0 || position >= items.size())
                continue;
            waitForm->showNetProgress(j, changedItems.size());
            QByteArray reply;
            if (checkedCommand(this,
                    comWriteItemRequest(quint16(position + 1), n, t, items.at(position).newValue),
                    kCommandWaitMs, reply)
                == 0)
                ++comWriteOk;
            else
                ++comWriteFailed;
            logDetail("Change item %d\r\n", position);
        }
    }
    leaveSetupMode();
    waitForm->hide();
}

void MainWindow::WriteCommCfg_clicked()
{
    if (comSequenceDepth > 0)
        return;
    comApplyChanges();
    if (comWriteOk > 0 || comWriteFailed > 0)
        showInfoAndStatus(
            tr("Update config %1 success,%2 failed.").arg(comWriteOk).arg(comWriteFailed),
            tr("Information"));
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
    if (serialTransport) {
        serialTransport->readDeviceFile(fileId, size, bar);
        return;
    }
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
        if (checkedCommand(this, comFileBlockReadRequest(quint16(comCurrentCategory), fileId, b),
                kCommandWaitMs, reply)
                != 0
            || reply.size() < 11) {
            transferOk = false;
            break;
        }
        transferBuffer.append(comReplyData(reply));
        if (progress)
            progress->setValue(int(qMin<qint64>(qint64(kFileBlock) * (b + 1), INT_MAX)));
    }
    if (progress)
        progress->hide();
    leaveSetupMode();
}

void MainWindow::comWriteDeviceFile(quint16 fileId, QProgressBar* bar)
{
    if (serialTransport) {
        serialTransport->writeDeviceFile(fileId, bar);
        return;
    }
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
                comFileBlockWriteRequest(quint16(comCurrentCategory), fileId, quint32(b), block),
                kCommandWaitMs, reply)
            != 0) {
            transferOk = false;
            if (progress)
                progress->hide();
            leaveSetupMode();
            return;
        }
        if (progress)
            progress->setValue(int(qMin<qint64>(qint64(kFileBlock) * (b + 1), INT_MAX)));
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
    if (checkedCommand(this, comFilePropertyRequest(quint16(comCurrentCategory), fileId),
            kCommandWaitMs, reply)
            == 0
        && reply.size() >= 11)
        text = comReplyData(reply);
    return comUtf8 ? QString::fromUtf8(text) : gbkToQString(text);
}
