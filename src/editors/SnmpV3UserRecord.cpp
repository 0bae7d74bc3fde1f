/*
 * Converts SNMP v3 users between their forms: a fixed-size byte record for one user, and a
 * "name,rw;name,ro" text for the whole list. The checks for length and separators guard what these
 * two forms can hold.
 */
#include "editors/SnmpV3UserRecord.h"

#include "editors/ConfigItem.h"

#include <QStringList>

#include <cstring>

namespace {

// The copy has no bound of its own; the limit of field - 1 given to the encoder keeps the text in
// its field and leaves a terminating zero from the zero-filled record.
void putText(QByteArray& record, int offset, int field, const QString& text)
{
    const QByteArray bytes = encodeDeviceText(text, true, field - 1);
    std::memcpy(record.data() + offset, bytes.constData(), size_t(bytes.size()));
}

} // namespace

QByteArray SnmpV3UserRecord::toBytes() const
{
    QByteArray record(Size, '\0');
    putText(record, 0, NameField, name);
    if (securityLevel != SnmpNoAuthNoPriv)
        putText(record, NameField, PasswordField, authPassword);
    if (securityLevel == SnmpAuthPriv)
        putText(record, NameField + PasswordField, PasswordField, privacyPassword);
    // These fixed offsets follow the name and both password fields, so NameField + 2 *
    // PasswordField must equal 160.
    record[160] = char(securityLevel);
    record[161] = char(readWrite);
    record[162] = char(hash);
    record[163] = char(cipher);
    return record;
}

QString snmpV3RecordName(const QByteArray& record)
{
    const QByteArray field = record.left(SnmpV3UserRecord::NameField);
    // A name filling the whole field has no zero and is taken entire.
    const qsizetype end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

bool snmpV3UserNameFits(const QString& name)
{
    return name.toUtf8().size() <= SnmpV3UserRecord::MaxNameBytes;
}

bool snmpV3UserNameHasSeparator(const QString& name)
{
    return name.contains(u',') || name.contains(u';');
}

bool snmpV3PasswordFits(const QString& password)
{
    return password.toUtf8().size() <= SnmpV3UserRecord::MaxPasswordBytes;
}

SnmpV3UserMap readSnmpV3UserList(const QString& text)
{
    SnmpV3UserMap users;
    if (text.isEmpty())
        return users;
    const QStringList entries = text.split(u';', Qt::KeepEmptyParts);
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u',', Qt::KeepEmptyParts);
        // Entries without exactly one comma are skipped, and the first of two equal names wins.
        // Any right other than exactly "rw" reads as read-only.
        if (parts.size() != 2 || users.contains(parts.at(0)))
            continue;
        users.insert(parts.at(0), parts.at(1) == QLatin1String("rw"));
    }
    return users;
}

QString writeSnmpV3UserList(const SnmpV3UserMap& users)
{
    QStringList entries;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        entries.append(it.key() + (it.value() ? QLatin1String(",rw") : QLatin1String(",ro")));
    return entries.join(u';');
}
