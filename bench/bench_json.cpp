// Export and import of a large JSON configuration through the session dialog against the
// simulated device on loopback, each beside its floor from the same run: a bare client replaying
// the operation's own request frames to the same device. A bare QJsonDocument parse and write of
// the same document is printed beside them: the JSON work the slots do besides the transfer.
//   bench_json [--smoke] [--rounds N] [--no-blocking] [--only export|import]
#include "BenchSession.h"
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

using bench::pki;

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
    const bench::Options options = bench::Options::parse(app.arguments());
    const int target = options.smoke ? 64 * 1024 : 1024 * 1024;
    // One of the two alone, e.g. for a profile of it.
    const qsizetype onlyAt = app.arguments().indexOf(QStringLiteral("--only"));
    const QString only = onlyAt > 0 ? app.arguments().value(onlyAt + 1) : QString();
    const bool runExport = only.isEmpty() || only == QLatin1String("export");
    const bool runImport = only.isEmpty() || only == QLatin1String("import");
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
    // A busy machine makes answers late, not wrong: no request of a run may time out, so every
    // limit of one second gets the bound a test gives what must happen (30 s).
    Timeouts::setScalePercent(3000);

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
        answers.saveFile = dir.filePath(QStringLiteral("export.json"));
        answers.openFile = dir.filePath(QStringLiteral("template.json"));
        {
            // The template is the device's own document as a compact file (1 MiB at most).
            QFile f(answers.openFile);
            if (!f.open(QIODevice::WriteOnly) || f.write(doc) != doc.size())
                return 1;
        }
        bench::SessionComparison cmp(
            "bench_json", dlg.transport, entry.ConfigPort, "secret", options);
        if (!cmp.connectFloor())
            rc = 1;
        const QString what
            = QStringLiteral("of a %1-byte document (%2 blocks)").arg(doc.size()).arg(blocks);
        if (rc == 0 && runExport && !cmp.compare(QStringLiteral("Export ") + what, [&](QString* e) {
                answers.boxes = 0;
                dlg.btnExportJsonClick();
                if (answers.boxes != 0) {
                    *e = QStringLiteral("export: ") + answers.lastBox;
                    return false;
                }
                return true;
            }))
            rc = 1;
        if (rc == 0 && runImport && !cmp.compare(QStringLiteral("Import ") + what, [&](QString* e) {
                answers.boxes = 0;
                dlg.btnImportJsonClick();
                if (answers.boxes != 1
                    || answers.lastBox != QLatin1String("Configuration template applied!")) {
                    *e = QStringLiteral("import: ") + answers.lastBox;
                    return false;
                }
                return true;
            }))
            rc = 1;
        if (rc == 0) {
            // What the two slots do with JSON besides the transfer: parse the device's document,
            // write it indented; parse the template and the device's document, write the
            // template compact.
            QElapsedTimer t;
            t.start();
            const QJsonDocument parsed = QJsonDocument::fromJson(doc);
            const QByteArray indented = parsed.toJson(QJsonDocument::Indented);
            const QJsonDocument again = QJsonDocument::fromJson(indented);
            const QJsonDocument device = QJsonDocument::fromJson(doc);
            const QByteArray compact = again.toJson(QJsonDocument::Compact);
            if (compact.isEmpty() || device.isNull())
                rc = 1;
            std::printf("bare JSON work of export and import together (for information): %.1f ms\n",
                double(t.nsecsElapsed()) / 1e6);
        }
        dlg.transport->disconnectFromDevice();
    }
    setPromptService(nullptr);
    const int simRc = sim.stop();
    return rc == 0 && simRc == 0 ? 0 : 1;
}
