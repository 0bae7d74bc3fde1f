#include "editors/ConfigCatalogue.h"

#include "core/AppConfig.h"
#include "core/ItemTranslations.h"

#include <QTableWidget>

QByteArray catalogueName(const QByteArray& field)
{
    const qsizetype at = field.indexOf('\0');
    return at < 0 ? field : field.left(at);
}

const ConfigCategory* findCategory(const ConfigCatalogue& categories, quint16 id)
{
    for (const ConfigCategory& c : categories)
        if (c.id == id)
            return &c;
    return nullptr;
}

qint64 selectorValue(const ConfigItem& item)
{
    const QByteArray& v = item.newValue.isEmpty() ? item.currentValue : item.newValue;
    const int width = item.length == 2 || item.length == 4 ? item.length : 1;
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value |= quint32(i < v.size() ? quint8(v.at(i)) : 0) << (8 * i);
    return width == 4 ? qint64(qint32(value)) : qint64(value);
}

int classTypePosition(const ConfigSubCategory& sub, qint64 id)
{
    const int n = qMin<int>(sub.classTypeCount, sub.classTypes.size());
    for (int t = 0; t < n; ++t)
        if (sub.classTypes.at(t).present && sub.classTypes.at(t).id == id)
            return t;
    return -1;
}

ConfigItem placeholderItem()
{
    ConfigItem item;
    item.type = ItemNone;
    item.hidden = 1;
    item.writable = 0;
    return item;
}

bool isPlaceholderItem(const ConfigItem& item)
{
    return item.type == ItemNone && item.hidden && !item.writable;
}

QString categoryDisplayName(const ConfigCategory& category, bool utf8)
{
    return uiLanguageFlag == 0 ? decodeDeviceText(category.name, utf8)
                               : translateItemName(catalogueName(category.nameEn));
}

void fillCategoryTable(QTableWidget* table, const ConfigCatalogue& categories, bool utf8)
{
    table->setRowCount(0);
    for (int r = 0; r < categories.size(); ++r) {
        const ConfigCategory& c = categories.at(r);
        table->insertRow(r);
        table->setItem(r, 0, new QTableWidgetItem(QString::number(c.id)));
        table->setItem(r, 1, new QTableWidgetItem(categoryDisplayName(c, utf8)));
    }
}
