#include "core/IconHelper.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QtDebug>

#include <array>

namespace {

enum { IconFont, FontAwesome, FontAwesomePro, WeatherIcons, InstanceCount };

struct FontRow
{
    const char* file;
    const char* family;
};

// Only Font Awesome 4.7 (SIL OFL) is embedded. The other families are looked for under the same
// prefix and on the system, and are reported missing otherwise.
constexpr std::array<FontRow, InstanceCount> fontRows = { {
    { ":/font/iconfont.ttf", "iconfont" },
    { ":/font/fontawesome-webfont.ttf", "FontAwesome" },
    { ":/font/fa-regular-400.ttf", "Font Awesome 6 Pro Regular" },
    { ":/font/pe-icon-set-weather.ttf", "pe-icon-set-weather" },
} };

std::array<IconHelper*, InstanceCount> instances = {};
bool fontsInitialised = false;

bool familyKnown(const QString& name)
{
    return QFontDatabase::families(QFontDatabase::Any).contains(name, Qt::CaseSensitive);
}

} // namespace

IconHelper::IconHelper(const QString& fontFile, const QString& fontName, QObject* parent)
    : QObject(parent)
    , family(fontName)
{
    if (!familyKnown(fontName) && QFile::exists(fontFile)) {
        fontId = QFontDatabase::addApplicationFont(fontFile);
        if (fontId >= 0 && !QFontDatabase::applicationFontFamilies(fontId).contains(fontName)) {
            // No family, or some other family: the file serves no button.
            QFontDatabase::removeApplicationFont(fontId);
            fontId = -1;
        }
    }
    available = familyKnown(fontName);
    if (available) {
        font = QFont(fontName);
        font.setHintingPreference(QFont::PreferNoHinting);
    } else {
        // Also when the file is simply absent: such a family is one we chose not to ship, and
        // its buttons fall back to their texts.
        qDebug("%s", qPrintable(QStringLiteral("load %1 error").arg(fontName)));
    }
}

void IconHelper::initFonts()
{
    if (fontsInitialised)
        return;
    fontsInitialised = true;
    for (int i = 0; i < InstanceCount; ++i) {
        if (!instances[i])
            instances[i] = new IconHelper(
                QString::fromLatin1(fontRows[i].file), QString::fromLatin1(fontRows[i].family));
    }
}

QFont IconHelper::getFontAwesome()
{
    initFonts();
    return instances[FontAwesome]->font;
}

IconHelper* IconHelper::helperForIcon(quint16 code)
{
    initFonts();
    if ((code >= 0xE502 && code <= 0xE792) || (code >= 0xE8D6 && code <= 0xEA5C))
        return instances[IconFont];
    return instances[FontAwesome];
}

bool IconHelper::setIcon(QAbstractButton* btn, quint16 code, int size)
{
    IconHelper* h = helperForIcon(code);
    if (!btn || !h->available)
        return false;
    h->font.setPixelSize(size);
    // Ask the family's own font, not the fallback chain: a glyph drawn by some other font would
    // not be the icon.
    if (!QRawFont::fromFont(h->font).supportsCharacter(uint(code)))
        return false;
    btn->setFont(h->font);
    btn->setText(QString(QChar(code)));
    return true;
}
