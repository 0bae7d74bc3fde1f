#pragma once
// The process-wide settings record and the handful of values every subsystem reads.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

class MainWindow;

struct CertDigest
{
    quint8 present = 0;
    QByteArray md5 = QByteArray(16, '\0');
};

enum CertIndex {
    CertCa = 0,
    CertSvrCert,
    CertSvrKey,
    CertCliCert,
    CertCliKey,
    CertOldCa,
    CertOldSvrCert,
    CertOldSvrKey,
    CertOldCliCert,
    CertOldCliKey,
    CertCount
};

struct AppConfig
{
    QString MachineId; // 32 upper-case hex characters
    QByteArray rawMachineId; // the same 16 bytes
    QByteArray appPassword; // UTF-8
    bool noAppPassword = false;
    qint32 debugLevel = 0;
    quint16 svrPort = 0;
    quint8 useProxy = 0;
    quint8 showLanguageMenu = 0;
    qint32 connectTimeout = 0;
    QMap<qint32, QByteArray> DeviceTypeNames; // UTF-8
    QByteArray updateSite;
    QByteArray bindNIC;
    QByteArray caPath, svrCertPath, svrKeyPath, cliCertPath, cliKeyPath;
    QByteArray oldCaPath, oldSvrCertPath, oldSvrKeyPath, oldCliCertPath, oldCliKeyPath;
    QByteArray password; // plain in memory, UTF-8
    QByteArray prevPassword;
    QString commUser;
    QString commHost = QStringLiteral("quorin"); // console host name of the login prompts
    QString commPwd;
    std::array<CertDigest, CertCount> certDigests;
    QStringList factoryPasswords = { QStringLiteral("quendrax"), QStringLiteral("pelnarix") };
    QString passPhrase = QStringLiteral("qorvatiblem");

    // The ten certificate paths in digest order (current set, then previous set).
    QByteArray certPath(int index) const;
    void setCertPath(int index, const QByteArray& path);
};

// First-setup network defaults of the "Default" group.
struct FirstSetupDefaults
{
    QString devnetmask;
    QString devgateway;
    QString devdns;
    QString devgatewayv6;
    QString devdnsv6;
    qint32 devprefixv6 = 0;
};

AppConfig& appConfig();
FirstSetupDefaults& firstSetupDefaults();

// Chinese-or-other text family: 0 selects the Chinese family, 0xFFFF every other.
extern qint32 uiLanguageFlag;
extern QString uiLanguageCode;
extern QString appDirectory;
extern QStringList comPortNames;
extern QStringList localIPv4List;
extern MainWindow* mainWindow;

inline bool chineseFamily()
{
    return uiLanguageFlag == 0;
}

// Back to the start values, for tests.
void resetProcessState();
