#include "core/Settings.h"

#include "core/IniFormat.h"
#include "core/Logging.h"
#include "core/PasswordProtection.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QSettings>

namespace {

int readInt(const QSettings& ini, const QString& key, int missing)
{
    if (!ini.contains(key))
        return missing;
    bool ok = false;
    const int v = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

QByteArray readText(const QSettings& ini, const QString& key)
{
    return ini.value(key).toString().toUtf8();
}

} // namespace

SettingsReadResult readSettingsFile(const QString& path, const QString& appDir, bool chinese,
    AppConfig& cfg, FirstSetupDefaults& defaults)
{
    SettingsReadResult result;
    result.fileExists = QFileInfo(path).isFile();
    if (!result.fileExists) {
        cfg.debugLevel = 0;
        cfg.svrPort = kDefaultSvrPort;
        cfg.connectTimeout = kDefaultConnectTimeout;
        return result;
    }

    QSettings ini(path, iniFileFormat());
    cfg.debugLevel = readInt(ini, QStringLiteral("Config/debugLevel"), 0);
    {
        bool ok = false;
        const QString text = ini.value(QStringLiteral("Config/ScreenFactor")).toString();
        const double f = text.toDouble(&ok);
        result.screenFactor = ok ? f : 0.0;
        // "inf" or an absurd factor would give every window an impossible geometry.
        if (ok && f > 0 && (!qIsFinite(f) || f > kMaxScreenFactor)) {
            logError("Config/ScreenFactor %s ignored\r\n", text.toUtf8().constData());
            result.screenFactor = 0.0;
        }
    }
    // No default: there is no update server to name, and the online update says so.
    cfg.updateSite = readText(ini, QStringLiteral("Config/UpdateSite"));

    if (!ini.contains(QStringLiteral("Config/SvrPort"))) {
        cfg.svrPort = kDefaultSvrPort;
    } else {
        const QString text = ini.value(QStringLiteral("Config/SvrPort")).toString().trimmed();
        bool ok = false;
        const int port = text.toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            // Port 0 would bind a random port that no device answers to.
            cfg.svrPort = kDefaultSvrPort;
            logAlways("Config/SvrPort \"%s\" is not a port, using %u\r\n",
                text.toUtf8().constData(), unsigned(kDefaultSvrPort));
        } else {
            cfg.svrPort = quint16(port);
        }
    }
    cfg.showLanguageMenu = quint8(readInt(ini, QStringLiteral("Config/showLanguageMenu"), 1));
    cfg.useProxy = quint8(readInt(ini, QStringLiteral("Config/UseProxy"), 0));

    static const char* const currentKeys[5] = { "CA", "SvrCert", "SvrKey", "CliCert", "CliKey" };
    static const char* const currentDefaults[5]
        = { "/cfgcert/vekcfg1ca.pem", "/cfgcert/vekcfg1svr.pem", "/cfgcert/vekcfg1svr.key",
              "/cfgcert/vekcfg1client.pem", "/cfgcert/vekcfg1client.key" };
    for (int i = 0; i < 5; ++i) {
        QByteArray p = readText(ini, QStringLiteral("Config/") + QLatin1String(currentKeys[i]));
        if (p.isEmpty())
            p = (appDir + QLatin1String(currentDefaults[i])).toUtf8();
        cfg.setCertPath(CertCa + i, p);
    }
    for (int i = 0; i < 5; ++i)
        cfg.setCertPath(CertOldCa + i,
            readText(ini, QStringLiteral("Config/old") + QLatin1String(currentKeys[i])));

    // The secrets that were built in: kept in the file when someone needs other values.
    if (ini.contains(QStringLiteral("Security/PassPhrase")))
        cfg.passPhrase = ini.value(QStringLiteral("Security/PassPhrase")).toString();
    if (ini.contains(QStringLiteral("Security/FactoryPassword1")))
        cfg.factoryPasswords[0] = ini.value(QStringLiteral("Security/FactoryPassword1")).toString();
    if (ini.contains(QStringLiteral("Security/FactoryPassword2")))
        cfg.factoryPasswords[1] = ini.value(QStringLiteral("Security/FactoryPassword2")).toString();

    const CipherKey key = buildCipherKey(cfg.passPhrase.toUtf8(), cfg.rawMachineId);
    auto readPassword = [&](const QString& name) {
        const QString stored = ini.value(name).toString();
        bool ok = true;
        const QByteArray plain = tryReadProtectedPassword(key, stored, &ok);
        if (!ok) {
            result.droppedValues << name;
            logError(
                "%s does not decrypt on this PC, read as empty\r\n", name.toUtf8().constData());
        }
        return plain;
    };
    cfg.password = readPassword(QStringLiteral("Config/Password"));
    cfg.prevPassword = readPassword(QStringLiteral("Config/PrevPassword"));

    cfg.connectTimeout
        = readInt(ini, QStringLiteral("Config/ConnectTimeout"), kDefaultConnectTimeout);
    if (cfg.connectTimeout <= 0)
        cfg.connectTimeout = kDefaultConnectTimeout;

    cfg.DeviceTypeNames.clear();
    int types = readInt(ini, QStringLiteral("Config/DevTypes"), 0);
    if (types > kMaxDeviceTypes) {
        logAlways("Config/DevTypes %d is too large, reading %d\r\n", types, kMaxDeviceTypes);
        types = kMaxDeviceTypes;
    }
    for (int i = 1; i <= types; ++i) {
        const QString group = QStringLiteral("TYPE%1/").arg(i);
        const int code = readInt(ini, group + QStringLiteral("TYPE"), 0);
        const QByteArray name
            = readText(ini, group + (chinese ? QStringLiteral("NAME") : QStringLiteral("ENAME")));
        if (!cfg.DeviceTypeNames.contains(code))
            cfg.DeviceTypeNames.insert(code, name);
    }

    cfg.bindNIC = readText(ini, QStringLiteral("Default/BindNIC"));
    cfg.commUser = ini.value(QStringLiteral("Default/COMMUSER")).toString();
    {
        const QString host = ini.value(QStringLiteral("Default/COMMHOST")).toString().trimmed();
        cfg.commHost = host.isEmpty() ? QStringLiteral("quorin") : host;
    }
    {
        // A password written in clear by hand is taken as it stands; it is protected at exit.
        // Text shaped like a protected value (strict Base64 of whole cipher blocks) that does not
        // decrypt comes from another PC: it is read as empty, never used as a password.
        const QString name = QStringLiteral("Default/COMMPWD");
        const QString stored = ini.value(name).toString();
        bool ok = true;
        const QByteArray plain = tryReadProtectedPassword(key, stored, &ok);
        if (ok) {
            cfg.commPwd = QString::fromUtf8(plain);
        } else {
            const auto decoded = QByteArray::fromBase64Encoding(
                stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            const bool cipherShaped = decoded && stored.size() % 4 == 0
                && !decoded.decoded.isEmpty() && decoded.decoded.size() % 16 == 0;
            if (cipherShaped) {
                cfg.commPwd.clear();
                result.droppedValues << name;
                logError(
                    "%s does not decrypt on this PC, read as empty\r\n", name.toUtf8().constData());
            } else {
                cfg.commPwd = stored;
            }
        }
    }
    defaults.devnetmask
        = ini.value(QStringLiteral("Default/devnetmask"), QStringLiteral("255.255.255.0"))
              .toString();
    defaults.devgateway = ini.value(QStringLiteral("Default/devgateway")).toString();
    defaults.devdns = ini.value(QStringLiteral("Default/devdns")).toString();
    defaults.devprefixv6 = readInt(ini, QStringLiteral("Default/devprefixv6"), 64);
    defaults.devgatewayv6 = ini.value(QStringLiteral("Default/devgatewayv6")).toString();
    defaults.devdnsv6 = ini.value(QStringLiteral("Default/devdnsv6")).toString();
    return result;
}

bool saveIniValues(
    const QString& path, const QList<QPair<QString, QVariant>>& values, QString* error)
{
    platform::OwnerOnlyFileCreation ownerOnly;
    QSettings ini(path, iniFileFormat());
    for (const auto& kv : values)
        ini.setValue(kv.first, kv.second);
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        if (error)
            *error = ini.status() == QSettings::AccessError ? QStringLiteral("access denied")
                                                            : QStringLiteral("format error");
        return false;
    }
    return true;
}
