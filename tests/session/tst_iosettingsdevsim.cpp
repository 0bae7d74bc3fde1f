// IO point settings against the simulated device on loopback: "Read all" by both value paths,
// an edit applied with its save flag, the write read back, and the SP list of the result.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "session/ModifyIOConfig.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject description()
{
    const QJsonObject name { { "name", "Name" }, { "nameEn", "Name" }, { "type", 9 },
        { "length", 6 }, { "key", "SPNAME" }, { "valueHex", "506f696e7400" } };
    const QJsonObject ctrl { { "name", "Ctrl" }, { "nameEn", "Ctrl" }, { "type", 2 },
        { "length", 1 }, { "max", 10 }, { "key", "CANCTRL" }, { "valueHex", "01" } };
    // DIO settings; the all-values data of 7 bytes comes in blocks of 5.
    const QJsonObject dio { { "settings", QJsonArray { name, ctrl } },
        { "values", QJsonObject { { "1", QJsonArray { "446f6f720000", "ff" } } } },
        { "blockSize", 5 } };
    const QJsonObject m3 { { "address", 3 }, { "dio", 2 }, { "dioItems", 2 }, { "readAll", 0 },
        { "name", "Bus" } };
    return DevsimSession::description({ { "categories", 0 }, { "dio", 1 }, { "dioItems", 2 },
        { "modules",
            QJsonObject { { "list", QJsonArray { 0, 3 } }, { "units", QJsonArray { m3 } } } },
        { "io", QJsonObject { { "kinds", QJsonArray { dio } } } } });
}

// The main unit with `mainDio` DIO points (all values in one reply) and the given modules, all
// with the two settings of description(); `replies` rows go first.
QJsonObject pointsDescription(int mainDio, const QJsonArray& units, const QJsonArray& replies)
{
    const QJsonObject name { { "name", "Name" }, { "nameEn", "Name" }, { "type", 9 },
        { "length", 6 }, { "key", "SPNAME" }, { "valueHex", "506f696e7400" } };
    const QJsonObject ctrl { { "name", "Ctrl" }, { "nameEn", "Ctrl" }, { "type", 2 },
        { "length", 1 }, { "max", 10 }, { "key", "CANCTRL" }, { "valueHex", "01" } };
    QJsonArray list { 0 };
    for (const QJsonValue u : units)
        list.append(u.toObject().value("address"));
    return DevsimSession::description({ { "categories", 0 }, { "dio", mainDio }, { "dioItems", 2 },
        { "modules", QJsonObject { { "list", list }, { "units", units } } },
        { "io",
            QJsonObject { { "kinds",
                QJsonArray { QJsonObject { { "settings", QJsonArray { name, ctrl } } } } } } },
        { "replies", replies } });
}

QJsonObject busUnit(int address, int dio, int dioItems = 2)
{
    return QJsonObject { { "address", address }, { "dio", dio }, { "dioItems", dioItems },
        { "readAll", 0 }, { "name", QStringLiteral("Bus%1").arg(address) } };
}

QJsonObject lost(const QString& match)
{
    return QJsonObject { { "class", "S" }, { "match", match }, { "drop", -1 } };
}

} // namespace

class TestIoSettingsDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    QTemporaryDir dir;

    QStringList boxes() const
    {
        QStringList out;
        for (const auto& p : rec->prompts)
            if (p.kind == QLatin1String("info"))
                out << p.text;
        return out;
    }

    bool connectTo(const QJsonObject& d)
    {
        if (!sim.startOnLoopback(d) || !sim.connectDialog(dlg, entry, true))
            return false;
        dlg->devDetect();
        return true;
    }
    // The point settings requests (groups 01 to 04) of a TLS state.
    static QStringList pointRequests(const QJsonObject& tls)
    {
        QStringList out;
        for (const QJsonValue r : tls.value("requests").toArray()) {
            const QString info = r.toObject().value("info").toString();
            const QString group = info.mid(4, 2);
            if (group >= QLatin1String("01") && group <= QLatin1String("04"))
                out << info;
        }
        return out;
    }
    // Waits until the device's state shows a request starting with prefix, then gives the
    // point settings requests before it.
    QStringList pointRequestsUpTo(const QString& prefix)
    {
        auto seen = [prefix](const QJsonObject& tls) {
            for (const QJsonValue r : tls.value("requests").toArray())
                if (r.toObject().value("info").toString().startsWith(prefix))
                    return true;
            return false;
        };
        const QJsonObject tls = sim.tlsWhen(seen);
        if (!seen(tls))
            return { QStringLiteral("<no %1>").arg(prefix) };
        return pointRequests(tls);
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
        entry.devName = "Dev";
    }
    void cleanup()
    {
        dlg.reset();
        sim.stop();
        rec.reset();
        Timeouts::setScalePercent(100);
    }

    void readEditApplyExport()
    {
        QVERIFY2(sim.startOnLoopback(description()), qPrintable(sim.lastError));
        QVERIFY(sim.connectDialog(dlg, entry, true));
        dlg->devDetect();
        QCOMPARE(dlg->ui->tableModule->rowCount(), 2);

        dlg->ReadAllIOConfig();
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('|')));
        // SP 1 (the main unit, all values in two blocks) has values of its own.
        const QList<ConfigItem> main = dlg->ioSettings.value(0).points[0].value(1).settings;
        QCOMPARE(main.size(), 2);
        QCOMPARE(main[0].keyText, QStringLiteral("SPNAME"));
        QCOMPARE(main[0].currentValue, QByteArray("Door\0\0", 6));
        QCOMPARE(main[1].currentValue, QByteArray::fromHex("ff"));
        QCOMPARE(dlg->ioSettings.value(3).points[0].value(2).settings[1].currentValue,
            QByteArray::fromHex("01"));
        QCOMPARE(dlg->ui->propertyDIO->item(0, 1)->text(), QStringLiteral("Door"));

        // Module 3, point 2 (SP 3): control 1 -> 4.
        dlg->ui->tableModule->setCurrentCell(1, 0);
        dlg->moduleClick(1, 0);
        dlg->ui->tabIO->setCurrentWidget(dlg->ui->tabDIO);
        dlg->ui->tableDIO->setCurrentCell(1, 1);
        rec->dialogHandler = [](QDialog* d) {
            auto* editor = qobject_cast<ModifyIOConfig*>(d);
            editor->grid->table()->item(1, 1)->setText(QStringLiteral("4"));
            editor->btn_accepted();
            return editor->result();
        };
        dlg->ModifyIOClick();
        QCOMPARE(dlg->ui->tableDIO->item(1, 0)->text(), QStringLiteral("*"));
        dlg->ApplyIOCfgChanges();
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('|')));
        QCOMPARE(sim.tlsWhen([](const QJsonObject& t) {
                        return t.value("ioSaveFlags").toArray() == QJsonArray { "0:3" };
                    })
                     .value("ioSaveFlags")
                     .toArray(),
            QJsonArray { "0:3" });
        QCOMPARE(dlg->ui->tableDIO->item(1, 0)->text(), QString());

        // Read back: the device kept the write.
        dlg->ReadAllIOConfig();
        QCOMPARE(dlg->ioSettings.value(3).points[0].value(2).settings[1].currentValue,
            QByteArray::fromHex("04"));

        const QString path = dir.filePath(QStringLiteral("sp.sps"));
        rec->fileAnswers << path;
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnExportSpList();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("\r\n[M1_DIO]\r\nDIO1_NAME=Door\r\nDIO1_CTRL=-1\r\n"));
        QVERIFY(text.contains("\r\n[M2_DIO]\r\nDIO1_NAME=Point\r\nDIO1_CTRL=1\r\nDIO2_NAME="
                              "Point\r\nDIO2_CTRL=4\r\n"));
    }

    // Lost replies cost only their points: the later points and modules are still read, and one
    // box names what is missing.
    void lostRepliesCostOnlyTheirPoints()
    {
        // SP 2 (main unit, all values), SP 4 (module 3's first point, its first value).
        QVERIFY2(connectTo(pointsDescription(3, { busUnit(3, 2), busUnit(5, 1) },
                     { lost("00050102000400"), lost("00050104000001") })),
            qPrintable(sim.lastError));
        QCOMPARE(dlg->ui->tableModule->rowCount(), 3);
        dlg->ReadAllIOConfig();
        QCOMPARE(boxes(),
            QStringList { "The settings of M0 DIO2, M3 DIO1 were not read.\r\nRead addr(0) "
                          "type(0) SP(2) allcfg no return." });
        QCOMPARE(dlg->ioSettings.keys(), QList<quint8>({ 0, 3, 5 }));
        QCOMPARE(dlg->ioSettings.value(0).points[0].value(3).settings[0].currentValue,
            QByteArray("Point\0", 6));
        QCOMPARE(dlg->ioSettings.value(5).points[0].value(1).settings[1].currentValue,
            QByteArray::fromHex("01"));
        QVERIFY(dlg->ioSettings.value(3).points[0].value(1).notRead);

        const QString path = dir.filePath(QStringLiteral("lost.sps"));
        rec->fileAnswers << path;
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnExportSpList();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("\r\n[M3_DIO]\r\nDIO1_NAME=Point\r\nDIO1_CTRL=1\r\n"));
    }

    // A device that stops answering ends "Read all" after three requests without a reply.
    void silentDeviceEndsReadAll()
    {
        QVERIFY2(connectTo(pointsDescription(1, { busUnit(3, 4), busUnit(5, 1) },
                     { lost("0005010300"), lost("0005010400"), lost("0005010500") })),
            qPrintable(sim.lastError));
        dlg->ReadAllIOConfig();
        QCOMPARE(boxes(),
            QStringList { "The device stopped answering. The settings of M3 DIO2-DIO4, M5 DIO1 "
                          "were not read.\r\nRead addr(3) type(0) SP(3) cfg(1) value no "
                          "return." });
        QCOMPARE(dlg->ioSettings.keys(), QList<quint8>({ 0, 3 }));
        // Module 5 is never asked: the last request is module 3's fourth point.
        dlg->readModuleIoValues(0, 0, 0, 1);
        QCOMPARE(pointRequestsUpTo("000405000006").last(), QStringLiteral("00050105000001"));
    }

    // SP numbers travel as u16: points past 65535 are refused before anything is asked, not
    // wrapped onto the first ones.
    void moreThan65535PointsAreRefused()
    {
        QVERIFY2(connectTo(pointsDescription(0, { busUnit(3, 65535, 0), busUnit(5, 2) }, {})),
            qPrintable(sim.lastError));
        dlg->ReadAllIOConfig();
        QCOMPARE(boxes(),
            QStringList { "The modules hold 65537 DIO points in all, but SP numbers go only up "
                          "to 65535. Nothing was read." });
        QVERIFY(dlg->ioSettings.isEmpty());
        // A request after it: once the device has it, it has everything "Read all" sent.
        dlg->readModuleIoValues(0, 0, 0, 1);
        QCOMPARE(pointRequestsUpTo("000405000006"), QStringList());
    }
};

QTEST_MAIN(TestIoSettingsDevsim)
#include "tst_iosettingsdevsim.moc"
