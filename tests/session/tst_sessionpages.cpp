// The session dialog's configuration pages against an in-process device: what a category click,
// a read, a class-type change, Apply, Save, the reboots and Blink send (as INFO hex taken from
// the protocol), what the pages hold after failures, and the summaries and boxes.
#include "ItemSessionDevice.h"
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

DeviceItem item(const char* name, quint8 type, quint16 length, const QByteArray& value,
    quint8 hidden = 0, const QList<QByteArray>& pieces = {}, bool flagLast = true)
{
    DeviceItem i;
    i.nameEn = name;
    i.type = type;
    i.length = length;
    i.value = value;
    i.hidden = hidden;
    i.pieces = pieces;
    i.flagLast = flagLast;
    return i;
}

ConfigClassType classType(qint32 id, const char* name, quint16 items)
{
    ConfigClassType t;
    t.id = id;
    t.name = name;
    t.nameEn = name;
    t.itemCount = items;
    return t;
}

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

} // namespace

class TestSessionPages : public QObject
{
    Q_OBJECT
private:
    ItemSessionDevice dev;
    DeviceEntry entry;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<DevNetConfig> dlg;

    // Category 300 (wider than the signal's 8 bits): two hidden selectors first, then the value
    // types; sub 1 chooses through item 0 among ids 1, 258 and 7; sub 2 through item 1 among 0,
    // 1 and 2. Category 5 has one item.
    void makeDevice(const QByteArray& selector = hex("0201"))
    {
        dev = ItemSessionDevice();
        dev.main = { item("Sel", 4, 2, selector, 1), item("Sel2", 2, 1, hex("03"), 1),
            item("Flag", 1, 1, hex("01")), item("Level", 2, 1, hex("02")),
            item("Port", 4, 2, hex("8813")), item("Text", 9, 8, QByteArray("abc\0\0\0\0\0", 8)),
            item("Secret", 9, 8, QByteArray("xy\0\0", 4), 1),
            item("Mode", 12, 1, hex("00"), 0, { "a;", "b;", "c" }),
            item("Many", 12, 1, hex("00"), 0, { "x;" }, false),
            item("Note", 13, 0, QByteArray(), 0, { "hello" }), item("Cfg", 14, 2, hex("0500")) };
        dev.subs[{ 1, 0 }] = { item("T1", 2, 1, hex("01")) };
        dev.subs[{ 1, 1 }] = { item("T258a", 2, 1, hex("02")), item("T258b", 2, 1, hex("03")) };
        dev.subs[{ 1, 2 }] = { item("T7", 2, 1, hex("04")) };
        dev.subs[{ 2, 0 }] = { item("U0", 2, 1, hex("10")) };
        dev.subs[{ 2, 1 }] = { item("U1", 2, 1, hex("11")) };
        dev.subs[{ 2, 2 }] = { item("U2", 2, 1, hex("12")) };
        dev.files[5] = QByteArray(10, 'f');
    }
    void openDialog()
    {
        dlg = std::make_unique<DevNetConfig>(&entry);
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int ms) { return dev(info, ms); });
        ConfigCategory c;
        c.id = 300;
        c.name = "Net";
        c.nameEn = "Net";
        c.mainItemCount = quint16(dev.main.size());
        c.subCategoryCount = 2;
        ConfigSubCategory s1;
        s1.selectorIndex = 0;
        s1.classTypeCount = 3;
        s1.classTypes
            = { classType(1, "One", 1), classType(258, "Big", 2), classType(7, "Seven", 1) };
        ConfigSubCategory s2;
        s2.selectorIndex = 1;
        s2.classTypeCount = 3;
        s2.classTypes = { classType(0, "Z0", 1), classType(1, "Z1", 1), classType(2, "Z2", 1) };
        c.subCategories = { s1, s2 };
        ConfigCategory other;
        other.id = 5;
        other.nameEn = "Other";
        other.mainItemCount = 1;
        dlg->categories = { c, other };
        dlg->fillNetCategoryTable();
        emit dlg->transport->tlsUp(); // as a session that came up and logged in
        emit dlg->transport->loginAccepted(DevInfo());
        dlg->setNetSessionEnabled(true);
        dlg->currentCategoryId = -1;
    }
    // Click on category 300 at log level 0 and let the posted read run.
    void clickAndRead(int row = 0)
    {
        dlg->categoryClick(row, 1);
        QCoreApplication::processEvents();
    }
    VEKOneConfig* page(int i) const { return dlg->pageLayer()->page(i); }
    void setCell(VEKOneConfig* p, const QString& name, const QString& text)
    {
        QTableWidget* t = p->table();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name)) {
                t->item(r, 1)->setText(text);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row ") + name));
    }

private slots:
    void init()
    {
        resetProcessState();
        uiLanguageFlag = 1;
        appConfig().debugLevel = 0;
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        makeDevice();
    }
    void cleanup()
    {
        dlg.reset();
        rec.reset();
    }

    void mainPageRead()
    {
        openDialog();
        clickAndRead();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        QCOMPARE(dlg->currentCategoryId, 300);
        QCOMPARE(dev.log.first(), QStringLiteral("0104002c0109"));
        QCOMPARE(dlg->configPages.size(), 3);
        const QList<ConfigItem>& items = page(0)->items;
        QCOMPARE(items.size(), 11);
        QCOMPARE(items[2].currentValue, hex("01"));
        QCOMPARE(items[4].currentValue, hex("8813"));
        // A string is cut before its first NUL; a hidden one keeps the cut value as newValue.
        QCOMPARE(items[5].currentValue, QByteArray("abc"));
        QCOMPARE(items[6].currentValue, QByteArray("xy"));
        QCOMPARE(items[6].newValue, QByteArray("xy"));
        // Three pieces, the third flagged last: three requests; never flagged: 19.
        QCOMPARE(items[7].options, QByteArray("a;b;c"));
        QCOMPARE(dev.sent("000400070002").size(), 3);
        QCOMPARE(dev.sent("000400070002"),
            QStringList({ "0004000700020001", "0004000700020002", "0004000700020003" }));
        QCOMPARE(dev.sent("000400080002").size(), 19);
        QCOMPARE(dev.sent("000400080002").last(), QStringLiteral("0004000800020013"));
        // An information text has no value request.
        QCOMPARE(items[9].options, QByteArray("hello"));
        QVERIFY(dev.sent("000400090000").isEmpty());
        // A file value 05 00 asks the file information of file 5.
        QCOMPARE(dev.sent("000400"
                          "0a0003"),
            QStringList { "0004000a00030500" });
        QCOMPARE(items[10].newValue, QByteArray("{\"size\":10,\"file\":5}"));
        QCOMPARE(dlg->pageLayer()->countChangedItems(), 0);
    }

    void subPages_data()
    {
        QTest::addColumn<QByteArray>("selector");
        QTest::addColumn<int>("classTypeId");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("descriptor"); // first descriptor request of sub page 1
        QTest::newRow("u16 0x0102 is 258") << hex("0201") << 258 << 2 << "0005000000010101";
        QTest::newRow("u16 7") << hex("0700") << 7 << 1 << "0005000000010102";
    }
    void subPages()
    {
        QFETCH(QByteArray, selector);
        QFETCH(int, classTypeId);
        QFETCH(int, items);
        QFETCH(QString, descriptor);
        makeDevice(selector);
        openDialog();
        clickAndRead();
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(page(1)->classTypeId, classTypeId);
        QCOMPARE(page(1)->items.size(), items);
        QVERIFY(dev.sent("0005000000010101").size() + dev.sent("0005000000010102").size() > 0);
        QCOMPARE(dev.sent("00050000000101").first(), descriptor);
        // Sub page 2: value 3 among ids 0, 1 and 2 leaves the page as it was, no box.
        QVERIFY(page(2)->items.isEmpty());
        QVERIFY(dev.sent("00050000000102").isEmpty());
    }

    void classTypeChangeRewritesTheSelector()
    {
        openDialog();
        clickAndRead();
        dev.log.clear();
        QComboBox* box = page(1)->classTypeBox();
        box->setCurrentIndex(box->findData(7));
        QCOMPARE(page(0)->items[0].newValue, hex("0700"));
        QCOMPARE(page(1)->classTypeId, 7);
        // One re-read, class type 7 being the third: its one item's descriptor and value.
        QCOMPARE(dev.log, QStringList({ "0005000000010102", "0005000000000102" }));
        QCOMPARE(page(1)->items.size(), 1);
        QCOMPARE(page(1)->items[0].currentValue, hex("04"));

        // Sub page 2 (value 3 matched nothing): choosing id 2 writes one byte and reads it.
        dev.log.clear();
        box = page(2)->classTypeBox();
        box->setCurrentIndex(box->findData(2));
        QCOMPARE(page(0)->items[1].newValue, hex("02"));
        QCOMPARE(dev.log, QStringList({ "0005000000010202", "0005000000000202" }));
        // Apply: both selectors, written on the main page, nothing else.
        dev.log.clear();
        dlg->btnWriteConfig();
        QCOMPARE(dev.log,
            QStringList({ "010400000000"
                          "0700",
                "010400010000"
                "02" }));
        QCOMPARE(rec->texts(), QStringList { "Update config 2 success,0 failed." });
    }

    void connectionLostDuringAClassTypeRead()
    {
        openDialog();
        clickAndRead();
        QPointer<VEKOneConfig> sub = page(1);
        QPointer<QComboBox> box = sub->classTypeBox();
        // The device goes while the re-read waits for its first reply: the socket's handler
        // runs inside that wait and clears the pages under the combo box's signal.
        bool lost = false;
        bool pageGoneInTheWait = false;
        dlg->requestOverride = [&](const QByteArray& info, int ms) {
            if (!lost) {
                lost = true;
                QMetaObject::invokeMethod(
                    dlg->transport, [this] { emit dlg->transport->disconnected(); },
                    Qt::QueuedConnection);
            }
            runModalLoop();
            pageGoneInTheWait = pageGoneInTheWait || sub.isNull();
            return dev(info, ms);
        };
        box->setCurrentIndex(box->findData(7));
        QVERIFY(lost);
        QVERIFY(!pageGoneInTheWait);
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 0);
        // Once the combo box's signal has returned, the pages go.
        QTRY_VERIFY(sub.isNull());
        QVERIFY(dlg->configPages.isEmpty());
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("silent");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mainItems");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("subRead");
        QTest::newRow("descriptor timeout at i = 4")
            << "000400040001" << 0 << 4 << "Read configure item5 no return." << true;
        QTest::newRow("descriptor refused at i = 4")
            << "000400040001" << 17 << 4 << "Read configure item5 return error code 17." << true;
        QTest::newRow("value unanswered at i = 2")
            << "000400020000" << 0 << 2 << "Read configure item3's value no return." << true;
        QTest::newRow("option piece 2 unanswered")
            << "0004000700020002" << 0 << 7 << "Read configure item8 enum string no return."
            << true;
        QTest::newRow("file information refused")
            << "0004000a0003" << 2 << 10 << "Read configure item11 file info return error code 2."
            << true;
        // The selecting item itself is missing: the sub page is not asked for.
        QTest::newRow("descriptor timeout at i = 0")
            << "000400000001" << 0 << 0 << "Read configure item1 no return." << false;
    }
    void readFailures()
    {
        QFETCH(QString, silent);
        QFETCH(int, code);
        QFETCH(int, mainItems);
        QFETCH(QString, box);
        QFETCH(bool, subRead);
        if (code)
            dev.errorOn.insert(silent, code);
        else
            dev.silentOn << silent;
        openDialog();
        clickAndRead();
        QCOMPARE(rec->texts(), QStringList { box });
        QCOMPARE(page(0)->items.size(), mainItems);
        QCOMPARE(!dev.sent("00050000000101").isEmpty(), subRead);
        // Nothing after the failing item was asked for on the main page.
        const QString failing = silent.mid(6, 4);
        for (const QString& s : dev.sent("000400"))
            QVERIFY2(s.mid(6, 4) <= failing, qPrintable(s));
        // An item that is not in the page is never written.
        QCOMPARE(dlg->pageLayer()->countChangedItems(), 0);
        dev.log.clear();
        dlg->btnWriteConfig();
        QVERIFY(dev.log.isEmpty());
    }

    // A reply that came without the bytes the step reads says so, and is no value: the page
    // stops there (the sub pages still follow when their selecting item was read) and says how
    // much of it was read.
    void shortReplies_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("cut"); // INFO bytes the reply keeps, -1: the value below
        QTest::addColumn<QByteArray>("value"); // of main item `item`
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("mainItems");
        QTest::addColumn<bool>("subRead");
        QTest::newRow("u16 value of one byte")
            << QString() << -1 << hex("88") << 4
            << "Read configure item5's value reply too short (7 bytes, 8 expected)." << 4 << true;
        QTest::newRow("u8 value without bytes")
            << QString() << -1 << QByteArray() << 3
            << "Read configure item4's value reply too short (6 bytes, 7 expected)." << 3 << true;
        // The selecting item's one byte would choose class type 7 by a byte it never sent.
        QTest::newRow("selector of one byte for two")
            << QString() << -1 << hex("07") << 0
            << "Read configure item1's value reply too short (7 bytes, 8 expected)." << 0 << false;
        QTest::newRow("descriptor of 40 bytes")
            << "000400010001" << 46 << QByteArray() << -1
            << "Read configure item2 reply too short (46 bytes, 115 expected)." << 1 << true;
        QTest::newRow("option piece without its flag")
            << "0004000700020001" << 7 << QByteArray() << -1
            << "Read configure item8 enum string reply too short (7 bytes, 8 expected)." << 7
            << true;
    }
    void shortReplies()
    {
        QFETCH(QString, request);
        QFETCH(int, cut);
        QFETCH(QByteArray, value);
        QFETCH(int, item);
        QFETCH(QString, box);
        QFETCH(int, mainItems);
        QFETCH(bool, subRead);
        if (item >= 0)
            dev.main[item].value = value;
        if (cut >= 0)
            dev.cutTo.insert(request, cut);
        openDialog();
        clickAndRead();
        QCOMPARE(rec->texts(), QStringList { box });
        QCOMPARE(page(0)->items.size(), mainItems);
        QCOMPARE(page(0)->readState(), QStringLiteral("Read %1 of 11 items.").arg(mainItems));
        QCOMPARE(!dev.sent("00050000000101").isEmpty(), subRead);
        QCOMPARE(dlg->pageLayer()->countChangedItems(), 0);
    }

    // A request that was not sent, or whose wait the connection's end cut short, says so in the
    // one box of the read, and nothing more is asked.
    void channelGoneStopsTheRead_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::addColumn<QString>("box");
        QTest::newRow("not sent") << false
                                  << "Read configure item3's value was not sent. Another request "
                                     "is still waiting for its reply.";
        QTest::newRow("connection ended") << true
                                          << "Read configure item3's value no return. The "
                                             "connection ended during the request.";
    }
    void channelGoneStopsTheRead()
    {
        QFETCH(bool, lost);
        QFETCH(QString, box);
        const QString value = QStringLiteral("000400020000");
        if (lost)
            dev.lostOn << value;
        else
            dev.refuseOn.insert(
                value, QStringLiteral("Another request is still waiting for its reply."));
        openDialog();
        clickAndRead();
        QCOMPARE(rec->texts(), QStringList { box });
        QCOMPARE(page(0)->items.size(), 2);
        QCOMPARE(page(0)->readState(), QStringLiteral("Read 2 of 11 items."));
        // Neither the rest of the main page nor a sub page was asked for.
        QCOMPARE(dev.log.last(), lost ? value : QStringLiteral("000400020001"));
        QVERIFY(dev.sent("0005").isEmpty());
    }

    // A choice of class type made while another request waits (the blink here) cannot be
    // carried out then: the box goes back to the class type of the items the page holds, and
    // the apply writes them under that class type's index.
    void classTypeChangeDuringAnotherWait()
    {
        openDialog();
        clickAndRead();
        QCOMPARE(page(1)->classTypeId, 258);
        QComboBox* box = page(1)->classTypeBox();
        dev.during = [&](const QString& hex) {
            if (hex.startsWith(QLatin1String("010400000007")))
                box->setCurrentIndex(box->findData(7));
        };
        dev.log.clear();
        dlg->btnBlink();
        dev.during = nullptr;
        QCOMPARE(dev.log, QStringList { "01040000000701" });
        QCOMPARE(box->currentData().toInt(), 258);
        QCOMPARE(page(1)->classTypeId, 258);
        QCOMPARE(page(1)->items.size(), 2);
        QVERIFY(page(0)->items[0].newValue == hex("0201"));
        setCell(page(1), QStringLiteral("T258b"), QStringLiteral("9"));
        dev.log.clear();
        dlg->btnWriteConfig();
        // Sub index 1, class-type index 1 (258 is the second), value 9.
        QCOMPARE(dev.log, QStringList { "010500010000010109" });
        QCOMPARE(rec->texts(), QStringList { "Update config 1 success,0 failed." });

        // Once nothing waits, the same choice is carried out.
        box->setCurrentIndex(box->findData(7));
        QCOMPARE(page(1)->classTypeId, 7);
        QCOMPARE(page(1)->items.size(), 1);
        QCOMPARE(page(0)->items[0].newValue, hex("0700"));
    }

    void clickRules()
    {
        openDialog();
        clickAndRead();
        const int sent = dev.log.size();
        // The current category: nothing at all.
        dlg->categoryClick(0, 1);
        QCoreApplication::processEvents();
        QCOMPARE(dev.log.size(), sent);
        QVERIFY(rec->prompts.isEmpty());

        // Log level 1: pages built and the category selected, no read and no question.
        setCell(page(0), QStringLiteral("Level"), QStringLiteral("5"));
        appConfig().debugLevel = 1;
        dev.log.clear();
        dlg->categoryClick(1, 1);
        QCoreApplication::processEvents();
        QCOMPARE(dev.log, QStringList { "010400050009" });
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(dlg->currentCategoryId, 5);
        QCOMPARE(dlg->configPages.size(), 1);
        QVERIFY(page(0)->items.isEmpty());
        dlg->btnReadConfig();
        QCOMPARE(dev.log.size(), 3); // descriptor and value of the one item
    }

    void templateImportRereadsThePages()
    {
        openDialog();
        clickAndRead();
        QVERIFY(dlg->rereadCategoryPages);
        dev.main[3].value = QByteArray::fromHex("09");
        dev.log.clear();
        dlg->rereadCategoryPages();
        QCOMPARE(dev.log.first(), QStringLiteral("000400000001"));
        QCOMPARE(page(0)->items[3].currentValue, QByteArray::fromHex("09"));
    }

    void failedSelection()
    {
        dev.errorOn.insert(QStringLiteral("0104002c0109"), 9);
        openDialog();
        clickAndRead();
        QCOMPARE(
            rec->texts(), QStringList { "Change device current category return error code 9." });
        QCOMPARE(dlg->currentCategoryId, -1);
        QVERIFY(dlg->configPages.isEmpty());
        QCOMPARE(dev.log.size(), 1); // no read follows
    }

    // After a refused selection the device keeps the category it had, whose pages are gone: a
    // click on it builds and reads them again (the current category's "do nothing" holds only
    // while its pages are shown).
    void currentCategoryAfterARefusal()
    {
        openDialog();
        clickAndRead();
        dev.errorOn.insert(QStringLiteral("010400050009"), 4);
        clickAndRead(1);
        QCOMPARE(
            rec->texts(), QStringList { "Change device current category return error code 4." });
        QCOMPARE(dlg->currentCategoryId, 300);
        QVERIFY(dlg->configPages.isEmpty());
        dev.log.clear();
        dlg->btnReadConfig(); // no pages: nothing to read into
        QVERIFY(dev.log.isEmpty());
        clickAndRead(0);
        QCOMPARE(dev.log.first(), QStringLiteral("0104002c0109"));
        QCOMPARE(dlg->configPages.size(), 3);
        QCOMPARE(page(0)->items.size(), 11);
        QCOMPARE(dlg->currentCategoryId, 300);
    }

    void pendingChangesAtAClick_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dropWrite");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("shownCategory");
        const QString confirm
            = QStringLiteral("Configure has changed. select Yes to save or No to discard.");
        QTest::newRow("no drops") << int(QMessageBox::No) << false << QStringList { confirm } << 5;
        QTest::newRow("yes writes")
            << int(QMessageBox::Yes) << false << QStringList { confirm } << 5;
        // The write failed: the summary, and the shown category stays with its changes.
        QTest::newRow("yes, write lost")
            << int(QMessageBox::Yes) << true
            << QStringList { confirm, "Update config 0 success,1 failed." } << 300;
    }
    void pendingChangesAtAClick()
    {
        QFETCH(int, answer);
        QFETCH(bool, dropWrite);
        QFETCH(QStringList, texts);
        QFETCH(int, shownCategory);
        openDialog();
        clickAndRead();
        setCell(page(0), QStringLiteral("Level"), QStringLiteral("5"));
        if (dropWrite)
            dev.silentOn << QStringLiteral("01040003");
        rec->buttonAnswers = { QMessageBox::StandardButton(answer) };
        dev.log.clear();
        clickAndRead(1);
        QCOMPARE(rec->texts(), texts);
        QCOMPARE(dlg->currentCategoryId, shownCategory);
        QCOMPARE(dev.sent("01040003"),
            answer == QMessageBox::Yes ? QStringList { "01040003000005" } : QStringList());
        if (shownCategory == 300) {
            QCOMPARE(dlg->configPages.size(), 3);
            QCOMPARE(dlg->pageLayer()->countChangedItems(), 1);
        }
    }

    void writes()
    {
        openDialog();
        clickAndRead();
        setCell(page(0), QStringLiteral("Level"), QStringLiteral("5"));
        setCell(page(0), QStringLiteral("Port"), QStringLiteral("6000"));
        setCell(page(1), QStringLiteral("T258b"), QStringLiteral("9"));
        dev.silentOnce.insert(QStringLiteral("010400040000"), 1);
        dev.log.clear();
        dlg->btnWriteConfig();
        // Main item 3, length 1, value 5; the sub-page write carries sub index 1 and class-type
        // index 1 (258 is the second) in front of its value.
        QCOMPARE(dev.log,
            QStringList({ "01040003000005", "0104000400007017",
                "0105000100000101"
                "09" }));
        QCOMPARE(rec->texts(), QStringList { "Update config 2 success,1 failed." });
        QCOMPARE(page(0)->items[3].currentValue, hex("02")); // nothing committed
        QCOMPARE(page(1)->items[1].currentValue, hex("03"));
        // The next Apply writes all three again; once they all went, nothing is left.
        rec->clear();
        dev.log.clear();
        dlg->btnWriteConfig();
        QCOMPARE(dev.log.size(), 3);
        QCOMPARE(rec->texts(), QStringList { "Update config 3 success,0 failed." });
        QCOMPARE(page(0)->items[3].currentValue, hex("05"));
        rec->clear();
        dev.log.clear();
        dlg->btnWriteConfig();
        QVERIFY(dev.log.isEmpty());
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(dev.main[3].value, hex("05"));
        QCOMPARE(dev.subs[qMakePair(1, 1)][1].value, hex("09"));
    }

    void save_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("dropWrite");
        QTest::addColumn<int>("saveCode");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("nothing changed") << false << false << 0 << QStringList { "030400000000" }
                                         << QStringList { "Device configure saved." };
        QTest::newRow("a change") << true << false << 0
                                  << QStringList { "01040003000005", "030400000000" }
                                  << QStringList { "Device configure saved." };
        // A lost write is told before the save's box.
        QTest::newRow("a lost write")
            << true << true << 0 << QStringList { "01040003000005", "030400000000" }
            << QStringList { "Update config 0 success,1 failed.", "Device configure saved." };
        QTest::newRow("save refused") << false << false << 6 << QStringList { "030400000000" }
                                      << QStringList { "Save configure return error code 6." };
        QTest::newRow("save unanswered") << false << false << -1 << QStringList { "030400000000" }
                                         << QStringList { "Save configure no return." };
    }
    void save()
    {
        QFETCH(bool, change);
        QFETCH(bool, dropWrite);
        QFETCH(int, saveCode);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, texts);
        openDialog();
        clickAndRead();
        if (change)
            setCell(page(0), QStringLiteral("Level"), QStringLiteral("5"));
        if (dropWrite)
            dev.silentOn << QStringLiteral("01040003");
        if (saveCode > 0)
            dev.errorOn.insert(QStringLiteral("0304"), saveCode);
        if (saveCode < 0)
            dev.silentOn << QStringLiteral("0304");
        dev.log.clear();
        dlg->SaveClick();
        QCOMPARE(dev.log, sent);
        QCOMPARE(rec->texts(), texts);
    }

    void rebootsWriteNothingFirst()
    {
        openDialog();
        clickAndRead();
        setCell(page(0), QStringLiteral("Level"), QStringLiteral("5"));
        dev.log.clear();
        dlg->RebootClick();
        QCOMPARE(dev.log, QStringList { "020400000000" });
        QCOMPARE(rec->texts(), QStringList { "Device configure saved and rebooting!" });
        rec->clear();
        dev.log.clear();
        dlg->btnRebootSysClick();
        QCOMPARE(dev.log, QStringList { "01040000000b" });
        QCOMPARE(rec->texts(), QStringList { "Device system rebooting, wait at least 1 minute !" });
    }

    void blink()
    {
        openDialog();
        dlg->btnBlink();
        QCOMPARE(dlg->ui->btnBlink->text(), QStringLiteral("Stop blink"));
        QVERIFY(dlg->blinkTimer->isActive());
        QCOMPARE(dlg->blinkTimer->interval(), 120000);
        dlg->btnBlink();
        QCOMPARE(dev.log, QStringList({ "01040000000701", "01040000000700" }));
        QCOMPARE(dlg->ui->btnBlink->text(), QStringLiteral("Blink"));
        QVERIFY(!dlg->blinkTimer->isActive());
        // Started, then the timer runs out: the text goes back without a request.
        dlg->btnBlink();
        dlg->blinkTimeout();
        QCOMPARE(dlg->ui->btnBlink->text(), QStringLiteral("Blink"));
        QVERIFY(!dlg->blinking);
        QCOMPARE(dev.log.size(), 3);
        // A failed request keeps the state.
        dev.silentOn << QStringLiteral("010400000007");
        dlg->btnBlink();
        QCOMPARE(rec->texts(), QStringList { "Control device start/stop blink no return." });
        QCOMPARE(dlg->ui->btnBlink->text(), QStringLiteral("Blink"));
        QVERIFY(!dlg->blinking);
        QVERIFY(rec->prompts.size() == 1);
    }

    void buttonsNeedACatalogue()
    {
        openDialog();
        dlg->ui->tableCategory->setRowCount(0);
        dlg->btnReadConfig();
        dlg->btnWriteConfig();
        dlg->SaveClick();
        dlg->RebootClick();
        dlg->btnRebootSysClick();
        dlg->btnBlink();
        QVERIFY(dev.log.isEmpty());
        QVERIFY(rec->prompts.isEmpty());
    }
};

QTEST_MAIN(TestSessionPages)
#include "tst_sessionpages.moc"
