// Interface languages: the item-name table and its lookup, the "Language" menu and the switch,
// and the shipped translation files.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/ItemTranslations.h"
#include "core/LanguageManager.h"
#include "core/Logging.h"
#include "core/MachineId.h"
#include "devicelist/Datagram.h"
#include "devicelist/MainWindow.h"
#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QUdpSocket>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>

namespace {

// The macro has to expand to a string literal, because QStringLiteral joins the two parts at
// compile time.
const QString kBuiltTranslations = QStringLiteral(QUORIN_BINARY_DIR "/translation");
// Each code completes the file names quorin_<code>.qm and quorin_<code>.ts. English is absent
// because the source texts are already English; the menu check expects it as an extra first entry.
const QStringList kShippedCodes = { "de", "fr", "it", "es", "pt", "ro", "ja", "ko", "zh_CN" };

// Prefers the tool of the Qt installation in use, then a fixed directory, then the search path.
// The result is empty when none of them has it, and smallTranslationFile() then skips itself.
QString findLrelease()
{
    const QString qtBin = QLibraryInfo::path(QLibraryInfo::BinariesPath);
    for (const QString& dir : { qtBin, QStringLiteral("/usr/lib/qt6/bin") }) {
        const QString path = dir + QStringLiteral("/lrelease");
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return QStandardPaths::findExecutable(QStringLiteral("lrelease"));
}

// Collects what the diagnostic lines print while it lives.
class LogCapture
{
public:
    // The temporary file is opened for both writing and reading, so the same handle can serve the
    // diagnostic output and text(). It disappears once closed.
    LogCapture()
        : file(std::tmpfile())
    {
        setDiagnosticStream(file);
    }
    ~LogCapture()
    {
        // The stream goes back to stdout before the file is closed; in the other order a
        // diagnostic line could be written to a closed handle. The target is stdout itself, not
        // whatever stream was set earlier, so captures do not nest.
        setDiagnosticStream(stdout);
        std::fclose(file);
    }
    // Returns everything printed since construction, not just what came after the previous call,
    // because each call starts again at the beginning of the file.
    QByteArray text()
    {
        std::fflush(file);
        std::rewind(file);
        QByteArray all;
        char buf[512];
        size_t n;
        // Reading on until nothing is left also leaves the position at the end. C allows a write
        // directly after a read that hit end of file, so later diagnostic lines append and text()
        // can be called again.
        while ((n = std::fread(buf, 1, sizeof buf, file)) > 0)
            all.append(buf, qsizetype(n));
        return all;
    }

private:
    FILE* file;
};

// Null has two causes: the window has no language group, or the group exists but no entry is
// checked. fullLocaleNameMarksNothing() relies on the second.
QAction* checkedLanguage(MainWindow& w)
{
    return w.languageGroup ? w.languageGroup->checkedAction() : nullptr;
}

} // namespace

// Qt Test runs each private slot as a test function and calls init() and cleanup() around every
// one, and around every row of a _data table. The language code, the item table, the configuration
// and the language manager are global, so what one test sets could reach the next unless these two
// put it back.
class TestLanguages : public QObject
{
    Q_OBJECT
private:
    // Not released in cleanup(), so the directory outlives the test that used it and goes when
    // init() assigns the next one or the object is destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;

    // One instance serves the whole process, so its language and directory outlast a test;
    // cleanup() resets both.
    LanguageManager* lm() const { return LanguageManager::instance(); }

    // The window with an empty application password, typed in by the recorder.
    void prepareWindow(quint8 showLanguageMenu)
    {
        // The settings and the dialog handler have to be in place before a MainWindow is
        // constructed, since the login runs during construction. Tests therefore call this first
        // and check w.accepted right after.
        appConfig().showLanguageMenu = showLanguageMenu;
        appConfig().noAppPassword = false;
        // The login dialog is recognised by its object name. A dialog with a different name is
        // answered with Rejected, so an unexpected prompt cannot block the run.
        rec->dialogHandler = [](QDialog* dlg) {
            if (dlg->objectName() != QLatin1String("Login"))
                return int(QDialog::Rejected);
            dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd1"))->clear();
            dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            // Passes on the result that the click produced instead of assuming acceptance, so a
            // refused login shows up in w.accepted.
            return dlg->result();
        };
    }

    // Searches by the code stored in the action's data, since the visible texts are names in each
    // language's own script. An unknown code gives null.
    QAction* languageAction(MainWindow& w, const QString& code)
    {
        for (QAction* a : w.languageActions)
            if (a->data().toString() == code)
                return a;
        return nullptr;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        ItemTranslations.clear();
        // Index 0 names the root of the device tree. Inserting moves existing names up by one.
        // switchLanguage() later checks that this entry stays English while the root item's text
        // changes.
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        rec = std::make_unique<PromptRecorder>();
        // The directory comes before the language because a language's file is looked up there
        // when it is set. Starting from English gives every test the same initial state.
        lm()->setTranslationDirectory(kBuiltTranslations);
        lm()->setLanguage(QStringLiteral("en"));
    }
    void cleanup()
    {
        lm()->setLanguage(QStringLiteral("en"));
        lm()->setTranslationDirectory(QString());
        // The language-change events of the removed translator must not reach a later window.
        QCoreApplication::sendPostedEvents();
        ItemTranslations.clear();
        rec.reset();
    }

    // ---- the table, with a stand-in translation ----

    void tableFollowsLanguageCode_data()
    {
        // Codes that begin with "en" or "zh_CN" expect an empty table, including longer forms such
        // as zh_CN.UTF-8. zh_TW does not share the zh_CN prefix and gets the full 212 entries, as
        // does upper-case "EN".
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("size");
        QTest::newRow("en") << "en" << 0;
        QTest::newRow("en_US") << "en_US" << 0;
        QTest::newRow("zh_CN") << "zh_CN" << 0;
        QTest::newRow("zh_CN.UTF-8") << "zh_CN.UTF-8" << 0;
        QTest::newRow("zh_TW") << "zh_TW" << 212;
        QTest::newRow("de") << "de" << 212;
        QTest::newRow("de_DE") << "de_DE" << 212;
        QTest::newRow("EN (prefixes are case-sensitive)") << "EN" << 212;
    }
    void tableFollowsLanguageCode()
    {
        QFETCH(QString, code);
        QFETCH(int, size);
        // The callback plays the translator. The angle brackets make each result differ from its
        // source, so a value shows exactly which source text was asked for.
        const ItemTranslationTable t = buildItemTranslations(
            code, [](const char* s) { return QStringLiteral("<") + QLatin1String(s) + ">"; });
        QCOMPARE(t.size(), size);
        if (size) {
            QCOMPARE(t.value("Time zone"), QStringLiteral("<Time zone>"));
            // The key is the item name, while the translated text comes from the row's own source
            // spelling "ceter". The odd spelling must therefore appear in the value but not as a
            // key, which the last check confirms.
            QCOMPARE(t.value("TCP center 2 TLS verify type"),
                QStringLiteral("<TCP ceter 2 TLS verify type>"));
            QCOMPARE(t.value("Level 3 low alarm message"),
                QStringLiteral("<Level 3 low warning message>"));
            QVERIFY(!t.contains("TCP ceter 2 TLS verify type"));
        }
    }

    void rowsAndTheirSourceTexts()
    {
        const auto& rows = itemNameRows();
        QSet<QByteArray> keys;
        QMap<QByteArray, QByteArray> differing;
        int reportInterval = 0;
        for (const ItemNameRow& r : rows) {
            keys.insert(r.key);
            // A row's source is null when the item name itself is the text to translate, so the
            // map gathers just the rows where the two differ.
            if (r.source)
                differing.insert(r.key, r.source);
            // The comparison adds 1 for a match and 0 otherwise, counting how often this name
            // occurs.
            reportInterval += QByteArray(r.key) == "Report interval(seconds)";
        }
        // 213 rows but 212 distinct names: "Report interval(seconds)" occurs twice, which accounts
        // for the one missing key and for the table size of 212 used throughout.
        QCOMPARE(int(rows.size()), 213);
        QCOMPARE(keys.size(), 212);
        QCOMPARE(reportInterval, 2);
        const QMap<QByteArray, QByteArray> expected = {
            { "TCP center 1 client key", "TCP center 1 client key file" },
            { "TCP center 2 TLS verify type", "TCP ceter 2 TLS verify type" },
            { "TCP center 2 client key", "TCP center 2 client key file" },
            { "Level 2 high alarm message", "Level 2 high warning message" },
            { "Level 2 low alarm message", "Level 2 low warning message" },
            { "Level 3 high alarm message", "Level 3 high warning message" },
            { "Level 3 low alarm message", "Level 3 low warning message" },
        };
        // Comparing whole maps catches both a lost difference and a new one, so adding a row with
        // its own source text means extending the expected list.
        QCOMPARE(differing, expected);
        QCOMPARE(QByteArray(rows.front().key), QByteArray("Host name"));
        QCOMPARE(QByteArray(rows.back().key), QByteArray("COM1(RS485) configure"));
    }

    void repeatedNameKeepsItsFirstValue()
    {
        // The counter numbers the calls, one per row in row order, so the prefix of a value is its
        // row's zero-based index. Row 24 gives "23"; if the repeat won, a much higher number would
        // appear.
        int calls = 0;
        const ItemTranslationTable t = buildItemTranslations("fr", [&calls](const char* s) {
            return QString::number(calls++) + QLatin1Char(' ') + QLatin1String(s);
        });
        // The 24th row; the repeat near the end does not replace it.
        QCOMPARE(
            t.value("Report interval(seconds)"), QStringLiteral("23 Report interval(seconds)"));
    }

    void untranslatedSourceFallsBackToTheName()
    {
        // The callback returns its input, which is what a translator yields when it has no entry.
        // The table then has to hold the item name, not the source: "TCP ceter 2 TLS verify type"
        // comes back, yet "TCP center 2 TLS verify type" is stored.
        const ItemTranslationTable t
            = buildItemTranslations("it", [](const char* s) { return QString::fromUtf8(s); });
        QCOMPARE(t.value("TCP center 2 TLS verify type"),
            QStringLiteral("TCP center 2 TLS verify type"));
        QCOMPARE(
            t.value("Level 2 high alarm message"), QStringLiteral("Level 2 high alarm message"));
        QCOMPARE(t.value("Host name"), QStringLiteral("Host name"));
    }

    // ---- the lookup ----

    void lookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("log");
        const QByteArray odd = "Vendor item 7";
        // The wording, its spelling and the CR LF ending are compared byte for byte with the
        // program's output.
        const QByteArray lack = "Lack of tranlate resource for: Vendor item 7\r\n";
        QTest::newRow("en: no lookup")
            << "en" << 3 << QByteArray("Time zone") << "Time zone" << QByteArray();
        // Even at level 3 an unknown name leaves no log line, because English codes bypass the
        // table altogether.
        QTest::newRow("en_US: unknown, no log")
            << "en_US" << 3 << odd << "Vendor item 7" << QByteArray();
        QTest::newRow("de: found")
            << "de" << 1 << QByteArray("Time zone") << "[Time zone]" << QByteArray();
        QTest::newRow("de: differing source")
            << "de" << 1 << QByteArray("TCP center 2 TLS verify type")
            << "[TCP ceter 2 TLS verify type]" << QByteArray();
        // This row and the next differ in the debug level alone: at 0 a missing name is silent,
        // from 1 it is reported. The name is shown unchanged in both.
        QTest::newRow("de: missing, level 0")
            << "de" << 0 << odd << "Vendor item 7" << QByteArray();
        QTest::newRow("de: missing, level 1") << "de" << 1 << odd << "Vendor item 7" << lack;
        // zh_CN has an empty table but, unlike English, is still looked up, so even a known item
        // name is reported as missing.
        QTest::newRow("zh_CN: empty table")
            << "zh_CN" << 1 << QByteArray("Time zone") << "Time zone"
            << QByteArray("Lack of tranlate resource for: Time zone\r\n");
        // The explicit length is needed because construction from a plain C string would stop at
        // the first zero byte. It is 9 characters, 3 zero bytes and 4 more characters, 16 in all;
        // the lookup must use the first 9.
        QTest::newRow("name cut at its zero byte")
            << "de" << 1 << QByteArray("Time zone\0\0\0junk", 16) << "[Time zone]" << QByteArray();
        // The bytes c3 a4 are the UTF-8 form of one letter. The shown text must be decoded, while
        // the log carries the original bytes.
        QTest::newRow("UTF-8 name")
            << "ko" << 1 << QByteArray("Z\xc3\xa4hler") << "Z\u00e4hler"
            << QByteArray("Lack of tranlate resource for: Z\xc3\xa4hler\r\n");
    }
    void lookup()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QFETCH(QByteArray, log);
        // The result depends on three globals: language code, debug level and table. All are set
        // before the capture starts, so the log holds the lookup's output alone.
        uiLanguageCode = code;
        appConfig().debugLevel = level;
        ItemTranslations = buildItemTranslations(
            code, [](const char* s) { return QStringLiteral("[") + QLatin1String(s) + "]"; });
        LogCapture capture;
        QCOMPARE(translateItemName(name), shown);
        QCOMPARE(capture.text(), log);
    }

    void qstringOverloadMatches()
    {
        uiLanguageCode = QStringLiteral("pt");
        ItemTranslations = buildItemTranslations(uiLanguageCode,
            [](const char* s) { return QStringLiteral("pt:") + QString::fromUtf8(s); });
        QCOMPARE(translateItemName(QStringLiteral("Node name")), QStringLiteral("pt:Node name"));
        QCOMPARE(translateItemName("Node name"), QStringLiteral("pt:Node name"));
    }

    // ---- a small translation file made here ----

    void smallTranslationFile()
    {
        const QString lrelease = findLrelease();
        if (lrelease.isEmpty())
            QSKIP("lrelease not found");
        QTemporaryDir store;
        // The name follows the shipped pattern, quorin_ plus the code, so the language manager can
        // find the compiled file by directory and code.
        const QString ts = store.filePath(QStringLiteral("quorin_de.ts"));
        QFile f(ts);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file holds just two messages, one of them under the source spelling "ceter". The
        // literal is split after \xbc because the "fa" that follows would otherwise be read as
        // further hex digits of the escape.
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                "<TS version=\"2.1\" language=\"de\">\n<context>\n<name>MainWindow</name>\n"
                "<message><source>Time zone</source><translation>Zeitzone (Test)</translation>"
                "</message>\n"
                "<message><source>TCP ceter 2 TLS verify type</source>"
                "<translation>TLS-Pr\xc3\xbc"
                "fart 2 (Test)</translation></message>\n"
                "</context>\n</TS>\n");
        f.close();
        QProcess p;
        p.start(lrelease,
            { QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                store.filePath(QStringLiteral("quorin_de.qm")) });
        // False when the tool could not be started as well as when it takes longer than 30
        // seconds, so the exit code below is read only after a real finish.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);

        // The order matters: the directory and code first, then the language, which loads the
        // file, and last the refill, which takes its texts from the loaded translator.
        lm()->setTranslationDirectory(store.path());
        uiLanguageCode = QStringLiteral("de");
        QVERIFY(lm()->setLanguage(QStringLiteral("de")));
        refillItemTranslations();
        appConfig().debugLevel = 1;
        LogCapture capture;
        QCOMPARE(translateItemName("Time zone"), QStringLiteral("Zeitzone (Test)"));
        QCOMPARE(translateItemName("TCP center 2 TLS verify type"),
            QString::fromUtf8("TLS-Pr\xc3\xbc"
                              "fart 2 (Test)"));
        // In the table but not in this file: the English name, and nothing is missing.
        QCOMPARE(translateItemName("Host name"), QStringLiteral("Host name"));
        QCOMPARE(capture.text(), QByteArray());
        QCOMPARE(translateItemName("Local extra"), QStringLiteral("Local extra"));
        // text() returns the whole log again. The check before found it empty, so this single line
        // must come from the lookup just made.
        QCOMPARE(capture.text(), QByteArray("Lack of tranlate resource for: Local extra\r\n"));
    }

    // ---- the shipped files ----

    void shippedFilesTranslateEveryItemName()
    {
        for (const QString& code : kShippedCodes) {
            // Loads the file into a translator of its own, so neither the language manager nor an
            // installed translator can influence the result.
            QTranslator t;
            QVERIFY2(t.load(kBuiltTranslations + QStringLiteral("/quorin_") + code + ".qm"),
                qPrintable(code));
            for (const ItemNameRow& r : itemNameRows()) {
                // Asking the translator directly gives an empty string for a missing entry. tr()
                // would fall back to the source text and hide the gap.
                const QString text = t.translate(kItemNameContext, r.sourceText());
                QVERIFY2(!text.isEmpty(), qPrintable(code + QStringLiteral(": ") + r.sourceText()));
            }
        }
    }

    void shippedSourcesAreComplete()
    {
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        // Collects the placeholders in sorted order, so a translation may rearrange them but not
        // drop, add or repeat one. "%1 of %2" and "%2: %1" both give %1, %2.
        auto args = [](const QString& s) {
            QStringList l;
            for (auto it = placeholder.globalMatch(s); it.hasNext();)
                l << it.next().captured();
            l.sort();
            return l;
        };
        for (const QString& code : kShippedCodes) {
            const QString path
                = QStringLiteral(QUORIN_SOURCE_DIR "/resources/translations/quorin_%1.ts")
                      .arg(code);
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            QXmlStreamReader xml(&f);
            // These outlive a single loop pass because the parts of a message arrive as separate
            // elements. The context is read once and holds for the messages that follow it.
            QString context, source, translation, type;
            int messages = 0;
            while (!xml.atEnd()) {
                xml.readNext();
                // The language attribute has to match the code in the file name, which catches a
                // file copied from another language.
                if (xml.isStartElement() && xml.name() == QLatin1String("TS"))
                    QCOMPARE(xml.attributes().value("language").toString(), code);
                if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                    context = xml.readElementText();
                // <byte value="xd"/> stands for a CR; the text around it is what counts here.
                if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                    source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                    // The attribute is taken first because reading the element text moves the
                    // reader on to the closing tag, where attributes are no longer available.
                    type = xml.attributes().value("type").toString();
                    translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
                if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                    // Entries marked vanished or obsolete are neither checked nor counted. For the
                    // rest the type must be empty, so an "unfinished" mark fails even if a text is
                    // present.
                    if (type != QLatin1String("vanished") && type != QLatin1String("obsolete")) {
                        const QString where = code + ": " + context + ": " + source;
                        QVERIFY2(type.isEmpty() && !translation.isEmpty(), qPrintable(where));
                        QVERIFY2(args(translation) == args(source), qPrintable(where));
                        ++messages;
                    }
                    // Without the reset, a message lacking a translation element would inherit the
                    // previous one's text and pass.
                    type.clear();
                    translation.clear();
                }
            }
            // The loop also ends on malformed XML, so this check tells a parse error from a
            // regular end.
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            // A lower bound, the number of distinct item names; the files may also contain
            // messages from other contexts.
            QVERIFY(messages >= 212);
        }
    }

    // ---- the window ----

    void menuListsTheLanguages()
    {
        prepareWindow(1);
        MainWindow w;
        QVERIFY(w.accepted);
        QVERIFY(w.languageMenu);
        QCOMPARE(w.languageMenu->title(), QStringLiteral("Language"));
        // The language menu has to be the last one in the menu bar, and the same object the window
        // keeps.
        QCOMPARE(w.menuBar()->actions().last()->menu(), w.languageMenu);
        QCOMPARE(w.ui->menuSystem->title(), QStringLiteral("quorin"));
        QStringList texts, codes;
        for (QAction* a : w.languageMenu->actions()) {
            texts << a->text();
            codes << a->data().toString();
            QVERIFY(a->isCheckable());
            QCOMPARE(a->actionGroup(), w.languageGroup);
        }
        // Each language is listed under its own name even though the interface is English here.
        // Texts and codes are compared in the same order, so position 2 must be both "Deutsch" and
        // "de".
        QCOMPARE(texts,
            QStringList({ "English", "Deutsch", "Fran\u00e7ais", "Italiano", "Espa\u00f1ol",
                "Portugu\u00eas", "rom\u00e2n\u0103", "\u65e5\u672c\u8a9e", "\ud55c\uad6d\uc778",
                "\u7b80\u4f53\u4e2d\u6587" }));
        QCOMPARE(
            codes, QStringList({ "en", "de", "fr", "it", "es", "pt", "ro", "ja", "ko", "zh_CN" }));
        QVERIFY(w.languageGroup->isExclusive());
        QCOMPARE(checkedLanguage(w), languageAction(w, "en"));
    }

    void noMenuWithoutTheSetting()
    {
        prepareWindow(0);
        MainWindow w;
        QVERIFY(w.accepted);
        // Checks the pointer and then the menu bar, so a menu added without being stored would be
        // noticed too.
        QVERIFY(!w.languageMenu);
        for (QAction* a : w.menuBar()->actions())
            QVERIFY(a->text() != QLatin1String("Language"));
    }

    void switchLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("payload"); // the search payload for tool port 6104
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("menuTitle");
        QTest::addColumn<QString>("findButton");
        QTest::addColumn<QString>("timeZone");
        QTest::addColumn<int>("tableSize");
        // The first two bytes are the port, high byte first: 0x17d8 is 23 * 256 + 216 = 6104. The
        // last byte follows the language flag, ff for 0xFFFF and 00 for the 0 that zh_CN uses.
        const QByteArray other = QByteArray::fromHex("17d8ff");
        QTest::newRow("de") << "de" << other << QString::fromUtf8("Ger\u00e4te gefunden")
                            << "Sprache"
                            << "Suchen"
                            << "Zeitzone" << 212;
        QTest::newRow("fr") << "fr" << other << QString::fromUtf8("Appareils trouv\u00e9s")
                            << "Langue"
                            << "Rechercher"
                            << "Fuseau horaire" << 212;
        QTest::newRow("it") << "it" << other << "Dispositivi trovati"
                            << "Lingua"
                            << "Cerca"
                            << "Fuso orario" << 212;
        QTest::newRow("es") << "es" << other << "Dispositivos encontrados"
                            << "Idioma"
                            << "Buscar"
                            << "Zona horaria" << 212;
        QTest::newRow("pt") << "pt" << other << "Dispositivos encontrados"
                            << "Idioma"
                            << "Pesquisar" << QString::fromUtf8("Fuso hor\u00e1rio") << 212;
        QTest::newRow("ro") << "ro" << other << QString::fromUtf8("Dispozitive g\u0103site")
                            << QString::fromUtf8("Limb\u0103") << QString::fromUtf8("C\u0103utare")
                            << "Fus orar" << 212;
        QTest::newRow("ja") << "ja" << other
                            << QString::fromUtf8("\u30c7\u30d0\u30a4\u30b9\u304c\u898b\u3064"
                                                 "\u304b\u308a\u307e\u3057\u305f")
                            << QString::fromUtf8("\u8a00\u8a9e")
                            << QString::fromUtf8("\u691c\u7d22")
                            << QString::fromUtf8("\u30bf\u30a4\u30e0\u30be\u30fc\u30f3") << 212;
        QTest::newRow("ko") << "ko" << other
                            << QString::fromUtf8(
                                   "\uc7a5\uce58\ub97c \ucc3e\uc558\uc2b5\ub2c8\ub2e4.")
                            << QString::fromUtf8("\uc5b8\uc5b4")
                            << QString::fromUtf8("\uac80\uc0c9")
                            << QString::fromUtf8("\uc2dc\uac04\ub300") << 212;
        // Chinese: the grid shows the device's own names, so the table stays empty.
        QTest::newRow("zh_CN") << "zh_CN" << QByteArray::fromHex("17d800")
                               << QString::fromUtf8("\u67e5\u627e\u5230\u7684\u8bbe\u5907")
                               << QString::fromUtf8("\u8bed\u8a00")
                               << QString::fromUtf8("\u67e5\u627e") << "Time zone" << 0;
        // The English row starts from French like most others, so it shows that translated texts
        // are taken back and the table is emptied.
        QTest::newRow("en") << "en" << other << "Devices found"
                            << "Language"
                            << "Find"
                            << "Time zone" << 0;
    }
    void switchLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, payload);
        QFETCH(QString, root);
        QFETCH(QString, menuTitle);
        QFETCH(QString, findButton);
        QFETCH(QString, timeZone);
        QFETCH(int, tableSize);
        prepareWindow(1);
        MainWindow w;
        QVERIFY(w.accepted);
        QVERIFY(w.rootItem);
        // Start from another language so every row is a real change.
        languageAction(w, code == QLatin1String("fr") ? "it" : "fr")->trigger();

        languageAction(w, code)->trigger();
        QCOMPARE(uiLanguageCode, code);
        // Two things depend on this flag's value: the comparison here and the final byte of the
        // search payload checked next.
        QCOMPARE(uiLanguageFlag, code == QLatin1String("zh_CN") ? 0 : 0xFFFF);
        QCOMPARE(buildSearchPayload(6104, uiLanguageFlag), payload);
        QCOMPARE(lm()->currentLanguage(), code);
        QCOMPARE(checkedLanguage(w), languageAction(w, code));
        QCOMPARE(w.rootItem->text(0), root);
        // The translated root text belongs to the tree item; the stored group name keeps its
        // English form.
        QCOMPARE(groupTable().names.value(0), QStringLiteral("Devices found"));
        QCOMPARE(w.languageMenu->title(), menuTitle);
        QCOMPARE(w.ui->btnSearch->text(), findButton);
        QCOMPARE(ItemTranslations.size(), tableSize);
        QCOMPARE(translateItemName("Time zone"), timeZone);
        // The delayed language-change event repeats the same texts.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.ui->btnSearch->text(), findButton);
        QCOMPARE(checkedLanguage(w), languageAction(w, code));
    }

    void typedConsoleUserSurvivesASwitch()
    {
        prepareWindow(1);
        MainWindow w;
        QVERIFY(w.accepted);
        w.ui->edtCommUser->setText(QStringLiteral("operator"));
        w.switchToGerman();
        // Delivers the posted language-change event at once, so the typed text is checked after
        // both the direct update and the delayed one.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.ui->edtCommUser->text(), QStringLiteral("operator"));
        // Proves that the switch really took effect; without it, a switch that did nothing would
        // pass as well.
        QCOMPARE(w.actDeleteSelected->text(), QString::fromUtf8("Auswahl l\u00f6schen"));
    }

    void missingTranslationFile()
    {
        QTemporaryDir empty;
        // Replaces the directory set by init(), so no German file can be found when the menu entry
        // is triggered.
        lm()->setTranslationDirectory(empty.path());
        prepareWindow(1);
        MainWindow w;
        QVERIFY(w.accepted);
        // Level 1 would report a missing name, so the empty capture at the end shows that known
        // names stay in the table even without a translator.
        appConfig().debugLevel = 1;
        LogCapture capture;
        languageAction(w, "de")->trigger();
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("en"));
        QVERIFY(!lm()->hasTranslator());
        // The row's values still apply; the texts and the mark say English.
        QCOMPARE(uiLanguageCode, QStringLiteral("de"));
        QCOMPARE(uiLanguageFlag, 0xFFFF);
        // The root text is German although no file was loaded, so it comes with the menu entry and
        // not from a translation file.
        QCOMPARE(w.rootItem->text(0), QString::fromUtf8("Ger\u00e4te gefunden"));
        QCOMPARE(checkedLanguage(w), languageAction(w, "en"));
        QCOMPARE(w.ui->btnSearch->text(), QStringLiteral("Find"));
        QCOMPARE(translateItemName("Time zone"), QStringLiteral("Time zone"));
        QCOMPARE(translateItemName("TCP center 2 TLS verify type"),
            QStringLiteral("TCP center 2 TLS verify type"));
        QCOMPARE(capture.text(), QByteArray());
    }

    void fullLocaleNameMarksNothing()
    {
        // As start-up leaves it for a German system.
        uiLanguageCode = QStringLiteral("de_DE");
        // Succeeds although the shipped codes include "de" but not "de_DE": the shorter name's
        // file serves, while the manager keeps the full code as its current language.
        QVERIFY(lm()->setLanguage(uiLanguageCode));
        QCOMPARE(lm()->currentLanguage(), QStringLiteral("de_DE"));
        prepareWindow(1);
        MainWindow w;
        QVERIFY(w.accepted);
        // No entry carries "de_DE" as its data, so the group exists with nothing checked, even
        // though the texts are German.
        QVERIFY(!checkedLanguage(w));
        QCOMPARE(w.ui->btnSearch->text(), QStringLiteral("Suchen"));
        // The table is already full once the window is constructed; no menu choice has been made
        // yet.
        QCOMPARE(ItemTranslations.size(), 212);
        QCOMPARE(translateItemName("Time zone"), QStringLiteral("Zeitzone"));
        // A choice afterwards marks its entry.
        w.switchToSpain();
        QCOMPARE(checkedLanguage(w), languageAction(w, "es"));
        QCOMPARE(translateItemName("Time zone"), QStringLiteral("Zona horaria"));
    }

    void withoutTheMenuTheTableFollowsTheLocale()
    {
        uiLanguageCode = QStringLiteral("ja");
        QVERIFY(lm()->setLanguage(uiLanguageCode));
        // With the menu switched off, constructing the window must still fill the item table from
        // the language code set above.
        prepareWindow(0);
        MainWindow w;
        QVERIFY(w.accepted);
        QCOMPARE(ItemTranslations.size(), 212);
        QCOMPARE(translateItemName("Time zone"),
            QString::fromUtf8("\u30bf\u30a4\u30e0\u30be\u30fc\u30f3"));
    }
};

// Supplies main() with the application object that the window needs. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
