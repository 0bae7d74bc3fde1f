// Detect and the run-state texts of the session dialog against a device played in-process.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "ScriptedCatalogueDevice.h"
#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace {

// GBK bytes of 网络 (network), 系统 (system), 运行 (run).
const QByteArray kGbkNetwork = QByteArray::fromHex("cdf8c2e7");
const QByteArray kGbkSystem = QByteArray::fromHex("cfb5cdb3");
const QByteArray kGbkRun = QByteArray::fromHex("d4cbd0d0");

// Builds the model most tests start from. Categories and sub categories are requested by position,
// 0 and 1, while their ids (7, 300) and selector indexes (3, 9) are other numbers, so code that
// mixes the two up fails. The second category has no sub categories.
ScriptedCatalogueDevice twoCategories()
{
    ScriptedCatalogueDevice d;
    ModelCategory net;
    net.reserved = 0x0102;
    net.id = 7;
    net.name = kGbkNetwork;
    net.nameEn = "Network";
    net.mainItemCount = 12;
    ModelSub first;
    first.selectorIndex = 3;
    // The id -2 only survives if the field is read as signed; 0x12345678 further down needs all 32
    // bits in the right byte order.
    first.types = { { 1, "a", "Static", 4 }, { -2, "b", "DHCP", 1 } };
    ModelSub second;
    second.selectorIndex = 9;
    second.types
        = { { 10, "c", "None", 0 }, { 11, "d", "PPP", 6 }, { 0x12345678, "e", "L2TP", 8 } };
    net.subs = { first, second };
    ModelCategory sys;
    sys.id = 300;
    sys.name = kGbkSystem;
    sys.nameEn = "System";
    sys.mainItemCount = 5;
    d.categories = { net, sys };
    // The second native name, "b", is plain ASCII and reads the same in GBK and UTF-8.
    d.runStates = { { kGbkRun, "Running", { "one" } }, { "b", "Memory", { "x" } } };
    return d;
}

} // namespace

// Each test plays a device through attach(), runs devDetect() or RefreshRunState() on a dialog
// that is never shown, then compares the requests in device.log, the recorded prompts and the
// widgets. QtTest calls init() and cleanup() around each data row, so nothing in the dialog
// carries over between rows; tests about kept state run two detections on one dialog.
class TestSessionDetect : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    // The dialog is built on this object's address, so it has to outlive dlg; init() reassigns it
    // only after cleanup() has destroyed the previous dialog.
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    // The device that answers the dialog. It is a copy of what attach() was given, so after
    // attach() a test must change or inspect this member, not its own local.
    ScriptedCatalogueDevice device;
    int moduleQueries = 0;

    // Swaps the device under the existing dialog without detecting anything. Calling it again with
    // a changed model plays a device whose contents differ at the next detection, while the dialog
    // keeps its catalogue, table and combo.
    void attach(const ScriptedCatalogueDevice& d)
    {
        device = d;
        device.log.clear();
        // Detection takes the number of categories from devInfo and sends no request for it, so
        // this must match the model. With two categories the log begins directly with the request
        // for category 0.
        dlg->devInfo.categoryCount = quint16(device.categories.size());
        // The lambda reaches the member through this, so failures set on device after attach()
        // still take effect.
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int ms) { return device(info, ms); });
    }
    // Reads column 1, the name; column 0 holds the id. Every row needs an item in column 1, since
    // the pointer is used unchecked.
    QStringList tableNames() const
    {
        QStringList names;
        for (int r = 0; r < dlg->ui->tableCategory->rowCount(); ++r)
            names << dlg->ui->tableCategory->item(r, 1)->text();
        return names;
    }
    QStringList comboNames() const
    {
        QStringList names;
        for (int i = 0; i < dlg->ui->cbRunStateType->count(); ++i)
            names << dlg->ui->cbRunStateType->itemText(i);
        return names;
    }

private slots:
    // The language variables and ItemTranslations are global and outlive the dialog, so they are
    // put back here. Otherwise "Netzwerk" from a translated row would turn up in later tests that
    // expect "Network".
    void init()
    {
        resetProcessState();
        // With 0xFFFF the dialog shows the English name fields, passed through ItemTranslations;
        // with 0 it shows the native ones.
        uiLanguageFlag = 0xFFFF;
        uiLanguageCode = QStringLiteral("en_US");
        ItemTranslations.clear();
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        dlg = std::make_unique<DevNetConfig>(&entry);
        moduleQueries = 0;
        // Replaces the module query with a counter, which keeps that step out of device.log, where
        // tests compare the whole list of requests.
        dlg->moduleQuery = [this] { ++moduleQueries; };
    }
    void cleanup()
    {
        // The dialog goes first, while the recorder and the entry it was built with still exist.
        dlg.reset();
        rec.reset();
    }

    void detectReadsTheCatalogue()
    {
        attach(twoCategories());
        dlg->devDetect();
        QCOMPARE(rec->prompts.size(), 0);
        // Requests in hex, indexes low byte first. "0004 00 0100 09" asks for category 1; "0005 00
        // 0000 09 01 00" asks for sub 1 of category 0, and "0005 00 0000 09 01 01 02" for type 2
        // of that sub. All categories come first, then each sub followed at once by its types,
        // then the run states.
        const QStringList expected {
            "000400000009", "000400010009", // categories 0 and 1
            "0005000000090000", "000500000009000100", "000500000009000101", // sub 0, 2 types
            "0005000000090100", "000500000009010100", "000500000009010101",
            "000500000009010102", // sub 1, 3 types
            "000406000008", "000406000000", "000406010000", // run-state count and types
        };
        QCOMPARE(device.log, expected);
        QCOMPARE(moduleQueries, 1);

        QCOMPARE(dlg->categories.size(), 2);
        const ConfigCategory& net = dlg->categories.at(0);
        // The two bytes differ, so a swapped byte order would show as 0x0201.
        QCOMPARE(net.reserved, quint16(0x0102));
        QCOMPARE(net.id, 7);
        QCOMPARE(net.name, kGbkNetwork);
        QCOMPARE(net.nameEn, QByteArray("Network"));
        QCOMPARE(net.mainItemCount, quint16(12));
        QCOMPARE(net.subCategoryCount, quint16(2));
        QCOMPARE(net.subCategories.size(), 2);
        const ConfigSubCategory& s0 = net.subCategories.at(0);
        const ConfigSubCategory& s1 = net.subCategories.at(1);
        QCOMPARE(s0.selectorIndex, quint16(3));
        QCOMPARE(s0.classTypeCount, quint16(2));
        QCOMPARE(s1.selectorIndex, quint16(9));
        QCOMPARE(s1.classTypeCount, quint16(3));
        // Each sub category holds its own class types only.
        QCOMPARE(s0.classTypes.size(), 2);
        QCOMPARE(s1.classTypes.size(), 3);
        QCOMPARE(s0.classTypes.at(1).id, -2);
        QCOMPARE(s0.classTypes.at(1).nameEn, QByteArray("DHCP"));
        QCOMPARE(s1.classTypes.at(0).nameEn, QByteArray("None"));
        QCOMPARE(s1.classTypes.at(2).id, 0x12345678);
        QCOMPARE(s1.classTypes.at(2).itemCount, quint16(8));
        QCOMPARE(s1.classTypes.at(2).name, QByteArray("e"));
        QCOMPARE(dlg->categories.at(1).id, 300);
        QVERIFY(dlg->categories.at(1).subCategories.isEmpty());
        // findCategory() looks up by id, not position, and returns a pointer into the dialog's own
        // list, so the address is compared and a copy would fail. An id that is not there, 8,
        // gives nullptr.
        QCOMPARE(dlg->findCategory(300), &dlg->categories.at(1));
        QCOMPARE(dlg->findCategory(8), nullptr);

        QCOMPARE(dlg->ui->tableCategory->rowCount(), 2);
        QCOMPARE(dlg->ui->tableCategory->item(1, 0)->text(), QStringLiteral("300"));
        QCOMPARE(tableNames(), QStringList({ "Network", "System" }));
        QCOMPARE(comboNames(), QStringList({ "Running", "Memory" }));
        QCOMPARE(dlg->ui->cbRunStateType->currentIndex(), 0);
        // Detection fills the table but leaves no category current.
        QCOMPARE(dlg->currentCategoryId, -1);
        // isEnabledTo() looks only at the widget and its parents below the tab widget, so the
        // result does not depend on whether the tab widget or the dialog is enabled.
        QVERIFY(dlg->ui->tableCategory->isEnabledTo(dlg->ui->tabWidget));
        QVERIFY(dlg->ui->widgetCommCfg->isEnabledTo(dlg->ui->tabWidget));
    }

    void namesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("languageFlag");
        QTest::addColumn<bool>("utf8Texts");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("combo");
        // Flag 0 wins over the rest: the native names appear although the language code is de_DE
        // and a translation for "Network" is present.
        QTest::newRow("chinese family, GBK device")
            << 0 << false << QStringList { QString::fromUtf8("网络"), QString::fromUtf8("系统") }
            << QStringList { QString::fromUtf8("运行"), "b" };
        QTest::newRow("other family, translated")
            << 0xFFFF << false << QStringList { "Netzwerk", "System" }
            << QStringList { "Running", "Memory" };
    }
    void namesFollowTheLanguage()
    {
        QFETCH(int, languageFlag);
        QFETCH(bool, utf8Texts);
        QFETCH(QStringList, table);
        QFETCH(QStringList, combo);
        uiLanguageFlag = languageFlag;
        uiLanguageCode = QStringLiteral("de_DE");
        // The key is the English name sent by the device. "Running" and "Memory" get no entry, so
        // the combo shows them untranslated.
        ItemTranslations.insert("Network", QStringLiteral("Netzwerk"));
        ItemTranslations.insert("System", QStringLiteral("System"));
        dlg->utf8Texts = utf8Texts;
        attach(twoCategories());
        dlg->devDetect();
        QCOMPARE(tableNames(), table);
        QCOMPARE(comboNames(), combo);
    }

    void utf8DeviceNamesAndFullWidthField()
    {
        ScriptedCatalogueDevice d;
        ModelCategory c;
        c.id = 1;
        c.name = QString::fromUtf8("网络").toUtf8();
        // The name fills its field completely, so the reader has to stop at the field's width;
        // searching for a terminator would run into the bytes that follow.
        c.nameEn = QByteArray(48, 'N'); // no NUL in the field
        d.categories = { c };
        uiLanguageFlag = 0;
        dlg->utf8Texts = true;
        attach(d);
        dlg->devDetect();
        QCOMPARE(dlg->categories.at(0).nameEn, QByteArray(48, 'N'));
        QCOMPARE(tableNames(), QStringList { QString::fromUtf8("网络") });
    }

    // The first detection fills the table so that the second can be seen to empty it. No
    // categories is a valid result, not a failure: the modules and run states are still queried.
    void zeroCategoriesStillQueriesModulesAndRunState()
    {
        attach(twoCategories());
        dlg->devDetect();
        ScriptedCatalogueDevice empty = twoCategories();
        empty.categories.clear();
        attach(empty);
        dlg->devDetect();
        QCOMPARE(device.log, QStringList({ "000406000008", "000406000000", "000406010000" }));
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 0);
        QVERIFY(dlg->categories.isEmpty());
        QCOMPARE(dlg->currentCategoryId, -1);
        QVERIFY(dlg->ui->tableCategory->isEnabledTo(dlg->ui->tabWidget));
        QCOMPARE(moduleQueries, 2);
    }

    // The request that fails is named by its hex text, with indexes from 0, while the message
    // counts from 1: "0005000000090100" is category 0, sub 1, and is reported as "category1 sub2".
    void failedStepKeepsThePreviousCatalogue_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("how"); // 0 no reply, 1 error code 5, 2 reply cut short
        QTest::addColumn<QString>("box");
        QTest::newRow("third category, no reply")
            << "000400020009" << 0 << "Query device categorys no return.";
        QTest::newRow("third category, error code")
            << "000400020009" << 1 << "Query device categorys return error code 5.";
        QTest::newRow("sub category, error code")
            << "0005000000090100" << 1 << "Query category1 sub2 return error code 5.";
        QTest::newRow("class type, no reply")
            << "000500000009000101" << 0 << "Query category1 sub1 type2 no return.";
        QTest::newRow("category cut short")
            << "000400010009" << 2
            << "Query device categorys reply too short (109 bytes, 110 expected).";
        QTest::newRow("class type cut short")
            << "000500000009010102" << 2
            << "Query category1 sub2 type3 reply too short (108 bytes, 109 expected).";
    }
    // Detects once successfully, then again on a device that fails at one request. The categories
    // read before the failure must not reach the dialog, so they have to be collected apart and
    // take over only when the last one has arrived.
    void failedStepKeepsThePreviousCatalogue()
    {
        QFETCH(QString, failing);
        QFETCH(int, how);
        QFETCH(QString, box);
        attach(twoCategories());
        dlg->devDetect();
        const QList<ConfigCategory> before = dlg->categories;
        const QStringList rowsBefore = tableNames();

        ScriptedCatalogueDevice d = twoCategories();
        // Makes the second device ask for three categories; without it the request "000400020009"
        // would never be sent.
        ModelCategory third;
        third.id = 9;
        third.nameEn = "Third";
        d.categories.append(third);
        // A different run-state type, so the combo would change if detection went on after the
        // failure.
        d.runStates = { { "z", "Other", { "y" } } };
        if (how == 0)
            d.silentOn << failing;
        else if (how == 1)
            d.errorCodeOn.insert(failing, 5);
        else
            d.cutReplyTo.insert(failing, failing.startsWith("0004") ? 109 : 108);
        // attach() copies d, so the failure has to be set up before this call.
        attach(d);
        rec->clear();
        dlg->devDetect();

        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Error"));
        QCOMPARE(rec->prompts.at(0).text, box);
        QCOMPARE(device.log.last(), failing); // nothing after the failed request
        QCOMPARE(moduleQueries, 1); // only the first detection's
        QCOMPARE(tableNames(), rowsBefore);
        QCOMPARE(dlg->categories.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(dlg->categories.at(i).id, before.at(i).id);
            QCOMPARE(dlg->categories.at(i).subCategories.size(), before.at(i).subCategories.size());
        }
        QCOMPARE(comboNames(), QStringList({ "Running", "Memory" }));
    }

    // The type index is one byte in the request, so only 0 to 255 can be asked for. Of 300 types
    // 256 are read, while classTypeCount keeps the 300 the device reported. Index 256 would go out
    // as 00 and fetch the first type again.
    void countsAboveTheIndexRangeAreCapped()
    {
        ScriptedCatalogueDevice d;
        ModelCategory c;
        c.id = 1;
        ModelSub s;
        for (int t = 0; t < 300; ++t)
            s.types.append({ t, "n", "T", 1 });
        c.subs = { s };
        d.categories = { c };
        attach(d);
        dlg->devDetect();
        QCOMPARE(rec->prompts.size(), 0);
        const ConfigSubCategory& sub = dlg->categories.at(0).subCategories.at(0);
        QCOMPARE(sub.classTypeCount, quint16(300));
        QCOMPARE(sub.classTypes.size(), 256);
        QCOMPARE(sub.classTypes.last().id, 255); // never wrapped back to index 0
        QCOMPARE(device.log.count(QStringLiteral("000500000009000100")), 1);
        // Log entry 0 is the category and entry 1 the sub category, so types 0 to 255 take entries
        // 2 to 257 and the run-state count follows at 258.
        QCOMPARE(device.log.at(1 + 256), QStringLiteral("0005000000090001ff"));
        QCOMPARE(device.log.at(2 + 256), QStringLiteral("000406000008"));
    }

    void runStateStepFailures_data()
    {
        QTest::addColumn<bool>("failCount");
        QTest::newRow("count request") << true;
        QTest::newRow("type request") << false;
    }
    // A run-state failure comes after the catalogue has been taken over and the modules queried,
    // so unlike a category failure it undoes neither. Both failing steps give the same message.
    void runStateStepFailures()
    {
        QFETCH(bool, failCount);
        attach(twoCategories());
        dlg->devDetect();
        ScriptedCatalogueDevice d = twoCategories();
        d.runStates = { { "q", "New", {} }, { "r", "Newer", {} } };
        d.silentOn << (failCount ? "000406000008" : "000406010000");
        attach(d);
        rec->clear();
        dlg->devDetect();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).text, QStringLiteral("Query run state number no return."));
        // The catalogue is complete, the combo unchanged.
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 2);
        QVERIFY(dlg->ui->tableCategory->isEnabledTo(dlg->ui->tabWidget));
        QCOMPARE(moduleQueries, 2);
        QCOMPARE(comboNames(), QStringList({ "Running", "Memory" }));
        // If the count fails, the old list of two stays. If the second type fails, the list has
        // already been restarted and holds just "New". The combo is filled only after the last
        // type, so it keeps the old names in both cases.
        QCOMPARE(dlg->runStateTypes.size(), failCount ? 2 : 1);
        QCOMPARE(dlg->runStateTypes.at(0).nameEn, failCount ? QString("Running") : QString("New"));
    }

    // Zero run-state types leave the combo as it was, whereas zero categories empty the table.
    void noRunStateTypesKeepTheCombo()
    {
        attach(twoCategories());
        dlg->devDetect();
        ScriptedCatalogueDevice d = twoCategories();
        d.runStates.clear();
        attach(d);
        dlg->devDetect();
        QCOMPARE(rec->prompts.size(), 0);
        QCOMPARE(comboNames(), QStringList({ "Running", "Memory" }));
    }

    void runStateText_data()
    {
        QTest::addColumn<QList<QByteArray>>("blocks");
        QTest::addColumn<bool>("neverFlagged");
        QTest::addColumn<bool>("utf8Texts");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("text");
        QTest::newRow("one block flagged")
            << QList<QByteArray> { "all" } << false << true << 1 << "all";
        // The tags have to come back literally from toPlainText(), so device text must be set as
        // plain text and not interpreted as markup.
        QTest::newRow("three blocks, third flagged") << QList<QByteArray> { "ab", "cd",
            "<b>ef</b>" } << false << true << 3 << "abcd<b>ef</b>";
        // Without a last-block flag reading stops after 128 blocks, indexes 0 to 0x7f, and the
        // text gathered so far is shown without a prompt.
        QTest::newRow("never flagged")
            << QList<QByteArray> { "x" } << true << true << 128 << QString(128, 'x');
        // 运 split after its first byte: each block is decoded by itself.
        QTest::newRow("character split across blocks")
            << QList<QByteArray> { QByteArray::fromHex("e8"), QByteArray::fromHex("bf90") } << false
            << true << 2 << QString::fromUtf8("\xe8") + QString::fromUtf8("\xbf\x90");
        QTest::newRow("ANSI page text") << QList<QByteArray> { kGbkRun, "ok" } << false << false
                                        << 2 << QString::fromUtf8("运行ok");
    }
    void runStateText()
    {
        QFETCH(QList<QByteArray>, blocks);
        QFETCH(bool, neverFlagged);
        QFETCH(bool, utf8Texts);
        QFETCH(int, requests);
        QFETCH(QString, text);
        ScriptedCatalogueDevice d;
        d.runStates = { { "a", "A", { "unused" } }, { "b", "B", blocks } };
        d.neverFlagLast = neverFlagged;
        attach(d);
        dlg->devDetect();
        dlg->ui->cbRunStateType->setCurrentIndex(1);
        // Set after detection: the flag is consulted when the blocks are decoded, so it applies to
        // this read.
        dlg->utf8Texts = utf8Texts;
        device.log.clear();
        dlg->RefreshRunState();
        QCOMPARE(rec->prompts.size(), 0);
        QCOMPARE(device.log.size(), requests);
        // "0005 06 0100 01 00" is type 1, the combo's current index, and block 0. The last byte
        // counts the blocks, so the 128th request ends in 7f.
        QCOMPARE(device.log.first(), QStringLiteral("00050601000100"));
        if (requests == 128)
            QCOMPARE(device.log.last(), QStringLiteral("0005060100017f"));
        QCOMPARE(dlg->ui->runStateInfo->toPlainText(), text);
        dlg->btnCopyClipboard();
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void runStateFailureKeepsTheText_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("box");
        QTest::newRow("timeout on block 3") << 0 << "Read run state no return.";
        QTest::newRow("error code") << 1 << "Read run state return error code 7.";
        QTest::newRow("short block")
            << 2 << "Read run state reply too short (7 bytes, 8 expected).";
    }
    // Blocks 0 and 1 arrive and block 2 fails. The old text stays whole, so the blocks are joined
    // first and shown only once all have been read, and block 3 is never requested.
    void runStateFailureKeepsTheText()
    {
        QFETCH(int, how);
        QFETCH(QString, box);
        ScriptedCatalogueDevice d;
        d.runStates = { { "a", "A", { "1", "2", "3", "4" } } };
        attach(d);
        dlg->devDetect();
        dlg->ui->runStateInfo->setPlainText(QStringLiteral("previous"));
        const QString third = QStringLiteral("00050600000102");
        if (how == 0)
            device.silentOn << third;
        else if (how == 1)
            device.errorCodeOn.insert(third, 7);
        else
            device.cutReplyTo.insert(third, 7);
        device.log.clear();
        dlg->RefreshRunState();
        QCOMPARE(device.log.size(), 3);
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Error"));
        QCOMPARE(rec->prompts.at(0).text, box);
        QCOMPARE(dlg->ui->runStateInfo->toPlainText(), QStringLiteral("previous"));
    }

    // Without run-state types the combo's index -1 goes out as type 0xFFFF; the device's
    // answer decides, here a refusal.
    void emptyComboAsksForType0xFFFF()
    {
        ScriptedCatalogueDevice d;
        d.errorCodeOn.insert(QStringLiteral("000506ffff0100"), 4);
        // No devDetect() here: the combo is still empty, and the log holds only what
        // RefreshRunState() sends.
        attach(d);
        dlg->ui->runStateInfo->setPlainText(QStringLiteral("previous"));
        dlg->RefreshRunState();
        QCOMPARE(device.log, QStringList { "000506ffff0100" });
        QCOMPARE(rec->texts(), QStringList { "Read run state return error code 4." });
        QCOMPARE(dlg->ui->runStateInfo->toPlainText(), QStringLiteral("previous"));
    }

    void copyOfEmptyText()
    {
        // Without earlier content the check could not tell an empty copy from no copy at all; an
        // empty text must replace what the clipboard held.
        QApplication::clipboard()->setText(QStringLiteral("stale"));
        dlg->btnCopyClipboard();
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }
};

QTEST_MAIN(TestSessionDetect)
#include "tst_sessiondetect.moc"
