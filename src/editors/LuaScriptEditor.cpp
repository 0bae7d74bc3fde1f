#include "editors/LuaScriptEditor.h"

#include "core/IniFormat.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QSettings>
#include <QStringList>

namespace {

constexpr int utf8CodePage = 65001;

QColor rgbColor(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The words of one list group: "Lines" lines read under the given key prefix, each followed by
// one space. Without a count the list is empty.
QString readWordLines(QSettings& settings, const QString& group, const QString& linePrefix)
{
    const int lines = settings.value(group + QLatin1String("/Lines"), 0).toInt();
    QString words;
    for (int i = 1; i <= lines; ++i) {
        words += settings.value(linePrefix + QString::number(i), QString()).toString();
        words += QLatin1Char(' ');
    }
    return words;
}

} // namespace

QscilexerLuaVEK::QscilexerLuaVEK()
    : QsciLexerLua(nullptr)
{ }

QscilexerLuaVEK::~QscilexerLuaVEK() = default;

const char* QscilexerLuaVEK::keywords(int set) const
{
    if (set <= 4)
        return QsciLexerLua::keywords(set);
    if (set == 5)
        return userKeywords.constData();
    return nullptr;
}

LuaScriptEditor::LuaScriptEditor(QWidget* parent)
    : editor(new QsciScintilla(parent))
{
    editor->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, utf8CodePage);
}

LuaScriptEditor::~LuaScriptEditor()
{
    releaseLexer();
    delete editor.data();
}

void LuaScriptEditor::releaseLexer()
{
    // The completion list goes first: its preparation thread reads the lexer until the list's
    // destructor stops it, and a dying lexer reaches its children only half destroyed. Deleting
    // the list also takes it off the lexer's children, so it is freed once.
    delete apis;
    apis = nullptr;
    delete lexer;
    lexer = nullptr;
}

void LuaScriptEditor::readSettings(const QString& path)
{
    fontFamily = QStringLiteral("Microsoft Yahei");
    fontSize = 11;
    stringColor = 0x1515A3;
    commentColor = 0x008000;
    preprocessColor = 0x808080;
    luaKeyColor = 0xFF0000;
    luaFuncColor = 0x800080;
    userKeyColor = 0x800080;
    currentLineBackground = 0xB0FFFF;

    if (!QFileInfo(path).isFile()) {
        luaKeywords = QStringLiteral("and break do else elseif end false for function if in local "
                                     "nil not or repeat return then true until while");
        luaFunctions = QStringLiteral("tonumber tostring");
        userKeywords.clear();
        return;
    }

    QSettings settings(path, iniFileFormat());
    fontFamily = settings.value(QStringLiteral("Basic/Font"), fontFamily).toString();
    fontSize = settings.value(QStringLiteral("Basic/FontSize"), fontSize).toInt();
    stringColor = settings.value(QStringLiteral("Basic/StringColor"), stringColor).toInt();
    commentColor = settings.value(QStringLiteral("Basic/CommentColor"), commentColor).toInt();
    preprocessColor
        = settings.value(QStringLiteral("Basic/PreprocessColor"), preprocessColor).toInt();
    luaKeyColor = settings.value(QStringLiteral("Basic/LuaKeyColor"), luaKeyColor).toInt();
    luaFuncColor = settings.value(QStringLiteral("Basic/LuaFuncColor"), luaFuncColor).toInt();
    userKeyColor = settings.value(QStringLiteral("Basic/UserKeyColor"), userKeyColor).toInt();
    currentLineBackground
        = settings.value(QStringLiteral("Basic/CurrentLineBackground"), currentLineBackground)
              .toInt();

    luaKeywords = readWordLines(settings, QStringLiteral("LuaKey"), QStringLiteral("LuaKey/Line"));
    // The function lines live under "LuaFuc", without the n of their count's group; stored
    // files depend on that spelling.
    luaFunctions
        = readWordLines(settings, QStringLiteral("LuaFunc"), QStringLiteral("LuaFuc/Line"));
    userKeywords
        = readWordLines(settings, QStringLiteral("UserKey"), QStringLiteral("UserKey/Line"));
}

void LuaScriptEditor::loadSettings(const QString& path)
{
    readSettings(path);
    if (!editor)
        return;

    QFont font(fontFamily, fontSize, QFont::Normal, false);
    editor->setFont(font);
    editor->setMarginsFont(font);
    editor->setMarginLineNumbers(0, true);
    editor->setMarginWidth(0, QFontMetrics(font).horizontalAdvance(QStringLiteral("00000")));

    editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    editor->setTabWidth(4);
    editor->setAutoIndent(true);
    editor->setCaretLineVisible(true);
    editor->setCaretLineBackgroundColor(rgbColor(currentLineBackground));

    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    editor->setFoldMarginColors(Qt::gray, Qt::lightGray);

    auto* newLexer = new QscilexerLuaVEK;
    newLexer->userKeywords = userKeywords.toUtf8();
    // With a lexer the styles' fonts are what the text is drawn in, so the configured font
    // has to reach them too.
    newLexer->setFont(font);
    const QColor comment = rgbColor(commentColor);
    newLexer->setColor(comment, QsciLexerLua::Comment);
    newLexer->setColor(comment, QsciLexerLua::LineComment);
    newLexer->setColor(rgbColor(luaKeyColor), QsciLexerLua::Keyword);
    const QColor string = rgbColor(stringColor);
    newLexer->setColor(string, QsciLexerLua::String);
    newLexer->setColor(string, QsciLexerLua::Character);
    newLexer->setColor(rgbColor(preprocessColor), QsciLexerLua::Preprocessor);
    const QColor function = rgbColor(luaFuncColor);
    newLexer->setColor(function, QsciLexerLua::BasicFunctions);
    newLexer->setColor(function, QsciLexerLua::StringTableMathsFunctions);
    newLexer->setColor(rgbColor(userKeyColor), QsciLexerLua::KeywordSet5);

    auto* newApis = new QsciAPIs(newLexer);
    newApis->clear();
    const QStringList words
        = luaFunctions.split(QLatin1Char(' ')) + userKeywords.split(QLatin1Char(' '));
    for (const QString& word : words)
        newApis->add(word);
    newApis->prepare();

    editor->setLexer(newLexer);
    releaseLexer();
    lexer = newLexer;
    apis = newApis;

    editor->setAutoCompletionSource(QsciScintilla::AcsAPIs);
    editor->setAutoCompletionCaseSensitivity(true);
    editor->setAutoCompletionThreshold(3);
}

// QsciScintilla's own setText() and text() pass the bytes as C strings and so end the script
// at a zero byte; these keep everything, so a file read and written back loses nothing.
void LuaScriptEditor::setText(const QString& text)
{
    if (!editor)
        return;
    const QByteArray bytes = text.toUtf8();
    const bool readOnly = editor->isReadOnly();
    editor->setReadOnly(false);
    editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
        static_cast<unsigned long>(bytes.size()), bytes.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor->setReadOnly(readOnly);
}

QString LuaScriptEditor::text() const
{
    if (!editor)
        return QString();
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray bytes(length + 1, '\0');
    editor->SendScintilla(
        QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
    bytes.truncate(length);
    return QString::fromUtf8(bytes);
}

void LuaScriptEditor::setReadOnly(bool readOnly)
{
    if (editor)
        editor->setReadOnly(readOnly);
}
