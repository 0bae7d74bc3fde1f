#include "session/ScriptSession.h"

#include "core/Logging.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QtEndian>

namespace scriptsession {

namespace {

using scriptwire::Kind;

// The texts belong to the session dialog's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};

// Reply data follow the echoed head: 6 bytes for form 04, 7 for form 05.
constexpr int kShortHead = 6;
constexpr int kLongHead = 7;

QString blockPhrase(Kind kind, int shownNumber, int block)
{
    const QString text = kind == Kind::Thread ? Texts::tr("Read fixed script%1 file block %2")
                                              : Texts::tr("Read trigger script%1 file block %2");
    return text.arg(QString::number(shownNumber), QString::number(block));
}

// One script, block by block until a short one. False once `fail` has been told; the bytes
// read so far are then dropped. `budget` is what the query may still hold; a script that
// passes it sets it to -1.
bool readBlocks(const SessionRequest& request, Kind kind, quint16 number, QByteArray& bytes,
    const Failure& fail, qint64& budget)
{
    bytes.clear();
    for (int b = 0;; ++b) {
        if (b == kMaxBlocks) {
            fail(blockPhrase(kind, number + 1, b)
                + Texts::tr(" not read: a script holds at most %1 bytes.")
                      .arg(kMaxBlocks * scriptwire::kBlockSize));
            bytes.clear();
            return false;
        }
        const SessionReply r
            = request(scriptwire::blockRead(kind, number, quint32(b)), scriptwire::kTimeoutMs);
        if (!replyHolds(r, kLongHead)) {
            fail(requestFailureText(r, blockPhrase(kind, number + 1, b), kLongHead));
            bytes.clear();
            return false;
        }
        const qsizetype size = r.info.size() - kLongHead;
        if (bytes.size() + size > budget) {
            fail(blockPhrase(kind, number + 1, b)
                + Texts::tr(" not read: the scripts of one query hold at most %1 bytes in all, "
                            "and no later script was read.")
                      .arg(kMaxQueryBytes));
            bytes.clear();
            budget = -1;
            return false;
        }
        bytes.append(r.info.constData() + kLongHead, size);
        if (size < scriptwire::kBlockSize) {
            budget -= bytes.size();
            return true;
        }
    }
}

} // namespace

int clampedCount(qint32 announced, int bound, const char* what)
{
    if (announced < 0) {
        logError("Script settings announce %d %s; none read\r\n", int(announced), what);
        return 0;
    }
    if (announced > bound) {
        logError("Script settings announce %d %s; only %d read\r\n", int(announced), what, bound);
        return bound;
    }
    return int(announced);
}

bool readSetting(const SessionRequest& request, ScriptSetting& out, QString& error)
{
    const SessionReply r = request(scriptwire::settingsRead(), scriptwire::kTimeoutMs);
    if (!replyHolds(r, kShortHead + ScriptSetting::kSize)) {
        error = requestFailureText(
            r, Texts::tr("Read device script setting"), kShortHead + ScriptSetting::kSize);
        return false;
    }
    return ScriptSetting::decode(r.info.mid(kShortHead), out);
}

bool readScripts(const SessionRequest& request, bool utf8Texts, const ScriptSetting& setting,
    ScriptMaps& out, const Failure& fail, const Progress& progress)
{
    out = ScriptMaps();
    const int threads = clampedCount(setting.enabledThreads, kMaxThreads, "threads");
    const int triggers = clampedCount(setting.enabledTriggers, kMaxTriggers, "triggers");
    const int conditions
        = clampedCount(setting.enabledConditions, kMaxConditions, "trigger conditions");
    bool complete = threads == setting.enabledThreads && triggers == setting.enabledTriggers
        && conditions == setting.enabledConditions;
    const Failure failed = [&](const QString& text) {
        complete = false;
        fail(text);
    };
    const int groups = (conditions + scriptwire::kConditionGroup - 1) / scriptwire::kConditionGroup;
    const int total = threads + triggers + groups;
    int done = 0;
    auto step = [&] {
        if (progress)
            progress(++done, total);
    };

    qint64 budget = kMaxQueryBytes;
    QByteArray bytes;
    for (int m = 0; m < threads; ++m, step()) {
        if (budget < 0)
            continue; // one box said it already
        const SessionReply r
            = request(scriptwire::stackSizeRead(quint16(m)), scriptwire::kTimeoutMs);
        if (!replyHolds(r, kShortHead + 4)) {
            failed(requestFailureText(r,
                Texts::tr("Read fixed script%1 stack size").arg(QString::number(m + 1)),
                kShortHead + 4));
            continue;
        }
        FixScript thread;
        thread.stackSize = qFromLittleEndian<qint32>(r.info.constData() + kShortHead);
        if (!readBlocks(request, Kind::Thread, quint16(m), bytes, failed, budget))
            continue;
        thread.text = scriptwire::decodeScript(bytes, utf8Texts);
        out.fixScripts.insert(m, thread);
        out.fixScriptsRead.insert(m, ReadScript { bytes, thread.text });
    }

    for (int t = 0; t < triggers; ++t, step()) {
        if (budget >= 0 && readBlocks(request, Kind::Trigger, quint16(t), bytes, failed, budget)) {
            const QString text = scriptwire::decodeScript(bytes, utf8Texts);
            out.trigScripts.insert(t, text);
            out.trigScriptsRead.insert(t, ReadScript { bytes, text });
        }
    }
    if (budget < 0)
        complete = false;

    QList<TrigEvent> read;
    for (int start = 0; start < conditions; step()) {
        const int n = qMin(conditions - start, scriptwire::kConditionGroup);
        const SessionReply r = request(
            scriptwire::conditionsRead(quint32(start), quint8(n)), scriptwire::kTimeoutMs);
        if (!replyHolds(r, kShortHead + n * TrigEvent::kSize)) {
            failed(requestFailureText(r,
                Texts::tr("Read trigger event(start%1,%2)")
                    .arg(QString::number(start), QString::number(n)),
                kShortHead + n * TrigEvent::kSize));
            break;
        }
        for (int i = 0; i < n; ++i) {
            TrigEvent e;
            TrigEvent::decode(r.info, kShortHead + i * TrigEvent::kSize, e);
            read.append(e);
        }
        start += n;
    }
    for (const TrigEvent& e : std::as_const(read))
        out.trigEvents[e.trigger].append(e);
    return complete;
}

namespace {

QString writeBlockPhrase(Kind kind, int shownPosition, int block)
{
    const QString text = kind == Kind::Thread ? Texts::tr("Write fixed script%1 file block %2")
                                              : Texts::tr("Write trigger script%1 file block %2");
    return text.arg(QString::number(shownPosition), QString::number(block));
}

bool written(const SessionReply& r)
{
    return r.outcome == SessionReply::Success;
}

// One script in blocks of 512 bytes; an empty script sends nothing. False once `fail` has been
// told.
bool writeBlocks(const SessionRequest& request, Kind kind, int position, const QByteArray& bytes,
    const Failure& fail)
{
    for (qsizetype at = 0, b = 0; at < bytes.size(); at += scriptwire::kBlockSize, ++b) {
        const QByteArray data = bytes.mid(at, scriptwire::kBlockSize);
        const SessionReply r
            = request(scriptwire::blockWrite(kind, quint16(position), quint32(b), data),
                scriptwire::kTimeoutMs);
        if (!written(r)) {
            fail(requestFailureText(r, writeBlockPhrase(kind, position + 1, int(b))));
            return false;
        }
    }
    return true;
}

} // namespace

QList<TrigEvent> collectConditions(const ScriptMaps& maps, qint32 maxConditions, QString& leftOut)
{
    QHash<int, int> position;
    int p = 0;
    for (auto it = maps.trigScripts.cbegin(); it != maps.trigScripts.cend(); ++it)
        position.insert(it.key(), p++);

    QList<TrigEvent> out;
    QStringList orphans, overLimit;
    bool full = false;
    for (auto it = maps.trigEvents.cbegin(); it != maps.trigEvents.cend(); ++it) {
        const QList<TrigEvent>& list = it.value();
        if (list.isEmpty())
            continue;
        const QString named = Texts::tr("trigger %1 (%2 conditions)")
                                  .arg(QString::number(it.key()), QString::number(list.size()));
        if (!position.contains(it.key())) {
            orphans << named;
            continue;
        }
        if (!full && qint64(out.size()) + list.size() >= qint64(maxConditions))
            full = true;
        if (full) {
            overLimit << named;
            continue;
        }
        for (TrigEvent e : list) {
            e.trigger = quint16(position.value(it.key()));
            out.append(e);
        }
    }
    leftOut.clear();
    if (!orphans.isEmpty())
        leftOut += Texts::tr("Conditions of triggers without a script were not written: %1.")
                       .arg(orphans.join(QLatin1String(", ")));
    if (!overLimit.isEmpty()) {
        if (!leftOut.isEmpty())
            leftOut += QLatin1String("\r\n");
        leftOut += Texts::tr("The device takes at most %1 trigger conditions; not written: %2.")
                       .arg(QString::number(qMax(0, maxConditions - 1)),
                           overLimit.join(QLatin1String(", ")));
    }
    return out;
}

namespace {

const ReadScript* readScript(const QMap<int, ReadScript>& read, int number)
{
    const auto it = read.constFind(number);
    return it == read.cend() ? nullptr : &*it;
}

} // namespace

QByteArray outgoingScript(const QString& text, const ReadScript* read, bool utf8Texts)
{
    if (read && read->text == text)
        return read->bytes;
    return scriptwire::encodeScript(text, utf8Texts);
}

QStringList unencodableScripts(const ScriptMaps& maps, bool utf8Texts)
{
    // Only an edited script is encoded, and only its encoding is decoded to compare.
    auto carried = [utf8Texts](const QString& text, const ReadScript* read) {
        return (read && read->text == text)
            || scriptwire::decodeScript(scriptwire::encodeScript(text, utf8Texts), utf8Texts)
            == text;
    };
    QStringList names;
    for (auto it = maps.fixScripts.cbegin(); it != maps.fixScripts.cend(); ++it)
        if (!carried(it->text, readScript(maps.fixScriptsRead, it.key())))
            names << Texts::tr("thread %1").arg(it.key());
    for (auto it = maps.trigScripts.cbegin(); it != maps.trigScripts.cend(); ++it)
        if (!carried(*it, readScript(maps.trigScriptsRead, it.key())))
            names << Texts::tr("trigger %1").arg(it.key());
    return names;
}

void writeScripts(const SessionRequest& request, bool utf8Texts, ScriptSetting& setting,
    const ScriptMaps& maps, const Failure& fail, QString& leftOut, const Progress& progress)
{
    const QList<TrigEvent> conditions = collectConditions(maps, setting.maxConditions, leftOut);
    const int groups
        = int((conditions.size() + scriptwire::kConditionGroup - 1) / scriptwire::kConditionGroup);
    const int total = int(maps.fixScripts.size() + maps.trigScripts.size()) + groups + 1;
    int done = 0;
    auto step = [&] {
        if (progress)
            progress(++done, total);
    };
    bool truncated = false; // a script or the condition list did not arrive whole

    setting.enabledThreads = qint32(maps.fixScripts.size());
    int p = 0;
    for (auto it = maps.fixScripts.cbegin(); it != maps.fixScripts.cend(); ++it, ++p, step()) {
        logDetail("Send down fixed script%d\r\n", p);
        const QByteArray bytes
            = outgoingScript(it.value().text, readScript(maps.fixScriptsRead, it.key()), utf8Texts);
        if (!writeBlocks(request, Kind::Thread, p, bytes, fail)) {
            truncated = true;
            continue;
        }
        const SessionReply r = request(
            scriptwire::stackSizeWrite(quint16(p), it.value().stackSize), scriptwire::kTimeoutMs);
        if (!written(r))
            fail(requestFailureText(
                r, Texts::tr("Write fixed script%1 stack size").arg(QString::number(p + 1))));
    }

    setting.enabledTriggers = qint32(maps.trigScripts.size());
    int q = 0;
    for (auto it = maps.trigScripts.cbegin(); it != maps.trigScripts.cend(); ++it, ++q, step()) {
        logDetail("Send down trig script%d\r\n", q);
        const QByteArray bytes
            = outgoingScript(it.value(), readScript(maps.trigScriptsRead, it.key()), utf8Texts);
        if (!writeBlocks(request, Kind::Trigger, q, bytes, fail))
            truncated = true;
    }

    setting.enabledConditions = qint32(conditions.size());
    for (int start = 0; start < conditions.size(); step()) {
        const int n = qMin(int(conditions.size()) - start, scriptwire::kConditionGroup);
        logDetail("Send down trig condition(%d,%d)\r\n", start, n);
        const SessionReply r
            = request(scriptwire::conditionsWrite(quint32(start), conditions.mid(start, n)),
                scriptwire::kTimeoutMs);
        if (!written(r)) {
            fail(requestFailureText(r,
                Texts::tr("Write trig condition(%1,%2)")
                    .arg(QString::number(start), QString::number(n))));
            truncated = true;
            break;
        }
        start += n;
    }

    if (truncated) {
        step();
        fail(Texts::tr("The script settings were not written: the device keeps its previous "
                       "counts."));
        return;
    }
    const SessionReply r = request(scriptwire::settingsWrite(setting), scriptwire::kTimeoutMs);
    step();
    if (!written(r))
        fail(requestFailureText(r, Texts::tr("Write script settings")));
}

} // namespace scriptsession
