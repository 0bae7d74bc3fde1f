#include "session/ScriptRecords.h"

#include "core/TextCodec.h"

#include <QtEndian>

#include <cstring>

namespace {

void put8(QByteArray& b, quint8 v)
{
    b.append(char(v));
}

void put16(QByteArray& b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

void put32(QByteArray& b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

void putDouble(QByteArray& b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char raw[8];
    qToLittleEndian(bits, raw);
    b.append(raw, 8);
}

qint32 i32At(const char* p)
{
    return qFromLittleEndian<qint32>(p);
}

double doubleAt(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QByteArray head(quint8 access, quint8 form, quint16 index, quint8 operation)
{
    QByteArray info;
    put8(info, access);
    put8(info, form);
    put8(info, 0x07); // scripts
    put16(info, index);
    put8(info, operation);
    return info;
}

QByteArray blockHead(quint8 access, scriptwire::Kind kind, quint16 number, quint32 block)
{
    QByteArray info = head(access, 0x05, number, 0x01);
    put8(info, kind == scriptwire::Kind::Thread ? 0x00 : 0x01);
    put32(info, block);
    return info;
}

} // namespace

bool ScriptSetting::decode(const QByteArray& bytes, ScriptSetting& out)
{
    if (bytes.size() < kSize)
        return false;
    const char* p = bytes.constData();
    out.firstByte = quint8(p[0]);
    out.globalTimerNum = i32At(p + 1);
    out.globalVarNum = i32At(p + 5);
    out.maxThreads = i32At(p + 9);
    out.maxTriggers = i32At(p + 13);
    out.maxConditions = i32At(p + 17);
    out.enabledThreads = i32At(p + 21);
    out.enabledTriggers = i32At(p + 25);
    out.enabledConditions = i32At(p + 29);
    return true;
}

QByteArray ScriptSetting::encode() const
{
    QByteArray b;
    b.reserve(kSize);
    put8(b, firstByte);
    for (qint32 v : { globalTimerNum, globalVarNum, maxThreads, maxTriggers, maxConditions,
             enabledThreads, enabledTriggers, enabledConditions })
        put32(b, quint32(v));
    return b;
}

bool TrigEvent::decode(const QByteArray& bytes, int offset, TrigEvent& out)
{
    if (offset < 0 || bytes.size() - offset < kSize)
        return false;
    const char* p = bytes.constData() + offset;
    out.spType = quint8(p[0]);
    out.trigger = qFromLittleEndian<quint16>(p + 1);
    out.moduleAddr = qFromLittleEndian<quint16>(p + 3);
    out.spIndex = qFromLittleEndian<quint16>(p + 5);
    out.trigFlag1 = quint8(p[7]);
    out.trigFlag2 = quint8(p[8]);
    out.lowThreshold = doubleAt(p + 9);
    out.highThreshold = doubleAt(p + 17);
    return true;
}

QByteArray TrigEvent::encode() const
{
    QByteArray b;
    b.reserve(kSize);
    put8(b, spType);
    put16(b, trigger);
    put16(b, moduleAddr);
    put16(b, spIndex);
    put8(b, trigFlag1);
    put8(b, trigFlag2);
    putDouble(b, lowThreshold);
    putDouble(b, highThreshold);
    return b;
}

namespace scriptwire {

QByteArray settingsRead()
{
    return head(0x00, 0x04, 0, 0x00);
}

QByteArray stackSizeRead(quint16 thread)
{
    return head(0x00, 0x04, thread, 0x02);
}

QByteArray blockRead(Kind kind, quint16 number, quint32 block)
{
    return blockHead(0x00, kind, number, block);
}

QByteArray conditionsRead(quint32 start, quint8 count)
{
    QByteArray info = head(0x00, 0x04, 0, 0x03);
    put32(info, start);
    put8(info, count);
    return info;
}

QByteArray settingsWrite(const ScriptSetting& s)
{
    return head(0x01, 0x04, 0, 0x00) + s.encode();
}

QByteArray stackSizeWrite(quint16 position, qint32 stackSize)
{
    QByteArray info = head(0x01, 0x04, position, 0x02);
    put32(info, quint32(stackSize));
    return info;
}

QByteArray blockWrite(Kind kind, quint16 position, quint32 block, const QByteArray& data)
{
    QByteArray info = blockHead(0x01, kind, position, block);
    put32(info, quint32(data.size()));
    info += data;
    return info;
}

QByteArray conditionsWrite(quint32 start, const QList<TrigEvent>& records)
{
    QByteArray info = head(0x01, 0x04, 0, 0x03);
    put32(info, start);
    put8(info, quint8(records.size()));
    for (const TrigEvent& e : records)
        info += e.encode();
    return info;
}

QByteArray encodeScript(const QString& text, bool utf8Texts)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8Texts ? utf8 : utf8ToAnsi(utf8);
}

QString decodeScript(const QByteArray& bytes, bool utf8Texts)
{
    return QString::fromUtf8(utf8Texts ? bytes : ansiToUtf8(bytes));
}

qint32 toInt32(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? qint32(v) : 0;
}

} // namespace scriptwire
