/*
 * Holds the process-wide values as plain globals and the two settings records as function-local
 * statics, built on first use. Callers share them by reference, and resetProcessState puts all of
 * them back to their start values.
 */
#include "core/AppConfig.h"

qint32 uiLanguageFlag = 0xFFFF;
QString uiLanguageCode = QStringLiteral("en");
QString appDirectory;
QStringList comPortNames;
QStringList localIPv4List;
MainWindow* mainWindow = nullptr;

AppConfig& appConfig()
{
    static AppConfig cfg;
    return cfg;
}

FirstSetupDefaults& firstSetupDefaults()
{
    static FirstSetupDefaults d;
    return d;
}

QByteArray AppConfig::certPath(int index) const
{
    // Must follow the order of CertIndex, as must the table in setCertPath: index 5 gives
    // oldCaPath, -1 or 10 an empty path.
    const QByteArray* paths[CertCount] = { &caPath, &svrCertPath, &svrKeyPath, &cliCertPath,
        &cliKeyPath, &oldCaPath, &oldSvrCertPath, &oldSvrKeyPath, &oldCliCertPath, &oldCliKeyPath };
    return index >= 0 && index < CertCount ? *paths[index] : QByteArray();
}

void AppConfig::setCertPath(int index, const QByteArray& path)
{
    QByteArray* paths[CertCount] = { &caPath, &svrCertPath, &svrKeyPath, &cliCertPath, &cliKeyPath,
        &oldCaPath, &oldSvrCertPath, &oldSvrKeyPath, &oldCliCertPath, &oldCliKeyPath };
    if (index >= 0 && index < CertCount)
        *paths[index] = path;
}

void resetProcessState()
{
    appConfig() = AppConfig();
    firstSetupDefaults() = FirstSetupDefaults();
    uiLanguageFlag = 0xFFFF;
    uiLanguageCode = QStringLiteral("en");
    appDirectory.clear();
    comPortNames.clear();
    localIPv4List.clear();
    // Only the pointer is dropped; the window is not deleted.
    mainWindow = nullptr;
}
