#pragma once
// The page faults of a simulated device, from the "pageFaults" object of its "tls" description:
// what a faulty device makes of the requests its configuration items would answer. Each fault
// rewrites a request into the one the device then answers, so the rest of the device stays as
// it is.

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

struct SimPageFaults
{
    // A selection of the key's category makes the value's category current and confirms it.
    QMap<quint16, quint16> confirmInstead;
};

// Parses the "pageFaults" object; false with error naming the place.
bool parseSimPageFaults(const QJsonValue& v, SimPageFaults& out, const QString& at, QString& error);

// The class 'S' request as the faulty device takes it.
QByteArray simPageFaultRequest(const SimPageFaults& faults, const QByteArray& info);
