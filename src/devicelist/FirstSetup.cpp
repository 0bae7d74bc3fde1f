/*
 * Builds the byte payloads of a first setup and checks what the user typed for it. Certificate
 * files are cut into numbered blocks, and the blocks and the settings each have an encode method
 * that writes field by field, so no struct padding or host byte order gets into the result.
 * firstSetupKind tells which dialog a device needs, if any, and the two check functions turn typed
 * text into numbers. Nothing here sends data or keeps state.
 */
#include "devicelist/FirstSetup.h"

#include "devicelist/Datagram.h"
#include "devicelist/DeviceEntry.h"

#include <cstring>

namespace {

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
    // Shifting the unsigned copy gives a negative time its two's complement bytes.
    const quint64 u = quint64(v);
    for (int i = 0; i < 8; ++i)
        out.append(char((u >> (8 * i)) & 0xFF));
}

void putBytes(QByteArray& out, const Ipv6Bytes& a)
{
    out.append(reinterpret_cast<const char*>(a.data()), int(a.size()));
}

} // namespace

QByteArray FirstSetupFileBlock::encode() const
{
    // A full block with index 1 starts with the file id, then 01 00 00 00 and 00 04 00 00, then
    // its 1024 bytes.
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
    // Rounds up: 2500 bytes give 3523 / 1024 = 3 blocks, while exactly 1024 bytes give 2047 / 1024
    // = 1.
    return int((fileSize + kSetupBlockSize - 1) / kSetupBlockSize);
}

FirstSetupFileBlock setupFileBlock(quint8 fileId, quint32 index, const QByteArray& content)
{
    FirstSetupFileBlock b;
    b.fileId = fileId;
    b.index = index;
    // Widened before the multiplication, so a large index does not wrap at 32 bits. In a file of
    // 2500 bytes, index 2 starts at 2048 and yields the last 452 bytes; an index past the end
    // leaves data empty.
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
    // The feature bit wins over the version. Without it, version 2 gets the IPv4 dialog and
    // version 3 the IPv6 one.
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
    // The long form adds up to 1 + 3 + 16 + 2 + 48 + 8 = 78 bytes, the short one to 1 + 2 + 16 + 8
    // = 27. IPv4 numbers go high byte first, the time low byte first.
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

SetupInputError checkIPv4Setup(const IPv4SetupInput& in, IPv4SetupValues* out)
{
    IPv4SetupValues v;
    v.useDhcp = in.dhcp ? 1 : 0;
    v.dnsFromDhcp = in.dnsFromDhcp ? 1 : 0;
    SetupInputError error = SetupInputError::None;
    // With DHCP the typed texts are not even parsed, so leftovers in the fields cause no error.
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
    // The lambda lets each check return early while the copy to out below still runs.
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
