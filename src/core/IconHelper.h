#pragma once
// Icon fonts for small buttons: a button gets an icon font at a pixel size and, as its text, the
// one character whose glyph is wanted. Only freely licensed fonts are embedded; a family the
// program does not carry is reported once and its buttons keep the texts they have.

#include <QFont>
#include <QObject>
#include <QString>

class QAbstractButton;

class IconHelper : public QObject
{
    Q_OBJECT
public:
    // Glyphs the buttons use, as Font Awesome 4.7 places them.
    enum Glyph : quint16 {
        GlyphViewPassword = 0xF06E, // eye
        GlyphAdd = 0xF067, // plus
        GlyphEdit = 0xF044, // pencil on a square
        GlyphDelete = 0xF00D, // cross
        GlyphSelectFile = 0xF15C, // text file
        GlyphCertInfo = 0xF084, // key
    };

    // Uses the family when the font database knows it already; otherwise adds fontFile to the
    // database first. Without the family the font stays the default font.
    IconHelper(const QString& fontFile, const QString& fontName, QObject* parent = nullptr);

    QFont iconFont() const { return font; }
    QString familyName() const { return family; }
    bool isAvailable() const { return available; }
    // True when the family came from fontFile rather than from the system.
    bool loadedFromFile() const { return fontId >= 0; }

    // Creates the process-wide instances once: "iconfont", "FontAwesome",
    // "Font Awesome 6 Pro Regular", "pe-icon-set-weather".
    static void initFonts();
    static QFont getFontAwesome();
    // The instance that draws the code point.
    static IconHelper* helperForIcon(quint16 code);
    // Gives the button the glyph at pixel size size. When the font or the glyph is missing the
    // button is left as it is and the result is false, so its own text still shows.
    static bool setIcon(QAbstractButton* btn, quint16 code, int size);

private:
    QFont font;
    QString family;
    bool available = false;
    int fontId = -1;
};
