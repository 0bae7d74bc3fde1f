// The session dialog's configuration pages against the simulated device on loopback: Connect,
// Detect, a category click and its read, edits, Apply and Save over the real TLS session, then
// the device files, blink and the reboots; the device's store is read back from its state.
#include "DevsimSession.h"
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/WaitForm.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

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

// Categories 11 (seven main items, the third the u16 "MTU" of 576 to 1500), 12 (two items) and
// 13, which the device's items do not hold (its selection is refused). Rows of `replies` and
// the TLS keys of `tlsExtra` make the device misbehave.
QJsonObject pagesDescription(const QJsonArray& replies = {}, const QJsonObject& tlsExtra = {},
    const char* mtuValueHex = "dc05")
{
    const QJsonArray catalogue { QJsonObject { { "id", 11 }, { "name", "net" },
                                     { "nameEn", "Network" }, { "mainItems", 7 } },
        QJsonObject { { "id", 12 }, { "name", "sys" }, { "nameEn", "System" }, { "mainItems", 2 } },
        QJsonObject {
            { "id", 13 }, { "name", "gone" }, { "nameEn", "Gone" }, { "mainItems", 1 } } };
    QJsonObject mtu = simItem("MTU", 4, 2, mtuValueHex);
    mtu["min"] = 576;
    mtu["max"] = 1500;
    const QJsonArray net { simItem("A", 2, 1, "01"), simItem("B", 2, 1, "02"), mtu,
        simItem("D", 2, 1, "04"), simItem("E", 2, 1, "05"), simItem("F", 2, 1, "06"),
        simItem("G", 2, 1, "07") };
    const QJsonArray sys { simItem("X", 2, 1, "0a"), simItem("Y", 2, 1, "0b") };
    const QJsonObject items { { "categories",
        QJsonArray { QJsonObject { { "id", 11 }, { "main", net } },
            QJsonObject { { "id", 12 }, { "main", sys } } } } };
    QJsonObject tls { { "categories", 3 },
        { "catalogue", QJsonObject { { "categories", catalogue } } }, { "items", items },
        { "replies", replies } };
    for (auto it = tlsExtra.begin(); it != tlsExtra.end(); ++it)
        tls.insert(it.key(), it.value());
    return DevsimSession::description(tls);
}

QJsonObject row(const char* match, const QJsonObject& fields)
{
    QJsonObject r { { "class", "S" }, { "match", match } };
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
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

    // Starts the device, opens the dialog, connects and (when the device logs the tool in)
    // runs Detect.
    bool connectTo(const QJsonObject& description, bool detect = true)
    {
        if (!sim.startOnLoopback(description)) {
            qWarning("%s", qPrintable(sim.lastError));
            return false;
        }
        if (!detect) {
            // A device that never logs the tool in: connected is all there is to wait for.
            entry.ConfigPort = sim.port;
            dlg = std::make_unique<DevNetConfig>(&entry);
            dlg->setDeviceTextsUtf8(true);
            currentNetConfig = dlg.get();
            dlg->moduleQuery = [] {};
            dlg->ui->edtCurPwd->setText(QStringLiteral("secret"));
            dlg->ui->btnConnect->click();
            return dlg->transport->isConnected();
        }
        const bool loggedIn = sim.connectDialog(dlg, entry, true);
        currentNetConfig = dlg.get();
        dlg->moduleQuery = [] {};
        if (!loggedIn)
            return false;
        dlg->devDetect();
        rec->clear();
        return dlg->ui->tableCategory->rowCount() == 3;
    }
    // The 'S' requests of a TLS state, as hex.
    static QStringList requestsOf(const QJsonObject& tls)
    {
        QStringList l;
        for (const QJsonValue v : tls.value("requests").toArray())
            l << v.toObject().value("info").toString();
        return l;
    }
    QStringList requests() const { return requestsOf(tlsState()); }
    QStringList requestsWhen(const std::function<bool(const QStringList&)>& done)
    {
        return requestsOf(sim.tlsWhen([&](const QJsonObject& t) { return done(requestsOf(t)); }));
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
        QCOMPARE(sim.tlsWhen([](const QJsonObject& t) { return t.value("saves") == 1; })
                     .value("saves")
                     .toInt(),
            1);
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
        const auto file5 = [](const QJsonObject& t) {
            return t.value("items").toObject().value("files").toObject().value("7/5").toObject();
        };
        const QJsonObject stored = file5(
            sim.tlsWhen([&](const QJsonObject& t) { return file5(t).value("size") == 1000; }));
        QCOMPARE(stored.value("size").toInt(), 1000);
        QCOMPARE(QByteArray::fromHex(stored.value("hex").toString().toLatin1()), content);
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

    // A reply without the bytes its step reads says so, and shows nothing made up: the page
    // stops at that item and says how much of it was read.
    void shortReplies_data()
    {
        QTest::addColumn<QJsonArray>("replies");
        QTest::addColumn<QString>("mtuValue");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("items");
        QTest::newRow("value without value bytes")
            << QJsonArray() << QString()
            << "Read configure item3's value reply too short (6 bytes, 8 expected)." << 2;
        QTest::newRow("one value byte for two")
            << QJsonArray { row("000400020000", { { "info", "05" } }) } << QStringLiteral("dc05")
            << "Read configure item3's value reply too short (7 bytes, 8 expected)." << 2;
        QTest::newRow("descriptor of 40 bytes")
            << QJsonArray { row("000400010001", { { "info", QString(80, QLatin1Char('4')) } }) }
            << QStringLiteral("dc05")
            << "Read configure item2 reply too short (46 bytes, 115 expected)." << 1;
    }
    void shortReplies()
    {
        QFETCH(QJsonArray, replies);
        QFETCH(QString, mtuValue);
        QFETCH(QString, box);
        QFETCH(int, items);
        const QByteArray mtu = mtuValue.toLatin1();
        QVERIFY(connectTo(pagesDescription(replies, {}, mtu.constData())));
        dlg->categoryClick(0, 1);
        QTRY_COMPARE(rec->texts(), QStringList { box });
        QCOMPARE(page(0)->items.size(), items);
        QCOMPARE(page(0)->readState(), QStringLiteral("Read %1 of 7 items.").arg(items));
        QCOMPARE(page(0)->table()->rowCount(), items);
    }

    // After a refused selection the device still has its category, whose pages are gone: a
    // click on it selects and reads it again.
    void refusedSelectionThenTheCurrentCategory()
    {
        QVERIFY(connectTo(pagesDescription()));
        dlg->categoryClick(0, 1);
        QTRY_COMPARE(page(0)->items.size(), 7);
        dlg->categoryClick(2, 1);
        QCOMPARE(
            rec->texts(), QStringList { "Change device current category return error code 4." });
        QVERIFY(dlg->configPages.isEmpty());
        QCOMPARE(dlg->currentCategoryId, 11);
        dlg->categoryClick(0, 1);
        QTRY_VERIFY(page(0) && page(0)->items.size() == 7);
        QCOMPARE(page(0)->items[2].currentValue, QByteArray::fromHex("dc05"));
        const QStringList sent = requestsWhen(
            [](const QStringList& l) { return l.count(QStringLiteral("0104000b0009")) == 2; });
        QCOMPARE(sent.count(QStringLiteral("0104000b0009")), 2);
        QCOMPARE(rec->prompts.size(), 1);
    }

    // A device that confirms another category than the one clicked: no page of the clicked one
    // is filled from it; the confirmed one is the device's current category.
    void otherCategoryConfirmed()
    {
        const QJsonObject faults { { "pageFaults",
            QJsonObject { { "confirmInstead", QJsonObject { { "11", 12 } } } } } };
        QVERIFY(connectTo(pagesDescription({}, faults)));
        dlg->categoryClick(0, 1);
        QCoreApplication::processEvents(); // a posted read would start now
        QCOMPARE(rec->texts(),
            QStringList { "Change device current category: the device confirmed category 12 "
                          "instead of 11." });
        QVERIFY(dlg->configPages.isEmpty());
        QCOMPARE(dlg->currentCategoryId, 12);
        // Its own row reads it.
        rec->clear();
        dlg->categoryClick(1, 1);
        QTRY_VERIFY(page(0) && page(0)->items.size() == 2);
        QCOMPARE(page(0)->items[1].currentValue, QByteArray::fromHex("0b"));
        QVERIFY(rec->prompts.isEmpty());
        // Between the two selections nothing was asked: no item of category 11 was read.
        const QStringList sent = requestsWhen(
            [](const QStringList& l) { return l.contains(QStringLiteral("0104000c0009")); });
        const int first = int(sent.indexOf(QStringLiteral("0104000b0009")));
        QVERIFY(first >= 0);
        QCOMPARE(sent.value(first + 1), QStringLiteral("0104000c0009"));
    }

    // A value that comes after its wait: one box, and the page says it holds 3 of its 7 items.
    void lateValue()
    {
        QVERIFY(connectTo(
            pagesDescription({ row("000400030000", { { "delayMs", 2500 }, { "info", "04" } }) })));
        dlg->categoryClick(0, 1);
        QTRY_COMPARE(rec->texts(), QStringList { "Read configure item4's value no return." });
        QTRY_VERIFY(dlg->waitForm->isHidden());
        QCOMPARE(page(0)->items.size(), 3);
        QCOMPARE(page(0)->readState(), QStringLiteral("Read 3 of 7 items."));
        QVERIFY(!page(0)->findChild<QLabel*>(QStringLiteral("lbReadState"))->isHidden());
    }

    // The connection ends during a page read: one box says so, and the dialog is back at
    // Connect.
    void disconnectDuringRead()
    {
        QVERIFY(connectTo(pagesDescription({ row("000400030000", { { "disconnectAfter", 0 } }) })));
        dlg->categoryClick(0, 1);
        QTRY_VERIFY(!dlg->transport->isConnected());
        QTRY_VERIFY(dlg->waitForm->isHidden());
        QCoreApplication::processEvents();
        QCOMPARE(rec->texts(),
            QStringList { "Read configure item4's value no return. The connection ended during "
                          "the request." });
        QCOMPARE(dlg->ui->btnConnect->text(), QStringLiteral("Connect"));
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 0);
    }

    // Before the device has accepted the login nothing can be asked: the box says the request
    // was not sent, and why.
    void requestBeforeLoginNotSent()
    {
        QVERIFY(connectTo(pagesDescription({}, { { "challenge", false } }), false));
        dlg->devInfo.categoryCount = 3;
        dlg->devDetect();
        QCOMPARE(rec->texts(),
            QStringList { "Query device categorys was not sent. The device has not accepted the "
                          "login yet." });
        QVERIFY(requests().isEmpty());
    }

    // What a clamped edit shows is what the device receives.
    void clampedEditIsWhatIsWritten()
    {
        QVERIFY(connectTo(pagesDescription()));
        dlg->categoryClick(0, 1);
        QTRY_COMPARE(page(0)->items.size(), 7);
        QTableWidget* t = page(0)->table();
        t->model()->setData(t->model()->index(2, 1), QStringLiteral("100"), Qt::EditRole);
        QCOMPARE(t->item(2, 1)->text(), QStringLiteral("576"));
        dlg->ui->btnWrite->click();
        QCOMPARE(rec->texts(), QStringList { "Update config 1 success,0 failed." });
        const auto value = [](const QJsonObject& t) {
            return t.value("items").toObject().value("values").toObject().value("11/0/0/2");
        };
        QCOMPARE(
            value(sim.tlsWhen([&](const QJsonObject& t) { return value(t) == "4002"; })).toString(),
            QStringLiteral("4002"));
    }
};

QTEST_MAIN(TestPagesDevsim)
#include "tst_pagesdevsim.moc"
