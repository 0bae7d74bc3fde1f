/*
 * Keeps a small store that requests read and change, so a later read returns what an earlier write
 * left. A call logs the request, checks silentOn and errorCodeOn, and only then runs answer(), so
 * a request stopped by either list changes nothing in the store. A cut applies to the finished
 * reply, after a write has already taken effect. The counts in the settings record are plain bytes
 * that do not follow the maps and lists, so a test that needs them to agree sets both.
 */
#pragma once
// A device played in-process for the script requests: it reads each request by the protocol's
// offsets (written here, not taken from the tool), answers from what it holds, keeps what is
// written, records every request as hex, and fails chosen requests on demand.

#include "session/SessionCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QtEndian>

class ScriptedScriptDevice
{
public:
    QByteArray settings = QByteArray(33, '\0');
    QMap<int, quint32> stacks; // a thread exists when it has a stack size
    QMap<int, QByteArray> threads;
    QMap<int, QByteArray> triggers;
    QList<QByteArray> conditions; // 25 bytes each
    QSet<int> endlessThreads; // every block of these is 512 bytes

    QStringList silentOn; // requests (lower-case hex) that get no reply
    QMap<QString, int> errorCodeOn;
    QMap<QString, int> cutReplyTo;
    QStringList log;

    // The wide parameter takes signed and unsigned 32-bit values alike, and the cast keeps the low
    // 32 bits.
    static QByteArray le32(qint64 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(quint32(v), b.data());
        return b;
    }
    static quint32 u32At(const QByteArray& b, int at)
    {
        return qFromLittleEndian<quint32>(b.constData() + at);
    }
    // Fills bytes 0 to 8 of a record: type, three little-endian words at 1, 3 and 5, then two
    // single bytes. The other 16 stay zero.
    static QByteArray condition(
        quint8 type, quint16 trigger, quint16 addr, quint16 sp, quint8 f1 = 0, quint8 f2 = 0)
    {
        QByteArray b(25, '\0');
        b[0] = char(type);
        qToLittleEndian(trigger, b.data() + 1);
        qToLittleEndian(addr, b.data() + 3);
        qToLittleEndian(sp, b.data() + 5);
        b[7] = char(f1);
        b[8] = char(f2);
        return b;
    }

    // The counts and limits of the settings record (offsets 9 to 32).
    void setCounts(qint32 maxThreads, qint32 maxTriggers, qint32 maxConditions, qint32 threads,
        qint32 triggers, qint32 conds)
    {
        // The first 9 bytes are kept and six values of 4 bytes follow, 9 + 24 = 33. The maximums
        // land at 9, 13 and 17, the current counts at 21, 25 and 29.
        settings = settings.left(9) + le32(maxThreads) + le32(maxTriggers) + le32(maxConditions)
            + le32(threads) + le32(triggers) + le32(conds);
    }
    qint32 setting(int offset) const { return qint32(u32At(settings, offset)); }

    SessionReply operator()(const QByteArray& info, int)
    {
        const QString hex = QString::fromLatin1(info.toHex());
        log << hex;
        SessionReply r;
        if (silentOn.contains(hex))
            return r;
        if (errorCodeOn.contains(hex)) {
            r.outcome = SessionReply::ErrorCode;
            r.code = errorCodeOn.value(hex);
            return r;
        }
        QByteArray data;
        int code = 0;
        const int headSize = quint8(info[1]) == 0x05 ? 7 : 6;
        answer(info, data, code);
        if (code) {
            r.outcome = SessionReply::ErrorCode;
            r.code = code;
            return r;
        }
        r.outcome = SessionReply::Success;
        r.info = info.left(headSize) + data;
        if (cutReplyTo.contains(hex))
            r.info.truncate(cutReplyTo.value(hex));
        return r;
    }

    QStringList requestsStartingWith(const QString& prefix) const
    {
        QStringList out;
        for (const QString& l : log)
            if (l.startsWith(prefix))
                out << l;
        return out;
    }

private:
    // Fills data for a read and leaves it empty for a write, so a successful write is answered
    // with the bare head. A code other than 0 makes the caller send an error instead.
    void answer(const QByteArray& info, QByteArray& data, int& code)
    {
        const bool write = info[0] == char(0x01);
        const quint16 index = qFromLittleEndian<quint16>(info.constData() + 3);
        const quint8 op = quint8(info[5]);
        if (info[1] == char(0x04) && op == 0x00) {
            if (write)
                settings = info.mid(6, 33);
            else
                data = settings;
        } else if (info[1] == char(0x04) && op == 0x02) {
            if (write)
                stacks[index] = u32At(info, 6);
            else if (stacks.contains(index))
                data = le32(stacks.value(index));
            else
                code = 1;
        } else if (info[1] == char(0x05) && op == 0x01) {
            // Byte 6 chooses the store: 0 for threads, any other value for triggers.
            QMap<int, QByteArray>& held = info[6] == char(0x00) ? threads : triggers;
            const quint32 block = u32At(info, 7);
            if (write) {
                // Block 0 starts the text over and every block is appended as it arrives, so a
                // writer must send blocks in ascending order. The length is at offset 11 and the
                // text begins at 15.
                if (block == 0)
                    held[index].clear();
                held[index] += info.mid(15, int(u32At(info, 11)));
            } else if (info[6] == char(0x00) && endlessThreads.contains(index)) {
                data = QByteArray(512, '-');
            } else {
                // A text of 1000 bytes reads as 512, then 488, then nothing. An unknown index also
                // reads as empty, not as an error.
                data = held.value(index).mid(int(block) * 512, 512);
            }
        } else if (info[1] == char(0x04) && op == 0x03) {
            const int start = int(u32At(info, 6));
            const int n = quint8(info[10]);
            for (int i = 0; i < n; ++i) {
                if (write) {
                    // Writing past the end fills the gap with zero records: start 3 and count 2 on
                    // an empty list leave 5 records.
                    while (conditions.size() <= start + i)
                        conditions.append(QByteArray(25, '\0'));
                    conditions[start + i] = info.mid(11 + 25 * i, 25);
                } else {
                    // A position past the end adds no bytes, so the reply is shorter than 25 times
                    // the count asked for.
                    data += conditions.value(start + i);
                }
            }
        } else {
            code = 9;
        }
    }
};
