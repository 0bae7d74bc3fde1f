// The whole road through the real main window: over the network the simulated device is found,
// configured, connected, detected, a category read, changed, applied and saved, its modules and
// scripts queried and its template exported; over a pty the serial page connects, detects,
// reads, applies and saves. What the simulators hold afterwards is what counts.
#include "ConsoleSim.h"
#include "DevsimProcess.h"
#include "MainWindowFixture.h"
#include "NetnsEnv.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/Wait.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"
#include "ui_MainWindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two slots each drive a MainWindow against a simulator and then compare the simulator's own
// record with what was typed into the window. prepare() sets up the state of one test, the slot
// starts its simulator before it builds the window, and cleanup() takes it all down again. Dialogs
// are answered by the recorder's dialogHandler, so the whole session walk runs inside the call to
// ConfigDevice(). A failed check in a helper returns only from that helper, which is why the slots
// ask QTest::currentTestFailed() before they go on.
const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");
// The exported template is compared with this after both are parsed, so spacing and key order in
// the exported file do not matter.
const QByteArray kDocument = R"({"config":{"section_Config":{"host name":"dev-a","DHCP":1}}})";

// The simulator and the window take their certificates from this one directory, and both are given
// the same ca.pem.
QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

// valueHex holds the bytes as the device keeps them, numbers low byte first: "0a00" with length 2
// is 10.
QJsonObject simItem(const char* nameEn, int type, int length, const char* valueHex, int hidden = 0)
{
    return { { "nameEn", nameEn }, { "type", type }, { "length", length }, { "valueHex", valueHex },
        { "hidden", hidden } };
}

// Category 7 with a hidden selector, a name and the u8 "Level"; one sub category of one class
// type holding "Speed". Module 3 with a label, two scripts and a JSON document.
QJsonObject description()
{
    // The counts here go with the items listed below: mainItems 3 for Sel, Name and Level, items 1
    // for Speed. Sel holds 1, which is the id of the only class type.
    const QJsonObject net { { "id", 7 }, { "nameEn", "Network" }, { "mainItems", 3 },
        { "subs",
            QJsonArray { QJsonObject { { "selector", 0 },
                { "types",
                    QJsonArray { QJsonObject {
                        { "id", 1 }, { "nameEn", "One" }, { "items", 1 } } } } } } } };
    // The subs nest three deep: sub category, then class type, then item. The simulator's value
    // keys follow the same path.
    const QJsonObject items { { "categories",
        QJsonArray { QJsonObject { { "id", 7 },
            { "main",
                QJsonArray { simItem("Sel", 4, 2, "0100", 1),
                    simItem("Name", 9, 16, "64657600000000"), simItem("Level", 2, 1, "02") } },
            { "subs",
                QJsonArray {
                    QJsonArray { QJsonArray { simItem("Speed", 4, 2, "0a00") } } } } } } } };
    // The value is "old" followed by zero bytes, which the module page must drop.
    const QJsonObject label { { "name", "Label" }, { "nameEn", "Label" }, { "type", 9 },
        { "length", 16 }, { "valueHex", "6f6c640000" } };
    // The list gives the module table two rows, so module 3 stands in row 1. Only module 3 has a
    // unit with items.
    const QJsonObject modules { { "list", QJsonArray { 0, 3 } },
        { "units",
            QJsonArray { QJsonObject {
                { "address", 3 }, { "name", "IO" }, { "items", QJsonArray { label } } } } } };
    const QJsonObject scripts { { "maxThreads", 4 }, { "maxTriggers", 4 },
        { "threads", QJsonArray { QJsonObject { { "stack", 4096 }, { "script", "print(1)" } } } },
        { "triggers", QJsonArray { QJsonObject { { "script", "t0" } } } } };
    // The JSON document goes in as a string and not as nested JSON.
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "categories", 1 },
        { "features", QJsonArray { 1, 0, 0, 0, 0, 0, 0, 0 } },
        { "catalogue", QJsonObject { { "categories", QJsonArray { net } } } }, { "items", items },
        { "modules", modules }, { "scripts", scripts },
        { "json", QJsonObject { { "document", QString::fromUtf8(kDocument) } } } };
    // The password is the one walkSession() types before it connects.
    const QJsonObject dev { { "uid", kUid }, { "password", "secret" }, { "features", 2 },
        { "version", 4 }, { "tls", tls } };
    return { { "devices", QJsonArray { dev } } };
}

// Option texts are not set here; an enum gets its optionPieces from the caller afterwards.
SimItem consoleItem(
    const QByteArray& name, quint8 type, quint16 length, const QByteArray& value, quint8 hidden = 0)
{
    SimItem i;
    i.name = name;
    i.type = type;
    i.length = length;
    i.value = value;
    i.hidden = hidden;
    return i;
}

// Category 10: a hidden selecting enum, the u16 "Port" and one sub category of one class type.
void fillConsole(ConsoleSim& sim)
{
    SimCategory net;
    net.id = 10;
    net.name = "Net";
    // Mode holds 1, low byte first, and 1 is also the id of the class type TA below.
    SimItem mode = consoleItem("Mode", 12, 2, QByteArray::fromHex("0100"), 1);
    // Put together, the two pieces read "1,A;2,B".
    mode.optionPieces = { "1,A;", "2,B" };
    // Port starts as 0x1f90, which is 8080. As the second item of the main page it is the one the
    // last checks of the serial test look for.
    net.items = { mode, consoleItem("Port", 4, 2, QByteArray::fromHex("901f")) };
    SimSub sub;
    sub.types
        = { SimClassType { 1, "TA", { consoleItem("A1", 2, 1, QByteArray::fromHex("05")) } } };
    net.subs = { sub };
    sim.categories = { net };
}

// Types a text into the value column of the first row whose label starts with name. It returns
// false when no row matches, so callers wrap it in QVERIFY: a missing row then fails at once and
// not later as a missing write.
bool setCell(VEKOneConfig* p, const QString& name, const QString& text)
{
    QTableWidget* t = p->table();
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name)) {
            t->item(r, 1)->setText(text);
            return true;
        }
    return false;
}

} // namespace

// Both slots run on the same object, so whatever one leaves in these members would reach the
// other; cleanup() has to empty them. The network test uses sim, the serial test uses console.
class E2eRoad : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    DevsimProcess sim;
    std::unique_ptr<ConsoleSim> console;

    QJsonObject tlsState() const { return sim.device(kUid).value("tls").toObject(); }
    // The simulator's record is polled until a request with exactly this hex text turns up, or
    // settleMs runs out. Index 0 is enough because description() holds a single device.
    bool logged(const QString& hex)
    {
        return sim.waitFor(
            [&](const QJsonObject& s) {
                for (const QJsonValue r : s.value("devices")
                                              .toArray()
                                              .at(0)
                                              .toObject()
                                              .value("tls")
                                              .toObject()
                                              .value("requests")
                                              .toArray())
                    if (r.toObject().value("info").toString() == hex)
                        return true;
                return false;
            },
            DevsimProcess::settleMs);
    }
    // The texts of the prompts recorded since the last rec->clear(), without dialogs and save
    // choosers. Comparing with an empty list therefore proves that no message came up in between.
    QStringList boxes() const
    {
        QStringList l;
        for (const auto& p : rec->prompts)
            if (p.kind != QLatin1String("dialog") && p.kind != QLatin1String("save"))
                l << p.text;
        return l;
    }

    void prepare()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        appConfig().noAppPassword = false;
        appConfig().debugLevel = 0;
        uiLanguageFlag = 1;
        rec = std::make_unique<PromptRecorder>();
    }

    // Everything the session dialog does on the found device, from Connect to the export.
    void walkSession(DevNetConfig* s)
    {
        s->ui->edtCurPwd->setText(QStringLiteral("secret"));
        s->ui->rbCurrent->setChecked(true);
        s->ui->btnConnect->click();
        // Detect needs a session that is logged in, and the click on Connect does not wait for
        // that.
        QVERIFY(s->transport->waitForLogin(DevsimProcess::settleMs));

        // Detect: the catalogue and the module query.
        s->devDetect();
        QCOMPARE(boxes(), QStringList());
        QCOMPARE(s->ui->tableCategory->rowCount(), 1);
        QCOMPARE(s->ui->tableModule->rowCount(), 2);
        QCOMPARE(s->ui->tableModule->item(1, 2)->text(), QStringLiteral("IO"));

        // The category click reads its pages.
        s->categoryClick(0, 1);
        // The pages fill after the click has returned, hence the wait. Page 0 is complete with 3
        // items, the hidden Sel among them, and page 1 with Speed alone.
        ConfigPages* pages = s->pageLayer();
        QVERIFY(waitUntil(
            [&] {
                return pages->page(0) && pages->page(0)->items.size() == 3 && pages->page(1)
                    && pages->page(1)->items.size() == 1;
            },
            Timeouts::scaled(6000)));
        // The device sent "dev" and four zero bytes; a text is cut at its first zero, while the
        // number below keeps both of its bytes.
        QCOMPARE(pages->page(0)->items[1].currentValue, QByteArray("dev"));
        QCOMPARE(pages->page(1)->items[0].currentValue, QByteArray::fromHex("0a00"));

        // Change, Apply, Save.
        QVERIFY(setCell(pages->page(0), QStringLiteral("Level"), QStringLiteral("5")));
        QVERIFY(setCell(pages->page(1), QStringLiteral("Speed"), QStringLiteral("20")));
        s->ui->btnWrite->click();
        // Level and Speed are the two writes. The untouched Name and the hidden Sel must not be
        // counted.
        QCOMPARE(boxes(), QStringList { "Update config 2 success,0 failed." });
        // Cleared so that the next comparison sees the message of Save alone.
        rec->clear();
        s->ui->btnSave->click();
        QCOMPARE(boxes(), QStringList { "Device configure saved." });
        rec->clear();

        // Module 3: its page read, its label changed and read back.
        s->ui->tableModule->setCurrentCell(1, 0);
        s->moduleClick(1, 0);
        s->ReadModuleCfg();
        VEKOneConfig* module = s->modulePage();
        QVERIFY(module);
        QCOMPARE(module->items.size(), 1);
        QCOMPARE(module->items[0].currentValue, QByteArray("old"));
        module->table()->item(0, 1)->setText(QStringLiteral("new"));
        s->WriteModuleCfg();
        // Read again so that the label compared below comes from the device and not from the cell
        // just typed into.
        s->ReadModuleCfg();
        QCOMPARE(module->items[0].currentValue, QByteArray("new"));
        QCOMPARE(boxes(), QStringList());

        // Scripts.
        s->ui->btnScriptQuery->click();
        QCOMPARE(boxes(), QStringList());
        QCOMPARE(s->fixScripts.value(0), (FixScript { 4096, QStringLiteral("print(1)") }));
        QCOMPARE(s->trigScripts.value(0), QStringLiteral("t0"));

        // The template export; the chooser answers with a file in the test's directory.
        rec->fileAnswers << dir->filePath("template.json");
        // The chooser is answered from fileAnswers during this call, so the answer has to be
        // queued before it.
        s->btnExportJsonClick();
        QCOMPARE(boxes(), QStringList());
    }

private slots:
    // QtTest runs this after a failed or skipped test as well, so every step must cope with
    // members that were never set. The window goes first, while its simulator still runs.
    void cleanup()
    {
        w.reset();
        // The globals are plain pointers and would otherwise point at the destroyed window and
        // dialog.
        mainWindow = nullptr;
        currentNetConfig = nullptr;
        console.reset();
        sim.stop();
        rec.reset();
        // Takes back what registerNetConfigSession() set, so the next test starts with default
        // launchers.
        dialogLaunchers() = DialogLaunchers();
        Timeouts::setScalePercent(100);
    }

    void overTheNetwork()
    {
        QString why;
        if (!netns::inside(&why))
            QSKIP(qPrintable(why));
        prepare();
        if (QTest::currentTestFailed())
            return;
        appConfig().svrPort = 6104;
        appConfig().bindNIC = netns::link(0).ipv4.toUtf8();
        localIPv4List = { netns::link(0).ipv4 };
        appConfig().password = "secret";
        registerNetConfigSession();
        // Must be in place before the window is built, which asks for the login. OK is invoked
        // with nothing typed, and other dialogs are rejected.
        rec->dialogHandler = [](QDialog* d) {
            if (d->objectName() == QLatin1String("Login")) {
                QMetaObject::invokeMethod(d, "btnOkClick");
                return d->result();
            }
            return int(QDialog::Rejected);
        };
        QVERIFY2(sim.start(description(), netns::device(0, 0).netns), qPrintable(sim.lastError));
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();

        // Find the device.
        w->searchClick();
        auto it = w->devices.find(kUid);
        QVERIFY(it != w->devices.end());
        // ConfigDevice() works on currentDevice; setting it here stands in for picking the
        // device's row.
        w->currentDevice = &it->second;
        // Set after the window is built, because the window reads its settings at start and would
        // replace these paths.
        appConfig().caPath = pki("ca.pem").toUtf8();
        appConfig().cliCertPath = pki("client.pem").toUtf8();
        appConfig().cliKeyPath = pki("client.key").toUtf8();
        appConfig().svrCertPath = pki("svrcert.pem").toUtf8();
        appConfig().connectTimeout = 2;
        // Drops the prompts of the login and the search, so that walkSession() starts with an
        // empty list.
        rec->clear();

        // Configure: the session dialog walks the road, then Quit.
        bool shown = false;
        rec->dialogHandler = [&](QDialog* d) {
            auto* s = qobject_cast<DevNetConfig*>(d);
            if (!s)
                return int(QDialog::Rejected);
            // Without this flag a dialog that never opened would let the test run on as if the
            // walk had passed.
            shown = true;
            walkSession(s);
            // Reached even when a check in walkSession() failed, so the dialog always ends and
            // ConfigDevice() returns.
            s->ui->btnQuit->click();
            return d->result();
        };
        w->ConfigDevice();
        QVERIFY(shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(currentNetConfig, nullptr);

        // What the device holds.
        QVERIFY(sim.waitFor(
            [](const QJsonObject& st) {
                // Save came last in the road, so waiting for its count first means the applied
                // values are already there when they are read below.
                return st.value("devices").toArray().at(0).toObject().value("tls").toObject().value(
                           "saves")
                    == 1;
            },
            DevsimProcess::settleMs));
        // The keys read category, page, class type, item, with page 0 for the main items:
        // "7/0/0/2" is Level and "7/1/0/0" is Speed.
        const QJsonObject values = tlsState().value("items").toObject().value("values").toObject();
        QCOMPARE(values.value("7/0/0/2").toString(), QStringLiteral("05"));
        // 20 is 0x14, stored in two bytes with the low one first.
        QCOMPARE(values.value("7/1/0/0").toString(), QStringLiteral("1400"));
        // Name was never edited and must keep even its trailing zero bytes.
        QCOMPARE(values.value("7/0/0/1").toString(), QStringLiteral("64657600000000"));
        QVERIFY(logged(QStringLiteral("0005070000010000000000"))); // thread 0, block 0
        QVERIFY(tlsState().value("violations").toArray().isEmpty());
        QFile f(dir->filePath("template.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(f.readAll()), QJsonDocument::fromJson(kDocument));
    }

    void overTheSerialConsole()
    {
        prepare();
        if (QTest::currentTestFailed())
            return;
        // This is the password the dialog handler types below; the two must stay the same.
        appConfig().appPassword = "pw";
        rec->dialogHandler = [](QDialog* d) {
            auto* e1 = d->findChild<QLineEdit*>(QStringLiteral("edtPwd1"));
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
            if (!e1 || !ok)
                return int(QDialog::Rejected);
            // -1 marks the dialog as unanswered. If the click on OK does not close it, the mark is
            // still there and the answer becomes Rejected.
            d->setResult(-1);
            e1->setText(QStringLiteral("pw"));
            ok->click();
            return d->result() == -1 ? int(QDialog::Rejected) : d->result();
        };
        console = std::make_unique<ConsoleSim>();
        QVERIFY(!console->slavePath().isEmpty());
        fillConsole(*console);
        // The state to start in has to be chosen before run().
        console->start = ConsoleSim::Command;
        console->run();
        appConfig().debugLevel = 1; // a category click asks nothing and queues no read
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);

        // Connect.
        w->cfgCommClick();
        // The pty's path is typed in and does not have to be among the ports the box lists.
        w->ui->cbComPort->setEditText(console->slavePath());
        w->ui->cbBaud->setCurrentIndex(0);
        w->ui->edtCommUser->setText(QStringLiteral("admin"));
        w->ui->edtCommPwd->setText(QString::fromUtf8(console->password));
        w->comConnect();
        QVERIFY(w->comPortOpen);
        rec->clear();

        // Detect, click the category, Read.
        w->comDetect();
        QCOMPARE(w->ui->tableCategory->rowCount(), 1);
        w->categoryClick(0, 1);
        QCOMPARE(w->comPages->currentCategoryId, 10);
        // With debugLevel 1 the click queued no read, so the values arrive only through this call.
        w->ReadCommCfg_clicked();
        VEKOneConfig* main = w->comPages->page(0);
        QVERIFY(main);
        QCOMPARE(boxes(), QStringList());

        // Change the port, Apply, Save.
        QVERIFY(setCell(main, QStringLiteral("Port"), QStringLiteral("9090")));
        w->WriteCommCfg_clicked();
        QCOMPARE(boxes(), QStringList { "Update config 1 success,0 failed." });
        rec->clear();
        w->SaveClick();
        QCOMPARE(boxes(), QStringList { "Device configure saved." });

        // The simulator's record is guarded by this lock, held here until the last comparison is
        // done.
        std::lock_guard<std::mutex> g(console->lock);
        QCOMPARE(console->writes.size(), 1);
        // Object 2 on sub page 0 is Port, the second item of the main page.
        QCOMPARE(console->writes[0].object, 2);
        QCOMPARE(console->writes[0].subPage, 0);
        // 9090 is 0x2382, sent low byte first.
        QCOMPARE(console->writes[0].value.toHex(), QByteArray("8223"));
        QCOMPARE(console->saves, 1);
    }
};

QTEST_MAIN(E2eRoad)
#include "e2e_road.moc"
