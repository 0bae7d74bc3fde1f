#pragma once
// SNMP v3 users: the 164-byte record that adds one user to a device, and the user list text
// of an SNMP v3 users item ("name,rw;name,ro"). Pure code, no widgets.

#include <QByteArray>
#include <QMap>
#include <QString>

enum SnmpSecurityLevel : quint8 {
    SnmpNoAuthNoPriv = 0,
    SnmpAuthNoPriv = 1,
    SnmpAuthPriv = 2,
};

struct SnmpV3UserRecord
{
    static constexpr int Size = 164;
    static constexpr int NameField = 32; // at most 31 text bytes and a zero
    static constexpr int PasswordField = 64; // at most 63 text bytes and a zero
    static constexpr int MaxNameBytes = NameField - 1;
    static constexpr int MaxPasswordBytes = PasswordField - 1;

    QString name;
    QString authPassword; // not sent at noAuthNoPriv
    QString privacyPassword; // sent at authPriv only
    quint8 securityLevel = SnmpNoAuthNoPriv;
    quint8 readWrite = 0; // 1 read and write, 0 read only
    quint8 hash = 0; // 0 MD5, 1 SHA, 2 SHA512, 3 SHA384, 4 SHA256, 5 SHA224
    quint8 cipher = 0; // 0 DES, 1 AES

    // The record: name at 0, authentication password at 32, privacy password at 96 (UTF-8,
    // zero-filled fields), then level, read/write, hash and cipher at 160-163. A text too long
    // for its field is cut at a character boundary; callers refuse such texts before.
    QByteArray toBytes() const;
};

// The name field of a record, read back up to its first zero byte.
QString snmpV3RecordName(const QByteArray& record);

// Checks before a user is added: a text must fit its field whole (a cut could split a
// character and would not name the user the device stores), and a name holding a list
// separator could not be read back from the list text.
bool snmpV3UserNameFits(const QString& name);
bool snmpV3UserNameHasSeparator(const QString& name);
bool snmpV3PasswordFits(const QString& password);

// Name to read/write flag. Reading: entries split at ";", each must split at "," into exactly two
// parts (else it is skipped); "rw" exactly is read/write, anything else read-only; the first
// entry of a name counts. The map orders names by UTF-16 code units, case-sensitively.
using SnmpV3UserMap = QMap<QString, bool>;
SnmpV3UserMap readSnmpV3UserList(const QString& text);
// One "name,rw" or "name,ro" entry per user in map order, joined by ";".
QString writeSnmpV3UserList(const SnmpV3UserMap& users);
