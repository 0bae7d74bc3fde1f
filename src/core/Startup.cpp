#include "core/Startup.h"

#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/HostEnvironment.h"
#include "core/IniFormat.h"
#include "core/LanguageManager.h"
#include "core/Logging.h"
#include "core/MachineId.h"
#include "core/PasswordProtection.h"
#include "core/PromptService.h"
#include "core/Settings.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <memory>

QString databaseRefusalTitle()
{
    return chineseFamily() ? QStringLiteral("提示") : QStringLiteral("Warn");
}

QString databaseRefusalText()
{
    return chineseFamily()
        ? QStringLiteral("quorin.db文件不是本机的，请删除再重新运行！")
        : QStringLiteral("quorin.db is not for this PC, please delete it and re-run!");
}

QString writeCheckTitle()
{
    return chineseFamily() ? QStringLiteral("警告") : QStringLiteral("Warning");
}

QString writeCheckText()
{
    return chineseFamily()
        ? QStringLiteral("用户在工具软件的目录没有写权限，虽然可以继续运行，但这可能会造成"
                         "无法保存的问题，请用具有权限的用户运行，或者请管理员开放权限给本"
                         "用户。")
        : QStringLiteral("If current user does not have write permission in the directory of the "
                         "tool, which may cause the problem that it cannot be saved, please run it "
                         "with a user with write permission, or ask the administrator to open the "
                         "write permission to current user.");
}

DatabaseCheck checkDeviceDatabase(const QString& path, QStringList* dropped)
{
    AppConfig& cfg = appConfig();
    if (!QFileInfo(path).isFile()) {
        cfg.noAppPassword = true;
        return DatabaseCheck::Missing;
    }
    QSettings db(path, iniFileFormat());
    if (db.contains(QStringLiteral("Config/cpuid"))) {
        if (logEnabled(2))
            logDetail("CPUID:%s\r\n", cfg.MachineId.toUtf8().constData());
        // Exact comparison: same length, same bytes, case included.
        if (db.value(QStringLiteral("Config/cpuid")).toString().toUtf8() != cfg.MachineId.toUtf8())
            return DatabaseCheck::Refused;
        if (db.contains(QStringLiteral("Config/password"))) {
            bool ok = true;
            cfg.appPassword = tryReadProtectedPassword(
                appCipherKey(), db.value(QStringLiteral("Config/password")).toString(), &ok);
            // A password that cannot be read here cannot be checked: ask for a new one instead.
            cfg.noAppPassword = !ok;
            if (!ok) {
                if (dropped)
                    *dropped << QStringLiteral("quorin.db: Config/password");
                logError("quorin.db Config/password does not decrypt on this PC\r\n");
            }
        } else {
            cfg.noAppPassword = true;
        }
    } else {
        cfg.noAppPassword = true;
    }

    readGroupElements(db, groupTable());
    return DatabaseCheck::Accepted;
}

namespace {

QString droppedValuesText(const QStringList& dropped)
{
    if (chineseFamily())
        return QStringLiteral("以下保存的密码不能在本机解密，已按空值读取：\n")
            + dropped.join(QLatin1Char('\n'));
    return QStringLiteral("These stored passwords cannot be decrypted on this PC and were read "
                          "as empty:\n")
        + dropped.join(QLatin1Char('\n'));
}

int runStartup(int& argc, char** argv, const StartupOptions& options)
{
    AppConfig& cfg = appConfig();

    platform::setLibrarySearchDirectory(); // 1
    const MachineIdValue id = computeMachineId(); // 2
    cfg.MachineId = id.text;
    cfg.rawMachineId = id.raw;
    appDirectory = options.appDirectory.isEmpty() ? platform::executableDirectory()
                                                  : options.appDirectory; // 3
    double screenFactor = platform::screenScaleFactor(); // 4

    comPortNames.clear(); // 5
    QList<ComPortInfo> ports;
    enumComPorts(ports);
    for (const auto& p : ports)
        comPortNames << p.portName;

    const QString localeName
        = options.systemLocale.isEmpty() ? platform::systemLocaleName() : options.systemLocale;
    uiLanguageFlag = platform::isChinesePrcLocale(localeName) ? 0 : 0xFFFF; // 6

    const SettingsReadResult settings = readSettingsFile( // 7
        appDirectory + QStringLiteral("/quorin.ini"), appDirectory, chineseFamily(), cfg,
        firstSetupDefaults());
    if (settings.screenFactor > 0)
        screenFactor = settings.screenFactor;
    QStringList dropped = settings.droppedValues;

    setDiagnosticStream(stdout); // 8
    qInstallMessageHandler(messageHandler);
    if (cfg.debugLevel > 0)
        platform::openDiagnosticConsole();

    // A factor the user set for the toolkit already wins over ours.   9
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QString::number(screenFactor, 'g', 6).toLatin1());
    if (cfg.debugLevel > 0)
        logError("Screen factor %f\r\n", screenFactor);

    std::unique_ptr<QApplication> ownApp; // 10
    if (!QCoreApplication::instance())
        ownApp = std::make_unique<QApplication>(argc, argv);

    uiLanguageCode = localeName; // 11
    LanguageManager::instance()->setLanguage(uiLanguageCode);

    auto qtTranslator = std::make_unique<QTranslator>(); // 12
    const QLocale locale(localeName);
    bool qtInstalled = false;
    if (qtTranslator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
            appDirectory + QStringLiteral("/translation"))
        || qtTranslator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator.get());
        qtInstalled = true;
    }
    // Once installed the toolkit translator stays for the life of the process.
    auto dropTranslator = [&] {
        static std::unique_ptr<QTranslator> keptForProcess;
        if (qtInstalled && ownApp)
            keptForProcess = std::move(qtTranslator);
        qtTranslator.reset();
    };

    loadStyleSheet(QStringLiteral(":/light/style_light.qss")); // 13
    listLocalIPv4(); // 14
    QApplication::setStartDragDistance(6); // 15

    GroupTable& groups = groupTable(); // 16
    groups.addPair(-1, 0);
    groups.highestId = 0;
    groups.nameIfUnnamed(0, rootGroupName(chineseFamily(), uiLanguageCode));

    const QString dbPath = appDirectory + QStringLiteral("/quorin.db"); // 17
    if (checkDeviceDatabase(dbPath, &dropped) == DatabaseCheck::Refused) {
        showInfoBox(databaseRefusalTitle(), databaseRefusalText());
        dropTranslator();
        return 0;
    }
    if (!dropped.isEmpty())
        showInfoBox(writeCheckTitle(), droppedValuesText(dropped));

    const QString iniPath = appDirectory + QStringLiteral("/quorin.ini"); // 18
    if (QFileInfo(iniPath).isFile() && !platform::canWriteFile(iniPath))
        showInfoBox(writeCheckTitle(), writeCheckText());

    int exitCode = 0; // 19, 20
    if (options.mainWindowRunner)
        exitCode = options.mainWindowRunner();
    dropTranslator();
    return exitCode;
}

} // namespace

int quorinMain(int& argc, char** argv, const StartupOptions& options)
{
    try {
        return runStartup(argc, argv, options);
    } catch (const std::exception& e) {
        logAlways("Start-up failed: %s\r\n", e.what());
        return 1;
    }
}
