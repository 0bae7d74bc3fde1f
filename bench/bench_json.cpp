// Export and import of a large JSON configuration through the session dialog against the
// simulated device on loopback, beside two floors from the same run: the block requests times
// the mean round trip of an echoed 'S' request on the same session, and a bare QJsonDocument
// parse and write of the same document for the JSON work.
//   bench_json [--smoke]
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "session/ConfirmJsonCfg.h"
#include "session/DevNetConfig.h"
#include "session/JsonConfigTransfer.h"
#include "ui_ConfirmJsonCfg.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

// Answers the file choosers with one path and the confirmation with OK; boxes are counted.
class Answers : public PromptService
{
public:
    QString openFile, saveFile;
    int boxes = 0;
    QString lastBox;
    void infoBox(const QString&, const QString& text) override
    {
        ++boxes;
        lastBox = text;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return openFile;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return saveFile;
    }
    int execDialog(QDialog* d) override
    {
        auto* c = qobject_cast<ConfirmJsonCfg*>(d);
        if (!c)
            return QDialog::Rejected;
        c->ui->btnOk->click();
        return c->result();
    }
};

// A compact document of at most size bytes: many small members, as a configuration has.
QByteArray documentOf(int size)
{
    const QByteArray head = "{\"config\":{\"section_Config\":{\"DHCP\":1,\"EnableBacnet\":0,"
                            "\"host name\":\"bench\"}},\"items\":{";
    QByteArray text = head;
    for (int n = 0;; ++n) {
        const QByteArray item = QStringLiteral("\"item%1\":{\"name\":\"value %2\",\"v\":%2}")
                                    .arg(n, 7, 10, QLatin1Char('0'))
                                    .arg(n)
                                    .toUtf8();
        if (text.size() + item.size() + 3 > size)
            break;
        if (n > 0)
            text += ',';
        text += item;
    }
    return text + "}}";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int target = smoke ? 64 * 1024 : 1024 * 1024;
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    const QByteArray doc = documentOf(target);
    if (QJsonDocument::fromJson(doc).isNull()) {
        std::fprintf(stderr, "bench_json: the document does not parse\n");
        return 1;
    }
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") },
        { "json", QJsonObject { { "document", QString::fromUtf8(doc) } } } };
    const QJsonObject description { { "devices",
        QJsonArray { QJsonObject { { "uid", kUid }, { "configPort", 0 }, { "password", "secret" },
            { "version", 4 }, { "tls", tls } } } } };
    DevsimProcess sim;
    if (!sim.start(description, QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_json: %s\n", qPrintable(sim.lastError));
        return 1;
    }
    AppConfig& cfg = appConfig();
    cfg.caPath = pki("ca.pem").toUtf8();
    cfg.cliCertPath = pki("client.pem").toUtf8();
    cfg.cliKeyPath = pki("client.key").toUtf8();
    cfg.svrCertPath = pki("svrcert.pem").toUtf8();
    cfg.connectTimeout = 2;
    // A busy machine makes answers late, not wrong: no request of a run may time out.
    Timeouts::setScalePercent(500);

    QTemporaryDir dir;
    Answers answers;
    setPromptService(&answers);
    DeviceEntry entry;
    entry.version = 4;
    entry.ipv4 = QStringLiteral("127.0.0.1");
    entry.ConfigPort = quint16(sim.device(kUid)
                                   .value(QStringLiteral("tls"))
                                   .toObject()
                                   .value(QStringLiteral("port"))
                                   .toInt());
    entry.password = "secret";
    entry.sameWithCurrent = 1;
    int rc = 0;
    {
        DevNetConfig dlg(&entry);
        dlg.ui->btnConnect->click();
        if (!dlg.transport->waitForLogin(3000)) {
            std::fprintf(
                stderr, "bench_json: no session: %s\n", qPrintable(dlg.transport->lastError()));
            setPromptService(nullptr);
            return 1;
        }
        const int blocks = int(session::jsonBlockCount(quint32(doc.size())));

        // Export, import, the echo round trips and the bare JSON work, three rounds, best of each.
        const QByteArray echo = QByteArray::fromHex("000400000001");
        // An echo as large as a write block: its request and its reply carry 512 data bytes.
        const QByteArray bigEcho = QByteArray::fromHex("000400000001") + QByteArray(520, 'e');
        double bestBigTrip = 1e300;
        double bestExport = 1e300, bestImport = 1e300, bestTrip = 1e300, bestBare = 1e300;
        answers.saveFile = dir.filePath(QStringLiteral("export.json"));
        answers.openFile = dir.filePath(QStringLiteral("template.json"));
        {
            // The template is the device's own document as a compact file (1 MiB at most).
            QFile f(answers.openFile);
            if (!f.open(QIODevice::WriteOnly) || f.write(doc) != doc.size())
                return 1;
        }
        for (int round = 0; round < 3 && rc == 0; ++round) {
            QElapsedTimer t;
            t.start();
            dlg.btnExportJsonClick();
            bestExport = qMin(bestExport, double(t.nsecsElapsed()) / 1e6);
            if (answers.boxes != 0) {
                std::fprintf(stderr, "bench_json: export: %s\n", qPrintable(answers.lastBox));
                rc = 1;
                break;
            }
            t.restart();
            dlg.btnImportJsonClick();
            bestImport = qMin(bestImport, double(t.nsecsElapsed()) / 1e6);
            if (answers.boxes != 1
                || answers.lastBox != QLatin1String("Configuration template applied!")) {
                std::fprintf(stderr, "bench_json: import: %s\n", qPrintable(answers.lastBox));
                rc = 1;
                break;
            }
            answers.boxes = 0;
            t.restart();
            for (int i = 0; i < blocks; ++i) {
                if (!dlg.transport->sendAndWait(SessionTransport::kClassS, echo, 1000).ok()) {
                    std::fprintf(stderr, "bench_json: an echo failed\n");
                    rc = 1;
                    break;
                }
            }
            bestTrip = qMin(bestTrip, double(t.nsecsElapsed()) / 1e6 / blocks);
            t.restart();
            for (int i = 0; i < blocks && rc == 0; ++i) {
                if (!dlg.transport->sendAndWait(SessionTransport::kClassS, bigEcho, 1000).ok())
                    rc = 1;
            }
            bestBigTrip = qMin(bestBigTrip, double(t.nsecsElapsed()) / 1e6 / blocks);
            // What the two slots do with JSON besides the transfer: parse the device's
            // document, write it indented; parse the template and the device's document, write
            // the template compact.
            t.restart();
            const QJsonDocument parsed = QJsonDocument::fromJson(doc);
            const QByteArray indented = parsed.toJson(QJsonDocument::Indented);
            const QJsonDocument again = QJsonDocument::fromJson(indented);
            const QJsonDocument device = QJsonDocument::fromJson(doc);
            const QByteArray compact = again.toJson(QJsonDocument::Compact);
            bestBare = qMin(bestBare, double(t.nsecsElapsed()) / 1e6);
            if (compact.isEmpty() || device.isNull())
                rc = 1;
        }
        if (rc == 0) {
            // Each slot's transfer: the size request and the blocks (the import also reads
            // the device's document first and sends the apply).
            const double exportFloor = (blocks + 1) * bestTrip;
            const double importFloor = (2 * blocks + 2) * bestTrip;
            std::printf("document: %lld bytes, %d blocks\n", qlonglong(doc.size()), blocks);
            std::printf("echo round trip (same session): %.3f ms; with 512 data bytes each way: "
                        "%.3f ms\n",
                bestTrip, bestBigTrip);
            std::printf("export: %.1f ms, floor %.1f ms (ratio %.3f)\n", bestExport, exportFloor,
                bestExport / exportFloor);
            std::printf("import: %.1f ms, floor %.1f ms (ratio %.3f)\n", bestImport, importFloor,
                bestImport / importFloor);
            // The import reads the device's document before it writes the template, so the two
            // slots send 3 x blocks + 3 requests in all.
            const double sentFloor = (3 * blocks + 3) * bestTrip + bestBare;
            std::printf("export + import: %.1f ms; requests sent x round trip + bare JSON work "
                        "(%.1f ms): %.1f ms (ratio %.3f, aim: at most 1.25)\n",
                bestExport + bestImport, bestBare, sentFloor,
                (bestExport + bestImport) / sentFloor);
            std::printf(
                "  against 2 x %d x round trip + bare JSON work only: %.1f ms (ratio %.3f)\n",
                blocks, 2 * blocks * bestTrip + bestBare,
                (bestExport + bestImport) / (2 * blocks * bestTrip + bestBare));
        }
        dlg.transport->disconnectFromDevice();
    }
    setPromptService(nullptr);
    const int simRc = sim.stop();
    return rc == 0 && simRc == 0 ? 0 : 1;
}
