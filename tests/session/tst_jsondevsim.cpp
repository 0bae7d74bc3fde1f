// JSON export and template import over the real session against the simulated device on
// loopback: the blocks it logged, a misstated size and a short slice, and the document it
// applied, compared parsed.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "session/ConfirmJsonCfg.h"
#include "session/DevNetConfig.h"
#include "ui_ConfirmJsonCfg.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A device document of exactly size bytes: its padding member takes what the rest leaves.
QByteArray documentOf(int size)
{
    const QJsonObject section { { "host name", "dev-a" }, { "DHCP", 1 }, { "EnableBacnet", 0 } };
    QJsonObject config { { "section_Config", section }, { "pad", QString() } };
    // Measured with an empty pad. Each p then adds exactly one byte, as it needs no escaping in
    // JSON: the bare document has 86 bytes, so 513 needs 427 letters. A size below the bare length
    // cannot be reached.
    const int bare = int(
        QJsonDocument(QJsonObject { { "config", config } }).toJson(QJsonDocument::Compact).size());
    config["pad"] = QString(size - bare, u'p');
    return QJsonDocument(QJsonObject { { "config", config } }).toJson(QJsonDocument::Compact);
}

QJsonObject description(const QJsonObject& json)
{
    return DevsimSession::description({ { "json", json } }, { { "version", 4 } });
}

// Keeps only the prompts of kind "info", so that other recorded kinds do not disturb the exact
// comparisons in the tests.
QStringList boxes(const PromptRecorder& rec)
{
    QStringList l;
    for (const auto& p : rec.prompts)
        if (p.kind == QLatin1String("info"))
            l << p.text;
    return l;
}

} // namespace

// Every data row starts its own simulated device with its own document. Results are checked from
// both ends: boxes and files on the tool's side, the logged requests and counters on the device's
// side.
class TestJsonDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<QTemporaryDir> dir;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;

    // The dialog is connected only once the device has started. On failure the callers print
    // sim.lastError.
    bool connectTo(const QJsonObject& json)
    {
        return sim.startOnLoopback(description(json)) && sim.connectDialog(dlg, entry);
    }
    // Waits for the "json" part of the device state to satisfy done. The state can also come back
    // without doing so, so callers still have to check the values they need.
    QJsonObject jsonState(const std::function<bool(const QJsonObject&)>& done)
    {
        return sim.tlsWhen([&](const QJsonObject& t) { return done(t.value("json").toObject()); })
            .value("json")
            .toObject();
    }
    // Cuts each request to its first 28 hex characters, 14 bytes, which is enough for the block
    // number and length compared below.
    QStringList requests()
    {
        QStringList out;
        for (const QJsonValue r : sim.tls().value("requests").toArray())
            out << r.toObject().value("info").toString().left(28);
        return out;
    }

private slots:
    void init()
    {
        resetProcessState();
        DevsimSession::useTestCertificates();
        rec = std::make_unique<PromptRecorder>();
        dir = std::make_unique<QTemporaryDir>();
        entry = DeviceEntry();
        entry.version = 4;
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.sameWithCurrent = 1;
    }
    void cleanup()
    {
        // The dialog goes first, while the device it is connected to is still running.
        dlg.reset();
        sim.stop();
        rec.reset();
        dir.reset();
    }

    // 513 is the smallest size that needs a second block: 512 bytes and then a single one.
    void exportReads513BytesIn2Blocks()
    {
        const QByteArray doc = documentOf(513);
        QCOMPARE(doc.size(), 513);
        QVERIFY2(connectTo({ { "document", QString::fromUtf8(doc) } }), qPrintable(sim.lastError));
        rec->fileAnswers << dir->filePath("out.json");
        dlg->btnExportJsonClick();
        QVERIFY2(boxes(*rec).isEmpty(), qPrintable(boxes(*rec).value(0)));
        QFile f(dir->filePath("out.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(f.readAll()), QJsonDocument::fromJson(doc));
        // The device's state may lag behind the finished export, so both reads must be counted
        // before the request list is compared.
        jsonState([](const QJsonObject& j) { return j.value("reads").toInt() == 2; });
        // The first request has no block fields. The others give block number and length,
        // little-endian: block 0 with 512 bytes (00020000), block 1 with the remaining 1.
        QCOMPARE(requests(),
            QStringList({ "00040000000d", "00040001000d0000000000020000",
                "00040001000d0100000001000000" }));
    }

    void brokenTransfersWriteNoFile_data()
    {
        QTest::addColumn<QJsonObject>("misbehave");
        QTest::addColumn<QString>("text");
        // The document has 1024 bytes but 1100 are announced, so after two full blocks a third is
        // asked for 1100 - 1024 = 76 bytes and comes back empty.
        QTest::newRow("size stated too large")
            << QJsonObject { { "reportSize", 1100 } }
            << "Read device json configure block 3 returned 0 data bytes, 76 asked.";
        // The simulator counts blocks from 0 and the message from 1, so shortBlock 0 is reported
        // as block 1.
        QTest::newRow("short slice")
            << QJsonObject { { "shortBlock", 0 } }
            << "Read device json configure block 1 returned 511 data bytes, 512 asked.";
        QTest::newRow("long slice")
            << QJsonObject { { "longBlock", 1 } }
            << "Read device json configure block 2 returned 513 data bytes, 512 asked.";
        // One byte above the limit of 16 * 1024 * 1024 = 16777216.
        QTest::newRow("size above 16 MiB")
            << QJsonObject { { "reportSize", 16777217 } }
            << "The device reports a configuration of 16777217 bytes, more than the 16777216 "
               "bytes this tool reads.";
    }
    void brokenTransfersWriteNoFile()
    {
        QFETCH(QJsonObject, misbehave);
        QFETCH(QString, text);
        QJsonObject json = misbehave;
        json.insert("document", QString::fromUtf8(documentOf(1024)));
        QVERIFY2(connectTo(json), qPrintable(sim.lastError));
        // A file name is ready, so the missing file below cannot be put down to an unanswered file
        // dialog.
        rec->fileAnswers << dir->filePath("never.json");
        dlg->btnExportJsonClick();
        QCOMPARE(boxes(*rec), QStringList { text });
        QVERIFY(!QFile::exists(dir->filePath("never.json")));
    }

    void importReachesTheDeviceWhole()
    {
        // What counts in this document is its host name dev-a, which the confirmation is told to
        // keep in place of the template's "t".
        QVERIFY2(connectTo({ { "document", QString::fromUtf8(documentOf(700)) } }),
            qPrintable(sim.lastError));
        // Members the confirmation does not know, at several levels, over three blocks.
        const QJsonObject tpl {
            { "config",
                QJsonObject {
                    { "section_Config",
                        QJsonObject { { "host name", "t" }, { "DHCP", 1 }, { "zone", "UTC+8" } } },
                    { "serial", QJsonObject { { "baud", 9600 }, { "parity", "none" } } },
                    { "text", QString(1100, u'x') } } },
            { "list", QJsonArray { 1, 2.5, QJsonValue::Null, "\u00e9" } }
        };
        QFile f(dir->filePath("t.cfg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // toJson() indents by default, so the template file has line breaks; the applied text is
        // checked below to have none.
        f.write(QJsonDocument(tpl).toJson());
        f.close();
        rec->fileAnswers << f.fileName();
        rec->dialogHandler = [](QDialog* d) {
            auto* c = qobject_cast<ConfirmJsonCfg*>(d);
            // Any other dialog is turned down here, as the cast gives null for it.
            if (!c)
                return int(QDialog::Rejected);
            // The name has to be kept before OK is clicked, because OK ends the dialog.
            c->ui->btnKeepHostName->click();
            c->ui->btnOk->click();
            return c->result();
        };
        dlg->btnImportJsonClick();
        QCOMPARE(boxes(*rec), QStringList { "Configuration template applied!" });
        const QJsonObject j
            = jsonState([](const QJsonObject& j) { return j.value("applies").toInt() == 1; });
        QCOMPARE(j.value("badWrites").toInt(), 0);
        // toObject() returns copies, so the changed section has to be put back level by level,
        // from the inside out.
        QJsonObject expected = tpl;
        QJsonObject config = expected["config"].toObject();
        QJsonObject section = config["section_Config"].toObject();
        section["host name"] = "dev-a"; // the kept device name
        config["section_Config"] = section;
        expected["config"] = config;
        const QByteArray applied = j.value("applied").toString().toUtf8();
        QCOMPARE(QJsonDocument::fromJson(applied), QJsonDocument(expected));
        QVERIFY(!applied.contains('\n'));
        // Rounds up to whole blocks of 512: 1024 bytes make 2, 1025 make 3.
        const int blocks = int((applied.size() + 511) / 512);
        QCOMPARE(j.value("writes").toInt(), blocks);
    }
};

QTEST_MAIN(TestJsonDevsim)
#include "tst_jsondevsim.moc"
