// The IO point settings of the session with every request answered from the input: a module's
// information record, the setting descriptors with their option pieces, the all-values blocks
// split over the settings, single values, the texts the tables show and the SP list file made of
// it all. The first byte holds the text flags (bit 0 UTF-8 texts, bit 1 Chinese texts); the
// replies follow.
#include "SessionFeed.h"
#include "core/Logging.h"
#include "session/SessionIo.h"

#include <QCoreApplication>

namespace {

// Far fewer than a device may announce: the work of a run stays small.
constexpr int kMaxSettings = 12;
constexpr int kMaxPoints = 4;

QList<ConfigItem> readDescriptors(SessionFeed& feed, int kind, quint16 sp, int count)
{
    QList<ConfigItem> settings;
    for (int k = 1; k <= count; ++k) {
        const SessionReply d = feed.answer(session::ioDescriptorRequest(kind, sp, quint8(k)));
        if (d.outcome != SessionReply::Success || d.info.size() < session::kIoDescriptorReplySize)
            break;
        ConfigItem s = session::ioSettingFromReply(d.info);
        require(s.hidden == 0 && !s.keyText.contains(QChar::Null));
        if (s.type == ItemEnum || s.type == ItemInfo || s.type == ItemList) {
            for (int piece = 1; piece <= session::kMaxIoOptionPieces; ++piece) {
                const SessionReply p
                    = feed.answer(session::ioOptionRequest(kind, sp, quint8(k), 0, quint8(piece)));
                if (p.outcome != SessionReply::Success
                    || p.info.size() < session::kIoPieceReplySize)
                    break;
                s.options += p.info.mid(9);
                if (quint8(p.info[8]) == 1)
                    break;
            }
        }
        settings.append(s);
    }
    return settings;
}

void readValues(SessionFeed& feed, int kind, quint16 sp, QList<ConfigItem>& settings)
{
    QByteArray all;
    for (int block = 0; block < session::kMaxIoValueBlocks; ++block) {
        const SessionReply r = feed.answer(session::ioAllValuesRequest(kind, sp, quint8(block)));
        if (r.outcome != SessionReply::Success || r.info.size() < 9)
            break;
        all += r.info.mid(9);
        if (quint8(r.info[8]) == 1)
            break;
    }
    qsizetype total = 0;
    for (const ConfigItem& s : std::as_const(settings))
        total += s.length;
    QList<ConfigItem> split = settings;
    require(session::splitIoValues(all, split) == (all.size() >= total));
    if (all.size() >= total) {
        qsizetype at = 0;
        for (const ConfigItem& s : std::as_const(split)) {
            require(s.currentValue == all.mid(at, s.length));
            at += s.length;
        }
        settings = split;
        return;
    }
    // Setting by setting, as after a refused all-values request.
    for (int k = 1; k <= settings.size(); ++k) {
        ConfigItem& s = settings[k - 1];
        const SessionReply r = feed.answer(session::ioValueRequest(kind, sp, quint8(k)));
        if (r.outcome != SessionReply::Success || r.info.size() < 7 + s.length)
            break;
        s.currentValue = r.info.mid(7, s.length);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    if (quiet)
        setDiagnosticStream(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    const quint8 flags = feed.byte();
    const bool utf8 = flags & 1;
    const bool chinese = flags & 2;

    const quint8 address = feed.byte();
    const SessionReply record = feed.answer(session::moduleInfoRequest(address));
    ModuleInfo module;
    if (record.outcome != SessionReply::Success
        || !session::decodeModuleInfo(record.info, address, utf8, module))
        return 0;
    ModuleMap modules;
    modules.insert(address, module);

    IoSettingsStore store;
    IoModuleSettings& unit = store[address];
    for (int kind = 0; kind < 4; ++kind) {
        const int points = std::min<int>(module.pointCount(kind), kMaxPoints);
        if (points == 0)
            continue;
        const QList<ConfigItem> settings = readDescriptors(
            feed, kind, 1, std::min<int>(module.settingCount(kind), kMaxSettings));
        for (int p = 1; p <= points; ++p) {
            QList<ConfigItem> values = settings;
            readValues(feed, kind, quint16(p), values);
            for (const ConfigItem& s : std::as_const(values))
                (void)session::ioSettingText(s, utf8, chinese);
            unit.points[kind].insert(p, IoPointSettings { 0, values });
        }
    }

    const QByteArray list = session::spListBytes("unit", modules, store, utf8);
    require(list.startsWith("[Config]\r\nDevName=unit\r\nModuleNum=1\r\n"));
    return 0;
}
