// quorin.db's DeviceList and GroupList: the keys and their forms, the reading rules, and what a
// failed or interrupted write leaves behind.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/PasswordProtection.h"
#include "devicelist/DeviceDatabase.h"
#include "devicelist/MainWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QByteArray kRawId = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QString kUidA = QStringLiteral("0123456789abcdef0123456789abcdef");

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

DeviceEntry fullEntry()
{
    DeviceEntry e;
    e.UID = QByteArray::fromHex(kUidA.toLatin1());
    e.groupID = 7;
    e.version = 3;
    e.mac = QByteArray::fromHex("01020a0b0cff");
    e.devType = 513;
    e.setFeatures(0x0003);
    e.ipv4 = QStringLiteral("198.18.0.10");
    e.ipv6 = QStringLiteral("fe80::1");
    e.ipFlag = 3;
    e.devSerial = QStringLiteral("SN-ü1").toUtf8();
    e.devName = QStringLiteral("Pump=1; [hall] \"A\"").toUtf8();
    e.devSubType = QByteArray("A1");
    e.password = QStringLiteral("s3cret-ä").toUtf8();
    e.ConfigPort = 6104;
    e.cfgCa.present = 1;
    e.cfgCa.md5 = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    e.cfgCert.present = 0;
    e.cfgCert.md5 = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    e.cfgKey.present = 1;
    e.cfgKey.md5 = QByteArray::fromHex("00000000000000000000000000000001");
    e.isNew = 0;
    e.isFactoryPwd = 1;
    e.isPrevPwd = 0;
    e.sameWithCurrent = 1;
    e.sameWithPrev = 0;
    e.hint = QStringLiteral("Using factory default password.");
    // Not kept in the file.
    e.dateText = QStringLiteral("2024-01-02");
    e.deviceTimeText = QStringLiteral("2024-01-02 03:04:05");
    e.deviceTime = 1700000000;
    e.timeOutOfSync = 1;
    e.sequence = 9;
    e.lastHeard = 1700000001;
    return e;
}

int acceptEmptyLogin(QDialog* dlg)
{
    if (dlg->objectName() != QLatin1String("Login"))
        return int(QDialog::Rejected);
    dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd1"))->setText(QString());
    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    return dlg->result();
}

// Keeps the process's file size limit low while alive; writes past it fail with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_saved;
        lower.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

class TestDeviceDatabase : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    QString db() const { return dir->filePath(QStringLiteral("quorin.db")); }

private slots:
    void init()
    {
        resetProcessState();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        appDirectory = dir->path();
    }

    void everyKeyRoundTrips()
    {
        std::map<QString, DeviceEntry> devices;
        devices.emplace(kUidA, fullEntry());
        QString error;
        QVERIFY2(writeDeviceList(db(), kRawId, devices, &error), qPrintable(error));

        // The stored forms, as the file shows them.
        const QString text = fileText(db());
        for (const char* line : { "1\\UID=0123456789abcdef0123456789abcdef", "1\\groupID=7",
                 "1\\version=3", "1\\mac=01020a0b0cff", "1\\devType=513", "1\\features=3",
                 "1\\ipFlag=3", "1\\ConfigPort=6104", "1\\CfgCAExist=1", "1\\CfgCertExist=0",
                 "1\\CfgKeyExist=1", "1\\CADigest=000102030405060708090a0b0c0d0e0f",
                 "1\\CertDigest=f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff",
                 "1\\KeyDigest=00000000000000000000000000000001", "1\\isNew=false",
                 "1\\isFactoryPwd=true", "1\\isPrevPwd=false", "1\\sameWithCurrent=true",
                 "1\\sameWithPrev=false", "size=1" })
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(!text.contains(QStringLiteral("s3cret")));

        QSettings raw(db(), QSettings::IniFormat);
        raw.beginGroup(QStringLiteral("DeviceList/1"));
        QCOMPARE(raw.childKeys().size(), 26);
        QCOMPARE(raw.value("devName").toString(), QStringLiteral("Pump=1; [hall] \"A\""));
        QCOMPARE(readProtectedPassword(
                     buildCipherKey(kUidA.toUtf8(), kRawId), raw.value("password").toString()),
            QStringLiteral("s3cret-ä").toUtf8());
        raw.endGroup();

        std::map<QString, DeviceEntry> back;
        const DeviceListReadReport report = readDeviceList(db(), kRawId, back);
        QVERIFY(report.fileExists);
        QCOMPARE(report.elements, 1);
        QVERIFY(report.undecryptable.isEmpty());
        QCOMPARE(back.size(), size_t(1));
        const DeviceEntry& e = back.at(kUidA);
        const DeviceEntry w = fullEntry();
        QCOMPARE(e.UID, w.UID);
        QCOMPARE(e.groupID, w.groupID);
        QCOMPARE(e.version, w.version);
        QCOMPARE(e.mac, w.mac);
        QCOMPARE(e.devType, w.devType);
        QCOMPARE(e.features, w.features);
        QCOMPARE(e.utf8Names, quint8(1));
        QCOMPARE(e.ipv4, w.ipv4);
        QCOMPARE(e.ipv4Address, QHostAddress(QStringLiteral("198.18.0.10")));
        QCOMPARE(e.ipv6, w.ipv6);
        QCOMPARE(e.ipv6Address, QHostAddress(QStringLiteral("fe80::1")));
        QCOMPARE(e.ipFlag, w.ipFlag);
        QCOMPARE(e.devSerial, w.devSerial);
        QCOMPARE(e.devName, w.devName);
        QCOMPARE(e.devSubType, w.devSubType);
        QCOMPARE(e.password, w.password);
        QCOMPARE(e.ConfigPort, w.ConfigPort);
        QCOMPARE(e.cfgCa.present, quint8(1));
        QCOMPARE(e.cfgCa.md5, w.cfgCa.md5);
        QCOMPARE(e.cfgCert.present, quint8(0));
        QCOMPARE(e.cfgCert.md5, w.cfgCert.md5);
        QCOMPARE(e.cfgKey.present, quint8(1));
        QCOMPARE(e.cfgKey.md5, w.cfgKey.md5);
        QCOMPARE(e.isNew, w.isNew);
        QCOMPARE(e.isFactoryPwd, w.isFactoryPwd);
        QCOMPARE(e.isPrevPwd, w.isPrevPwd);
        QCOMPARE(e.sameWithCurrent, w.sameWithCurrent);
        QCOMPARE(e.sameWithPrev, w.sameWithPrev);
        QCOMPARE(e.hint, w.hint);
        // What the file does not hold starts empty: the device is not heard in this run yet.
        QVERIFY(e.dateText.isEmpty());
        QVERIFY(e.deviceTimeText.isEmpty());
        QCOMPARE(e.deviceTime, qint64(0));
        QCOMPARE(e.timeOutOfSync, quint8(0));
        QCOMPARE(e.sequence, quint32(0));
        QCOMPARE(e.lastHeard, qint64(0));
    }

    // A device without UTF-8 texts sends its name in GBK; the file holds text, so the name is
    // kept as the text it reads as and comes back as the same bytes. Taking GBK bytes for UTF-8
    // turned them into replacement characters for good.
    void deviceNamesKeepTheirBytes_data()
    {
        QTest::addColumn<quint16>("features");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("gbk") << quint16(0) << QByteArray::fromHex("bec9d0cdbac5bfd8d6c6c6f7")
                             << QStringLiteral("旧型号控制器");
        QTest::newRow("gbk ascii")
            << quint16(0) << QByteArray("pump 1") << QStringLiteral("pump 1");
        QTest::newRow("utf8") << quint16(2) << QStringLiteral("旧型号控制器").toUtf8()
                              << QStringLiteral("旧型号控制器");
    }
    void deviceNamesKeepTheirBytes()
    {
        QFETCH(quint16, features);
        QFETCH(QByteArray, name);
        QFETCH(QString, stored);
        DeviceEntry e = fullEntry();
        e.setFeatures(features);
        e.devName = name;
        QVERIFY(writeDeviceList(db(), kRawId, { { kUidA, e } }));
        QSettings raw(db(), QSettings::IniFormat);
        QCOMPARE(raw.value("DeviceList/1/devName").toString(), stored);

        std::map<QString, DeviceEntry> back;
        readDeviceList(db(), kRawId, back);
        QCOMPARE(back.at(kUidA).devName, name);
    }

    void onlyConfigurableVersionsAreKept()
    {
        std::map<QString, DeviceEntry> devices;
        for (int v : { 0, 1, 2, 5 }) {
            DeviceEntry e;
            e.version = quint8(v);
            e.UID[15] = char(v);
            devices.emplace(e.uidText(), e);
        }
        QVERIFY(writeDeviceList(db(), kRawId, devices));
        QSettings raw(db(), QSettings::IniFormat);
        QCOMPARE(raw.value("DeviceList/size").toInt(), 2);
        QCOMPARE(raw.value("DeviceList/1/version").toInt(), 2);
        QCOMPARE(raw.value("DeviceList/2/version").toInt(), 5);
        QVERIFY(raw.contains("DeviceList/1/password"));
        QCOMPARE(raw.value("DeviceList/1/password").toString(), QString());

        std::map<QString, DeviceEntry> back;
        readDeviceList(db(), kRawId, back);
        QCOMPARE(back.size(), size_t(2));
        for (const auto& kv : back)
            QVERIFY(kv.second.password.isEmpty());

        // Nothing to keep still gives a list of size 0.
        QVERIFY(writeDeviceList(db(), kRawId, {}));
        QSettings again(db(), QSettings::IniFormat);
        QCOMPARE(again.value("DeviceList/size").toString(), QStringLiteral("0"));
        QVERIFY(!again.contains("DeviceList/1/UID"));
    }

    void readingRules()
    {
        // A password protected under another UID does not decrypt under this one.
        const QString foreign = protectPassword(buildCipherKey("another uid", kRawId), "pw");
        writeText(db(),
            QByteArray("[DeviceList]\n"
                       "1\\UID=00000000000000000000000000000001\n"
                       "1\\version=2\n"
                       "1\\devName=first\n"
                       "1\\mac=AABBCCDDEEFF0011\n"
                       "2\\UID=00000000000000000000000000000001\n"
                       "2\\devName=second\n"
                       "3\\UID=ABCDEF00000000000000000000000002\n"
                       "3\\version=2\n"
                       "3\\mac=0a0b\n"
                       "3\\CADigest=12zz34\n"
                       "3\\password=")
                + foreign.toLatin1()
                + "\n"
                  "4\\UID=00000000000000000000000000000004\n"
                  "4\\version=300\n"
                  "4\\features=65538\n"
                  "4\\ipv4=not-an-address\n"
                  "4\\CfgCAExist=1\n"
                  "4\\isNew=true\n"
                  "4\\devType=70000\n"
                  "size=4\n"
                  "5\\UID=00000000000000000000000000000005\n");
        std::map<QString, DeviceEntry> devices;
        const DeviceListReadReport report = readDeviceList(db(), kRawId, devices);
        QCOMPARE(report.duplicates, 1);
        QCOMPARE(devices.size(), size_t(3));

        const DeviceEntry& first = devices.at("00000000000000000000000000000001");
        QCOMPARE(first.devName, QByteArray("first"));
        QCOMPARE(first.mac, QByteArray::fromHex("aabbccddeeff"));

        // Kept under the text as read; the bytes still decode.
        QVERIFY(!devices.count("abcdef00000000000000000000000002"));
        const DeviceEntry& upper = devices.at("ABCDEF00000000000000000000000002");
        QCOMPARE(upper.UID, QByteArray::fromHex("abcdef00000000000000000000000002"));
        QCOMPARE(upper.mac, QByteArray::fromHex("0a0b00000000"));
        QCOMPARE(upper.cfgCa.md5, QByteArray::fromHex("12000000000000000000000000000000"));
        // The entry survives a password that does not decrypt; only the password is lost.
        QVERIFY(upper.password.isEmpty());
        QCOMPARE(report.undecryptable, QStringList { "ABCDEF00000000000000000000000002" });

        const DeviceEntry& fourth = devices.at("00000000000000000000000000000004");
        QCOMPARE(fourth.version, quint8(300 & 0xFF));
        QCOMPARE(fourth.features, quint16(2));
        QCOMPARE(fourth.utf8Names, quint8(1));
        QCOMPARE(fourth.devType, quint16(70000 & 0xFFFF));
        QVERIFY(fourth.ipv4Address.isNull());
        QCOMPARE(fourth.cfgCa.present, quint8(1));
        QCOMPARE(fourth.isNew, quint8(1));
        // Missing keys read as zero, false or empty.
        QCOMPARE(fourth.groupID, 0);
        QCOMPARE(fourth.ConfigPort, quint16(0));
        QCOMPARE(fourth.isFactoryPwd, quint8(0));
        QVERIFY(fourth.devName.isEmpty());

        // An entry already known keeps its state.
        std::map<QString, DeviceEntry> known;
        DeviceEntry mine;
        mine.devName = "mine";
        known.emplace("00000000000000000000000000000001", mine);
        readDeviceList(db(), kRawId, known);
        QCOMPARE(known.at("00000000000000000000000000000001").devName, QByteArray("mine"));
    }

    void damagedSizeDoesNotSpin()
    {
        writeText(db(),
            "[DeviceList]\n1\\UID=00000000000000000000000000000001\n"
            "size=2000000000\n[GroupList]\n1\\id=1\n1\\name=g\nsize=2000000000\n");
        QElapsedTimer timer;
        timer.start();
        std::map<QString, DeviceEntry> devices;
        QCOMPARE(readDeviceList(db(), kRawId, devices).elements, 1);
        GroupTable groups;
        readGroupList(db(), groups);
        QCOMPARE(groups.children.value(0), QList<int> { 1 });
        QVERIFY(timer.elapsed() < 5000);
    }

    // Values in the toolkit's binary variant form: a list of 0x7fffffff items, whose decoding
    // would reserve some 64 GB, and the text "SN-1". The readers take the rest of the file, and
    // the writers, which read the file before they replace their group, keep the rest without
    // them.
    void binaryValuesAreNotDecoded()
    {
        const QByteArray huge = "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
        const QByteArray serial = "@Variant(\\0\\0\\0\\n\\0\\0\\0\\b\\0S\\0N\\0-\\0\\x31)";
        writeText(db(),
            "[Config]\ncpuid=ABC\nx=" + huge
                + "\n[DeviceList]\n1\\UID=00000000000000000000000000000001\n1\\version=2\n"
                  "1\\devName="
                + huge + "\n1\\devSerial=" + serial
                + "\n1\\hint=kept\nsize=1\n[GroupList]\n1\\id=1\n1\\name=g\n2\\id=2\n"
                  "2\\name="
                + huge + "\nsize=2\n");
        std::map<QString, DeviceEntry> devices;
        QCOMPARE(readDeviceList(db(), kRawId, devices).elements, 1);
        const DeviceEntry& e = devices.at(QStringLiteral("00000000000000000000000000000001"));
        QVERIFY(e.devName.isEmpty());
        QVERIFY(e.devSerial.isEmpty());
        QCOMPARE(e.hint, QStringLiteral("kept"));
        GroupTable groups;
        readGroupList(db(), groups);
        QCOMPARE(groups.children.value(0), QList<int>({ 1, 2 }));
        QCOMPARE(groups.names.value(1), QStringLiteral("g"));
        QVERIFY(groups.names.value(2).isEmpty());

        QVERIFY(writeGroupList(db(), groups, QStringLiteral("(empty)")));
        QVERIFY(writeDeviceList(db(), kRawId, devices));
        const QString text = fileText(db());
        QVERIFY2(!text.contains(QStringLiteral("Variant")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("cpuid=ABC")));
        QVERIFY(text.contains(QStringLiteral("1\\hint=kept")));
        QVERIFY(text.contains(QStringLiteral("1\\name=g")));
    }

    void elementsAfterAGapOrWithoutUid()
    {
        // Element 2 has no UID, 3 is missing, "05" is not element 5 and 7 lies past the size.
        writeText(db(),
            "[DeviceList]\n1\\UID=00000000000000000000000000000001\n"
            "2\\devName=no uid\n"
            "4\\UID=00000000000000000000000000000004\n"
            "05\\UID=00000000000000000000000000000005\n"
            "6\\UID=00000000000000000000000000000006\n6\\devName=six\n"
            "7\\UID=00000000000000000000000000000007\n"
            "size=6\n");
        std::map<QString, DeviceEntry> devices;
        const DeviceListReadReport report = readDeviceList(db(), kRawId, devices);
        QCOMPARE(report.elements, 4);
        QCOMPARE(devices.size(), size_t(4));
        QCOMPARE(devices.at(QString()).devName, QByteArray("no uid"));
        QCOMPARE(devices.at("00000000000000000000000000000006").devName, QByteArray("six"));
        QVERIFY(devices.count("00000000000000000000000000000004"));
        QVERIFY(!devices.count("00000000000000000000000000000005"));
        QVERIFY(!devices.count("00000000000000000000000000000007"));
    }

    void missingFileAddsNothing()
    {
        std::map<QString, DeviceEntry> devices;
        const DeviceListReadReport report = readDeviceList(db(), kRawId, devices);
        QVERIFY(!report.fileExists);
        QVERIFY(devices.empty());
        QVERIFY(!QFile::exists(db()));
    }

    void shorterListLeavesNoStaleElements()
    {
        std::map<QString, DeviceEntry> devices;
        for (int i = 0; i < 5; ++i) {
            DeviceEntry e = fullEntry();
            e.UID[0] = char(i);
            devices.emplace(e.uidText(), e);
        }
        QVERIFY(writeDeviceList(db(), kRawId, devices));
        devices.erase(devices.begin(), std::next(devices.begin(), 3));
        QVERIFY(writeDeviceList(db(), kRawId, devices));
        QSettings raw(db(), QSettings::IniFormat);
        QCOMPARE(raw.value("DeviceList/size").toInt(), 2);
        // The deleted devices' protected passwords do not linger past "size".
        QVERIFY(!raw.contains("DeviceList/3/UID"));
        QVERIFY(!raw.contains("DeviceList/5/password"));
    }

    void otherGroupsSurviveAWrite()
    {
        writeText(db(), "[Config]\ncpuid=ABC\npassword=xyz\n");
        GroupTable groups;
        groups.addPair(-1, 0);
        groups.addPair(0, 1);
        groups.names.insert(1, "g");
        QVERIFY(writeGroupList(db(), groups, "(empty)"));
        QVERIFY(writeDeviceList(db(), kRawId, { { kUidA, fullEntry() } }));
        QSettings raw(db(), QSettings::IniFormat);
        QCOMPARE(raw.value("Config/cpuid").toString(), QStringLiteral("ABC"));
        QCOMPARE(raw.value("Config/password").toString(), QStringLiteral("xyz"));
        QCOMPARE(raw.value("GroupList/1/name").toString(), QStringLiteral("g"));
        QCOMPARE(raw.value("DeviceList/size").toInt(), 1);
    }

    void groupListOrderAndRoundTrip()
    {
        GroupTable groups;
        groups.addPair(-1, 0);
        groups.names.insert(0, "root");
        groups.addPair(3, 4);
        groups.addPair(0, 3);
        groups.addPair(0, 1);
        groups.addPair(1, 2);
        groups.names.insert(1, "A");
        groups.names.insert(3, "C");
        groups.names.insert(4, "D=d"); // 2 has no name
        groups.highestId = 4;
        QVERIFY(writeGroupList(db(), groups, "(empty)"));

        QSettings raw(db(), QSettings::IniFormat);
        const int n = raw.beginReadArray("GroupList");
        QStringList rows;
        for (int i = 0; i < n; ++i) {
            raw.setArrayIndex(i);
            rows << QStringLiteral("%1,%2,%3")
                        .arg(raw.value("parentid").toString(), raw.value("id").toString(),
                            raw.value("name").toString());
        }
        raw.endArray();
        // By parent id, children in the order added; the root's own pair is never written.
        QCOMPARE(rows, (QStringList { "0,3,C", "0,1,A", "1,2,(empty)", "3,4,D=d" }));

        GroupTable back;
        back.addPair(-1, 0);
        back.names.insert(0, "built in");
        readGroupList(db(), back);
        QCOMPARE(back.children, groups.children);
        QCOMPARE(back.highestId, 4);
        QCOMPARE(back.names.value(0), QStringLiteral("built in"));
        QCOMPARE(back.names.value(2), QStringLiteral("(empty)"));
        QCOMPARE(back.names.value(4), QStringLiteral("D=d"));
    }

    void readGroupListSkipsDamagedElements()
    {
        writeText(db(),
            "[GroupList]\n"
            "1\\parentid=0\n1\\id=0\n1\\name=root?\n"
            "2\\parentid=5\n2\\id=5\n2\\name=self\n"
            "3\\parentid=0\n3\\id=2\n3\\name=first\n"
            "4\\parentid=0\n4\\id=2\n4\\name=second\n"
            "size=4\n");
        GroupTable groups;
        groups.names.insert(0, "root");
        readGroupList(db(), groups);
        QCOMPARE(groups.names.value(0), QStringLiteral("root"));
        QVERIFY(!groups.names.contains(5));
        QCOMPARE(groups.names.value(2), QStringLiteral("first"));
        QCOMPARE(groups.children.value(0), (QList<int> { 2, 2 }));
        QCOMPARE(groups.highestId, 2);
    }

    void saveFailureIsReported()
    {
        // A directory in the file's place fails whatever the user's rights, root included.
        QVERIFY(QDir().mkpath(db()));
        QString error;
        QVERIFY(!writeDeviceList(db(), kRawId, { { kUidA, fullEntry() } }, &error));
        QVERIFY(!error.isEmpty());
        error.clear();
        GroupTable groups;
        groups.addPair(0, 1);
        QVERIFY(!writeGroupList(db(), groups, "(empty)", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(db()).isDir());
    }

    void interruptedWriteKeepsThePreviousFile()
    {
        std::map<QString, DeviceEntry> devices;
        devices.emplace(kUidA, fullEntry());
        QVERIFY(writeDeviceList(db(), kRawId, devices));
        const QByteArray before = fileHash(db());
        const qint64 sizeBefore = QFileInfo(db()).size();

        for (int i = 0; i < 200; ++i) {
            DeviceEntry e = fullEntry();
            e.UID[0] = char(i);
            e.UID[1] = char(0x55);
            devices.emplace(e.uidText(), e);
        }
        {
            // The disk "fills up" half way through the new file.
            FileSizeLimit limit(rlim_t(sizeBefore + 4096));
            if (!limit.ok())
                QSKIP("cannot lower the file size limit here");
            QString error;
            QVERIFY(!writeDeviceList(db(), kRawId, devices, &error));
        }
        // Looked at on disk: the toolkit keeps the unsaved values of a small file in its
        // in-process cache and would show them to the next settings object.
        QCOMPARE(fileHash(db()), before);
        QCOMPARE(fileText(db()).count(QStringLiteral("\\UID=")), 1);
        // No half-written temporary file is left beside it.
        const QStringList left
            = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& f : left)
            QVERIFY2(f == QLatin1String("quorin.db") || f == QLatin1String("quorin.db.lock"),
                qPrintable(f));
    }

    void hexFieldDecoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("exact") << "0a1B2c" << 3 << QByteArray::fromHex("0a1b2c");
        QTest::newRow("long is cut") << "0102030405" << 2 << QByteArray::fromHex("0102");
        QTest::newRow("short fills zeros") << "ff" << 4 << QByteArray::fromHex("ff000000");
        QTest::newRow("odd digit dropped") << "abc" << 2 << QByteArray::fromHex("ab00");
        QTest::newRow("stops at bad pair") << "01x203" << 3 << QByteArray::fromHex("010000");
        QTest::newRow("empty") << "" << 2 << QByteArray::fromHex("0000");
        QTest::newRow("separators stop") << "01:02" << 2 << QByteArray::fromHex("0100");
        // U+0141 and U+FF11 end in the codes of "A" and "1": no hex digit beyond ASCII.
        QTest::newRow("letter past Latin-1")
            << QStringLiteral("01\u0141B") << 2 << QByteArray::fromHex("0100");
        QTest::newRow("full-width digit")
            << QStringLiteral("ab\uFF1102") << 3 << QByteArray::fromHex("ab0000");
    }
    void hexFieldDecoding()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QByteArray, bytes);
        QCOMPARE(decodeHexField(text, width), bytes);
    }

    // The main window reads the list at construction and writes it at destruction.
    void windowLoadsAndSaves()
    {
        const MachineIdValue id = computeMachineId();
        appConfig().MachineId = id.text;
        appConfig().rawMachineId = id.raw;
        appConfig().svrPort = freeUdpPort();
        QVERIFY(appConfig().svrPort != 0);
        groupTable().clear();
        groupTable().addPair(-1, 0);
        groupTable().names.insert(0, QStringLiteral("Devices found"));

        std::map<QString, DeviceEntry> seed;
        seed.emplace(kUidA, fullEntry());
        QVERIFY(writeDeviceList(db(), id.raw, seed));
        {
            QSettings raw(db(), QSettings::IniFormat);
            raw.setValue("DeviceList/2/UID", "00000000000000000000000000000009");
            raw.setValue("DeviceList/2/version", 2);
            raw.setValue("DeviceList/2/password", "c2hvcnQ=");
            raw.setValue("DeviceList/size", 2);
        }

        PromptRecorder rec;
        rec.dialogHandler = acceptEmptyLogin;
        {
            MainWindow w;
            QVERIFY(w.accepted);
            QCOMPARE(w.devices.size(), size_t(2));
            QCOMPARE(w.devices.at(kUidA).password, fullEntry().password);
            QVERIFY(w.devices.at("00000000000000000000000000000009").password.isEmpty());
            w.devices.at(kUidA).groupID = 12;
        }
        std::map<QString, DeviceEntry> back;
        readDeviceList(db(), id.raw, back);
        QCOMPARE(back.size(), size_t(2));
        QCOMPARE(back.at(kUidA).groupID, 12);
        QVERIFY(!rec.titles().contains(QStringLiteral("Error")));

        // A failing write at shutdown says so, with the full path.
        {
            MainWindow w;
            QVERIFY(w.accepted);
            QVERIFY(QFile::remove(db()));
            QVERIFY(QDir().mkpath(db()));
            rec.clear();
        }
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text,
            QStringLiteral("Cannot save file %1, make sure you have write privilege int the "
                           "directory.")
                .arg(db()));
    }
};

QTEST_MAIN(TestDeviceDatabase)
#include "tst_devicedatabase.moc"
