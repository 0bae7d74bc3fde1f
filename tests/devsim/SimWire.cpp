/*
 * Builds the datagrams a simulated device sends and checks the digest of those it receives. An
 * answer starts with answerHeader, takes a payload such as that of searchAnswerPayload, and passes
 * through finish, which applies the configured misbehaviour and calls seal to append the digest.
 * The functions share no state, and multi-byte numbers are written little-endian.
 */
#include "SimWire.h"

#include "core/DigestMarker.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace simwire {

namespace {

QByteArray md5WithMarker(const char* data, qsizetype size)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(QByteArrayView(data, size));
    h.addData(QByteArrayView(
        reinterpret_cast<const char*>(kDigestMarker.data()), qsizetype(kDigestMarker.size())));
    return h.result();
}

void putField(QByteArray& out, const QByteArray& value, int size)
{
    // Longer values are cut and shorter ones padded with zeros, so the field has exactly size
    // bytes and later offsets hold.
    out += value.left(size);
    out += QByteArray(size - qMin<int>(size, int(value.size())), '\0');
}

void putU16(QByteArray& out, quint16 v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

} // namespace

QByteArray seal(const QByteArray& body)
{
    return body + md5WithMarker(body.constData(), body.size());
}

bool digestMatches(const QByteArray& d)
{
    if (d.size() < kDigest)
        return false;
    return md5WithMarker(d.constData(), d.size() - kDigest) == d.right(kDigest);
}

QByteArray answerHeader(quint8 type, const QByteArray& request, const QByteArray& uid)
{
    QByteArray h(kHeader, '\0');
    h[0] = char(type);
    // Replacing 18 bytes with 18 keeps the header at 36 bytes; the UID must likewise be 16 bytes
    // long.
    h.replace(1, 18, request.mid(1, 18));
    h.replace(20, 16, uid);
    return h;
}

QByteArray searchAnswerPayload(const DeviceDescription& d, qint64 deviceTime, bool chinese)
{
    QByteArray p;
    p.reserve(202);
    putU16(p, d.devType); // 36
    putU16(p, d.features); // 38
    putField(p, d.mac, 6); // 40
    putField(p, d.serial, 40); // 46
    putField(p, chinese && d.hasNameZh ? d.nameZh : d.name, 40); // 86
    putField(p, chinese && d.hasSubTypeZh ? d.subTypeZh : d.subType, 40); // 126
    p += char(d.version); // 166
    putU16(p, d.configPort); // 167
    for (const CertRecord* c : { &d.ca, &d.cert, &d.key }) { // 169, 186, 203
        p += char(c->present);
        putField(p, c->md5, 16);
    }
    putField(p, d.date, 10); // 220
    char clock[8];
    qToLittleEndian<qint64>(deviceTime, clock);
    p += QByteArray(clock, 8); // 230
    return p;
}

QByteArray passwordDigest(const QByteArray& uid, const QByteArray& password)
{
    QByteArray field = uid;
    // At most 39 bytes are taken, so the 40-byte field ends in a zero even for a longer password.
    putField(field, password.left(39), 40);
    return QCryptographicHash::hash(field, QCryptographicHash::Md5);
}

QByteArray finish(QByteArray header, const QByteArray& payload, const Misbehaviour& m)
{
    if (m.type >= 0)
        header[0] = char(m.type);
    QByteArray body = header + payload;
    if (m.length >= kMinimum) {
        // Length 60 gives 44 bytes of body, cut or padded, then a digest that still matches.
        const int want = m.length - kDigest;
        body = body.left(want);
        body += QByteArray(want - int(body.size()), '\0');
    } else if (m.length >= 0) {
        // Too short to hold a digest after a header: the bytes as far as they go.
        QByteArray d = seal(body).left(m.length);
        return m.truncate >= 0 ? d.left(m.truncate) : d;
    }
    QByteArray d = seal(body);
    if (m.badDigest)
        d[d.size() - 1] = char(d.at(d.size() - 1) ^ 0x5A);
    // Cut after sealing, so the digest was computed over the uncut body.
    if (m.truncate >= 0)
        d.truncate(m.truncate);
    return d;
}

} // namespace simwire
