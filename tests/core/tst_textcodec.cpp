// Conversions between UTF-8, the legacy code page and GBK device texts.
#include "core/TextCodec.h"
#include "platform/CodePage.h"

#include <QtTest>

namespace {

// A device field: the text, then zero bytes up to width.
QByteArray field(const QByteArray& text, int width)
{
    QByteArray f = text;
    f.append(QByteArray(width - text.size(), '\0'));
    return f;
}

// "中文设备" in UTF-8 and in GBK (GB 2312 rows D6D0 CEC4 C9E8 B1B8).
const QByteArray chineseUtf8 = QByteArray::fromHex("e4b8ade69687e8aebee5a487");
const QByteArray chineseGbk = QByteArray::fromHex("d6d0cec4c9e8b1b8");

} // namespace

class TestTextCodec : public QObject
{
    Q_OBJECT
private slots:
    void legacyCodePageIsGbk() { QCOMPARE(platform::legacyCodePageName(), QByteArray("GBK")); }

    // The same expectations hold for all three helpers: inputs whose text is ASCII.
    void asciiAndZeroBytes_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("only zeros") << QByteArray(48, '\0') << QByteArray();
        QTest::newRow("48-byte field") << field("Relay", 48) << QByteArray("Relay");
        QTest::newRow("zero in the middle")
            << QByteArray("Relay\0garbage", 13) << QByteArray("Relay");
        QTest::newRow("no zero byte") << QByteArray("Relay") << QByteArray("Relay");
        QByteArray ascii;
        for (int c = 1; c < 0x80; ++c)
            ascii.append(char(c));
        QTest::newRow("every ASCII character") << ascii << ascii;
    }
    void asciiAndZeroBytes()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, text);
        QCOMPARE(utf8ToAnsi(input), text);
        QCOMPARE(ansiToUtf8(input), text);
        QCOMPARE(gbkToQString(input), QString::fromLatin1(text));
    }

    void chineseRoundTrip()
    {
        QCOMPARE(utf8ToAnsi(chineseUtf8), chineseGbk);
        QCOMPARE(ansiToUtf8(chineseGbk), chineseUtf8);
        QCOMPARE(gbkToQString(chineseGbk), QString::fromUtf8(chineseUtf8));
        QCOMPARE(utf8ToAnsi(ansiToUtf8(chineseGbk)), chineseGbk);
    }

    void chineseFieldWithTrailingZeros()
    {
        const QByteArray gbkField = field(chineseGbk, 48);
        QCOMPARE(gbkToQString(gbkField), QString::fromUtf8(chineseUtf8));
        QCOMPARE(ansiToUtf8(gbkField), chineseUtf8);
        QCOMPARE(utf8ToAnsi(field(chineseUtf8, 48)), chineseGbk);
    }

    // A view without terminator: nothing past its size may be read, and a text without any zero
    // byte is converted whole.
    void noZeroByteReadsOnlyTheArray()
    {
        static const char gbkThenMore[] = "\xd6\xd0\xce\xc4XY";
        const QByteArray gbk = QByteArray::fromRawData(gbkThenMore, 4);
        QCOMPARE(gbkToQString(gbk), QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"));
        QCOMPARE(ansiToUtf8(gbk), QByteArray::fromHex("e4b8ade69687"));

        static const char utf8ThenMore[] = "\xe4\xb8\xad\xe6\x96\x87XY";
        QCOMPARE(
            utf8ToAnsi(QByteArray::fromRawData(utf8ThenMore, 6)), QByteArray::fromHex("d6d0cec4"));

        // A lead byte cut off by the end of the array.
        static const char cutLead[] = "A\xd6\xd0";
        const QString cut = gbkToQString(QByteArray::fromRawData(cutLead, 2));
        QVERIFY(cut.startsWith(QLatin1Char('A')));
        QVERIFY(!cut.contains(QChar(0x4E2D)));
    }

    // Nothing fails: what the target cannot hold is replaced, and no zero byte appears.
    void replacements_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("ansi");
        // Thai KO KAI is not in GBK.
        QTest::newRow("character outside GBK") << QByteArray("A\xe0\xb8\x81Z") << QByteArray("A?Z");
        QTest::newRow("malformed UTF-8") << QByteArray("A\xffZ") << QByteArray("A?Z");
    }
    void replacements()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, ansi);
        QCOMPARE(utf8ToAnsi(utf8), ansi);
    }

    void invalidGbkIsReplacedNotDropped()
    {
        // 0xFF is never a GBK byte; the text around it survives.
        const QByteArray utf8 = ansiToUtf8(QByteArray("A\xffZ"));
        QVERIFY(utf8.startsWith('A'));
        QVERIFY(utf8.endsWith('Z'));
        QVERIFY(utf8.size() > 2);
        QVERIFY(!utf8.contains('\0'));
        const QString text = gbkToQString(QByteArray("A\xffZ"));
        QCOMPARE(text.size(), 3);
        QCOMPARE(text.front(), QLatin1Char('A'));
        QCOMPARE(text.back(), QLatin1Char('Z'));
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
