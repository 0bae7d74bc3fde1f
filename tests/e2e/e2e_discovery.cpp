// Discovery and commands of the real main window against the simulated device.
#include "DevsimProcess.h"
#include "NetnsEnv.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/Startup.h"
#include "core/Wait.h"
#include "devicelist/DragTableWidget.h"
#include "devicelist/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDateTime>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Every description built by oneDevice carries this uid, so the window's entry and the simulator's
// state can be looked up by the same key.
const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

// The device is taken by value, so the caller's object stays as it was. A uid already in it would
// be replaced.
QJsonObject oneDevice(QJsonObject device)
{
    device.insert(QStringLiteral("uid"), kUid);
    return QJsonObject { { QStringLiteral("devices"), QJsonArray { device } } };
}

// misbehave("timeSync", { { "drop", 2 } }) gives { "timeSync": { "drop": 2 } }, which the tests
// put under the device's "misbehave" key.
QJsonObject misbehave(const QString& kind, const QJsonObject& how)
{
    return QJsonObject { { kind, how } };
}

// Entries of the simulator's log for one request type.
QList<QJsonObject> logEntries(const DevsimProcess& sim, int type)
{
    // Keeps the order of the log. An entry without a type reads as 0, which matches none of the
    // types the tests ask for.
    QList<QJsonObject> out;
    for (const auto& v : sim.receivedLog()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("type")).toInt() == type)
            out << o;
    }
    return out;
}

} // namespace

// Drives a real MainWindow against a simulator in another process. A typical test calls startSim
// with a description, then makeWindow, clicks through the window's own methods, and compares three
// things: the device entry, the prompts caught by rec, and the datagrams the simulator logged.
// init fills the global configuration before the window is built, and cleanup takes window and
// simulator down again, so each test starts from fresh state.
class E2eDiscovery : public QObject
{
    Q_OBJECT
private:
    // Backs appDirectory for one test. init replaces it, which deletes the old directory, but only
    // after cleanup has destroyed the window that used it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    DevsimProcess sim;

    // rec must already exist with its dialog handler, as init leaves it. It is cleared last, so
    // that prompts raised while the window is built do not show up in the titles a test compares.
    // The global mainWindow only borrows the pointer, so whoever resets w must null it too.
    void makeWindow()
    {
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        rec->clear();
    }
    // Null while the window does not know the device, which is how the tests ask whether a search
    // found it. The pointer leads into the window's own map and dies with the window.
    DeviceEntry* entry()
    {
        auto it = w->devices.find(kUid);
        return it == w->devices.end() ? nullptr : &it->second;
    }
    // Remembered because a reload needs a description: syncSim sends the same one again, so the
    // devices do not change.
    QJsonObject simDescription;
    void startSim(const QJsonObject& description, int link = 0)
    {
        simDescription = description;
        QVERIFY2(sim.start(description, netns::device(link, 0).netns), qPrintable(sim.lastError));
    }
    // The simulator answers a reload with a fresh state write made after what it received, so
    // the log read next is complete however busy the machine is.
    void syncSim()
    {
        if (!sim.reload(simDescription))
            qWarning("the simulator did not reload: %s", qPrintable(sim.lastError));
    }
    // Only the fixture's simulator can be synced here, since simDescription belongs to it. A test
    // with simulators of its own has to reload them itself, as multicastPerInterface does.
    QList<QJsonObject> logOf(DevsimProcess& s, int type)
    {
        if (&s == &sim)
            syncSim();
        return logEntries(s, type);
    }

private slots:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase skips all tests of the class, so none of them runs outside the
        // test namespaces.
        if (!netns::inside(&why))
            QSKIP(qPrintable(why));
        // The tool's own timeouts: answers must come within them on a busy machine too.
    }

    void init()
    {
        // Comes first, because the lines below fill the same process-wide state that it resets.
        resetProcessState();
        groupTable().clear();
        // Group 0 is the root, in which a newly found device appears. The restart test repeats
        // these three lines, since it builds a second window within one test.
        groupTable().addPair(-1, 0);
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        dir = std::make_unique<QTemporaryDir>();
        appDirectory = dir->path();
        const MachineIdValue id = computeMachineId();
        appConfig().MachineId = id.text;
        appConfig().rawMachineId = id.raw;
        // The port shows up again in the search payload checked by
        // searchFindsTheDeviceOnBothPaths.
        appConfig().svrPort = 6104;
        // The address of link 0, which is also the link startSim uses when none is given.
        appConfig().bindNIC = netns::link(0).ipv4.toUtf8();
        localIPv4List = { netns::link(0).ipv4 };
        appConfig().noAppPassword = false;
        appConfig().password = "current-pw";
        rec = std::make_unique<PromptRecorder>();
        // Login is confirmed through its own button slot, which runs before invokeMethod returns,
        // so result() is already final. Any other dialog is rejected; a test that needs one wraps
        // this handler and passes the rest on.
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
        // The window goes first, while the recorder can still answer a prompt it may raise and the
        // simulator is still up.
        w.reset();
        mainWindow = nullptr;
        // Also reached after multicastPerInterface, which does not start this simulator, so stop
        // has to give 0 for one that never ran.
        QCOMPARE(sim.stop(), 0);
        rec.reset();
    }

    void searchFindsTheDeviceOnBothPaths()
    {
        // The device's clock is set 172806 seconds back, two days and six seconds, and
        // timeOutOfSync is expected to be 1 for it.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        startSim(oneDevice({ { "name", "Alpha" }, { "serial", "SN-1" }, { "version", 3 },
            { "features", 2 }, { "configPort", 5608 }, { "password", "current-pw" },
            { "date", "2026-11-30" }, { "clock", double(now - 172801 - 5) } }));
        makeWindow();
        w->searchClick();
        DeviceEntry* e = entry();
        QVERIFY(e);
        // 3 means heard over both IPv4 and IPv6. The device in retriesCarryOneSequence answers on
        // IPv4 alone and is expected to give 1.
        QCOMPARE(int(e->ipFlag), 3);
        QCOMPARE(e->ipv4, netns::device(0, 0).ipv4);
        QCOMPARE(e->ipv6, netns::device(0, 0).ipv6);
        QCOMPARE(e->devName, QByteArray("Alpha"));
        QCOMPARE(e->devSerial, QByteArray("SN-1"));
        QCOMPARE(int(e->version), 3);
        QCOMPARE(int(e->ConfigPort), 5608);
        QCOMPARE(e->dateText, QStringLiteral("2026-11-30"));
        QCOMPARE(int(e->timeOutOfSync), 1);
        QCOMPARE(int(e->isNew), 1);
        // The password check found the tool's current password.
        QCOMPARE(e->password, QByteArray("current-pw"));
        QCOMPARE(int(e->isFactoryPwd), 0);
        // The password check was the one acknowledged command so far and moved the counter from 0
        // to 1. A version 1 device gets no check and is still at 0 after a search, as
        // blinkAndTimeSync relies on.
        QCOMPARE(e->sequence, quint32(1));
        QVERIFY(w->ui->btnSearch->isEnabled());
        // The search datagram is 55 bytes, announces port 6104 and the language byte.
        const QList<QJsonObject> searches = logOf(sim, 0xFF);
        QVERIFY(!searches.isEmpty());
        for (const auto& s : searches) {
            QCOMPARE(s.value("length").toInt(), 55);
            // 17d8 is port 6104 with the high byte first, 23 * 256 + 216, and ff is the language
            // byte.
            QCOMPARE(s.value("payload").toString(), QStringLiteral("17d8ff"));
        }
    }

    void passwordCheck_data()
    {
        QTest::addColumn<QString>("devicePassword");
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("found");
        QTest::addColumn<int>("factory");
        QTest::addColumn<int>("prev");
        // The request is 48 bytes without a previous password and 64 with one, so setting
        // prevPassword adds 16 bytes whatever the device's real password is.
        QTest::addColumn<int>("payloadBytes");
        QTest::newRow("older factory")
            << "quendrax" << QByteArray() << QByteArray("quendrax") << 1 << 0 << 48;
        QTest::newRow("current factory")
            << "pelnarix" << QByteArray() << QByteArray("pelnarix") << 1 << 0 << 48;
        QTest::newRow("current") << "current-pw" << QByteArray("old-pw") << QByteArray("current-pw")
                                 << 0 << 0 << 64;
        QTest::newRow("previous") << "old-pw" << QByteArray("old-pw") << QByteArray("old-pw") << 0
                                  << 1 << 64;
        QTest::newRow("unknown") << "something" << QByteArray() << QByteArray() << 0 << 0 << 48;
    }
    void passwordCheck()
    {
        QFETCH(QString, devicePassword);
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, found);
        QFETCH(int, factory);
        QFETCH(int, prev);
        QFETCH(int, payloadBytes);
        appConfig().prevPassword = previous;
        startSim(oneDevice({ { "version", 2 }, { "password", devicePassword } }));
        makeWindow();
        w->searchClick();
        QVERIFY(entry());
        QCOMPARE(entry()->password, found);
        QCOMPARE(int(entry()->isFactoryPwd), factory);
        QCOMPARE(int(entry()->isPrevPwd), prev);
        const QList<QJsonObject> checks = logOf(sim, 1);
        // One datagram is expected on every row, the unknown password included: no retries and no
        // separate request per candidate.
        QCOMPARE(checks.size(), 1);
        // The log holds the payload as hexadecimal text, two characters per byte, so 48 bytes are
        // 96 characters.
        QCOMPARE(checks[0].value("payload").toString().size(), payloadBytes * 2);
        // A known password is not asked again.
        if (!found.isEmpty()) {
            w->searchClick();
            // The log still holds the check from the first search, so a count of 1 means that the
            // second search added none.
            QCOMPARE(logOf(sim, 1).size(), 1);
        }
    }

    // The other tests with version 1 devices build on this: no password check uses up a sequence
    // number or adds to their log.
    void versionOneGetsNoPasswordCheck()
    {
        startSim(oneDevice({ { "version", 1 } }));
        makeWindow();
        w->searchClick();
        QVERIFY(entry());
        QVERIFY(logOf(sim, 1).isEmpty());
    }

    void blinkAndTimeSync()
    {
        startSim(oneDevice({ { "version", 1 } }));
        makeWindow();
        w->searchClick();
        QVERIFY(entry());
        // The commands act on currentDevice. Selecting a row in the table would set it; here it is
        // set directly.
        w->currentDevice = entry();
        w->udpDevBlink();
        QVERIFY(sim.waitFor([](const QJsonObject& s) {
            return s.value("devices").toArray().at(0).toObject().value("blink").toBool();
        }));
        // Blinking leaves the counter alone, so the time sync below goes out with the same 0 and
        // only its acknowledgement raises it to 1.
        QCOMPARE(entry()->sequence, quint32(0));
        // The PC's clock is the test's: the device must get exactly its time.
        const qint64 pcTime = 1767225600;
        w->clock = [pcTime] { return pcTime; };
        w->syncTimeClick();
        QCOMPARE(rec->titles(), QStringList { QStringLiteral("Information") });
        QCOMPARE(rec->texts(),
            QStringList { QStringLiteral("The local time has been synchronized to the device") });
        QCOMPARE(entry()->sequence, quint32(1));
        // logOf syncs by itself, but the device's state is read directly here, so the reload has
        // to come first.
        syncSim();
        const QJsonObject dev = sim.device(kUid);
        const QJsonArray syncs = dev.value("timeSyncs").toArray();
        QCOMPARE(syncs.size(), 1);
        // JSON numbers are doubles, which hold whole seconds of this size exactly, so the cast
        // loses nothing.
        QCOMPARE(qint64(syncs[0].toDouble()), pcTime);
        // Blink and the time sync after it carry the same sequence; the datagrams are 54 and 60.
        const QList<QJsonObject> blinks = logOf(sim, 4);
        const QList<QJsonObject> times = logOf(sim, 3);
        QCOMPARE(blinks.size(), 1);
        QCOMPARE(times.size(), 1);
        QCOMPARE(blinks[0].value("sequence").toInt(), times[0].value("sequence").toInt());
        QCOMPARE(blinks[0].value("length").toInt(), 54);
        QCOMPARE(times[0].value("length").toInt(), 60);
        // Heard over IPv6 as well: commands go by IPv6 unicast.
        QCOMPARE(times[0].value("family").toInt(), 6);
        w->udpDevStopBlink();
        QVERIFY(sim.waitFor([](const QJsonObject& s) {
            return !s.value("devices").toArray().at(0).toObject().value("blink").toBool();
        }));
    }

    void retriesCarryOneSequence_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<bool>("resetDuringWait");
        QTest::addColumn<quint32>("after");
        // Past 255 the sequence is still matched at its full 16 bits.
        QTest::newRow("past 255") << quint32(511) << false << quint32(512);
        // A search answer merged while the retries run resets the entry's counter; the later
        // copies still carry, and wait for, the sequence the command started with.
        QTest::newRow("counter reset during the wait") << quint32(7) << true << quint32(1);
    }
    // The device drops the first two copies and answers the third, so three log entries are
    // expected, all with the starting sequence. In the second row the command starts at 7, the
    // counter is set to 0 during the wait, and the acknowledgement then raises it to 1, not to 8.
    void retriesCarryOneSequence()
    {
        QFETCH(quint32, start);
        QFETCH(bool, resetDuringWait);
        QFETCH(quint32, after);
        startSim(oneDevice({ { "version", 1 }, { "answerOn", "ipv4" },
            { "misbehave", misbehave("timeSync", { { "drop", 2 } }) } }));
        makeWindow();
        w->searchClick();
        QVERIFY(entry());
        QCOMPARE(int(entry()->ipFlag), 1);
        w->currentDevice = entry();
        entry()->sequence = start;
        // The timer fires inside syncTimeClick, whose wait keeps the event loop running. With the
        // window as context it cannot fire once the window is gone.
        if (resetDuringWait)
            QTimer::singleShot(50, w.get(), [&] { entry()->sequence = 0; });
        w->syncTimeClick();
        QCOMPARE(rec->titles(), QStringList { QStringLiteral("Information") });
        const QList<QJsonObject> times = logOf(sim, 3);
        QCOMPARE(times.size(), 3);
        for (const auto& t : times) {
            QCOMPARE(t.value("sequence").toInt(), int(start));
            // A device heard on IPv4 alone gets its commands by broadcast, unlike the IPv6 unicast
            // checked in blinkAndTimeSync.
            QCOMPARE(t.value("to").toString(), QStringLiteral("255.255.255.255"));
        }
        QCOMPARE(entry()->sequence, after);
    }

    void noAcknowledgement()
    {
        startSim(oneDevice(
            { { "version", 1 }, { "misbehave", misbehave("timeSync", { { "ack", false } }) } }));
        makeWindow();
        w->searchClick();
        QVERIFY(entry());
        w->currentDevice = entry();
        w->syncTimeClick();
        QCOMPARE(rec->titles(), QStringList { QStringLiteral("Fail") });
        // Three copies are sent before the window gives up. Without an acknowledgement the counter
        // stays where it was.
        QCOMPARE(logOf(sim, 3).size(), 3);
        QCOMPARE(entry()->sequence, quint32(0));
    }

    void lateAcknowledgementEndsTheWait()
    {
        // The answer to the first copy comes after its try, when the second copy arrives: it
        // ends the second try, which carries the same sequence, so no third copy goes out.
        startSim(oneDevice({ { "version", 1 }, { "answerOn", "ipv4" },
            { "misbehave", misbehave("timeSync", { { "holdUntilNext", true } }) } }));
        makeWindow();
        w->searchClick();
        w->currentDevice = entry();
        w->syncTimeClick();
        QCOMPARE(rec->titles(), QStringList { QStringLiteral("Information") });
        QCOMPARE(logOf(sim, 3).size(), 2);
    }

    void oneCommandAtATime()
    {
        // While the password check waits, a time sync must not take over the pending slot.
        startSim(oneDevice({ { "version", 2 }, { "password", "pelnarix" },
            { "misbehave", misbehave("passwordCheck", { { "delayMs", 300 } }) } }));
        makeWindow();
        // Clicked while the window waits for the check's answer, which the device holds 300 ms.
        bool fired = false;
        // searchClick does not return before the check is over, so the second command has to come
        // from a timer that fires during its wait.
        QTimer syncOnceChecking;
        connect(&syncOnceChecking, &QTimer::timeout, w.get(), [&] {
            // Both conditions are needed: a command must be waiting, and the search answer must
            // already have made the entry that becomes currentDevice.
            if (!w->commandRunning || !entry())
                return;
            // Stopped before the click, so that the timer cannot enter this slot again should the
            // click run the event loop.
            syncOnceChecking.stop();
            fired = true;
            w->currentDevice = entry();
            w->syncTimeClick();
        });
        syncOnceChecking.start(10);
        w->searchClick();
        // Shows that the click really fell into the wait; without it the empty log below would
        // prove nothing.
        QVERIFY(fired);
        // The time sync is dropped and not queued: it has not gone out even after the check is
        // finished.
        QVERIFY(logOf(sim, 3).isEmpty());
        QCOMPARE(entry()->password, QByteArray("pelnarix"));
        QCOMPARE(int(entry()->isFactoryPwd), 1);
    }

    // An answer of type 254 does not count as the acknowledgement, so the command fails, yet it
    // still proves that the device is alive and updates lastHeard.
    void ignoredTypeMarksHeard()
    {
        startSim(oneDevice(
            { { "version", 1 }, { "misbehave", misbehave("timeSync", { { "type", 254 } }) } }));
        makeWindow();
        w->searchClick();
        w->currentDevice = entry();
        // Cleared after the search, so that a value above 0 can only come from what was heard
        // during the time sync.
        entry()->lastHeard = 0;
        w->syncTimeClick();
        QCOMPARE(rec->titles(), QStringList { QStringLiteral("Fail") });
        QVERIFY(entry()->lastHeard > 0);
    }

    void oddAnswers_data()
    {
        QTest::addColumn<QJsonObject>("how");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("version");
        QTest::newRow("cut below 52") << QJsonObject { { "truncate", 40 } } << false << 0;
        // The device is described as version 2, but an answer of 182 bytes is too short to tell:
        // it is still listed, with version 0. At 201 and 236 bytes the version arrives.
        QTest::newRow("182 bytes") << QJsonObject { { "length", 182 } } << true << 0;
        QTest::newRow("236 bytes") << QJsonObject { { "length", 236 } } << true << 2;
        QTest::newRow("odd length 201") << QJsonObject { { "length", 201 } } << true << 2;
        QTest::newRow("wrong digest is not checked")
            << QJsonObject { { "badDigest", true } } << true << 2;
    }
    void oddAnswers()
    {
        QFETCH(QJsonObject, how);
        QFETCH(bool, found);
        QFETCH(int, version);
        startSim(oneDevice({ { "version", 2 }, { "misbehave", misbehave("search", how) } }));
        makeWindow();
        w->searchClick();
        // Compared first, because the version can only be read when there is an entry; for the
        // answer cut to 40 bytes there must be none.
        QCOMPARE(entry() != nullptr, found);
        if (found)
            QCOMPARE(int(entry()->version), version);
    }

    void foundDeviceKeepsItsGroupAcrossRestarts()
    {
        startSim(
            oneDevice({ { "version", 2 }, { "name", "Mover" }, { "password", "current-pw" } }));
        {
            // The inner block destroys the QSettings object, which writes the file out before the
            // window is built.
            QSettings db(appDirectory + QStringLiteral("/quorin.db"), QSettings::IniFormat);
            db.setValue("Config/cpuid", appConfig().MachineId);
        }
        makeWindow();
        w->searchClick();
        QVERIFY(entry());
        QCOMPARE(w->ui->tableDevice->rowCount(), 1);

        // A new group under the root, named through the group dialog.
        auto login = rec->dialogHandler;
        // The old handler is captured by value, since the member it came from is overwritten by
        // this very assignment. The login of the second window still goes through it.
        rec->dialogHandler = [login](QDialog* d) {
            if (d->objectName() != QLatin1String("TEditGroup"))
                return login(d);
            d->findChild<QLineEdit*>(QStringLiteral("edtSSName"))->setText(QStringLiteral("Pumps"));
            QMetaObject::invokeMethod(d, "btn_accepted");
            return d->result();
        };
        // The new group goes under the current tree item, so the root is selected first.
        w->ui->treeDevGroup->setCurrentItem(w->rootItem);
        w->devGroupAdd();
        // The group just added has the highest id, which is how the test learns it; 0 is the root,
        // so it must be above that.
        const int groupId = groupTable().highestId;
        QVERIFY(groupId > 0);
        QCOMPARE(groupTable().names.value(groupId), QStringLiteral("Pumps"));

        // The drag: pressing the row makes the device current, the drop names the group.
        w->ui->tableDevice->setCurrentCell(0, 0);
        QCOMPARE(w->currentUid, kUid);
        auto* target = w->groupItems.value(groupId);
        QVERIFY(target);
        // Owned by the test. sendEvent delivers at once, so the data has to live through both
        // events and is deleted after the drop.
        QMimeData* mime = makeMoveDevMimeData(kUid);
        QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->ui->treeDevGroup->viewport(), &enter);
        // The drop position alone picks the group, so it is taken from the middle of the target's
        // row.
        const QPoint at = w->ui->treeDevGroup->visualItemRect(target).center();
        QDropEvent drop(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->ui->treeDevGroup->viewport(), &drop);
        delete mime;
        QCOMPARE(entry()->groupID, groupId);
        QCOMPARE(w->ui->tableDevice->rowCount(), 0); // the root no longer shows it

        // Restart: the window saves at exit; start-up reads the groups back.
        w.reset();
        mainWindow = nullptr;
        // Emptied, so that the new group can only come back from the database file.
        groupTable().clear();
        groupTable().addPair(-1, 0);
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        QCOMPARE(checkDeviceDatabase(appDirectory + QStringLiteral("/quorin.db"), nullptr),
            DatabaseCheck::Accepted);
        appConfig().noAppPassword = false;
        makeWindow();
        // This window has not searched yet, so the entry, its group, name and password all come
        // from what the first window saved.
        QVERIFY(entry());
        QCOMPARE(entry()->groupID, groupId);
        QCOMPARE(entry()->devName, QByteArray("Mover"));
        QCOMPARE(entry()->password, QByteArray("current-pw"));
        QVERIFY(w->groupItems.value(groupId));
        QCOMPARE(w->groupItems.value(groupId)->text(0), QStringLiteral("Pumps"));
        // The table shows the devices of the clicked group, so the one row proves that the device
        // is listed there again.
        w->devTreeItemClicked(w->groupItems.value(groupId), 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 1);
        // A new search keeps the group.
        w->searchClick();
        QCOMPARE(entry()->groupID, groupId);
    }

    void multicastPerInterface()
    {
        if (netns::linkCount() < 3)
            QSKIP("needs three links: one up, one down, one without multicast");
        DevsimProcess sims[3];
        for (int i = 0; i < 3; ++i)
            QVERIFY2(sims[i].start(oneDevice({ { "version", 1 } }), netns::device(i, 0).netns),
                qPrintable(sims[i].lastError));
        makeWindow();
        w->searchClick();
        // Does for these simulators what syncSim does for the fixture's. The zero counts below
        // mean something only when the logs are complete.
        for (auto& s : sims)
            QVERIFY(s.reload(oneDevice({ { "version", 1 } })));
        // Counts datagrams sent to the all-nodes address ff02::1. A hop limit other than 1 gives
        // -1, which equals none of the expected counts and so fails the comparison.
        auto multicasts = [](const DevsimProcess& s) {
            int n = 0;
            for (const auto& v : s.receivedLog()) {
                const QJsonObject o = v.toObject();
                if (o.value("to").toString() == QLatin1String("ff02::1")) {
                    ++n;
                    if (o.value("hopLimit").toInt() != 1)
                        return -1;
                }
            }
            return n;
        };
        QCOMPARE(multicasts(sims[0]), 1);
        QCOMPARE(multicasts(sims[1]), 0); // link down
        QCOMPARE(multicasts(sims[2]), 0); // multicast off
        // cleanup stops only the fixture's simulator, so these are stopped here and their exit
        // codes checked.
        for (auto& s : sims)
            QCOMPARE(s.stop(), 0);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc code has to be included
// below it.
QTEST_MAIN(E2eDiscovery)
#include "e2e_discovery.moc"
