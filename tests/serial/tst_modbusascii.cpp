// The Modbus-ASCII frame codec and the request layouts, against frames written out by hand.
#include "serial/ModbusAscii.h"

#include <QtTest>

// Qt Test runs a slot once for each row of the slot with the same name plus _data. hexPairs and
// replies have no such partner and run once.
class TestModbusAscii : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("save") << QByteArray::fromHex("004303") << QByteArray(":004303BA\r\n");
        QTest::newRow("save and reboot")
            << QByteArray::fromHex("004302") << QByteArray(":004302BB\r\n");
        QTest::newRow("configure header")
            << QByteArray::fromHex("00430003000000") << QByteArray(":00430003000000BA\r\n");
        // 01 + 00 + FF is 0x100, whose low byte is 0, so the LRC has to wrap to 00 as well.
        QTest::newRow("LRC of zero sum")
            << QByteArray::fromHex("0100FF") << QByteArray(":0100FF00\r\n");
        // The LRC is written even when there is nothing to sum. The decoder does not take this
        // frame back: the same five characters are a length error in decode_data().
        QTest::newRow("empty") << QByteArray() << QByteArray(":00\r\n");
    }
    void encode()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, frame);
        QCOMPARE(modbusAsciiEncode(message), frame);
        // A colon, two digits per byte, two for the LRC and CR LF: three message bytes give 11
        // characters.
        QCOMPARE(modbusAsciiEncode(message).size(), 2 * message.size() + 5);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("line");
        // 0 is success, -1 a wrong length, -2 a wrong start or end character and -3 an LRC that
        // does not match.
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("message"); // on success
        QTest::newRow("upper case")
            << QByteArray(":004303BA\r\n") << 0 << QByteArray::fromHex("004303");
        // The encoder writes upper case, but the decoder has to take either case, in the LRC and
        // in the body.
        QTest::newRow("lower-case LRC")
            << QByteArray(":004303ba\r\n") << 0 << QByteArray::fromHex("004303");
        QTest::newRow("lower-case body")
            << QByteArray(":00430003000000ba\r\n") << 0 << QByteArray::fromHex("00430003000000");
        QTest::newRow("5 characters") << QByteArray(":00\r\n") << -1 << QByteArray();
        // This line also lacks its LF, yet -1 is expected: the length is judged before the end
        // characters.
        QTest::newRow("6 characters") << QByteArray(":0043\r") << -1 << QByteArray();
        // Nine digits cannot form pairs. The line has 12 characters, while a whole frame always
        // has an odd number.
        QTest::newRow("even length") << QByteArray(":004303BA0\r\n") << -1 << QByteArray();
        // Seven characters are just enough to pass the length check, so the LRC decides: 00 + 43
        // leaves 0x43 instead of 0.
        QTest::newRow("bad LRC, 7 characters") << QByteArray(":0043\r\n") << -3 << QByteArray();
        QTest::newRow("bad LRC") << QByteArray(":004303BB\r\n") << -3 << QByteArray();
        // This row and the next two keep the valid length of 11, so the replaced character is what
        // gets reported.
        QTest::newRow("no LF") << QByteArray(":004303BA\r\r") << -2 << QByteArray();
        QTest::newRow("no CR") << QByteArray(":004303BAX\n") << -2 << QByteArray();
        QTest::newRow("wrong start") << QByteArray(";004303BA\r\n") << -2 << QByteArray();
        // "G" (0x47) counts as its low nibble 7: 00 43 77 sums to 0xBA, LRC 46 passes.
        QTest::newRow("non-hex passes LRC")
            << QByteArray(":0043G746\r\n") << 0 << QByteArray::fromHex("004377");
        // Read as 7, the G makes the third byte 0x73; 00 + 43 + 73 + BA is 0x170, whose low byte
        // is not 0.
        QTest::newRow("non-hex fails LRC") << QByteArray(":0043G3BA\r\n") << -3 << QByteArray();
    }
    void decode()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, result);
        QFETCH(QByteArray, message);
        // The decoder works in place, so each row needs its own copy to compare with the untouched
        // line.
        QByteArray work = line;
        QCOMPARE(modbusAsciiDecode(work), result);
        // On success the buffer holds the bare message, without LRC; on an error it must be left
        // exactly as it came in.
        QCOMPARE(work, result == 0 ? message : line);
    }

    void hexPairs()
    {
        // Five digits give two bytes and the odd last one is ignored. The bytes are written over
        // the start of the text, hence the check of the first two, and the digits mix both cases.
        QByteArray b("0aFf7");
        QCOMPARE(hexToBytes(b.data(), int(b.size())), 2);
        QCOMPARE(b.left(2), QByteArray::fromHex("0aff"));
    }

    void requests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("header") << comConfigHeaderRequest()
                                << QByteArray::fromHex("00430003000000");
        // The number is 16 bits with the low byte first and the selector byte ff follows. The
        // request ends there, at 8 bytes, without sub page and index.
        QTest::newRow("category 2") << comCategoryRequest(2)
                                    << QByteArray::fromHex("0043000300"
                                                           "0200"
                                                           "ff");
        // The final 00 stands where the next row has its type number; index 0 asks about the sub
        // category itself.
        QTest::newRow("sub category k1 s0") << comSubCategoryRequest(1, 0)
                                            << QByteArray::fromHex("0043000300"
                                                                   "0100"
                                                                   "fd"
                                                                   "0000"
                                                                   "00");
        QTest::newRow("class type k1 s1 t2") << comClassTypeRequest(1, 1, 2)
                                             << QByteArray::fromHex("0043000300"
                                                                    "0100"
                                                                    "fd"
                                                                    "0100"
                                                                    "02");
        // Selecting is an operation of kind 01 where the queries have 00. Two different bytes in
        // 0x0105 show the order: 05 comes first.
        QTest::newRow("select category 0x0105") << comSelectCategoryRequest(0x0105)
                                                << QByteArray::fromHex("0043010300"
                                                                       "0501"
                                                                       "fe"
                                                                       "0000"
                                                                       "00");
        // The sub page takes two bytes but the index only one, and two more single bytes follow,
        // the last of them being the piece, 4.
        QTest::newRow("options piece") << comOptionsRequest(3, 2, 1, 1, 4)
                                       << QByteArray::fromHex("0043000300"
                                                              "0300"
                                                              "02"
                                                              "0200"
                                                              "01"
                                                              "01"
                                                              "04");
        // The file id comes after the index, low byte first, so 0x1234 is sent as 34 12.
        QTest::newRow("item file property") << comItemFilePropertyRequest(5, 0, 0, 0x1234)
                                            << QByteArray::fromHex("0043000300"
                                                                   "0500"
                                                                   "03"
                                                                   "0000"
                                                                   "00"
                                                                   "3412");
        // The value follows the index directly and carries no length; it simply runs to the end of
        // the message.
        QTest::newRow("write item") << comWriteItemRequest(2, 1, 0, QByteArray::fromHex("2a00"))
                                    << QByteArray::fromHex("0043010300"
                                                           "0200"
                                                           "00"
                                                           "0100"
                                                           "00"
                                                           "2a00");
        // The file id has 16 bits and the block number 32. Four different bytes in 0x01020304
        // would expose a swapped half as well as a swapped byte.
        QTest::newRow("file block read") << comFileBlockReadRequest(7, 0x0102, 0x01020304)
                                         << QByteArray::fromHex("0043000300"
                                                                "0700"
                                                                "04"
                                                                "0000"
                                                                "00"
                                                                "0201"
                                                                "04030201");
        // Unlike an item write, a file block states its data length, 02 00, between the block
        // number and the data.
        QTest::newRow("file block write") << comFileBlockWriteRequest(7, 3, 1, QByteArray("ab"))
                                          << QByteArray::fromHex("0043010300"
                                                                 "0700"
                                                                 "04"
                                                                 "0000"
                                                                 "00"
                                                                 "0300"
                                                                 "01000000"
                                                                 "0200"
                                                                 "6162");
        // Same layout as the item file property above, with sub page and index fixed at zero.
        QTest::newRow("file property") << comFilePropertyRequest(7, 3)
                                       << QByteArray::fromHex("0043000300"
                                                              "0700"
                                                              "03"
                                                              "0000"
                                                              "00"
                                                              "0300");
        // Both forms are three bytes with no object number; the flag only changes the last byte,
        // 03 to save and 02 to save and reboot.
        QTest::newRow("save") << comSaveRequest(false) << QByteArray::fromHex("004303");
        QTest::newRow("reboot") << comSaveRequest(true) << QByteArray::fromHex("004302");
    }
    void requests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, expected);
        // Compared as hex text so that a mismatch prints readable digits.
        QCOMPARE(request.toHex(), expected.toHex());
    }

    void replies()
    {
        SetupModeAnswer setup;
        // Version and type are bytes 2 and 3, the MAC takes bytes 4 to 9 and the name starts at
        // 10. It ends at the NUL, so the trailing 43 must not appear in it.
        QVERIFY(parseSetupModeAnswer(QByteArray::fromHex("0011030701020304050641420043"), setup));
        QCOMPARE(setup.configVersion, quint8(3));
        QCOMPARE(setup.deviceType, quint8(7));
        QCOMPARE(setup.mac, QByteArray::fromHex("010203040506"));
        QCOMPARE(setup.typeName, QByteArray("AB"));
        // Long enough, but the second byte is 43 instead of the 11 that marks a setup answer.
        QVERIFY(!parseSetupModeAnswer(QByteArray::fromHex("0043030701020304050641"), setup));
        // Nine bytes break off inside the MAC.
        QVERIFY(!parseSetupModeAnswer(QByteArray::fromHex("001103070102030405"), setup));

        ComConfigHeader header;
        const QByteArray h = QByteArray::fromHex("00430003000000"
                                                 "0200"
                                                 "0a00"
                                                 "0b00"
                                                 "0c00"
                                                 "0d00"
                                                 "01020304"
                                                 "80");
        // The answer has a fixed size of 22 bytes; one byte less and one byte more are both
        // rejected below.
        QCOMPARE(h.size(), 22);
        QVERIFY(parseComConfigHeader(h, header));
        QCOMPARE(header.categoryCount, quint16(2));
        QCOMPARE(header.enumCount, quint16(13));
        // Taken from the last of the four single bytes 01 02 03 04, right before the flag byte,
        // where 80 means UTF-8.
        QCOMPARE(header.enumItems, quint8(4));
        QVERIFY(header.utf8);
        QVERIFY(!parseComConfigHeader(h.left(21), header));
        QVERIFY(!parseComConfigHeader(h + '\0', header));

        ComClassTypeReply ct;
        // The parser is given 11 zero bytes as the echoed head, followed by the item count, the id
        // and two 48-byte names: 11 + 2 + 4 + 96 = 113.
        QByteArray c = QByteArray(11, '\0')
            + QByteArray::fromHex("0500"
                                  "feffffff");
        c += QByteArray("n").leftJustified(48, '\0') + QByteArray("e").leftJustified(48, '\0');
        QCOMPARE(c.size(), 113);
        QVERIFY(parseComClassType(c, ct));
        QCOMPARE(ct.itemCount, quint16(5));
        // The id is signed: FE FF FF FF must come out as -2 and not as a large positive number.
        QCOMPARE(ct.id, -2);
        QVERIFY(!parseComClassType(c.left(112), ct));
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestModbusAscii)
#include "tst_modbusascii.moc"
