#include "session/SessionIo.h"

#include <QCoreApplication>

namespace {

QByteArray head(quint8 access, int kind, quint16 sp, quint8 op, quint8 sub)
{
    QByteArray h(7, '\0');
    h[0] = char(access);
    h[1] = char(0x05);
    h[2] = char(kind + 1);
    h[3] = char(sp & 0xFF);
    h[4] = char(sp >> 8);
    h[5] = char(op);
    h[6] = char(sub);
    return h;
}

// Bytes a value of the type needs before it can be shown; 0 for texts.
int neededBytes(const ConfigItem& item)
{
    switch (item.type) {
    case ItemBool:
    case ItemU8:
    case ItemS8:
        return 1;
    case ItemU16:
    case ItemS16:
        return 2;
    case ItemU32:
    case ItemS32:
    case ItemFloat:
    case ItemIPv4:
        return 4;
    case ItemIPv6:
        return 16;
    case ItemEnum:
        return enumValueWidth(item);
    default:
        return 0;
    }
}

QByteArray upToZero(const QByteArray& b)
{
    const qsizetype zero = b.indexOf('\0');
    return zero < 0 ? b : b.left(zero);
}

} // namespace

namespace session {

QByteArray ioDescriptorRequest(int kind, quint16 sp, quint8 setting)
{
    return head(0x00, kind, sp, 0x01, setting);
}

QByteArray ioOptionRequest(int kind, quint16 sp, quint8 setting, quint8 language, quint8 piece)
{
    QByteArray r = head(0x00, kind, sp, 0x02, setting);
    r.append(char(language));
    r.append(char(piece));
    return r;
}

QByteArray ioAllValuesRequest(int kind, quint16 sp, quint8 block)
{
    return head(0x00, kind, sp, 0x04, block);
}

QByteArray ioValueRequest(int kind, quint16 sp, quint8 setting)
{
    return head(0x00, kind, sp, 0x00, setting);
}

QByteArray ioWriteRequest(int kind, quint16 sp, quint8 setting, const QByteArray& value)
{
    return head(0x01, kind, sp, 0x00, setting) + value;
}

QByteArray ioSaveFlagRequest(int kind, quint16 sp)
{
    QByteArray r = head(0x00, kind, sp, 0x03, 0);
    r[1] = char(0x04);
    r.chop(1);
    return r;
}

ConfigItem ioSettingFromReply(const QByteArray& info)
{
    ConfigItem item;
    readItemDescriptor(item, info.mid(7, kItemDescriptorSize));
    item.hidden = 0;
    item.keyText = QString::fromUtf8(upToZero(info.mid(kIoDescriptorReplySize)));
    return item;
}

bool splitIoValues(const QByteArray& data, QList<ConfigItem>& settings)
{
    qsizetype total = 0;
    for (const ConfigItem& s : std::as_const(settings))
        total += s.length;
    if (data.size() < total)
        return false;
    qsizetype at = 0;
    for (ConfigItem& s : settings) {
        s.currentValue = data.mid(at, s.length);
        at += s.length;
    }
    return true;
}

QString ioSettingText(const ConfigItem& item, bool utf8Texts, bool chineseTexts)
{
    const QByteArray& v = item.currentValue;
    if (v.size() < neededBytes(item))
        return QString();
    switch (item.type) {
    case ItemBool:
        if (chineseTexts)
            return v.at(0) != 0 ? QString::fromUtf8("是") : QString::fromUtf8("否");
        return v.at(0) != 0 ? QCoreApplication::translate("VEKOneConfig", "Yes")
                            : QCoreApplication::translate("VEKOneConfig", "No");
    case ItemString:
    case ItemInfo:
    case ItemList:
    case ItemSnmpV3Users:
    case ItemTimeZone:
        return decodeDeviceText(v, utf8Texts);
    case ItemEnum: {
        const qint32 value = readLittleEndian(v, enumValueWidth(item));
        for (const EnumOption& o : enumOptions(item.options))
            if (o.value == value)
                return decodeDeviceText(o.text, utf8Texts);
        return QString();
    }
    case ItemU8:
    case ItemS8:
    case ItemU16:
    case ItemS16:
    case ItemU32:
    case ItemS32:
    case ItemFloat:
    case ItemIPv4:
    case ItemIPv6:
        return itemValueText(item, utf8Texts);
    default:
        return QString();
    }
}

} // namespace session
