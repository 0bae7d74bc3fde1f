// The bus modules and IO point settings as the session dialog reads them, with every request
// answered from the input: the module list and records, the items of the second module listed
// (the first bus module), then "Read all" (every point's setting descriptors with their option
// pieces, the all-values blocks or the values one by one), the settings tables of the first
// points and the SP list made of it all.
// The first byte holds the flags (bit 0 UTF-8 texts, bit 1 the Chinese text family), the next 24
// bytes the login's device record (the main unit's counts); the replies follow.
#include "FuzzPrompts.h"
#include "SessionFeed.h"
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "session/DevNetConfig.h"

#include <QApplication>

namespace {

// One dialog for every input: building its form costs more than most inputs.
DevNetConfig* g_dialog = nullptr;

void checkStore(const DevNetConfig& dlg)
{
    for (auto it = dlg.ioSettings.cbegin(); it != dlg.ioSettings.cend(); ++it) {
        const auto module = dlg.modules.constFind(it.key());
        require(module != dlg.modules.cend());
        for (int kind = 0; kind < 4; ++kind) {
            require(it->points[kind].size() <= module->pointCount(kind));
            for (const IoPointSettings& p : it->points[kind]) {
                require(p.settings.size() <= module->settingCount(kind));
                for (const ConfigItem& s : p.settings)
                    (void)session::ioSettingText(s, dlg.utf8Texts, uiLanguageFlag == 0);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the dialog outlives every input, and a toolkit torn down under it at exit
    // would crash in its own clean-up.
    new QApplication(*argc, *argv);
    quietDiagnostics();
    static FuzzPrompts prompts;
    static DeviceEntry entry;
    entry.devName = "unit";
    g_dialog = new DevNetConfig(&entry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    const quint8 flags = feed.byte();
    uiLanguageFlag = (flags & 2) ? 0 : 0xFFFF;
    DevNetConfig& dlg = *g_dialog;
    dlg.utf8Texts = flags & 1;
    // The main unit's point counts kept small: a table row per point costs more than all the
    // rest of a run, and large counts come from the module records anyway.
    DevInfo info = DevInfo::fromInfo(feed.bytes(DevInfo::kSize));
    for (quint16* count : { &info.dioCount, &info.aioCount, &info.strCount, &info.enumCount })
        *count &= 0x3F;
    dlg.devInfo = info;
    // Nothing of the previous input stays.
    dlg.clearModulePages();
    dlg.modules.clear();
    dlg.ioSettings.clear();
    dlg.currentModuleAddress = 0;
    dlg.requestOverride = feed.request();

    dlg.btnQueryModule();
    dlg.moduleClick(1, 0);
    dlg.ReadModuleCfg();
    dlg.WriteModuleCfg();
    dlg.ReadAllIOConfig();
    checkStore(dlg);
    for (int row = 0; row < 2; ++row) {
        dlg.dioCellClick(row, 1);
        dlg.aioCellClick(row, 1);
        dlg.strCellClick(row, 1);
        dlg.enumCellClick(row, 1);
    }
    const QByteArray list
        = session::spListBytes("unit", dlg.modules, dlg.ioSettings, dlg.utf8Texts);
    require(list.startsWith("[Config]\r\nDevName=unit\r\nModuleNum="));

    dlg.requestOverride = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
