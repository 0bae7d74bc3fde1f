// The Lua source editor: settings from devscript.ini, how they reach the editor and lexer,
// completion words, and replacing the lexer and completion list on a reload.
#include "editors/LuaScriptEditor.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qsciscintilla.h>

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A marker that fixture() compares against. It must differ from the empty string, since an empty
// settings file and a missing one give different keyword lists.
const QString noFile = QStringLiteral("<none>");

// Colours are written in decimal: 255 is 0x0000FF, 1193046 is 0x123456 and 11259375 is 0xABCDEF.
// The function list takes its count from [LuaFunc] but its lines from [LuaFuc], so the words
// "spelled with the n" must not turn up in the result.
const QString fullFixture = QStringLiteral("[Basic]\n"
                                           "Font=DejaVu Sans Mono\n"
                                           "FontSize=13\n"
                                           "StringColor=255\n"
                                           "CommentColor=65280\n"
                                           "PreprocessColor=16711680\n"
                                           "LuaKeyColor=1193046\n"
                                           "LuaFuncColor=6636321\n"
                                           "UserKeyColor=11259375\n"
                                           "CurrentLineBackground=15658734\n"
                                           "[LuaKey]\n"
                                           "Lines=2\n"
                                           "Line1=and or\n"
                                           "Line2=not\n"
                                           "[LuaFunc]\n"
                                           "Lines=2\n"
                                           "Line1=spelled with the n\n"
                                           "[LuaFuc]\n"
                                           "Line1=print tonumber\n"
                                           "Line2=tonext\n"
                                           "[UserKey]\n"
                                           "Lines=1\n"
                                           "Line1=tonality dev_read\n");

// A file that exists but has no word lists, which shows that the built-in lists belong to a
// missing file only.
const QString onlyBasic = QStringLiteral("[Basic]\nFont=DejaVu Sans\nFontSize=10\n");

// Compared as a whole string, so order and blanks matter. There is no blank at the end, unlike in
// the lists read from a file, where one follows each line.
QString builtinKeywords()
{
    return QStringLiteral("and break do else elseif end false for function if in local nil not "
                          "or repeat return then true until while");
}

// The words of the completion list on screen, or none when no list is shown.
QStringList shownCompletions(QsciScintilla* editor)
{
    if (!editor->isListActive())
        return {};
    // The list is not reached through the editor but looked up among all widgets of the
    // application, and the first visible QListWidget is taken. Another visible list in a test
    // would confuse this.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* list = qobject_cast<QListWidget*>(widget);
        if (!list || !list->isVisible())
            continue;
        QStringList words;
        for (int i = 0; i < list->count(); ++i)
            words << list->item(i)->text().trimmed();
        return words;
    }
    return {};
}

} // namespace

// Writes small settings files, loads them into a LuaScriptEditor and checks the stored settings,
// then their effect on the editor widget, the lexer and the completion list. Word lists are
// prepared in the background after a load, so a test that types must wait for that first. The
// later tests look at lifetimes: reloading, deleting the editor object and deleting its container
// in either order.
class TestLuaEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The settings path for a fixture text; noFile gives a path where nothing exists.
    QString fixture(const QString& text)
    {
        // The counter gives every call a fresh path, so no fixture overwrites another and a path
        // for noFile is sure to have nothing behind it.
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("devscript%1.ini").arg(++n));
        if (text != noFile) {
            QFile file(path);
            // The function returns a path, so QVERIFY, which returns without a value, cannot be
            // used here. qFatal ends the whole run instead.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write fixture");
            // The QFile goes out of scope before the path is returned, so the text is fully
            // written and the file closed by the time the settings are loaded.
            file.write(text.toUtf8());
        }
        return path;
    }

    static bool waitForPreparation(LuaScriptEditor& lua)
    {
        // The finished signal is delivered through the event loop. Called right after
        // loadSettings, with no events processed in between, the spy is in place before the signal
        // can arrive. The wait gives up after ten seconds and returns false.
        QSignalSpy finished(lua.apis, &QsciAPIs::apiPreparationFinished);
        return finished.wait(10000);
    }

private slots:
    // Without a usable temporary directory no fixture could be written, so a failure here skips
    // the other tests.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void settingsRead_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("stringColor");
        QTest::addColumn<int>("lineBackground");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("functions");
        QTest::addColumn<QString>("userKeys");

        const QString yahei = QStringLiteral("Microsoft Yahei");
        QTest::newRow("no file") << noFile << yahei << 11 << 0x1515A3 << 0xB0FFFF
                                 << builtinKeywords() << QStringLiteral("tonumber tostring")
                                 << QString();
        // The lines are joined with a blank after each one: "and or" and "not" become "and or not
        // " with a blank at the end.
        QTest::newRow("full fixture, functions under LuaFuc")
            << fullFixture << QStringLiteral("DejaVu Sans Mono") << 13 << 255 << 15658734
            << QStringLiteral("and or not ") << QStringLiteral("print tonumber tonext ")
            << QStringLiteral("tonality dev_read ");
        // Colours missing from the file keep their built-in values, but missing word lists become
        // empty as soon as the file exists.
        QTest::newRow("only Basic: built-in lists do not apply")
            << onlyBasic << QStringLiteral("DejaVu Sans") << 10 << 0x1515A3 << 0xB0FFFF << QString()
            << QString() << QString();
        QTest::newRow("empty file") << QString() << yahei << 11 << 0x1515A3 << 0xB0FFFF << QString()
                                    << QString() << QString();
        // A value that is present but is no decimal number reads as 0, not as the built-in colour.
        // The defaults stand in only for absent keys.
        QTest::newRow("hexadecimal colour reads as black")
            << QStringLiteral("[Basic]\nStringColor=0x1515A3\nCurrentLineBackground=#B0FFFF\n")
            << yahei << 11 << 0 << 0 << QString() << QString() << QString();
        // The unreadable count becomes 0, so Line1 is not looked at and print is missing from the
        // list.
        QTest::newRow("count not a number")
            << QStringLiteral("[LuaFunc]\nLines=two\n[LuaFuc]\nLine1=print\n") << yahei << 11
            << 0x1515A3 << 0xB0FFFF << QString() << QString() << QString();
        // Two of the three announced lines are absent. Each still adds its blank, which gives
        // "alpha" followed by three blanks.
        QTest::newRow("count beyond the lines")
            << QStringLiteral("[UserKey]\nLines=3\nLine1=alpha\n") << yahei << 11 << 0x1515A3
            << 0xB0FFFF << QString() << QString() << QStringLiteral("alpha   ");
        QTest::newRow("UTF-8 user keywords")
            << QStringLiteral("[UserKey]\nLines=1\nLine1=读取 写入\n") << yahei << 11 << 0x1515A3
            << 0xB0FFFF << QString() << QString() << QStringLiteral("读取 写入 ");
    }
    void settingsRead()
    {
        QFETCH(QString, ini);
        QWidget container;
        // The container is declared first and so destroyed last, which means the editor object is
        // gone before its parent widget.
        LuaScriptEditor lua(&container);
        lua.loadSettings(fixture(ini));

        QTEST(lua.fontFamily, "font");
        QTEST(lua.fontSize, "fontSize");
        QTEST(lua.stringColor, "stringColor");
        QTEST(lua.currentLineBackground, "lineBackground");
        QTEST(lua.luaKeywords, "keywords");
        QTEST(lua.luaFunctions, "functions");
        QTEST(lua.userKeywords, "userKeys");
        QFETCH(QString, userKeys);
        // Set 5 is where the lexer hands out the user keywords, as UTF-8 bytes. With no keywords
        // the result may be null, and the comparison treats a null string and an empty one as
        // equal.
        QCOMPARE(QString::fromUtf8(lua.lexer->keywords(5)), userKeys);
    }

    void settingsReachEditorAndLexer()
    {
        QWidget container;
        LuaScriptEditor lua(&container);
        lua.loadSettings(fixture(fullFixture));
        QsciScintilla* editor = lua.editor;
        QscilexerLuaVEK* lexer = lua.lexer;
        QVERIFY(lexer);
        QCOMPARE(editor->lexer(), lexer);
        // With no parent the lexer is not deleted along with the widget, so its lifetime is the
        // business of LuaScriptEditor. The completion list is a child of the lexer and goes with
        // it.
        QVERIFY(!lexer->parent());
        QCOMPARE(lua.apis->parent(), lexer);

        // 65001 is the number of the UTF-8 code page. Chinese text in a script depends on it.
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), 65001L);
        QVERIFY(editor->marginLineNumbers(0));
        const QFont font(QStringLiteral("DejaVu Sans Mono"), 13);
        // The line number margin is five zeros wide in the configured font, so it has to be
        // computed after the font has been read.
        QCOMPARE(
            editor->marginWidth(0), QFontMetrics(font).horizontalAdvance(QStringLiteral("00000")));
        QCOMPARE(editor->tabWidth(), 4);
        QVERIFY(editor->autoIndent());
        QCOMPARE(editor->braceMatching(), QsciScintilla::SloppyBraceMatch);
        QCOMPARE(editor->folding(), QsciScintilla::BoxedTreeFoldStyle);
        QCOMPARE(editor->autoCompletionSource(), QsciScintilla::AcsAPIs);
        QCOMPARE(editor->autoCompletionThreshold(), 3);
        QVERIFY(editor->autoCompletionCaseSensitivity());
        QCOMPARE(lexer->font(QsciLexerLua::Default).family(), font.family());
        QCOMPARE(lexer->font(QsciLexerLua::Default).pointSize(), 13);

        struct StyleColour
        {
            int style;
            QRgb rgb;
        };
        // Several settings reach two styles: comments, strings and functions each colour a pair.
        // The values are the decimal numbers of the fixture in hexadecimal.
        const StyleColour expected[] = {
            { QsciLexerLua::Comment, 0x00FF00 },
            { QsciLexerLua::LineComment, 0x00FF00 },
            { QsciLexerLua::Keyword, 0x123456 },
            { QsciLexerLua::String, 0x0000FF },
            { QsciLexerLua::Character, 0x0000FF },
            { QsciLexerLua::Preprocessor, 0xFF0000 },
            { QsciLexerLua::BasicFunctions, 0x654321 },
            { QsciLexerLua::StringTableMathsFunctions, 0x654321 },
            { QsciLexerLua::KeywordSet5, 0xABCDEF },
        };
        for (const StyleColour& e : expected)
            QCOMPARE(lexer->color(e.style), QColor(e.rgb));

        // Sets 1 to 4 stay the lexer's own; 5 is the user list; nothing beyond.
        QsciLexerLua plain;
        for (int set = 1; set <= 4; ++set)
            QCOMPARE(QByteArray(lexer->keywords(set)), QByteArray(plain.keywords(set)));
        // The list keeps the blank that reading the file puts after each line.
        QCOMPARE(QByteArray(lexer->keywords(5)), QByteArray("tonality dev_read "));
        QVERIFY(!lexer->keywords(6));
        QVERIFY(!lexer->keywords(8));
    }

    void completion_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");

        // Completion matches the typed prefix, so "ton" finds tonumber but not tostring.
        QTest::newRow("built-in, ton") << noFile << "ton" << QStringList { "tonumber" };
        QTest::newRow("built-in, tos") << noFile << "tos" << QStringList { "tostring" };
        QTest::newRow("built-in, two letters are too few") << noFile << "to" << QStringList {};
        QTest::newRow("built-in, case-sensitive") << noFile << "TON" << QStringList {};
        // The offer mixes both sources in sorted order: tonality is a user keyword, tonext and
        // tonumber are functions.
        QTest::newRow("functions and user keywords")
            << fullFixture << "ton" << QStringList { "tonality", "tonext", "tonumber" };
        QTest::newRow("user keywords only") << fullFixture << "dev" << QStringList { "dev_read" };
        QTest::newRow("only Basic: no words") << onlyBasic << "ton" << QStringList {};
    }
    void completion()
    {
        QFETCH(QString, ini);
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);

        QWidget container;
        container.resize(400, 300);
        LuaScriptEditor lua(&container);
        lua.loadSettings(fixture(ini));
        // Words are offered only from a prepared list. Typing before the preparation has ended
        // would show nothing and fail the rows that expect words.
        QVERIFY(waitForPreparation(lua));
        // The container has no layout that would size the editor, so it gets its size by hand
        // before the window is shown.
        lua.editor->resize(container.size());
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));

        QTest::keyClicks(lua.editor, typed);
        QCOMPARE(shownCompletions(lua.editor), offered);
        if (!offered.isEmpty()) {
            // Return accepts the selected first entry, and the whole word takes the place of the
            // typed prefix: "ton" becomes tonality with the full fixture.
            QTest::keyClick(lua.editor, Qt::Key_Return);
            QCOMPARE(lua.text(), offered.first());
        }
    }

    void userKeywordsHighlighted()
    {
        QWidget container;
        LuaScriptEditor lua(&container);
        lua.loadSettings(fixture(fullFixture));
        lua.setText(QStringLiteral("dev_read(1) tonality ipairs(t) local x"));
        QsciScintilla* editor = lua.editor;
        // The widget is not shown here, so nothing would trigger the styling by itself. The range
        // 0 to -1 styles the whole text at once.
        editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        // Positions are byte offsets into the text; it is plain ASCII, so they match the
        // characters: dev_read starts at 0, tonality at 12, ipairs at 21 and local at 31.
        const auto styleAt = [editor](long pos) {
            return int(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
        };
        QCOMPARE(styleAt(0), int(QsciLexerLua::KeywordSet5));
        QCOMPARE(styleAt(12), int(QsciLexerLua::KeywordSet5));
        QCOMPARE(styleAt(21), int(QsciLexerLua::BasicFunctions)); // the lexer's own set 2
        QCOMPARE(styleAt(31), int(QsciLexerLua::Keyword)); // local
        QCOMPARE(lexerColour(lua, QsciLexerLua::KeywordSet5), QColor(0xABCDEF));

        // Without user keywords the same words are plain identifiers.
        lua.loadSettings(fixture(noFile));
        // The reload keeps the editor widget and its text but brings a new lexer, so the styles
        // have to be computed again before they are read.
        editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        QCOMPARE(styleAt(0), int(QsciLexerLua::Identifier));
    }

    // A reload replaces lexer and completion list; the old list is freed once, and never while
    // its preparation thread still reads the old lexer.
    void reloadReplacesLexerAndList()
    {
        QWidget container;
        container.resize(400, 300);
        // Created on the heap because the test deletes it while the container still exists.
        auto* lua = new LuaScriptEditor(&container);
        lua->loadSettings(fixture(fullFixture));
        // A QPointer turns null when its object is destroyed, so these two tell whether the
        // replaced pair was really freed.
        QPointer<QscilexerLuaVEK> firstLexer = lua->lexer;
        QPointer<QsciAPIs> firstList = lua->apis;

        const QString builtin = fixture(noFile);
        // Even rounds load the full fixture and odd ones the missing file. The last round has i at
        // 4, so the full fixture's words are the ones offered afterwards.
        for (int i = 0; i < 5; ++i) // no waiting: preparations are cut short
            lua->loadSettings(i % 2 ? builtin : fixture(fullFixture));
        QVERIFY(!firstLexer);
        QVERIFY(!firstList);
        // Both links must lead to the current pair; one left on a freed lexer or list would be a
        // dangling pointer.
        QCOMPARE(lua->editor->lexer(), lua->lexer);
        QCOMPARE(lua->lexer->apis(), lua->apis);

        QVERIFY(waitForPreparation(*lua));
        lua->editor->resize(container.size());
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QTest::keyClicks(lua->editor, QStringLiteral("ton"));
        QCOMPARE(shownCompletions(lua->editor), (QStringList { "tonality", "tonext", "tonumber" }));
        QTest::keyClick(lua->editor, Qt::Key_Escape);

        // Destroyed while a fresh preparation may still be running.
        lua->loadSettings(builtin);
        QPointer<QsciScintilla> editor = lua->editor.data();
        // The container is still alive, so the editor widget can vanish only if LuaScriptEditor
        // deletes it itself.
        delete lua;
        QVERIFY(!editor);
    }

    // The opposite order: the container takes its child widget with it and the editor pointer
    // becomes null. From then on text() gives an empty string and setText does nothing, and the
    // destructor has to cope as well.
    void containerDeletedFirst()
    {
        auto* container = new QWidget;
        LuaScriptEditor lua(container);
        lua.loadSettings(fixture(noFile));
        delete container;
        QVERIFY(!lua.editor);
        QCOMPARE(lua.text(), QString());
        lua.setText(QStringLiteral("ignored"));
    }

    void textAndReadOnly()
    {
        QWidget container;
        LuaScriptEditor lua(&container);
        lua.loadSettings(fixture(noFile));
        // Chinese text, quotes and line ends must come back exactly as they went in.
        const QString script = QStringLiteral("-- 读取温度\nlocal t = tonumber(\"25\")\n");
        lua.setText(script);
        QCOMPARE(lua.text(), script);
        QVERIFY(!lua.editor->isReadOnly());
        lua.setReadOnly(true);
        QVERIFY(lua.editor->isReadOnly());

        // A read-only editor still shows a new text, and stays read-only; a zero byte in the
        // text does not end it.
        const QString withZero = QString::fromUtf8("a = 1\0b = 2", 11);
        lua.setText(withZero);
        // The text is eleven characters long: five, the zero, and five more. Reading it back up to
        // the first zero would return only "a = 1".
        QCOMPARE(lua.text(), withZero);
        // Scintilla refuses changes to a read-only document, so setText has to lift the state for
        // the change, and it must be back in force afterwards.
        QVERIFY(lua.editor->isReadOnly());
        lua.setReadOnly(false);
        QVERIFY(!lua.editor->isReadOnly());
    }

private:
    // Kept out of the private slots section, so QtTest does not take it for a test.
    static QColor lexerColour(const LuaScriptEditor& lua, int style)
    {
        return lua.lexer->color(style);
    }
};

// Fonts, key clicks and visible windows need a full QApplication, which this macro sets up.
QTEST_MAIN(TestLuaEditor)
#include "tst_luaeditor.moc"
