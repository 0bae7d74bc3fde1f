#include "core/GroupTable.h"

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
