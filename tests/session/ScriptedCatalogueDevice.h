/*
 * Builds replies from lists that the test fills in beforehand. A call logs the request, applies
 * silentOn and then errorCodeOn, lets answer() look up the model data, and last shortens the reply
 * by cutReplyTo. Categories, sub pages, class types and run states are addressed by their position
 * in the lists, so list order is part of the test data. A request that answer() cannot serve
 * yields an empty array and ends like a silent one, with the reply left at its defaults. The fault
 * lists match the whole request, not a prefix, and stay in force until the test changes them.
 */
#pragma once
// A device played in-process for the catalogue and run-state requests: it answers class 'S'
// INFO by the reply layouts of the protocol (written here, not taken from the tool), records
// every request as hex, and fails chosen requests on demand.

#include "session/SessionCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QtEndian>

struct ModelClassType
{
    qint32 id = 0;
    QByteArray name, nameEn;
    quint16 itemCount = 0;
};

struct ModelSub
{
    quint16 selectorIndex = 0;
    QList<ModelClassType> types;
    // Lets the device claim another number than it holds. With 2 types and a reported count of 3,
    // the request for type 2 (counted from 0) gets no reply.
    int reportedCount = -1; // -1: types.size()
};

struct ModelCategory
{
    quint16 reserved = 0;
    quint16 id = 0;
    QByteArray name, nameEn; // at most 48 bytes, padded with NUL
    quint16 mainItemCount = 0;
    QList<ModelSub> subs;
};

struct ModelRunState
{
    QByteArray name, nameEn;
    QList<QByteArray> blocks; // the last one is flagged unless neverFlagLast
};

class ScriptedCatalogueDevice
{
public:
    QList<ModelCategory> categories;
    QList<ModelRunState> runStates;
    bool neverFlagLast = false;

    // Requests (lower-case hex) that get no reply, an error code, or a reply cut to a length.
    QStringList silentOn;
    QMap<QString, int> errorCodeOn;
    QMap<QString, int> cutReplyTo;

    QStringList log;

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
        r.info = answer(info);
        if (r.info.isEmpty())
            return r;
        if (cutReplyTo.contains(hex))
            r.info.truncate(cutReplyTo.value(hex));
        r.outcome = SessionReply::Success;
        return r;
    }

    // Makes a field of exactly 48 bytes: 5 bytes of text get 43 NULs, 50 bytes lose the last 2,
    // and a text of 48 bytes has no NUL behind it.
    static QByteArray padded(const QByteArray& text)
    {
        QByteArray f = text.left(48);
        f.append(QByteArray(48 - f.size(), '\0'));
        return f;
    }
    static QByteArray le16(quint16 v)
    {
        QByteArray b(2, '\0');
        b[0] = char(v & 0xFF);
        b[1] = char(v >> 8);
        return b;
    }
    static QByteArray le32(qint32 v)
    {
        QByteArray b(4, '\0');
        // The value is made unsigned before shifting, so negative ids come out in two's
        // complement: -2 gives FE FF FF FF.
        for (int i = 0; i < 4; ++i)
            b[i] = char((quint32(v) >> (8 * i)) & 0xFF);
        return b;
    }

private:
    QByteArray answer(const QByteArray& q)
    {
        if (q.size() < 6 || q.at(0) != 0)
            return {};
        const quint8 form = quint8(q.at(1));
        const quint8 group = quint8(q.at(2));
        const int index = quint8(q.at(3)) | (quint8(q.at(4)) << 8);
        const quint8 op = quint8(q.at(5));
        // Form 5 carries one more head byte, the sub page or block number at offset 6. The head is
        // echoed in front of the data, so data starts at offset 7 there and at 6 otherwise.
        const int headLen = form == 5 ? 7 : 6;
        if (q.size() < headLen)
            return {};
        QByteArray r = q.left(headLen);
        if (group == 0 && op == 9 && form == 4) {
            if (index >= categories.size())
                return {};
            const ModelCategory& c = categories.at(index);
            // 2 + 2 + 48 + 48 + 2 + 2 = 104 bytes follow the 6-byte head.
            r += le16(c.reserved) + le16(c.id) + padded(c.name) + padded(c.nameEn)
                + le16(c.mainItemCount) + le16(quint16(c.subs.size()));
            return r;
        }
        if (group == 0 && op == 9 && form == 5 && q.size() >= 8) {
            if (index >= categories.size())
                return {};
            const int j = quint8(q.at(6));
            const ModelCategory& c = categories.at(index);
            if (j >= c.subs.size())
                return {};
            const ModelSub& s = c.subs.at(j);
            // Byte 7 selects the answer: 0 gives the number of types and the selector index, 1
            // gives the one type whose position is in byte 8.
            if (q.at(7) == 0) {
                const int count = s.reportedCount >= 0 ? s.reportedCount : s.types.size();
                return r + le16(quint16(count)) + le16(s.selectorIndex);
            }
            if (q.at(7) == 1 && q.size() >= 9) {
                const int t = quint8(q.at(8));
                if (t >= s.types.size())
                    return {};
                const ModelClassType& ct = s.types.at(t);
                return r + le16(ct.itemCount) + le32(ct.id) + padded(ct.name) + padded(ct.nameEn);
            }
            return {};
        }
        if (group == 6 && form == 4 && op == 8)
            return r + le16(quint16(runStates.size()));
        if (group == 6 && form == 4 && op == 0) {
            if (index >= runStates.size())
                return {};
            return r + padded(runStates.at(index).name) + padded(runStates.at(index).nameEn);
        }
        if (group == 6 && form == 5 && op == 1) {
            if (index >= runStates.size())
                return {};
            const QList<QByteArray>& blocks = runStates.at(index).blocks;
            const int b = quint8(q.at(6));
            // Block numbers past the end wrap round, so with neverFlagLast a reader gets text
            // without end: of 2 blocks, number 2 is block 0 again.
            const QByteArray text = blocks.isEmpty() ? QByteArray() : blocks.at(b % blocks.size());
            // An empty list gives -1 on the right, so its first block is flagged last and carries
            // no text.
            const bool last = !neverFlagLast && b >= blocks.size() - 1;
            return r + QByteArray(1, last ? '\x01' : '\x00') + text;
        }
        return {};
    }
};
