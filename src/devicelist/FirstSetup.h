#pragma once
// First setup of a new device: the payloads of command 2 (certificate file blocks, then the
// network settings). Pure functions only; the address readers are in core/AddressText.h.

#include "core/AddressText.h"
#include <QByteArray>

#include <QString>
#include <array>
#include <optional>

struct DeviceEntry;

// ---- Certificate upload --------------------------------------------------------------------

enum FirstSetupFileId : quint8 {
    SetupFileCa = 0,
    SetupFileSvrCert = 1,
    SetupFileSvrKey = 2,
};

constexpr int kSetupBlockSize = 1024;
constexpr int kSetupBlockHeaderSize = 9;

// One block of a file: id, u32 index and u32 length (both little-endian), then the bytes.
struct FirstSetupFileBlock
{
    quint8 fileId = 0;
    quint32 index = 0;
    QByteArray data; // 1 to kSetupBlockSize bytes

    QByteArray encode() const;
};

// How many blocks the file fills (0 for an empty one).
int setupBlockCount(qsizetype fileSize);
// Block index of the file's content; index must be below setupBlockCount(content.size()).
FirstSetupFileBlock setupFileBlock(quint8 fileId, quint32 index, const QByteArray& content);

// The device's error code when the acknowledgement (the whole datagram) carries the refusal
// mark 1 followed by the code in its payload; nothing for a plain or too short payload.
std::optional<quint8> setupBlockRefusal(const QByteArray& acknowledgement);

// ---- Network settings ----------------------------------------------------------------------

// Which settings a device gets: none to ask for, the IPv4 dialog (27 bytes), or the IPv4 and
// IPv6 dialog (78 bytes).
enum class FirstSetupKind { NoIpSetup, IPv4Dialog, IPv6Dialog };
FirstSetupKind firstSetupKind(const DeviceEntry& device);

struct FirstSetupSettings
{
    enum Form { Short27, Long78 };

    Form form = Long78;
    quint8 ipv4Enabled = 0; // 78-byte form only
    quint8 useDhcp = 0;
    quint8 dnsFromDhcp = 0;
    quint32 v4Address = 0; // numbers as parseStrictIPv4 gives them, sent high byte first
    quint32 v4Mask = 0;
    quint32 v4Gateway = 0;
    quint32 v4Dns = 0;
    quint8 v6Manual = 0; // 78-byte form only, as are the other IPv6 fields
    qint32 v6Prefix = 64; // sent as its low 8 bits
    Ipv6Bytes v6Address {};
    Ipv6Bytes v6Gateway {};
    Ipv6Bytes v6Dns {};
    qint64 time = 0; // seconds since 1970 UTC, when the user confirmed

    // The 78-byte form with nothing but the time, for devices that need no IP configuration.
    static FirstSetupSettings noIpSetup(qint64 time);

    QByteArray encode() const; // 27 or 78 bytes
};

constexpr int kSettingsShortSize = 27;
constexpr int kSettingsLongSize = 78;

// ---- What the setup dialogs check -----------------------------------------------------------

enum class SetupInputError {
    None,
    Ip,
    Mask,
    Gateway,
    GatewayOutsideSubnet,
    Dns,
    PrefixV6,
    IPv6,
    GatewayV6,
    DnsV6,
};

struct IPv4SetupInput
{
    bool dhcp = false;
    bool dnsFromDhcp = false;
    QString ip, mask, gateway, dns;
};
struct IPv4SetupValues
{
    quint8 useDhcp = 0;
    quint8 dnsFromDhcp = 0;
    quint32 address = 0, mask = 0, gateway = 0, dns = 0; // all 0 with DHCP
};
// Checks in the order address, mask, gateway, subnet, DNS and stops at the first error; out
// holds the values read so far.
SetupInputError checkIPv4Setup(const IPv4SetupInput& in, IPv4SetupValues* out);

struct IPv6SetupInput
{
    QString address, prefix, gateway, dns;
};
struct IPv6SetupValues
{
    qint32 prefix = 64;
    Ipv6Bytes address {}, gateway {}, dns {};
};
// A manual IPv6 address: prefix length, address, gateway, DNS server, in that order.
SetupInputError checkIPv6Setup(const IPv6SetupInput& in, IPv6SetupValues* out);
