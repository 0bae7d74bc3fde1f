#pragma once
// The units of a simulated device from the "modules" object of its "tls" description: the
// module list, the module records, restore and restart, each module's configuration items
// (writes kept until the simulator ends) and the IO value texts per point kind.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

struct SimModuleItem
{
    QByteArray descriptor; // the 108 bytes
    QList<QByteArray> pieces; // option text pieces
    bool flagLast = true; // false: no piece is ever flagged last (piece p is pieces[p % n])
    QByteArray value;
};

struct SimModule
{
    quint8 address = 0;
    QByteArray record; // information reply data after the head, name included
    int restartResult = 0; // -1: the restart reply ends after the head
    int itemCount = -1; // reported item count; -1: the number of items given
    QList<SimModuleItem> items;
    QList<QByteArray> io[4]; // per kind, the text of each point in the device's encoding
};

struct SimModules
{
    QByteArray list; // the module list reply: one address per byte
    QList<SimModule> units;
};

// Values written per (module address, item number).
using SimModuleWrites = QMap<QPair<quint8, quint8>, QByteArray>;

// Parses the "modules" object; false with error naming the place.
bool parseSimModules(const QJsonValue& v, SimModules& out, const QString& at, QString& error);

// The reply data after the echoed head for a module request; false when the INFO is none or
// names a unit or item the device does not have. Writes go into writes.
bool simModulesAnswer(
    const SimModules& m, SimModuleWrites& writes, const QByteArray& info, QByteArray& data);
