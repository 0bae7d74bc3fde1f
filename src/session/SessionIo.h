#pragma once
// The IO point settings of every module: the store "Read all" fills, the SP numbering of points
// across modules, the requests about one point's settings and the text a setting shows.

#include "editors/ConfigItem.h"
#include "session/SessionModules.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <array>

struct IoPointSettings
{
    quint8 changed = 0; // edited and not yet written
    QList<ConfigItem> settings; // setting number k is entry k - 1
    // A value of its settings did not arrive: an edit would send the grid's defaults over what
    // the device holds. An edited text value is shorter than its length, so the sizes cannot tell.
    bool notRead = false;
};

struct IoModuleSettings
{
    std::array<quint32, 4> spBase {}; // per kind: the SP number of point 1 is spBase + 1
    // Per kind (0 DIO, 1 AIO, 2 Str, 3 Enum): point number (from 1) to its settings.
    std::array<QMap<int, IoPointSettings>, 4> points;
};

using IoSettingsStore = QMap<quint8, IoModuleSettings>;

namespace session {

constexpr int kIoSettingTimeoutMs = 2000;
constexpr int kIoDescriptorReplySize = 115;
constexpr int kIoPieceReplySize = 9;
constexpr int kMaxIoOptionPieces = 19;
constexpr int kMaxIoValueBlocks = 3;

QByteArray ioDescriptorRequest(int kind, quint16 sp, quint8 setting);
QByteArray ioOptionRequest(int kind, quint16 sp, quint8 setting, quint8 language, quint8 piece);
QByteArray ioAllValuesRequest(int kind, quint16 sp, quint8 block);
QByteArray ioValueRequest(int kind, quint16 sp, quint8 setting);
QByteArray ioWriteRequest(int kind, quint16 sp, quint8 setting, const QByteArray& value);
QByteArray ioSaveFlagRequest(int kind, quint16 sp);

// A setting from its descriptor reply (the whole INFO, at least 115 bytes): the descriptor and
// the key text after it.
ConfigItem ioSettingFromReply(const QByteArray& info);

// Splits the all-values data over the settings by their lengths; false (nothing set) when the
// data is shorter than their sum.
bool splitIoValues(const QByteArray& data, QList<ConfigItem>& settings);

// The text a setting's value shows in a property table; empty when the value is shorter than
// its type needs. Floats show six significant digits, as the device's own tools print them.
QString ioSettingText(const ConfigItem& item, bool utf8Texts, bool chineseTexts);

// The SP list file: the header, one block per module and the DIO and AIO settings of every
// module the store holds. Device texts come as UTF-8 (devName in the device's own bytes), every
// one with CR and LF made spaces so that none can start a line of its own.
QByteArray spListBytes(const QByteArray& devName, const ModuleMap& modules,
    const IoSettingsStore& store, bool utf8Texts);

// A number as printf's "%f" writes it (six decimals, "-0.000000" for negative zero, "nan",
// "inf"), with a point whatever the locale.
QByteArray printfFixed(double value);

} // namespace session
