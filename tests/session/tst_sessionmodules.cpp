// The "IO state" tab against a device played in-process: the module list and records, the
// selection, restore and restart, the module configuration page and the IO value texts. Replies
// are written here as the protocol lays them out.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/TabWidgetPlus.h"
#include "core/Wait.h"
#include "core/WaitForm.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// Replies by request (lower-case hex): each request takes the next reply of its queue and the
// last one stays; a request without replies gets none.
struct ModuleDevice
{
    // Keyed by the hex text of the request INFO, so a test must write the key in the form toHex()
    // gives: lower case, two digits per byte, no separators. A key with a capital digit would not
    // be found and the request would go unanswered.
    QMap<QString, QList<SessionReply>> replies;
    // Requests are logged before the lookup, so unanswered ones appear here too, in the order they
    // were sent.
    QStringList log;

    SessionReply operator()(const QByteArray& info, int)
    {
        const QString hex = QString::fromLatin1(info.toHex());
        log << hex;
        auto it = replies.find(hex);
        if (it == replies.end() || it->isEmpty())
            return SessionReply();
        // Queue of two replies: the first call removes and returns the first, the second call and
        // later ones return the other without removing it. To replace a reply that has stayed, a
        // test must empty the queue first, since append() would put the new one behind it.
        return it->size() > 1 ? it->takeFirst() : it->first();
    }
    // A success whose INFO is the request's head followed by data.
    void ok(const QString& request, const QByteArray& data)
    {
        SessionReply r;
        r.outcome = SessionReply::Success;
        const QByteArray head = QByteArray::fromHex(request.toLatin1());
        // The second byte of the request gives the head length: 0x05 echoes 7 bytes, other values
        // 6. For 000505030002010001 the echo is 00050503000201, so the trailing piece number 0001
        // is not repeated and the data follows directly. The request must have at least two bytes
        // for at(1) to be valid.
        r.info = head.left(quint8(head.at(1)) == 0x05 ? 7 : 6) + data;
        replies[request].append(r);
    }
    void okHex(const QString& request, const char* dataHex)
    {
        ok(request, QByteArray::fromHex(dataHex));
    }
    // No INFO is filled in, so a step under test must look at the outcome before it reads any
    // bytes.
    void code(const QString& request, int c)
    {
        SessionReply r;
        r.outcome = SessionReply::ErrorCode;
        r.code = c;
        replies[request].append(r);
    }
    // A default-constructed reply stands for silence. Unlike leaving the request out, this takes a
    // place in the queue, so silence can follow or precede other replies.
    void silent(const QString& request) { replies[request].append(SessionReply()); }
};

// Module record after the head: running, read-all, DIO count and items, AIO, Str, Enum, name.
QByteArray record(int running, int dio, int aio, int str, int enums, const QByteArray& name)
{
    // Two bytes plus four groups of three make 14; with the 7-byte head of a 0005 request that is
    // the 21 bytes the "too short" box expects. The name comes on top and may be empty. Counts are
    // little-endian: 300 would go out as 2c 01.
    QByteArray r;
    r.append(char(running));
    r.append(char(0));
    for (int n : { dio, aio, str, enums }) {
        r.append(char(n & 0xFF));
        r.append(char(n >> 8));
        r.append(char(2));
    }
    return r + name;
}

// A 108-byte item descriptor.
QByteArray descriptor(const QByteArray& name, int type, int length)
{
    // The name fills both 48-byte text fields, which puts the type at offset 96 and the
    // little-endian length at offset 98. leftJustified() pads but does not cut, so a name over 48
    // bytes would shift every field behind it.
    QByteArray d = name.leftJustified(48, '\0') + name.leftJustified(48, '\0');
    d.append(char(type));
    d.append(char(1));
    d.append(char(length & 0xFF));
    d.append(char(length >> 8));
    d.append(QByteArray::fromHex("00000000"
                                 "0000c842"));
    return d;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so every row
// starts with a new dialog and an empty device. Tests call the dialog's handlers directly and then
// compare three things: the request log, the recorded boxes and the dialog's own state.
class TestSessionModules : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    // The dialog is given this object's address, so it has to outlive the dialog; cleanup()
    // destroys the dialog while the fixture is still there.
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    ModuleDevice dev;

    void makeDialog()
    {
        // The script is emptied before the dialog exists. The override below captures this and not
        // a copy of dev, so replies a test adds later are seen by the dialog.
        dev = ModuleDevice();
        dlg = std::make_unique<DevNetConfig>(&entry);
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int ms) { return dev(info, ms); });
        // The main unit's counts come from here: the module query sends no record request for
        // address 0, and the tests find these 8 DIO and 2 AIO on unit 0.
        dlg->devInfo.dioCount = 8;
        dlg->devInfo.aioCount = 2;
    }
    QStringList column(int c) const
    {
        // Every cell of the column must hold an item, since item() returns null for an empty cell
        // and text() is called on it unchecked.
        QStringList out;
        for (int r = 0; r < dlg->ui->tableModule->rowCount(); ++r)
            out << dlg->ui->tableModule->item(r, c)->text();
        return out;
    }
    // Units 0 and 3, unit 3 selected.
    void queryTwoUnits()
    {
        // The list reply carries one address byte per unit, here 0 and 3. Unit 0 needs no record
        // reply, so one ok() for unit 3 is enough.
        dev.okHex("000405000003", "0003");
        dev.ok("00050500000303", record(1, 4, 0, 0, 0, QByteArray("M3\0", 3)));
        dlg->btnQueryModule();
        dlg->moduleClick(1, 0);
        QCOMPARE(dlg->currentModuleAddress, quint8(3));
        // Log and replies are dropped so that the calling test compares its own requests alone. It
        // must script each reply it needs, the module list included; whatever it leaves out is
        // silence.
        dev.log.clear();
        dev.replies.clear();
    }

private slots:
    void init()
    {
        // Process-wide state is reset before the dialog is built, and the recorder is in place by
        // then too, so neither settings nor boxes of an earlier test reach this one.
        resetProcessState();
        uiLanguageFlag = 1;
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        makeDialog();
    }
    void cleanup()
    {
        // The dialog goes first, so a box raised while it is torn down would still meet the
        // recorder.
        dlg.reset();
        rec.reset();
        // moduleList() sets the flag to 0 in one of its rows; this puts it back to English.
        uiLanguageFlag = 1;
    }

    void moduleList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("mainName");
        QTest::newRow("english") << 1 << QStringLiteral("Device");
        QTest::newRow("chinese") << 0 << QString::fromUtf8("本机");
    }
    void moduleList()
    {
        QFETCH(int, language);
        QFETCH(QString, mainName);
        uiLanguageFlag = language;
        // Addresses 0 and 3 come twice. The log below shows that the second 3 is asked for again,
        // yet the table has one row for it and the first record wins: name Mod3 with 4 DIO, not
        // Other with 1. The 0x21 at the end is shown in decimal as 33.
        dev.okHex("000405000003", "0003030021");
        // The explicit length 9 keeps the embedded zero and the bytes behind it; without it the
        // array would end at Mod3 and the cut at the zero would go untested.
        dev.ok("00050500000303", record(1, 4, 0, 0, 1, QByteArray("Mod3\0junk", 9)));
        dev.ok("00050500000303", record(1, 1, 0, 0, 0, QByteArray("Other\0", 6)));
        // No terminating zero: the name runs to the end of the INFO.
        dev.ok("00050500000321", record(0, 0, 0, 0, 0, "Lua"));
        dlg->btnQueryModule();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        QCOMPARE(dev.log,
            QStringList({ "000405000003", "00050500000303", "00050500000303", "00050500000321" }));
        QCOMPARE(column(0), QStringList({ "0", "3", "33" }));
        QCOMPARE(column(1), QStringList({ "Running", "Running", "Stop" }));
        QCOMPARE(column(2), QStringList({ mainName, "Mod3", "Lua" }));
        QCOMPARE(dlg->modules.keys(), QList<quint8>({ 0, 3, 33 }));
        QCOMPARE(dlg->modules.value(3).dioCount, quint16(4));
        QCOMPARE(dlg->modules.value(3).enumCount, quint16(1));
        QCOMPARE(dlg->modules.value(0).dioCount, quint16(8));
        // A successful query leaves the first row current and its address selected.
        QCOMPARE(dlg->ui->tableModule->currentRow(), 0);
        QCOMPARE(dlg->currentModuleAddress, quint8(0));
    }

    void emptyListKeepsTheSelectedAddress()
    {
        queryTwoUnits();
        // Empty data still gives the full 6-byte head, so this is a valid list without units and
        // not a short reply. It clears even the main unit's row.
        dev.okHex("000405000003", "");
        dlg->btnQueryModule();
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(dlg->ui->tableModule->rowCount(), 0);
        QVERIFY(dlg->modules.isEmpty());
        QCOMPARE(dlg->currentModuleAddress, quint8(3));
    }

    // Three rows fail on the list itself, three on the record of the last of three units. The
    // latter matter most: units 3 and 5 have been answered by then, and none of that may show in
    // the dialog.
    void failedQueryChangesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("box");
        QTest::newRow("list silent") << "list"
                                     << "Query module list no return.";
        QTest::newRow("list code") << "listcode"
                                   << "Query module list return error code 9.";
        QTest::newRow("list short") << "listshort"
                                    << "Query module list reply too short (5 bytes, 6 expected).";
        QTest::newRow("third silent") << "silent"
                                      << "Query module7 info no return.";
        QTest::newRow("third code") << "code"
                                    << "Query module7 return error code 4.";
        QTest::newRow("third short")
            << "short"
            << "Query module7 info reply too short (11 bytes, 21 expected).";
    }
    void failedQueryChangesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, box);
        queryTwoUnits();
        if (failure == "list") {
            dev.silent("000405000003");
        } else if (failure == "listcode") {
            dev.code("000405000003", 9);
        } else if (failure == "listshort") {
            // Built by hand because ok() cannot make a reply shorter than its head; this one has 5
            // bytes where 6 are needed.
            SessionReply r;
            r.outcome = SessionReply::Success;
            r.info = QByteArray::fromHex("0004050000");
            dev.replies["000405000003"] << r;
        } else {
            dev.okHex("000405000003", "030507");
            // Unit 3 now answers with the name A. The old name M3 checked below proves that
            // records read before the failure were not taken over.
            dev.ok("00050500000303", record(1, 1, 0, 0, 0, "A"));
            dev.ok("00050500000305", record(1, 1, 0, 0, 0, "B"));
            if (failure == "silent")
                dev.silent("00050500000307");
            else if (failure == "code")
                dev.code("00050500000307", 4);
            else
                dev.okHex("00050500000307", "01000100"); // 11 bytes: under the record's 21
        }
        dlg->btnQueryModule();
        QCOMPARE(rec->texts(), QStringList { box });
        QCOMPARE(column(0), QStringList({ "0", "3" }));
        QCOMPARE(dlg->modules.keys(), QList<quint8>({ 0, 3 }));
        QCOMPARE(dlg->modules.value(3).name, QStringLiteral("M3"));
        QCOMPARE(dlg->currentModuleAddress, quint8(3));
        QVERIFY(dlg->modulePage());
    }

    void selection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("upgrade");
        // The rows stand on both sides of each boundary: 0 has no module panel, 1 and 32 offer the
        // upgrade, 33 offers the restart instead.
        QTest::newRow("main unit") << 0 << 0 << false << false << false;
        QTest::newRow("bus module 1") << 1 << 1 << true << false << true;
        QTest::newRow("bus module 32") << 2 << 32 << true << false << true;
        QTest::newRow("script module 33") << 3 << 33 << true << true << false;
    }
    void selection()
    {
        QFETCH(int, row);
        QFETCH(int, address);
        QFETCH(bool, panel);
        QFETCH(bool, restart);
        QFETCH(bool, upgrade);
        // Every unit but the main unit: 3 DIO, no AIO, 2 Str, no Enum.
        dev.okHex("000405000003", "00012021");
        // The suffixes are the addresses 1, 32 and 33 in hex. Row 0 is the main unit, so the table
        // rows are 0 to 3 in the order of the list.
        for (const char* a : { "01", "20", "21" })
            dev.ok(QStringLiteral("000505000003") + a, record(1, 3, 0, 2, 0, "U"));
        dlg->btnQueryModule();
        // Both buttons start hidden, so a button found shown after the click was shown by the
        // click.
        dlg->ui->btnModRestart->hide();
        dlg->ui->btnModUpgrade->hide();
        dlg->moduleClick(row, 0);
        QCOMPARE(dlg->currentModuleAddress, quint8(address));
        // isHidden() tells the widget's own hidden flag. isVisible() would also need every parent
        // window to be on screen.
        QCOMPARE(!dlg->ui->panelModuleCfg->isHidden(), panel);
        if (panel) {
            QVERIFY(!dlg->ui->btnModInit->isHidden());
            QCOMPARE(!dlg->ui->btnModRestart->isHidden(), restart);
            QCOMPARE(!dlg->ui->btnModUpgrade->isHidden(), upgrade);
        }
        TabWidgetPlus* tabs = dlg->ui->tabIO;
        QTableWidget* dio = dlg->ui->tableDIO;
        QTableWidget* str = dlg->ui->tableStr;
        if (address == 0) {
            QVERIFY(!dlg->modulePage());
            QCOMPARE(dio->rowCount(), 8);
            QCOMPARE(dlg->ui->tableAIO->rowCount(), 2);
            QCOMPARE(str->rowCount(), 0);
            // A tab without items is taken out of the tab widget, so indexOf() gives -1 while the
            // page object itself still exists and can be passed here.
            QVERIFY(tabs->indexOf(dlg->ui->tabStr) < 0);
            QVERIFY(tabs->indexOf(dlg->ui->tabAIO) >= 0);
        } else {
            QVERIFY(dlg->modulePage());
            QCOMPARE(
                dlg->modulePage()->className, QStringLiteral("Module%1 configure").arg(address));
            QCOMPARE(dlg->modulePage()->networkMode, 1);
            // Selecting a module creates its page but reads nothing into it; the count stays 0
            // until ReadModuleCfg() asks for it.
            QCOMPARE(dlg->modulePage()->itemCount, quint16(0));
            QCOMPARE(dio->rowCount(), 3);
            // Names count from 1, rows from 0, so the third of the 3 DIO is in row 2. Column 0 of
            // that row holds no item at all.
            QCOMPARE(dio->item(2, 1)->text(), QStringLiteral("DIO3"));
            QVERIFY(!dio->item(2, 0));
            QCOMPARE(str->rowCount(), 2);
            QCOMPARE(str->item(1, 1)->text(), QStringLiteral("Str2"));
            QCOMPARE(dlg->ui->tableAIO->rowCount(), 0);
            QVERIFY(tabs->indexOf(dlg->ui->tabAIO) < 0);
            QVERIFY(tabs->indexOf(dlg->ui->tabEnum) < 0);
            QVERIFY(tabs->indexOf(dlg->ui->tabStr) >= 0);
        }
        // A cell that is not a number is address 0.
        dlg->ui->tableModule->item(row, 0)->setText(QStringLiteral("x"));
        dlg->moduleClick(row, 0);
        QCOMPARE(dlg->currentModuleAddress, quint8(0));
        QVERIFY(!dlg->modulePage());
        QVERIFY(rec->prompts.isEmpty());
    }

    void restoreAndRestart_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("kind"); // 0 restore, 1 restart
        QTest::addColumn<QString>("replyData"); // hex; "silent", "code"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("box");
        // The fourth byte of the request is the module address, 0x21 for 33, and the last one
        // tells the actions apart: 04 restores, 05 restarts.
        QTest::newRow("restore") << "000405210004" << 0 << ""
                                 << "Information"
                                 << "Reinit module33 command success.";
        QTest::newRow("restore silent") << "000405210004" << 0 << "silent"
                                        << "Error"
                                        << "Reinit module33 no return.";
        QTest::newRow("restart 00") << "000405210005" << 1 << "00"
                                    << "Information"
                                    << "Restart the script module 33 success.";
        // A data byte of 01 is a failure reported by a successful reply, hence the Information
        // title; Error is used when the reply is missing or is an error code. With no data byte at
        // all, the next row expects success.
        QTest::newRow("restart 01") << "000405210005" << 1 << "01"
                                    << "Information"
                                    << "Restart the script module 33 failed!";
        QTest::newRow("restart absent") << "000405210005" << 1 << ""
                                        << "Information"
                                        << "Restart the script module 33 success.";
        QTest::newRow("restart code") << "000405210005" << 1 << "code"
                                      << "Error"
                                      << "Reinit module33 return error code 6.";
    }
    void restoreAndRestart()
    {
        QFETCH(QString, request);
        QFETCH(int, kind);
        QFETCH(QString, replyData);
        QFETCH(QString, title);
        QFETCH(QString, box);
        // The address is set without a module query, since both actions take their target from
        // this field.
        dlg->currentModuleAddress = 33;
        if (replyData == "silent")
            dev.silent(request);
        else if (replyData == "code")
            dev.code(request, 6);
        else
            dev.okHex(request, replyData.toLatin1().constData());
        if (kind == 0)
            dlg->RestoreInitModule();
        else
            dlg->RestartLuaModule();
        QCOMPARE(dev.log, QStringList { request });
        QCOMPARE(rec->titles(), QStringList { title });
        QCOMPARE(rec->texts(), QStringList { box });
    }

    void moduleItems()
    {
        queryTwoUnits();
        // 1: an enum in three pieces, 2: a zero-padded string, 3: an info text.
        dev.okHex("000405030008", "0300");
        // In the 7-byte requests the sixth byte selects what is asked, 01 the descriptor and 00
        // the value, and the seventh is the item number, counted from 1. With 02 in the sixth byte
        // the item's text is asked, and a piece number, also from 1, follows.
        dev.ok("00050503000101", descriptor("Mode", 12, 1));
        dev.okHex("000505030002010001",
            "0000"
            "613d30");
        dev.okHex("000505030002010002",
            "0000"
            "3b623d31");
        // The second data byte is 1 here and 0 in the two pieces before. It marks the last piece,
        // so no fourth request follows and the three texts are joined without a separator.
        dev.okHex("000505030002010003",
            "0001"
            "3b633d32");
        dev.okHex("00050503000001", "02");
        dev.ok("00050503000102", descriptor("Label", 9, 16));
        // Six bytes arrive for a declared length of 16. A string is accepted like that and is kept
        // up to its first zero byte, leaving abc.
        dev.okHex("00050503000002", "616263000000");
        dev.ok("00050503000103", descriptor("Note", 13, 0));
        dev.okHex("000505030002030001",
            "0001"
            "6869");
        dlg->ReadModuleCfg();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        // Each item is finished before the next begins: descriptor, then text pieces if it has
        // them, then the value. The info text has no value, so its text piece is the last request.
        const QStringList first { "000405030008", "00050503000101", "000505030002010001",
            "000505030002010002", "000505030002010003", "00050503000001", "00050503000102",
            "00050503000002", "00050503000103", "000505030002030001" };
        QCOMPARE(dev.log, first);
        VEKOneConfig* page = dlg->modulePage();
        QCOMPARE(page->itemCount, quint16(3));
        QCOMPARE(page->items.size(), 3);
        QCOMPARE(page->items[0].options, QByteArray("a=0;b=1;c=2"));
        QCOMPARE(page->items[0].currentValue, QByteArray::fromHex("02"));
        QCOMPARE(page->items[1].currentValue, QByteArray("abc"));
        QCOMPARE(page->items[2].options, QByteArray("hi"));
        QCOMPARE(page->items[2].hidden, quint8(0));
        QCOMPARE(page->table()->rowCount(), 3);

        // A second read skips the count.
        dev.log.clear();
        dlg->ReadModuleCfg();
        // The page keeps the count from the first read, so mid(1) drops just that request. The
        // replies need no new script because the last one of each queue stays.
        QCOMPARE(dev.log, first.mid(1));
        QVERIFY(!dlg->waitForm->isVisible());
    }

    void readFailureKeepsThePreviousItems()
    {
        queryTwoUnits();
        dev.okHex("000405030008", "0800");
        // Item numbers are written as two hex digits to match the log format. All eight are
        // two-byte numbers with the value 0a 00, which is 10.
        for (int n = 1; n <= 8; ++n) {
            const QString nn = QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0'));
            dev.ok("000505030001" + nn, descriptor("Item" + QByteArray::number(n), 4, 2));
            dev.okHex(("000505030000" + nn).toLatin1(), "0a00");
        }
        dlg->ReadModuleCfg();
        QVERIFY(rec->prompts.isEmpty());
        VEKOneConfig* page = dlg->modulePage();
        QCOMPARE(page->items.size(), 8);

        // The second read: the device falls silent on the descriptor of item 5 of 8.
        dev.replies["00050503000105"] = { SessionReply() };
        // Item 3 now answers 11 and is read before the failure at item 5. It must still show 10
        // afterwards: a repeated read replaces the items once it is complete, not one by one.
        dev.replies["00050503000003"].first().info = QByteArray::fromHex("000505030000030b00");
        dlg->ReadModuleCfg();
        QCOMPARE(rec->texts(), QStringList { "Read module3 configure item5 no return." });
        QCOMPARE(dev.log.last(), QStringLiteral("00050503000105"));
        QCOMPARE(page->items.size(), 8);
        QCOMPARE(page->items[2].currentValue, QByteArray::fromHex("0a00"));
        QCOMPARE(page->itemCount, quint16(8));
        QVERIFY(!dlg->waitForm->isVisible());

        // Apply over the kept items: item 8 edited, written with sub index 8.
        rec->clear();
        dev.log.clear();
        // A write starts with 01 and has 00 in the sixth byte, then the item number 08 and the
        // value 07 00. Row 7 of the table is item 8.
        dev.okHex("010505030000080700", "");
        page->table()->item(7, 1)->setText(QStringLiteral("7"));
        dlg->WriteModuleCfg();
        QCOMPARE(dev.log, QStringList { "010505030000080700" });
        QVERIFY(rec->prompts.isEmpty());
    }

    void writes_data()
    {
        QTest::addColumn<bool>("firstSilent");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("clean") << false << QStringList();
        // Mend: a failed item write is named in one box, not only logged.
        QTest::newRow("first times out: one box (mend)")
            << true << QStringList { "Change module3 configure item 1 failed." };
    }
    void writes()
    {
        QFETCH(bool, firstSilent);
        QFETCH(QStringList, boxes);
        queryTwoUnits();
        dev.okHex("000405030008", "0300");
        for (const char* n : { "01", "02", "03" }) {
            dev.ok(QStringLiteral("000505030001") + n, descriptor("N", 4, 2));
            dev.okHex(QStringLiteral("000505030000") + n, "0100");
        }
        dlg->ReadModuleCfg();
        VEKOneConfig* page = dlg->modulePage();
        page->table()->item(0, 1)->setText(QStringLiteral("5"));
        // 99 is 0x63, so item 3 goes out as 63 00. Item 2 is left alone and must not appear in the
        // log.
        page->table()->item(2, 1)->setText(QStringLiteral("99"));
        if (firstSilent)
            dev.silent("010505030000010500");
        else
            dev.okHex("010505030000010500", "");
        dev.okHex("010505030000036300", "");
        dev.log.clear();
        dlg->WriteModuleCfg();
        // Both rows expect the same log: a write that gets no reply does not stop the ones after
        // it. The box is what differs, and a run without failures shows none.
        QCOMPARE(dev.log, QStringList({ "010505030000010500", "010505030000036300" }));
        QCOMPARE(rec->texts(), boxes);
        // Nothing is committed: the same items go out again.
        dev.log.clear();
        dlg->WriteModuleCfg();
        QCOMPARE(dev.log.size(), 2);
        QCOMPARE(page->items[0].currentValue, QByteArray::fromHex("0100"));
    }

    void moreThan255ItemsAreCapped()
    {
        queryTwoUnits();
        // The count is little-endian, 0x012c. Item numbers take a single byte in the requests, so
        // 255 is the highest that can be addressed.
        dev.okHex("000405030008", "2c01"); // 300
        // Silence on the first item ends the read at once; the capped count is kept all the same,
        // and no script for 255 items is needed.
        dev.silent("00050503000101");
        dlg->ReadModuleCfg();
        QCOMPARE(dlg->modulePage()->itemCount, quint16(255));
        QCOMPARE(rec->texts(), QStringList { "Read module3 configure item1 no return." });
    }

    void overlongValueIsNotWritten()
    {
        // A cell whose value would not fit a write INFO.
        struct BigCell : QLabel, ItemCell
        {
            using QLabel::QLabel;
            // With the 7-byte head of a module write this would make an INFO of 2048 bytes, which
            // the write turns down before anything is sent.
            QByteArray cellValue() const override { return QByteArray(2041, 'x'); }
        };
        // The factory has to be set before the items are read, because the cells are made when the
        // table is filled. The cell belongs to the parent widget it is given.
        setItemCellFactory(ItemManualIP,
            [](QWidget* parent, const ItemCellContext&) { return new BigCell(parent); });
        queryTwoUnits();
        dev.okHex("000405030008", "0200");
        dev.ok("00050503000101", descriptor("Addr", ItemManualIP, 12));
        dev.ok("00050503000001", QByteArray(12, '\0'));
        dev.ok("00050503000102", descriptor("N", 4, 2));
        dev.okHex("00050503000002", "0100");
        dlg->ReadModuleCfg();
        VEKOneConfig* page = dlg->modulePage();
        page->table()->item(1, 1)->setText(QStringLiteral("5"));
        dev.okHex("010505030000020500", "");
        dev.log.clear();
        dlg->WriteModuleCfg();
        // The factory outlives the dialog, so it is removed here. This comes before the
        // comparisons because a failing QCOMPARE returns from the test and would leave the factory
        // in place for the next ones.
        setItemCellFactory(ItemManualIP, {});
        QCOMPARE(dev.log, QStringList { "010505030000020500" });
        // Mend: the item not sent is named in the same box as a failed write.
        QCOMPARE(rec->texts(), QStringList { "Change module3 configure item 1 failed." });
    }

    void ioValues_data()
    {
        QTest::addColumn<int>("dio");
        QTest::addColumn<int>("aio");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("text");
        // One request covers at most five points. It ends with the kind (00 DIO, 01 AIO), the
        // first index, a zero byte and the number of points: 12 DIO become 0 with 5, 5 with 5 and
        // 10 with 2.
        QTest::newRow("12 DIO") << 12 << 0
                                << QStringList { "00040503000600000005", "00040503000600050005",
                                       "000405030006000a0002" }
                                << "D0,D5,D10,";
        // A line break separates the DIO text from the AIO text. With one kind alone, as in the
        // next row, there is none.
        QTest::newRow("3 DIO 2 AIO")
            << 3 << 2 << QStringList { "00040503000600000003", "00040503000601000002" }
            << "D0,\r\nA0,";
        QTest::newRow("AIO only") << 0 << 2 << QStringList { "00040503000601000002" } << "A0,";
    }
    void ioValues()
    {
        QFETCH(int, dio);
        QFETCH(int, aio);
        QFETCH(QStringList, requests);
        QFETCH(QString, text);
        // The list holds unit 3 without the main unit, so the query leaves it as the current row
        // and the refresh needs no click.
        dev.okHex("000405000003", "03");
        dev.ok("00050500000303", record(1, dio, aio, 0, 0, "M"));
        dlg->btnQueryModule();
        for (const QString& r : requests) {
            const QByteArray req = QByteArray::fromHex(r.toLatin1());
            // The reply text is built from the request's own kind and first index, so
            // 000405030006000a0002 is answered with "D10,". A wrong order or start would show in
            // the joined text.
            dev.ok(r, (req.at(6) == 0 ? "D" : "A") + QByteArray::number(quint8(req.at(7))) + ',');
        }
        dev.log.clear();
        dlg->btnIORefresh();
        QCOMPARE(dev.log, requests);
        // The text box keeps the line break as its own paragraph end.
        QCOMPARE(dlg->ui->textEdit->toPlainText(), QString(text).replace("\r\n", "\n"));
        QVERIFY(rec->prompts.isEmpty());
    }

    void ioValueFailures()
    {
        dev.okHex("000405000003", "0003");
        // Seven AIO need two requests, 0 with 5 and 5 with 2, so the refresh can fail after the
        // DIO text and part of the AIO text have arrived.
        dev.ok("00050500000303", record(1, 2, 7, 0, 0, "M"));
        dlg->btnQueryModule();
        // A mouse click moves the current cell and calls the handler; the test does both by hand.
        dlg->ui->tableModule->setCurrentCell(1, 0);
        dlg->moduleClick(1, 0);
        dlg->ui->textEdit->setPlainText(QStringLiteral("before"));
        // GBK text of a device without UTF-8 texts, up to its first zero byte.
        dev.okHex("00040503000600000002", "d4cbd0d0003132");
        dev.okHex("00040503000601000005", "41");
        dev.silent("00040503000601050002");
        dlg->btnIORefresh();
        QCOMPARE(rec->texts(), QStringList { "Query module3 IO(1) value no return." });
        // The texts received before the silence are not shown: the box changes once every request
        // has been answered.
        QCOMPARE(dlg->ui->textEdit->toPlainText(), QStringLiteral("before"));

        rec->clear();
        // The silent reply would stay first in the queue and be used once more, so the queue is
        // emptied before the new reply goes in.
        dev.replies["00040503000601050002"] = {};
        dev.okHex("00040503000601050002", "42");
        dlg->btnIORefresh();
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(dlg->ui->textEdit->toPlainText(), QString::fromUtf8("运行\nAB"));

        // A reply of the head alone ends the refresh without a box; an error code shows one.
        dev.replies["00040503000601050002"] = {};
        dev.okHex("00040503000601050002", "");
        dlg->btnIORefresh();
        QVERIFY(rec->prompts.isEmpty());
        // The content is what the previous refresh left.
        QCOMPARE(dlg->ui->textEdit->toPlainText(), QString::fromUtf8("运行\nAB"));
        dev.replies["00040503000601050002"] = {};
        dev.code("00040503000601050002", 3);
        dlg->btnIORefresh();
        QCOMPARE(rec->texts(), QStringList { "Query module3 IO(1) value return error code 3." });
    }

    void refreshWithoutUnitsDoesNothing()
    {
        // No module query has run, so the table has no row to take an address from.
        dlg->btnIORefresh();
        QVERIFY(dev.log.isEmpty());
        QVERIFY(rec->prompts.isEmpty());
    }
};

// Provides main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSessionModules)
#include "tst_sessionmodules.moc"
