#include "SimFrame.h"

namespace simframe {

namespace {

const char kHex[] = "0123456789ABCDEF";

void putByte(QByteArray& out, quint8 b)
{
    out.append(kHex[b >> 4]);
    out.append(kHex[b & 15]);
}

int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Value of count hex characters at text, or -1.
long hexValue(const char* text, int count)
{
    long v = 0;
    for (int i = 0; i < count; ++i) {
        const int d = nibble(text[i]);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

// Sum of the characters after "~" and before the checksum, negated in 16 bits.
unsigned checksumOf(const QByteArray& chars)
{
    unsigned sum = 0;
    for (char c : chars)
        sum += quint8(c);
    return (0x10000 - (sum & 0xFFFF)) & 0xFFFF;
}

unsigned lengthWord(int infoChars)
{
    const unsigned id = unsigned(infoChars) & 0xFFF;
    const unsigned s = (id & 15) + ((id >> 4) & 15) + ((id >> 8) & 15);
    const unsigned check = (16 - (s & 15)) & 15;
    return check << 12 | id;
}

} // namespace

QByteArray encode(quint8 ver, quint8 adr, quint8 cid1, quint8 cid2, const QByteArray& info)
{
    QByteArray body;
    putByte(body, ver);
    putByte(body, adr);
    putByte(body, cid1);
    putByte(body, cid2);
    const unsigned len = lengthWord(int(info.size()) * 2);
    putByte(body, quint8(len >> 8));
    putByte(body, quint8(len));
    for (char c : info)
        putByte(body, quint8(c));
    const unsigned sum = checksumOf(body);
    QByteArray frame = "~" + body;
    putByte(frame, quint8(sum >> 8));
    putByte(frame, quint8(sum));
    frame.append('\r');
    return frame;
}

bool decode(const QByteArray& line, Frame& out, QString& why)
{
    if (line.size() < 17 || line[0] != '~') {
        why = QStringLiteral("no start or too short");
        return false;
    }
    const long sum = hexValue(line.constData() + line.size() - 4, 4);
    if (sum < 0 || unsigned(sum) != checksumOf(line.mid(1, line.size() - 5))) {
        why = QStringLiteral("checksum");
        return false;
    }
    const long len = hexValue(line.constData() + 9, 4);
    if (len < 0 || unsigned(len) != lengthWord(int(len & 0xFFF)) || (len & 1)
        || line.size() != 17 + (len & 0xFFF)) {
        why = QStringLiteral("length");
        return false;
    }
    long h[4];
    for (int i = 0; i < 4; ++i) {
        h[i] = hexValue(line.constData() + 1 + 2 * i, 2);
        if (h[i] < 0) {
            why = QStringLiteral("header not hex");
            return false;
        }
    }
    out.ver = quint8(h[0]);
    out.adr = quint8(h[1]);
    out.cid1 = quint8(h[2]);
    out.cid2 = quint8(h[3]);
    out.info = QByteArray::fromHex(line.mid(13, len & 0xFFF));
    if (out.info.size() * 2 != (len & 0xFFF)) {
        why = QStringLiteral("INFO not hex");
        return false;
    }
    return true;
}

} // namespace simframe
