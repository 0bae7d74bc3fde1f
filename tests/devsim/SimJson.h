#pragma once
// The JSON configuration of a simulated device (configure version 4 and above) and its
// device-information answer: the document is handed out in blocks of the size asked, written
// blocks are put together by index and the apply request makes them the device's document.
// The description ("tls.json") can misstate the size or answer one block short or long.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct DeviceDescription;

struct SimJsonDescription
{
    QByteArray document; // the device's document at start
    qint64 reportSize = -1; // size answered instead of the document's, -1: the real one
    qint64 shortBlock = -1; // this block is answered with one byte less than asked
    qint64 longBlock = -1; // and this one with one byte more
    int deviceInfoSize = 150; // INFO bytes of the device-information answer, head included
};

// Parses "tls.json" (document or documentHex, reportSize, shortBlock, longBlock); false with
// error naming the place.
bool parseSimJson(const QJsonValue& v, SimJsonDescription& out, const QString& at, QString& error);

class SimJson
{
public:
    // The reply data after the echoed head for a JSON or device-information request of the
    // device; false when the INFO is none of these. A refused write gets code 4.
    bool answer(const DeviceDescription& d, const QByteArray& info, QByteArray& data, int& code);
    // The "json" object of a device's state entry.
    QJsonObject state(const QByteArray& uid) const;

private:
    struct Runtime
    {
        bool started = false; // the document was taken from the description
        QByteArray document;
        QByteArray pending; // written blocks, by offset
        int sizeQueries = 0, reads = 0, writes = 0, applies = 0, badWrites = 0;
        int deviceInfoQueries = 0;
        QByteArray applied; // the last applied document
    };
    QHash<QByteArray, Runtime> runtime;
};
