// Interface language switches against translation files made for the test with lrelease.
#include "core/LanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The pair names the one message in the files compile() writes. Lookup uses the same pair, and if
// either part differed, translate() would return the source text.
const char* const kContext = "LanguageTest";
const char* const kSource = "Hello";

// Shows which translator is in effect: without a match translate() returns the plain Hello.
QString hello()
{
    return QCoreApplication::translate(kContext, kSource);
}

// Looks in Qt's own binaries folder, then in a usual Linux folder, then on the PATH, and returns
// an empty string if none has it.
QString findLrelease()
{
    const QString qtBin = QLibraryInfo::path(QLibraryInfo::BinariesPath);
    for (const QString& dir : { qtBin, QStringLiteral("/usr/lib/qt6/bin") }) {
        const QString path = dir + QStringLiteral("/lrelease");
        if (QFileInfo(path).isExecutable())
            return path;
    }
    // The names that carry a 6 come first, because a plain lrelease on the PATH may belong to
    // another Qt.
    for (const char* name : { "lrelease-qt6", "lrelease6", "lrelease" }) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

} // namespace

// The manager is one object for the whole process, so a language or folder set by one test would
// carry into the next; cleanup() undoes both. initTestCase() compiles a small .qm per code into
// store, folderWith() copies a chosen few into a fresh folder, and the tests switch languages
// against such folders.
class TestLanguageManager : public QObject
{
    Q_OBJECT
private:
    LanguageManager* lm() const { return LanguageManager::instance(); }
    QTemporaryDir store; // one compiled .qm per code: <code>.qm
    QString lrelease;

    // The translation of "Hello" each compiled file carries.
    static QString translationFor(const QString& code) { return QStringLiteral("Hello/") + code; }

    // Writes a .ts source and runs lrelease on it. The lrelease path must be set by then, which
    // initTestCase() does.
    bool compile(const QString& code)
    {
        const QString ts = store.filePath(code + QStringLiteral(".ts"));
        QFile f(ts);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"%1\">\n<context>\n"
                           "<name>%2</name>\n<message>\n<source>%3</source>\n"
                           "<translation>%4</translation>\n</message>\n</context>\n</TS>\n")
                .arg(code, QLatin1String(kContext), QLatin1String(kSource), translationFor(code))
                .toUtf8());
        // Closed before the process starts, so that lrelease reads the whole text and not just
        // what has left the buffer so far.
        f.close();
        QProcess p;
        p.start(lrelease,
            { QStringLiteral("-silent"), ts, QStringLiteral("-qm"), store.filePath(code + ".qm") });
        // waitForFinished() is also false when the program could not start or runs past 30000 ms.
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0 && QFile::exists(store.filePath(code + ".qm"));
    }

    // A fresh translation folder holding quorin_<code>.qm for the codes given.
    QString folderWith(QTemporaryDir& dir, const QStringList& codes)
    {
        // No codes is a valid request: it yields the path of an empty folder, while an empty
        // string means a copy failed. The caller's dir owns the files.
        for (const QString& c : codes) {
            if (!QFile::copy(store.filePath(c + ".qm"), dir.filePath("quorin_" + c + ".qm")))
                return QString();
        }
        return dir.path();
    }

private slots:
    // Must stay first: nothing has touched the manager yet.
    void beforeAnyCall()
    {
        // QtTest runs initTestCase() before this even though it stands lower in the class, so that
        // function must not touch the manager either.
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("en"));
        QVERIFY(!lm()->hasTranslator());
        QCOMPARE(LanguageManager::instance(), lm());
        QVERIFY(!lm()->parent());
    }

    // A skip here skips the whole class, since the switching tests would have no files to copy.
    void initTestCase()
    {
        QVERIFY(store.isValid());
        lrelease = findLrelease();
        if (lrelease.isEmpty())
            QSKIP("lrelease from Qt 6 is not installed; no translation files can be made");
        for (const char* code : { "fr", "de", "en", "en_US" })
            QVERIFY2(compile(QString::fromLatin1(code)), code);
    }

    // Runs after each test function and each data row. defaultFolderIsBesideTheExecutable() relies
    // on the folder being cleared here.
    void cleanup()
    {
        lm()->setLanguage(QStringLiteral("en"));
        lm()->setTranslationDirectory(QString());
    }

    void switches_data()
    {
        // files lists the codes that get a .qm, ok is what setLanguage() returns, and current and
        // shown are the state after it.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("shown"); // "Hello" translated, or the source text

        QTest::newRow("fr") << QStringList { "fr", "de" } << "fr" << true << "fr"
                            << "Hello/fr";
        QTest::newRow("missing file") << QStringList { "de" } << "fr" << false << "en"
                                      << "Hello";
        QTest::newRow("empty folder") << QStringList {} << "de" << false << "en"
                                      << "Hello";
        // en_US is not English to the manager: it looks for quorin_en_US.qm, then quorin_en.qm.
        QTest::newRow("en_US, neither file") << QStringList { "fr" } << "en_US" << false << "en"
                                             << "Hello";
        // The current language is the code asked for, en_US, though the text comes from the
        // shorter quorin_en.qm.
        QTest::newRow("en_US, quorin_en.qm") << QStringList { "en" } << "en_US" << true << "en_US"
                                             << "Hello/en";
        QTest::newRow("en_US, both files")
            << QStringList { "en", "en_US" } << "en_US" << true << "en_US"
            << "Hello/en_US";
        QTest::newRow("de_DE finds quorin_de.qm")
            << QStringList { "de" } << "de_DE" << true << "de_DE"
            << "Hello/de";
        // The folder does hold quorin_en.qm, so a plain Hello proves that it is not in use.
        QTest::newRow("English reads no file") << QStringList { "en" } << "en" << true << "en"
                                               << "Hello";
        QTest::newRow("EN is not English") << QStringList { "fr" } << "EN" << false << "en"
                                           << "Hello";
        QTest::newRow("empty code") << QStringList { "fr" } << "" << false << "en"
                                    << "Hello";
    }
    void switches()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QFETCH(QString, current);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString folder = folderWith(dir, files);
        QVERIFY(!folder.isEmpty());
        lm()->setTranslationDirectory(folder);

        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QCOMPARE(lm()->setLanguage(code), ok);
        // A failed switch falls back to English without a signal.
        QCOMPARE(spy.count(), ok ? 1 : 0);
        QCOMPARE(lm()->currentLanguage(), current);
        QCOMPARE(lm()->hasTranslator(), ok && code != "en");
        QCOMPARE(hello(), shown);
    }

    void englishAlwaysAnnounced()
    {
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(lm()->setLanguage("en"));
        QVERIFY(lm()->setLanguage("en")); // already current: announced again
        QCOMPARE(spy.count(), 2);
        QVERIFY(!lm()->hasTranslator());
    }

    void englishAfterFrench()
    {
        QTemporaryDir dir;
        lm()->setTranslationDirectory(folderWith(dir, { "fr" }));
        QVERIFY(lm()->setLanguage("fr"));
        QCOMPARE(hello(), QStringLiteral("Hello/fr"));
        // Made after the switch to French, so the one signal counted is that of English.
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(lm()->setLanguage("en"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!lm()->hasTranslator());
        QCOMPARE(hello(), QStringLiteral("Hello"));
    }

    // A failed switch does not keep the old language: French is dropped and English becomes
    // current.
    void germanMissingAfterFrench()
    {
        QTemporaryDir dir;
        lm()->setTranslationDirectory(folderWith(dir, { "fr" }));
        QVERIFY(lm()->setLanguage("fr"));
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("fr"));
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(!lm()->setLanguage("de"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("en"));
        QVERIFY(!lm()->hasTranslator());
        QCOMPARE(hello(), QStringLiteral("Hello")); // the French translator is gone
    }

    // One translator at a time: switching between two languages never stacks them.
    void switchReplacesTranslator()
    {
        QTemporaryDir dir;
        lm()->setTranslationDirectory(folderWith(dir, { "fr", "de" }));
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(lm()->setLanguage("fr"));
        QVERIFY(lm()->setLanguage("de"));
        QCOMPARE(hello(), QStringLiteral("Hello/de"));
        QVERIFY(lm()->setLanguage("fr"));
        QCOMPARE(hello(), QStringLiteral("Hello/fr"));
        QCOMPARE(spy.count(), 3);
        // The translators are children of the manager. No event loop runs here, so the old one has
        // to be gone when setLanguage() returns; a deferred deletion would leave more than one.
        QCOMPARE(lm()->findChildren<QTranslator*>().size(), 1);
        QVERIFY(lm()->setLanguage("en"));
        QCOMPARE(lm()->findChildren<QTranslator*>().size(), 0);
    }

    // The file exists but does not load, and the result is the same as for a missing one.
    void unreadableFile()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("quorin_it.qm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a translation file");
        f.close();
        lm()->setTranslationDirectory(dir.path());
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(!lm()->setLanguage("it"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("en"));
        QVERIFY(!lm()->hasTranslator());
    }

    // The shortening fall-back applies to the file name only: a folder whose own name has
    // "_" or "." must not lead it to a file outside the folder.
    void folderNameNeverShortened()
    {
        // QTranslator shortens a name it cannot find at "_" and ".". Applied to the whole path
        // lang_x.d/quorin_de, that would lead to lang_x.qm and then lang.qm, so German decoys are
        // placed there and the switch must still fail.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("lang_x.d"));
        QVERIFY(QFile::copy(store.filePath("de.qm"), root.filePath("lang.qm")));
        QVERIFY(QFile::copy(store.filePath("de.qm"), root.filePath("lang_x.qm")));
        lm()->setTranslationDirectory(root.filePath("lang_x.d"));
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(!lm()->setLanguage("de"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(hello(), QStringLiteral("Hello"));
    }

    void defaultFolderIsBesideTheExecutable()
    {
        // Without a folder of its own the manager reads appDirectory/translation, where no
        // quorin_zz file exists.
        QSignalSpy spy(lm(), &LanguageManager::languageChanged);
        QVERIFY(!lm()->setLanguage("zz"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("en"));
    }
};

// A core application is enough: translate() and the executable's folder need no GUI.
QTEST_GUILESS_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
