/*
 * Plays a device whose JSON document is read and written in blocks of 512 bytes. parseSimJson
 * checks the description; SimJson::answer keeps a runtime record per device uid, started from the
 * described document. Written blocks gather in a pending buffer, and reads see them after an apply
 * request. Settings in the description can falsify the reported size or the length of a chosen
 * block, and state reports the counters and the applied text.
 */
#include "SimJson.h"

#include "SimDevice.h"

#include <QtEndian>

namespace {

constexpr int kBlock = 512;

// The caller checks that four bytes exist at that place. They need not be aligned.
quint32 le32(const QByteArray& d, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(d.constData()) + at);
}

// Low byte first: 0x12345678 is appended as 78 56 34 12.
void putLe32(QByteArray& d, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d.append(char((v >> (8 * i)) & 0xFF));
}

// leftJustified pads but does not cut, so left comes first.
QByteArray field40(const QByteArray& text)
{
    return text.left(40).leftJustified(40, '\0');
}

} // namespace

bool parseSimJson(const QJsonValue& v, SimJsonDescription& out, const QString& at, QString& error)
{
    auto fail = [&](const QString& where, const QString& what) {
        error = where + QLatin1String(": ") + what;
        return false;
    };
    if (!v.isObject())
        return fail(at, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    static const QStringList known { "document", "documentHex", "reportSize", "shortBlock",
        "longBlock", "deviceInfoSize" };
    for (const QString& k : o.keys())
        if (!known.contains(k))
            return fail(at, QStringLiteral("unknown key \"%1\"").arg(k));
    // The hex form wins when both keys are given.
    if (o.contains(QLatin1String("documentHex"))) {
        const QString hex = o.value(QLatin1String("documentHex")).toString();
        out.document = QByteArray::fromHex(hex.toLatin1());
        if (out.document.size() * 2 != hex.size())
            return fail(at + QLatin1String(".documentHex"), QStringLiteral("not hexadecimal"));
    } else {
        out.document = o.value(QLatin1String("document")).toString().toUtf8();
    }
    // One check for three fields, writing through the pointer. An absent key leaves the field's
    // default.
    for (auto [key, target, max] : { std::tuple { "reportSize", &out.reportSize, 0xFFFFFFFFLL },
             std::tuple { "shortBlock", &out.shortBlock, 0xFFFFFFFFLL },
             std::tuple { "longBlock", &out.longBlock, 0xFFFFFFFFLL } }) {
        const QJsonValue n = o.value(QLatin1String(key));
        if (n.isUndefined())
            continue;
        const double d = n.toDouble(-1);
        // JSON numbers are doubles, so 1.5 is caught by comparing it with its whole part, 1.
        if (!n.isDouble() || d < 0 || d > double(max) || d != double(qint64(d)))
            return fail(at + QLatin1Char('.') + QLatin1String(key),
                QStringLiteral("not an integer of 0..%1").arg(max));
        *target = qint64(d);
    }
    if (o.contains(QLatin1String("deviceInfoSize"))) {
        // A value that is no integer becomes -1 and fails the range check. The lower limit of 6
        // keeps the deviceInfoSize - 6 in answer from going negative.
        const int n = o.value(QLatin1String("deviceInfoSize")).toInt(-1);
        if (n < 6 || n > 2047)
            return fail(at + QLatin1String(".deviceInfoSize"), QStringLiteral("outside 6..2047"));
        out.deviceInfoSize = n;
    }
    return true;
}

bool SimJson::answer(
    const DeviceDescription& d, const QByteArray& info, QByteArray& data, int& code)
{
    if (info.size() < 6 || quint8(info[0]) != 0x00 || quint8(info[1]) != 0x04
        || quint8(info[2]) != 0x00)
        return false;
    const quint16 index = quint16(quint8(info[3]) | quint8(info[4]) << 8);
    const quint8 op = quint8(info[5]);
    const SimJsonDescription& j = d.tls.json;
    Runtime& rt = runtime[d.uid];
    // The first request from a uid copies the document, so later applies change that device's copy
    // and not the description.
    if (!rt.started) {
        rt.started = true;
        rt.document = j.document;
    }
    code = 0;
    data.clear();
    if (op == 0x0A && index == 0 && info.size() == 6) {
        ++rt.deviceInfoQueries;
        QByteArray body;
        body.append(char(d.version));
        body.append(char(d.devType & 0xFF));
        body += d.uid;
        body += d.mac;
        body += field40(d.serial);
        body += field40(d.subType);
        body += field40(d.name);
        // Padded with zeros or cut to the described size less the 6 head bytes: 100 gives 94 bytes
        // here.
        data = body.leftJustified(j.deviceInfoSize - 6, '\0').left(j.deviceInfoSize - 6);
        return true;
    }
    if (op != 0x0D)
        return false;
    switch (index) {
    case 0: // size
        if (info.size() != 6)
            return false;
        ++rt.sizeQueries;
        // A reportSize of 0 or more replaces the true size.
        putLe32(data, quint32(j.reportSize >= 0 ? j.reportSize : rt.document.size()));
        return true;
    case 1: { // read block: u32 block, u32 length
        if (info.size() != 14)
            return false;
        ++rt.reads;
        const quint32 block = le32(info, 6);
        qint64 length = le32(info, 10);
        // A request for 512 bytes gets 511 from the short block and 513 from the long one.
        if (qint64(block) == j.shortBlock)
            length -= 1;
        if (qint64(block) == j.longBlock)
            length += 1;
        const qint64 from = qint64(block) * kBlock;
        // A length of 0 less 1 is -1, which mid would take as everything up to the end; qMax makes
        // it 0.
        data = rt.document.mid(from, qMax<qint64>(0, length));
        // At the end of the document there is no further byte to send, so spaces fill up: 300
        // bytes asked as 301 get one space.
        if (data.size() < length && qint64(block) == j.longBlock)
            data = data.leftJustified(length, ' ');
        return true;
    }
    case 2: { // write block: u32 block, u32 length, the data
        if (info.size() < 14)
            return false;
        ++rt.writes;
        const quint32 block = le32(info, 6);
        const quint32 length = le32(info, 10);
        const QByteArray bytes = info.mid(14);
        // A refused block leaves the pending bytes as they were.
        if (bytes.size() != qint64(length) || length > kBlock || length == 0) {
            ++rt.badWrites;
            code = 4;
            return true;
        }
        // Block 0 starts a new upload, so it must be sent first; bytes of an earlier, longer one
        // would otherwise remain at the end.
        if (block == 0)
            rt.pending.clear();
        const qint64 at = qint64(block) * kBlock;
        // Later blocks may come in any order, and gaps hold zeros: block 2 with 100 bytes makes
        // the buffer at least 1124 long.
        if (rt.pending.size() < at + length)
            rt.pending.resize(at + length, '\0');
        std::copy(bytes.begin(), bytes.end(), rt.pending.begin() + at);
        return true;
    }
    case 3: // apply
        if (info.size() != 6)
            return false;
        ++rt.applies;
        // pending is kept, so a second apply gives the same document. An apply with nothing
        // written empties it.
        rt.applied = rt.pending;
        rt.document = rt.pending;
        return true;
    default:
        return false;
    }
}

// Gives an empty object for a uid without a runtime record; looking it up does not create one.
QJsonObject SimJson::state(const QByteArray& uid) const
{
    QJsonObject o;
    const auto it = runtime.constFind(uid);
    if (it == runtime.constEnd())
        return o;
    o[QStringLiteral("sizeQueries")] = it->sizeQueries;
    o[QStringLiteral("reads")] = it->reads;
    o[QStringLiteral("writes")] = it->writes;
    o[QStringLiteral("badWrites")] = it->badWrites;
    o[QStringLiteral("applies")] = it->applies;
    o[QStringLiteral("deviceInfoQueries")] = it->deviceInfoQueries;
    o[QStringLiteral("documentSize")] = int(it->document.size());
    o[QStringLiteral("applied")] = QString::fromUtf8(it->applied);
    return o;
}
