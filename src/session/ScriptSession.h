#pragma once
// The script exchanges of the network session as steps over a request function: the settings
// record, the fixed threads with their stack sizes, the trigger scripts and the conditions.
// Each failed request is handed to `fail` with its box text and the run goes on where the
// protocol lets it; the dialog shows the boxes and fills its tables.

#include "session/ScriptRecords.h"
#include "session/SessionCatalogue.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// A script as it arrived: its bytes and the text they decoded to, kept from the read so that
// no Apply decodes them again (the held text shares it until the user edits the script).
struct ReadScript
{
    QByteArray bytes;
    QString text;
};

// What the tool holds of a device's scripts.
struct ScriptMaps
{
    QMap<int, FixScript> fixScripts; // by thread number
    QMap<int, QString> trigScripts; // by trigger number
    QMap<int, QList<TrigEvent>> trigEvents; // by trigger number, in list order
    // Each script as read. A script whose text is still the one its bytes decoded to goes back
    // as them: decoding is not always reversible (bytes that are no UTF-8, characters the
    // legacy code page maps one way only).
    QMap<int, ReadScript> fixScriptsRead;
    QMap<int, ReadScript> trigScriptsRead;
};

namespace scriptsession {

// A script read stops here: a device that never sends a short block cannot hang the tool or
// grow its memory without end.
constexpr int kMaxBlocks = 2048; // 1 MiB
// What all scripts of one query hold together; the scripts after the one that passes it are
// not read.
constexpr qint64 kMaxQueryBytes = qint64(64) * 1024 * 1024;
// The counts of the settings record are clamped to these before any loop.
constexpr int kMaxThreads = 1024;
constexpr int kMaxTriggers = 1024;
constexpr int kMaxConditions = 10000;

using Failure = std::function<void(const QString& text)>;
// Requests done so far and in all, for a progress bar.
using Progress = std::function<void(int done, int total)>;

// Reads the settings record. False with the box text when the request failed.
bool readSetting(const SessionRequest& request, ScriptSetting& out, QString& error);

// Reads every thread, trigger script and condition the settings announce into `out` (emptied
// first). A failed thread or trigger is left out; a failed condition group ends the conditions
// and keeps the groups read before it. True when everything announced was read: only then may
// the maps be written back, since a gap would shift every later script to another slot.
bool readScripts(const SessionRequest& request, bool utf8Texts, const ScriptSetting& setting,
    ScriptMaps& out, const Failure& fail, const Progress& progress = Progress());

// The conditions that go out, in ascending trigger number and list order, each with its
// trigger field set to the position its trigger script goes out at. Lists are taken whole while
// the total stays below maxConditions (a device may rely on it never reaching it); the first
// list that does not fit ends the walk. Lists under a number without a trigger script are not
// taken. `leftOut` names every list not taken (empty when all went).
QList<TrigEvent> collectConditions(const ScriptMaps& maps, qint32 maxConditions, QString& leftOut);

// The bytes a held script goes out as: the bytes it was read as while its text is still
// theirs, else the text encoded for the device.
QByteArray outgoingScript(const QString& text, const ReadScript* read, bool utf8Texts);

// The scripts that would go out encoded but hold characters the device's encoding cannot carry,
// named as "thread n" or "trigger n" by their numbers in the tool.
QStringList unencodableScripts(const ScriptMaps& maps, bool utf8Texts);

// Writes every thread (its blocks, then its stack size), every trigger script, the collected
// conditions in groups, and last the settings record with its counts set from what is held
// (`setting` is changed accordingly; the caller sets the two edited numbers first). After a
// failed script block or condition group the settings record is not written: its counts would
// enable what did not arrive whole.
void writeScripts(const SessionRequest& request, bool utf8Texts, ScriptSetting& setting,
    const ScriptMaps& maps, const Failure& fail, QString& leftOut,
    const Progress& progress = Progress());

// The announced count, clamped to 0..bound.
int clampedCount(qint32 announced, int bound, const char* what);

} // namespace scriptsession
