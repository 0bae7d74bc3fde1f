// First-setup payloads and address readers, byte for byte. Address readers are also held against
// the C library's inet_pton, which takes the strict forms only.
#include "devicelist/DeviceEntry.h"
#include "devicelist/FirstSetup.h"

#include <QtTest>
#include <arpa/inet.h>

Q_DECLARE_METATYPE(FirstSetupKind)

namespace {

// Blanks in the text set off fields for the reader and are taken out before decoding, so "01 05"
// and "0105" both give the two bytes 01 05.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Gives 32 lowercase hex digits for the 16 bytes, the form in which the tables spell their
// expected addresses. An uppercase digit in a table would fail the comparison.
QByteArray v6Hex(const Ipv6Bytes& a)
{
    return QByteArray(reinterpret_cast<const char*>(a.data()), 16).toHex();
}

// File content that differs in every position of a block, so a shifted slice shows.
QByteArray pattern(int size)
{
    QByteArray b(size, '\0');
    // Without the i / 251 term the bytes would repeat after 256 positions, and so also after 1024,
    // the size of a block; swapped blocks would then look the same. With it byte 0 is 3, while
    // byte 1024 is (7168 + 3 + 4) & 0xFF = 7.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3 + i / 251) & 0xFF);
    return b;
}

// Reads four bytes, lowest first, so 00 04 00 00 gives 1024. The caller has to make sure that at +
// 3 lies inside the array.
quint32 le32(const QByteArray& b, int at)
{
    // Each byte goes through quint8 before it is widened. Where char is signed, a byte such as
    // 0xFF would otherwise fill all the higher bits and spoil the sum.
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8
        | quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// An acknowledgement as the device sends it: header, payload, digest.
QByteArray ack(const QByteArray& payload, char digestFill = '\x01')
{
    // The shortest result is 52 bytes, 36 of header and 16 of digest. The digest is filled with 01
    // by default, the same value as the refusal mark, so a reader that runs past an empty payload
    // into the digest would report a refusal and fail the row.
    return QByteArray(36, '\0') + payload + QByteArray(16, digestFill);
}

} // namespace

// Qt Test pairs the slots by name: one that ends in _data fills a table, and the slot without the
// ending runs once for each row. A new case therefore needs just a row, as long as its values
// follow the column order.
class TestFirstSetup : public QObject
{
    Q_OBJECT
private slots:
    void strictIPv4_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The value counts in valid rows alone; refused rows carry 0 to fill the column.
        QTest::addColumn<quint32>("value");

        QTest::newRow("private") << "192.168.1.10" << true << 0xC0A8010Au;
        QTest::newRow("zeros") << "0.0.0.0" << true << 0u;
        QTest::newRow("single zero parts") << "10.0.0.1" << true << 0x0A000001u;
        QTest::newRow("all ones is dotted decimal") << "255.255.255.255" << true << 0xFFFFFFFFu;
        QTest::newRow("three parts") << "192.168.1" << false << 0u;
        QTest::newRow("two parts") << "127.1" << false << 0u;
        QTest::newRow("one number") << "3232235786" << false << 0u;
        // Some readers take a leading zero as octal, which would turn 010 into 8. Refusing the
        // form leaves no doubt about which address was meant.
        QTest::newRow("leading zero") << "192.168.010.1" << false << 0u;
        QTest::newRow("double zero") << "00.1.2.3" << false << 0u;
        QTest::newRow("hex part") << "0x7f.0.0.1" << false << 0u;
        QTest::newRow("part above 255") << "192.168.1.256" << false << 0u;
        QTest::newRow("four digits") << "1.2.3.0004" << false << 0u;
        QTest::newRow("five parts") << "1.2.3.4.5" << false << 0u;
        QTest::newRow("trailing dot") << "1.2.3.4." << false << 0u;
        QTest::newRow("leading dot") << ".1.2.3.4" << false << 0u;
        QTest::newRow("empty part") << "1.2..4" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("leading blank") << " 1.2.3.4" << false << 0u;
        QTest::newRow("trailing blank") << "1.2.3.4 " << false << 0u;
        QTest::newRow("trailing newline") << "1.2.3.4\n" << false << 0u;
        QTest::newRow("sign") << "+1.2.3.4" << false << 0u;
        QTest::newRow("negative") << "1.2.3.-4" << false << 0u;
        // The three bytes are UTF-8 for U+FF11, a digit by Unicode rules but not an ASCII one. A
        // check built on QChar::isDigit would let it through.
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xEF\xBC\x91.2.3.4") << false << 0u;
    }
    void strictIPv4()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(quint32, value);

        // The start value occurs in no row, so a parser that reports success without writing its
        // result is caught.
        quint32 got = 0x12345678;
        QCOMPARE(parseStrictIPv4(text, &got), valid);
        if (valid)
            QCOMPARE(got, value);
        // inet_pton gives 1 for a valid text and 0 for a malformed one, hence the comparison with
        // 1. It stores the address in network order, while parseStrictIPv4 gives a host-order
        // number, so ntohl has to come before the two are compared.
        in_addr peer {};
        QCOMPARE(inet_pton(AF_INET, text.toUtf8().constData(), &peer) == 1, valid);
        if (valid)
            QCOMPARE(ntohl(peer.s_addr), value);
    }

    // The refusal is for one value, not a range: the address just below passes, and so does
    // 0.0.0.0. Since 0 is a valid result, callers have to go by the returned flag and not by the
    // number.
    void setupIPv4RefusesAllOnes()
    {
        quint32 v = 0;
        QVERIFY(!parseSetupIPv4(QStringLiteral("255.255.255.255"), &v));
        QVERIFY(parseSetupIPv4(QStringLiteral("255.255.255.254"), &v));
        QCOMPARE(v, 0xFFFFFFFEu);
        QVERIFY(parseSetupIPv4(QStringLiteral("0.0.0.0"), &v));
        QCOMPARE(v, 0u);
    }

    void strictIPv6_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes"); // hex; empty: invalid

        // All zeros is a valid address and is spelled with 32 digits here, which keeps it apart
        // from the empty array that marks a refused text.
        QTest::newRow("unspecified") << "::" << QByteArray("00000000000000000000000000000000");
        QTest::newRow("loopback") << "::1" << QByteArray("00000000000000000000000000000001");
        QTest::newRow("link-local") << "fe80::1" << QByteArray("fe800000000000000000000000000001");
        QTest::newRow("rfc example")
            << "2001:DB8::8:800:200C:417A" << QByteArray("20010db80000000000080800200c417a");
        QTest::newRow("eight groups")
            << "1:2:3:4:5:6:7:8" << QByteArray("00010002000300040005000600070008");
        // Seven groups are written, so the gap stands for a single zero group. This row and the
        // next hold that smallest gap at either end.
        QTest::newRow("gap at end")
            << "1:2:3:4:5:6:7::" << QByteArray("00010002000300040005000600070000");
        QTest::newRow("gap at start")
            << "::2:3:4:5:6:7:8" << QByteArray("00000002000300040005000600070008");
        QTest::newRow("mapped IPv4")
            << "::ffff:192.168.1.1" << QByteArray("00000000000000000000ffffc0a80101");
        QTest::newRow("six groups and IPv4")
            << "1:2:3:4:5:6:1.2.3.4" << QByteArray("00010002000300040005000601020304");
        QTest::newRow("two gaps") << "1::2::3" << QByteArray();
        QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << QByteArray();
        // Eight groups are already written here, so the double colon would stand for nothing.
        QTest::newRow("gap for no group") << "1:2:3:4:5:6:7::8" << QByteArray();
        QTest::newRow("five hex digits") << "12345::" << QByteArray();
        QTest::newRow("zone") << "fe80::1%eth0" << QByteArray();
        QTest::newRow("brackets") << "[::1]" << QByteArray();
        QTest::newRow("blank") << " ::1" << QByteArray();
        QTest::newRow("single leading colon") << ":1::" << QByteArray();
        QTest::newRow("trailing colon") << "::1:" << QByteArray();
        QTest::newRow("three colons") << ":::" << QByteArray();
        // The dotted tail counts as two groups, which makes nine in all. Six groups before it, as
        // in the valid row above, is the most that fits.
        QTest::newRow("seven groups and IPv4") << "1:2:3:4:5:6:7:1.2.3.4" << QByteArray();
        QTest::newRow("short IPv4 tail") << "::1.2.3" << QByteArray();
        QTest::newRow("leading zero in IPv4 tail") << "::1.2.3.04" << QByteArray();
        // Dotted text alone is refused, not turned into a mapped address.
        QTest::newRow("IPv4 alone") << "1.2.3.4" << QByteArray();
        QTest::newRow("not hex") << "g::1" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
    }
    void strictIPv6()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);

        Ipv6Bytes got {};
        const bool ok = parseStrictIPv6(text, &got);
        QCOMPARE(ok, !bytes.isEmpty());
        if (ok)
            QCOMPARE(v6Hex(got), bytes);
        in6_addr peer {};
        // Comparing with ok is enough, because ok has already been held against the table a few
        // lines up.
        QCOMPARE(inet_pton(AF_INET6, text.toUtf8().constData(), &peer) == 1, ok);
        if (ok)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(peer.s6_addr), 16).toHex(), bytes);
    }

    void prefixLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("64") << "64" << 64;
        QTest::newRow("128") << "128" << 128;
        // Unlike the parts of an IPv4 address, a prefix length may have a leading zero. The row
        // "long" shows the limit: "0064" has the same value but four characters, and is refused.
        QTest::newRow("padded decimal") << "064" << 64;
        QTest::newRow("129") << "129" << -1;
        // 300 is 0x12C, and the record has one byte for the prefix, so 0x2C or 44 would go out.
        // The range check has to happen in this parser.
        QTest::newRow("300 would be sent as 44") << "300" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("sign") << "+64" << -1;
        QTest::newRow("blank") << " 64" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("not a number") << "abc" << -1;
        QTest::newRow("long") << "0064" << -1;
    }
    void prefixLength()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // -7 is neither a valid length nor the table's -1, so success without a written result
        // shows.
        int got = -7;
        QCOMPARE(parseIPv6PrefixLength(text, &got), expected >= 0);
        if (expected >= 0)
            QCOMPARE(got, expected);
    }

    void fileBlocks_data()
    {
        QTest::addColumn<int>("fileId");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<QByteArray>>("heads"); // the 9-byte head of every block, in order

        // An empty file gives no blocks at all, not one block of length 0.
        QTest::newRow("empty") << 0 << 0 << QList<QByteArray> {};
        // The head is the file id in one byte, then the block index and the data length in four
        // bytes each, lowest byte first.
        QTest::newRow("1 byte") << 0 << 1 << QList<QByteArray> { hex("00 00000000 01000000") };
        QTest::newRow("1024 bytes")
            << 1 << 1024 << QList<QByteArray> { hex("01 00000000 00040000") };
        // One byte past a full block opens a second one with index 1 and length 1. The length
        // field tells how much data follows; the last block is not padded to 1024.
        QTest::newRow("1025 bytes")
            << 1 << 1025
            << QList<QByteArray> { hex("01 00000000 00040000"), hex("01 01000000 01000000") };
        QTest::newRow("2049 bytes")
            << 2 << 2049
            << QList<QByteArray> { hex("02 00000000 00040000"), hex("02 01000000 00040000"),
                   hex("02 02000000 01000000") };
    }
    void fileBlocks()
    {
        QFETCH(int, fileId);
        QFETCH(int, size);
        QFETCH(QList<QByteArray>, heads);

        const QByteArray content = pattern(size);
        const int blocks = setupBlockCount(content.size());
        // This has to hold before the loop, which uses the block number as an index into heads.
        QCOMPARE(blocks, heads.size());

        // Reassembled the way the device reads them: by the fields, not by the block order.
        QByteArray rebuilt(size, '\x55');
        for (int i = 0; i < blocks; ++i) {
            const QByteArray payload = setupFileBlock(quint8(fileId), quint32(i), content).encode();
            QCOMPARE(payload.left(9).toHex(), heads[i].toHex());
            QCOMPARE(quint8(payload[0]), quint8(fileId));
            const quint32 index = le32(payload, 1);
            const quint32 length = le32(payload, 5);
            // The length is checked before it is used to cut and place data. The size check that
            // follows ensures that exactly that many bytes come after the head.
            QVERIFY(length >= 1 && length <= 1024);
            QCOMPARE(payload.size(), int(9 + length));
            // The offset is the index times 1024, so for 2049 bytes block 2 puts its single byte
            // at 2048. Old and new slices are equally long, so rebuilt keeps its size.
            rebuilt.replace(int(index * 1024), int(length), payload.mid(9));
        }
        QCOMPARE(rebuilt, content);
    }

    void refusal_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("code"); // -1: no refusal

        // A refusal is a payload that starts with 01 and has the code in its second byte. Codes
        // cover the whole byte range, as 255 in the next row shows, and bytes after the code are
        // ignored.
        QTest::newRow("refused, code 5") << ack(hex("0105")) << 5;
        QTest::newRow("refused, code 255") << ack(hex("01ff")) << 255;
        QTest::newRow("refusal with more bytes") << ack(hex("010700")) << 7;
        QTest::newRow("plain acknowledgement") << ack(QByteArray()) << -1;
        QTest::newRow("mark 0") << ack(hex("0005")) << -1;
        QTest::newRow("mark 2") << ack(hex("0205")) << -1;
        // The digest follows the payload; it must not be read as the code.
        QTest::newRow("mark without code") << ack(hex("01"), '\x09') << -1;
        // 40 bytes cannot hold the 52 of header and digest. All of them are 01, so a reader that
        // skipped the length check would find a mark at byte 36 and code 1 at byte 37.
        QTest::newRow("shorter than header and digest") << QByteArray(hex("01").repeated(40)) << -1;
        QTest::newRow("nothing") << QByteArray() << -1;
    }
    void refusal()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, code);
        // An empty optional means no refusal, which leaves all 256 byte values free to be codes.
        const std::optional<quint8> got = setupBlockRefusal(datagram);
        QCOMPARE(got.has_value(), code >= 0);
        if (code >= 0)
            QCOMPARE(int(*got), code);
    }

    // The 27 bytes are 03, the DHCP flag, the DNS-from-DHCP flag, four IPv4 addresses and eight
    // bytes of time. Addresses go out highest byte first but the time lowest first: 1700000000 is
    // 0x6553F100 and appears as 00 f1 53 65, then four zeros.
    void settingsShort_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<bool>("dnsFromDhcp");
        QTest::addColumn<QByteArray>("expected");

        // 192.168.1.10/255.255.255.0, gateway 192.168.1.1, DNS 8.8.8.8, at 1700000000.
        QTest::newRow("manual") << false << true
                                << hex("03 00 01 c0a8010a ffffff00 c0a80101 08080808"
                                       " 00f1536500000000");
        QTest::newRow("manual, own DNS") << false << false
                                         << hex("03 00 00 c0a8010a ffffff00 c0a80101 08080808"
                                                " 00f1536500000000");
        QTest::newRow("dhcp") << true << true
                              << hex("03 01 01 00000000 00000000 00000000 00000000"
                                     " 00f1536500000000");
    }
    void settingsShort()
    {
        QFETCH(bool, dhcp);
        QFETCH(bool, dnsFromDhcp);
        QFETCH(QByteArray, expected);

        FirstSetupSettings s;
        s.form = FirstSetupSettings::Short27;
        s.ipv4Enabled = 1; // not part of this form
        s.useDhcp = dhcp;
        s.dnsFromDhcp = dnsFromDhcp;
        // With DHCP the address fields are left at their initial values, which the expected record
        // shows as zeros.
        if (!dhcp) {
            s.v4Address = 0xC0A8010A;
            s.v4Mask = 0xFFFFFF00;
            s.v4Gateway = 0xC0A80101;
            s.v4Dns = 0x08080808;
        }
        s.v6Manual = 1; // nor is anything of IPv6
        s.v6Address[15] = 1;
        s.time = 1700000000;
        const QByteArray got = s.encode();
        QCOMPARE(got.size(), 27);
        QCOMPARE(got.toHex(), expected.toHex());
    }

    void settingsLong_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<bool>("v4");
        QTest::addColumn<QByteArray>("expected");

        // These parts are the same in all rows. The three addresses differ, so swapped fields
        // would show in the bytes.
        const char* v6 = " 20010db8000000000000000000000010" // address
                         " 20010db8000000000000000000000001" // gateway
                         " 20014860486000000000000000008888" // DNS
                         " 00f1536500000000";
        QTest::newRow("both, prefix 64")
            << 64 << true
            << hex(QByteArray("03 01 00 01 c0a8010a ffffff00 c0a80101 08080808 01 40").append(v6));
        QTest::newRow("IPv6 only, prefix 128")
            << 128 << false
            << hex(QByteArray("03 00 00 00 00000000 00000000 00000000 00000000 01 80").append(v6));
        // encode() does not check the prefix: 300, or 0x12C, goes out as 2c. Keeping it within 0
        // to 128 is up to whoever fills the settings.
        QTest::newRow("prefix goes as its low byte")
            << 300 << true
            << hex(QByteArray("03 01 00 01 c0a8010a ffffff00 c0a80101 08080808 01 2c").append(v6));
    }
    void settingsLong()
    {
        QFETCH(int, prefix);
        QFETCH(bool, v4);
        QFETCH(QByteArray, expected);

        FirstSetupSettings s;
        s.form = FirstSetupSettings::Long78;
        // With IPv4 off the other IPv4 fields stay untouched, and the record still has their 16
        // address bytes as zeros. The form has a fixed length of 78.
        s.ipv4Enabled = v4;
        if (v4) {
            s.dnsFromDhcp = 1;
            s.v4Address = 0xC0A8010A;
            s.v4Mask = 0xFFFFFF00;
            s.v4Gateway = 0xC0A80101;
            s.v4Dns = 0x08080808;
        }
        s.v6Manual = 1;
        s.v6Prefix = prefix;
        QVERIFY(parseStrictIPv6(QStringLiteral("2001:db8::10"), &s.v6Address));
        QVERIFY(parseStrictIPv6(QStringLiteral("2001:db8::1"), &s.v6Gateway));
        QVERIFY(parseStrictIPv6(QStringLiteral("2001:4860:4860::8888"), &s.v6Dns));
        s.time = 1700000000;
        const QByteArray got = s.encode();
        QCOMPARE(got.size(), 78);
        QCOMPARE(got.toHex(), expected.toHex());
    }

    void settingsWithoutIpSetup()
    {
        // The record is 03, 69 zeros and the time, 78 bytes in all, as long as the long form. Each
        // byte of the time is different, so its lowest-first order can be read off the result.
        const QByteArray got = FirstSetupSettings::noIpSetup(0x0102030405060708).encode();
        QCOMPARE(got.toHex(), (hex("03") + QByteArray(69, '\0') + hex("0807060504030201")).toHex());
    }

    void kindByDevice_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("features");
        QTest::addColumn<FirstSetupKind>("kind");
        QTest::newRow("version 1") << 1 << 0 << FirstSetupKind::IPv4Dialog;
        QTest::newRow("version 2") << 2 << 0 << FirstSetupKind::IPv4Dialog;
        QTest::newRow("version 3") << 3 << 0 << FirstSetupKind::IPv6Dialog;
        QTest::newRow("version 3, UTF-8 texts") << 3 << 2 << FirstSetupKind::IPv6Dialog;
        // Bit 0 of the features decides before the version does: with it set, versions 2 and 3
        // both give NoIpSetup. Bit 1 has no say, as 3 with features 2 still gets the IPv6 dialog.
        QTest::newRow("version 2, no IP setup") << 2 << 1 << FirstSetupKind::NoIpSetup;
        QTest::newRow("version 3, no IP setup") << 3 << 3 << FirstSetupKind::NoIpSetup;
    }
    void kindByDevice()
    {
        QFETCH(int, version);
        QFETCH(int, features);
        QFETCH(FirstSetupKind, kind);
        DeviceEntry e;
        e.version = quint8(version);
        e.setFeatures(quint16(features));
        QCOMPARE(firstSetupKind(e), kind);
    }
};

// Nothing here needs a window, so the guiless main runs the tests without a display. The moc file
// has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFirstSetup)
#include "tst_firstsetup.moc"
