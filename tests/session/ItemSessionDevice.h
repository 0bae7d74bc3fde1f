#pragma once
// A device played in-process for the configuration item, save, reboot, blink and device-file
// requests of the session: it answers class 'S' INFO by the reply layouts of the protocol
// (written here, not taken from the tool), records every request as hex, keeps written values
// and files, and fails chosen requests on demand.

#include "session/SessionCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <cstring>
#include <functional>

struct DeviceItem
{
    QByteArray nameEn;
    quint8 type = 2;
    quint16 length = 1;
    quint8 hidden = 0;
    QByteArray value;
    QList<QByteArray> pieces;
    bool flagLast = true;
    quint8 writable = 1;
};

class ItemSessionDevice
{
public:
    QList<quint16> categoryIds { 300, 5 };
    int current = -1;
    QList<DeviceItem> main; // of every category
    QMap<QPair<int, int>, QList<DeviceItem>> subs; // (sub page n, class-type position j)
    QMap<quint16, QByteArray> files; // by file id
    int blockBytes = 512; // bytes a read block carries at most

    // Requests whose hex starts with one of these get no reply, or the mapped error code.
    QStringList silentOn;
    QMap<QString, int> errorOn;
    // Drops only the k-th (from 1) request that starts with the key.
    QMap<QString, int> silentOnce;
    // Replies to requests that start with the key are cut to that many INFO bytes.
    QMap<QString, int> cutTo;
    // Requests that start with the key are not sent (the transport's refusal), or their wait is
    // cut short by the connection's end.
    QMap<QString, QString> refuseOn;
    QStringList lostOn;
    // Called with each request before it is answered (what the user does meanwhile).
    std::function<void(const QString& hex)> during;

    QStringList log;

    static QByteArray le16(quint32 v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8); }

    QStringList sent(const QString& prefix = QString()) const
    {
        QStringList out;
        for (const QString& s : log)
            if (s.startsWith(prefix))
                out << s;
        return out;
    }

    SessionReply operator()(const QByteArray& info, int timeoutMs)
    {
        const QString hex = QString::fromLatin1(info.toHex());
        SessionReply r;
        for (auto it = refuseOn.constBegin(); it != refuseOn.constEnd(); ++it)
            if (hex.startsWith(it.key())) {
                r.outcome = SessionReply::Refused;
                r.refusal = it.value();
                return r;
            }
        log << hex;
        if (during)
            during(hex);
        if (timeoutMs == 0)
            return r; // sent without a wait
        for (const QString& p : lostOn)
            if (hex.startsWith(p)) {
                r.refusal = QStringLiteral("The connection ended during the request.");
                return r;
            }
        for (const QString& p : silentOn)
            if (hex.startsWith(p))
                return r;
        for (auto it = silentOnce.begin(); it != silentOnce.end(); ++it)
            if (hex.startsWith(it.key()) && --it.value() == 0)
                return r;
        for (auto it = errorOn.constBegin(); it != errorOn.constEnd(); ++it)
            if (hex.startsWith(it.key())) {
                r.outcome = SessionReply::ErrorCode;
                r.code = it.value();
                return r;
            }
        QByteArray data;
        const int code = answer(info, data);
        if (code != 0) {
            r.outcome = SessionReply::ErrorCode;
            r.code = code;
            return r;
        }
        r.outcome = SessionReply::Success;
        r.info = info.left(quint8(info.at(1)) == 0x05 ? 7 : 6) + data;
        for (auto it = cutTo.constBegin(); it != cutTo.constEnd(); ++it)
            if (hex.startsWith(it.key()))
                r.info.truncate(it.value());
        return r;
    }

private:
    int answer(const QByteArray& info, QByteArray& data)
    {
        const quint8 access = quint8(info.at(0));
        const bool sub = quint8(info.at(1)) == 0x05;
        const int index = quint8(info.at(3)) | (quint8(info.at(4)) << 8);
        const quint8 op = quint8(info.at(5));
        const int n = sub ? quint8(info.at(6)) : 0;
        const int j = sub ? quint8(info.at(7)) : 0;
        const QByteArray params = info.mid(sub ? 8 : 6);
        if (access == 0x01 && op == 0x09) {
            if (!categoryIds.contains(quint16(index)))
                return 4;
            current = index;
            data = le16(quint32(index));
            return 0;
        }
        if (access == 0x03 || (access == 0x01 && (op == 0x07 || op == 0x0B)))
            return 0; // save, blink
        if (current < 0)
            return 3; // no category selected yet
        if (op == 0x04) { // file block
            const quint16 id = quint16(quint8(params.at(0)) | (quint8(params.at(1)) << 8));
            quint32 block = 0;
            std::memcpy(&block, params.constData() + 2, 4);
            QByteArray& file = files[id];
            if (access == 0x00) {
                data = file.mid(qsizetype(block) * 512, qMin(512, blockBytes));
                return 0;
            }
            if (block == 0)
                file.clear();
            file.append(params.mid(8));
            return 0;
        }
        if (op == 0x03) { // file information
            const quint16 id = quint16(quint8(params.at(0)) | (quint8(params.at(1)) << 8));
            data = "{\"size\":" + QByteArray::number(files.value(id).size())
                + ",\"file\":" + QByteArray::number(id) + "}";
            return 0;
        }
        QList<DeviceItem>* list = sub ? &subs[qMakePair(n, j)] : &main;
        if (index >= list->size())
            return 4;
        DeviceItem& item = (*list)[index];
        if (access == 0x01) {
            item.value = params;
            return 0;
        }
        if (op == 0x01) {
            data = QByteArray(109, '\0');
            std::memcpy(data.data() + 48, item.nameEn.constData(), size_t(item.nameEn.size()));
            data[96] = char(item.type);
            data[97] = char(item.writable);
            data[98] = char(item.length & 0xFF);
            data[99] = char(item.length >> 8);
            const float hi = 100000;
            std::memcpy(data.data() + 104, &hi, 4);
            data[108] = char(item.hidden);
            return 0;
        }
        if (op == 0x02) {
            const int p = quint8(params.at(1));
            if (item.pieces.isEmpty() || (item.flagLast && p > item.pieces.size()))
                return 4;
            data.append('\0');
            data.append(char(item.flagLast && p == item.pieces.size() ? 1 : 0));
            data.append(item.pieces.at((p - 1) % item.pieces.size()));
            return 0;
        }
        data = item.value;
        return 0;
    }
};
