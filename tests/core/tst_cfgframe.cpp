// Configuration-channel frames: encoder, checker and hex helpers against frames written out by
// hand from the frame layout, plus one published vector of the frame standard.
#include "core/CfgFrame.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Used as indexes into the pointer array in rejected(), so the order here and the order there must
// change together.
enum Counter { Checksum, BadStart, LengthChecksum };

// Takes eight hex digits, two for each of the four fields; at() needs all four bytes to be there.
// LENGTH is left alone because the encoder computes it.
CfgFrameHeader headerOf(const QByteArray& hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    CfgFrameHeader h;
    h.VER = quint8(b.at(0));
    h.ADR = quint8(b.at(1));
    h.CID1 = quint8(b.at(2));
    h.CID2 = quint8(b.at(3));
    return h;
}

// checkCfgFrame on a copy, so the caller keeps the line for messages.
int check(QByteArray line, CfgFrameStats& stats, QByteArray* decoded = nullptr)
{
    // The checker rewrites the header inside the line, which is why data() must belong to a
    // private copy. With decoded given, the caller gets that rewritten copy, and the return value
    // is the INFO size in bytes or -1.
    const int n = checkCfgFrame(line.data(), quint16(line.size()), stats);
    if (decoded)
        *decoded = line;
    return n;
}

// Compares all four counters, so a test also notices a counter that moved when it should not have.
bool statsEqual(const CfgFrameStats& a, const CfgFrameStats& b)
{
    return a.checksumErrors == b.checksumErrors && a.badStart == b.badStart
        && a.lengthChecksumErrors == b.lengthChecksumErrors
        && a.unclassifiedReplies == b.unclassifiedReplies;
}

} // namespace

class TestCfgFrame : public QObject
{
    Q_OBJECT
private slots:
    // A frame is "~", eight header digits, four LENGTH digits, two digits per INFO byte, four
    // checksum digits and "\r": 1 + 8 + 4 + 2n + 4 + 1 = 2n + 18 characters.
    void encode_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("length");
        // The checksum is the 16-bit two's complement of the sum of the characters between "~" and
        // the checksum. Here nine "0", one "1" and two "E" give 432 + 49 + 138 = 619 = 0x026B, and
        // 0x10000 - 0x026B = 0xFD95.
        QTest::newRow("no INFO") << QByteArray("0100EE00") << QByteArray()
                                 << QByteArray("~0100EE000000FD95\r") << 0x0000;
        // LENID counts hex characters, not bytes: two bytes make 004. The top digit brings the sum
        // of all four digits to a multiple of 16, so 16 - 4 = 12 gives C and LENGTH becomes C004.
        QTest::newRow("two INFO bytes") << QByteArray("01000053") << QByteArray("0200")
                                        << QByteArray("~01000053C0040200FCDE\r") << 0xC004;
        QTest::newRow("published vector") << QByteArray("20014642") << QByteArray("01")
                                          << QByteArray("~20014642E00201FD35\r") << 0xE002;
        QTest::newRow("upper-case digits") << QByteArray("0100ABCD") << QByteArray("FEDCBA")
                                           << QByteArray("~0100ABCDA006FEDCBAFBC9\r") << 0xA006;
    }

    void encode()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, frame);
        QFETCH(int, length);
        const QByteArray raw = QByteArray::fromHex(info);

        CfgFrameHeader h = headerOf(header);
        h.LENGTH = 0x1234; // the encoder sets it whatever it held
        QByteArray buffer(frame.size() + 1, '\xAA'); // exactly 2n + 19
        const int sent
            = h.encodeCfgFrame(raw.constData(), quint16(raw.size()), buffer.data(), buffer.size());
        QCOMPARE(sent, frame.size());
        QCOMPARE(buffer.left(sent), frame);
        // The closing zero byte is written but not counted in the return value, hence the one byte
        // of buffer beyond the frame.
        QCOMPARE(buffer.at(sent), '\0');
        QCOMPARE(int(h.LENGTH), length);

        CfgFrameHeader h2 = headerOf(header);
        // The overload that returns a QByteArray must give the same frame and set LENGTH in the
        // same way.
        QCOMPARE(h2.encodeCfgFrame(raw), frame);
        QCOMPARE(int(h2.LENGTH), length);
    }

    // LENGTH carries LCHKSUM in its top digit; the largest n fills the 12-bit LENID.
    void lengthField_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("chars");
        QTest::newRow("0") << 0 << 0x0000 << QByteArray("0000");
        QTest::newRow("1") << 1 << 0xE002 << QByteArray("E002");
        QTest::newRow("4") << 4 << 0x8008 << QByteArray("8008");
        // 527 bytes are 1054 = 0x41E characters. The digits add up to 4 + 1 + 14 = 19, which is 3
        // modulo 16, so the top digit is 16 - 3 = 13, or D.
        QTest::newRow("527") << 527 << 0xD41E << QByteArray("D41E");
        // 4094 = 0xFFE is the largest even number that 12 bits hold; 15 + 15 + 14 = 44 is 12
        // modulo 16, which leaves 4 for the top digit.
        QTest::newRow("2047") << 2047 << 0x4FFE << QByteArray("4FFE");
    }

    void lengthField()
    {
        QFETCH(int, n);
        QFETCH(int, length);
        QFETCH(QByteArray, chars);
        CfgFrameHeader h;
        const QByteArray frame = h.encodeCfgFrame(QByteArray(n, '\x5A'));
        QCOMPARE(frame.size(), 2 * n + 18);
        QCOMPARE(int(h.LENGTH), length);
        // The "~" is at index 0 and the header digits at 1 to 8, so LENGTH occupies 9 to 12.
        QCOMPARE(frame.mid(9, 4), chars);
        QVERIFY(frame.endsWith('\r'));

        CfgFrameStats stats;
        // The checker expects the line without its closing "\r", so that character is cut off
        // first.
        QCOMPARE(check(frame.chopped(1), stats), n);
    }

    // LENID has 12 bits: 2048 bytes would wrap to a frame that announces none.
    void encodeRefuses_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("bufferSize");
        // The buffer has the full 2n + 19 bytes in this row and the next, so that the INFO size
        // alone can cause the refusal.
        QTest::newRow("2048 bytes") << 2048 << 2 * 2048 + 19;
        QTest::newRow("65535 bytes") << 65535 << 2 * 65535 + 19;
        // Four bytes of INFO need 2 * 4 + 19 = 27 bytes of buffer; 26 would hold the frame but not
        // the zero byte after it.
        QTest::newRow("buffer one short") << 4 << 2 * 4 + 18;
        QTest::newRow("no INFO, no room for the zero byte") << 0 << 18;
    }

    void encodeRefuses()
    {
        QFETCH(int, n);
        QFETCH(int, bufferSize);
        const QByteArray info(n, '\x01');
        const QByteArray untouched(bufferSize, '\xAA');
        QByteArray buffer = untouched;
        CfgFrameHeader h;
        h.LENGTH = 0x1234;
        // A refusal must leave no trace: both the buffer and LENGTH keep what they held, so the
        // limits have to be checked before anything is written.
        QCOMPARE(h.encodeCfgFrame(info.constData(), quint16(n), buffer.data(), buffer.size()), -1);
        QCOMPARE(buffer, untouched);
        QCOMPARE(h.LENGTH, quint16(0x1234));
        // This overload is given no buffer, so the rows with a short buffer do not apply to it; it
        // reports a refusal as an empty array.
        if (n > kCfgFrameMaxInfo) {
            QVERIFY(h.encodeCfgFrame(info).isEmpty());
            QCOMPARE(h.LENGTH, quint16(0x1234));
        }
    }

    // A caller that lays INFO out in the send buffer itself gets the same frame.
    void encodeInfoInsideBuffer_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("at the start") << 0;
        QTest::newRow("inside the header") << 3;
        // Index 7 follows the "~" and six header bytes; index 13 in the next row follows the "~"
        // and twelve header digits.
        QTest::newRow("where the raw INFO goes") << 7;
        QTest::newRow("where the hex INFO goes") << 13;
    }

    void encodeInfoInsideBuffer()
    {
        QFETCH(int, offset);
        QByteArray buffer(64, '\0');
        buffer.replace(offset, 2, QByteArray::fromHex("0200"));
        CfgFrameHeader h = headerOf("01000053");
        // Source and destination overlap here. An encoder that wrote the header before saving INFO
        // would destroy its own input, for example at offset 3, where the header digits land.
        const int sent
            = h.encodeCfgFrame(buffer.constData() + offset, 2, buffer.data(), buffer.size());
        QCOMPARE(buffer.left(sent), QByteArray("~01000053C0040200FCDE\r"));
    }

    void checksum_data()
    {
        QTest::addColumn<QByteArray>("chars");
        QTest::addColumn<int>("sum");
        // The standard prints FC72 for this one; the sum of its characters gives FC71.
        QTest::newRow("published example") << QByteArray("1203400456ABCEFE") << 0xFC71;
        QTest::newRow("published frame") << QByteArray("20014642E00201") << 0xFD35;
        QTest::newRow("header only") << QByteArray("0100EE000000") << 0xFD95;
        QTest::newRow("nothing") << QByteArray() << 0x0000;
        // 255 + 128 = 383 = 0x017F, and its complement is 0xFE81. Read as signed characters the
        // two would add up to -129 and give 0x0081.
        QTest::newRow("codes above 0x7F count unsigned") << QByteArray("\xFF\x80") << 0xFE81;
        // Long runs of the largest code: sums far past 16 bits, taken in pieces.
        QTest::newRow("1024 x FF") << QByteArray(1024, '\xFF') << 0x0400;
        // 1031 * 255 = 262905 = 0x402F9; the low 16 bits are 0x02F9 and their complement is
        // 0xFD07. The odd count also leaves a remainder for a sum taken in blocks.
        QTest::newRow("1031 x FF") << QByteArray(1031, '\xFF') << 0xFD07;
        // 4111 = 2 * 2047 + 17 is the length of a line with the largest INFO, without its "\r".
        QTest::newRow("longest line of FF") << QByteArray(4111, '\xFF') << 0x010F;
        QByteArray everyCode;
        for (int k = 0; k < 16; ++k)
            for (int c = 0; c < 256; ++c)
                everyCode += char(c);
        QTest::newRow("every code 16 times") << everyCode << 0x0800;
    }

    void checksum()
    {
        QFETCH(QByteArray, chars);
        QFETCH(int, sum);
        // The characters of a line start anywhere in its buffer (after the "~").
        for (int offset = 0; offset < 8; ++offset) {
            // Eight offsets cover each alignment within eight bytes. The 0x55 filler would change
            // the sum if the function read before its start.
            const QByteArray placed = QByteArray(offset, '\x55') + chars;
            QCOMPARE(int(cfgFrameChecksum(placed.constData() + offset, int(chars.size()))), sum);
        }
    }

    void accepted_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("info");
        QTest::newRow("no INFO") << QByteArray("~0100EE000000FD95") << 0
                                 << QByteArray("0100EE000000") << QByteArray();
        // The checksum covers the characters as sent, so lower case has a sum of its own.
        QTest::newRow("lower-case header and sum")
            << QByteArray("~0100ee000000fd55") << 0 << QByteArray("0100EE000000") << QByteArray();
        // Each "e" is 0x20 above "E", so two of them lower the sum from FD95 to FD55. The digits
        // of the checksum itself may have either case.
        QTest::newRow("lower-case header, upper-case sum")
            << QByteArray("~0100ee000000FD55") << 0 << QByteArray("0100EE000000") << QByteArray();
        QTest::newRow("two INFO bytes") << QByteArray("~01000053C0040200FCDE") << 2
                                        << QByteArray("01000053C004") << QByteArray("0200");
        // LENGTH may arrive in lower case too; its value is compared, not its spelling.
        QTest::newRow("lower-case INFO") << QByteArray("~01000053c0040a0bfc5d") << 2
                                         << QByteArray("01000053C004") << QByteArray("0A0B");
        QTest::newRow("published frame") << QByteArray("~20014642E00201FD35") << 1
                                         << QByteArray("20014642E002") << QByteArray("01");
        QTest::newRow("upper-case digits") << QByteArray("~0100ABCDA006FEDCBAFBC9") << 3
                                           << QByteArray("0100ABCDA006") << QByteArray("FEDCBA");
        // Not refused as such: G reads as 0 and the sum was taken over the G.
        QTest::newRow("non-hex character")
            << QByteArray("~0100EG000000FD93") << 0 << QByteArray("0100E0000000") << QByteArray();
    }

    void accepted()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, n);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, info);

        CfgFrameStats stats;
        QByteArray decoded;
        QCOMPARE(check(line, stats, &decoded), n);
        // An accepted line moves no counter at all.
        QVERIFY(statsEqual(stats, CfgFrameStats()));
        // The twelve header digits are packed into six bytes at index 1 to 6, while INFO keeps its
        // place at index 13.
        QCOMPARE(decoded.mid(1, 6), QByteArray::fromHex(header));
        QCOMPARE(decoded.mid(13, 2 * n).toUpper(), info); // still hex
        // Converting INFO is left to the caller: 2n characters shrink in place to n bytes at the
        // same index.
        hexToBin(decoded.data() + 13, quint16(2 * n));
        QCOMPARE(decoded.mid(13, n), QByteArray::fromHex(info));

        CfgFrameRecord record;
        // decodeCfgFrame does the check and the INFO conversion in one call, so it must agree with
        // the two separate steps above.
        QVERIFY(decodeCfgFrame(line, &record, stats));
        const QByteArray h = QByteArray::fromHex(header);
        QCOMPARE(record.header.VER, quint8(h.at(0)));
        QCOMPARE(record.header.ADR, quint8(h.at(1)));
        QCOMPARE(record.header.CID1, quint8(h.at(2)));
        QCOMPARE(record.header.CID2, quint8(h.at(3)));
        QCOMPARE(record.header.LENGTH, quint16((quint8(h.at(4)) << 8) | quint8(h.at(5))));
        QCOMPARE(record.info, QByteArray::fromHex(info));
    }

    void rejected_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("counter");
        QTest::newRow("empty") << QByteArray() << int(BadStart);
        // The shortest frame without "\r" has 17 characters; anything shorter counts as a bad
        // start, even with a "~" in front.
        QTest::newRow("16 characters") << QByteArray("~0100EE000000FD9") << int(BadStart);
        QTest::newRow("no tilde") << QByteArray("!0100EE000000FD95") << int(BadStart);
        // The "~" must be the very first character; the checker does not search for a later one.
        QTest::newRow("junk before the tilde") << QByteArray("x~0100EE000000FD95") << int(BadStart);
        QTest::newRow("checksum off by one") << QByteArray("~0100EE000000FD96") << int(Checksum);
        QTest::newRow("lower case, upper-case header's sum")
            << QByteArray("~0100ee000000fd95") << int(Checksum);
        // Blanks read as 0 digits, so the line announces checksum 0000 where FD95 is due.
        QTest::newRow("blank checksum") << QByteArray("~0100EE000000    ") << int(Checksum);
        QTest::newRow("standard's misprint FC72")
            << QByteArray("~1203400456ABCEFEFC72") << int(Checksum);
        // The right sum gets this line past the checksum; its LENGTH 56AB is odd.
        QTest::newRow("standard's example, odd LENID")
            << QByteArray("~1203400456ABCEFEFC71") << int(LengthChecksum);
        // LENID 000 requires a top digit of 0, not F. The checksum fits the altered characters, so
        // the line gets as far as the LENGTH test.
        QTest::newRow("length checksum") << QByteArray("~0100EE00F000FD7F") << int(LengthChecksum);
        QTest::newRow("announces 2 bytes, carries 1")
            << QByteArray("~01000053C00402FD3E") << int(LengthChecksum);
        QTest::newRow("announces 2047 bytes, carries none")
            << QByteArray("~010000534FFEFD72") << int(LengthChecksum);
        QTest::newRow("carries more than announced")
            << QByteArray("~0100EE000000FFFD09") << int(LengthChecksum);
        // D003 has a correct top digit (13 + 3 = 16), yet 3 characters cannot be whole bytes, and
        // the line carries 2.
        QTest::newRow("odd LENID") << QByteArray("~01000053D00302FD3E") << int(LengthChecksum);
    }

    void rejected()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, counter);
        CfgFrameStats stats;
        // No line here may touch this counter; starting at 7 shows a reset as well as an
        // increment.
        stats.unclassifiedReplies = 7;
        QCOMPARE(check(line, stats), -1);

        CfgFrameStats expected;
        expected.unclassifiedReplies = 7;
        // Indexed by Counter: exactly one of the three expected counters becomes 1, so a line
        // counted twice or under two causes fails.
        quint32* bumped[]
            = { &expected.checksumErrors, &expected.badStart, &expected.lengthChecksumErrors };
        *bumped[counter] = 1;
        QVERIFY(statsEqual(stats, expected));

        CfgFrameRecord record;
        record.info = "kept";
        QVERIFY(!decodeCfgFrame(line, &record, stats));
        // A failed decode leaves the caller's record as it was.
        QCOMPARE(record.info, QByteArray("kept"));
    }

    void hexToBinPairs_data()
    {
        QTest::addColumn<QByteArray>("chars");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lower case") << QByteArray("a1") << QByteArray("\xA1");
        QTest::newRow("upper case") << QByteArray("A1") << QByteArray("\xA1");
        // Only the bad digit turns into 0; its partner keeps its value and place.
        QTest::newRow("bad high digit") << QByteArray("G1") << QByteArray("\x01");
        QTest::newRow("bad low digit") << QByteArray("1G") << QByteArray("\x10");
        QTest::newRow("every digit") << QByteArray("0123456789abcdefABCDEF")
                                     << QByteArray::fromHex("0123456789ABCDEFABCDEF");
        // Three characters hold one whole pair, so one byte comes out and the "7" is neither read
        // nor overwritten.
        QTest::newRow("odd last character ignored") << QByteArray("0a7") << QByteArray("\x0A");
        // These six characters sit directly before and after "0" to "9", "A" to "F" and "a" to
        // "f", where a range test off by one would show.
        QTest::newRow("neighbours of the digit ranges")
            << QByteArray("/:@G`g") << QByteArray(3, '\0');
    }

    void hexToBinPairs()
    {
        QFETCH(QByteArray, chars);
        QFETCH(QByteArray, bytes);
        QByteArray buffer = chars;
        hexToBin(buffer.data(), quint16(buffer.size()));
        QCOMPARE(buffer.left(bytes.size()), bytes);
        if (chars.size() % 2)
            QCOMPARE(buffer.back(), chars.back());
    }

    // Every character in both places of a pair, against the digit rule spelled out here.
    void hexToBinEveryCharacter()
    {
        // indexOf() gives -1 for a character missing from a string, and qMax turns that into 0.
        // Thus "b" yields 11 from the first string, "B" yields 11 from the second, and "G" yields
        // 0.
        auto digit = [](int c) {
            const int lower = int(QByteArray("0123456789abcdef").indexOf(char(c)));
            const int upper = int(QByteArray("0123456789ABCDEF").indexOf(char(c)));
            return c == 0 ? 0 : qMax(0, qMax(lower, upper));
        };
        for (int high = 0; high < 256; ++high) {
            QByteArray pairs;
            // All 256 pairs of one high character go into one buffer, so after the conversion the
            // result for a low character is found at the index of its code. For "4" and "b", index
            // 0x62 must hold 0x4B.
            for (int low = 0; low < 256; ++low)
                pairs += char(high) + QByteArray(1, char(low));
            hexToBin(pairs.data(), quint16(pairs.size()));
            for (int low = 0; low < 256; ++low) {
                if (quint8(pairs.at(low)) != ((digit(high) << 4) | digit(low)))
                    QFAIL(qPrintable(QStringLiteral("pair %1 %2 decoded as %3")
                                         .arg(high, 2, 16, QLatin1Char('0'))
                                         .arg(low, 2, 16, QLatin1Char('0'))
                                         .arg(quint8(pairs.at(low)), 2, 16, QLatin1Char('0'))));
            }
        }
    }

    void binToHexInPlace()
    {
        // The size is passed because the data begins with a zero byte, at which a plain C string
        // would end.
        QByteArray buffer("\x00\x1F\xA5\xFF", 4);
        buffer.append(4, '*');
        // Four bytes grow to eight characters over their own storage. Working from the front would
        // overwrite 0x1F with the second digit of 0x00 before it was read.
        binToHex(buffer.data(), 4);
        QCOMPARE(buffer, QByteArray("001FA5FF"));
    }

    // Every INFO size the 12-bit LENID allows, random bytes and header, through both ends.
    void roundTrip()
    {
        // A fixed seed repeats the same bytes on each run, so a failing size can be reproduced.
        QRandomGenerator rng(20240601);
        CfgFrameStats stats;
        for (int n = 0; n <= kCfgFrameMaxInfo; ++n) {
            QByteArray info(n, Qt::Uninitialized);
            for (char& c : info)
                c = char(rng.bounded(256));
            CfgFrameHeader h;
            h.VER = quint8(rng.bounded(256));
            h.ADR = quint8(rng.bounded(256));
            h.CID1 = quint8(rng.bounded(256));
            h.CID2 = quint8(rng.bounded(256));

            const QByteArray frame = h.encodeCfgFrame(info);
            QCOMPARE(frame.size(), 2 * n + 18);
            QCOMPARE(frame.front(), '~');
            QCOMPARE(frame.back(), '\r');
            const QByteArray body = frame.mid(1, frame.size() - 2);
            QCOMPARE(body, body.toUpper());
            // fromHex() skips characters that are no hex digits, so getting the same text back
            // proves that the body holds nothing else.
            QCOMPARE(QByteArray::fromHex(body).toHex().toUpper(), body);

            QByteArray line = frame.chopped(1);
            // Called directly rather than through check(), because the lines below read the header
            // and INFO from the converted buffer.
            const int got = checkCfgFrame(line.data(), quint16(line.size()), stats);
            if (got != n)
                QFAIL(qPrintable(QStringLiteral("size %1 came back as %2").arg(n).arg(got)));
            QCOMPARE(quint8(line.at(1)), h.VER);
            QCOMPARE(quint8(line.at(2)), h.ADR);
            QCOMPARE(quint8(line.at(3)), h.CID1);
            QCOMPARE(quint8(line.at(4)), h.CID2);
            // LENGTH is stored with its high byte first, at index 5 and 6.
            QCOMPARE(quint16((quint8(line.at(5)) << 8) | quint8(line.at(6))), h.LENGTH);
            hexToBin(line.data() + 13, quint16(2 * n));
            if (line.mid(13, n) != info)
                QFAIL(qPrintable(QStringLiteral("INFO of size %1 changed").arg(n)));
        }
        // One set of counters serves all sizes, so a single check at the end covers every frame.
        QVERIFY(statsEqual(stats, CfgFrameStats()));
    }
};

QTEST_GUILESS_MAIN(TestCfgFrame)
#include "tst_cfgframe.moc"
