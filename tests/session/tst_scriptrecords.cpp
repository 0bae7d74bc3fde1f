// The script records and requests byte for byte, and script texts across the code-page border.
#include "session/ScriptRecords.h"

#include <QtTest>

// Checks the script record and request encoders against hand-written wire bytes, so a change in
// field order, width or byte order shows up as a hex difference. Two slots decode a record and
// encode it again; the others are table driven, where Qt Test first runs the slot ending in _data
// and then the test of the same name once for each row. No dialog or device is involved.
class TestScriptRecords : public QObject
{
    Q_OBJECT
private slots:
    // The record is 33 bytes long: one leading byte, then eight 32-bit little-endian values, so
    // 0a000000 reads as 10. The values all differ, so two swapped fields cannot pass unnoticed.
    void settingRecord()
    {
        const QByteArray wire = QByteArray::fromHex("5a"
                                                    "0a000000"
                                                    "14000000"
                                                    "08000000"
                                                    "04000000"
                                                    "64000000"
                                                    "03000000"
                                                    "02000000"
                                                    "ffffffff");
        ScriptSetting s;
        QVERIFY(ScriptSetting::decode(wire, s));
        QCOMPARE(s.firstByte, quint8(0x5A));
        QCOMPARE(s.globalTimerNum, 10);
        QCOMPARE(s.globalVarNum, 20);
        QCOMPARE(s.maxThreads, 8);
        QCOMPARE(s.maxTriggers, 4);
        QCOMPARE(s.maxConditions, 100);
        QCOMPARE(s.enabledThreads, 3);
        QCOMPARE(s.enabledTriggers, 2);
        // ffffffff has to come back as -1: the counts are signed, and decoding does not clamp
        // them.
        QCOMPARE(s.enabledConditions, -1);
        QCOMPARE(s.encode().toHex(), wire.toHex());
        // Bytes after the record are not part of it; a short record is refused.
        ScriptSetting t;
        QVERIFY(ScriptSetting::decode(wire + "zz", t));
        QCOMPARE(t.encode(), wire);
        // 32 bytes are one short of the full record.
        QVERIFY(!ScriptSetting::decode(wire.left(32), t));
    }

    void conditionRecord()
    {
        // A condition takes 25 bytes: the type, then trigger, module and SP index as 16-bit
        // little-endian values, two flag bytes and two doubles, the low threshold before the high
        // one. 0201 reads as 0x0102 and 000000000000f4bf as -1.25.
        const QByteArray wire = QByteArray::fromHex("01"
                                                    "0201"
                                                    "0300"
                                                    "3412"
                                                    "01"
                                                    "00"
                                                    "000000000000f4bf"
                                                    "0000000000005440");
        TrigEvent e;
        // The two bytes in front show that decoding starts at the given offset and not at the
        // start of the buffer.
        QVERIFY(TrigEvent::decode(QByteArray("xx") + wire, 2, e));
        QCOMPARE(e.spType, quint8(1));
        QCOMPARE(e.trigger, quint16(0x0102));
        QCOMPARE(e.moduleAddr, quint16(3));
        QCOMPARE(e.spIndex, quint16(0x1234));
        QCOMPARE(e.trigFlag1, quint8(1));
        QCOMPARE(e.trigFlag2, quint8(0));
        QCOMPARE(e.lowThreshold, -1.25);
        QCOMPARE(e.highThreshold, 80.0);
        QCOMPARE(e.encode().toHex(), wire.toHex());
        // From offset 1 only 24 of the 25 bytes are left, and a negative offset lies before the
        // buffer. Both have to fail instead of reading outside it.
        QVERIFY(!TrigEvent::decode(wire, 1, e));
        QVERIFY(!TrigEvent::decode(wire, -1, e));
    }

    // Byte 0 is 00 for a read and 01 for a write. Bytes 3 and 4 carry the index, low byte first,
    // and byte 5 the operation: 00 settings, 01 script block, 02 stack size, 03 conditions.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("hex");
        using namespace scriptwire;
        QTest::newRow("settings read") << settingsRead() << QByteArray("000407000000");
        QTest::newRow("stack size read") << stackSizeRead(2) << QByteArray("000407020002");
        QTest::newRow("thread block read")
            << blockRead(Kind::Thread, 1, 2) << QByteArray("0005070100010002000000");
        // 0x0103 has two different bytes, so a swapped index would show. The byte after the
        // operation tells a trigger (01) from a thread (00).
        QTest::newRow("trigger block read")
            << blockRead(Kind::Trigger, 0x0103, 0) << QByteArray("0005070301010100000000");
        // The start is a 32-bit value, but the count is a single byte.
        QTest::newRow("conditions read")
            << conditionsRead(10, 10) << QByteArray("0004070000030a0000000a");
        // 1048576 is 0x00100000, which travels as 00001000.
        QTest::newRow("stack size write")
            << stackSizeWrite(1, 1048576) << QByteArray("01040701000200001000");
        QTest::newRow("thread block write") << blockWrite(Kind::Thread, 2, 1, "ab")
                                            << QByteArray("010507020001000100000002000000"
                                                          "6162");
        // An empty block still carries its block number and a length of 0, with no data behind
        // them.
        QTest::newRow("trigger block write") << blockWrite(Kind::Trigger, 0, 0, QByteArray())
                                             << QByteArray("010507000001010000000000000000");
        // The fields left unset here have to go out as zeros, so this row also pins the defaults
        // of a new record.
        TrigEvent e;
        e.trigger = 1;
        e.spIndex = 2;
        QTest::newRow("conditions write") << conditionsWrite(20, { e })
                                          << QByteArray("0104070000031400000001"
                                                        "00010000000200000000000000000000"
                                                        "000000000000000000");
        ScriptSetting s;
        s.firstByte = 7;
        s.enabledThreads = 1;
        QTest::newRow("settings write") << settingsWrite(s)
                                        << QByteArray("010407000000"
                                                      "07"
                                                      "00000000"
                                                      "00000000"
                                                      "00000000"
                                                      "00000000"
                                                      "00000000"
                                                      "01000000"
                                                      "00000000"
                                                      "00000000");
    }
    void requests()
    {
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, hex);
        QCOMPARE(info.toHex(), hex);
    }

    void scriptTexts_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("roundTrip");
        // print('中文') in GBK and in UTF-8.
        QTest::newRow("GBK") << QByteArray::fromHex("7072696e742827d6d0cec42729") << false
                             << QString::fromUtf8("print('中文')") << true;
        QTest::newRow("UTF-8") << QByteArray::fromHex("7072696e742827e4b8ade696872729") << true
                               << QString::fromUtf8("print('中文')") << true;
        // The code-page conversion ends at a zero byte.
        QTest::newRow("GBK zero byte")
            << QByteArray::fromHex("6162006364") << false << QStringLiteral("ab") << false;
        QTest::newRow("empty") << QByteArray() << false << QString() << true;
    }
    void scriptTexts()
    {
        QFETCH(QByteArray, wire);
        QFETCH(bool, utf8);
        QFETCH(QString, text);
        QFETCH(bool, roundTrip);
        QCOMPARE(scriptwire::decodeScript(wire, utf8), text);
        // The row with the zero byte cannot be checked backwards: its text "ab" encodes to two
        // bytes, not to the five that came in.
        if (roundTrip)
            QCOMPARE(scriptwire::encodeScript(text, utf8).toHex(), wire.toHex());
    }

    // Text that is not a number within 32 bits gives 0 and is not clamped: 2147483648 is one past
    // the largest value and becomes 0, not 2147483647.
    void decimalTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
    }
    void decimalTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(scriptwire::toInt32(text), value);
    }
};

QTEST_MAIN(TestScriptRecords)
#include "tst_scriptrecords.moc"
