// The file information a device reports for each file, and the line the file cell makes of it.
#include "editors/FileInfoJson.h"

#include <QtTest>

#include <ctime>

// The tables carry whole FileInfoJson values through QVariant, and addColumn and QFETCH compile
// only for a type known to the meta-type system. The macro belongs at global scope and ahead of
// its first use in parse_data.
Q_DECLARE_METATYPE(FileInfoJson)

namespace {

// Builds an expected value for the tables. Mind the sense of readOnly: it is the reverse of the
// JSON key rw, so a text with "rw":1 is paired with false here.
FileInfoJson info(qint64 time, quint32 size, const QString& type, const QString& encode,
    bool readOnly, const QString& en = QString(), const QString& cn = QString())
{
    FileInfoJson i;
    i.time = time;
    i.size = size;
    i.type = type;
    i.encode = encode;
    i.readOnly = readOnly;
    i.nameEn = en;
    i.nameCn = cn;
    return i;
}

// What a JSON text without usable keys gives.
FileInfoJson defaults()
{
    // An unknown file counts as read-only and as utf8, not as writable with an empty encoding, so
    // a row that expects this also proves that nothing from its text got through.
    return info(0, 0, QString(), QStringLiteral("utf8"), true);
}

// A file information text whose description holds the given members.
QString withDescription(const QString& members)
{
    // The members come without their own braces, and an empty string gives an empty description
    // object. Time 100 and size 10 are always present, so the rows also show that an odd
    // description leaves the outer values alone.
    return QStringLiteral(R"({"time":100,"size":10,"jsonstr":{%1}})").arg(members);
}

// Changing the variable alone is not enough to rely on: tzset makes the C library read TZ again,
// so local times computed afterwards use the new zone.
void setTimeZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

// Feeds JSON texts to parseFileInfoJson and checks the fields it yields, the text and Lua flags
// derived from the type, and the line fileInfoLine makes of the result. QtTest runs a test once
// per row of the function with the same name plus _data. The line test changes the time zone of
// the whole process, so that state is shared until the cleanup at the end.
class TestFileInfoJson : public QObject
{
    Q_OBJECT
private slots:
    // Runs once after the last test. The line test leaves TZ at the zone of its last row, and this
    // takes the variable away again.
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FileInfoJson>("expected");

        const QString u8 = QStringLiteral("utf8");
        QTest::newRow("complete lua file")
            << QStringLiteral(R"({"time":1700000000,"size":1234,"jsonstr":{"type":"lua",)"
                              R"("encode":"gbk","rw":1,"en":"Main script","cn":"主脚本"}})")
            << info(1700000000, 1234, QStringLiteral("lua"), QStringLiteral("gbk"), false,
                   QStringLiteral("Main script"), QStringLiteral("主脚本"));
        // The unknown values are an array and an object, so skipping them must work for nested
        // values too. The missing encode still gives utf8.
        QTest::newRow("unknown keys ignored") << QStringLiteral(
            R"({"time":5,"size":6,"extra":[1],"jsonstr":{"type":"txt",)"
            R"("rw":1,"more":{}}})") << info(5, 6, QStringLiteral("txt"), u8, false);

        // type: compared exactly later on, so kept exactly here.
        QTest::newRow("type in capitals")
            << withDescription(R"("type":"TXT")") << info(100, 10, "TXT", u8, true);
        QTest::newRow("type not a string")
            << withDescription(R"("type":1)") << info(100, 10, QString(), u8, true);

        // encode: absent means utf8; present with another type means empty.
        QTest::newRow("encode absent")
            << withDescription(R"("type":"txt")") << info(100, 10, "txt", u8, true);
        QTest::newRow("encode GBK kept as written")
            << withDescription(R"("encode":"GBK")") << info(100, 10, QString(), "GBK", true);
        QTest::newRow("encode a number")
            << withDescription(R"("encode":936)") << info(100, 10, QString(), QString(), true);
        // An explicit null counts as present, so the result is empty and not the utf8 of an absent
        // key.
        QTest::newRow("encode null")
            << withDescription(R"("encode":null)") << info(100, 10, QString(), QString(), true);

        // rw: only the number 1 makes the file writable.
        QTest::newRow("rw 1") << withDescription(R"("rw":1)") << info(100, 10, {}, u8, false);
        QTest::newRow("rw 0") << withDescription(R"("rw":0)") << info(100, 10, {}, u8, true);
        QTest::newRow("rw 2") << withDescription(R"("rw":2)") << info(100, 10, {}, u8, true);
        QTest::newRow("rw string 1")
            << withDescription(R"("rw":"1")") << info(100, 10, {}, u8, true);
        QTest::newRow("rw true") << withDescription(R"("rw":true)") << info(100, 10, {}, u8, true);
        // Cutting the fraction off would turn 1.5 into 1 and make the file writable, so the number
        // has to be compared before any conversion to an integer.
        QTest::newRow("rw 1.5") << withDescription(R"("rw":1.5)") << info(100, 10, {}, u8, true);
        QTest::newRow("rw missing") << withDescription(QString()) << info(100, 10, {}, u8, true);

        // Names: strings only.
        QTest::newRow("names of another type")
            << withDescription(R"("en":1,"cn":["x"])") << info(100, 10, {}, u8, true);

        // size: an integral number within the signed 32-bit range.
        QTest::newRow("size largest")
            << QStringLiteral(R"({"size":2147483647})") << info(0, 2147483647u, {}, u8, true);
        // This is one more than the largest accepted value. The unsigned field could hold it, yet
        // the result is 0.
        QTest::newRow("size past 32 bits")
            << QStringLiteral(R"({"size":2147483648})") << defaults();
        // Stored unchecked in the unsigned field, -1 would become 4294967295.
        QTest::newRow("size negative") << QStringLiteral(R"({"size":-1})") << defaults();
        // A fraction drops the whole value: the result is 0, not 12.
        QTest::newRow("size fraction") << QStringLiteral(R"({"size":12.5})") << defaults();
        QTest::newRow("size string") << QStringLiteral(R"({"size":"12"})") << defaults();

        // time: a 64-bit count of seconds.
        QTest::newRow("time past 32 bits")
            << QStringLiteral(R"({"time":4102444800})") << info(4102444800LL, 0, {}, u8, true);
        QTest::newRow("time string") << QStringLiteral(R"({"time":"100"})") << defaults();
        QTest::newRow("time fraction") << QStringLiteral(R"({"time":1.5})") << defaults();

        // Shapes of the document.
        QTest::newRow("array") << QStringLiteral("[1,2,3]") << defaults();
        QTest::newRow("no jsonstr, size and time taken")
            << QStringLiteral(R"({"time":100,"size":10})") << info(100, 10, {}, u8, true);
        // The description here is a string that itself contains JSON. It is not unpacked: its
        // "rw":1 has no effect and the file stays read-only.
        QTest::newRow("jsonstr a string")
            << QStringLiteral("{\"jsonstr\":\"{\\\"rw\\\":1}\"}") << defaults();
        QTest::newRow("empty object") << QStringLiteral("{}") << defaults();
    }
    // QVERIFY leaves the function when there is no result, so the dereferences after it are
    // reached only with a value. Comparing field by field makes a failure name the field that
    // differs.
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(FileInfoJson, expected);
        const auto parsed = parseFileInfoJson(text);
        QVERIFY(parsed);
        QCOMPARE(parsed->time, expected.time);
        QCOMPARE(parsed->size, expected.size);
        QCOMPARE(parsed->type, expected.type);
        QCOMPARE(parsed->encode, expected.encode);
        QCOMPARE(parsed->readOnly, expected.readOnly);
        QCOMPARE(parsed->nameEn, expected.nameEn);
        QCOMPARE(parsed->nameCn, expected.nameCn);
    }

    // These texts are not valid JSON and must give no result at all. That differs from "[]" or
    // "{}", which are valid but hold no usable keys and give the default values.
    void parseErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain text") << QStringLiteral("file info");
        // The inner object is closed and only the outer brace is missing.
        QTest::newRow("cut short") << QStringLiteral(R"({"time":1,"jsonstr":{"rw":1})");
        QTest::newRow("trailing comma") << QStringLiteral(R"({"time":1,})");
    }
    void parseErrors()
    {
        QFETCH(QString, text);
        QVERIFY(!parseFileInfoJson(text));
    }

    // Only the exact lower-case words make a text file.
    void fileKinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("lua");
        QTest::newRow("txt") << "txt" << true << false;
        QTest::newRow("lua") << "lua" << true << true;
        QTest::newRow("TXT") << "TXT" << false << false;
        QTest::newRow("Lua") << "Lua" << false << false;
        QTest::newRow("bin") << "bin" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void fileKinds()
    {
        QFETCH(QString, type);
        QFETCH(bool, text);
        QFETCH(bool, lua);
        // The inner arg puts the type into a member, the outer one puts that member into the
        // description. Going through the parser also shows that it does not change the case of the
        // type on the way.
        const auto parsed
            = parseFileInfoJson(withDescription(QStringLiteral(R"("type":"%1")").arg(type)));
        QVERIFY(parsed);
        QCOMPARE(parsed->isTextFile(), text);
        QCOMPARE(parsed->isLua(), lua);
    }

    // The expected line depends on the zone, so each row names its own TZ value.
    void line_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("line");

        const QString full = QStringLiteral(
            R"({"time":1700000000,"size":1234,"jsonstr":{"en":"Main script","cn":"主脚本"}})");
        QTest::newRow("english") << QByteArray("UTC") << full << false
                                 << QStringLiteral(
                                        "Main script,file size: 1234, date: 11-14-2023 22:13:20");
        // The Chinese form differs in more than its words: the date runs year, month, day and its
        // punctuation is full-width, apart from the plain comma after the name.
        QTest::newRow("chinese") << QByteArray("UTC") << full << true
                                 << QStringLiteral(
                                        "主脚本,文件大小：1234，日期：2023-11-14 22:13:20");
        // In a POSIX TZ value the number is what is added to local time to reach UTC, so XST-8
        // lies eight hours ahead: 22:13:20 on the 14th becomes 06:13:20 on the 15th.
        QTest::newRow("local time east of UTC")
            << QByteArray("XST-8") << full << true
            << QStringLiteral("主脚本,文件大小：1234，日期：2023-11-15 06:13:20");
        // An array parses to the defaults, so the name is empty and the line begins with the
        // comma.
        QTest::newRow("time 0 in UTC, array")
            << QByteArray("UTC") << QStringLiteral("[]") << false
            << QStringLiteral(",file size: 0, date: 01-01-1970 00:00:00");
        // The Chinese line does not fall back to the English name: "Log" is left out.
        QTest::newRow("chinese family, only en given")
            << QByteArray("UTC") << QStringLiteral(R"({"size":7,"jsonstr":{"en":"Log"}})") << true
            << QStringLiteral(",文件大小：7，日期：1970-01-01 00:00:00");
        // XST5 lies five hours behind UTC, which moves second 0 to 19:00 on the last day of 1969.
        QTest::newRow("time 0 west of UTC")
            << QByteArray("XST5") << QStringLiteral("{}") << false
            << QStringLiteral(",file size: 0, date: 12-31-1969 19:00:00");
        // Filling the line by chained arg calls would let a later call replace the %2 or %3 that
        // came in with the name.
        QTest::newRow("placeholders in a name stay")
            << QByteArray("UTC") << QStringLiteral(R"({"jsonstr":{"en":"a%2b%3"}})") << false
            << QStringLiteral("a%2b%3,file size: 0, date: 01-01-1970 00:00:00");
        QTest::newRow("largest size in unsigned decimal")
            << QByteArray("UTC") << QStringLiteral(R"({"size":2147483647})") << false
            << QStringLiteral(",file size: 2147483647, date: 01-01-1970 00:00:00");
    }
    void line()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, text);
        QFETCH(bool, chinese);
        QFETCH(QString, line);
        // The zone has to be in place before fileInfoLine turns the seconds into a local date.
        // Setting it in every row keeps a row from depending on the one before.
        setTimeZone(tz.constData());
        const auto parsed = parseFileInfoJson(text);
        QVERIFY(parsed);
        QCOMPARE(fileInfoLine(*parsed, chinese), line);
    }
};

// No widgets are involved, so a QCoreApplication is enough and the test runs without a display.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestFileInfoJson)
#include "tst_fileinfojson.moc"
