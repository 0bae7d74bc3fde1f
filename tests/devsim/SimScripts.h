#pragma once
// The Lua scripting of a simulated device, from the "scripts" object of its "tls" description:
// the settings record, fixed threads with stack sizes, trigger scripts and trigger conditions.
// Reads come from what the device holds; writes change it, so a test reads back what the tool
// wrote. A thread or trigger marked "endless" answers every block with 512 bytes.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>

struct SimScript
{
    quint32 stack = 0;
    QByteArray bytes;
    bool endless = false;
};

struct SimScripts
{
    bool present = false;
    QByteArray settings; // 33 bytes
    QList<SimScript> threads;
    QList<SimScript> triggers;
    QList<QByteArray> conditions; // 25 bytes each
    size_t source = 0; // hash of the description as read, to notice a reload that changes it
};

struct SimScriptState
{
    SimScripts held;
    QSet<int> triggersWritten; // since the last settings write
    QSet<int> threadsWithBlocks; // block 0 came since the thread's last stack size
    QList<int> nextBlock[2]; // by kind: the block each position expects next
    int settingsWrites = 0, blockWrites = 0, stackWrites = 0, conditionWrites = 0;
    int refusedWrites = 0;
};

bool parseSimScripts(const QJsonValue& v, SimScripts& out, const QString& at, QString& error);

// True for a request of the scripts group; code and data are the reply's (data after the
// echoed head).
bool simScriptAnswer(SimScriptState& state, const QByteArray& info, quint8& code, QByteArray& data);

// Sizes and counts for the state file (the scripts themselves are read back over the channel).
QJsonObject simScriptSummary(const SimScriptState& state);
