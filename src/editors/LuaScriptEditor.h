#pragma once
// The Lua source editor every script view shares: a QScintilla editor with the program's Lua
// lexer, and the font, colours, keyword lists and completion words of devscript.ini.

#include <Qsci/qscilexerlua.h>

#include <QByteArray>
#include <QPointer>
#include <QString>

class QsciAPIs;
class QsciScintilla;
class QWidget;

// The Lua lexer with a fifth keyword set: the user keywords of devscript.ini.
class QscilexerLuaVEK : public QsciLexerLua
{
    Q_OBJECT
public:
    QscilexerLuaVEK();
    ~QscilexerLuaVEK() override;

    const char* keywords(int set) const override;

    QByteArray userKeywords; // UTF-8, words separated by spaces
};

class LuaScriptEditor
{
public:
    // Creates the editor as a child of the owner's container. The editor is in no layout: the
    // owner resizes it to the container.
    explicit LuaScriptEditor(QWidget* parent);
    ~LuaScriptEditor();
    LuaScriptEditor(const LuaScriptEditor&) = delete;
    LuaScriptEditor& operator=(const LuaScriptEditor&) = delete;

    // Reads the settings file (built-in values when there is none) and applies them; calling
    // it again replaces lexer and completion list.
    void loadSettings(const QString& path);

    void setText(const QString& text);
    QString text() const;
    void setReadOnly(bool readOnly);

    QPointer<QsciScintilla> editor; // the owner's container may delete it first
    QscilexerLuaVEK* lexer = nullptr; // no parent: ours
    QsciAPIs* apis = nullptr; // a child of the lexer, but deleted before it (releaseLexer)

    QString fontFamily;
    int fontSize = 0;
    QString luaKeywords; // kept only: highlighting uses the lexer's own Lua keywords
    QString luaFunctions; // completion words
    QString userKeywords; // keyword set 5 and completion words
    int stringColor = 0;
    int commentColor = 0;
    int preprocessColor = 0;
    int luaKeyColor = 0;
    int luaFuncColor = 0;
    int userKeyColor = 0;
    int currentLineBackground = 0;

private:
    void readSettings(const QString& path);
    void releaseLexer();
};
