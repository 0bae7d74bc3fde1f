// The session dialog against the simulated device on loopback: Connect, Detect and the run-state
// texts over the real TLS session, checked against the requests the device logged.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "session/SessionCatalogue.h"
#include "ui_DevNetConfig.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpServer>
#include <QtTest>

namespace {

QJsonObject catType(int id, const char* nameEn, int items)
{
    return { { "id", id }, { "nameHex", "c0e0d0cd" }, { "nameEn", nameEn }, { "items", items } };
}

// Two categories, the first with sub categories of 2 and 3 class types; GBK device names
// (网络 network, 系统 system, 运行 run).
QJsonObject catalogue(const QJsonArray& runStates)
{
    const QJsonObject net { { "reserved", 1 }, { "id", 7 }, { "nameHex", "cdf8c2e7" },
        { "nameEn", "Network" }, { "mainItems", 12 },
        { "subs",
            QJsonArray {
                QJsonObject { { "selector", 3 },
                    { "types", QJsonArray { catType(1, "Static", 4), catType(-2, "DHCP", 1) } } },
                QJsonObject { { "selector", 9 },
                    { "types",
                        QJsonArray { catType(10, "None", 0), catType(11, "PPP", 6),
                            catType(12, "L2TP", 8) } } } } } };
    const QJsonObject sys { { "id", 300 }, { "nameHex", "cfb5cdb3" }, { "nameEn", "System" },
        { "mainItems", 5 } };
    return { { "categories", QJsonArray { net, sys } }, { "runStates", runStates } };
}

QJsonObject description(int categories, const QJsonObject& cat, const QJsonArray& replies = {})
{
    return DevsimSession::description(
        { { "categories", categories }, { "catalogue", cat }, { "replies", replies } });
}

QJsonArray defaultRunStates()
{
    return { QJsonObject { { "nameHex", "d4cbd0d0" }, { "nameEn", "Running" },
                 { "blocksHex", QJsonArray { "6f6e65", "d4cbd0d0", "21" } } },
        QJsonObject { { "name", "m" }, { "nameEn", "Memory" }, { "blocks", QJsonArray { "x" } },
            { "flagLast", false } } };
}

} // namespace

class TestDetectDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;

    bool start(const QJsonObject& d) { return sim.startOnLoopback(d); }
    // Connect through the dialog's button and wait for the login result.
    bool connectDialog() { return sim.connectDialog(dlg, entry); }
    static QStringList classS(const QJsonArray& requests)
    {
        QStringList out;
        for (const QJsonValue r : requests)
            if (r.toObject().value("class").toString() == QLatin1String("S"))
                out << r.toObject().value("info").toString();
        return out;
    }
    // The class 'S' requests the device logged, once it has logged count of them.
    QStringList requests(int count) { return classS(sim.requestsWhen(count)); }

private slots:
    void init()
    {
        resetProcessState();
        DevsimSession::useTestCertificates();
        uiLanguageFlag = 0;
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.password = "old";
        entry.sameWithCurrent = 1;
    }
    void cleanup()
    {
        dlg.reset();
        sim.stop();
        rec.reset();
        Timeouts::setScalePercent(100);
    }

    void detectOverTheSession()
    {
        QVERIFY2(start(description(2, catalogue(defaultRunStates()))), qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        QCOMPARE(entry.password, QByteArray("secret"));
        int moduleQueries = 0;
        dlg->moduleQuery = [&] { ++moduleQueries; };
        dlg->devDetect();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(moduleQueries, 1);
        const QStringList expected { "000400000009", "000400010009", "0005000000090000",
            "000500000009000100", "000500000009000101", "0005000000090100", "000500000009010100",
            "000500000009010101", "000500000009010102", "000406000008", "000406000000",
            "000406010000" };
        QCOMPARE(requests(expected.size()), expected);

        QCOMPARE(dlg->categories.size(), 2);
        const ConfigCategory& net = dlg->categories.at(0);
        QCOMPARE(net.id, quint16(7));
        QCOMPARE(net.reserved, quint16(1));
        QCOMPARE(net.mainItemCount, quint16(12));
        QCOMPARE(net.subCategories.size(), 2);
        QCOMPARE(net.subCategories.at(0).classTypes.size(), 2);
        QCOMPARE(net.subCategories.at(1).classTypes.size(), 3);
        QCOMPARE(net.subCategories.at(0).classTypes.at(1).id, -2);
        QCOMPARE(net.subCategories.at(1).selectorIndex, quint16(9));
        QCOMPARE(net.subCategories.at(1).classTypes.at(2).nameEn, QByteArray("L2TP"));
        QCOMPARE(net.subCategories.at(1).classTypes.at(2).itemCount, quint16(8));
        QCOMPARE(dlg->ui->tableCategory->item(0, 1)->text(), QString::fromUtf8("网络"));
        QCOMPARE(dlg->ui->tableCategory->item(1, 0)->text(), QStringLiteral("300"));
        QCOMPARE(dlg->ui->cbRunStateType->itemText(0), QString::fromUtf8("运行"));

        // Run state: three blocks, the third flagged last; then a type never flagged.
        dlg->RefreshRunState();
        QCOMPARE(dlg->ui->runStateInfo->toPlainText(), QString::fromUtf8("one运行!"));
        QCOMPARE(requests(15).mid(12),
            QStringList({ "00050600000100", "00050600000101", "00050600000102" }));
        dlg->ui->cbRunStateType->setCurrentIndex(1);
        dlg->RefreshRunState();
        QCOMPARE(dlg->ui->runStateInfo->toPlainText(), QString(128, 'x'));
        const QStringList all = requests(15 + 128);
        QCOMPARE(all.size(), 15 + 128);
        QCOMPARE(all.last(), QStringLiteral("0005060100017f"));
        QVERIFY(rec->prompts.isEmpty());
    }

    void timeoutOnTheThirdCategory()
    {
        QJsonObject cat = catalogue(defaultRunStates());
        QJsonArray cats = cat.value("categories").toArray();
        cats.append(QJsonObject { { "id", 9 }, { "nameEn", "Third" } });
        cat["categories"] = cats;
        const QJsonArray dropThird { QJsonObject {
            { "class", "S" }, { "match", "000400020009" }, { "drop", -1 } } };
        QVERIFY2(start(description(2, cat, dropThird)), qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        int moduleQueries = 0;
        dlg->moduleQuery = [&] { ++moduleQueries; };
        dlg->devDetect();
        QVERIFY(rec->prompts.isEmpty());
        const int first = requests(12).size();
        QCOMPARE(first, 12);

        // Now three categories are asked for; the third never answers.
        Timeouts::setScalePercent(20);
        dlg->devInfo.categoryCount = 3;
        dlg->devDetect();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Error"));
        QCOMPARE(rec->prompts.at(0).text, QStringLiteral("Query device categorys no return."));
        QCOMPARE(moduleQueries, 1);
        QCOMPARE(dlg->categories.size(), 2);
        QCOMPARE(dlg->ui->tableCategory->rowCount(), 2);
        QCOMPARE(dlg->ui->tableCategory->item(1, 0)->text(), QStringLiteral("300"));
        QCOMPARE(classS(sim.requestsSentBefore(dlg->transport)).mid(first),
            QStringList({ "000400000009", "000400010009", "000400020009" }));
    }

    // Quit while the device holds its answer: the wait ends then, long before its timeout.
    void quitEndsARunningWait()
    {
        const QJsonArray held { QJsonObject {
            { "class", "S" }, { "match", "000400000009" }, { "holdUntilNext", true } } };
        QVERIFY2(
            start(description(2, catalogue(defaultRunStates()), held)), qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        dlg->moduleQuery = [] {};
        Timeouts::setScalePercent(6000); // a minute
        QTimer quitOnceAsked;
        connect(&quitOnceAsked, &QTimer::timeout, dlg.get(), [&] {
            if (!requests(0).isEmpty()) {
                quitOnceAsked.stop();
                dlg->ui->btnQuit->click();
            }
        });
        quitOnceAsked.start(20);
        QElapsedTimer t;
        t.start();
        dlg->devDetect();
        QVERIFY2(t.elapsed() < Timeouts::scaled(session::kCatalogueTimeoutMs) / 2,
            qPrintable(QString::number(t.elapsed())));
        QVERIFY(!quitOnceAsked.isActive());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(rec->prompts.isEmpty()); // no error box for a wait the user ended
    }

    void quitEndsAConnectAttempt()
    {
        // A peer that takes the connection and never answers the handshake; the dialog is
        // closed once it has.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        entry.ConfigPort = silent.serverPort();
        appConfig().connectTimeout = 60;
        dlg = std::make_unique<DevNetConfig>(&entry);
        connect(&silent, &QTcpServer::newConnection, dlg.get(), [this] { dlg->reject(); });
        QElapsedTimer t;
        t.start();
        dlg->ui->btnConnect->click();
        QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QVERIFY(rec->prompts.isEmpty());
        QVERIFY(!dlg->transport->isConnected());
    }
};

QTEST_MAIN(TestDetectDevsim)
#include "tst_detectdevsim.moc"
