#pragma once
// The configuration items and device files of a simulated device, from the "items" object of its
// "tls" description: the current category the tool selects, item descriptors, option texts in
// pieces, values (kept as the tool writes them), file information and file blocks, save and
// blink state. Written from the protocol, apart from the tool's encoders.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

struct SimItem
{
    QByteArray name, nameEn;
    quint8 type = 1;
    quint8 writable = 1;
    quint16 length = 1;
    float minValue = 0, maxValue = 65535;
    quint8 hidden = 0;
    QByteArray value;
    QList<QByteArray> pieces; // option text pieces, from 1
    bool flagLast = true; // false: no piece is ever flagged last (piece p is pieces[(p-1) % n])
};

struct SimItemCategory
{
    quint16 id = 0;
    QList<SimItem> main;
    QList<QList<QList<SimItem>>> subs; // sub category, class-type position, items
};

struct SimFile
{
    quint16 category = 0;
    quint16 id = 0;
    QByteArray content;
    QByteArray desc = "{}"; // the "jsonstr" object of the information text
};

struct SimItems
{
    QList<SimItemCategory> categories;
    QList<SimFile> files;
    int blockBytes = 512; // a read block carries at most this many bytes
    bool present = false; // the description has an "items" object
};

// Parses the "items" object; false with error naming the place.
bool parseSimItems(const QJsonValue& v, SimItems& out, const QString& at, QString& error);

// What a device keeps while the simulator runs.
struct SimItemsState
{
    bool loaded = false;
    int currentCategory = -1;
    QHash<QString, QByteArray> values; // "category/sub/type/item"
    QMap<QString, QByteArray> files; // "category/id"
    int fileBlockWrites = 0;
    bool blink = false;
    int blinkCommands = 0;
    int itemWrites = 0;

    // Answers an 'S' request this part knows: true with the return code and the data after
    // the echoed head. False leaves the request to the rest of the device.
    bool answer(const SimItems& d, const QByteArray& info, quint8& code, QByteArray& data);
    QJsonObject state() const;

private:
    void load(const SimItems& d);
};
