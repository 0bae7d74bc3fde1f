#include "devicelist/FirstSetup.h"

#include "devicelist/Datagram.h"
#include "devicelist/DeviceEntry.h"

#include <cstring>

namespace {

// Only printable ASCII can be part of an address text; anything else fails before parsing, so
// the parsers below may work on Latin-1 bytes.
bool asciiText(const QString& text, QByteArray* out)
{
    for (const QChar c : text)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    *out = text.toLatin1();
    return true;
}

// Four decimal parts of 0-255, no leading zeros; the whole range must be consumed.
bool parseDotted(const char* p, const char* end, quint8 out[4])
{
    int parts = 0;
    int digits = 0;
    unsigned value = 0;
    for (; p != end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (digits > 0 && value == 0)
                return false; // "010" would be octal to inet_addr
            value = value * 10 + unsigned(c - '0');
            if (value > 255)
                return false;
            ++digits;
        } else if (c == '.') {
            if (digits == 0 || parts == 3)
                return false;
            out[parts++] = quint8(value);
            value = 0;
            digits = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || parts != 3)
        return false;
    out[3] = quint8(value);
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void putLe32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putBe32(QByteArray& out, quint32 v)
{
    for (int i = 3; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putLe64(QByteArray& out, qint64 v)
{
    const quint64 u = quint64(v);
    for (int i = 0; i < 8; ++i)
        out.append(char((u >> (8 * i)) & 0xFF));
}

void putBytes(QByteArray& out, const Ipv6Bytes& a)
{
    out.append(reinterpret_cast<const char*>(a.data()), int(a.size()));
}

} // namespace

bool parseStrictIPv4(const QString& text, quint32* address)
{
    QByteArray s;
    if (!asciiText(text, &s))
        return false;
    quint8 b[4];
    if (!parseDotted(s.constData(), s.constData() + s.size(), b))
        return false;
    if (address)
        *address = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
    return true;
}

bool parseSetupIPv4(const QString& text, quint32* address)
{
    quint32 v = 0;
    // All ones is what the address converter reports for a failure, so it never counted as an
    // address; it is no usable host, mask or gateway for a device either.
    if (!parseStrictIPv4(text, &v) || v == 0xFFFFFFFFu)
        return false;
    if (address)
        *address = v;
    return true;
}

bool parseStrictIPv6(const QString& text, Ipv6Bytes* address)
{
    QByteArray s;
    if (!asciiText(text, &s) || s.isEmpty())
        return false;
    Ipv6Bytes tmp {};
    const char* p = s.constData();
    const char* const end = p + s.size();
    int tp = 0; // next byte of tmp to fill
    int gapAt = -1; // where "::" stands
    unsigned value = 0;
    int digits = 0;
    const char* group = p;

    if (*p == ':') {
        if (p + 1 == end || p[1] != ':')
            return false;
        ++p;
    }
    group = p;
    while (p != end) {
        const char c = *p++;
        const int h = hexValue(c);
        if (h >= 0) {
            if (++digits > 4)
                return false;
            value = (value << 4) | unsigned(h);
            continue;
        }
        if (c == ':') {
            group = p;
            if (digits == 0) {
                if (gapAt >= 0)
                    return false;
                gapAt = tp;
                continue;
            }
            if (p == end || tp + 2 > 16)
                return false;
            tmp[size_t(tp++)] = quint8(value >> 8);
            tmp[size_t(tp++)] = quint8(value);
            value = 0;
            digits = 0;
            continue;
        }
        if (c == '.' && tp + 4 <= 16) {
            quint8 v4[4];
            if (!parseDotted(group, end, v4))
                return false;
            std::memcpy(tmp.data() + tp, v4, 4);
            tp += 4;
            digits = 0;
            p = end;
            break;
        }
        return false;
    }
    if (digits > 0) {
        if (tp + 2 > 16)
            return false;
        tmp[size_t(tp++)] = quint8(value >> 8);
        tmp[size_t(tp++)] = quint8(value);
    }
    if (gapAt >= 0) {
        if (tp == 16)
            return false; // "::" must stand for at least one group
        const int tail = tp - gapAt;
        std::memmove(tmp.data() + 16 - tail, tmp.data() + gapAt, size_t(tail));
        std::memset(tmp.data() + gapAt, 0, size_t(16 - tail - gapAt));
        tp = 16;
    }
    if (tp != 16)
        return false;
    if (address)
        *address = tmp;
    return true;
}

bool parseIPv6PrefixLength(const QString& text, int* prefix)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    int v = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    if (v > 128)
        return false;
    if (prefix)
        *prefix = v;
    return true;
}

QByteArray FirstSetupFileBlock::encode() const
{
    QByteArray out;
    out.reserve(kSetupBlockHeaderSize + data.size());
    out.append(char(fileId));
    putLe32(out, index);
    putLe32(out, quint32(data.size()));
    out.append(data);
    return out;
}

int setupBlockCount(qsizetype fileSize)
{
    if (fileSize <= 0)
        return 0;
    return int((fileSize + kSetupBlockSize - 1) / kSetupBlockSize);
}

FirstSetupFileBlock setupFileBlock(quint8 fileId, quint32 index, const QByteArray& content)
{
    FirstSetupFileBlock b;
    b.fileId = fileId;
    b.index = index;
    const qsizetype from = qsizetype(index) * kSetupBlockSize;
    if (from < content.size())
        b.data = content.mid(from, kSetupBlockSize);
    return b;
}

std::optional<quint8> setupBlockRefusal(const QByteArray& acknowledgement)
{
    const QByteArray p = datagramPayload(acknowledgement);
    if (p.size() < 2 || quint8(p.at(0)) != 1)
        return std::nullopt;
    return quint8(p.at(1));
}

FirstSetupKind firstSetupKind(const DeviceEntry& device)
{
    if (device.features & DeviceEntry::FeatureNoIpSetup)
        return FirstSetupKind::NoIpSetup;
    return device.version > 2 ? FirstSetupKind::IPv6Dialog : FirstSetupKind::IPv4Dialog;
}

FirstSetupSettings FirstSetupSettings::noIpSetup(qint64 time)
{
    FirstSetupSettings s;
    s.form = Long78;
    s.v6Prefix = 0; // bytes 1 to 69 are all zero for these devices
    s.time = time;
    return s;
}

QByteArray FirstSetupSettings::encode() const
{
    QByteArray out;
    out.reserve(kSettingsLongSize);
    out.append(char(3));
    if (form == Long78)
        out.append(char(ipv4Enabled));
    out.append(char(useDhcp));
    out.append(char(dnsFromDhcp));
    putBe32(out, v4Address);
    putBe32(out, v4Mask);
    putBe32(out, v4Gateway);
    putBe32(out, v4Dns);
    if (form == Long78) {
        out.append(char(v6Manual));
        out.append(char(quint8(v6Prefix & 0xFF)));
        putBytes(out, v6Address);
        putBytes(out, v6Gateway);
        putBytes(out, v6Dns);
    }
    putLe64(out, time);
    return out;
}

bool setupErrorKeepsDialogOpen(SetupInputError error)
{
    switch (error) {
    case SetupInputError::Ip:
    case SetupInputError::Mask:
    case SetupInputError::Gateway:
    case SetupInputError::PrefixV6:
        return true;
    default:
        return false;
    }
}

SetupInputError checkIPv4Setup(const IPv4SetupInput& in, IPv4SetupValues* out)
{
    IPv4SetupValues v;
    v.useDhcp = in.dhcp ? 1 : 0;
    v.dnsFromDhcp = in.dnsFromDhcp ? 1 : 0;
    SetupInputError error = SetupInputError::None;
    if (!in.dhcp) {
        // The radio buttons exclude each other, so without DHCP the DNS server is always typed.
        if (!parseSetupIPv4(in.ip, &v.address))
            error = SetupInputError::Ip;
        else if (!parseSetupIPv4(in.mask, &v.mask))
            error = SetupInputError::Mask;
        else if (!parseSetupIPv4(in.gateway, &v.gateway))
            error = SetupInputError::Gateway;
        else if (((v.gateway ^ v.address) & v.mask) != 0)
            error = SetupInputError::GatewayOutsideSubnet;
        else if (!parseSetupIPv4(in.dns, &v.dns))
            error = SetupInputError::Dns;
    }
    if (out)
        *out = v;
    return error;
}

SetupInputError checkIPv6Setup(const IPv6SetupInput& in, IPv6SetupValues* out)
{
    IPv6SetupValues v;
    const SetupInputError error = [&] {
        int prefix = 0;
        if (!parseIPv6PrefixLength(in.prefix, &prefix))
            return SetupInputError::PrefixV6;
        v.prefix = prefix;
        if (!parseStrictIPv6(in.address, &v.address))
            return SetupInputError::IPv6;
        if (!parseStrictIPv6(in.gateway, &v.gateway))
            return SetupInputError::GatewayV6;
        if (!parseStrictIPv6(in.dns, &v.dns))
            return SetupInputError::DnsV6;
        return SetupInputError::None;
    }();
    if (out)
        *out = v;
    return error;
}
