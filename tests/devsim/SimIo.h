#pragma once
// The IO point settings of a simulated device from the "io" object of its "tls" description:
// per point kind the setting descriptors with key texts and option pieces, a value of every
// setting per SP, the all-values blocks, and the writes and save flags it received.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct SimIoSetting
{
    QByteArray descriptor; // the 108 bytes
    QByteArray key;
    QList<QByteArray> pieces;
    QByteArray value; // of every SP without its own
};

struct SimIoKind
{
    QList<SimIoSetting> settings;
    QMap<int, QList<QByteArray>> values; // SP to its values, setting by setting
    int blockSize = 512; // all-values data per block
};

struct SimIo
{
    SimIoKind kinds[4];
};

struct SimIoState
{
    QMap<QString, QByteArray> writes; // "kind:sp:setting" to the value written
    QStringList saveFlags; // "kind:sp" of each save-flag request
};

bool parseSimIo(const QJsonValue& v, SimIo& out, const QString& at, QString& error);

// The reply data after the echoed head for a point settings request (groups 01 to 04); false
// when the INFO is none or names a setting the device does not have.
bool simIoAnswer(const SimIo& io, SimIoState& state, const QByteArray& info, QByteArray& data);
