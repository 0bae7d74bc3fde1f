#include "core/AddressText.h"

#include "core/HexDigit.h"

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
        const int h = hexDigitValue(c);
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
