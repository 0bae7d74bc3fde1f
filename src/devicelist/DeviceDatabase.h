#pragma once
// The known devices and the group tree in quorin.db: plain functions from a file path to records
// and back. Each call opens its own settings object and writes the file in one pass.

#include "core/GroupTable.h"
#include "devicelist/DeviceEntry.h"

#include <QString>
#include <QStringList>
#include <map>

// appDirectory + "/quorin.db".
QString deviceDatabasePath();

struct DeviceListReadReport
{
    bool fileExists = false;
    int elements = 0; // elements of the array that were present and read
    int duplicates = 0; // skipped because an earlier element had the same UID text
    QStringList undecryptable; // UID texts whose stored password does not decrypt on this PC
};

// Adds the elements of "DeviceList" to devices; a UID text already there keeps its entry, so the
// first element of a UID wins. A password that does not decrypt under the UID text and
// rawMachineId leaves the entry with an empty password. A missing file adds nothing.
DeviceListReadReport readDeviceList(
    const QString& path, const QByteArray& rawMachineId, std::map<QString, DeviceEntry>& devices);

// Replaces "DeviceList" by the entries of configure version 2 or more, passwords protected under
// each UID text. The file is replaced atomically, so a failed write leaves the previous one whole.
// False, with a reason in error, when the settings status reports a failure after the write.
bool writeDeviceList(const QString& path, const QByteArray& rawMachineId,
    const std::map<QString, DeviceEntry>& devices, QString* error = nullptr);

// Replaces "GroupList" by every parent-child pair except the root's, by ascending parent id and in
// the order the children were added. A group without a name is written as emptyName.
bool writeGroupList(const QString& path, const GroupTable& groups, const QString& emptyName,
    QString* error = nullptr);

// Adds the elements of "GroupList" to groups with the start-up rules: an element whose id is not
// positive or equals its parent id is skipped, a parent's children keep the file order, and a
// name is only set for an id that has none yet.
void readGroupList(const QString& path, GroupTable& groups);

// The leading hex pairs of text, cut or zero-filled to width bytes; decoding stops at the first
// pair that is not hex.
QByteArray decodeHexField(const QString& text, int width);
