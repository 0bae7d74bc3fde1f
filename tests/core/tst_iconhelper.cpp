// Icon fonts: the process-wide instances, the code point ranges, and the fallback for families
// the program does not carry.
#include "core/IconHelper.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const shippedFont = ":/font/fontawesome-webfont.ttf";

// At namespace scope because a Qt message handler is a plain function pointer and cannot capture a
// local counter.
int messageCount = 0;
void countMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++messageCount;
}

// A file that cannot be opened gives an empty array; the raw font made from it is then invalid,
// which the caller checks.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the slots in the order of their declaration. The first test depends on that, and it
// also sets the member that the second one reads.
class TestIconHelper : public QObject
{
    Q_OBJECT
private slots:
    // Must run first: nothing may have created the instances yet.
    void getFontAwesomeCreatesAllInstances()
    {
        // Must be asked before the first IconHelper call, because loading the embedded font would
        // add the same family to the database.
        systemHasFontAwesome = QFontDatabase::families().contains(QStringLiteral("FontAwesome"));
        // The families we do not ship are reported once each, in table order.
        QTest::ignoreMessage(QtDebugMsg, "load iconfont error");
        // An announced message that never arrives fails the test, so these lines demand each
        // report as well as hide it.
        QTest::ignoreMessage(QtDebugMsg, "load Font Awesome 6 Pro Regular error");
        QTest::ignoreMessage(QtDebugMsg, "load pe-icon-set-weather error");
        const QFont fa = IconHelper::getFontAwesome();
        QCOMPARE(fa.family(), QStringLiteral("FontAwesome"));
        QCOMPARE(fa.hintingPreference(), QFont::PreferNoHinting);
        QVERIFY(!fa.italic());

        // Later calls create nothing and report nothing again.
        messageCount = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countMessage);
        IconHelper::initFonts();
        (void)IconHelper::getFontAwesome();
        // The previous handler goes back before the comparison, so that a failure is reported
        // through the usual channel.
        qInstallMessageHandler(previous);
        QCOMPARE(messageCount, 0);
        // Comparing pointers shows that both codes share one instance; 0x41 lies outside the
        // ranges of the other family and falls back to Font Awesome.
        QCOMPARE(IconHelper::helperForIcon(0xF00D), IconHelper::helperForIcon(0x41));
    }

    // A family the system already has is used as it is, and the resource is then not loaded.
    void systemFamilyWinsOverResource()
    {
        IconHelper* fa = IconHelper::helperForIcon(0xF00D);
        QVERIFY(fa->isAvailable());
        // Exactly one source is used: the file counts as loaded only if the system lacked the
        // family beforehand.
        QCOMPARE(fa->loadedFromFile(), !systemHasFontAwesome);
    }

    void helperForIcon_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("family");
        const QString iconfont = QStringLiteral("iconfont");
        const QString fa = QStringLiteral("FontAwesome");
        // The first four rows are the ends of two ranges, E502 to E792 and E8D6 to EA5C; the next
        // four are the codes just outside them, which must fall back to FontAwesome.
        QTest::newRow("E502") << 0xE502 << iconfont;
        QTest::newRow("E792") << 0xE792 << iconfont;
        QTest::newRow("E8D6") << 0xE8D6 << iconfont;
        QTest::newRow("EA5C") << 0xEA5C << iconfont;
        QTest::newRow("E501") << 0xE501 << fa;
        QTest::newRow("E793") << 0xE793 << fa;
        QTest::newRow("E8D5") << 0xE8D5 << fa;
        QTest::newRow("EA5D") << 0xEA5D << fa;
        QTest::newRow("F00D") << 0xF00D << fa;
        QTest::newRow("0041") << 0x0041 << fa;
    }
    void helperForIcon()
    {
        QFETCH(int, code);
        QFETCH(QString, family);
        QCOMPARE(IconHelper::helperForIcon(quint16(code))->familyName(), family);
    }

    void eachButtonKeepsItsOwnSize()
    {
        QPushButton a, b;
        QVERIFY(IconHelper::setIcon(&a, IconHelper::GlyphAdd, 12));
        QVERIFY(IconHelper::setIcon(&b, IconHelper::GlyphDelete, 20));
        QCOMPARE(a.font().pixelSize(), 12);
        QCOMPARE(b.font().pixelSize(), 20);
        QCOMPARE(a.font().family(), QStringLiteral("FontAwesome"));
        QCOMPARE(a.text(), QString(QChar(0xF067)));
        QCOMPARE(b.text(), QString(QChar(0xF00D)));
        // The shared helper holds the size of the latest call, here 20 from button b. Button a
        // still has 12 because it was given a font of its own, not a reference to the shared one.
        QCOMPARE(IconHelper::helperForIcon(0xF067)->iconFont().pixelSize(), 20);
    }

    // Without the glyph's font, or without the glyph in it, the button keeps its text.
    void missingGlyphKeepsButtonText_data()
    {
        QTest::addColumn<int>("code");
        // E600 lies between E502 and E792 and so belongs to iconfont, which is not available; the
        // other two rows reach an available font that lacks the glyph.
        QTest::newRow("family not shipped") << 0xE600;
        QTest::newRow("past the last Font Awesome 4.7 glyph") << 0xF2F0;
        QTest::newRow("unassigned inside the range") << 0xF0FF;
    }
    void missingGlyphKeepsButtonText()
    {
        QFETCH(int, code);
        QPushButton btn(QStringLiteral("Add"));
        const QFont before = btn.font();
        // The glyph must be checked before the button is touched, or a refused call would leave it
        // with a changed font or text.
        QVERIFY(!IconHelper::setIcon(&btn, quint16(code), 12));
        QCOMPARE(btn.text(), QStringLiteral("Add"));
        QCOMPARE(btn.font(), before);
    }

    void nullButtonIsRefused() { QVERIFY(!IconHelper::setIcon(nullptr, IconHelper::GlyphAdd, 12)); }

    // The embedded file is the family the table names and holds every glyph the buttons use.
    void shippedFontHoldsTheGlyphs_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("view password (eye)") << int(IconHelper::GlyphViewPassword);
        QTest::newRow("add") << int(IconHelper::GlyphAdd);
        QTest::newRow("edit") << int(IconHelper::GlyphEdit);
        QTest::newRow("delete") << int(IconHelper::GlyphDelete);
        QTest::newRow("select file") << int(IconHelper::GlyphSelectFile);
        QTest::newRow("certificate info") << int(IconHelper::GlyphCertInfo);
    }
    void shippedFontHoldsTheGlyphs()
    {
        QFETCH(int, code);
        // Built from the bytes of the resource, past the font database, so a FontAwesome installed
        // on the system cannot stand in for a broken embedded file.
        const QRawFont raw(readAll(QString::fromLatin1(shippedFont)), 12);
        QVERIFY2(raw.isValid(), "the Font Awesome resource is missing or unreadable");
        QCOMPARE(raw.familyName(), QStringLiteral("FontAwesome"));
        QVERIFY(raw.supportsCharacter(uint(code)));
        QPushButton btn;
        QVERIFY(IconHelper::setIcon(&btn, quint16(code), 12));
    }

    void unreadableFileGivesDefaultFont_data()
    {
        QTest::addColumn<bool>("garbageFile");
        QTest::newRow("not a font") << true;
        // The file is never created in this row; a missing file and an unreadable one must end the
        // same way.
        QTest::newRow("no such file") << false;
    }
    void unreadableFileGivesDefaultFont()
    {
        QFETCH(bool, garbageFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.ttf"));
        if (garbageFile) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is no font");
        }
        QTest::ignoreMessage(QtDebugMsg, "load No Such Icons error");
        // The report comes from the constructor, so the expected message has to be announced
        // before this line.
        const IconHelper h(path, QStringLiteral("No Such Icons"));
        QVERIFY(!h.isAvailable());
        QVERIFY(!h.loadedFromFile());
        QCOMPARE(h.iconFont(), QFont());
    }

    // A font file that does not hold the family asked for leaves the family missing.
    void fileOfAnotherFamily()
    {
        QTest::ignoreMessage(QtDebugMsg, "load Other Icons error");
        // The file itself is a valid font, but its family is FontAwesome. Success is judged by the
        // family asked for, so loadedFromFile() is false as well.
        const IconHelper h(QString::fromLatin1(shippedFont), QStringLiteral("Other Icons"));
        QVERIFY(!h.isAvailable());
        QVERIFY(!h.loadedFromFile());
        QCOMPARE(h.iconFont(), QFont());
    }

private:
    // Set by the first test and read by the second, so the second relies on the first having run.
    bool systemHasFontAwesome = false;
};

QTEST_MAIN(TestIconHelper)
#include "tst_iconhelper.moc"
