#pragma once
// Translations of the English configuration item and category names that devices send, for the
// current interface language. The property grid, the network session and the serial page show
// names through translateItemName.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <functional>

// One insertion into the table: the name as devices send it and the text the translation files
// carry for it. `source` is null when it is the name itself.
struct ItemNameRow
{
    const char* key;
    const char* source;

    const char* sourceText() const { return source ? source : key; }
};

// The translation files keep the names in the main window's context.
inline constexpr char kItemNameContext[] = "MainWindow";

// 213 insertions of 212 names: "Report interval(seconds)" comes twice and keeps its first value.
inline constexpr int kItemNameInsertions = 213;
const std::array<ItemNameRow, kItemNameInsertions>& itemNameRows();

using ItemTranslationTable = QHash<QByteArray, QString>;

// The table for a language code: empty for "en*" and "zh_CN*" (case-sensitive prefixes);
// otherwise every name with translate(source text). A source text the translation leaves as it
// is falls back to the name, so a translation file's variant of a name never shows untranslated.
ItemTranslationTable buildItemTranslations(
    const QString& languageCode, const std::function<QString(const char*)>& translate);

// The process-wide table (keys are UTF-8 names, compared byte for byte).
extern ItemTranslationTable ItemTranslations;

// Refills ItemTranslations for uiLanguageCode from the installed interface translation.
void refillItemTranslations();

// The text to show for an English name (UTF-8, cut at its first zero byte). No lookup for a
// language code starting with "en"; a miss returns the name and, above log level 0, logs it.
QString translateItemName(const QByteArray& nameUtf8);
QString translateItemName(const QString& name);
inline QString translateItemName(const char* name)
{
    return translateItemName(QByteArray(name));
}
