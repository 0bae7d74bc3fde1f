#pragma once
// A device's configuration catalogue as both channels read it: categories, their sub
// categories and the class types a sub category's selecting item chooses from, with the lookups
// the pages make in it. Names are the device's NUL-padded 48-byte texts.

#include "editors/ConfigItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class QTableWidget;

struct ConfigClassType
{
    qint32 id = 0;
    QByteArray name; // device encoding
    QByteArray nameEn;
    quint16 itemCount = 0;
    // False for a class type the device did not describe: it keeps its position (the index
    // requests name) but is never chosen.
    bool present = true;
};

struct ConfigSubCategory
{
    quint16 classTypeCount = 0;
    quint16 selectorIndex = 0; // main-page item whose value is the active class type's id
    QList<ConfigClassType> classTypes;
    // False for a sub category the device did not describe: its page keeps its number.
    bool present = true;
};

struct ConfigCategory
{
    quint16 reserved = 0;
    quint16 id = 0;
    // The device's own number of the category (from 1), which the serial sub-category and
    // class-type requests name; the network session numbers by position.
    quint16 number = 0;
    QByteArray name; // device encoding
    QByteArray nameEn;
    quint16 mainItemCount = 0;
    quint16 subCategoryCount = 0;
    QList<ConfigSubCategory> subCategories;
};

using ConfigCatalogue = QList<ConfigCategory>;

// A catalogue name: the bytes before the first NUL (all of them without one).
QByteArray catalogueName(const QByteArray& field);

// The first category with that id, or null.
const ConfigCategory* findCategory(const ConfigCatalogue& categories, quint16 id);

// The value of a selecting item (newValue when set, else currentValue): a little-endian u16 or
// u32 by its length, else one byte; missing bytes count as 0. A 4-byte value reads as the
// signed id it selects.
qint64 selectorValue(const ConfigItem& item);

// Position of the class type with that id among the first classTypeCount entries, or -1.
int classTypePosition(const ConfigSubCategory& sub, qint64 id);

// What stands in for an item that could not be read: it keeps the item numbers of the ones
// after it, has no row and is never written.
ConfigItem placeholderItem();
bool isPlaceholderItem(const ConfigItem& item);

// The name a category is listed under: the device-language name (UTF-8 or GBK) for the Chinese
// text family (uiLanguageFlag 0), otherwise the translated English name.
QString categoryDisplayName(const ConfigCategory& category, bool utf8);

// Rebuilds the two-column table (id, name) from the catalogue, one row per category in order.
void fillCategoryTable(QTableWidget* table, const ConfigCatalogue& categories, bool utf8);
