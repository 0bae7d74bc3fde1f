// Dialog launchers and the routing of device-file transfers to the session or the serial page.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "session/DevNetConfig.h"
#include "session/ManualAddDevice.h"
#include "ui_MainWindow.h"

#include <QDialog>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

constexpr int kColUid = 7;

struct FakeTransport : DeviceFileTransport
{
    QStringList calls;
    void readDeviceFile(quint16 id, quint32 size, QProgressBar*) override
    {
        calls << QStringLiteral("read %1 %2").arg(id).arg(size);
        mainWindow->transferBuffer = "data";
        mainWindow->transferOk = true;
    }
    void writeDeviceFile(quint16 id, QProgressBar*) override
    {
        calls << QStringLiteral("write %1 %2")
                     .arg(id)
                     .arg(QString::fromLatin1(mainWindow->transferBuffer));
        mainWindow->transferOk = true;
        mainWindow->transferInfo = QStringLiteral("{}");
    }
};

struct FakeSession : QDialog, NetConfigSession
{
    FakeTransport transport;
    bool utf8 = false;
    bool* deleted = nullptr;
    ~FakeSession() override
    {
        if (deleted)
            *deleted = true;
    }
    QDialog* dialog() override { return this; }
    void setDeviceTextsUtf8(bool u) override { utf8 = u; }
    void readDeviceFile(quint16 id, quint32 size, QProgressBar* bar) override
    {
        transport.readDeviceFile(id, size, bar);
    }
    void writeDeviceFile(quint16 id, QProgressBar* bar) override
    {
        transport.writeDeviceFile(id, bar);
    }
};

} // namespace

class TestLaunchers : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        appConfig().noAppPassword = false;
        rec = std::make_unique<PromptRecorder>();
        rec->dialogHandler = [](QDialog* d) {
            if (d->objectName() == QLatin1String("Login")) {
                QMetaObject::invokeMethod(d, "btnOkClick");
                return d->result();
            }
            return int(QDialog::Rejected);
        };
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        rec->clear();
    }
    void cleanup()
    {
        w.reset();
        mainWindow = nullptr;
        currentNetConfig = nullptr;
        dialogLaunchers() = DialogLaunchers();
        rec.reset();
    }

    void transfersFollowTheShownPage_data()
    {
        QTest::addColumn<bool>("serialPage");
        QTest::newRow("network page") << false;
        QTest::newRow("serial page") << true;
    }
    void transfersFollowTheShownPage()
    {
        QFETCH(bool, serialPage);
        FakeSession session;
        currentNetConfig = &session;
        if (serialPage)
            w->cfgCommClick();
        QProgressBar bar;
        w->readFileFromDevice(7, 1000, &bar);
        // The serial page, with no port open, gets no answer to its setup byte.
        QCOMPARE(w->transferOk, !serialPage);
        if (!serialPage)
            QCOMPARE(w->transferBuffer, QByteArray("data"));
        w->transferBuffer = "new";
        w->writeFileToDevice(9, &bar);
        QCOMPARE(w->transferOk, !serialPage);
        const QStringList expected { "read 7 1000", "write 9 new" };
        QCOMPARE(session.transport.calls, serialPage ? QStringList() : expected);
        QStringList boxes;
        for (const auto& p : rec->prompts)
            boxes << p.title + QStringLiteral(": ") + p.text;
        const QStringList serialBoxes { "Warn: Cannot enter setup mode.",
            "Warn: Cannot enter setup mode." };
        QCOMPARE(boxes, serialPage ? serialBoxes : QStringList());
    }

    void noTransportFails()
    {
        w->transferOk = true;
        w->transferBuffer = "stale";
        w->readFileFromDevice(1, 10, nullptr);
        QVERIFY(!w->transferOk);
        QVERIFY(w->transferBuffer.isEmpty());
        w->cfgCommClick();
        w->transferOk = true;
        w->writeFileToDevice(1, nullptr);
        QVERIFY(!w->transferOk);
    }

    // A subsystem that installed no launcher: its function says so and nothing else happens; the
    // serial page is not shown without its channel.
    void missingLauncherSaysSo_data()
    {
        QTest::addColumn<QString>("function");
        for (const char* f : { "serial page", "ascii2bin", "xoauth2", "manual add", "configure" })
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void missingLauncherSaysSo()
    {
        QFETCH(QString, function);
        w.reset();
        dialogLaunchers() = DialogLaunchers();
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        QVERIFY(!w->comPages);
        rec->clear();
        DeviceEntry device;
        w->currentDevice = &device;
        if (function == QLatin1String("serial page"))
            w->cfgCommClick();
        else if (function == QLatin1String("ascii2bin"))
            w->toolAscii2Bin();
        else if (function == QLatin1String("xoauth2"))
            w->toolXoauth2();
        else if (function == QLatin1String("manual add"))
            w->btnManualAddClick();
        else
            w->ConfigDevice();
        w->currentDevice = nullptr;
        QCOMPARE(rec->texts(), QStringList { "This function is not part of this build." });
        QCOMPARE(rec->titles(), QStringList { "Information" });
        QCOMPARE(w->ui->stackedWidget->currentWidget(), w->ui->pgNetwork);
    }

    void configDeviceRunsTheSession()
    {
        DeviceEntry e;
        e.UID = QByteArray(16, '\x01');
        e.utf8Names = 1;
        auto& stored = w->devices.emplace(e.uidText(), e).first->second;
        w->currentDevice = &stored;
        bool made = false, deleted = false, utf8 = false, current = false;
        dialogLaunchers().netConfig = [&](DeviceEntry* dev, QWidget* parent) -> NetConfigSession* {
            if (dev != &stored || parent != w.get())
                return nullptr;
            made = true;
            auto* s = new FakeSession;
            s->deleted = &deleted;
            return s;
        };
        rec->dialogHandler = [&](QDialog* d) {
            auto* s = dynamic_cast<FakeSession*>(d);
            current = s && currentNetConfig == static_cast<NetConfigSession*>(s);
            utf8 = s && s->utf8;
            return int(QDialog::Accepted);
        };
        w->ConfigDevice();
        QVERIFY(made);
        QVERIFY(current);
        QVERIFY(utf8);
        QVERIFY(deleted);
        QCOMPARE(currentNetConfig, nullptr);
    }

    void configDeviceRunsTheNetworkSession()
    {
        registerNetConfigSession();
        DeviceEntry e;
        e.UID = QByteArray(16, '\x04');
        e.utf8Names = 0;
        e.devName = "gw";
        auto& stored = w->devices.emplace(e.uidText(), e).first->second;
        w->currentDevice = &stored;
        QString title;
        bool current = false, utf8 = true;
        QPointer<QDialog> shown;
        rec->dialogHandler = [&](QDialog* d) {
            auto* s = qobject_cast<DevNetConfig*>(d);
            shown = d;
            current = s && currentNetConfig == static_cast<NetConfigSession*>(s);
            utf8 = s && s->utf8Texts;
            title = d->windowTitle();
            return int(QDialog::Accepted);
        };
        w->ConfigDevice();
        QVERIFY(current);
        QVERIFY(!utf8);
        QCOMPARE(title, QStringLiteral("Configure gw(GBK) via network"));
        QVERIFY(shown.isNull()); // deleted after its run
        QCOMPARE(currentNetConfig, nullptr);
        QCOMPARE(rec->prompts.size(), 1); // the run itself, no "not part of this build"
        QCOMPARE(rec->prompts.at(0).kind, QStringLiteral("dialog"));
    }

    void manualAddKeepsKnownEntries()
    {
        DeviceEntry known;
        known.UID = QByteArray(16, '\x02');
        known.groupID = 5;
        known.devName = "known";
        w->devices.emplace(known.uidText(), known);
        DeviceEntry shown; // of the current group, not yet in the table
        shown.UID = QByteArray(16, '\x04');
        shown.groupID = 3;
        shown.version = 2;
        w->devices.emplace(shown.uidText(), shown);
        w->currentGroup = 3;
        QCOMPARE(w->ui->tableDevice->rowCount(), 0);
        DeviceEntry again = known;
        again.groupID = 0;
        again.devName = "other";
        DeviceEntry fresh;
        fresh.UID = QByteArray(16, '\x03');
        fresh.version = 2;
        QList<DeviceEntry> answers { again, fresh };
        dialogLaunchers().manualAdd
            = [&](QWidget*) -> std::optional<DeviceEntry> { return answers.takeFirst(); };
        auto shownUids = [this] {
            QStringList uids;
            for (int row = 0; row < w->ui->tableDevice->rowCount(); ++row)
                uids << w->ui->tableDevice->item(row, kColUid)->text();
            uids.sort();
            return uids;
        };

        // Nothing is added, yet the table is refilled with the current group.
        w->btnManualAddClick();
        QCOMPARE(w->devices.size(), size_t(2));
        QCOMPARE(shownUids(), QStringList { shown.uidText() });
        w->btnManualAddClick();
        QCOMPARE(w->devices.size(), size_t(3));
        QCOMPARE(w->devices.at(known.uidText()).groupID, 5);
        QCOMPARE(w->devices.at(known.uidText()).devName, QByteArray("known"));
        QCOMPARE(w->devices.at(fresh.uidText()).groupID, 3);
        QCOMPARE(shownUids(), (QStringList { fresh.uidText(), shown.uidText() }));
    }

    // Configure and First setup wait while a search or a command runs, and say so.
    void busyRefusalsSayWhy_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::addColumn<QString>("how");
        for (const char* busy : { "search", "command" }) {
            for (const char* how : { "Configure button", "ConfigDevice", "SetNewDevice" })
                QTest::addRow("%s, %s", how, busy) << busy << how;
        }
        // During a search a time sync may still go out; only a running command refuses it.
        QTest::addRow("Sync time, command")
            << QStringLiteral("command") << QStringLiteral("Sync time");
    }
    void busyRefusalsSayWhy()
    {
        QFETCH(QString, busy);
        QFETCH(QString, how);
        DeviceEntry e;
        e.UID = QByteArray(16, '\x05');
        e.version = 2;
        e.sameWithCurrent = 1;
        e.isNew = how == QLatin1String("SetNewDevice");
        w->devices.emplace(e.uidText(), e);
        w->showGroupDevices(0);
        w->devCellClicked(0, 0, -1, -1);
        QVERIFY(w->currentDevice);
        bool sessionMade = false;
        dialogLaunchers().netConfig = [&](DeviceEntry*, QWidget*) -> NetConfigSession* {
            sessionMade = true;
            return nullptr;
        };
        (busy == QLatin1String("search") ? w->searching : w->commandRunning) = true;
        if (how == QLatin1String("Configure button")) {
            QVERIFY(w->ui->btnDeviceConfigure->isEnabled());
            w->ui->btnDeviceConfigure->click();
        } else if (how == QLatin1String("Sync time")) {
            w->syncTimeClick();
        } else if (how == QLatin1String("ConfigDevice")) {
            w->ConfigDevice();
        } else {
            w->SetNewDevice();
        }
        w->searching = w->commandRunning = false;
        QVERIFY(!sessionMade);
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(w->statusBar()->currentMessage(),
            QStringLiteral("Wait until the search or the command has finished."));
    }

    void failedRebindIsShown()
    {
        w->ChangeBind(QStringLiteral("203.0.113.9")); // not an address of this PC
        QCOMPARE(appConfig().bindNIC, QByteArray("203.0.113.9"));
        QVERIFY(w->udpSocket4.state() != QAbstractSocket::BoundState);
        QVERIFY(w->statusBar()->currentMessage().startsWith(
            QStringLiteral("Cannot listen on 203.0.113.9:")));
        QVERIFY(rec->prompts.isEmpty());
        w->ChangeBind(QStringLiteral("127.0.0.1"));
        QCOMPARE(w->udpSocket4.state(), QAbstractSocket::BoundState);
    }

    void addRunsTheManualAddition()
    {
        registerManualAddDevice();
        QPointer<QDialog> shown;
        QString title;
        const size_t known = w->devices.size();
        rec->dialogHandler = [&](QDialog* d) {
            shown = qobject_cast<ManualAddDevice*>(d);
            title = d->windowTitle();
            return int(QDialog::Rejected);
        };
        w->btnManualAddClick();
        QCOMPARE(title, QStringLiteral("Manual add device"));
        QVERIFY(shown.isNull()); // deleted after its run
        QCOMPARE(w->devices.size(), known);
        QCOMPARE(rec->prompts.size(), 1); // the run itself, no "not part of this build"
    }
};

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
