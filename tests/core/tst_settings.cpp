// quorin.ini: every key with the file missing and with the key missing, and the reading rules.
#include "core/PasswordProtection.h"
#include "core/Settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A list of 0x7fffffff items in the toolkit's binary variant form: decoding it reserves some
// 64 GB before the first item is read.
const QByteArray kHugeList = "\\0\\0\\0\\t\\x7f\\xff\\xff\\xff";
const QByteArray kRawId = QByteArray::fromHex("0000000D756E65476C65746E49656E69");

AppConfig freshConfig()
{
    AppConfig cfg;
    cfg.MachineId = QString::fromLatin1(kRawId.toHex().toUpper());
    cfg.rawMachineId = kRawId;
    return cfg;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    int round = 0;
    // A fresh name per test: QSettings caches a file it has seen by size and time.
    QString ini() const { return dir.filePath(QStringLiteral("quorin%1.ini").arg(round)); }

    SettingsReadResult read(AppConfig& cfg, FirstSetupDefaults& d, bool chinese = false)
    {
        return readSettingsFile(ini(), QStringLiteral("/app/dir"), chinese, cfg, d);
    }

private slots:
    void init() { ++round; }

    void missingFileAndMissingKeys_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("file missing") << false;
        QTest::newRow("only debugLevel") << true;
    }
    void missingFileAndMissingKeys()
    {
        QFETCH(bool, fileExists);
        if (fileExists)
            writeFile(ini(), "[Config]\ndebugLevel=1\n");
        AppConfig cfg = freshConfig();
        FirstSetupDefaults d;
        const SettingsReadResult r = read(cfg, d);
        QCOMPARE(r.fileExists, fileExists);
        QCOMPARE(r.screenFactor, 0.0);
        QCOMPARE(cfg.debugLevel, fileExists ? 1 : 0);
        QCOMPARE(cfg.svrPort, quint16(6104));
        QCOMPARE(cfg.showLanguageMenu, quint8(fileExists ? 1 : 0));
        QCOMPARE(cfg.useProxy, quint8(0));
        QCOMPARE(cfg.connectTimeout, 2);
        QVERIFY(cfg.updateSite.isEmpty());
        const char* defaults[5] = { "/cfgcert/vekcfg1ca.pem", "/cfgcert/vekcfg1svr.pem",
            "/cfgcert/vekcfg1svr.key", "/cfgcert/vekcfg1client.pem", "/cfgcert/vekcfg1client.key" };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(
                cfg.certPath(i), fileExists ? QByteArray("/app/dir") + defaults[i] : QByteArray());
            QCOMPARE(cfg.certPath(5 + i), QByteArray());
        }
        QVERIFY(cfg.password.isEmpty());
        QVERIFY(cfg.prevPassword.isEmpty());
        QVERIFY(cfg.DeviceTypeNames.isEmpty());
        QVERIFY(cfg.bindNIC.isEmpty());
        QVERIFY(cfg.commUser.isEmpty());
        QCOMPARE(cfg.commHost, QStringLiteral("quorin"));
        QVERIFY(cfg.commPwd.isEmpty());
        QCOMPARE(d.devnetmask, fileExists ? QStringLiteral("255.255.255.0") : QString());
        QCOMPARE(d.devprefixv6, fileExists ? 64 : 0);
        QVERIFY(d.devgateway.isEmpty() && d.devdns.isEmpty() && d.devgatewayv6.isEmpty()
            && d.devdnsv6.isEmpty());
        QCOMPARE(cfg.factoryPasswords,
            QStringList({ QStringLiteral("quendrax"), QStringLiteral("pelnarix") }));
        QCOMPARE(cfg.passPhrase, QStringLiteral("qorvatiblem"));
        QVERIFY(r.droppedValues.isEmpty());
    }

    void everyKeyRead()
    {
        AppConfig cfg = freshConfig();
        const CipherKey key = buildCipherKey("qorvatiblem", kRawId);
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Config/debugLevel", 3);
            s.setValue("Config/ScreenFactor", 1.5);
            s.setValue("Config/UpdateSite", "https://u.example/");
            s.setValue("Config/SvrPort", 7001);
            s.setValue("Config/showLanguageMenu", 0);
            s.setValue("Config/UseProxy", 1);
            s.setValue("Config/CA", "");
            s.setValue("Config/SvrCert", "/c/s.pem");
            s.setValue("Config/oldCA", "");
            s.setValue("Config/oldCliKey", "/o/k.key");
            s.setValue("Config/Password", protectPassword(key, "current"));
            s.setValue("Config/PrevPassword", protectPassword(key, "prev"));
            s.setValue("Config/ConnectTimeout", 9);
            s.setValue("Config/DevTypes", 3);
            s.setValue("TYPE1/TYPE", 5);
            s.setValue("TYPE1/NAME", QStringLiteral("控制器"));
            s.setValue("TYPE1/ENAME", "Controller");
            s.setValue("TYPE2/TYPE", 5);
            s.setValue("TYPE2/ENAME", "Second five");
            s.setValue("TYPE3/ENAME", "No code");
            s.setValue("Default/BindNIC", "198.18.0.1");
            s.setValue("Default/COMMUSER", "root");
            s.setValue("Default/COMMHOST", "unit7");
            s.setValue("Default/COMMPWD", protectPassword(key, "serial"));
            s.setValue("Default/devnetmask", "255.255.0.0");
            s.setValue("Default/devgateway", "10.0.0.1");
            s.setValue("Default/devdns", "10.0.0.2");
            s.setValue("Default/devprefixv6", 48);
            s.setValue("Default/devgatewayv6", "fe80::1");
            s.setValue("Default/devdnsv6", "fe80::2");
        }
        FirstSetupDefaults d;
        const SettingsReadResult r = read(cfg, d);
        QCOMPARE(cfg.debugLevel, 3);
        QCOMPARE(r.screenFactor, 1.5);
        QCOMPARE(cfg.updateSite, QByteArray("https://u.example/"));
        QCOMPARE(cfg.svrPort, quint16(7001));
        QCOMPARE(cfg.showLanguageMenu, quint8(0));
        QCOMPARE(cfg.useProxy, quint8(1));
        QCOMPARE(cfg.caPath, QByteArray("/app/dir/cfgcert/vekcfg1ca.pem"));
        QCOMPARE(cfg.svrCertPath, QByteArray("/c/s.pem"));
        QCOMPARE(cfg.oldCaPath, QByteArray());
        QCOMPARE(cfg.oldCliKeyPath, QByteArray("/o/k.key"));
        QCOMPARE(cfg.password, QByteArray("current"));
        QCOMPARE(cfg.prevPassword, QByteArray("prev"));
        QCOMPARE(cfg.connectTimeout, 9);
        QCOMPARE(cfg.DeviceTypeNames.size(), 2);
        QCOMPARE(cfg.DeviceTypeNames.value(5), QByteArray("Controller"));
        QCOMPARE(cfg.DeviceTypeNames.value(0), QByteArray("No code"));
        QCOMPARE(cfg.bindNIC, QByteArray("198.18.0.1"));
        QCOMPARE(cfg.commUser, QStringLiteral("root"));
        QCOMPARE(cfg.commHost, QStringLiteral("unit7"));
        QCOMPARE(cfg.commPwd, QStringLiteral("serial"));
        QCOMPARE(d.devnetmask, QStringLiteral("255.255.0.0"));
        QCOMPARE(d.devgateway, QStringLiteral("10.0.0.1"));
        QCOMPARE(d.devdns, QStringLiteral("10.0.0.2"));
        QCOMPARE(d.devprefixv6, 48);
        QCOMPARE(d.devgatewayv6, QStringLiteral("fe80::1"));
        QCOMPARE(d.devdnsv6, QStringLiteral("fe80::2"));

        AppConfig zh = freshConfig();
        read(zh, d, true);
        QCOMPARE(QString::fromUtf8(zh.DeviceTypeNames.value(5)), QStringLiteral("控制器"));
    }

    void screenFactor_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("factor");
        QTest::newRow("1.5") << QByteArray("1.5") << 1.5;
        QTest::newRow("10") << QByteArray("10") << 10.0;
        QTest::newRow("letters") << QByteArray("abc") << 0.0;
        QTest::newRow("inf") << QByteArray("inf") << 0.0;
        QTest::newRow("1e300") << QByteArray("1e300") << 0.0;
    }
    void screenFactor()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, factor);
        writeFile(ini(), "[Config]\nScreenFactor=" + text + "\n");
        AppConfig cfg = freshConfig();
        FirstSetupDefaults d;
        QCOMPARE(read(cfg, d).screenFactor, factor);
    }

    void numbersAndLimits_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("types");
        QTest::newRow("port letters") << QByteArray("SvrPort=abc") << 6104 << 2 << 0;
        QTest::newRow("port 0") << QByteArray("SvrPort=0") << 6104 << 2 << 0;
        QTest::newRow("port 65536") << QByteArray("SvrPort=65536") << 6104 << 2 << 0;
        QTest::newRow("port 65535") << QByteArray("SvrPort=65535") << 65535 << 2 << 0;
        QTest::newRow("timeout 0") << QByteArray("ConnectTimeout=0") << 6104 << 2 << 0;
        QTest::newRow("timeout -4") << QByteArray("ConnectTimeout=-4") << 6104 << 2 << 0;
        QTest::newRow("timeout letters") << QByteArray("ConnectTimeout=x") << 6104 << 2 << 0;
        QTest::newRow("types negative") << QByteArray("DevTypes=-3") << 6104 << 2 << 0;
        QTest::newRow("types huge") << QByteArray("DevTypes=2000000000") << 6104 << 2 << 1;
    }
    void numbersAndLimits()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, port);
        QFETCH(int, timeout);
        QFETCH(int, types);
        writeFile(ini(), "[Config]\n" + lines + "\n");
        AppConfig cfg = freshConfig();
        FirstSetupDefaults d;
        QElapsedTimer t;
        t.start();
        read(cfg, d);
        QVERIFY(t.elapsed() < 5000);
        QCOMPARE(int(cfg.svrPort), port);
        QCOMPARE(cfg.connectTimeout, timeout);
        QCOMPARE(cfg.DeviceTypeNames.size(), types); // missing groups: one entry of code 0
    }

    void passwordsFromAnotherPc()
    {
        const CipherKey other = buildCipherKey("qorvatiblem", QByteArray(16, '\x42'));
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Config/Password", protectPassword(other, "p"));
            s.setValue("Config/PrevPassword", "");
            s.setValue("Default/COMMPWD", "plainpass");
        }
        AppConfig cfg = freshConfig();
        FirstSetupDefaults d;
        const SettingsReadResult r = read(cfg, d);
        QVERIFY(cfg.password.isEmpty());
        QVERIFY(cfg.prevPassword.isEmpty());
        QCOMPARE(r.droppedValues, QStringList { QStringLiteral("Config/Password") });
        // A serial password written in clear is taken as it stands.
        QCOMPARE(cfg.commPwd, QStringLiteral("plainpass"));

        // A protected serial password of another PC is dropped, not taken as a clear text.
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Default/COMMPWD", protectPassword(other, "serial-secret"));
        }
        AppConfig cfg2 = freshConfig();
        const SettingsReadResult r2 = read(cfg2, d);
        QVERIFY(cfg2.commPwd.isEmpty());
        QCOMPARE(r2.droppedValues,
            QStringList({ QStringLiteral("Config/Password"), QStringLiteral("Default/COMMPWD") }));
    }

    void passPhraseSetting()
    {
        const CipherKey key = buildCipherKey("another phrase", kRawId);
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Security/PassPhrase", "another phrase");
            s.setValue("Security/FactoryPassword2", "newfactory");
            s.setValue("Config/Password", protectPassword(key, "p2"));
        }
        AppConfig cfg = freshConfig();
        FirstSetupDefaults d;
        read(cfg, d);
        QCOMPARE(cfg.password, QByteArray("p2"));
        QCOMPARE(cfg.factoryPasswords,
            QStringList({ QStringLiteral("quendrax"), QStringLiteral("newfactory") }));
    }

    void saveIsOwnerOnlyAndReportsFailure()
    {
        QVERIFY(
            saveIniValues(ini(), { { QStringLiteral("Config/Password"), QStringLiteral("x") } }));
        QCOMPARE(QFile::permissions(ini())
                & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
        // A directory in place of the file fails even for root.
        const QString blocked = dir.filePath(QStringLiteral("blocked.ini"));
        QVERIFY(QDir().mkpath(blocked));
        QString error;
        QVERIFY(!saveIniValues(
            blocked, { { QStringLiteral("Default/BindNIC"), QStringLiteral("x") } }, &error));
        QVERIFY(!error.isEmpty());
    }

    void binaryValuesAreNotDecoded_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("port");
        const QByteArray value = "@Variant(" + kHugeList + ")";
        const QByteArray config = "[Config]\ndebugLevel=1\nSvrPort=7001\n";
        QTest::newRow("beside the keys") << config + "x=" + value + "\n" << 7001;
        QTest::newRow("in [General]") << "x=" + value + "\n" + config << 7001;
        QTest::newRow("a key that is read") << "[Config]\ndebugLevel=1\nSvrPort=" + value + "\n"
                                            << 6104;
        QTest::newRow("list item") << config + "x=a, " + value + "\n" << 7001;
        QTest::newRow("escaped at sign") << config + "x=\\x40Variant(" + kHugeList + ")\n" << 7001;
        // The text "7001" in the binary form: not taken either.
        QTest::newRow("small variant")
            << QByteArray("[Config]\ndebugLevel=1\nSvrPort=@Variant(\\0\\0\\0\\n\\0\\0\\0\\b\\0"
                          "\\x37\\0\\x30\\0\\x30\\0\\x31)\n")
            << 6104;
    }
    void binaryValuesAreNotDecoded()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, port);
        writeFile(ini(), text);
        AppConfig cfg = freshConfig();
        FirstSetupDefaults d;
        read(cfg, d);
        QCOMPARE(cfg.debugLevel, 1);
        QCOMPARE(int(cfg.svrPort), port);

        // The exit write reads the file as well; the value it cannot take is not carried on.
        QVERIFY(saveIniValues(
            ini(), { { QStringLiteral("Default/COMMUSER"), QStringLiteral("root") } }));
        QFile f(ini());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        QVERIFY2(!saved.contains("Variant"), saved.constData());
        QVERIFY(saved.contains("debugLevel=1"));
        AppConfig again = freshConfig();
        read(again, d);
        QCOMPARE(again.commUser, QStringLiteral("root"));
        QCOMPARE(int(again.svrPort), port);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
