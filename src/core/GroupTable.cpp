#include "core/GroupTable.h"

#include "core/Logging.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

GroupTable& groupTable()
{
    static GroupTable table;
    return table;
}

QString rootGroupName(bool chinese, const QString& code)
{
    if (chinese)
        return QStringLiteral("查找到的设备");
    static const struct
    {
        const char* prefix;
        const char* name;
    } names[] = {
        { "de", "Geräte gefunden" },
        { "fr", "Appareils trouvés" },
        { "it", "Dispositivi trovati" },
        { "es", "Dispositivos encontrados" },
        { "pt", "Dispositivos encontrados" },
        { "ro", "Dispozitive găsite" },
        { "ja", "デバイスが見つかりました" },
        { "ko", "장치를 찾았습니다." },
    };
    for (const auto& n : names)
        if (code.startsWith(QLatin1String(n.prefix), Qt::CaseSensitive))
            return QString::fromUtf8(n.name);
    return QStringLiteral("Devices found");
}

QList<int> presentArrayElements(QSettings& db, const QString& array, const QString& usualKey)
{
    db.beginGroup(array);
    const int size = db.value(QStringLiteral("size"), 0).toInt();
    QList<int> numbers;
    // Elements as the writer numbers them, 1 to size: one lookup each while the usual key is
    // there. Listing the groups instead sorts every key of the array.
    int n = 1;
    if (!usualKey.isEmpty()) {
        const QString tail = QLatin1Char('/') + usualKey;
        for (; n <= size && db.contains(QString::number(n) + tail); ++n)
            numbers << n;
    }
    if (n <= size) {
        // Past a gap or an element without the key, the stored groups say which are there.
        numbers.clear();
        const QStringList groups = db.childGroups();
        for (const QString& g : groups) {
            bool ok = false;
            const int number = g.toInt(&ok);
            // Only the spelling setArrayIndex reads back: "01" is not element 1.
            if (ok && number >= 1 && number <= size && g == QString::number(number))
                numbers << number;
        }
        std::sort(numbers.begin(), numbers.end());
    }
    db.endGroup();
    return numbers;
}

void readGroupElements(QSettings& db, GroupTable& groups)
{
    const QString array = QStringLiteral("GroupList");
    const QList<int> elements = presentArrayElements(db, array);
    db.beginReadArray(array);
    for (const int n : elements) {
        db.setArrayIndex(n - 1);
        const int parentId = db.value(QStringLiteral("parentid"), 0).toInt();
        const int id = db.value(QStringLiteral("id"), 0).toInt();
        if (id <= 0 || id == parentId) {
            logError("GroupList element %d (parentid %d, id %d) skipped\r\n", n, parentId, id);
            continue;
        }
        groups.highestId = qMax(groups.highestId, id);
        groups.addPair(parentId, id);
        groups.nameIfUnnamed(id, db.value(QStringLiteral("name")).toString());
    }
    db.endArray();
}
