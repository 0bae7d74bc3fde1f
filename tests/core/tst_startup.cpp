// Start-up run in-process against a temporary application directory.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/PasswordProtection.h"
#include "core/Startup.h"
#include "platform/Platform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), text.size());
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    PromptRecorder* recorder = nullptr;
    QString machineId() const { return computeMachineId().text; }
    QString db() const { return dir->filePath(QStringLiteral("quorin.db")); }
    QString ini() const { return dir->filePath(QStringLiteral("quorin.ini")); }

    int run(const QString& locale = QStringLiteral("en_US"), bool* runnerCalled = nullptr)
    {
        int argc = 1;
        char arg0[] = "quorin";
        char* argv[] = { arg0, nullptr };
        StartupOptions o;
        o.appDirectory = dir->path();
        o.systemLocale = locale;
        o.mainWindowRunner = [runnerCalled] {
            if (runnerCalled)
                *runnerCalled = true;
            return 7;
        };
        return quorinMain(argc, argv, o);
    }

    void writeDb(const QList<QPair<QString, QVariant>>& values)
    {
        QSettings s(db(), QSettings::IniFormat);
        for (const auto& kv : values)
            s.setValue(kv.first, kv.second);
    }

private slots:
    void init()
    {
        resetProcessState();
        groupTable().clear();
        platform::setWriteAccessCheck({});
        dir = std::make_unique<QTemporaryDir>();
        recorder = new PromptRecorder;
    }
    void cleanup()
    {
        delete recorder;
        recorder = nullptr;
        platform::setWriteAccessCheck({});
    }

    void foreignDatabaseIsRefused_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en_US"
                            << "Warn"
                            << "quorin.db is not for this PC, please delete it and re-run!";
        QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("提示")
                               << QStringLiteral("quorin.db文件不是本机的，请删除再重新运行！");
    }
    void foreignDatabaseIsRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const QString lower = machineId().toLower();
        if (lower == machineId())
            QSKIP("this processor's identifier has no letters");
        writeDb({ { "Config/cpuid", lower }, { "Config/password", "abc" } });
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Config/debugLevel", 0);
        }
        const QByteArray dbBefore = fileHash(db());
        const QByteArray iniBefore = fileHash(ini());
        bool called = false;
        QCOMPARE(run(locale, &called), 0);
        QVERIFY(!called);
        QCOMPARE(recorder->titles(), QStringList { title });
        QCOMPARE(recorder->texts(), QStringList { text });
        QCOMPARE(fileHash(db()), dbBefore);
        QCOMPARE(fileHash(ini()), iniBefore);
    }

    void passwordPaths_data()
    {
        QTest::addColumn<bool>("withCpuid");
        QTest::addColumn<int>("password"); // 0 absent, 1 empty, 2 "s3cret"
        QTest::addColumn<bool>("noAppPassword");
        QTest::addColumn<QByteArray>("appPassword");
        QTest::newRow("no db") << false << -1 << true << QByteArray();
        QTest::newRow("cpuid without password") << true << 0 << true << QByteArray();
        QTest::newRow("password without cpuid") << false << 2 << true << QByteArray();
        QTest::newRow("empty password") << true << 1 << false << QByteArray();
        QTest::newRow("stored password") << true << 2 << false << QByteArray("s3cret");
    }
    void passwordPaths()
    {
        QFETCH(bool, withCpuid);
        QFETCH(int, password);
        QFETCH(bool, noAppPassword);
        QFETCH(QByteArray, appPassword);
        const MachineIdValue id = computeMachineId();
        QList<QPair<QString, QVariant>> values;
        if (withCpuid)
            values.append(qMakePair(QStringLiteral("Config/cpuid"), QVariant(id.text)));
        if (password == 1)
            values.append(qMakePair(QStringLiteral("Config/password"), QVariant(QString())));
        if (password == 2)
            values.append(qMakePair(QStringLiteral("Config/password"),
                QVariant(protectPassword(buildCipherKey("qorvatiblem", id.raw), "s3cret"))));
        if (password >= 0)
            values.append(qMakePair(QStringLiteral("Other/x"), QVariant(1)));
        if (!values.isEmpty())
            writeDb(values);
        bool called = false;
        QCOMPARE(run(QStringLiteral("en_US"), &called), 7);
        QVERIFY(called);
        QCOMPARE(appConfig().noAppPassword, noAppPassword);
        QCOMPARE(appConfig().appPassword, appPassword);
        QVERIFY(recorder->prompts.isEmpty());
    }

    void undecryptablePasswordsAreDroppedAndToldOnce()
    {
        const MachineIdValue id = computeMachineId();
        const CipherKey other = buildCipherKey("qorvatiblem", QByteArray(16, '\x11'));
        writeDb(
            { { "Config/cpuid", id.text }, { "Config/password", protectPassword(other, "x") } });
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Config/Password", protectPassword(other, "device"));
        }
        QCOMPARE(run(), 7);
        QVERIFY(appConfig().noAppPassword);
        QVERIFY(appConfig().appPassword.isEmpty());
        QVERIFY(appConfig().password.isEmpty());
        QCOMPARE(recorder->prompts.size(), 1);
        QVERIFY(recorder->prompts[0].text.contains("Config/Password"));
        QVERIFY(recorder->prompts[0].text.contains("Config/password"));
    }

    void groupList()
    {
        const MachineIdValue id = computeMachineId();
        QSettings s(db(), QSettings::IniFormat);
        s.setValue("Config/cpuid", id.text);
        s.beginWriteArray("GroupList");
        const struct
        {
            int parent, id;
            const char* name;
        } rows[] = { { 0, 3, "three" }, { 0, 0, "renamed root" }, { 0, 1, "one" }, { 3, 3, "self" },
            { 3, 8, "eight" }, { -5, -2, "negative" } };
        int i = 0;
        for (const auto& r : rows) {
            s.setArrayIndex(i++);
            s.setValue("parentid", r.parent);
            s.setValue("id", r.id);
            s.setValue("name", r.name);
        }
        s.setArrayIndex(i++); // an element without keys reads as (0, 0)
        s.setValue("other", 1);
        s.endArray();
        s.sync();
        QCOMPARE(run(QStringLiteral("de_DE")), 7);
        const GroupTable& g = groupTable();
        QCOMPARE(g.children.value(-1), QList<int> { 0 });
        QCOMPARE(g.children.value(0), QList<int>({ 3, 1 }));
        QCOMPARE(g.children.value(3), QList<int> { 8 });
        QCOMPARE(g.children.size(), 3);
        QCOMPARE(g.highestId, 8);
        QCOMPARE(g.names.value(0), QStringLiteral("Geräte gefunden"));
        QCOMPARE(g.names.value(8), QStringLiteral("eight"));
    }

    void damagedGroupListSize()
    {
        const MachineIdValue id = computeMachineId();
        {
            QSettings s(db(), QSettings::IniFormat);
            s.setValue("Config/cpuid", id.text);
            s.setValue("GroupList/1/parentid", 0);
            s.setValue("GroupList/1/id", 2);
            s.setValue("GroupList/1/name", "two");
            s.setValue("GroupList/7/parentid", 0);
            s.setValue("GroupList/7/id", 9);
            s.setValue("GroupList/7/name", "beyond size");
            s.setValue("GroupList/size", 2000000000);
        }
        QElapsedTimer t;
        t.start();
        QCOMPARE(run(), 7);
        QVERIFY(t.elapsed() < 10000);
        QCOMPARE(groupTable().children.value(0), QList<int>({ 2, 9 }));
        {
            QSettings s(db(), QSettings::IniFormat);
            s.setValue("GroupList/size", 1);
        }
        resetProcessState();
        groupTable().clear();
        QCOMPARE(run(), 7);
        QCOMPARE(groupTable().children.value(0), QList<int> { 2 }); // elements past "size" ignored

        // A hand-edited "01" beside "1" is not a second element 1.
        {
            QSettings s(db(), QSettings::IniFormat);
            s.setValue("GroupList/01/parentid", 0);
            s.setValue("GroupList/01/id", 2);
        }
        resetProcessState();
        groupTable().clear();
        QCOMPARE(run(), 7);
        QCOMPARE(groupTable().children.value(0), QList<int> { 2 });
    }

    // Values in the toolkit's binary variant form, in both files: a list of 0x7fffffff items,
    // whose decoding would reserve some 64 GB, and the text "four". Neither is decoded.
    void binaryValuesAreNotDecoded()
    {
        const QByteArray huge = "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
        const QByteArray four = "@Variant(\\0\\0\\0\\n\\0\\0\\0\\b\\0f\\0o\\0u\\0r)";
        writeText(db(),
            "[Config]\ncpuid=" + machineId().toLatin1() + "\nx=" + huge
                + "\n[GroupList]\n1\\parentid=0\n1\\id=3\n1\\name=" + huge
                + "\n2\\parentid=0\n2\\id=4\n2\\name=" + four
                + "\n3\\parentid=0\n3\\id=5\n3\\name=five\nsize=3\n");
        writeText(ini(), "[Config]\nSvrPort=7001\nx=" + huge + "\n");
        bool called = false;
        QCOMPARE(run(QStringLiteral("en_US"), &called), 7);
        QVERIFY(called);
        QVERIFY(recorder->prompts.isEmpty());
        QCOMPARE(appConfig().svrPort, quint16(7001));
        QCOMPARE(groupTable().children.value(0), QList<int>({ 3, 4, 5 }));
        QVERIFY(groupTable().names.value(3).isEmpty());
        QVERIFY(groupTable().names.value(4).isEmpty());
        QCOMPARE(groupTable().names.value(5), QStringLiteral("five"));
    }

    void rootName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Dispositivos encontrados";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "Devices found";
        QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("查找到的设备");
        QTest::newRow("ro_RO") << "ro_RO" << QStringLiteral("Dispozitive găsite");
        QTest::newRow("ko_KR") << "ko_KR" << QStringLiteral("장치를 찾았습니다.");
        QTest::newRow("C") << "C"
                           << "Devices found";
    }
    void rootName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        run(locale);
        QCOMPARE(groupTable().names.value(0), name);
        QCOMPARE(uiLanguageCode, locale);
        QCOMPARE(uiLanguageFlag, locale == QLatin1String("zh_CN") ? 0 : 0xFFFF);
        // The table itself tests prefixes case-sensitively.
        QCOMPARE(rootGroupName(false, QStringLiteral("DE")), QStringLiteral("Devices found"));
    }

    void writeCheck_data()
    {
        QTest::addColumn<bool>("iniExists");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("boxes");
        QTest::newRow("read-only file") << true << false << 1;
        QTest::newRow("writable file") << true << true << 0;
        QTest::newRow("no file") << false << false << 0;
    }
    void writeCheck()
    {
        QFETCH(bool, iniExists);
        QFETCH(bool, writable);
        QFETCH(int, boxes);
        if (iniExists) {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Config/debugLevel", 0);
        }
        platform::setWriteAccessCheck([writable](const QString&) { return writable; });
        QCOMPARE(run(), 7);
        QCOMPARE(recorder->prompts.size(), boxes);
        if (boxes) {
            QCOMPARE(recorder->prompts[0].title, QStringLiteral("Warning"));
            QVERIFY(recorder->prompts[0].text.startsWith("If current user does not have write"));
        }
    }

    void processValues()
    {
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("Config/ScreenFactor", 1.25);
        }
        qunsetenv("QT_SCALE_FACTOR");
        run();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));
        QCOMPARE(appDirectory, dir->path());
        QCOMPARE(appConfig().MachineId, machineId());
        QCOMPARE(QApplication::startDragDistance(), 6);
        // A factor the user set is kept.
        qputenv("QT_SCALE_FACTOR", "2");
        resetProcessState();
        groupTable().clear();
        run();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        qunsetenv("QT_SCALE_FACTOR");
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
