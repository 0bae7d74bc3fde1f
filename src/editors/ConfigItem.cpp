#include "editors/ConfigItem.h"

#include "core/TextCodec.h"

#include <QHostAddress>
#include <QTextCodec>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

QByteArray fieldText(const char* field)
{
    const void* zero = std::memchr(field, 0, kItemNameSize);
    const qsizetype n = zero ? static_cast<const char*>(zero) - field : kItemNameSize;
    return QByteArray(field, n);
}

QByteArray cutAtZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

bool isTextValueType(quint8 type)
{
    return type == ItemString || type == ItemList || type == ItemSnmpV3Users
        || type == ItemTimeZone;
}

QTextCodec* gbkCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

QByteArray encodeWhole(const QString& text, bool utf8)
{
    if (utf8)
        return text.toUtf8();
    // Without a GBK codec the text was read as Latin-1 (gbkToQString): write it back the same way.
    if (!gbkCodec())
        return text.toLatin1();
    return gbkCodec()->fromUnicode(text);
}

quint32 readUnsigned(const QByteArray& bytes, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width && i < bytes.size(); ++i)
        v |= quint32(quint8(bytes[i])) << (8 * i);
    return v;
}

// Typed integer text as a number: not a decimal integer gives nullopt-like false, and a number
// too large for 64 bits saturates so it still clamps to the right end of the type's range.
bool parseInteger(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    bool negative = false;
    if (t[0] == u'+' || t[0] == u'-') {
        negative = t[0] == u'-';
        i = 1;
    }
    if (i == t.size())
        return false;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] < u'0' || t[k] > u'9')
            return false;
    }
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        value = double(n);
    else
        value = negative ? -1e19 : 1e19;
    return true;
}

// Clamps into the type's range, then into the item's limits (compared as doubles, so no limit
// the device sends can make the integer conversion undefined), then into the type's range again
// in case a limit lay outside it.
double clampToLimits(double v, double lo, double hi, const ConfigItem& item)
{
    v = qBound(lo, v, hi);
    const double minV = item.minValue;
    const double maxV = item.maxValue;
    if (minV > v)
        v = std::trunc(minV);
    if (v > maxV)
        v = std::trunc(maxV);
    return qBound(lo, v, hi);
}

QByteArray integerFromText(const ConfigItem& item, const QString& text)
{
    double v = 0;
    if (!parseInteger(text, v))
        v = 0;
    switch (item.type) {
    case ItemU8:
        return writeLittleEndian(qint64(clampToLimits(v, 0, 255, item)), 1);
    case ItemS8:
        return writeLittleEndian(qint64(clampToLimits(v, -128, 127, item)), 1);
    case ItemU16:
        return writeLittleEndian(qint64(clampToLimits(v, 0, 65535, item)), 2);
    case ItemS16:
        return writeLittleEndian(qint64(clampToLimits(v, -32768, 32767, item)), 2);
    case ItemU32:
        // Shown as a signed number, so the negative texts the cell displays read back as the
        // same 32 bits; anything further below is under the type's range.
        if (v < 0)
            v = v >= -2147483648.0 ? v + 4294967296.0 : 0;
        return writeLittleEndian(qint64(clampToLimits(v, 0, 4294967295.0, item)), 4);
    case ItemS32:
        return writeLittleEndian(qint64(clampToLimits(v, -2147483648.0, 2147483647.0, item)), 4);
    default:
        return {};
    }
}

QByteArray floatFromText(const ConfigItem& item, const QString& text)
{
    bool ok = false;
    double d = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(d))
        d = 0;
    const double largest = std::numeric_limits<float>::max();
    float v = float(qBound(-largest, d, largest));
    if (item.minValue > v)
        v = item.minValue;
    if (v > item.maxValue)
        v = item.maxValue;
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return writeLittleEndian(qint64(bits), 4);
}

// Four dotted decimal numbers; whatever follows the fourth is ignored. A number above 255 makes
// the text no address rather than wrapping into another one.
bool parseIPv4(const QString& text, QByteArray& out)
{
    QByteArray bytes(4, '\0');
    qsizetype i = 0;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            if (i >= text.size() || text[i] != u'.')
                return false;
            ++i;
        }
        while (i < text.size() && text[i].isSpace())
            ++i;
        const qsizetype start = i;
        uint n = 0;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            n = n * 10 + uint(text[i].unicode() - u'0');
            if (n > 255)
                return false;
            ++i;
        }
        if (i == start)
            return false;
        bytes[k] = char(n);
    }
    out = bytes;
    return true;
}

bool parseIPv6(const QString& text, QByteArray& out)
{
    QHostAddress address;
    if (!address.setAddress(text.trimmed()) || address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR a = address.toIPv6Address();
    out = QByteArray(reinterpret_cast<const char*>(a.c), 16);
    return true;
}

} // namespace

QByteArray ConfigItem::nameBytes() const
{
    return fieldText(name);
}
QByteArray ConfigItem::nameEnBytes() const
{
    return fieldText(nameEn);
}

bool readItemDescriptor(ConfigItem& item, const QByteArray& bytes)
{
    if (bytes.size() < kItemDescriptorSize)
        return false;
    const char* d = bytes.constData();
    std::memcpy(item.name, d, kItemNameSize);
    std::memcpy(item.nameEn, d + 48, kItemNameSize);
    item.type = quint8(d[96]);
    item.writable = quint8(d[97]);
    item.length = qFromLittleEndian<quint16>(d + 98);
    const quint32 minBits = qFromLittleEndian<quint32>(d + 100);
    const quint32 maxBits = qFromLittleEndian<quint32>(d + 104);
    std::memcpy(&item.minValue, &minBits, 4);
    std::memcpy(&item.maxValue, &maxBits, 4);
    if (bytes.size() > kItemDescriptorSize)
        item.hidden = d[kItemDescriptorSize] != 0 ? 1 : 0;
    return true;
}

QByteArray itemDescriptorBytes(const ConfigItem& item)
{
    QByteArray out(kItemDescriptorSize, '\0');
    char* d = out.data();
    std::memcpy(d, item.name, kItemNameSize);
    std::memcpy(d + 48, item.nameEn, kItemNameSize);
    d[96] = char(item.type);
    d[97] = char(item.writable);
    qToLittleEndian<quint16>(item.length, d + 98);
    quint32 bits;
    std::memcpy(&bits, &item.minValue, 4);
    qToLittleEndian<quint32>(bits, d + 100);
    std::memcpy(&bits, &item.maxValue, 4);
    qToLittleEndian<quint32>(bits, d + 104);
    return out;
}

void setReceivedValue(ConfigItem& item, const QByteArray& value)
{
    item.currentValue = isTextValueType(item.type) ? cutAtZero(value) : value;
    if (item.hidden)
        item.newValue = item.currentValue;
}

int enumValueWidth(const ConfigItem& item)
{
    return item.length == 2 || item.length == 4 ? item.length : 1;
}

int itemValueWidth(const ConfigItem& item)
{
    switch (item.type) {
    case ItemBool:
    case ItemU8:
    case ItemS8:
        return 1;
    case ItemU16:
    case ItemS16:
    case ItemFile: // the file number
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
    case ItemManualIP:
        return 12;
    default:
        return 0;
    }
}

QList<QByteArray> splitOptionText(const QByteArray& options)
{
    if (!options.contains("\r\n"))
        return options.split(';');
    QList<QByteArray> entries;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = options.indexOf("\r\n", from);
        if (at < 0) {
            entries.append(options.mid(from));
            return entries;
        }
        entries.append(options.mid(from, at - from));
        from = at + 2;
    }
}

QList<EnumOption> enumOptions(const QByteArray& options)
{
    QList<EnumOption> result;
    for (const QByteArray& entry : splitOptionText(options)) {
        if (entry.count(',') != 1)
            continue;
        const qsizetype comma = entry.indexOf(',');
        bool ok = false;
        const qint32 value = entry.left(comma).toInt(&ok, 10);
        result.append({ ok ? value : 0, entry.mid(comma + 1) });
    }
    return result;
}

QString decodeDeviceText(const QByteArray& bytes, bool utf8)
{
    if (!utf8)
        return gbkToQString(bytes);
    return QString::fromUtf8(cutAtZero(bytes));
}

QByteArray encodeDeviceText(const QString& text, bool utf8, int maxBytes)
{
    maxBytes = qMax(0, maxBytes);
    QByteArray whole = encodeWhole(text, utf8);
    if (whole.size() <= maxBytes)
        return whole;
    // Character by character, so a cut never splits a multi-byte sequence.
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            n = 2;
        const QByteArray piece = encodeWhole(text.mid(i, n), utf8);
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        i += n;
    }
    return out;
}

qint32 readLittleEndian(const QByteArray& bytes, int width)
{
    const quint32 u = readUnsigned(bytes, width);
    switch (width) {
    case 1:
        return qint8(quint8(u));
    case 2:
        return qint16(quint16(u));
    default:
        return qint32(u);
    }
}

QByteArray writeLittleEndian(qint64 value, int width)
{
    QByteArray out(width, '\0');
    const quint64 u = quint64(value);
    for (int i = 0; i < width; ++i)
        out[i] = char(quint8(u >> (8 * i)));
    return out;
}

QString floatText(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    // Qt prints negative zero as "0", which would read back as another value.
    if (bits == 0x80000000u)
        return QStringLiteral("-0");
    // Six significant digits where they suffice, so common values look as devices intend.
    for (int precision = 6; precision < 9; ++precision) {
        const QString text = QString::number(double(value), 'g', precision);
        bool ok = false;
        const float back = text.toFloat(&ok);
        quint32 backBits;
        std::memcpy(&backBits, &back, 4);
        if (ok && backBits == bits)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

QString itemValueText(const ConfigItem& item, bool utf8)
{
    const QByteArray& v = item.currentValue;
    switch (item.type) {
    case ItemU8:
        return QString::number(readUnsigned(v, 1));
    case ItemS8:
        return QString::number(readLittleEndian(v, 1));
    case ItemU16:
        return QString::number(readUnsigned(v, 2));
    case ItemS16:
        return QString::number(readLittleEndian(v, 2));
    case ItemU32:
    case ItemS32:
        return QString::number(readLittleEndian(v, 4));
    case ItemFloat: {
        const quint32 bits = readUnsigned(v, 4);
        float f;
        std::memcpy(&f, &bits, 4);
        return floatText(f);
    }
    case ItemString:
        return decodeDeviceText(v, utf8);
    case ItemIPv4: {
        const QByteArray a = v.leftJustified(4, '\0', true);
        return QStringLiteral("%1.%2.%3.%4")
            .arg(quint8(a[0]))
            .arg(quint8(a[1]))
            .arg(quint8(a[2]))
            .arg(quint8(a[3]));
    }
    case ItemIPv6: {
        const QByteArray a = v.leftJustified(16, '\0', true);
        Q_IPV6ADDR addr;
        std::memcpy(addr.c, a.constData(), 16);
        return QHostAddress(addr).toString();
    }
    case ItemInfo:
        return decodeDeviceText(item.options, utf8);
    default:
        return {};
    }
}

QByteArray itemValueFromText(const ConfigItem& item, const QString& text, bool utf8)
{
    switch (item.type) {
    case ItemU8:
    case ItemS8:
    case ItemU16:
    case ItemS16:
    case ItemU32:
    case ItemS32:
        return integerFromText(item, text);
    case ItemFloat:
        return floatFromText(item, text);
    case ItemString:
        return encodeDeviceText(text, utf8, qMin<int>(item.length, kMaxItemValueBytes));
    case ItemIPv4: {
        QByteArray out;
        return parseIPv4(text, out) ? out : item.currentValue;
    }
    case ItemIPv6: {
        QByteArray out;
        return parseIPv6(text, out) ? out : item.currentValue;
    }
    default:
        return item.newValue;
    }
}

bool isWritableValueType(quint8 type)
{
    return type != ItemNone && type != ItemInfo && type != ItemFile && type <= ItemTimeZone;
}
