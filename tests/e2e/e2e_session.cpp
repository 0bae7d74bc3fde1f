// The configuration session end to end: the real main window finds the simulated device,
// Configure opens the session dialog on it, Connect goes over the device's link-local IPv6
// address with its zone (or over IPv4 when IPv6 is refused), and Detect reads the catalogue.
#include "DevsimProcess.h"
#include "NetnsEnv.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/Wait.h"
#include "devicelist/MainWindow.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

QJsonObject description()
{
    const QJsonObject cat { { "categories",
                                QJsonArray { QJsonObject { { "id", 7 }, { "nameEn", "Network" },
                                    { "subs",
                                        QJsonArray { QJsonObject { { "selector", 1 },
                                            { "types",
                                                QJsonArray { QJsonObject { { "id", 5 },
                                                    { "nameEn", "Static" } } } } } } } } } },
        { "runStates",
            QJsonArray {
                QJsonObject { { "nameEn", "Running" }, { "blocks", QJsonArray { "ok" } } } } } };
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "categories", 1 }, { "catalogue", cat } };
    const QJsonObject dev { { "uid", kUid }, { "password", "secret" }, { "features", 2 },
        { "version", 4 }, { "tls", tls } };
    return { { "devices", QJsonArray { dev } } };
}

const QStringList kDetectRequests { "000400000009", "0005000000090000", "000500000009000100",
    "000406000008", "000406000000" };

} // namespace

class E2eSession : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    DevsimProcess sim;

    DeviceEntry* entry()
    {
        auto it = w->devices.find(kUid);
        return it == w->devices.end() ? nullptr : &it->second;
    }
    QStringList requestsLogged(int count)
    {
        auto list = [](const QJsonObject& dev) {
            QStringList out;
            for (const QJsonValue r : dev.value("tls").toObject().value("requests").toArray())
                out << r.toObject().value("info").toString();
            return out;
        };
        sim.waitFor(
            [&](const QJsonObject& s) {
                return list(s.value("devices").toArray().at(0).toObject()).size() >= count;
            },
            DevsimProcess::settleMs);
        return list(sim.device(kUid));
    }

private slots:
    void initTestCase()
    {
        QString why;
        if (!netns::inside(&why))
            QSKIP(qPrintable(why));
    }

    void init()
    {
        resetProcessState();
        groupTable().clear();
        groupTable().addPair(-1, 0);
        dir = std::make_unique<QTemporaryDir>();
        appDirectory = dir->path();
        const MachineIdValue id = computeMachineId();
        appConfig().MachineId = id.text;
        appConfig().rawMachineId = id.raw;
        appConfig().svrPort = 6104;
        appConfig().bindNIC = netns::link(0).ipv4.toUtf8();
        localIPv4List = { netns::link(0).ipv4 };
        appConfig().noAppPassword = false;
        appConfig().password = "secret";
        registerNetConfigSession();
        rec = std::make_unique<PromptRecorder>();
        rec->dialogHandler = [](QDialog* d) {
            if (d->objectName() == QLatin1String("Login")) {
                QMetaObject::invokeMethod(d, "btnOkClick");
                return d->result();
            }
            return int(QDialog::Rejected);
        };
    }

    void cleanup()
    {
        Timeouts::setScalePercent(100);
        w.reset();
        mainWindow = nullptr;
        sim.stop();
        rec.reset();
        dialogLaunchers() = DialogLaunchers();
    }

    void configureFoundDevice_data()
    {
        QTest::addColumn<bool>("ipv6Refused");
        QTest::newRow("over link-local IPv6") << false;
        QTest::newRow("IPv4 when IPv6 is refused") << true;
    }
    void configureFoundDevice()
    {
        QFETCH(bool, ipv6Refused);
        const QString devns = netns::device(0, 0).netns;
        QVERIFY2(sim.start(description(), devns), qPrintable(sim.lastError));
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        w->searchClick();
        // Answers that come after the search's own time are still merged: the entry needs both.
        QTRY_VERIFY_WITH_TIMEOUT(entry() && !entry()->ipv4.isEmpty() && !entry()->ipv6.isEmpty(),
            DevsimProcess::settleMs);
        QVERIFY2(entry()->ipv6.startsWith("fe80:") && entry()->ipv6.contains('%'),
            qPrintable(entry()->ipv6));
        if (ipv6Refused) {
            // The same device, its configuration channel now on IPv4 only.
            sim.stop();
            QVERIFY2(sim.start(description(), devns, { "--listen", "0.0.0.0" }),
                qPrintable(sim.lastError));
        }
        w->currentDevice = entry();
        rec->clear();
        // The window read its settings at start; the session takes the test's certificates.
        appConfig().caPath = pki("ca.pem").toUtf8();
        appConfig().cliCertPath = pki("client.pem").toUtf8();
        appConfig().cliKeyPath = pki("client.key").toUtf8();
        appConfig().svrCertPath = pki("svrcert.pem").toUtf8();
        // An IPv6 attempt that fails waits out its time, and the IPv4 attempt after it gets as
        // long: short enough to wait out, long enough for a loaded machine.
        appConfig().connectTimeout = ipv6Refused ? 5 : DevsimProcess::settleMs / 1000;

        bool loggedIn = false, utf8 = true;
        int rows = -1;
        QString runState, peer;
        rec->dialogHandler = [&](QDialog* d) {
            auto* s = qobject_cast<DevNetConfig*>(d);
            if (!s)
                return int(QDialog::Rejected);
            utf8 = s->utf8Texts;
            s->moduleQuery = [] {};
            s->ui->edtCurPwd->setText(QStringLiteral("secret"));
            s->ui->rbCurrent->setChecked(true); // the device holds no certificates of ours
            s->ui->btnConnect->click();
            // From here on nothing waits for a time limit to run out: all the time a loaded
            // machine needs.
            Timeouts::setScalePercent(1000);
            loggedIn = s->transport->waitForLogin(DevsimProcess::settleMs);
            if (loggedIn) {
                peer = s->transport->socket()->peerAddress().toString();
                s->devDetect();
                rows = s->ui->tableCategory->rowCount();
                s->RefreshRunState();
                runState = s->ui->runStateInfo->toPlainText();
            }
            s->ui->btnQuit->click();
            return d->result();
        };
        w->ConfigDevice();
        QVERIFY(loggedIn);
        QVERIFY(utf8); // features bit 1: the device's texts are UTF-8
        if (ipv6Refused)
            QCOMPARE(peer, entry()->ipv4);
        else
            QVERIFY2(peer.startsWith(QLatin1String("fe80:")), qPrintable(peer));
        QCOMPARE(rows, 1);
        QCOMPARE(runState, QStringLiteral("ok"));
        QStringList boxes;
        for (const auto& p : rec->prompts)
            if (p.kind == QLatin1String("info"))
                boxes << p.text;
        QCOMPARE(boxes, QStringList());
        QCOMPARE(requestsLogged(6), kDetectRequests + QStringList { "00050600000100" });
        QCOMPARE(currentNetConfig, nullptr);
    }
};

QTEST_MAIN(E2eSession)
#include "e2e_session.moc"
