#pragma once
// The device's side of the configuration channel's frame, written from the protocol apart from
// the tool's codec: "~", hex VER ADR CID1 CID2, the LENGTH word (4-bit check, 12-bit count of
// INFO characters), hex INFO, the 4-digit checksum, CR.

#include <QByteArray>
#include <QString>

namespace simframe {

struct Frame
{
    quint8 ver = 0, adr = 0, cid1 = 0, cid2 = 0;
    QByteArray info;
};

// The whole frame with its CR, upper-case hex.
QByteArray encode(quint8 ver, quint8 adr, quint8 cid1, quint8 cid2, const QByteArray& info);

// Parses one line without its CR. False with why set when the line is not a sound frame.
bool decode(const QByteArray& line, Frame& out, QString& why);

} // namespace simframe
