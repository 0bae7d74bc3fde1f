#include "SimModules.h"
#include "SimDescribe.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cstring>

namespace {

using simdesc::put16;
using simdesc::putName;

void putFloat(QByteArray& b, float f)
{
    quint32 v = 0;
    std::memcpy(&v, &f, 4);
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

struct Parser : simdesc::Parser
{
    // One text: a string as UTF-8, or with hex true the bytes its hex digits give.
    bool bytes(const QJsonValue& v, bool hex, QByteArray& out, const QString& at)
    {
        if (!v.isString())
            return fail(at, QStringLiteral("a string is required"));
        if (!hex) {
            out = v.toString().toUtf8();
            return true;
        }
        const QString digits = v.toString();
        out = QByteArray::fromHex(digits.toLatin1());
        if (out.size() * 2 != digits.size())
            return fail(at, QStringLiteral("hex digits are required"));
        return true;
    }
    // "key" as UTF-8 text or "keyHex" as raw bytes.
    bool text(const QJsonObject& o, const char* key, QByteArray& out, const QString& at)
    {
        const QString k = QLatin1String(key);
        const QString hk = k + QLatin1String("Hex");
        if (o.contains(hk))
            return bytes(o.value(hk), true, out, at + QLatin1Char('.') + hk);
        if (o.contains(k))
            return bytes(o.value(k), false, out, at + QLatin1Char('.') + k);
        return true;
    }
    // "key" as an array of UTF-8 texts or "keyHex" as an array of hex texts.
    bool texts(const QJsonObject& o, const char* key, QList<QByteArray>& out, const QString& at)
    {
        const QString k = QLatin1String(key);
        const QString hk = k + QLatin1String("Hex");
        const bool hex = o.contains(hk);
        if (!hex && !o.contains(k))
            return true;
        const QJsonValue v = o.value(hex ? hk : k);
        if (!v.isArray())
            return fail(at + QLatin1Char('.') + (hex ? hk : k), QStringLiteral("an array"));
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i) {
            QByteArray b;
            if (!bytes(a.at(i), hex, b,
                    at + QLatin1Char('.') + (hex ? hk : k) + QStringLiteral("[%1]").arg(i)))
                return false;
            out.append(b);
        }
        return true;
    }

    bool item(const QJsonValue& v, SimModuleItem& it, const QString& at)
    {
        const QJsonObject o = v.toObject();
        if (!keys(o,
                { "name", "nameHex", "nameEn", "type", "writable", "length", "min", "max", "pieces",
                    "piecesHex", "flagLast", "value", "valueHex" },
                at))
            return false;
        QByteArray name, nameEn;
        qint64 type = 0, writable = 1, length = 0;
        if (!text(o, "name", name, at) || !text(o, "nameEn", nameEn, at)
            || !number(o, "type", 0, 255, type, at) || !number(o, "writable", 0, 255, writable, at)
            || !number(o, "length", 0, 65535, length, at) || !texts(o, "pieces", it.pieces, at)
            || !text(o, "value", it.value, at))
            return false;
        putName(it.descriptor, name);
        putName(it.descriptor, nameEn);
        it.descriptor.append(char(type));
        it.descriptor.append(char(writable));
        put16(it.descriptor, quint32(length));
        putFloat(it.descriptor, float(o.value(QLatin1String("min")).toDouble(0)));
        putFloat(it.descriptor, float(o.value(QLatin1String("max")).toDouble(0)));
        it.flagLast = o.value(QLatin1String("flagLast")).toBool(true);
        return true;
    }

    bool unit(const QJsonValue& v, SimModule& m, const QString& at)
    {
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject o = v.toObject();
        if (!keys(o,
                { "address", "running", "readAll", "dio", "aio", "str", "enum", "dioItems",
                    "aioItems", "strItems", "enumItems", "name", "nameHex", "terminated",
                    "restartResult", "itemCount", "items", "dio", "io", "ioHex" },
                at))
            return false;
        qint64 address = 0, running = 1, readAll = 0, restart = 0, count = -1;
        qint64 points[4] = {}, settings[4] = {};
        if (!number(o, "address", 0, 255, address, at) || !number(o, "running", 0, 255, running, at)
            || !number(o, "readAll", 0, 255, readAll, at)
            || !number(o, "dio", 0, 65535, points[0], at)
            || !number(o, "aio", 0, 65535, points[1], at)
            || !number(o, "str", 0, 65535, points[2], at)
            || !number(o, "enum", 0, 65535, points[3], at)
            || !number(o, "dioItems", 0, 255, settings[0], at)
            || !number(o, "aioItems", 0, 255, settings[1], at)
            || !number(o, "strItems", 0, 255, settings[2], at)
            || !number(o, "enumItems", 0, 255, settings[3], at)
            || !number(o, "restartResult", -1, 255, restart, at)
            || !number(o, "itemCount", -1, 65535, count, at))
            return false;
        m.address = quint8(address);
        m.restartResult = int(restart);
        m.itemCount = int(count);
        QByteArray name;
        if (!text(o, "name", name, at))
            return false;
        m.record.append(char(running));
        m.record.append(char(readAll));
        for (int k = 0; k < 4; ++k) {
            put16(m.record, quint32(points[k]));
            m.record.append(char(settings[k]));
        }
        m.record.append(name);
        if (o.value(QLatin1String("terminated")).toBool(true))
            m.record.append('\0');
        const QJsonArray items = o.value(QLatin1String("items")).toArray();
        for (int i = 0; i < items.size(); ++i) {
            SimModuleItem it;
            if (!item(items.at(i), it, at + QStringLiteral(".items[%1]").arg(i)))
                return false;
            m.items.append(it);
        }
        const bool hex = o.contains(QLatin1String("ioHex"));
        const QString key = hex ? QStringLiteral("ioHex") : QStringLiteral("io");
        const QJsonArray kinds = o.value(key).toArray();
        if (kinds.size() > 4)
            return fail(at + QLatin1Char('.') + key, QStringLiteral("at most 4 kinds"));
        for (int k = 0; k < kinds.size(); ++k) {
            const QJsonArray pts = kinds.at(k).toArray();
            for (int p = 0; p < pts.size(); ++p) {
                QByteArray b;
                if (!bytes(pts.at(p), hex, b,
                        at + QStringLiteral(".%1[%2][%3]").arg(key).arg(k).arg(p)))
                    return false;
                m.io[k].append(b);
            }
        }
        return true;
    }
};

const SimModule* findUnit(const SimModules& m, quint8 address)
{
    for (const SimModule& u : m.units)
        if (u.address == address)
            return &u;
    return nullptr;
}

} // namespace

bool parseSimModules(const QJsonValue& v, SimModules& out, const QString& at, QString& error)
{
    Parser p { { error } };
    if (!v.isObject())
        return p.fail(at, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    if (!p.keys(o, { "list", "units" }, at))
        return false;
    out = SimModules();
    const QJsonArray list = o.value(QLatin1String("list")).toArray();
    for (int i = 0; i < list.size(); ++i) {
        const int a = list.at(i).toInt(-1);
        if (a < 0 || a > 255)
            return p.fail(at + QStringLiteral(".list[%1]").arg(i), QStringLiteral("0 to 255"));
        out.list.append(char(a));
    }
    const QJsonArray units = o.value(QLatin1String("units")).toArray();
    for (int i = 0; i < units.size(); ++i) {
        SimModule m;
        if (!p.unit(units.at(i), m, at + QStringLiteral(".units[%1]").arg(i)))
            return false;
        out.units.append(m);
    }
    return true;
}

bool simModulesAnswer(
    const SimModules& m, SimModuleWrites& writes, const QByteArray& info, QByteArray& data)
{
    if (info.size() < 6 || quint8(info[2]) != 0x05)
        return false;
    const quint8 access = quint8(info[0]);
    const bool seven = quint8(info[1]) == 0x05;
    if (seven && info.size() < 7)
        return false;
    const quint16 index = quint16(quint8(info[3]) | (quint8(info[4]) << 8));
    const quint8 op = quint8(info[5]);
    const quint8 sub = seven ? quint8(info[6]) : 0;
    data.clear();

    if (op == 0x03 && index == 0 && access == 0x00) {
        if (!seven) {
            data = m.list;
            return true;
        }
        const SimModule* u = findUnit(m, sub);
        if (!u)
            return false;
        data = u->record;
        return true;
    }
    const SimModule* u = index <= 0xFF ? findUnit(m, quint8(index)) : nullptr;
    if (!u)
        return false;
    switch (op) {
    case 0x04: // restore
        return !seven && access == 0x00;
    case 0x05: // restart
        if (seven || access != 0x00)
            return false;
        if (u->restartResult >= 0)
            data.append(char(u->restartResult));
        return true;
    case 0x08: // item count
        if (seven || access != 0x00)
            return false;
        put16(data, quint32(u->itemCount >= 0 ? u->itemCount : int(u->items.size())));
        return true;
    case 0x06: { // IO values
        if (seven || access != 0x00 || info.size() < 10)
            return false;
        const int kind = quint8(info[6]);
        const int first = quint8(info[7]) | (quint8(info[8]) << 8);
        const int count = quint8(info[9]);
        if (kind > 3)
            return false;
        for (int p = first; p < first + count; ++p)
            data += p < u->io[kind].size() ? u->io[kind].at(p)
                                           : QByteArray("P") + QByteArray::number(p) + ';';
        return true;
    }
    case 0x01:
    case 0x02:
    case 0x00: {
        if (!seven || sub == 0 || sub > u->items.size())
            return false;
        const SimModuleItem& it = u->items.at(sub - 1);
        if (op == 0x01 && access == 0x00) {
            data = it.descriptor;
            return true;
        }
        if (op == 0x02 && access == 0x00) {
            if (info.size() < 9 || it.pieces.isEmpty())
                return false;
            const int piece = quint8(info[8]);
            if (piece == 0)
                return false;
            const bool last = it.flagLast && piece >= it.pieces.size();
            data.append('\0');
            data.append(char(last ? 1 : 0));
            data += it.flagLast ? it.pieces.value(piece - 1)
                                : it.pieces.at((piece - 1) % it.pieces.size());
            return true;
        }
        if (op == 0x00 && access == 0x00) {
            data = writes.value(qMakePair(u->address, sub), it.value);
            return true;
        }
        if (op == 0x00 && access == 0x01) {
            writes.insert(qMakePair(u->address, sub), info.mid(7));
            return true;
        }
        return false;
    }
    }
    return false;
}
