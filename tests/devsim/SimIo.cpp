/*
 * Turns a JSON description of point settings into one table per kind and answers binary setting
 * requests from these tables. parseSimIo fills a SimIo, which simIoAnswer then reads without
 * changing it; what a request changes goes into SimIoState. A reply therefore depends on the
 * description and on the writes that came before it.
 */
#include "SimIo.h"
#include "SimDescribe.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstring>

namespace {

using simdesc::put16;

// Low half first: 1.0f has the bits 0x3F800000, so put16 gets 0x0000 and then 0x3F80.
void putFloat(QByteArray& b, float f)
{
    quint32 v = 0;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&v, &f, 4);
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Counts bytes, not characters. The qMin keeps the padding from going negative: a 60-byte text is
// cut to 48 and gets 48 - 48 = 0 zeros.
QByteArray field48(const QByteArray& t)
{
    return t.left(48) + QByteArray(48 - qMin<qsizetype>(48, t.size()), '\0');
}

bool fail(QString& error, const QString& at, const QString& why)
{
    error = at + QLatin1String(": ") + why;
    return false;
}

// An odd number of digits is refused: "123" decodes to 2 bytes, and 4 is not 3. An empty string
// passes and gives no bytes.
bool hexText(const QJsonValue& v, QByteArray& out)
{
    const QString digits = v.toString();
    out = QByteArray::fromHex(digits.toLatin1());
    return v.isString() && out.size() * 2 == digits.size();
}

// Makes a misspelled key an error with its place, where it would otherwise be ignored and a
// default used.
bool onlyKeys(const QJsonObject& o, const QStringList& known, const QString& at, QString& error)
{
    for (const QString& k : o.keys())
        if (!known.contains(k))
            return fail(error, at, QStringLiteral("unknown key \"%1\"").arg(k));
    return true;
}

// kind counts from 0 and setting from 1, so "0:5:2" is setting 2 of SP 5 in the first kind.
QString writeKey(int kind, int sp, int setting)
{
    return QStringLiteral("%1:%2:%3").arg(kind).arg(sp).arg(setting);
}

// The value of setting k (from 1) of a point: written, given for its SP, or the default.
QByteArray valueOf(const SimIoKind& kind, const SimIoState& state, int k0, int sp, int k)
{
    const auto written = state.writes.constFind(writeKey(k0, sp, k));
    if (written != state.writes.constEnd())
        return *written;
    const auto given = kind.values.constFind(sp);
    // A list may be shorter than the settings: with two values given, k = 3 fails 2 < 2 and falls
    // through to the default.
    if (given != kind.values.constEnd() && k - 1 < given->size())
        return given->at(k - 1);
    // k must lie in 1..settings.size(); both callers see to that before they get here.
    return kind.settings.at(k - 1).value;
}

} // namespace

bool parseSimIo(const QJsonValue& v, SimIo& out, const QString& at, QString& error)
{
    const QJsonObject o = v.toObject();
    // onlyKeys has already set error when it fails, so its text is kept; error must come in empty
    // for the other message to appear.
    if (!v.isObject() || !onlyKeys(o, { "kinds" }, at, error))
        return error.isEmpty() ? fail(error, at, QStringLiteral("not an object")) : false;
    out = SimIo();
    const QJsonArray kinds = o.value(QLatin1String("kinds")).toArray();
    // SimIo::kinds has four places, and the loop below writes to it by index.
    if (kinds.size() > 4)
        return fail(error, at + QLatin1String(".kinds"), QStringLiteral("at most 4 kinds"));
    for (int k = 0; k < kinds.size(); ++k) {
        const QString kat = at + QStringLiteral(".kinds[%1]").arg(k);
        const QJsonObject ko = kinds.at(k).toObject();
        if (!onlyKeys(ko, { "settings", "values", "blockSize" }, kat, error))
            return false;
        SimIoKind& kind = out.kinds[k];
        // A block size of 0 would give empty blocks that are not flagged last while there is data,
        // so a reader would not reach the end.
        kind.blockSize = qMax(1, ko.value(QLatin1String("blockSize")).toInt(512));
        const QJsonArray settings = ko.value(QLatin1String("settings")).toArray();
        for (int i = 0; i < settings.size(); ++i) {
            const QString sat = kat + QStringLiteral(".settings[%1]").arg(i);
            const QJsonObject so = settings.at(i).toObject();
            if (!onlyKeys(so,
                    { "name", "nameEn", "type", "writable", "length", "min", "max", "key", "pieces",
                        "valueHex" },
                    sat, error))
                return false;
            SimIoSetting s;
            // The fields are appended in wire order: 48 + 48 text bytes, type, writable, a 2-byte
            // length and two 4-byte floats make 108.
            s.descriptor = field48(so.value(QLatin1String("name")).toString().toUtf8())
                + field48(so.value(QLatin1String("nameEn")).toString().toUtf8());
            s.descriptor.append(char(so.value(QLatin1String("type")).toInt()));
            s.descriptor.append(char(so.value(QLatin1String("writable")).toInt(1)));
            put16(s.descriptor, quint32(so.value(QLatin1String("length")).toInt()));
            putFloat(s.descriptor, float(so.value(QLatin1String("min")).toDouble(0)));
            putFloat(s.descriptor, float(so.value(QLatin1String("max")).toDouble(0)));
            s.key = so.value(QLatin1String("key")).toString().toUtf8();
            for (const QJsonValue p : so.value(QLatin1String("pieces")).toArray())
                s.pieces.append(p.toString().toUtf8());
            if (so.contains(QLatin1String("valueHex"))
                && !hexText(so.value(QLatin1String("valueHex")), s.value))
                return fail(error, sat + QLatin1String(".valueHex"), QStringLiteral("hex digits"));
            kind.settings.append(s);
        }
        // List position i belongs to setting i + 1, so the order has to follow "settings".
        const QJsonObject values = ko.value(QLatin1String("values")).toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            QList<QByteArray> list;
            for (const QJsonValue h : it.value().toArray()) {
                QByteArray b;
                if (!hexText(h, b))
                    return fail(error, kat + QLatin1String(".values.") + it.key(),
                        QStringLiteral("hex digits"));
                list.append(b);
            }
            kind.values.insert(it.key().toInt(), list);
        }
    }
    return true;
}

bool simIoAnswer(const SimIo& io, SimIoState& state, const QByteArray& info, QByteArray& data)
{
    if (info.size() < 6)
        return false;
    const int group = quint8(info[2]);
    if (group < 1 || group > 4)
        return false;
    const int k0 = group - 1;
    const SimIoKind& kind = io.kinds[k0];
    const quint8 access = quint8(info[0]);
    const bool seven = quint8(info[1]) == 0x05;
    // Low byte first: 34 12 is SP 0x1234. The quint8 casts stop bytes from 0x80 up from turning
    // negative.
    const int sp = quint8(info[3]) | (quint8(info[4]) << 8);
    const quint8 op = quint8(info[5]);
    data.clear();
    if (!seven) {
        if (op != 0x03 || access != 0x00)
            return false;
        state.saveFlags << QStringLiteral("%1:%2").arg(k0).arg(sp);
        return true;
    }
    if (info.size() < 7)
        return false;
    const int sub = quint8(info[6]);
    // Has to come before the range check on sub, which is a block number from 0 here and not a
    // setting.
    if (op == 0x04 && access == 0x00) {
        QByteArray all;
        for (int k = 1; k <= kind.settings.size(); ++k)
            all += valueOf(kind, state, k0, sp, k);
        const qsizetype from = qsizetype(sub) * kind.blockSize;
        // With 1200 bytes and blocks of 512, block 2 starts at 1024; 1536 >= 1200 marks it last
        // and it carries 176 bytes.
        const bool last = from + kind.blockSize >= all.size();
        data.append('\0');
        data.append(char(last ? 1 : 0));
        data += all.mid(from, kind.blockSize);
        return true;
    }
    if (sub < 1 || sub > kind.settings.size())
        return false;
    const SimIoSetting& s = kind.settings.at(sub - 1);
    if (op == 0x01 && access == 0x00) {
        data = s.descriptor + s.key + '\0';
        return true;
    }
    if (op == 0x02 && access == 0x00) {
        if (info.size() < 9 || s.pieces.isEmpty())
            return false;
        const int piece = quint8(info[8]);
        data.append('\0');
        data.append(char(piece >= s.pieces.size() ? 1 : 0));
        // Pieces count from 1. value() gives empty bytes for a number outside the list, where at()
        // would not allow it.
        data += s.pieces.value(piece - 1);
        return true;
    }
    if (op == 0x00 && access == 0x00) {
        data = valueOf(kind, state, k0, sp, sub);
        return true;
    }
    if (op == 0x00 && access == 0x01) {
        state.writes.insert(writeKey(k0, sp, sub), info.mid(7));
        return true;
    }
    return false;
}
