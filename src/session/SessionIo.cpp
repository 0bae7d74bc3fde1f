#include "session/SessionIo.h"

#include "core/TextCodec.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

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

QByteArray upToZero(const QByteArray& b)
{
    const qsizetype zero = b.indexOf('\0');
    return zero < 0 ? b : b.left(zero);
}

// A text of the file stays on its own line.
QByteArray oneLine(QByteArray t)
{
    t.replace('\r', ' ');
    t.replace('\n', ' ');
    return t;
}

QByteArray spText(const QByteArray& value, bool utf8Texts)
{
    const QByteArray t = upToZero(value);
    return oneLine(utf8Texts ? t : ansiToUtf8(t));
}

QByteArray spValue(const ConfigItem& s)
{
    return s.newValue.isEmpty() ? s.currentValue : s.newValue;
}

// One setting's line of a DIO (kind 0) or AIO (kind 1) point, or nothing.
QByteArray spLine(int kind, int point, const ConfigItem& s, bool utf8Texts)
{
    const QByteArray prefix = (kind == 0 ? "DIO" : "AIO") + QByteArray::number(point) + '_';
    const QByteArray v = spValue(s);
    const QString& key = s.keyText;
    auto text
        = [&](const char* field) { return prefix + field + '=' + spText(v, utf8Texts) + "\r\n"; };
    if (key == QLatin1String("SPNAME"))
        return text("NAME");
    if (key == QLatin1String("CANCTRL")) {
        if (v.isEmpty())
            return QByteArray();
        return prefix + "CTRL=" + QByteArray::number(qint8(v.at(0))) + "\r\n";
    }
    if (kind == 0 && key == QLatin1String("D0DESC"))
        return text("D0DESC");
    if (kind == 0 && key == QLatin1String("D1DESC"))
        return text("D1DESC");
    if (kind == 1 && key == QLatin1String("VALUEUNIT"))
        return text("UNIT");
    if (kind == 1 && (key == QLatin1String("MINVAL") || key == QLatin1String("MAXVAL"))) {
        if (v.size() < 4)
            return QByteArray();
        float f = 0;
        std::memcpy(&f, v.constData(), 4);
        return prefix + (key == QLatin1String("MINVAL") ? "MIN=" : "MAX=")
            + session::printfFixed(double(f)) + "\r\n";
    }
    return QByteArray();
}

} // namespace

namespace session {

QByteArray spListBytes(const QByteArray& devName, const ModuleMap& modules,
    const IoSettingsStore& store, bool utf8Texts)
{
    QByteArray out = "[Config]\r\nDevName=" + oneLine(devName)
        + "\r\nModuleNum=" + QByteArray::number(qlonglong(modules.size())) + "\r\n\r\n";
    QMap<quint8, int> blockOf;
    int n = 0;
    for (const ModuleInfo& m : modules) {
        blockOf.insert(m.address, ++n);
        const QByteArray name = oneLine(m.name.toUtf8());
        out += "[Module" + QByteArray::number(n) + "]\r\nADDR=" + QByteArray::number(m.address)
            + "\r\nNAME=" + name + "\r\nDIONUM=" + QByteArray::number(m.dioCount) + "\r\nAIONUM="
            + QByteArray::number(m.aioCount) + "\r\nSTRNUM=" + QByteArray::number(m.strCount)
            + "\r\nENUMNUM=" + QByteArray::number(m.enumCount) + "\r\n\r\n";
    }
    for (auto it = store.constBegin(); it != store.constEnd(); ++it) {
        const auto block = blockOf.constFind(it.key());
        if (block == blockOf.constEnd())
            continue; // a module the shown list no longer has
        for (int kind = 0; kind < 2; ++kind) {
            const auto& points = it->points[kind];
            if (points.isEmpty())
                continue;
            out += "\r\n[M" + QByteArray::number(*block) + (kind == 0 ? "_DIO" : "_AIO") + "]\r\n";
            for (auto p = points.constBegin(); p != points.constEnd(); ++p)
                for (const ConfigItem& s : p->settings)
                    out += spLine(kind, p.key(), s, utf8Texts);
        }
    }
    return out;
}

QByteArray printfFixed(double value)
{
    // QByteArray::number never uses the user's locale, but drops the sign of -0 and of NaN.
    QByteArray text = std::isnan(value) ? QByteArray("nan") : QByteArray::number(value, 'f', 6);
    if (std::signbit(value) && !text.startsWith('-'))
        text.prepend('-');
    return text;
}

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
    // File numbers and manual addresses are never shown here: their widths change nothing.
    if (v.size() < itemValueWidth(item))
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
    case ItemFloat: {
        // Not the grid's round-trip text: the table only shows the value.
        const quint32 bits = quint32(readLittleEndian(v, 4));
        float f = 0;
        std::memcpy(&f, &bits, 4);
        return QString::number(double(f), 'g', 6);
    }
    case ItemU8:
    case ItemS8:
    case ItemU16:
    case ItemS16:
    case ItemU32:
    case ItemS32:
    case ItemIPv4:
    case ItemIPv6:
        return itemValueText(item, utf8Texts);
    default:
        return QString();
    }
}

} // namespace session
