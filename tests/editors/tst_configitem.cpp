// The configuration item record: descriptor bytes, option texts, the reader's value rules, and
// the conversions between value bytes and the grid's texts.
#include "editors/ConfigItem.h"

#include <QtTest>

#include <cstring>
#include <limits>

namespace {

// Literal bytes and texts go through the functions of ConfigItem.h and the results are compared
// byte for byte. Table tests come as a pair: the _data() slot lists the rows, and QtTest runs the
// slot of the same name once for each row, tied to the columns by name. Value bytes are written in
// hex in the order they are stored, numbers low byte first and IP addresses in reading order. The
// round trip test joins the two directions, which the tests before it check separately.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A 48-byte name field.
QByteArray field(const QByteArray& text)
{
    // The text must not be longer than the field: it would not be cut, and everything after it in
    // the descriptor would shift.
    return text + QByteArray(kItemNameSize - text.size(), '\0');
}

// The defaults matter for typed values: a length of 0 cuts a string to nothing, so rows that need
// room or a number range have to pass their own.
ConfigItem makeItem(quint8 type, float minValue = 0, float maxValue = 0, quint16 length = 0)
{
    ConfigItem item;
    item.type = type;
    item.writable = 1;
    item.minValue = minValue;
    item.maxValue = maxValue;
    item.length = length;
    return item;
}

// An item's limits arrive as raw float bytes, so infinity and NaN can come from a device and the
// conversions have to cope with them.
const float fInf = std::numeric_limits<float>::infinity();
const float fNaN = std::numeric_limits<float>::quiet_NaN();
const float fMax = std::numeric_limits<float>::max();

} // namespace

// The class keeps no members; every row starts from a record made in its own slot, so the order of
// the tests does not matter.
class TestConfigItem : public QObject
{
    Q_OBJECT
private slots:
    void descriptor_data()
    {
        // Values are streamed into a row in the order of these columns and with exactly these
        // types, hence the quint8 and quint16 casts in the rows.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint8>("type");
        QTest::addColumn<quint8>("writable");
        QTest::addColumn<quint16>("length");
        QTest::addColumn<float>("minValue");
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<quint8>("hidden");

        // The first field is read back by nameBytes(), the second by nameEnBytes().
        const QByteArray names = field("Relay") + field("Relay mode");
        // type 12, writable, length 2, limits 0 and 100, then the hidden byte.
        QTest::newRow("enum, hidden 2") << names
                + hex("0c01020000000000"
                      "0000c842"
                      "02") << quint8(12)
                                        << quint8(1) << quint16(2) << 0.0f << 100.0f << quint8(1);
        // The maximum bytes are 2^32. 4294967295 has no float of its own and rounds to the same
        // value, so the comparison holds.
        QTest::newRow("u32, shown")
            << names
                + hex("0600ffff000000000000804f"
                      "00")
            << quint8(6) << quint8(0) << quint16(0xFFFF) << 0.0f << 4294967295.0f << quint8(0);
        // A descriptor that ends after the maximum is valid and means a shown item.
        QTest::newRow("no hidden byte")
            << names + hex("080101000000c8c20000c842") << quint8(8) << quint8(1) << quint16(1)
            << -100.0f << 100.0f << quint8(0);
        // Like the 2 in the first row, 0xff reads as 1: any of these nonzero bytes just means
        // hidden.
        QTest::newRow("hidden 0xff") << names
                + hex("090130000000000000000000"
                      "ff") << quint8(9)
                                     << quint8(1) << quint16(0x30) << 0.0f << 0.0f << quint8(1);
    }
    void descriptor()
    {
        QFETCH(QByteArray, bytes);
        ConfigItem item;
        QVERIFY(readItemDescriptor(item, bytes));
        QTEST(item.type, "type");
        QTEST(item.writable, "writable");
        QTEST(item.length, "length");
        QTEST(item.minValue, "minValue");
        QTEST(item.maxValue, "maxValue");
        QTEST(item.hidden, "hidden");
        QCOMPARE(item.nameBytes(), QByteArray("Relay"));
        QCOMPARE(item.nameEnBytes(), QByteArray("Relay mode"));
        // Writing the record gives back the bytes it was read from, without the hidden byte, which
        // is not part of kItemDescriptorSize.
        QCOMPARE(itemDescriptorBytes(item), bytes.left(kItemDescriptorSize));
    }

    void shortDescriptorRefused()
    {
        ConfigItem item;
        // Set beforehand to show that a refused descriptor leaves the record as it was. Two names
        // of 48 bytes and 12 bytes of fields make 108, and 107 is one short.
        item.type = ItemU8;
        QVERIFY(!readItemDescriptor(item, QByteArray(107, '\x01')));
        QCOMPARE(item.type, quint8(ItemU8));
    }

    // A name that fills its 48 bytes without a terminator is taken whole, and nothing beyond it.
    void unterminatedName()
    {
        ConfigItem item;
        const QByteArray full(48, 'N');
        // The second name starts right behind the first, so reading past 48 bytes would show up as
        // E's in the first name.
        QVERIFY(readItemDescriptor(item, full + QByteArray(48, 'E') + QByteArray(12, '\0')));
        QCOMPARE(item.nameBytes(), full);
        QCOMPARE(item.nameEnBytes(), QByteArray(48, 'E'));
    }

    void optionText_data()
    {
        QTest::addColumn<QByteArray>("options");
        // entries is the plain split, which keeps empty and malformed parts; the two enum columns
        // hold only the parts that form an option.
        QTest::addColumn<QList<QByteArray>>("entries");
        QTest::addColumn<QList<qint32>>("enumValues");
        QTest::addColumn<QList<QByteArray>>("enumTexts");

        using L = QList<QByteArray>;
        using V = QList<qint32>;
        // The separator at the end yields an empty last entry but no third option.
        QTest::newRow("semicolons, trailing")
            << QByteArray("1,On;0,Off;") << L { "1,On", "0,Off", "" } << V { 1, 0 }
            << L { "On", "Off" };
        // Once a CR LF is present it is the only separator, and the semicolon stays part of the
        // second text.
        QTest::newRow("CR LF wins over ;")
            << QByteArray("1,On\r\n0,Off;x") << L { "1,On", "0,Off;x" } << V { 1, 0 }
            << L { "On", "Off;x" };
        // 2147483648 is one more than a qint32 holds, so the option stays with the value 0. The
        // lowest qint32 still fits.
        QTest::newRow("value out of range") << QByteArray("2147483648,Big;-2147483648,Small")
                                            << L { "2147483648,Big", "-2147483648,Small" }
                                            << V { 0, -2147483648 } << L { "Big", "Small" };
        // An option needs exactly one comma: "1,a,b" and "plain" are dropped, while "x,Text" has
        // one and stays, its unreadable number taken as 0.
        QTest::newRow("two commas, none, not a number")
            << QByteArray("1,a,b;plain;x,Text;;") << L { "1,a,b", "plain", "x,Text", "", "" }
            << V { 0 } << L { "Text" };
        // Splitting nothing still gives one empty entry, but no option comes of it.
        QTest::newRow("empty") << QByteArray() << L { "" } << V {} << L {};
    }
    void optionText()
    {
        QFETCH(QByteArray, options);
        QTEST(splitOptionText(options), "entries");
        QList<qint32> values;
        QList<QByteArray> texts;
        // The options are taken apart into two lists so that values and texts can each be compared
        // with a column.
        for (const EnumOption& o : enumOptions(options)) {
            values.append(o.value);
            texts.append(o.text);
        }
        QTEST(values, "enumValues");
        QTEST(texts, "enumTexts");
    }

    void enumWidth_data()
    {
        QTest::addColumn<quint16>("length");
        QTest::addColumn<int>("width");
        QTest::newRow("2") << quint16(2) << 2;
        QTest::newRow("4") << quint16(4) << 4;
        // Lengths other than 2 and 4 fall back to a single byte, even 3, which would have room for
        // two.
        QTest::newRow("3 means 1") << quint16(3) << 1;
        QTest::newRow("0 means 1") << quint16(0) << 1;
    }
    void enumWidth()
    {
        QFETCH(quint16, length);
        ConfigItem item = makeItem(ItemEnum, 0, 0, length);
        QTEST(enumValueWidth(item), "width");
    }

    void receivedValue_data()
    {
        QTest::addColumn<quint8>("type");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("current");
        // For a shown item newValue stays empty, which means nothing to write. A hidden item gets
        // a copy of the current value.
        QTest::addColumn<QByteArray>("newValue");

        // The size is given because the text holds a zero byte; without it the array would end at
        // "abc".
        const QByteArray abcdef("abc\0def", 7);
        QTest::newRow("string cut")
            << quint8(ItemString) << false << abcdef << QByteArray("abc") << QByteArray();
        // Cut like the current value, so an unchanged hidden text is not written at every apply.
        QTest::newRow("hidden string cut in newValue too")
            << quint8(ItemString) << true << abcdef << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("hidden time zone cut in newValue too")
            << quint8(ItemTimeZone) << true << abcdef << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("list cut") << quint8(ItemList) << false << abcdef << QByteArray("abc")
                                  << QByteArray();
        QTest::newRow("snmp cut") << quint8(ItemSnmpV3Users) << false << abcdef << QByteArray("abc")
                                  << QByteArray();
        QTest::newRow("time zone cut")
            << quint8(ItemTimeZone) << false << abcdef << QByteArray("abc") << QByteArray();
        // The first byte of 256 is zero, so cutting numbers the way texts are cut would leave
        // nothing of it.
        QTest::newRow("u32 keeps zero bytes")
            << quint8(ItemU32) << false << hex("00010000") << hex("00010000") << QByteArray();
        // The enum is a number as well: the copy keeps its zero high byte.
        QTest::newRow("hidden enum")
            << quint8(ItemEnum) << true << hex("0200") << hex("0200") << hex("0200");
    }
    void receivedValue()
    {
        QFETCH(quint8, type);
        QFETCH(bool, hidden);
        QFETCH(QByteArray, received);
        ConfigItem item = makeItem(type);
        item.hidden = hidden;
        setReceivedValue(item, received);
        QTEST(item.currentValue, "current");
        QTEST(item.newValue, "newValue");
    }

    void displayText_data()
    {
        QTest::addColumn<quint8>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");

        // The same byte c8 serves both signs: 200 unsigned and 200 - 256 = -56 signed.
        QTest::newRow("u8") << quint8(ItemU8) << hex("c8") << true << "200";
        QTest::newRow("s8") << quint8(ItemS8) << hex("c8") << true << "-56";
        QTest::newRow("u16") << quint8(ItemU16) << hex("ffff") << true << "65535";
        QTest::newRow("s16") << quint8(ItemS16) << hex("ffff") << true << "-1";
        // A u32 is shown through its signed value, so typed text has to accept "-1" and turn it
        // back into ffffffff.
        QTest::newRow("u32 shows signed") << quint8(ItemU32) << hex("ffffffff") << true << "-1";
        QTest::newRow("u32 small") << quint8(ItemU32) << hex("39300000") << true << "12345";
        QTest::newRow("s32") << quint8(ItemS32) << hex("00000080") << true << "-2147483648";
        QTest::newRow("float 12.5") << quint8(ItemFloat) << hex("00004841") << true << "12.5";
        QTest::newRow("float 0.1") << quint8(ItemFloat) << hex("cdcccc3d") << true << "0.1";
        // The value is 2^24. Six significant digits would show it as 1.67772e+07 and lose its last
        // digits.
        QTest::newRow("float needs 7 digits")
            << quint8(ItemFloat) << hex("0000804b") << true << "16777216";
        // The same two characters in both encodings: three bytes each in UTF-8, two each in GBK in
        // the next row.
        QTest::newRow("string utf8") << quint8(ItemString) << hex("e4b8ade69687") << true
                                     << QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
        QTest::newRow("string gbk") << quint8(ItemString) << hex("d6d0cec4") << false
                                    << QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
        QTest::newRow("ipv4") << quint8(ItemIPv4) << hex("c0a80001") << true << "192.168.0.1";
        QTest::newRow("ipv6") << quint8(ItemIPv6) << hex("fe800000000000000000000000000001") << true
                              << "fe80::1";
        // A value shorter than its type is read as if the missing high bytes were zero.
        QTest::newRow("short u16 pads") << quint8(ItemU16) << hex("05") << true << "5";
        QTest::newRow("none") << quint8(ItemNone) << hex("01") << true << QString();
        QTest::newRow("unknown 20") << quint8(20) << hex("01") << true << QString();
    }
    void displayText()
    {
        QFETCH(quint8, type);
        QFETCH(QByteArray, value);
        QFETCH(bool, utf8);
        ConfigItem item = makeItem(type);
        item.currentValue = value;
        // The utf8 flag changes the result only for text types, as the two string rows show.
        QTEST(itemValueText(item, utf8), "text");
    }

    void infoTextIsTheOptions()
    {
        ConfigItem item = makeItem(ItemInfo);
        // An info item has no value bytes here; its text comes from the options and ends at their
        // first zero byte.
        item.options = QByteArray("Firmware 1.2\0junk", 17);
        QCOMPARE(itemValueText(item, true), QString("Firmware 1.2"));
    }

    // Typed text to value bytes. Numbers clamp into the type's range and the item's limits;
    // nothing wraps.
    void typedText_data()
    {
        QTest::addColumn<quint8>("type");
        QTest::addColumn<float>("minValue");
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<quint16>("length");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("value");

        const QByteArray none;
        // The parameters are in the order that is handy for the rows, while the stream below has
        // to follow the order of the columns. current matters only to rows whose text is refused.
        auto row = [&](const char* name, quint8 type, float lo, float hi, const QString& text,
                       const char* value, quint16 length = 0, bool utf8 = true,
                       const QByteArray& current = QByteArray()) {
            QTest::newRow(name) << type << lo << hi << length << utf8 << current << text
                                << hex(value);
        };
        // 300 is over the limit and becomes 100, 0x64. Wrapping into a byte would have given 44.
        row("u8 300 clamps to max", ItemU8, 0, 100, "300", "64");
        row("u8 250 clamps to max", ItemU8, 0, 100, "250", "64");
        // The limit lies above what the type can hold, so the type's own maximum 255 decides.
        row("u8 300 clamps to type", ItemU8, 0, 1000, "300", "ff");
        row("u8 empty gives min", ItemU8, 10, 100, "", "0a");
        // Text that is not a number as a whole counts as no number, so the 12 in front is not
        // used.
        row("u8 garbage gives min", ItemU8, 10, 100, "12abc", "0a");
        row("u8 negative", ItemU8, 0, 255, "-5", "00");
        row("u8 spaces", ItemU8, 0, 255, " 42 ", "2a");
        // Too many digits for a 64-bit integer, yet still a number: it clamps to the top and does
        // not fall back to the minimum.
        row("u8 huge", ItemU8, 0, 255, "99999999999999999999999", "ff");
        // The fraction of an integer's limit is dropped: 10.9 becomes 10, and 3 is raised to 10.
        row("u8 min truncates", ItemU8, 10.9f, 100, "3", "0a");
        row("u8 infinite limits", ItemU8, -fInf, fInf, "77", "4d");
        // NaN limits bound nothing, which leaves the range of the type.
        row("u8 NaN limits", ItemU8, fNaN, fNaN, "300", "ff");
        row("u8 limits beyond type", ItemU8, -1e30f, 1e30f, "-7", "00");
        // A minimum beyond the type is itself brought into the type's range first, so the result
        // is 255.
        row("u8 min above type", ItemU8, 1e30f, 1e30f, "1", "ff");
        row("s8 200 clamps", ItemS8, -100, 100, "200", "64");
        row("s8 -200 clamps", ItemS8, -100, 100, "-200", "9c");
        row("s8 in range", ItemS8, -100, 100, "-56", "c8");
        row("u16", ItemU16, 0, 65535, "65535", "ffff");
        row("u16 above type", ItemU16, 0, 100000, "70000", "ffff");
        row("s16", ItemS16, -32768, 32767, "-32768", "0080");
        row("s16 below type", ItemS16, -1e9f, 1e9f, "-40000", "0080");
        // The cell shows ffffffff as "-1", so this is the same value and not one below the
        // minimum.
        row("u32 -1 as shown", ItemU32, 0, 4294967295.0f, "-1", "ffffffff");
        row("u32 max", ItemU32, 0, 4294967295.0f, "4294967295", "ffffffff");
        // 3000000000 is 0xb2d05e00, more than a signed 32-bit number can hold.
        row("u32 above 2^31", ItemU32, 0, 4294967295.0f, "3000000000", "005ed0b2");
        row("u32 above type", ItemU32, 0, 4294967295.0f, "4294967296", "ffffffff");
        // Too low to be the signed form of a u32, so it counts as negative and clamps to 0.
        row("u32 far below", ItemU32, 0, 4294967295.0f, "-3000000000", "00000000");
        // -1 is first taken as 4294967295 and only then held to the limit: 1000, or 0x3e8.
        row("u32 max limit", ItemU32, 0, 1000, "-1", "e8030000");
        row("s32", ItemS32, -2147483648.0f, 2147483648.0f, "-2147483648", "00000080");
        // A float cannot hold 2147483647, so the limit is one too high for the type and the type's
        // maximum decides.
        row("s32 above type", ItemS32, -2147483648.0f, 2147483648.0f, "2147483648", "ffffff7f");
        row("s32 limit", ItemS32, -10, 10, "-11", "f6ffffff");
        row("float clamps", ItemFloat, 0, 10, "12.5", "00002041");
        // Unlike the integers, a float takes unreadable text as 0 and then clamps it, so the next
        // row ends at its minimum 2.5.
        row("float garbage gives 0", ItemFloat, 0, 10, "abc", "00000000");
        row("float garbage, min 2.5", ItemFloat, 2.5f, 10, "abc", "00002040");
        row("float exponent", ItemFloat, -fMax, fMax, "1e30", "caf24971");
        // 1e39 does not fit a single float and becomes the largest finite one, not infinity.
        row("float beyond single", ItemFloat, -fInf, fInf, "1e39", "ffff7f7f");
        row("float NaN text", ItemFloat, -fInf, fInf, "nan", "00000000");
        row("float NaN limits", ItemFloat, fNaN, fNaN, "2.5", "00002040");
        row("ipv4", ItemIPv4, 0, 0, "192.168.0.1", "c0a80001");
        row("ipv4 tail ignored", ItemIPv4, 0, 0, "10.0.0.1/24", "0a000001");
        row("ipv4 spaces after dots", ItemIPv4, 0, 0, " 10. 0. 0. 2", "0a000002");
        // From here on a refused address gives back the current value, so the expected bytes equal
        // the current ones passed in.
        row("ipv4 three numbers keep", ItemIPv4, 0, 0, "1.2.3", "c0a80001", 0, true,
            hex("c0a80001"));
        row("ipv4 300 keeps", ItemIPv4, 0, 0, "300.1.1.1", "c0a80001", 0, true, hex("c0a80001"));
        row("ipv4 negative keeps", ItemIPv4, 0, 0, "-1.1.1.1", "c0a80001", 0, true,
            hex("c0a80001"));
        row("ipv6", ItemIPv6, 0, 0, "2001:db8::8", "20010db8000000000000000000000008");
        row("ipv6 mapped", ItemIPv6, 0, 0, "::ffff:1.2.3.4", "00000000000000000000ffff01020304");
        row("ipv6 invalid keeps", ItemIPv6, 0, 0, "fe80::1::2", "fe800000000000000000000000000001",
            0, true, hex("fe800000000000000000000000000001"));
        // Plain IPv4 text is refused for an IPv6 item; only the written-out ::ffff: form above is
        // taken.
        row("ipv6 ipv4 text keeps", ItemIPv6, 0, 0, "1.2.3.4", "fe800000000000000000000000000001",
            0, true, hex("fe800000000000000000000000000001"));
        row("string cut to length", ItemString, 0, 0, "abcdef", "61626364", 4);
        row("string fits", ItemString, 0, 0, "ab", "6162", 4);
        // The two characters need 6 bytes and 5 are allowed. The second is left out whole, so no
        // partial character reaches the device.
        row("string utf8 cut at character", ItemString, 0, 0,
            QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"), "e4b8ad", 5);
        row("string gbk", ItemString, 0, 0, QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"),
            "d6d0cec4", 4, false);
        // The same rule in GBK: 3 bytes have room for one character of 2.
        row("string gbk cut at character", ItemString, 0, 0,
            QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"), "d6d0", 3, false);
        row("string length 0", ItemString, 0, 0, "abc", "", 0);
        // The letter takes 1 byte and the emoji 4, one more than fits, so only the letter is left.
        row("string surrogate pair kept whole", ItemString, 0, 0,
            QString::fromUtf8("a\xf0\x9f\x98\x80"), "61", 4);
    }
    void typedText()
    {
        QFETCH(quint8, type);
        QFETCH(float, minValue);
        QFETCH(float, maxValue);
        QFETCH(quint16, length);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, current);
        QFETCH(QString, text);
        ConfigItem item = makeItem(type, minValue, maxValue, length);
        // Set before the conversion, which falls back on it when an address cannot be read.
        item.currentValue = current;
        QTEST(itemValueFromText(item, text, utf8), "value");
    }

    // What the cell shows reads back as the same bytes, so an untouched value is never listed.
    void displayRoundTrip_data()
    {
        QTest::addColumn<quint8>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("utf8");

        // Among these are 0.1, a third, the smallest float above zero, negative zero and the
        // largest floats of either sign. The text must carry enough digits, and the sign of zero,
        // to find the same bits again.
        for (const char* f : { "cdcccc3d", "abaaaa3e", "6520f147", "ffff7f7f", "01000000",
                 "00000080", "0000804b", "00ff7f47", "ffff7fff", "2b7e9a3f" })
            QTest::addRow("float %s", f) << quint8(ItemFloat) << hex(f) << true;
        QTest::newRow("u32 ffffffff") << quint8(ItemU32) << hex("ffffffff") << true;
        // Shown as -2147483648, the lowest text that still has to be read as a signed view of a
        // u32.
        QTest::newRow("u32 80000000") << quint8(ItemU32) << hex("00000080") << true;
        QTest::newRow("s32 min") << quint8(ItemS32) << hex("00000080") << true;
        QTest::newRow("s16 -1") << quint8(ItemS16) << hex("ffff") << true;
        QTest::newRow("s8 -128") << quint8(ItemS8) << hex("80") << true;
        QTest::newRow("gbk string") << quint8(ItemString) << hex("d6d0cec4") << false;
        QTest::newRow("utf8 string") << quint8(ItemString) << hex("e4b8ade69687") << true;
        QTest::newRow("ipv6 mapped")
            << quint8(ItemIPv6) << hex("00000000000000000000ffff01020304") << true;
        QTest::newRow("ipv6 zero") << quint8(ItemIPv6) << QByteArray(16, '\0') << true;
    }
    void displayRoundTrip()
    {
        QFETCH(quint8, type);
        QFETCH(QByteArray, value);
        QFETCH(bool, utf8);
        // Infinite limits and a length of 48 keep clamping and cutting out of it, so a difference
        // can only come from the texts.
        ConfigItem item = makeItem(type, -fInf, fInf, 48);
        item.currentValue = value;
        QCOMPARE(itemValueFromText(item, itemValueText(item, utf8), utf8), value);
    }

    void encodeCapsAtCharacter()
    {
        const QString chinese = QString(1000, QChar(0x4e2d)); // 3 UTF-8 bytes, 2 GBK bytes each
        // 679 characters of 3 bytes make 2037; one more would take 2040 and pass the limit.
        QCOMPARE(encodeDeviceText(chinese, true).size(), 2037);
        QCOMPARE(encodeDeviceText(chinese, false).size(), 2000);
        QCOMPARE(encodeDeviceText(QString(3000, 'a'), true).size(), kMaxItemValueBytes);
        // Cut at 1019 characters of 2 bytes, while the 1000 characters in GBK above stay under the
        // limit and come back whole.
        QCOMPARE(encodeDeviceText(QString(3000, QChar(0x4e2d)), false).size(), 2038);
    }

    void littleEndian_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("width");
        QTest::addColumn<qint32>("value");
        // The top bit of the bytes read is the sign, so a single ff is -1 and not 255.
        QTest::newRow("1 byte signed") << hex("ff") << 1 << -1;
        QTest::newRow("2 bytes") << hex("2c01") << 2 << 300;
        QTest::newRow("4 bytes") << hex("feffffff") << 4 << -2;
        QTest::newRow("missing bytes") << hex("01") << 4 << 1;
    }
    void littleEndian()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, width);
        QTEST(readLittleEndian(bytes, width), "value");
        QFETCH(qint32, value);
        // Writing always fills the width, so the row with missing bytes is compared after padding:
        // 01 becomes 01000000.
        QCOMPARE(writeLittleEndian(value, width), bytes.leftJustified(width, '\0'));
    }

    void writableTypes()
    {
        // The type is a single byte from the descriptor, so the loop covers every value it can
        // take, including numbers with no type behind them.
        for (int t = 0; t < 256; ++t) {
            // Types above 19 are unknown and must not be written; of those up to 19, three hold
            // nothing that can be set.
            const bool expected = t != ItemNone && t != ItemInfo && t != ItemFile && t <= 19;
            QCOMPARE(isWritableValueType(quint8(t)), expected);
        }
    }
};

// Only the record functions are tested, so an application without a GUI is enough and no display
// is needed.
QTEST_GUILESS_MAIN(TestConfigItem)
#include "tst_configitem.moc"
