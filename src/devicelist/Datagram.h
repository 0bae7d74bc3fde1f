#pragma once
// The discovery and command datagram: 36-byte header, payload, 16-byte digest. Pure functions
// from bytes to records and back.

#include "core/AppConfig.h"
#include "devicelist/DeviceEntry.h"

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <array>
#include <optional>

constexpr quint16 kDevicePort = 57799;
constexpr int kHeaderSize = 36;
constexpr int kDigestSize = 16;
constexpr int kMinDatagramSize = kHeaderSize + kDigestSize;

enum UdpCommandCode : quint8 {
    CmdPasswordCheck = 1,
    CmdFirstSetup = 2,
    CmdTimeSync = 3,
    CmdBlink = 4,
    ReplyIgnored = 0xFE,
    CmdSearch = 0xFF,
};

// The header of a request. sessionTime is 14 ASCII digits, or empty before the first search.
QByteArray buildUdpHeader(quint8 command, quint16 sessionId, quint16 sequence,
    const QByteArray& sessionTime, const QByteArray& uid);

// Header + payload + the MD5 of both followed by the marker.
QByteArray frameDatagram(const QByteArray& header, const QByteArray& payload);

// The search: the tool's port high byte first, then the low byte of the language flag.
QByteArray buildSearchPayload(quint16 toolPort, qint32 languageFlag);

// True when the datagram belongs to the newest search. Nothing passes before the first search,
// and nothing shorter than header and digest.
bool passesSessionFilter(
    const QByteArray& datagram, quint16 sessionId, const QByteArray& sessionTime);

quint8 datagramType(const QByteArray& datagram);
quint16 datagramSequence(const QByteArray& datagram);
QByteArray datagramUid(const QByteArray& datagram);
// The payload of a received datagram: between the header and the digest.
QByteArray datagramPayload(const QByteArray& datagram);

// Password check candidates in the order the device answers for them.
struct PasswordCandidates
{
    QList<QByteArray> passwords; // 3 or 4, UTF-8
    bool fourth() const { return passwords.size() == 4; }
};
PasswordCandidates passwordCandidates(const AppConfig& cfg);
// One MD5 per candidate over UID and a 40-byte zero-filled field of at most 39 bytes.
QByteArray buildPasswordCheckRequest(const QByteArray& uid, const PasswordCandidates& candidates);
// Applies an acknowledgement (the whole datagram) to the entry. False when it is no valid
// result (too short or its validity byte is not 1).
bool applyPasswordCheckReply(
    DeviceEntry& entry, const QByteArray& reply, const PasswordCandidates& candidates);

enum class UdpPath { IPv4, IPv6 };

// The entry one search answer describes, or nothing when the datagram is too short to be one.
// now is seconds since 1970 UTC.
std::optional<DeviceEntry> parseSearchAnswer(UdpPath path, const QHostAddress& source,
    const QByteArray& datagram, const std::array<CertDigest, CertCount>& local, qint64 now);

// Merges a fresh answer into what is known of the device (group, password, flags and note
// survive; the rest is the answer's).
void mergeSearchAnswer(DeviceEntry& stored, const DeviceEntry& fresh);

// Out of sync beyond two days.
constexpr qint64 kClockTolerance = 172800;
