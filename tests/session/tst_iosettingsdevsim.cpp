// IO point settings against the simulated device on loopback: "Read all" by both value paths,
// an edit applied with its save flag, the write read back, and the SP list of the result.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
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
};

QTEST_MAIN(TestIoSettingsDevsim)
#include "tst_iosettingsdevsim.moc"
