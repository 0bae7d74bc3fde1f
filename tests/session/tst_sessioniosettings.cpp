// "Read all" of the IO point settings against a device played in-process: SP numbering over
// the modules, both value paths, the property tables and a device that falls silent.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/WaitForm.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QTableWidget>
#include <QtTest>
#include <cstring>

namespace {

// Builds 108 bytes: the name twice, each padded with zeros to 48, then type, a 1, the value length
// low byte first, and 8 zeros. A name over 48 bytes is not cut and would move the fields after it.
QByteArray descriptor(const QByteArray& name, int type, int length)
{
    QByteArray d = name.leftJustified(48, '\0') + name.leftJustified(48, '\0');
    d.append(char(type));
    d.append(char(1));
    d.append(char(length & 0xFF));
    d.append(char(length >> 8));
    d.append(QByteArray(8, '\0'));
    return d;
}

// The reply repeats the first 7 bytes of the request before its data. The requests played here are
// 7 bytes long, so that is the whole request.
SessionReply ok(const QByteArray& request, const QByteArray& data)
{
    SessionReply r;
    r.outcome = SessionReply::Success;
    r.info = request.left(7) + data;
    return r;
}

// items is the number of settings that a DIO point has, not the number of points; with 0 there is
// nothing to ask for. readAll chooses between one request for all values of a point and one per
// setting.
ModuleInfo unit(quint8 address, int dio, int items, bool readAll)
{
    ModuleInfo m;
    m.address = address;
    m.dioCount = quint16(dio);
    m.dioItems = quint8(items);
    m.readAllSupported = readAll ? 1 : 0;
    return m;
}

// A length of 0 means the size of the value. Giving it separately allows a value shorter than its
// declared length, or a setting that has no value yet.
ConfigItem setting(int type, const QByteArray& value, int length = 0)
{
    ConfigItem s;
    s.type = quint8(type);
    s.length = quint16(length ? length : value.size());
    s.currentValue = value;
    return s;
}

} // namespace

// Requests from the dialog end in answer(), which logs them and replies according to the SP number
// and the silent and short lists. A test fills dlg->modules, calls ReadAllIOConfig() and checks
// the log, dlg->ioSettings, the tables and the recorded box. Because a value equals its SP number,
// a wrongly numbered point shows up as a wrong value.
class TestSessionIoSettings : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    QStringList log;
    // Settings: one u16 per DIO point, its value the SP number; silentFrom: value requests of
    // that SP and later get no reply; silentSps: those of these SPs get none either;
    // silentDescriptorSps: descriptor requests of these SPs get none; shortSps: the values of
    // these SPs come one byte short.
    int silentFrom = 0;
    QList<int> silentSps;
    QList<int> silentDescriptorSps;
    QList<int> shortSps;

    // Bytes 3 and 4 hold the SP number, low byte first, and byte 5 the operation: 01 for a
    // descriptor, 00 for one value, 04 for all values. In 0005010e000001 that is SP 14, one value,
    // setting 1.
    SessionReply answer(const QByteArray& info)
    {
        log << QString::fromLatin1(info.toHex());
        const int sp = quint8(info[3]) | (quint8(info[4]) << 8);
        const quint8 op = quint8(info[5]);
        if (op == 0x01) {
            if (silentDescriptorSps.contains(sp))
                return SessionReply();
            // The text after the descriptor is what the dialog stores as keyText; its terminating
            // zero is sent along.
            return ok(info, descriptor("Name", 4, 2) + QByteArray("SPNAME\0", 7));
        }
        // Descriptors are dealt with above, so an SP that is silent here can still describe its
        // settings. A silentFrom of 0 switches the threshold off.
        if ((silentFrom && sp >= silentFrom) || silentSps.contains(sp))
            return SessionReply();
        // SP 14 gives 0e 00, or just 0e when it is listed in shortSps. The high byte is fixed at
        // 0, so the value matches the SP number up to 255.
        const QByteArray value
            = (QByteArray(1, char(sp)) + '\0').left(shortSps.contains(sp) ? 1 : 2);
        if (op == 0x00)
            return ok(info, value);
        // A reply with all values has two bytes before the data. With 01 in the second one the
        // reading ends here; allValuesOverTwoBlocks shows 00, after which the next block is asked
        // for.
        if (op == 0x04)
            return ok(info, QByteArray::fromHex("0001") + value);
        return SessionReply();
    }

private slots:
    void init()
    {
        resetProcessState();
        uiLanguageFlag = 1;
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        dlg = std::make_unique<DevNetConfig>(&entry);
        // answer() reads the lists at the time of each request, so a test can fill them after
        // init.
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int) { return answer(info); });
        log.clear();
        silentFrom = 0;
        silentSps.clear();
        silentDescriptorSps.clear();
        shortSps.clear();
    }
    void cleanup()
    {
        dlg.reset();
        rec.reset();
        uiLanguageFlag = 1;
    }

    void spNumbers_data()
    {
        QTest::addColumn<bool>("readAll");
        QTest::addColumn<QString>("point2OfModule5");
        // Both rows ask for SP 14, or 0e: operation 00 with setting number 1, against operation 04
        // with block number 0.
        QTest::newRow("one value") << false << "0005010e000001";
        QTest::newRow("all values") << true << "0005010e000400";
    }
    void spNumbers()
    {
        QFETCH(bool, readAll);
        QFETCH(QString, point2OfModule5);
        // SP numbers run on from module to module in address order: module 0 has 1 to 8, module 3
        // has 9 to 12, module 5 has 13 and 14.
        dlg->modules.insert(0, unit(0, 8, 1, readAll));
        dlg->modules.insert(3, unit(3, 4, 1, readAll));
        dlg->modules.insert(5, unit(5, 2, 1, readAll));
        dlg->ReadAllIOConfig();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        // The descriptor is asked for at the first SP of each module: 1, 9 and 13.
        QVERIFY(log.contains("00050101000101"));
        QVERIFY(log.contains("00050109000101"));
        QVERIFY(log.contains("0005010d000101"));
        QVERIFY(log.contains(point2OfModule5));
        // Three descriptors, one per module, and one value request for each of the 8 + 4 + 2
        // points.
        QCOMPARE(log.size(), 3 + 14);
        QCOMPARE(dlg->ioSettings.keys(), QList<quint8>({ 0, 3, 5 }));
        // The base is the number of points before the module, 8 + 4, so point 2 is SP 12 + 2 = 14.
        QCOMPARE(dlg->ioSettings.value(5).spBase[0], 12u);
        const IoPointSettings p = dlg->ioSettings.value(5).points[0].value(2);
        QCOMPARE(p.settings.size(), 1);
        QCOMPARE(p.settings[0].keyText, QStringLiteral("SPNAME"));
        QCOMPARE(p.settings[0].currentValue, QByteArray::fromHex("0e00"));
        QVERIFY(!dlg->waitForm->isVisible());

        // The selected module's first point is shown; a click shows another.
        dlg->currentModuleAddress = 3;
        // Rows count from 0: row 3 is point 4 of module 3, and SP 8 + 4 = 12 is also its value.
        dlg->dioCellClick(3, 0);
        QCOMPARE(dlg->ui->propertyDIO->rowCount(), 1);
        QCOMPARE(dlg->ui->propertyDIO->item(0, 1)->text(), QStringLiteral("12"));
        // Module 3 has four points, so row 9 has no settings and the table is emptied instead of
        // keeping the previous point's.
        dlg->dioCellClick(9, 0);
        QCOMPARE(dlg->ui->propertyDIO->rowCount(), 0);
    }

    // A lost reply costs only its point (a lost descriptor: the points of its kind in its module);
    // the box comes once, at the end, naming what is missing.
    void lostRepliesCostOnlyTheirPoints_data()
    {
        QTest::addColumn<bool>("readAll");
        QTest::addColumn<QList<int>>("silentDescriptors");
        QTest::addColumn<QList<int>>("shortValues");
        QTest::addColumn<QString>("message");
        const QList<int> none;
        QTest::newRow("one value")
            << false << none << none
            << "The settings of M0 DIO2-DIO3, M3 DIO2 were not read.\r\nRead addr(0) type(0) "
               "SP(2) cfg(1) value no return.";
        QTest::newRow("all values")
            << true << none << none
            << "The settings of M0 DIO2-DIO3, M3 DIO2 were not read.\r\nRead addr(0) type(0) "
               "SP(2) allcfg no return.";
        // Without the descriptor of SP 1 no point of module 0 can be read, so DIO1 and DIO4 are
        // lost too, although their values would have been answered.
        QTest::newRow("descriptor")
            << false << QList<int> { 1 } << none
            << "The settings of M0 DIO1-DIO4, M3 DIO2 were not read.\r\nRead addr(0) type(0) "
               "SP(1) set no return.";
        QTest::newRow("descriptor, all values")
            << true << QList<int> { 1 } << none
            << "The settings of M0 DIO1-DIO4, M3 DIO2 were not read.\r\nRead addr(0) type(0) "
               "SP(1) set no return.";
        // The reply for SP 1 is short, and SP 2 and 3 are silent. A short reply is still an
        // answer, so this does not make three silent requests in a row and the reading goes on to
        // SP 4.
        QTest::newRow("all values too short")
            << true << none << QList<int> { 1 }
            << "The settings of M0 DIO1-DIO3, M3 DIO2 were not read.\r\nRead addr(0) type(0) "
               "SP(1) allcfg reply too short (1 bytes, 2 expected).";
    }
    void lostRepliesCostOnlyTheirPoints()
    {
        QFETCH(bool, readAll);
        QFETCH(QList<int>, silentDescriptors);
        QFETCH(QList<int>, shortValues);
        QFETCH(QString, message);
        dlg->modules.insert(0, unit(0, 4, 1, readAll));
        dlg->modules.insert(3, unit(3, 2, 1, readAll));
        // Module 0 has SP 1 to 4 and module 3 has SP 5 and 6, so these are M0 DIO2, M0 DIO3 and M3
        // DIO2. The answer for SP 4 breaks the run of silence before it reaches three.
        silentSps = { 2, 3, 6 };
        silentDescriptorSps = silentDescriptors;
        shortSps = shortValues;
        dlg->ReadAllIOConfig();
        QCOMPARE(rec->texts(), QStringList { message });
        QCOMPARE(dlg->ioSettings.keys(), QList<quint8>({ 0, 3 }));
        const IoPointSettings m0p4 = dlg->ioSettings.value(0).points[0].value(4);
        // Point 4 answers its value request, so it is missing just in the rows where the
        // descriptor is lost.
        QCOMPARE(m0p4.notRead, !silentDescriptors.isEmpty());
        if (m0p4.notRead)
            QVERIFY(m0p4.settings.isEmpty());
        else
            QCOMPARE(m0p4.settings[0].currentValue, QByteArray::fromHex("0400"));
        QCOMPARE(dlg->ioSettings.value(3).points[0].value(1).settings[0].currentValue,
            QByteArray::fromHex("0500"));
        QVERIFY(dlg->ioSettings.value(3).points[0].value(2).notRead);
        QVERIFY(!dlg->ioSettings.value(3).points[0].value(1).notRead);

        // The point that was not read cannot be edited; one that was read can.
        dlg->ui->tableModule->setRowCount(1);
        dlg->ui->tableModule->setItem(0, 0, new QTableWidgetItem("3"));
        dlg->moduleClick(0, 0);
        dlg->ui->tabIO->setCurrentWidget(dlg->ui->tabDIO);
        int opened = 0;
        // Counts the dialogs that ModifyIOClick() opens and rejects them, so no setting is
        // changed.
        rec->dialogHandler = [&opened](QDialog*) {
            ++opened;
            return int(QDialog::Rejected);
        };
        rec->clear();
        // Row 1 is DIO2 of module 3, SP 6, which stayed silent: a box must come instead of the
        // editor.
        dlg->ui->tableDIO->setCurrentCell(1, 1);
        dlg->ModifyIOClick();
        QCOMPARE(opened, 0);
        QCOMPARE(rec->texts(),
            QStringList { "The settings of DIO2 were not all read. Read them with \"Read all\" "
                          "first." });
        // Row 0 is DIO1, SP 5, which was read. One lost point does not lock the rest of its
        // module.
        dlg->ui->tableDIO->setCurrentCell(0, 1);
        dlg->ModifyIOClick();
        QCOMPARE(opened, 1);
    }

    // Three requests in a row without a reply, descriptors or values: the device has stopped,
    // and nothing more is asked.
    void silentDeviceEndsReadAll_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("silentDescriptors");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lastRequest");
        QTest::addColumn<QList<quint8>>("stored");
        // Module 3's descriptor was answered: its points 1 to 3 make the three in a row.
        QTest::newRow("values")
            << 2 << QList<int>()
            << "The device stopped answering. The settings of M0 DIO2-DIO3, M3 DIO1-DIO4, M5 "
               "DIO1-DIO2, M7 DIO1-DIO2 were not read.\r\nRead addr(0) type(0) SP(2) cfg(1) "
               "value no return."
            << "00050106000001" << QList<quint8> { 0, 3 };
        // Module 0's last value, then the descriptors of modules 3 and 5.
        QTest::newRow("descriptors")
            << 3 << QList<int> { 4, 8 }
            << "The device stopped answering. The settings of M0 DIO3, M3 DIO1-DIO4, M5 "
               "DIO1-DIO2, M7 DIO1-DIO2 were not read.\r\nRead addr(0) type(0) SP(3) cfg(1) "
               "value no return."
            << "00050108000101" << QList<quint8> { 0, 3, 5 };
    }
    void silentDeviceEndsReadAll()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, silentDescriptors);
        QFETCH(QString, message);
        QFETCH(QString, lastRequest);
        QFETCH(QList<quint8>, stored);
        // Module 0 has SP 1 to 3, module 3 has 4 to 7, module 5 has 8 and 9, module 7 has 10 and
        // 11. With silence from SP 2, requests 2 and 3 fail, the descriptor at SP 4 resets the
        // count, and the values of 4, 5 and 6 end the reading.
        dlg->modules.insert(0, unit(0, 3, 1, false));
        dlg->modules.insert(3, unit(3, 4, 1, false));
        dlg->modules.insert(5, unit(5, 2, 1, false));
        dlg->modules.insert(7, unit(7, 2, 1, false));
        silentFrom = from;
        silentDescriptorSps = silentDescriptors;
        dlg->ReadAllIOConfig();
        QCOMPARE(rec->texts(), QStringList { message });
        // In the descriptor row the three are the value of SP 3 and the descriptors at SP 4 and 8.
        // A module whose descriptor is lost is asked for no values, so they follow one another
        // directly.
        QCOMPARE(log.last(), lastRequest);
        // Modules the reading did not get to have no entry at all, though the message names their
        // points; a module whose descriptor was lost does have one.
        QCOMPARE(dlg->ioSettings.keys(), stored);
        QCOMPARE(dlg->ioSettings.value(0).points[0].value(1).settings[0].currentValue,
            QByteArray::fromHex("0100"));
        QVERIFY(dlg->ioSettings.value(0).points[0].value(3).notRead);
        // Point 4 of module 3 is SP 7, which was not asked for in either row; it must be marked
        // like the points that got no reply.
        QVERIFY(dlg->ioSettings.value(3).points[0].value(4).notRead);
        QVERIFY(!dlg->waitForm->isVisible());
    }

    // SP numbers travel as u16: a device reporting more points of a kind than that is refused
    // before anything is asked.
    void spNumbersMustFit_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("refused");
        // 40000 + 25535 is 65535, the largest number two bytes can hold; the next row has one
        // point more.
        QTest::newRow("65535 in all") << 65535 - 40000 << false;
        QTest::newRow("65536 in all") << 65536 - 40000 << true;
    }
    void spNumbersMustFit()
    {
        QFETCH(int, second);
        QFETCH(bool, refused);
        // No settings: "Read all" sends nothing for these points.
        ModuleInfo a = unit(3, 40000, 0, false);
        ModuleInfo b = unit(5, second, 0, false);
        // The analog points do have a setting, so the accepted row sends requests for them. Their
        // numbers are counted apart from the DIO points and do not add to the limit.
        a.aioCount = b.aioCount = 2;
        a.aioItems = b.aioItems = 1;
        dlg->modules.insert(3, a);
        dlg->modules.insert(5, b);
        // An entry for a module that the device does not have tells the outcomes apart: a refusal
        // leaves the old settings as they were, while a reading replaces them all.
        dlg->ioSettings[9] = IoModuleSettings();
        dlg->ReadAllIOConfig();
        if (refused) {
            QCOMPARE(rec->texts(),
                QStringList { "The modules hold 65536 DIO points in all, but SP numbers go only "
                              "up to 65535. Nothing was read." });
            // The analog points would fit, yet they are not read either: the check comes before
            // the first request of any kind.
            QVERIFY(log.isEmpty());
            QCOMPARE(dlg->ioSettings.keys(), QList<quint8>({ 9 }));
        } else {
            QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
            QCOMPARE(dlg->ioSettings.keys(), QList<quint8>({ 3, 5 }));
        }
    }

    void marksAreRebuilt()
    {
        dlg->modules.insert(0, unit(0, 2, 1, true));
        // Marks point 2 as changed; the reading replaces the settings, and this mark with them.
        dlg->ioSettings[0].points[0][2].changed = 1;
        dlg->moduleClick(0, 0); // no rows: nothing
        dlg->ui->tableDIO->setRowCount(2);
        // The star is set by hand in row 1, the row of point 2, because the click above had no
        // module row to fill the table from.
        dlg->ui->tableDIO->setItem(1, 0, new QTableWidgetItem("*"));
        dlg->ReadAllIOConfig();
        QVERIFY(rec->prompts.isEmpty());
        // A null item means that the cell was cleared, not just given an empty text.
        QVERIFY(!dlg->ui->tableDIO->item(1, 0));
        QCOMPARE(dlg->ui->propertyDIO->rowCount(), 1);
    }

    void splitValues()
    {
        QList<ConfigItem> s { setting(2, {}, 1), setting(4, {}, 2), setting(6, {}, 4) };
        // The lengths add up to 1 + 2 + 4 = 7, so 6 bytes are refused as a whole. The first value
        // would have fitted but stays empty: nothing is stored in part.
        QVERIFY(!session::splitIoValues(QByteArray::fromHex("010203040506"), s));
        QVERIFY(s[0].currentValue.isEmpty());
        QVERIFY(session::splitIoValues(QByteArray::fromHex("01"
                                                           "0203"
                                                           "04050607"),
            s));
        QCOMPARE(s[0].currentValue, QByteArray::fromHex("01"));
        QCOMPARE(s[1].currentValue, QByteArray::fromHex("0203"));
        QCOMPARE(s[2].currentValue, QByteArray::fromHex("04050607"));
    }

    void allValuesOverTwoBlocks()
    {
        ModuleInfo m = unit(0, 1, 3, true);
        dlg->modules.insert(0, m);
        // Replaces the override from init, so answer() and its lists play no part here.
        dlg->requestOverride = afterModalLoop([this](const QByteArray& info, int) {
            log << QString::fromLatin1(info.toHex());
            const quint8 k = quint8(info[6]);
            // Settings 1, 2 and 3 get lengths of 1, 2 and 4 bytes, 7 in all.
            if (quint8(info[5]) == 0x01)
                return ok(info, descriptor("N", k == 1 ? 2 : k == 2 ? 4 : 6, k == 3 ? 4 : k));
            // Block 0 ends after the first byte of setting 3, and block 1 brings its other three.
            // The blocks therefore have to be joined before the values are split.
            if (quint8(info[5]) == 0x04 && k == 0)
                return ok(info,
                    QByteArray::fromHex("0000"
                                        "01"
                                        "0203"
                                        "04"));
            if (quint8(info[5]) == 0x04 && k == 1)
                return ok(info,
                    QByteArray::fromHex("0001"
                                        "050607"));
            return SessionReply();
        });
        dlg->ReadAllIOConfig();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        const QList<ConfigItem> s = dlg->ioSettings.value(0).points[0].value(1).settings;
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[0].currentValue, QByteArray::fromHex("01"));
        QCOMPARE(s[1].currentValue, QByteArray::fromHex("0203"));
        QCOMPARE(s[2].currentValue, QByteArray::fromHex("04050607"));
        // The last byte is the block number: block 1 was marked as the end, so no block 2 is asked
        // for.
        QCOMPARE(log.last(), QStringLiteral("00050101000401"));
    }

    void rendering_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("bool chinese yes")
            << 1 << QByteArray::fromHex("01") << 1 << QByteArray() << 0 << QString::fromUtf8("是");
        QTest::newRow("bool chinese no")
            << 1 << QByteArray::fromHex("00") << 1 << QByteArray() << 0 << QString::fromUtf8("否");
        // Any value other than 0 counts as yes, here 2.
        QTest::newRow("bool english")
            << 1 << QByteArray::fromHex("02") << 1 << QByteArray() << 1 << "Yes";
        // Type 6 is shown as a signed number, so all bits set gives -1 and not 4294967295.
        QTest::newRow("u32 all bits")
            << 6 << QByteArray::fromHex("ffffffff") << 4 << QByteArray() << 1 << "-1";
        QTest::newRow("i16 -1") << 5 << QByteArray::fromHex("ffff") << 2 << QByteArray() << 1
                                << "-1";
        // Six significant digits, not the grid's text that reads back as the same value.
        QTest::newRow("float 1234.5677")
            << 8 << QByteArray::fromHex("2b529a44") << 4 << QByteArray() << 1 << "1234.57";
        QTest::newRow("float 1.5")
            << 8 << QByteArray::fromHex("0000c03f") << 4 << QByteArray() << 1 << "1.5";
        QTest::newRow("ipv6") << 11 << QByteArray::fromHex("fe800000000000000000000000000001") << 16
                              << QByteArray() << 1 << "fe80::1";
        // Options are pairs of number and text separated by semicolons. They are looked up by
        // number, not by position: 0 finds "Off" although it comes second.
        QTest::newRow("enum semicolons")
            << 12 << QByteArray::fromHex("00") << 1 << QByteArray("1,On;0,Off;2,a,b") << 1 << "Off";
        // "2,a,b" has three parts and is no valid pair, so the value 2 finds nothing and the text
        // is empty.
        QTest::newRow("enum three parts ignored")
            << 12 << QByteArray::fromHex("02") << 1 << QByteArray("1,On;0,Off;2,a,b") << 1 << "";
        // Where the options contain a line break, that is the separator and a semicolon belongs to
        // the text. The value 0100 is 1, low byte first.
        QTest::newRow("enum crlf") << 12 << QByteArray::fromHex("0100") << 2
                                   << QByteArray("0,x;y\r\n1,On;z") << 1 << "On;z";
        // The two bytes are read as signed, so ffff matches the option -1.
        QTest::newRow("enum i16 -1")
            << 12 << QByteArray::fromHex("ffff") << 2 << QByteArray("-1,none;1,one") << 1 << "none";
        // One byte where two are declared gives an empty text, not the number 1.
        QTest::newRow("short u16 empty")
            << 4 << QByteArray::fromHex("01") << 2 << QByteArray() << 1 << "";
        QTest::newRow("empty value") << 6 << QByteArray() << 4 << QByteArray() << 1 << "";
        // The text stops at the first zero byte. The explicit size of 5 keeps the bytes behind it
        // in the value.
        QTest::newRow("string") << 9 << QByteArray("ab\0cd", 5) << 5 << QByteArray() << 1 << "ab";
    }
    void rendering()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(int, length);
        QFETCH(QByteArray, options);
        QFETCH(int, language);
        QFETCH(QString, text);
        ConfigItem s = setting(type, value, length);
        s.options = options;
        // The language is passed in, so the rows do not depend on uiLanguageFlag, which init sets
        // to 1.
        QCOMPARE(session::ioSettingText(s, true, language == 0), text);
    }
};

QTEST_MAIN(TestSessionIoSettings)
#include "tst_sessioniosettings.moc"
