#include "devicelist/Datagram.h"

#include "core/DevicePassword.h"
#include "core/DigestMarker.h"
#include "core/TextCodec.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QtEndian>

namespace {

// A text field ends at its first zero byte or at the end of the field.
QByteArray fieldText(const QByteArray& d, int offset, int size)
{
    QByteArray f = d.mid(offset, size);
    const int zero = f.indexOf('\0');
    return zero < 0 ? f : f.left(zero);
}

quint16 u16le(const QByteArray& d, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(d.constData()) + offset);
}

} // namespace

QByteArray buildUdpHeader(quint8 command, quint16 sessionId, quint16 sequence,
    const QByteArray& sessionTime, const QByteArray& uid)
{
    QByteArray h(kHeaderSize, '\0');
    h[0] = char(command);
    qToLittleEndian<quint16>(sessionId, reinterpret_cast<uchar*>(h.data()) + 1);
    qToLittleEndian<quint16>(sequence, reinterpret_cast<uchar*>(h.data()) + 3);
    if (sessionTime.size() == 14)
        h.replace(5, 14, sessionTime);
    h.replace(20, 16, uid.left(16).leftJustified(16, '\0'));
    return h;
}

QByteArray frameDatagram(const QByteArray& header, const QByteArray& payload)
{
    QByteArray d = header + payload;
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(d);
    md5.addData(QByteArrayView(
        reinterpret_cast<const char*>(kDigestMarker.data()), qsizetype(kDigestMarker.size())));
    return d + md5.result();
}

QByteArray buildSearchPayload(quint16 toolPort, qint32 languageFlag)
{
    QByteArray p(3, '\0');
    p[0] = char(toolPort >> 8);
    p[1] = char(toolPort & 0xFF);
    p[2] = char(languageFlag & 0xFF);
    return p;
}

bool passesSessionFilter(const QByteArray& d, quint16 sessionId, const QByteArray& sessionTime)
{
    if (d.size() < kMinDatagramSize || sessionTime.size() != 14)
        return false;
    return u16le(d, 1) == sessionId && d.mid(5, 14) == sessionTime;
}

quint8 datagramType(const QByteArray& d)
{
    return d.isEmpty() ? 0 : quint8(d[0]);
}

quint16 datagramSequence(const QByteArray& d)
{
    return d.size() >= 5 ? u16le(d, 3) : 0;
}

QByteArray datagramUid(const QByteArray& d)
{
    return d.mid(20, 16);
}

QByteArray datagramPayload(const QByteArray& d)
{
    if (d.size() < kMinDatagramSize)
        return QByteArray();
    return d.mid(kHeaderSize, d.size() - kMinDatagramSize);
}

PasswordCandidates passwordCandidates(const AppConfig& cfg)
{
    PasswordCandidates c;
    c.passwords << cfg.factoryPasswords.value(0).toUtf8() << cfg.factoryPasswords.value(1).toUtf8()
                << cfg.password;
    if (!cfg.prevPassword.isEmpty())
        c.passwords << cfg.prevPassword;
    return c;
}

QByteArray buildPasswordCheckRequest(const QByteArray& uid, const PasswordCandidates& candidates)
{
    QByteArray request;
    for (const QByteArray& pw : candidates.passwords) {
        QByteArray block = uid.left(16).leftJustified(16, '\0');
        block += devicePasswordField(pw);
        request += QCryptographicHash::hash(block, QCryptographicHash::Md5);
    }
    return request;
}

bool applyPasswordCheckReply(
    DeviceEntry& e, const QByteArray& reply, const PasswordCandidates& candidates)
{
    const QByteArray p = datagramPayload(reply);
    const int needed = 1 + (candidates.fourth() ? 4 : 3);
    // Result bytes the answer does not carry cannot say yes.
    if (p.isEmpty() || quint8(p[0]) != 1)
        return false;
    auto result = [&](int i) { return i < p.size() && i < needed && quint8(p[i]) == 1; };
    if (result(1)) {
        e.password = candidates.passwords[0];
        if (result(2))
            e.password = candidates.passwords[1];
        e.isFactoryPwd = 1;
    } else if (result(2)) {
        e.password = candidates.passwords[1];
        e.isFactoryPwd = 1;
    } else {
        e.isFactoryPwd = 0;
        if (result(3)) {
            e.password = candidates.passwords[2];
            e.isPrevPwd = 0;
        }
        if (candidates.fourth() && result(4)) {
            e.password = candidates.passwords[3];
            e.isPrevPwd = 1;
        }
    }
    return true;
}

std::optional<DeviceEntry> parseSearchAnswer(UdpPath path, const QHostAddress& source,
    const QByteArray& d, const std::array<CertDigest, CertCount>& local, qint64 now)
{
    if (d.size() < kMinDatagramSize)
        return std::nullopt;
    // Fields are taken only when they lie wholly before the digest.
    const int end = d.size() - kDigestSize;
    auto has = [end](int offset, int size) { return offset + size <= end; };

    DeviceEntry e;
    if (has(36, 2))
        e.devType = u16le(d, 36);
    if (has(38, 2))
        e.setFeatures(u16le(d, 38));
    if (path == UdpPath::IPv6) {
        e.ipv6Address = source;
        e.ipv6 = source.toString();
        e.ipFlag = DeviceEntry::HeardOnIPv6;
    } else {
        e.ipv4Address = source;
        e.ipv4 = source.toString();
        e.ipFlag = DeviceEntry::HeardOnIPv4;
    }
    e.UID = datagramUid(d);
    if (has(40, 6))
        e.mac = d.mid(40, 6);
    auto text = [&](int offset) { return fieldText(d.left(end), offset, 40); };
    e.devSerial = text(46);
    e.devName = text(86);
    e.devSubType = e.utf8Names ? text(126) : gbkToQString(text(126)).toUtf8();
    e.version = d.size() >= 184 ? quint8(d[166]) : 0;
    if (has(167, 2))
        e.ConfigPort = u16le(d, 167);
    auto digest = [&](int offset, CertDigest& out) {
        if (!has(offset, 17))
            return;
        out.present = quint8(d[offset]);
        out.md5 = d.mid(offset + 1, 16);
    };
    digest(169, e.cfgCa);
    digest(186, e.cfgCert);
    digest(203, e.cfgKey);
    if (e.cfgCa.present || e.cfgCert.present || e.cfgKey.present) {
        e.isNew = 0;
        e.sameWithCurrent = e.cfgCa.md5 == local[CertCa].md5
            && e.cfgCert.md5 == local[CertSvrCert].md5 && e.cfgKey.md5 == local[CertSvrKey].md5;
        e.sameWithPrev = e.cfgCa.md5 == local[CertOldCa].md5
            && e.cfgCert.md5 == local[CertOldSvrCert].md5
            && e.cfgKey.md5 == local[CertOldSvrKey].md5;
    } else {
        e.isNew = 1;
        e.sameWithCurrent = 0;
        e.sameWithPrev = 0;
    }
    e.sequence = 0;
    e.isFactoryPwd = 0;
    e.isPrevPwd = 0;
    if (d.size() > 236 && has(220, 10))
        e.dateText = QString::fromUtf8(fieldText(d, 220, 10));
    if (d.size() > 246 && has(230, 8)) {
        e.deviceTime
            = qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(d.constData()) + 230);
        e.deviceTimeText = QDateTime::fromSecsSinceEpoch(e.deviceTime)
                               .toLocalTime()
                               .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Compared against now +- the tolerance: a device clock near the ends of the 64-bit
        // range must not overflow a difference.
        e.timeOutOfSync
            = (e.deviceTime < now - kClockTolerance || e.deviceTime > now + kClockTolerance) ? 1
                                                                                             : 0;
    }
    e.lastHeard = now;
    return e;
}

void mergeSearchAnswer(DeviceEntry& stored, const DeviceEntry& fresh)
{
    DeviceEntry merged = fresh;
    merged.groupID = stored.groupID;
    merged.password = stored.password;
    merged.ipFlag = quint8(fresh.ipFlag | stored.ipFlag);
    if (merged.ipv4.isEmpty() && !stored.ipv4.isEmpty())
        merged.ipv4 = stored.ipv4;
    if (merged.ipv6.isEmpty() && !stored.ipv6.isEmpty())
        merged.ipv6 = stored.ipv6;
    merged.isFactoryPwd = stored.isFactoryPwd;
    merged.isPrevPwd = stored.isPrevPwd;
    merged.hint = stored.hint;
    stored = merged;
}
