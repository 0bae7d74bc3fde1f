#include "core/CfgFrame.h"

#include <cstring>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The 4-bit LCHKSUM of a 12-bit LENID: its three digits summed, negated modulo 16.
quint16 lengthChecksum(quint16 lenid)
{
    const unsigned sum = (lenid & 0xF) + ((lenid >> 4) & 0xF) + ((lenid >> 8) & 0xF);
    return quint16((0u - sum) & 0xF);
}

// Each character's hex digit value placed high and low in a byte: "0"-"9", "A"-"F" and "a"-"f"
// give their value, every other character 0. One lookup per character instead of three ranges.
struct NibbleTables
{
    quint8 high[256] {};
    quint8 low[256] {};
    constexpr NibbleTables()
    {
        for (int c = 0; c < 256; ++c) {
            int v = 0;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            high[c] = quint8(v << 4);
            low[c] = quint8(v);
        }
    }
};
constexpr NibbleTables kNibbles;

} // namespace

quint16 cfgFrameChecksum(const char* chars, int count)
{
    // Eight characters at a time: the even and the odd bytes of a word are added into four
    // 16-bit lanes, each of which takes 128 words (at most 510 a word) before it must be folded.
    constexpr quint64 kEvenBytes = 0x00FF00FF00FF00FFull;
    constexpr int kWordsPerFold = 128;
    quint32 sum = 0;
    int i = 0;
    while (count - i >= 8) {
        const int words = qMin((count - i) / 8, kWordsPerFold);
        quint64 lanes = 0;
        for (int w = 0; w < words; ++w, i += 8) {
            quint64 v;
            std::memcpy(&v, chars + i, 8);
            lanes += (v & kEvenBytes) + ((v >> 8) & kEvenBytes);
        }
        lanes = (lanes & 0x0000FFFF0000FFFFull) + ((lanes >> 16) & 0x0000FFFF0000FFFFull);
        sum += quint32(lanes) + quint32(lanes >> 32);
    }
    for (; i < count; ++i)
        sum += static_cast<unsigned char>(chars[i]);
    return quint16(0u - sum);
}

void hexToBin(char* buffer, quint16 count)
{
    // Byte i lands at i, never ahead of the pair still to be read at 2i.
    auto* p = reinterpret_cast<unsigned char*>(buffer);
    const int pairs = count / 2;
    for (int i = 0; i < pairs; ++i)
        p[i] = kNibbles.high[p[2 * i]] | kNibbles.low[p[2 * i + 1]];
}

void binToHex(char* buffer, quint16 count)
{
    // Back to front: byte i goes to 2i and 2i + 1, which only hold bytes already widened.
    for (int i = int(count) - 1; i >= 0; --i) {
        const auto b = static_cast<unsigned char>(buffer[i]);
        buffer[2 * i + 1] = kHexDigits[b & 0xF];
        buffer[2 * i] = kHexDigits[b >> 4];
    }
}

int CfgFrameHeader::encodeCfgFrame(const void* info, quint16 n, char* buffer, qsizetype bufferSize)
{
    const qsizetype frameSize = 2 * qsizetype(n) + kCfgFrameOverhead;
    if (n > kCfgFrameMaxInfo || !buffer || bufferSize < frameSize + 1 || (n > 0 && !info))
        return -1;

    const quint16 lenid = quint16(2 * n);
    LENGTH = quint16((lengthChecksum(lenid) << 12) | lenid);

    // INFO first: the caller may have built it inside the buffer, where the header would land.
    if (n > 0)
        std::memmove(buffer + 7, info, n);
    buffer[1] = char(VER);
    buffer[2] = char(ADR);
    buffer[3] = char(CID1);
    buffer[4] = char(CID2);
    buffer[5] = char(LENGTH >> 8);
    buffer[6] = char(LENGTH & 0xFF);
    binToHex(buffer + 1, quint16(6 + n));

    const int hexEnd = 13 + 2 * n;
    const quint16 sum = cfgFrameChecksum(buffer + 1, hexEnd - 1);
    buffer[hexEnd] = kHexDigits[(sum >> 12) & 0xF];
    buffer[hexEnd + 1] = kHexDigits[(sum >> 8) & 0xF];
    buffer[hexEnd + 2] = kHexDigits[(sum >> 4) & 0xF];
    buffer[hexEnd + 3] = kHexDigits[sum & 0xF];

    buffer[0] = '~';
    buffer[hexEnd + 4] = '\r';
    buffer[hexEnd + 5] = '\0';
    return int(frameSize);
}

QByteArray CfgFrameHeader::encodeCfgFrame(const QByteArray& info)
{
    if (info.size() > kCfgFrameMaxInfo)
        return {};
    const auto n = quint16(info.size());
    QByteArray frame(2 * n + kCfgFrameOverhead + 1, Qt::Uninitialized);
    const int size = encodeCfgFrame(info.constData(), n, frame.data(), frame.size());
    frame.truncate(size);
    return frame;
}

int checkCfgFrame(char* line, quint16 count, CfgFrameStats& stats)
{
    // The size first, so that an empty line is never read.
    if (!line || count < kCfgFrameMinLine || line[0] != '~') {
        ++stats.badStart;
        return -1;
    }

    // Over the characters as received, so a lower-case line needs its own checksum.
    const quint16 expected = cfgFrameChecksum(line + 1, count - 5);
    hexToBin(line + 1, 12);

    char* sumChars = line + count - 4;
    quint16 received = 0;
    if (std::memcmp(sumChars, "    ", 4) != 0) {
        hexToBin(sumChars, 4);
        received = quint16((static_cast<unsigned char>(sumChars[0]) << 8)
            | static_cast<unsigned char>(sumChars[1]));
    }
    if (received != expected) {
        ++stats.checksumErrors;
        return -1;
    }

    const auto length
        = quint16((static_cast<unsigned char>(line[5]) << 8) | static_cast<unsigned char>(line[6]));
    const quint16 lenid = length & 0x0FFF;
    if ((length >> 12) != lengthChecksum(lenid)) {
        ++stats.lengthChecksumErrors;
        return -1;
    }
    // An odd LENID announces half a byte; without its own test such a line would pass whenever
    // its size matched the rounded-down count.
    const int n = lenid / 2;
    if ((lenid & 1) != 0 || count != 2 * n + kCfgFrameMinLine) {
        ++stats.lengthChecksumErrors;
        return -1;
    }
    return n;
}

bool decodeCfgFrame(const QByteArray& line, CfgFrameRecord* record, CfgFrameStats& stats)
{
    if (line.size() > 0xFFFF) {
        // Far beyond any LENGTH, and the count would not fit the checker's 16 bits.
        ++stats.lengthChecksumErrors;
        return false;
    }
    QByteArray work(line.constData(), line.size());
    char* p = work.data();
    const int n = checkCfgFrame(p, quint16(work.size()), stats);
    if (n < 0)
        return false;
    hexToBin(p + 13, quint16(2 * n));
    if (record) {
        record->header.VER = quint8(p[1]);
        record->header.ADR = quint8(p[2]);
        record->header.CID1 = quint8(p[3]);
        record->header.CID2 = quint8(p[4]);
        record->header.LENGTH = quint16((quint8(p[5]) << 8) | quint8(p[6]));
        record->info = QByteArray(p + 13, n);
    }
    return true;
}
