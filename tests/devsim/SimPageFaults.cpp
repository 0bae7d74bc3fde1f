/*
 * Reads the page fault table from JSON and applies it by swapping the category id inside a
 * selection request, so the code that answers requests needs no knowledge of faults.
 */
#include "SimPageFaults.h"

#include <QJsonObject>

bool parseSimPageFaults(const QJsonValue& v, SimPageFaults& out, const QString& at, QString& error)
{
    if (!v.isObject()) {
        error = at + QStringLiteral(": not an object");
        return false;
    }
    const QJsonObject o = v.toObject();
    for (const QString& k : o.keys()) {
        if (k != QLatin1String("confirmInstead")) {
            error = at + QLatin1Char('.') + k + QStringLiteral(": unknown key");
            return false;
        }
    }
    const QJsonObject instead = o.value(QLatin1String("confirmInstead")).toObject();
    for (auto it = instead.begin(); it != instead.end(); ++it) {
        bool ok = false;
        const uint from = it.key().toUInt(&ok);
        // The default of -1 sends a value that is not a number into the range check below, which
        // refuses it. Testing the range before int(to) keeps that conversion defined.
        const double to = it.value().toDouble(-1);
        if (!ok || from > 65535 || to < 0 || to > 65535 || to != int(to)) {
            error = at + QStringLiteral(".confirmInstead.") + it.key()
                + QStringLiteral(": category ids from 0 to 65535");
            return false;
        }
        out.confirmInstead.insert(quint16(from), quint16(to));
    }
    return true;
}

QByteArray simPageFaultRequest(const SimPageFaults& faults, const QByteArray& info)
{
    // Select a category: 01 04 00 id 09.
    if (info.size() == 6 && quint8(info[0]) == 0x01 && quint8(info[1]) == 0x04 && info[2] == 0
        && quint8(info[5]) == 0x09) {
        // The id is low byte first: 01 04 00 02 01 09 selects 0x0102, which is 258. The
        // replacement is written back in the same order, and the other bytes stay.
        const quint16 id = quint16(quint8(info[3]) | (quint8(info[4]) << 8));
        const auto to = faults.confirmInstead.constFind(id);
        if (to != faults.confirmInstead.cend()) {
            QByteArray other = info;
            other[3] = char(*to & 0xFF);
            other[4] = char(*to >> 8);
            return other;
        }
    }
    return info;
}
