// The settings format of quorin.ini and quorin.db against the toolkit's own INI format: the same
// values from the same text, the same text from the same values, and no binary value decoded.
#include "core/IniFormat.h"

#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

// readIniText() and writeIniText() run beside QSettings in its own INI format and the two results
// are compared, so those tables list inputs without expected values. The tests for binary values
// and damaged files state literal results instead, because the toolkit is no model there.
class TestIniFormat : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    int files = 0;

    // A fresh name for every file: QSettings caches a file it has seen by size and time.
    QString newPath() { return dir.filePath(QStringLiteral("f%1.ini").arg(++files)); }

    // Returns an empty path when the file cannot be opened or takes fewer bytes than given. The
    // file closes as f leaves scope, so the data is written out before a caller opens the path.
    QString writeFile(const QByteArray& text)
    {
        const QString path = newPath();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return QString();
        return path;
    }

    // What the toolkit's INI reader makes of text.
    QSettings::SettingsMap toolkitRead(const QByteArray& text)
    {
        QSettings s(writeFile(text), QSettings::IniFormat);
        QSettings::SettingsMap map;
        for (const QString& key : s.allKeys())
            map.insert(key, s.value(key));
        return map;
    }

    QByteArray toolkitWrite(const QSettings::SettingsMap& map)
    {
        const QString path = newPath();
        {
            // QSettings writes its changes at the latest in its destructor, so this inner scope
            // has to end before the file is read below.
            QSettings s(path, QSettings::IniFormat);
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                s.setValue(it.key(), it.value());
        }
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void readsAsTheToolkit_data()
    {
        // Input only: the expected map comes from toolkitRead() at run time. A new row must not
        // hold a complete binary form such as @Variant(...), or readsAsTheToolkit() fails on its
        // binary list.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("sections and keys")
            << QByteArray("top=1\n[General]\ng=2\n[%General]\nx=3\n[a%2Fb]\nc\\d=4\n"
                          "[sec%20x]\nk%20ey=5\n%U00e4=6\n[ spaced ]\n  key  =  value  \n");
        QTest::newRow("repeated section, later key wins")
            << QByteArray("[a]\nk=1\nj=1\n[b]\nk=2\n[a]\nk=3\n");
        QTest::newRow("damaged lines") << QByteArray("[a\nk=1\nno equals\n[b]\nk=2\n[c]]x\nk=3\n");
        QTest::newRow("comments") << QByteArray(
            "; top\n[a]\n;k=0\nk=1 ; after\nq=\"a;b\"\n  ; indented\nj=2;x\n; last");
        QTest::newRow("quotes") << QByteArray(
            "[a]\nk=\" spaced \"\nj=\"a,b=c\"\nm=\"x\"y\nn=\"open\n"
            "o=1\nlast=\"two\nlines\"\n");
        // A doubled backslash here is one in the INI text: \\x41 reaches the reader as \x41, which
        // spells A. The values also break escapes off early, as in \x at a line end, and run them
        // long, as in \x10041.
        QTest::newRow("escapes") << QByteArray(
            "[a]\nk=a\\tb\\nc\\\\d\\\"e\\?\\'\nh=\\x41\\x4a\\x0042z\\x\nw=\\x10041\no=\\101\\1012\n"
            "z=\\0\\q\\\nc=cont\\\r\nnext\nt=keep  \\\nu=end\\x4\n");
        QTest::newRow("blanks") << QByteArray("[a]\nk=  x  \nj=\tx\t\nm=x \\t \nn= ,  \n");
        QTest::newRow("lists") << QByteArray(
            "[a]\nk=a, b,c\nj=\"a, b\", c\nm=, ,\nn=a ,\"b\" ,c\no=@@x, y\np=@@x, @Invalid()\n"
            "q=\"x\" \"y\", z\n");
        // The last value, @Variantx, has no opening bracket and so must not be reported as binary.
        QTest::newRow("at forms") << QByteArray(
            "[a]\nb=@ByteArray(a\\xff\\0z)\ns=@String(a\\0\\x62)\ni=@Invalid()\nr=@Rect(1 2 3 4)\n"
            "z=@Size(5 6)\np=@Point(7 8)\nbad=@Rect(1 2)\nodd=@Rect(1)2 3 4)\nat=@@x\nlone=@\n"
            "open=@ByteArray(x\nv=@Variantx\n");
        QTest::newRow("line ends and BOM")
            << QByteArray("\xef\xbb\xbf[a]\r\nk=1\r\n\r\nj=2\rm=3\n\rn=4\r\n");
        // The mark opens the first key, and the blank after it is the key's.
        QTest::newRow("BOM before a blank") << QByteArray("\xef\xbb\xbf\tk=1\n[a]\nj=2\n");
        // In split a quote falls between the two bytes of one character, C3 and A4, so decoding
        // before the quotes are removed would give different text from decoding after.
        QTest::newRow("UTF-8") << QByteArray("[\xc3\xa4]\n\xc3\xb6=\xe2\x82\xac\nbad=\xff\xc3("
                                             "\nsplit=\xc3\"\xa4\"\nesc=\xe2\\t\x82\xac\n");
        QTest::newRow("empty") << QByteArray();
    }
    void readsAsTheToolkit()
    {
        QFETCH(QByteArray, text);
        QStringList binary;
        const QSettings::SettingsMap ours = readIniText(text, &binary);
        QVERIFY(binary.isEmpty());
        const QSettings::SettingsMap theirs = toolkitRead(text);
        // Keys first: the loop walks the toolkit's map, so an extra key in ours would go unseen
        // there.
        QCOMPARE(ours.keys(), theirs.keys());
        for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
            QVERIFY2(ours.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Everything the tool stores, and the texts that need escapes or quotes.
    void writesAsTheToolkit()
    {
#ifdef Q_OS_WIN
        QSKIP("the toolkit keeps the keys' file order on Windows");
#endif
        QSettings::SettingsMap map;
        map.insert(QStringLiteral("top"), 1);
        map.insert(QStringLiteral("General/x"), true);
        map.insert(QStringLiteral("Config/int"), -42);
        map.insert(QStringLiteral("Config/bool"), false);
        map.insert(QStringLiteral("Config/double"), 1.25);
        map.insert(QStringLiteral("Config/empty"), QString());
        map.insert(QStringLiteral("Config/at"), QStringLiteral("@home"));
        // The length is given because the literal holds a NUL: without it the text would end after
        // the a.
        map.insert(QStringLiteral("Config/nul"), QString::fromLatin1("a\0b1", 4));
        map.insert(QStringLiteral("Config/marks"), QStringLiteral("Pump=1; [hall] \"A\", \\x"));
        map.insert(QStringLiteral("Config/blanks"), QStringLiteral(" x "));
        // The literal is split because \x011 would be read as one hex escape. The digit after the
        // control character tests that the written escape does not swallow it.
        map.insert(QStringLiteral("Config/controls"),
            QStringLiteral("\a\b\f\n\r\t\v\x01"
                           "1"));
        map.insert(QStringLiteral("Config/unicode"), QStringLiteral("ä€😀"));
        // Four bytes, x 00 FF 1, with the length given for the zero byte and the literal split
        // before the digit as above.
        map.insert(QStringLiteral("Config/bytes"),
            QByteArray("x\0\xff"
                       "1",
                4));
        map.insert(QStringLiteral("Config/list"), QStringList { "a", "b,c", " d", "@e" });
        map.insert(QStringLiteral("Config/one"), QStringList { "x" });
        map.insert(QStringLiteral("Config/none"), QStringList());
        map.insert(QStringLiteral("Config/invalid"), QVariant());
        map.insert(QStringLiteral("Config/geometry"), QRect(1, 2, 3, 4));
        map.insert(QStringLiteral("Config/size"), QSize(5, 6));
        map.insert(QStringLiteral("Config/point"), QPoint(7, 8));
        map.insert(QStringLiteral("DeviceList/1/UID"), QStringLiteral("0123"));
        map.insert(QStringLiteral("DeviceList/size"), 1);
        map.insert(QStringLiteral("sec x/k ey%ä"), QStringLiteral("v"));
        const QByteArray text = writeIniText(map);
        QCOMPARE(text, toolkitWrite(map));

        // Read back as the toolkit reads it.
        const QSettings::SettingsMap back = readIniText(text);
        // The comparison is with the toolkit's reading, not with map, since INI text keeps no
        // number or bool types: the stored 1 comes back as the string 1.
        const QSettings::SettingsMap theirs = toolkitRead(text);
        QCOMPARE(back.keys(), theirs.keys());
        for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
            QVERIFY2(back.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The forms the toolkit hands to its stream decoder, however the text spells them.
    void binaryFormsReadAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("variant") << QByteArray("@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
        QTest::newRow("date time") << QByteArray("@DateTime(\\0\\0\\0\\x10\\0)");
        // Hex 40 and octal 100 are both 64, the code of @, so here the binary form shows only
        // after unescaping.
        QTest::newRow("hex at sign") << QByteArray("\\x40Variant(\\0\\0\\0\\t\\x7f)");
        QTest::newRow("octal at sign") << QByteArray("\\100Variant(\\0)");
        QTest::newRow("quoted") << QByteArray("\"@Variant(\\0,\\0)\"");
        QTest::newRow("continued line") << QByteArray("@Vari\\\nant(\\0)");
    }
    void binaryFormsReadAsEmpty()
    {
        QFETCH(QByteArray, value);
        QStringList binary;
        // The value stands once alone and once as a list entry, between plain keys that show
        // whether reading goes on correctly around it.
        const QSettings::SettingsMap map = readIniText(
            "[a]\nbefore=1\nk=" + value + "\nlist=x, " + value + "\nafter=2\n", &binary);
        QCOMPARE(binary, QStringList({ QStringLiteral("a/k"), QStringLiteral("a/list") }));
        // Checked apart from isValid(), because value() returns an invalid variant for a missing
        // key too.
        QVERIFY(map.contains(QStringLiteral("a/k")));
        QVERIFY(!map.value(QStringLiteral("a/k")).isValid());
        QCOMPARE(map.value(QStringLiteral("a/list")).toList(),
            QVariantList({ QStringLiteral("x"), QVariant() }));
        QCOMPARE(map.value(QStringLiteral("a/before")), QVariant(QStringLiteral("1")));
        QCOMPARE(map.value(QStringLiteral("a/after")), QVariant(QStringLiteral("2")));

        // Through the settings class, reading and rewriting the file.
        const QString path = writeFile("[a]\nk=" + value + "\nkept=yes\n");
        {
            QSettings s(path, iniFileFormat());
            QVERIFY(s.contains(QStringLiteral("a/k")));
            QVERIFY(!s.value(QStringLiteral("a/k")).isValid());
            // A change makes the settings class rewrite the file, the untouched keys included.
            s.setValue(QStringLiteral("a/new"), 3);
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The undecoded binary value is written back as @Invalid(), so its original bytes do not
        // outlive a rewrite.
        QCOMPARE(f.readAll(), QByteArray("[a]\nk=@Invalid()\nkept=yes\nnew=3\n"));
    }

    // A damaged line costs that line only: the toolkit would read a file it called damaged as
    // empty here, and the next write would drop every key.
    void damagedFileKeepsItsKeys()
    {
        const QString path = writeFile("[a\nk=1\nno equals\n[b]\nj=2\n");
        {
            QSettings s(path, iniFileFormat());
            QCOMPARE(s.value(QStringLiteral("a/k")).toString(), QStringLiteral("1"));
            s.setValue(QStringLiteral("b/m"), 3);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The header [a still opened its section. The rewrite closes its bracket and drops the
        // line without an equals sign, while k and j stay.
        QCOMPARE(f.readAll(), QByteArray("[a]\nk=1\n\n[b]\nj=2\nm=3\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFormat)
#include "tst_iniformat.moc"
