#pragma once
// The records of a device's Lua scripting as they travel (packed, little-endian) and as the
// tool holds them, and the class 'S' INFO of every script request. Pure: bytes to records and
// back.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The script settings record. The 32-bit fields are signed on the wire.
struct ScriptSetting
{
    static constexpr int kSize = 33;

    quint8 firstByte = 0; // not interpreted: written back as read
    qint32 globalTimerNum = 0;
    qint32 globalVarNum = 0;
    qint32 maxThreads = 0;
    qint32 maxTriggers = 0;
    qint32 maxConditions = 0;
    qint32 enabledThreads = 0;
    qint32 enabledTriggers = 0;
    qint32 enabledConditions = 0;

    // False when bytes holds fewer than kSize bytes; extra bytes are ignored.
    static bool decode(const QByteArray& bytes, ScriptSetting& out);
    QByteArray encode() const;
    bool operator==(const ScriptSetting& o) const { return encode() == o.encode(); }
};

// One fixed Lua thread as the tool holds it.
struct FixScript
{
    static constexpr qint32 kDefaultStackSize = 1048576;

    qint32 stackSize = kDefaultStackSize;
    QString text;

    bool operator==(const FixScript& o) const { return stackSize == o.stackSize && text == o.text; }
};

// One trigger condition, as it travels and as it is held.
struct TrigEvent
{
    static constexpr int kSize = 25;
    enum SpType : quint8 { Dio = 0, Aio = 1, Str = 2, Enum = 3 };

    quint8 spType = Dio;
    quint16 trigger = 0;
    quint16 moduleAddr = 0;
    quint16 spIndex = 0;
    quint8 trigFlag1 = 0; // set only when it holds 1
    quint8 trigFlag2 = 0;
    double lowThreshold = 0;
    double highThreshold = 0;

    // False when bytes holds fewer than kSize bytes at offset.
    static bool decode(const QByteArray& bytes, int offset, TrigEvent& out);
    QByteArray encode() const;
    bool operator==(const TrigEvent& o) const { return encode() == o.encode(); }
};

namespace scriptwire {

// A script block carries at most this many bytes; a shorter one ends the script.
constexpr int kBlockSize = 512;
// Conditions travel in groups of at most this many records.
constexpr int kConditionGroup = 10;
constexpr int kTimeoutMs = 2000;

enum class Kind { Thread, Trigger };

QByteArray settingsRead();
QByteArray stackSizeRead(quint16 thread);
QByteArray blockRead(Kind kind, quint16 number, quint32 block);
QByteArray conditionsRead(quint32 start, quint8 count);

QByteArray settingsWrite(const ScriptSetting& s);
QByteArray stackSizeWrite(quint16 position, qint32 stackSize);
// data holds at most kBlockSize bytes.
QByteArray blockWrite(Kind kind, quint16 position, quint32 block, const QByteArray& data);
QByteArray conditionsWrite(quint32 start, const QList<TrigEvent>& records);

// Script text to its bytes on the wire and back: UTF-8, or the ANSI code page (cut at the
// first zero byte) for a device without UTF-8 texts.
QByteArray encodeScript(const QString& text, bool utf8Texts);
QString decodeScript(const QByteArray& bytes, bool utf8Texts);

// Decimal text as a signed 32-bit number; 0 when it is none or out of range.
qint32 toInt32(const QString& text);

} // namespace scriptwire
