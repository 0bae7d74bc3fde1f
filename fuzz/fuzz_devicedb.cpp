// quorin.db of arbitrary text through the readers start-up and the main window use: the machine
// check with the application password and the group list, then the device list.
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/IniFormat.h"
#include "core/Logging.h"
#include "core/Startup.h"
#include "devicelist/DeviceDatabase.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The seeds carry this identifier, so that most inputs pass the machine check.
const char kMachineId[] = "00112233445566778899AABBCCDDEEFF";

std::unique_ptr<QTemporaryDir> g_dir;
QString g_path;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

bool writeFile(const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(g_path.toLocal8Bit().constData(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

void checkGroups(const GroupTable& groups)
{
    for (auto it = groups.children.cbegin(); it != groups.children.cend(); ++it) {
        for (const int id : it.value()) {
            if (it.key() == -1)
                continue; // the root, placed before the file is read
            require(id > 0 && id != it.key() && id <= groups.highestId);
            require(groups.names.contains(id));
        }
    }
}

void checkDevices(const DeviceListReadReport& report, const std::map<QString, DeviceEntry>& devices)
{
    require(report.fileExists);
    require(report.elements == report.duplicates + int(devices.size()));
    for (const auto& [uid, e] : devices) {
        require(e.UID.size() == 16 && e.mac.size() == 6);
        require(
            e.cfgCa.md5.size() == 16 && e.cfgCert.md5.size() == 16 && e.cfgKey.md5.size() == 16);
        require(e.utf8Names == ((e.features & DeviceEntry::FeatureUtf8Texts) ? 1 : 0));
        if (report.undecryptable.contains(uid))
            require(e.password.isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_dir = std::make_unique<QTemporaryDir>();
    if (!g_dir->isValid())
        std::abort();
    g_path = g_dir->filePath(QStringLiteral("quorin.db"));
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    if (quiet)
        setDiagnosticStream(quiet); // every skipped element is logged
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    resetProcessState();
    AppConfig& cfg = appConfig();
    cfg.MachineId = QString::fromLatin1(kMachineId);
    cfg.rawMachineId = QByteArray::fromHex(kMachineId);
    appDirectory = g_dir->path();
    if (!writeFile(data, size))
        std::abort();

    GroupTable& groups = groupTable();
    groups.clear();
    groups.addPair(-1, 0);
    groups.nameIfUnnamed(0, QStringLiteral("Devices found"));
    QStringList dropped;
    const DatabaseCheck check = checkDeviceDatabase(g_path, &dropped);
    require(check != DatabaseCheck::Missing);
    if (check == DatabaseCheck::Refused)
        return 0;
    require(groups.names.value(0) == QLatin1String("Devices found"));
    require(!cfg.noAppPassword || cfg.appPassword.isEmpty());
    checkGroups(groups);

    {
        // The lookup by the usual key finds the same elements as the listing of the array.
        QSettings db(g_path, iniFileFormat());
        const QString array = QStringLiteral("DeviceList");
        require(presentArrayElements(db, array, QStringLiteral("UID"))
            == presentArrayElements(db, array));
    }

    std::map<QString, DeviceEntry> devices;
    const DeviceListReadReport report = readDeviceList(g_path, cfg.rawMachineId, devices);
    checkDevices(report, devices);
    return 0;
}
