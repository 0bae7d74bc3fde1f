#pragma once
// Strict readers of typed address texts, shared by the setup dialogs and the address cells.

#include <QString>
#include <array>

using Ipv6Bytes = std::array<quint8, 16>;

// Dotted decimal, exactly four parts of 0-255 without leading zeros or blanks. The result is
// the address as a number with the first part in the high byte (as QHostAddress holds it).
bool parseStrictIPv4(const QString& text, quint32* address);
// What the setup dialogs take: a strict address that is not 255.255.255.255.
bool parseSetupIPv4(const QString& text, quint32* address);
// The textual IPv6 form of RFC 4291 (groups, one "::", a dotted IPv4 tail), as inet_pton takes
// it: no zone suffix, no brackets, no blanks.
bool parseStrictIPv6(const QString& text, Ipv6Bytes* address);
// A decimal prefix length of 0 to 128, without sign or blanks.
bool parseIPv6PrefixLength(const QString& text, int* prefix);
