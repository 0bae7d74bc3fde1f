// The "IO state" tab against the simulated device on loopback: the module query that Detect
// runs, the module page read and written, the IO value texts and a script module's restart.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QTableWidget>
#include <QtTest>

namespace {

QJsonObject modules()
{
    const QJsonObject mode { { "name", "Mode" }, { "nameEn", "Mode" }, { "type", 12 },
        { "length", 1 }, { "pieces", QJsonArray { "0,a", ";1,b", ";2,c" } }, { "valueHex", "01" } };
    const QJsonObject label { { "name", "Label" }, { "nameEn", "Label" }, { "type", 9 },
        { "length", 16 }, { "valueHex", "6f6c640000" } };
    const QJsonObject m3 { { "address", 3 }, { "dio", 6 }, { "dioItems", 2 },
        { "nameHex", "c4a3bfe9" }, { "items", QJsonArray { mode, label } },
        // GBK texts per DIO point (运行 run, 停止 stop).
        { "ioHex", QJsonArray { QJsonArray { "d4cbd0d02c", "cda3d6b92c" } } } };
    const QJsonObject m33 { { "address", 33 }, { "running", 0 }, { "name", "Lua" },
        { "terminated", false }, { "restartResult", 1 } };
    return { { "list", QJsonArray { 0, 3, 3, 33 } }, { "units", QJsonArray { m3, m33 } } };
}

QJsonObject description()
{
    return DevsimSession::description(
        { { "categories", 0 }, { "dio", 2 }, { "modules", modules() } });
}

} // namespace

class TestModulesDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;

    QStringList requests(int count)
    {
        QStringList out;
        for (const QJsonValue r : sim.requestsWhen(count))
            out << r.toObject().value("info").toString();
        return out;
    }

    // Whether the device logged the request (hex).
    bool logged(const QString& hex)
    {
        const auto has = [&](const QJsonObject& t) {
            for (const QJsonValue r : t.value("requests").toArray())
                if (r.toObject().value("info").toString() == hex)
                    return true;
            return false;
        };
        return has(sim.tlsWhen(has));
    }

private slots:
    void init()
    {
        resetProcessState();
        DevsimSession::useTestCertificates();
        uiLanguageFlag = 1;
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.sameWithCurrent = 1;
    }
    void cleanup()
    {
        dlg.reset();
        sim.stop();
        rec.reset();
    }

    void modulesOverTheSession()
    {
        QVERIFY2(sim.startOnLoopback(description()), qPrintable(sim.lastError));
        QVERIFY(sim.connectDialog(dlg, entry));

        // Detect runs the module query: 3 is asked twice, its first answer stays.
        dlg->devDetect();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        QTableWidget* t = dlg->ui->tableModule;
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("Device"));
        QCOMPARE(t->item(1, 2)->text(), QString::fromUtf8("模块"));
        QCOMPARE(t->item(2, 1)->text(), QStringLiteral("Stop"));
        QCOMPARE(t->item(2, 2)->text(), QStringLiteral("Lua"));
        QCOMPARE(dlg->ui->tableDIO->rowCount(), 2);
        QCOMPARE(requests(4).mid(0, 4),
            QStringList({ "000405000003", "00050500000303", "00050500000303", "00050500000321" }));

        // Module 3: read, change the label, read again.
        t->setCurrentCell(1, 0);
        dlg->moduleClick(1, 0);
        QCOMPARE(dlg->ui->tableDIO->rowCount(), 6);
        dlg->ReadModuleCfg();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->texts().join('|')));
        VEKOneConfig* page = dlg->modulePage();
        QVERIFY(page);
        QCOMPARE(page->items.size(), 2);
        QCOMPARE(page->items[0].options, QByteArray("0,a;1,b;2,c"));
        QCOMPARE(page->items[1].currentValue, QByteArray("old"));
        page->table()->item(1, 1)->setText(QStringLiteral("new"));
        dlg->WriteModuleCfg();
        QVERIFY(rec->prompts.isEmpty());
        dlg->ReadModuleCfg();
        QCOMPARE(page->items[1].currentValue, QByteArray("new"));
        QVERIFY(logged(QStringLiteral("010505030000026e6577")));
        QCOMPARE(sim.tls().value("written").toArray().size(), 1);

        // IO values: six DIO points in two requests, GBK texts.
        dlg->btnIORefresh();
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(dlg->ui->textEdit->toPlainText(), QString::fromUtf8("运行,停止,P2;P3;P4;P5;"));
        QVERIFY(logged(QStringLiteral("00040503000600000005")));
        QVERIFY(logged(QStringLiteral("00040503000600050001")));

        // The script module answers its restart with result 1.
        t->setCurrentCell(2, 0);
        dlg->moduleClick(2, 0);
        QVERIFY(!dlg->ui->btnModRestart->isHidden());
        dlg->RestartLuaModule();
        QCOMPARE(rec->texts(), QStringList { "Restart the script module 33 failed!" });
    }
};

QTEST_MAIN(TestModulesDevsim)
#include "tst_modulesdevsim.moc"
