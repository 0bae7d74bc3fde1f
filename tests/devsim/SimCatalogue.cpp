/*
 * Reads the catalogue part of a device description into positional lists and answers read requests
 * from them. parseSimCatalogue() walks the JSON with a local Parser, which adds the 48-byte name
 * rule to the shared key and number checks, and stops at the first bad entry with its path in the
 * error. simCatalogueAnswer() takes the index in a request head as a position in those lists and
 * builds little-endian reply data. No state is kept between calls; the filled SimCatalogue links
 * the two.
 */
#include "SimCatalogue.h"
#include "SimDescribe.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace {

using simdesc::put16;
using simdesc::put32;
using simdesc::putName;

struct Parser : simdesc::Parser
{
    // "key" as UTF-8 text or "keyHex" as raw bytes.
    bool text(const QJsonObject& o, const char* key, QByteArray& out, const QString& at)
    {
        const QString k = QLatin1String(key);
        // The Hex key wins when both forms are given; the plain one is then not looked at.
        if (o.contains(k + QLatin1String("Hex"))) {
            const QString hex = o.value(k + QLatin1String("Hex")).toString();
            out = QByteArray::fromHex(hex.toLatin1());
            // fromHex() skips characters that are not hex digits, so the length comparison is what
            // finds them: "4a4b" gives 2 bytes for 4 characters and passes, "4a 4b" gives the same
            // 2 bytes for 5 and fails.
            if (out.size() * 2 != hex.size() || out.size() > 48)
                return fail(at + QLatin1Char('.') + k + QLatin1String("Hex"),
                    QStringLiteral("at most 48 bytes as hex digits"));
            return true;
        }
        // An absent key gives an empty name. The limit counts UTF-8 bytes, not characters: 16
        // three-byte characters fill the field.
        out = o.value(k).toString().toUtf8();
        if (out.size() > 48)
            return fail(at + QLatin1Char('.') + k, QStringLiteral("at most 48 bytes"));
        return true;
    }
};

} // namespace

// Entries are appended as they are completed, so after a failure out still holds those read before
// the bad one.
bool parseSimCatalogue(const QJsonValue& v, SimCatalogue& out, const QString& at, QString& error)
{
    Parser p { { error } };
    if (!v.isObject())
        return p.fail(at, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    if (!p.keys(o, { "categories", "runStates" }, at))
        return false;
    const QJsonArray cats = o.value(QLatin1String("categories")).toArray();
    for (int i = 0; i < cats.size(); ++i) {
        const QString ca = at + QStringLiteral(".categories[%1]").arg(i);
        const QJsonObject co = cats.at(i).toObject();
        if (!p.keys(co,
                { "reserved", "id", "name", "nameHex", "nameEn", "nameEnHex", "mainItems", "subs" },
                ca))
            return false;
        SimCategory c;
        // number() leaves its output alone for an absent key, so these starting values are the
        // defaults. The ranges passed below keep the later casts to 16 bits lossless.
        qint64 reserved = 0, id = 0, mainItems = 0;
        if (!p.number(co, "reserved", 0, 65535, reserved, ca)
            || !p.number(co, "id", 0, 65535, id, ca)
            || !p.number(co, "mainItems", 0, 65535, mainItems, ca)
            || !p.text(co, "name", c.name, ca) || !p.text(co, "nameEn", c.nameEn, ca))
            return false;
        c.reserved = quint16(reserved);
        c.id = quint16(id);
        c.mainItems = quint16(mainItems);
        const QJsonArray subs = co.value(QLatin1String("subs")).toArray();
        for (int j = 0; j < subs.size(); ++j) {
            const QString sa = ca + QStringLiteral(".subs[%1]").arg(j);
            const QJsonObject so = subs.at(j).toObject();
            if (!p.keys(so, { "selector", "count", "types" }, sa))
                return false;
            SimSubCategory s;
            // -1 survives when "count" is absent and makes the reply report the real number of
            // types.
            qint64 selector = 0, count = -1;
            if (!p.number(so, "selector", 0, 65535, selector, sa)
                || !p.number(so, "count", -1, 65535, count, sa))
                return false;
            s.selector = quint16(selector);
            s.count = int(count);
            const QJsonArray types = so.value(QLatin1String("types")).toArray();
            for (int t = 0; t < types.size(); ++t) {
                const QString ta = sa + QStringLiteral(".types[%1]").arg(t);
                const QJsonObject to = types.at(t).toObject();
                if (!p.keys(to, { "id", "name", "nameHex", "nameEn", "nameEnHex", "items" }, ta))
                    return false;
                SimClassType ct;
                qint64 tid = 0, items = 0;
                if (!p.number(to, "id", -2147483648LL, 2147483647LL, tid, ta)
                    || !p.number(to, "items", 0, 65535, items, ta)
                    || !p.text(to, "name", ct.name, ta) || !p.text(to, "nameEn", ct.nameEn, ta))
                    return false;
                ct.id = qint32(tid);
                ct.items = quint16(items);
                s.types.append(ct);
            }
            c.subs.append(s);
        }
        out.categories.append(c);
    }
    const QJsonArray states = o.value(QLatin1String("runStates")).toArray();
    for (int k = 0; k < states.size(); ++k) {
        const QString ra = at + QStringLiteral(".runStates[%1]").arg(k);
        const QJsonObject ro = states.at(k).toObject();
        if (!p.keys(ro,
                { "name", "nameHex", "nameEn", "nameEnHex", "blocks", "blocksHex", "flagLast" },
                ra))
            return false;
        SimRunState r;
        if (!p.text(ro, "name", r.name, ra) || !p.text(ro, "nameEn", r.nameEn, ra))
            return false;
        // Text blocks come first and hex blocks after them, whatever their order in the JSON: with
        // two of each, the first hex block is number 2.
        for (const QJsonValue b : ro.value(QLatin1String("blocks")).toArray())
            r.blocks.append(b.toString().toUtf8());
        for (const QJsonValue b : ro.value(QLatin1String("blocksHex")).toArray())
            r.blocks.append(QByteArray::fromHex(b.toString().toLatin1()));
        for (const QByteArray& b : std::as_const(r.blocks))
            if (b.size() > 2000)
                return p.fail(ra, QStringLiteral("a block holds at most 2000 bytes"));
        r.flagLast = ro.value(QLatin1String("flagLast")).toBool(true);
        out.runStates.append(r);
    }
    return true;
}

// Positions are checked before anything is appended, so a read refused after the first test leaves
// data empty.
bool simCatalogueAnswer(const SimCatalogue& c, const QByteArray& info, QByteArray& data)
{
    // Read requests only: access 00, form 04 (6-byte head) or 05 (7 bytes).
    if (info.size() < 6 || info.at(0) != 0)
        return false;
    const quint8 form = quint8(info.at(1));
    const quint8 group = quint8(info.at(2));
    // Little-endian position: bytes 01 02 give 0x0201, which is 513.
    const int index = quint8(info.at(3)) | (quint8(info.at(4)) << 8);
    const quint8 op = quint8(info.at(5));
    data.clear();
    if (group == 0x00 && op == 0x09 && form == 0x04 && info.size() == 6) {
        if (index >= c.categories.size())
            return false;
        const SimCategory& cat = c.categories.at(index);
        put16(data, cat.reserved);
        put16(data, cat.id);
        putName(data, cat.name);
        putName(data, cat.nameEn);
        put16(data, cat.mainItems);
        put16(data, quint32(cat.subs.size()));
        return true;
    }
    // At least 8 bytes are required here because bytes 6 (sub category position) and 7 (what to
    // read of it) are used before the exact length is checked.
    if (group == 0x00 && op == 0x09 && form == 0x05 && info.size() >= 8) {
        if (index >= c.categories.size())
            return false;
        const int j = quint8(info.at(6));
        const SimCategory& cat = c.categories.at(index);
        if (j >= cat.subs.size())
            return false;
        const SimSubCategory& sub = cat.subs.at(j);
        if (info.at(7) == 0x00 && info.size() == 8) {
            // A given count changes the report but not what can be read: count 5 with two types
            // reports 5, yet type position 2 is refused below.
            put16(data, quint32(sub.count >= 0 ? sub.count : sub.types.size()));
            put16(data, sub.selector);
            return true;
        }
        if (info.at(7) == 0x01 && info.size() == 9) {
            const int t = quint8(info.at(8));
            if (t >= sub.types.size())
                return false;
            const SimClassType& ct = sub.types.at(t);
            put16(data, ct.items);
            put32(data, quint32(ct.id));
            putName(data, ct.name);
            putName(data, ct.nameEn);
            return true;
        }
        return false;
    }
    if (group == 0x06 && form == 0x04 && op == 0x08 && index == 0 && info.size() == 6) {
        put16(data, quint32(c.runStates.size()));
        return true;
    }
    if (group == 0x06 && form == 0x04 && op == 0x00 && info.size() == 6) {
        if (index >= c.runStates.size())
            return false;
        putName(data, c.runStates.at(index).name);
        putName(data, c.runStates.at(index).nameEn);
        return true;
    }
    if (group == 0x06 && form == 0x05 && op == 0x01 && info.size() == 7) {
        if (index >= c.runStates.size())
            return false;
        const SimRunState& r = c.runStates.at(index);
        const int b = quint8(info.at(6));
        // With flagLast set and 3 blocks, b = 1 is not last, while b = 2 and beyond are. Without
        // blocks the bound is -1, so b = 0 is already last and the reply is the flag byte alone.
        const bool last = r.flagLast && b >= r.blocks.size() - 1;
        data.append(char(last ? 1 : 0));
        // The modulo wraps past the end: 3 blocks answer b = 4 with block 1. The empty check keeps
        // it from dividing by zero.
        if (!r.blocks.isEmpty())
            data.append(r.blocks.at(b % r.blocks.size()));
        return true;
    }
    return false;
}
