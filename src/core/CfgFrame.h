#pragma once

// Frames of the configuration channel: "~", hex VER ADR CID1 CID2 LENGTH, hex INFO, a 4-digit
// checksum and CR. Everything here works in the caller's buffer and allocates nothing, except
// the QByteArray conveniences at the end.

#include <QByteArray>
#include <QtGlobal>

// LENID, twice the INFO byte count, has 12 bits.
constexpr quint16 kCfgFrameMaxInfo = 2047;
// "~", 12 header characters, 4 checksum characters and CR.
constexpr int kCfgFrameOverhead = 18;
// The shortest line checkCfgFrame takes (CR removed, no INFO).
constexpr int kCfgFrameMinLine = 17;

// Counters of refused lines, for diagnosis only.
struct CfgFrameStats
{
    quint32 checksumErrors = 0;
    quint32 badStart = 0; // wrong start character or too short
    quint32 lengthChecksumErrors = 0; // LENGTH refused or the line's size does not match it
    quint32 unclassifiedReplies = 0; // bumped by the session's frame reader, not here
};

struct CfgFrameHeader
{
    quint8 VER = 0x01;
    quint8 ADR = 0x00;
    quint8 CID1 = 0;
    quint8 CID2 = 0;
    quint16 LENGTH = 0; // set by encodeCfgFrame

    // Writes the frame, its CR and a zero byte into buffer (at least 2n + 19 bytes) and returns
    // 2n + 18, the characters to send. Returns -1 and touches neither buffer nor LENGTH when n is
    // above kCfgFrameMaxInfo (LENID would wrap) or the buffer is too small. info may lie inside
    // buffer.
    int encodeCfgFrame(const void* info, quint16 n, char* buffer, qsizetype bufferSize);

    // The frame with its CR, or an empty array when info is longer than kCfgFrameMaxInfo.
    QByteArray encodeCfgFrame(const QByteArray& info);
};

// Two's complement of the sum of the character codes, as the frame's CHKSUM.
quint16 cfgFrameChecksum(const char* chars, int count);

// Checks a received line of count characters (CR removed) and returns its INFO byte count, or -1
// with the matching counter bumped. The line is changed in place either way: on success
// positions 1-6 hold VER, ADR, CID1, CID2, LENGTH high, LENGTH low and INFO is still hex at
// positions 13 to 12 + 2n (decode it with hexToBin(line + 13, 2n)). A line is only accepted when
// its size is exactly what LENGTH announces, so INFO never reaches past it.
int checkCfgFrame(char* line, quint16 count, CfgFrameStats& stats);

// Turns each character pair into one byte in place (byte i from characters 2i, 2i + 1). Both
// cases are taken; any other character counts as 0. An odd last character is left alone.
void hexToBin(char* buffer, quint16 count);

// Widens count bytes at the start of buffer into 2 * count upper-case hex characters in place.
void binToHex(char* buffer, quint16 count);

// A received frame taken apart.
struct CfgFrameRecord
{
    CfgFrameHeader header;
    QByteArray info;
};

// checkCfgFrame on a copy of line (CR removed), then INFO decoded into record.
bool decodeCfgFrame(const QByteArray& line, CfgFrameRecord* record, CfgFrameStats& stats);
