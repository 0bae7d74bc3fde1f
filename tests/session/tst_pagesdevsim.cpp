// The session dialog's configuration pages against the simulated device on loopback: Connect,
// Detect, a category click and its read, edits, Apply and Save over the real TLS session, then
// the device files, blink and the reboots; the device's store is read back from its state.
#include "DevsimSession.h"
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject simItem(const char* nameEn, int type, int length, const char* valueHex, int hidden = 0,
    const QJsonArray& pieces = {})
{
    QJsonObject o { { "nameEn", nameEn }, { "type", type }, { "length", length },
        { "valueHex", valueHex }, { "hidden", hidden } };
    if (!pieces.isEmpty())
        o["pieces"] = pieces;
    return o;
}

// Category 7: a hidden selector (u16, class type 1), a string, an enum, the u8 "Level" at
// position 3 and a file item naming file 5; one sub category with class types 1 and 2.
QJsonObject description()
{
    const QJsonObject net {
        { "id", 7 }, { "name", "net" }, { "nameEn", "Network" }, { "mainItems", 5 },
        { "subs",
            QJsonArray { QJsonObject { { "selector", 0 },
                { "types",
                    QJsonArray { QJsonObject { { "id", 1 }, { "nameEn", "One" }, { "items", 1 } },
                        QJsonObject { { "id", 2 }, { "nameEn", "Two" }, { "items", 1 } } } } } } }
    };
    const QJsonObject items {
        { "categories",
            QJsonArray { QJsonObject { { "id", 7 },
                { "main",
                    QJsonArray { simItem("Sel", 4, 2, "0100", 1),
                        simItem("Name", 9, 16, "64657600000000"),
                        simItem("Mode", 12, 1, "01", 0, QJsonArray { "0,off;", "1,on" }),
                        simItem("Level", 2, 1, "02"), simItem("Cfg", 14, 2, "0500") } },
                { "subs",
                    QJsonArray { QJsonArray { QJsonArray { simItem("Speed", 4, 2, "0a00") },
                        QJsonArray { simItem("Other", 2, 1, "09") } } } } } } },
        { "files",
            QJsonArray { QJsonObject { { "category", 7 }, { "id", 5 }, { "content", "hello world" },
                { "desc", QJsonObject { { "type", "txt" }, { "rw", 1 }, { "en", "cfg" } } } } } }
    };
    return DevsimSession::description({ { "categories", 1 },
        { "catalogue", QJsonObject { { "categories", QJsonArray { net } } } },
        { "items", items } });
}

} // namespace

class TestPagesDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    QList<QByteArray> frames;

    QJsonObject items() const { return sim.tls().value("items").toObject(); }
    QJsonObject tlsState() const { return sim.tls(); }
    VEKOneConfig* page(int i) const { return dlg->pageLayer()->page(i); }
    void setCell(VEKOneConfig* p, const QString& name, const QString& text)
    {
        QTableWidget* t = p->table();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name)) {
                t->item(r, 1)->setText(text);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row ") + name));
    }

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
        DevsimSession::useTestCertificates();
        appConfig().debugLevel = 0;
        uiLanguageFlag = 1;
        rec->clear();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.password = "secret";
        entry.sameWithCurrent = 1;
    }
    void cleanup()
    {
        currentNetConfig = nullptr;
        dlg.reset();
        w.reset();
        mainWindow = nullptr;
        sim.stop();
        rec.reset();
    }

    void detectClickReadApplySave()
    {
        QVERIFY2(sim.startOnLoopback(description()), qPrintable(sim.lastError));
        QVERIFY(sim.connectDialog(dlg, entry, true));
        currentNetConfig = dlg.get();
        dlg->moduleQuery = [] {};
        dlg->devDetect();
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 1);

        // Item requests before a selection are refused by the device.
        QVERIFY(dlg->transport
                    ->sendAndWait('S', QByteArray::fromHex("000400000001"), DevsimProcess::settleMs)
                    .status
            == SessionTransport::RequestStatus::DeviceError);

        dlg->categoryClick(0, 1);
        QTRY_COMPARE(page(0)->items.size(), 5); // the posted read
        QTRY_COMPARE(page(1)->items.size(), 1);
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        QCOMPARE(dlg->currentCategoryId, 7);
        const QList<ConfigItem>& main = page(0)->items;
        QCOMPARE(main[1].currentValue, QByteArray("dev"));
        QCOMPARE(main[2].options, QByteArray("0,off;1,on"));
        QCOMPARE(main[3].currentValue, QByteArray::fromHex("02"));
        QVERIFY(main[4].newValue.contains("\"size\":11"));
        QCOMPARE(page(1)->classTypeId, 1);
        QCOMPARE(page(1)->items[0].currentValue, QByteArray::fromHex("0a00"));

        // Edit, Apply: the frames as they go on the wire.
        setCell(page(0), QStringLiteral("Level"), QStringLiteral("5"));
        setCell(page(1), QStringLiteral("Speed"), QStringLiteral("20"));
        dlg->transport->setFrameSink([this](const QByteArray& f) {
            frames << f;
            dlg->transport->socket()->write(f);
            dlg->transport->socket()->flush();
        });
        dlg->ui->btnWrite->click();
        QCOMPARE(rec->texts(), QStringList { "Update config 2 success,0 failed." });
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0], QByteArray("~01000053200E01040003000005FAF3\r"));
        // Sub page 1, class type 1 (the first): 01 05 00 00 00 00 01 00, then 20 as u16.
        QCOMPARE(frames[1], QByteArray("~01000053B01401050000000001001400F9D4\r"));
        rec->clear();
        dlg->ui->btnSave->click();
        QCOMPARE(rec->texts(), QStringList { "Device configure saved." });
        QVERIFY(sim.waitFor(
            [](const QJsonObject& s) {
                return s.value("devices").toArray().at(0).toObject().value("tls").toObject().value(
                           "saves")
                    == 1;
            },
            DevsimProcess::settleMs));
        const QJsonObject values = items().value("values").toObject();
        QCOMPARE(values.value("7/0/0/3").toString(), QStringLiteral("05"));
        QCOMPARE(values.value("7/1/0/0").toString(), QStringLiteral("1400"));
        QCOMPARE(values.value("7/0/0/1").toString(), QStringLiteral("64657600000000"));
        QVERIFY(tlsState().value("violations").toArray().isEmpty());

        // Device files: read file 5, then replace it; the new information reports its size.
        rec->clear();
        w->readFileFromDevice(5, 11, nullptr);
        QVERIFY(w->transferOk);
        QCOMPARE(w->transferBuffer, QByteArray("hello world"));
        QByteArray content(1000, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i % 97);
        w->transferBuffer = content;
        w->writeFileToDevice(5, nullptr);
        QVERIFY(w->transferOk);
        QVERIFY2(
            w->transferInfo.contains(QLatin1String("\"size\":1000")), qPrintable(w->transferInfo));
        QVERIFY(sim.waitFor(
            [](const QJsonObject& s) {
                return s.value("devices")
                           .toArray()
                           .at(0)
                           .toObject()
                           .value("tls")
                           .toObject()
                           .value("items")
                           .toObject()
                           .value("files")
                           .toObject()
                           .value("7/5")
                           .toObject()
                           .value("size")
                    == 1000;
            },
            DevsimProcess::settleMs));
        QCOMPARE(QByteArray::fromHex(items()
                                         .value("files")
                                         .toObject()
                                         .value("7/5")
                                         .toObject()
                                         .value("hex")
                                         .toString()
                                         .toLatin1()),
            content);
        QVERIFY(rec->prompts.isEmpty());

        // Blink on and off, then the two reboots; the second ends the session.
        dlg->ui->btnBlink->click();
        QVERIFY(sim.waitFor([this](const QJsonObject&) { return items().value("blink").toBool(); },
            DevsimProcess::settleMs));
        dlg->ui->btnBlink->click();
        QVERIFY(sim.waitFor(
            [this](const QJsonObject&) { return items().value("blinkCommands").toInt() == 2; },
            DevsimProcess::settleMs));
        QVERIFY(!items().value("blink").toBool());
        dlg->transport->setFrameSink({});
        dlg->ui->btnReboot->click();
        dlg->ui->btnRebootSys->click();
        QVERIFY(sim.waitFor(
            [this](const QJsonObject&) { return tlsState().value("reboots").toInt() == 2; },
            DevsimProcess::settleMs));
        QTRY_VERIFY(!dlg->transport->isConnected());
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 0);
        QVERIFY(dlg->configPages.isEmpty() || !dlg->configPages.first());
        QCOMPARE(rec->texts(),
            QStringList({ "Device configure saved and rebooting!",
                "Device system rebooting, wait at least 1 minute !" }));
    }
};

QTEST_MAIN(TestPagesDevsim)
#include "tst_pagesdevsim.moc"
