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
#include <functional>

// What the tool holds of a device's scripts.
struct ScriptMaps
{
    QMap<int, FixScript> fixScripts; // by thread number
    QMap<int, QString> trigScripts; // by trigger number
    QMap<int, QList<TrigEvent>> trigEvents; // by trigger number, in list order
};

namespace scriptsession {

// A script read stops here: a device that never sends a short block cannot hang the tool or
// grow its memory without end.
constexpr int kMaxBlocks = 2048; // 1 MiB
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
// and keeps the groups read before it.
void readScripts(const SessionRequest& request, bool utf8Texts, const ScriptSetting& setting,
    ScriptMaps& out, const Failure& fail, const Progress& progress = Progress());

// The conditions that go out, in ascending trigger number and list order, each with its
// trigger field set to the position its trigger script goes out at. Lists are taken whole while
// the total stays within maxConditions; the first list that does not fit ends the walk. Lists
// under a number without a trigger script are not taken. `leftOut` names every list not taken
// (empty when all went).
QList<TrigEvent> collectConditions(const ScriptMaps& maps, qint32 maxConditions, QString& leftOut);

// Writes every thread (its blocks, then its stack size), every trigger script, the collected
// conditions in groups, and last the settings record with its counts set from what is held
// (`setting` is changed accordingly; the caller sets the two edited numbers first).
void writeScripts(const SessionRequest& request, bool utf8Texts, ScriptSetting& setting,
    const ScriptMaps& maps, const Failure& fail, QString& leftOut,
    const Progress& progress = Progress());

// The announced count, clamped to 0..bound.
int clampedCount(qint32 announced, int bound, const char* what);

} // namespace scriptsession
