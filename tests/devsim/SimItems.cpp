/*
 * Checks and loads a JSON description of configuration items and files, then plays the device that
 * holds them. parseSimItems fills SimItems, and the first request that reaches
 * SimItemsState::answer copies the starting values and file contents into maps, which later reads
 * and writes use. Descriptors, option pieces and file descriptions still come from the
 * description, so it must be passed to every call. Item and file requests need a category selected
 * first. A refusal returns true with a nonzero code; false means the request is not handled here.
 */
#include "SimItems.h"
#include "SimDescribe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <cstring>

namespace {

using simdesc::put16;

// Return codes of a refused request.
constexpr quint8 kNoCategory = 3; // item or file request before a category was selected
constexpr quint8 kUnknown = 4; // no such category, item, piece or file
// Also sent when an item that is not writable is written.
constexpr quint8 kBadLength = 5;
// A read that starts past the end of the file, or a write that does not continue it.
constexpr quint8 kBadBlock = 6;

// Low byte first: 34 12 with width 2 gives 0x1234. The caller must have checked that at + width
// bytes exist, and width may be at most 4. Without the quint8 cast a byte from 0x80 up would
// spread its sign over the higher bits.
quint32 le(const QByteArray& b, int at, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v |= quint32(quint8(b.at(at + i))) << (8 * i);
    return v;
}

// Cutting first keeps 48 - f.size() from going negative.
QByteArray field48(const QByteArray& t)
{
    QByteArray f = t.left(48);
    f.append(QByteArray(48 - f.size(), '\0'));
    return f;
}

// Category, sub, type and item position, where sub 0 is the main list. load and answer must build
// it alike, or a stored value is not found again.
QString key(int a, int b, int c, int d)
{
    return QStringLiteral("%1/%2/%3/%4").arg(a).arg(b).arg(c).arg(d);
}

// Adds range-checked numbers, text-or-hex fields and item lists to the shared parser. Its methods
// return false at the first error, so callers can chain them with ||.
struct Parser : simdesc::Parser
{
    bool number(
        const QJsonObject& o, const char* k, double lo, double hi, double& out, const QString& at)
    {
        const QJsonValue v = o.value(QLatin1String(k));
        // An absent key leaves out as it was, so the value the caller starts with is the default.
        if (v.isUndefined())
            return true;
        // Both limits are allowed. Fractions pass too, and the casts in the callers cut them off:
        // 2.7 becomes 2.
        if (!v.isDouble() || v.toDouble() < lo || v.toDouble() > hi)
            return fail(at + QLatin1Char('.') + QLatin1String(k),
                QStringLiteral("a number from %1 to %2").arg(lo).arg(hi));
        out = v.toDouble();
        return true;
    }
    // "k" as UTF-8 text or "kHex" as raw bytes.
    bool bytes(const QJsonObject& o, const char* k, QByteArray& out, const QString& at)
    {
        const QString name = QLatin1String(k);
        // The hex form wins when both keys are there; with neither, out keeps its content.
        if (o.contains(name + QLatin1String("Hex"))) {
            const QString hex = o.value(name + QLatin1String("Hex")).toString();
            out = QByteArray::fromHex(hex.toLatin1());
            // An odd digit count fails here, as two digits make one byte.
            if (out.size() * 2 != hex.size())
                return fail(at + QLatin1Char('.') + name + QLatin1String("Hex"),
                    QStringLiteral("hex digits"));
            return true;
        }
        if (o.contains(name))
            out = o.value(name).toString().toUtf8();
        return true;
    }
    bool item(const QJsonValue& v, SimItem& it, const QString& at)
    {
        const QJsonObject o = v.toObject();
        if (!keys(o,
                { "name", "nameHex", "nameEn", "type", "writable", "length", "min", "max", "hidden",
                    "value", "valueHex", "pieces", "flagLast" },
                at))
            return false;
        // These starting values are the defaults of an item, because the assignments below
        // overwrite the ones in SimItem. Keep the two sets equal.
        double type = 1, writable = 1, length = 1, lo = 0, hi = 65535, hidden = 0;
        // The ranges match the width of the fields, so the casts below cannot overflow: 255 for
        // quint8, 65535 for quint16, and 1e38 lies within the range of a float.
        if (!bytes(o, "name", it.name, at) || !bytes(o, "nameEn", it.nameEn, at)
            || !bytes(o, "value", it.value, at) || !number(o, "type", 0, 255, type, at)
            || !number(o, "writable", 0, 255, writable, at)
            || !number(o, "length", 0, 65535, length, at) || !number(o, "min", -1e38, 1e38, lo, at)
            || !number(o, "max", -1e38, 1e38, hi, at) || !number(o, "hidden", 0, 255, hidden, at))
            return false;
        it.type = quint8(type);
        it.writable = quint8(writable);
        it.length = quint16(length);
        it.minValue = float(lo);
        it.maxValue = float(hi);
        it.hidden = quint8(hidden);
        for (const QJsonValue p : o.value(QLatin1String("pieces")).toArray())
            it.pieces.append(p.toString().toUtf8());
        it.flagLast = o.value(QLatin1String("flagLast")).toBool(true);
        return true;
    }
    // Appends to out and stops at the first bad item, leaving the earlier ones in place. A value
    // that is no array counts as an empty list.
    bool items(const QJsonValue& v, QList<SimItem>& out, const QString& at)
    {
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i) {
            SimItem it;
            if (!item(a.at(i), it, at + QStringLiteral("[%1]").arg(i)))
                return false;
            out.append(it);
        }
        return true;
    }
};

} // namespace

// Fills out as it goes, so after false it can hold part of the description and should not be used.
bool parseSimItems(const QJsonValue& v, SimItems& out, const QString& at, QString& error)
{
    Parser p { { error } };
    if (!v.isObject())
        return p.fail(at, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    if (!p.keys(o, { "categories", "files", "blockBytes" }, at))
        return false;
    // Values above 512 are accepted, but answer sends no more than 512 bytes per block. 0 makes
    // the read blocks empty.
    double blockBytes = 512;
    if (!p.number(o, "blockBytes", 0, 2000, blockBytes, at))
        return false;
    out.blockBytes = int(blockBytes);
    // Turns answer on; without it requests are passed over.
    out.present = true;
    const QJsonArray cats = o.value(QLatin1String("categories")).toArray();
    for (int c = 0; c < cats.size(); ++c) {
        const QString ca = at + QStringLiteral(".categories[%1]").arg(c);
        const QJsonObject co = cats.at(c).toObject();
        if (!p.keys(co, { "id", "main", "subs" }, ca))
            return false;
        SimItemCategory cat;
        double id = 0;
        if (!p.number(co, "id", 0, 65535, id, ca)
            || !p.items(co.value(QLatin1String("main")), cat.main, ca + QLatin1String(".main")))
            return false;
        cat.id = quint16(id);
        const QJsonArray subs = co.value(QLatin1String("subs")).toArray();
        for (int s = 0; s < subs.size(); ++s) {
            // Outer position s is the sub category and inner position t the class type. Requests
            // count the sub category from 1, so subs[0] is reached as sub 1.
            QList<QList<SimItem>> types;
            const QJsonArray ta = subs.at(s).toArray();
            for (int t = 0; t < ta.size(); ++t) {
                QList<SimItem> list;
                if (!p.items(ta.at(t), list, ca + QStringLiteral(".subs[%1][%2]").arg(s).arg(t)))
                    return false;
                types.append(list);
            }
            cat.subs.append(types);
        }
        out.categories.append(cat);
    }
    const QJsonArray files = o.value(QLatin1String("files")).toArray();
    for (int f = 0; f < files.size(); ++f) {
        const QString fa = at + QStringLiteral(".files[%1]").arg(f);
        const QJsonObject fo = files.at(f).toObject();
        if (!p.keys(fo, { "category", "id", "content", "contentHex", "size", "desc" }, fa))
            return false;
        SimFile file;
        // A size of -1 stands for not given and keeps the content read from the text or hex key.
        double category = 0, id = 0, size = -1;
        if (!p.number(fo, "category", 0, 65535, category, fa)
            || !p.number(fo, "id", 0, 65535, id, fa) || !p.number(fo, "size", -1, 1 << 26, size, fa)
            || !p.bytes(fo, "content", file.content, fa))
            return false;
        file.category = quint16(category);
        file.id = quint16(id);
        // "size" makes a content of that many bytes, counting 0, 1, ... 250 over and over.
        if (size >= 0) {
            file.content.resize(qsizetype(size));
            // 251 does not divide 512, so neighbouring blocks differ: block 1 begins with 512 %
            // 251 = 10, which shows up a block put in the wrong place.
            for (qsizetype i = 0; i < file.content.size(); ++i)
                file.content[i] = char(i % 251);
        }
        if (fo.contains(QLatin1String("desc")))
            file.desc = QJsonDocument(fo.value(QLatin1String("desc")).toObject())
                            .toJson(QJsonDocument::Compact);
        out.files.append(file);
    }
    return true;
}

// Copies what requests can change, so that writes leave the description as parsed. A second call
// would put the starting values back over written ones; the loaded flag in answer prevents that.
void SimItemsState::load(const SimItems& d)
{
    loaded = true;
    for (const SimItemCategory& c : d.categories) {
        for (int i = 0; i < c.main.size(); ++i)
            values.insert(key(c.id, 0, 0, i), c.main.at(i).value);
        // s + 1, as sub 0 is taken by the main list.
        for (int s = 0; s < c.subs.size(); ++s)
            for (int t = 0; t < c.subs.at(s).size(); ++t)
                for (int i = 0; i < c.subs.at(s).at(t).size(); ++i)
                    values.insert(key(c.id, s + 1, t, i), c.subs.at(s).at(t).at(i).value);
    }
    for (const SimFile& f : d.files)
        files.insert(QStringLiteral("%1/%2").arg(f.category).arg(f.id), f.content);
}

bool SimItemsState::answer(
    const SimItems& d, const QByteArray& info, quint8& code, QByteArray& data)
{
    // Without an "items" object the device echoes these requests like any other.
    if (!d.present || info.size() < 6 || info.at(2) != 0x00)
        return false;
    if (!loaded)
        load(d);
    const quint8 access = quint8(info.at(0));
    const quint8 form = quint8(info.at(1));
    // The meaning depends on the request: the category id when selecting or moving file blocks,
    // the position in the list for an item.
    const quint16 index = quint16(le(info, 3, 2));
    const quint8 op = quint8(info.at(5));
    code = 0;
    data.clear();

    // Select a category: 01 04 00 id 09.
    if (access == 0x01 && form == 0x04 && op == 0x09 && info.size() == 6) {
        // An unknown id leaves the earlier selection in force.
        for (const SimItemCategory& c : d.categories) {
            if (c.id == index) {
                currentCategory = index;
                put16(data, index);
                return true;
            }
        }
        code = kUnknown;
        return true;
    }
    // Save, blink: whatever the category.
    if (access == 0x03 && form == 0x04 && op == 0x00 && index == 0 && info.size() == 6)
        return true;
    if (access == 0x01 && form == 0x04 && op == 0x07 && index == 0 && info.size() == 7) {
        blink = info.at(6) != 0;
        ++blinkCommands;
        return true;
    }
    // Ops 0 to 3 read a value, a descriptor, an option piece and file information. File blocks
    // share op 4, with access telling read from write, and exist in form 04 alone.
    const bool itemRead = access == 0x00 && op <= 0x03;
    const bool itemWrite = access == 0x01 && op == 0x00;
    const bool fileBlock = (access == 0x00 || access == 0x01) && op == 0x04 && form == 0x04;
    if (!itemRead && !itemWrite && !fileBlock)
        return false;
    if (form != 0x04 && form != 0x05)
        return false;
    // -1 until the first successful selection.
    if (currentCategory < 0) {
        code = kNoCategory;
        return true;
    }
    const SimItemCategory* cat = nullptr;
    for (const SimItemCategory& c : d.categories)
        if (c.id == currentCategory)
            cat = &c;
    if (!cat) {
        code = kNoCategory;
        return true;
    }

    if (fileBlock) {
        // A file block repeats the category, which must be the selected one.
        if (index != currentCategory) {
            code = kNoCategory;
            return true;
        }
        // Six head bytes, a 2-byte file id and a 4-byte block number make 12; a write adds a
        // 2-byte length, so its data starts at 14.
        if (info.size() < 12) {
            code = kBadLength;
            return true;
        }
        const quint16 fileId = quint16(le(info, 6, 2));
        const quint32 block = le(info, 8, 4);
        const QString fk = QStringLiteral("%1/%2").arg(index).arg(fileId);
        auto it = files.find(fk);
        if (it == files.end()) {
            code = kUnknown;
            return true;
        }
        if (access == 0x00) {
            if (info.size() != 12) {
                code = kBadLength;
                return true;
            }
            // Blocks lie 512 bytes apart even when blockBytes is smaller: with 100, block 1 still
            // starts at 512 and carries 100 bytes. 64 bits are needed, as a large block number
            // times 512 overflows 32.
            const qint64 from = qint64(block) * 512;
            // A start exactly at the end is allowed and gives empty data: for 1024 bytes, block 2
            // is empty and block 3 is refused.
            if (from > it->size()) {
                code = kBadBlock;
                return true;
            }
            data = it->mid(qsizetype(from), qMin(512, d.blockBytes));
            return true;
        }
        if (info.size() < 14) {
            code = kBadLength;
            return true;
        }
        const quint16 length = quint16(le(info, 12, 2));
        const QByteArray bytes = info.mid(14);
        // The length word and the bytes that really came must agree, and an empty block is
        // refused.
        if (length < 1 || length > 512 || bytes.size() != length) {
            code = kBadLength;
            return true;
        }
        // Block 0 starts the file again; a later block must follow the bytes held.
        if (block == 0)
            it->clear();
        else if (qint64(block) * 512 != it->size()) {
            // With 1024 bytes held, block 2 is the one that fits. After a block of 100 bytes no
            // later block can follow, since 100 is not a multiple of 512; a short block thus ends
            // the file.
            code = kBadBlock;
            return true;
        }
        // Goes straight into the held file, so a read during an upload sees the part received so
        // far.
        it->append(bytes);
        ++fileBlockWrites;
        return true;
    }

    // Form 04 has no sub and type bytes and so addresses the main list; form 05 puts them before
    // the parameters.
    int sub = 0, type = 0;
    if (form == 0x05) {
        if (info.size() < 8) {
            code = kBadLength;
            return true;
        }
        sub = quint8(info.at(6));
        type = quint8(info.at(7));
    }
    const QByteArray params = info.mid(form == 0x05 ? 8 : 6);
    if (access == 0x00 && op == 0x03) {
        // File information: the file id names the file, the index (an item's position, or the
        // category of a device-file request) does not.
        if (params.size() != 2) {
            code = kBadLength;
            return true;
        }
        const quint16 fileId = quint16(le(params, 0, 2));
        const QString fk = QStringLiteral("%1/%2").arg(currentCategory).arg(fileId);
        QByteArray desc = "{}";
        bool found = false;
        for (const SimFile& f : d.files)
            if (f.category == currentCategory && f.id == fileId) {
                desc = f.desc;
                found = true;
            }
        if (!found) {
            code = kUnknown;
            return true;
        }
        // The size is that of the file as now held, after any writes, while desc stays as
        // described. desc is JSON text already and is put in unquoted.
        data = "{\"time\":1700000000,\"size\":" + QByteArray::number(files.value(fk).size())
            + ",\"jsonstr\":" + desc + "}";
        return true;
    }
    const QList<SimItem>* list = nullptr;
    if (sub == 0)
        list = &cat->main;
    else if (sub - 1 < cat->subs.size() && type < cat->subs.at(sub - 1).size())
        list = &cat->subs.at(sub - 1).at(type);
    if (!list || index >= list->size()) {
        code = kUnknown;
        return true;
    }
    const SimItem& item = list->at(index);
    const QString vk = key(currentCategory, sub, type, index);
    if (itemWrite) {
        if (params.isEmpty() || !item.writable) {
            code = kBadLength;
            return true;
        }
        // Stored byte for byte as received, and read back the same way.
        values.insert(vk, params);
        ++itemWrites;
        return true;
    }
    switch (op) {
    case 0x01: // descriptor
        if (!params.isEmpty()) {
            code = kBadLength;
            return true;
        }
        // The layout is fixed: two 48-byte names, type, writable, a 2-byte length, minimum and
        // maximum as 4-byte floats, and hidden, 109 bytes in all.
        data = field48(item.name) + field48(item.nameEn);
        data.append(char(item.type));
        data.append(char(item.writable));
        put16(data, item.length);
        {
            char f[8];
            std::memcpy(f, &item.minValue, 4);
            std::memcpy(f + 4, &item.maxValue, 4);
            data.append(f, 8);
        }
        data.append(char(item.hidden));
        return true;
    case 0x02: { // option piece: language, piece from 1
        // The language byte has to be there but does not affect the reply. Refusing an empty list
        // here also keeps the % below from dividing by zero.
        if (params.size() != 2 || quint8(params.at(1)) < 1 || item.pieces.isEmpty()) {
            code = kUnknown;
            return true;
        }
        const int p = quint8(params.at(1));
        if (item.flagLast && p > item.pieces.size()) {
            code = kUnknown;
            return true;
        }
        data.append('\0');
        data.append(char(item.flagLast && p == item.pieces.size() ? 1 : 0));
        // With flagLast false the pieces repeat without end: of 3 pieces, p = 4 gives (4 - 1) % 3
        // = 0, the first again. With flagLast true p is within the list, so nothing wraps.
        data.append(item.pieces.at((p - 1) % item.pieces.size()));
        return true;
    }
    case 0x00: // value
        if (!params.isEmpty()) {
            code = kBadLength;
            return true;
        }
        data = values.value(vk);
        return true;
    }
    return false;
}

// A snapshot for inspection, with bytes as hex. The hex of a file stops after 8192 bytes, while
// "size" gives its full length.
QJsonObject SimItemsState::state() const
{
    QJsonObject o;
    o[QStringLiteral("currentCategory")] = currentCategory;
    QJsonObject v;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        v[it.key()] = QString::fromLatin1(it.value().toHex());
    o[QStringLiteral("values")] = v;
    QJsonObject f;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        f[it.key()] = QJsonObject { { "size", int(it.value().size()) },
            { "hex", QString::fromLatin1(it.value().left(8192).toHex()) } };
    o[QStringLiteral("files")] = f;
    o[QStringLiteral("fileBlockWrites")] = fileBlockWrites;
    o[QStringLiteral("itemWrites")] = itemWrites;
    o[QStringLiteral("blink")] = blink;
    o[QStringLiteral("blinkCommands")] = blinkCommands;
    return o;
}
