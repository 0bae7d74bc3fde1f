#pragma once
// The units of a device (main unit, bus modules, script modules) and the requests about them:
// the module list, the information records, restore and restart, the module item requests and
// the IO value texts. Request builders and reply readers only; the dialog runs them.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

struct DevInfo;

struct ModuleInfo
{
    quint8 address = 0; // 0 the main unit, 1 to 32 a bus module, above 32 a script module
    quint8 running = 0; // 1 running
    quint8 readAllSupported = 0;
    quint16 dioCount = 0;
    quint16 aioCount = 0;
    quint16 strCount = 0;
    quint16 enumCount = 0;
    quint8 dioItems = 0;
    quint8 aioItems = 0;
    quint8 strItems = 0;
    quint8 enumItems = 0;
    QString name;

    // Point count of kind 0 DIO, 1 AIO, 2 Str, 3 Enum.
    quint16 pointCount(int kind) const;
    quint8 settingCount(int kind) const;
};

using ModuleMap = QMap<quint8, ModuleInfo>;

namespace session {

constexpr int kModuleListTimeoutMs = 1000;
constexpr int kModuleRestoreTimeoutMs = 5000;
constexpr int kModuleItemTimeoutMs = 3000;
constexpr int kIoValueTimeoutMs = 1000;
constexpr int kModuleInfoMinSize = 21;
// Item numbers travel as one byte.
constexpr int kMaxModuleItems = 255;
// Head of a module item write; with it the INFO stays within a frame's 2047 bytes.
constexpr int kModuleWriteHeadSize = 7;
constexpr int kMaxModuleValueBytes = 2047 - kModuleWriteHeadSize;
constexpr int kMaxIoPointsPerRequest = 5;

QByteArray moduleListRequest();
QByteArray moduleInfoRequest(quint8 address);
QByteArray moduleRestoreRequest(quint8 address);
QByteArray moduleRestartRequest(quint8 address);
QByteArray moduleItemCountRequest(quint8 address);
QByteArray moduleDescriptorRequest(quint8 address, quint8 item);
QByteArray moduleOptionRequest(quint8 address, quint8 item, quint8 language, quint8 piece);
QByteArray moduleValueRequest(quint8 address, quint8 item);
QByteArray moduleWriteRequest(quint8 address, quint8 item, const QByteArray& value);
QByteArray ioValueRequest(quint16 address, quint8 kind, quint16 first, quint8 count);

// The main unit's record, from the login's device information.
ModuleInfo mainUnitRecord(const DevInfo& info, bool chineseTexts);

// Reads a module information reply (the whole INFO, echoed head included); false when it is
// shorter than its fixed part. The name runs to its first zero byte or the end of the INFO.
bool decodeModuleInfo(const QByteArray& info, quint8 address, bool utf8Texts, ModuleInfo& out);

// IO value text of a reply's data (after the head) in the device's encoding.
QString decodeIoText(const QByteArray& data, bool utf8Texts);

} // namespace session
