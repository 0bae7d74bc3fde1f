/*
 * Holds a simulated device's scripts and answers the requests that read or change them.
 * parseSimScripts builds the starting content from JSON, and simScriptAnswer then works on a
 * SimScriptState, whose held part is what reads return and writes alter. The order of writes
 * matters: blocks of one script arrive from 0 upwards, a thread's blocks come before its stack
 * size, and trigger blocks come before the settings record. The sets in the state remember which
 * scripts received blocks, so that the closing write can empty those that did not.
 */
#include "SimScripts.h"
#include "SimDescribe.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <cstring>

namespace {

using simdesc::put16;
using simdesc::put32;

constexpr int kBlock = 512;
// One byte followed by eight 32-bit numbers: 1 + 8 * 4 = 33.
constexpr int kSettingsSize = 33;
// A type byte, three 16-bit numbers, two flag bytes and two doubles: 1 + 6 + 2 + 16 = 25.
constexpr int kConditionSize = 25;

// Low byte first: 00 02 00 00 reads as 512. There is no bounds check, so the caller must have made
// sure that four bytes exist from at.
quint32 get32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8
        | quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

quint16 get16(const QByteArray& b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

struct Parser : simdesc::Parser
{
    // An absent key leaves out as it was and counts as success, so callers put the default into
    // the variable before the call. With integer set, a fraction such as 1.5 is refused.
    bool number(const QJsonObject& o, const char* key, double lo, double hi, double& out,
        const QString& at, bool integer = true)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble() || (integer && v.toDouble() != double(qint64(v.toDouble())))
            || v.toDouble() < lo || v.toDouble() > hi)
            return fail(at + QLatin1Char('.') + QLatin1String(key),
                QStringLiteral("a number from %1 to %2").arg(lo).arg(hi));
        out = v.toDouble();
        return true;
    }
    bool script(const QJsonValue& v, SimScript& s, bool thread, const QString& at)
    {
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject o = v.toObject();
        QStringList known { "script", "scriptHex", "endless" };
        if (thread)
            known << "stack";
        if (!keys(o, known, at))
            return false;
        if (o.contains(QLatin1String("scriptHex"))) {
            const QString hex = o.value(QLatin1String("scriptHex")).toString();
            s.bytes = QByteArray::fromHex(hex.toLatin1());
            // fromHex skips characters that are not hex digits and completes an odd digit count,
            // so comparing lengths catches both: "abc" gives 2 bytes, and 4 is not 3.
            if (s.bytes.size() * 2 != hex.size())
                return fail(at + QLatin1String(".scriptHex"), QStringLiteral("hex digits"));
        } else {
            s.bytes = o.value(QLatin1String("script")).toString().toUtf8();
        }
        // A trigger with a "stack" key has already been refused by keys, so triggers keep this
        // default.
        double stack = 65536;
        if (!number(o, "stack", 0, 4294967295.0, stack, at))
            return false;
        s.stack = quint32(stack);
        s.endless = o.value(QLatin1String("endless")).toBool(false);
        return true;
    }
    bool condition(const QJsonValue& v, QByteArray& out, const QString& at)
    {
        if (!v.isObject())
            return fail(at, QStringLiteral("not an object"));
        const QJsonObject o = v.toObject();
        if (!keys(o, { "type", "trigger", "addr", "sp", "flag1", "flag2", "low", "high" }, at))
            return false;
        double type = 0, trigger = 0, addr = 0, sp = 1, f1 = 0, f2 = 0, low = 0, high = 0;
        if (!number(o, "type", 0, 255, type, at) || !number(o, "trigger", 0, 65535, trigger, at)
            || !number(o, "addr", 0, 65535, addr, at) || !number(o, "sp", 0, 65535, sp, at)
            || !number(o, "flag1", 0, 255, f1, at) || !number(o, "flag2", 0, 255, f2, at)
            || !number(o, "low", -1e300, 1e300, low, at, false)
            || !number(o, "high", -1e300, 1e300, high, at, false))
            return false;
        // The order of the appends is the record's layout, and the total must stay kConditionSize,
        // because condition reads and writes count in records of that size.
        out.clear();
        out.append(char(int(type)));
        put16(out, quint32(trigger));
        put16(out, quint32(addr));
        put16(out, quint32(sp));
        out.append(char(int(f1)));
        out.append(char(int(f2)));
        // Each double goes out as its bit pattern, low half first: 1.0 is 0x3FF0000000000000, so
        // the halves are 0 and 0x3FF00000.
        for (double d : { low, high }) {
            quint64 bits;
            std::memcpy(&bits, &d, 8);
            put32(out, quint32(bits & 0xFFFFFFFFu));
            put32(out, quint32(bits >> 32));
        }
        return true;
    }
};

QJsonObject summary(const SimScripts& s)
{
    QJsonArray threads, triggers;
    for (const SimScript& t : s.threads)
        threads.append(
            QJsonObject { { "stack", double(t.stack) }, { "size", int(t.bytes.size()) } });
    for (const SimScript& t : s.triggers)
        triggers.append(int(t.bytes.size()));
    return { { "settings", QString::fromLatin1(s.settings.toHex()) }, { "threads", threads },
        { "triggers", triggers }, { "conditions", int(s.conditions.size()) } };
}

// A block of a held script: 512 bytes at most, an empty one after a multiple of 512.
QByteArray block(const SimScript& s, quint32 b)
{
    // An endless script never yields a short or empty block, so a reader that waits for one to
    // mark the end does not get it.
    if (s.endless)
        return QByteArray(kBlock, '-');
    // Computed in 64 bits because block 8388608 times 512 is 2^32, which would wrap to 0 and
    // return the start of the script. A script of 1000 bytes gives 512 bytes, then 488, then none.
    const qint64 at = qint64(b) * kBlock;
    if (at >= s.bytes.size())
        return QByteArray();
    return s.bytes.mid(at, kBlock);
}

} // namespace

bool parseSimScripts(const QJsonValue& v, SimScripts& out, const QString& at, QString& error)
{
    Parser p { { error } };
    if (!v.isObject())
        return p.fail(at, QStringLiteral("not an object"));
    const QJsonObject o = v.toObject();
    if (!p.keys(o,
            { "firstByte", "timers", "vars", "maxThreads", "maxTriggers", "maxConditions",
                "enabledThreads", "enabledTriggers", "enabledConditions", "threads", "triggers",
                "conditions" },
            at))
        return false;
    // Drops whatever out held, which also gives the settings appends below an empty array to start
    // from. A failure after this point leaves out partly filled.
    out = SimScripts();
    out.present = true;
    // Hashing the parsed object in compact form makes the value depend on content: different
    // spacing or indentation in the description does not count as a change.
    out.source = qHash(QJsonDocument(o).toJson(QJsonDocument::Compact));
    const QJsonArray threads = o.value(QLatin1String("threads")).toArray();
    for (int i = 0; i < threads.size(); ++i) {
        SimScript s;
        if (!p.script(threads.at(i), s, true, at + QStringLiteral(".threads[%1]").arg(i)))
            return false;
        out.threads.append(s);
    }
    const QJsonArray triggers = o.value(QLatin1String("triggers")).toArray();
    for (int i = 0; i < triggers.size(); ++i) {
        SimScript s;
        if (!p.script(triggers.at(i), s, false, at + QStringLiteral(".triggers[%1]").arg(i)))
            return false;
        out.triggers.append(s);
    }
    const QJsonArray conditions = o.value(QLatin1String("conditions")).toArray();
    for (int i = 0; i < conditions.size(); ++i) {
        QByteArray c;
        if (!p.condition(conditions.at(i), c, at + QStringLiteral(".conditions[%1]").arg(i)))
            return false;
        out.conditions.append(c);
    }
    const double lo = -2147483648.0, hi = 2147483647.0;
    double first = 0, timers = 0, vars = 0, maxThreads = 8, maxTriggers = 8, maxConditions = 64;
    // Unless the description says otherwise, the enabled counts equal the number of entries given.
    double enThreads = threads.size(), enTriggers = triggers.size(),
           enConditions = conditions.size();
    if (!p.number(o, "firstByte", 0, 255, first, at) || !p.number(o, "timers", lo, hi, timers, at)
        || !p.number(o, "vars", lo, hi, vars, at)
        || !p.number(o, "maxThreads", lo, hi, maxThreads, at)
        || !p.number(o, "maxTriggers", lo, hi, maxTriggers, at)
        || !p.number(o, "maxConditions", lo, hi, maxConditions, at)
        || !p.number(o, "enabledThreads", lo, hi, enThreads, at)
        || !p.number(o, "enabledTriggers", lo, hi, enTriggers, at)
        || !p.number(o, "enabledConditions", lo, hi, enConditions, at))
        return false;
    out.settings.append(char(int(first)));
    // This order puts the three enabled counts at offsets 21, 25 and 29, where simScriptAnswer
    // reads them back from a settings write. The step through signed types keeps negatives
    // defined: -1 becomes 0xFFFFFFFF.
    for (double d : { timers, vars, maxThreads, maxTriggers, maxConditions, enThreads, enTriggers,
             enConditions })
        put32(out.settings, quint32(qint32(qint64(d))));
    return true;
}

bool simScriptAnswer(SimScriptState& st, const QByteArray& info, quint8& code, QByteArray& data)
{
    // False leaves the request to the caller's other answerers. Six bytes are the least that the
    // fixed offsets below need.
    if (info.size() < 6 || quint8(info[2]) != 0x07)
        return false;
    SimScripts& h = st.held;
    const quint8 access = quint8(info[0]), form = quint8(info[1]), op = quint8(info[5]);
    const quint16 index = get16(info, 3);
    code = 0;
    data.clear();
    // Counts a write turned down with code 2 or 3. Paths that set code 1 themselves do not touch
    // the counter.
    auto refuse = [&](quint8 c) {
        code = c;
        ++st.refusedWrites;
        return true;
    };

    if (form == 0x04 && op == 0x00) { // settings
        if (access == 0x00) {
            data = h.settings;
            return true;
        }
        if (info.size() != 6 + kSettingsSize)
            return refuse(2);
        h.settings = info.mid(6);
        ++st.settingsWrites;
        // The counts say what the device keeps: triggers the tool left out are empty now.
        const int threads = qMax(0, qint32(get32(h.settings, 21)));
        const int triggers = qMax(0, qint32(get32(h.settings, 25)));
        const int conditions = qMax(0, qint32(get32(h.settings, 29)));
        // A negative count was taken as 0 above, and 4096 bounds the memory a request can claim.
        // Growing adds default scripts, shrinking drops those at the end.
        h.threads.resize(qMin(threads, 4096));
        h.triggers.resize(qMin(triggers, 4096));
        for (int t = 0; t < h.triggers.size(); ++t)
            if (!st.triggersWritten.contains(t))
                h.triggers[t] = SimScript();
        // Conditions are shortened here but not lengthened, since a plain resize would add records
        // of 0 bytes where reads expect 25.
        if (h.conditions.size() > conditions)
            h.conditions.resize(conditions);
        // Starts the next round: with triggers 0 and 1 held, blocks for trigger 0 and then
        // settings with a count of 2 leave trigger 1 empty.
        st.triggersWritten.clear();
        return true;
    }
    if (form == 0x04 && op == 0x02) { // stack size
        if (access == 0x00) {
            if (index >= h.threads.size()) {
                code = 1;
                return true;
            }
            put32(data, h.threads.at(index).stack);
            return true;
        }
        if (info.size() != 10)
            return refuse(2);
        if (index >= h.threads.size())
            h.threads.resize(index + 1);
        h.threads[index].stack = get32(info, 6);
        // A thread sent without blocks has an empty script.
        if (!st.threadsWithBlocks.contains(index))
            h.threads[index].bytes.clear();
        // Forgets the blocks, so a second stack size without new blocks empties the script.
        st.threadsWithBlocks.remove(index);
        ++st.stackWrites;
        return true;
    }
    // After the 6-byte head come the kind at 6, the block number at 7, and for writes the length
    // at 11 and the text from 15. A shorter request falls through to code 1 at the end.
    if (form == 0x05 && op == 0x01 && info.size() >= 11) { // script blocks
        const quint8 kind = quint8(info[6]);
        if (kind > 1) {
            code = 1;
            return true;
        }
        QList<SimScript>& list = kind == 0 ? h.threads : h.triggers;
        const quint32 b = get32(info, 7);
        if (access == 0x00) {
            if (info.size() != 11 || index >= list.size()) {
                code = 1;
                return true;
            }
            data = block(list.at(index), b);
            return true;
        }
        if (info.size() < 15)
            return refuse(2);
        const quint32 len = get32(info, 11);
        // The stated length must match the bytes that follow exactly. Length 0 passes, so an empty
        // block is a valid write.
        if (len > quint32(kBlock) || qint64(len) != info.size() - 15)
            return refuse(2);
        QList<int>& next = st.nextBlock[kind];
        if (index >= next.size())
            next.resize(index + 1);
        // Block 0 is accepted at any time and restarts the script. After blocks 0 and 1 the
        // position expects 2, so both a repeated 1 and a 3 are refused.
        if (b != 0 && int(b) != next.at(index))
            return refuse(3); // blocks come in order, from 0
        if (index >= list.size())
            list.resize(index + 1);
        SimScript& s = list[index];
        // Without this, a rewritten script would be appended to the old one, and an endless one
        // would go on answering with filler.
        if (b == 0) {
            s.bytes.clear();
            s.endless = false;
        }
        s.bytes += info.mid(15);
        next[index] = int(b) + 1;
        if (kind == 0)
            st.threadsWithBlocks.insert(index);
        else
            st.triggersWritten.insert(index);
        ++st.blockWrites;
        return true;
    }
    if (form == 0x04 && op == 0x03 && info.size() >= 11) { // conditions
        const quint32 start = get32(info, 6);
        const int n = quint8(info[10]);
        if (access == 0x00) {
            // The sum is taken in 64 bits so that a start near 2^32 cannot wrap round and pass.
            if (info.size() != 11 || qint64(start) + n > h.conditions.size()) {
                code = 1;
                return true;
            }
            for (int i = 0; i < n; ++i)
                data += h.conditions.at(int(start) + i);
            return true;
        }
        if (n == 0 || n > 10 || info.size() != 11 + n * kConditionSize || start > 100000)
            return refuse(2);
        // A write past the end fills the gap with zeroed records of full size: with 1 held, start
        // 3 and n 2 give 5 records, of which 1 and 2 are zero.
        if (h.conditions.size() < qint64(start) + n)
            h.conditions.resize(int(start) + n, QByteArray(kConditionSize, '\0'));
        for (int i = 0; i < n; ++i)
            h.conditions[int(start) + i] = info.mid(11 + i * kConditionSize, kConditionSize);
        ++st.conditionWrites;
        return true;
    }
    // Still true, so the caller does not offer a scripts request with an unknown form or operation
    // to its other answerers.
    code = 1;
    return true;
}

QJsonObject simScriptSummary(const SimScriptState& st)
{
    QJsonObject o = summary(st.held);
    o[QStringLiteral("settingsWrites")] = st.settingsWrites;
    o[QStringLiteral("blockWrites")] = st.blockWrites;
    o[QStringLiteral("stackWrites")] = st.stackWrites;
    o[QStringLiteral("conditionWrites")] = st.conditionWrites;
    o[QStringLiteral("refusedWrites")] = st.refusedWrites;
    return o;
}
