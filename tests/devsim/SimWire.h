#pragma once
// The device's side of the datagram format, written apart from the tool's encoder on purpose:
// a shared encoder would let a symmetric mistake pass both ways.

#include "SimDevice.h"

#include <QByteArray>

namespace simwire {

constexpr int kHeader = 36;
constexpr int kDigest = 16;
constexpr int kMinimum = kHeader + kDigest;
constexpr quint8 kSearch = 0xFF;
constexpr quint8 kPasswordCheck = 1;
constexpr quint8 kFirstSetup = 2;
constexpr quint8 kTimeSync = 3;
constexpr quint8 kBlink = 4;

// MD5 over body and the marker, appended to body.
QByteArray seal(const QByteArray& body);
// True when the last 16 bytes are the digest of the rest.
bool digestMatches(const QByteArray& datagram);

// An answer's header: the given type, the request's session number, sequence and session time
// (bytes 1-18), 0, the device's own UID.
QByteArray answerHeader(quint8 type, const QByteArray& request, const QByteArray& uid);

// The search answer from byte 36 on, all 202 bytes of it (up to and including the clock).
QByteArray searchAnswerPayload(const DeviceDescription& d, qint64 deviceTime, bool chinese);

// MD5 of the UID and a 40-byte field with at most 39 bytes of the password.
QByteArray passwordDigest(const QByteArray& uid, const QByteArray& password);

// Frames header and payload and applies the misbehaviour's type, length, digest and
// truncation.
QByteArray finish(QByteArray header, const QByteArray& payload, const Misbehaviour& m);

} // namespace simwire
