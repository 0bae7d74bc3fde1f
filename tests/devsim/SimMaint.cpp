#include "SimMaint.h"
#include "SimDescribe.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QStringList>
#include <QtEndian>

namespace {

struct Parser : simdesc::Parser
{
    bool number(const QJsonObject& o, const char* key, int lo, int hi, int& out, const QString& at)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble() || v.toDouble() != double(int(v.toDouble())) || v.toDouble() < lo
            || v.toDouble() > hi)
            return fail(at + QLatin1Char('.') + QLatin1String(key),
                QStringLiteral("an integer from %1 to %2").arg(lo).arg(hi));
        out = int(v.toDouble());
        return true;
    }
    // "key" as UTF-8 text or "keyHex" as raw bytes; given tells which was there.
    bool text(const QJsonObject& o, const char* key, QByteArray& out, const QString& at,
        bool* given = nullptr)
    {
        const QString k = QLatin1String(key);
        if (o.contains(k)) {
            out = o.value(k).toString().toUtf8();
        } else if (o.contains(k + QLatin1String("Hex"))) {
            const QString h = o.value(k + QLatin1String("Hex")).toString();
            if (h.size() % 2 != 0 || QByteArray::fromHex(h.toLatin1()).toHex() != h.toLower())
                return fail(at + QLatin1Char('.') + k + QLatin1String("Hex"),
                    QStringLiteral("not hexadecimal"));
            out = QByteArray::fromHex(h.toLatin1());
        } else {
            return true;
        }
        if (given)
            *given = true;
        return true;
    }
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray joined(const QMap<quint32, QByteArray>& blocks)
{
    QByteArray all;
    for (const QByteArray& b : blocks)
        all += b;
    return all;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Block b of a file kept by block number: block 0 starts it again, the others must follow on.
bool takeBlock(QMap<quint32, QByteArray>& blocks, quint32 b, const QByteArray& data)
{
    if (b == 0)
        blocks.clear();
    if (b != quint32(blocks.size()))
        return false;
    blocks.insert(b, data);
    return true;
}

bool certFilesMatch(const SimMaint& m, const SimMaintState& s, int k)
{
    return k < m.certFiles.size() && joined(s.certBlocks[k]) == readFile(m.certFiles.at(k));
}

} // namespace

bool parseSimMaint(const QJsonValue& v, SimMaint& out, const QString& at, QString& error)
{
    Parser p { { error } };
    if (!v.isObject())
        return p.fail(at, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    if (!p.keys(o,
            { "snmpAddCode", "snmpClearCode", "mail", "mailGapMs", "certFiles", "certRefuse",
                "certApplyCode", "passwordCode", "firmwareRefuse", "verifyCode", "update" },
            at))
        return false;
    out.present = true;
    if (!p.number(o, "snmpAddCode", 0, 255, out.snmpAddCode, at)
        || !p.number(o, "snmpClearCode", 0, 255, out.snmpClearCode, at)
        || !p.number(o, "mailGapMs", 0, 60000, out.mailGapMs, at)
        || !p.number(o, "certApplyCode", -1, 255, out.certApplyCode, at)
        || !p.number(o, "passwordCode", 0, 255, out.passwordCode, at)
        || !p.number(o, "verifyCode", -1, 255, out.verifyCode, at))
        return false;
    const QJsonArray pieces = o.value(QLatin1String("mail")).toArray();
    for (int i = 0; i < pieces.size(); ++i) {
        const QString pat = at + QStringLiteral(".mail[%1]").arg(i);
        const QJsonObject po = pieces.at(i).toObject();
        if (!p.keys(po, { "result", "last", "text", "textHex", "hex", "code" }, pat))
            return false;
        SimMailPiece piece;
        int result = 1, last = 0;
        QByteArray text, raw;
        bool rawGiven = false;
        if (!p.number(po, "result", 0, 255, result, pat) || !p.number(po, "last", 0, 255, last, pat)
            || !p.number(po, "code", 0, 255, piece.code, pat) || !p.text(po, "text", text, pat))
            return false;
        if (po.contains(QLatin1String("hex"))) {
            QJsonObject wrapped { { QStringLiteral("rawHex"), po.value(QLatin1String("hex")) } };
            if (!p.text(wrapped, "raw", raw, pat, &rawGiven))
                return false;
        }
        if (rawGiven) {
            piece.info = raw;
        } else {
            piece.info.append(char(result));
            piece.info.append(char(last));
            piece.info += text;
        }
        out.mail.append(piece);
    }
    for (const QJsonValue f : o.value(QLatin1String("certFiles")).toArray())
        out.certFiles.append(f.toString());
    if (!out.certFiles.isEmpty() && out.certFiles.size() != 3)
        return p.fail(at + QLatin1String(".certFiles"), QStringLiteral("three paths"));
    if (o.contains(QLatin1String("certRefuse"))) {
        const QJsonObject r = o.value(QLatin1String("certRefuse")).toObject();
        const QString rat = at + QLatin1String(".certRefuse");
        if (!p.keys(r, { "file", "block", "code" }, rat)
            || !p.number(r, "file", 0, 2, out.certRefuseFile, rat)
            || !p.number(r, "block", 0, 0x7FFFFFFF, out.certRefuseBlock, rat)
            || !p.number(r, "code", 0, 255, out.certRefuseCode, rat))
            return false;
    }
    if (o.contains(QLatin1String("firmwareRefuse"))) {
        const QJsonObject r = o.value(QLatin1String("firmwareRefuse")).toObject();
        const QString rat = at + QLatin1String(".firmwareRefuse");
        if (!p.keys(r, { "block", "code" }, rat)
            || !p.number(r, "block", 0, 0x7FFFFFFF, out.firmwareRefuseBlock, rat)
            || !p.number(r, "code", 0, 255, out.firmwareRefuseCode, rat))
            return false;
    }
    if (o.contains(QLatin1String("update"))) {
        const QJsonObject u = o.value(QLatin1String("update")).toObject();
        const QString uat = at + QLatin1String(".update");
        if (!p.keys(u,
                { "parts", "vendor", "vendorHex", "failPart", "failFile", "queryHex", "applyCode" },
                uat)
            || !p.number(u, "parts", 0, 65535, out.updateParts, uat)
            || !p.number(u, "failPart", -1, 65535, out.updateFailPart, uat)
            || !p.number(u, "applyCode", 0, 255, out.updateApplyCode, uat)
            || !p.text(u, "vendor", out.updateVendor, uat)
            || !p.text(u, "failFile", out.updateFailFile, uat))
            return false;
        if (u.contains(QLatin1String("queryHex"))) {
            QJsonObject wrapped { { QStringLiteral("rawHex"),
                u.value(QLatin1String("queryHex")) } };
            if (!p.text(wrapped, "raw", out.updateQueryReply, uat, &out.updateQueryReplyGiven))
                return false;
        }
    }
    return true;
}

bool simMaintAnswer(const SimMaint& m, SimMaintState& s, quint8 cls, const QByteArray& info,
    QList<SimMaintFrame>& frames, int& gapMs, QString& violation)
{
    gapMs = 0;
    auto answer = [&](quint8 code, const QByteArray& data) {
        frames.append(SimMaintFrame { cls, code, data });
        return true;
    };
    const quint8 sub = info.isEmpty() ? 0 : quint8(info[0]);

    if (cls == 'Y') {
        if (sub == 0x01 && info.size() == 165) {
            ++s.snmpAdds;
            if (m.snmpAddCode == 0)
                s.snmpUsers.append(info.mid(1));
            return answer(quint8(m.snmpAddCode), QByteArray());
        }
        if (sub == 0x02 && info.size() == 1) {
            ++s.snmpClears;
            if (m.snmpClearCode == 0)
                s.snmpUsers.clear();
            return answer(quint8(m.snmpClearCode), QByteArray());
        }
        violation = QStringLiteral("SNMP v3 request of %1 bytes, sub-command %2")
                        .arg(info.size())
                        .arg(sub);
        return answer(1, QByteArray());
    }

    if (cls == 'Z') {
        if (info.size() != 320 || info[63] != '\0' || info[319] != '\0')
            violation = QStringLiteral("e-mail request of %1 bytes or without its zeros")
                            .arg(info.size());
        s.mailRequests.append(info);
        gapMs = m.mailGapMs;
        if (m.mail.isEmpty())
            return answer(0, QByteArray::fromHex("0101") + "Mail sent.");
        for (const SimMailPiece& piece : m.mail)
            frames.append(SimMaintFrame { cls, quint8(piece.code), piece.info });
        return true;
    }

    if (cls == 'X') {
        if (sub == 0x01) {
            if (info.size() != 129 || info[128] != '\0')
                violation = QStringLiteral("update query of %1 bytes").arg(info.size());
            ++s.updateQueries;
            s.updateSites.append(info.mid(1));
            if (m.updateQueryReplyGiven)
                return answer(0, m.updateQueryReply);
            return answer(0, le16(quint16(m.updateParts)) + m.updateVendor);
        }
        if (sub == 0x02) {
            if (info.size() != 131 || info[130] != '\0') {
                violation = QStringLiteral("update download of %1 bytes").arg(info.size());
                return answer(1, QByteArray());
            }
            const int part = qFromLittleEndian<quint16>(info.constData() + 1);
            s.updateDownloads.append(part);
            s.updateSites.append(info.mid(3));
            if (part == m.updateFailPart)
                return answer(0, QByteArray("0") + m.updateFailFile);
            return answer(0, QByteArray("1"));
        }
        if (sub == 0x03) {
            if (info.size() != 2 || quint8(info[1]) > 1)
                violation = QStringLiteral("update apply of %1 bytes").arg(info.size());
            s.updateApplyFlags.append(info.size() > 1 ? quint8(info[1]) : -1);
            return answer(quint8(m.updateApplyCode), QByteArray());
        }
        violation = QStringLiteral("update sub-command %1").arg(sub);
        return answer(1, QByteArray());
    }

    if (cls != 'S' || info.size() < 6)
        return false;
    const QByteArray head = info.left(6);
    const quint16 index = qFromLittleEndian<quint16>(info.constData() + 3);
    const QByteArray form = head.left(3);
    const quint8 op = quint8(head[5]);

    if (form == QByteArray::fromHex("000400") && op == 0x05 && index <= 2) {
        if (info.size() < 14) {
            violation = QStringLiteral("certificate block of %1 bytes").arg(info.size());
            return answer(2, head);
        }
        const quint32 block = qFromLittleEndian<quint32>(info.constData() + 6);
        const quint32 length = qFromLittleEndian<quint32>(info.constData() + 10);
        if (length < 1 || length > 512 || length != quint32(info.size() - 14)) {
            violation = QStringLiteral("certificate block length %1 with %2 bytes")
                            .arg(length)
                            .arg(info.size() - 14);
            return answer(2, head);
        }
        if (int(index) == m.certRefuseFile && int(block) == m.certRefuseBlock) {
            ++s.certRefusals;
            return answer(quint8(m.certRefuseCode), head);
        }
        if (!takeBlock(s.certBlocks[index], block, info.mid(14))) {
            violation = QStringLiteral("certificate block %1 out of order").arg(block);
            return answer(2, head);
        }
        ++s.certBlocksReceived;
        return answer(0, head);
    }
    if (head == QByteArray::fromHex("000400030005")) {
        bool complete = true;
        for (int k = 0; k < 3; ++k)
            complete = complete && !s.certBlocks[k].isEmpty()
                && (m.certFiles.isEmpty() || certFilesMatch(m, s, k));
        const int code = m.certApplyCode >= 0 ? m.certApplyCode : complete ? 0 : 1;
        code == 0 ? ++s.certApplies : ++s.certApplyRefusals;
        return answer(quint8(code), head);
    }
    if (head == QByteArray::fromHex("010400000006")) {
        if (info.size() == 6)
            violation = QStringLiteral("password request without a password");
        if (m.passwordCode == 0) {
            s.password = info.mid(6);
            ++s.passwordChanges;
        }
        return answer(quint8(m.passwordCode), head);
    }
    if (head == QByteArray::fromHex("01040000000c")) {
        if (info.size() < 12) {
            violation = QStringLiteral("firmware block of %1 bytes").arg(info.size());
            return answer(2, head);
        }
        const quint32 block = qFromLittleEndian<quint32>(info.constData() + 6);
        const quint16 length = qFromLittleEndian<quint16>(info.constData() + 10);
        if (length < 1 || length > 512 || length != info.size() - 12) {
            violation = QStringLiteral("firmware block length %1 with %2 bytes")
                            .arg(length)
                            .arg(info.size() - 12);
            return answer(2, head);
        }
        if (int(block) == m.firmwareRefuseBlock)
            return answer(quint8(m.firmwareRefuseCode), head);
        if (!takeBlock(s.firmware, block, info.mid(12))) {
            violation = QStringLiteral("firmware block %1 out of order").arg(block);
            return answer(2, head);
        }
        ++s.firmwareBlocks;
        return answer(0, head);
    }
    if (head == QByteArray::fromHex("01040001000c")) {
        if (info.size() != 70)
            violation = QStringLiteral("firmware verify of %1 bytes").arg(info.size());
        s.firmwareSha256
            = QCryptographicHash::hash(joined(s.firmware), QCryptographicHash::Sha256).toHex();
        const bool same = info.mid(6) == s.firmwareSha256;
        const int code = m.verifyCode >= 0 ? m.verifyCode : same ? 0 : 8;
        s.verifyCodes.append(code);
        return answer(quint8(code), head);
    }
    return false;
}

QJsonObject simMaintState(const SimMaint& m, const SimMaintState& s)
{
    QJsonObject o;
    QJsonArray users;
    for (const QByteArray& u : s.snmpUsers)
        users.append(QString::fromLatin1(u.toHex()));
    o[QStringLiteral("snmpUsers")] = users;
    o[QStringLiteral("snmpAdds")] = s.snmpAdds;
    o[QStringLiteral("snmpClears")] = s.snmpClears;
    QJsonArray mails;
    for (const QByteArray& r : s.mailRequests)
        mails.append(QString::fromLatin1(r.toHex()));
    o[QStringLiteral("mailRequests")] = mails;
    QJsonArray files;
    for (int k = 0; k < 3; ++k) {
        const QByteArray content = joined(s.certBlocks[k]);
        QJsonArray sizes;
        for (const QByteArray& b : s.certBlocks[k])
            sizes.append(int(b.size()));
        QJsonObject f { { "size", int(content.size()) }, { "blockSizes", sizes } };
        if (!m.certFiles.isEmpty())
            f[QStringLiteral("matches")] = certFilesMatch(m, s, k);
        files.append(f);
    }
    o[QStringLiteral("certFiles")] = files;
    o[QStringLiteral("certBlocks")] = s.certBlocksReceived;
    o[QStringLiteral("certRefusals")] = s.certRefusals;
    o[QStringLiteral("certApplies")] = s.certApplies;
    o[QStringLiteral("certApplyRefusals")] = s.certApplyRefusals;
    o[QStringLiteral("password")] = QString::fromUtf8(s.password);
    o[QStringLiteral("passwordChanges")] = s.passwordChanges;
    // The first block sizes only: an image has thousands.
    QJsonArray fwSizes;
    qint64 fwSize = 0;
    for (const QByteArray& b : s.firmware) {
        fwSize += b.size();
        if (fwSizes.size() < 64)
            fwSizes.append(int(b.size()));
    }
    QJsonArray verifies;
    for (int c : s.verifyCodes)
        verifies.append(c);
    o[QStringLiteral("firmware")] = QJsonObject { { "size", fwSize }, { "blockSizes", fwSizes },
        { "blocks", s.firmwareBlocks }, { "sha256", QString::fromLatin1(s.firmwareSha256) },
        { "verifyCodes", verifies } };
    QJsonArray sites, downloads, flags;
    for (const QByteArray& site : s.updateSites)
        sites.append(QString::fromLatin1(site.toHex()));
    for (int p : s.updateDownloads)
        downloads.append(p);
    for (int f : s.updateApplyFlags)
        flags.append(f);
    o[QStringLiteral("update")] = QJsonObject { { "queries", s.updateQueries }, { "sites", sites },
        { "downloads", downloads }, { "applyFlags", flags } };
    return o;
}
