// Firmware upload through the session dialog against the simulated device on loopback, beside
// the floor of the same run: a bare client replaying the upload's own request frames to the same
// device. Also the SHA-256 time of the same image alone (the digest the upload computes as its
// blocks go out).
//   bench_maint [--smoke] [--rounds N] [--mib N]
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "session/SessionMaint.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

using bench::pki;

// Answers the file chooser with the image and records the boxes.
class Prompts : public PromptService
{
public:
    QString file;
    QStringList texts;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&,
        const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        texts << text;
        return QMessageBox::Yes;
    }
    void infoBox(const QString&, const QString& text) override { texts << text; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return file;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bench::Options options = bench::Options::parse(args);
    // The smoke run sends a quarter of a MiB: enough to cross many blocks, quick under ASan.
    qsizetype kib = options.smoke ? 256 : 16 * 1024;
    const int at = int(args.indexOf(QStringLiteral("--mib")));
    if (at > 0 && at + 1 < args.size())
        kib = qsizetype(qMax(1, args.at(at + 1).toInt())) * 1024;
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    QTemporaryDir dir;
    QByteArray image(kib * 1024, '\0');
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char((i * 131) >> 3);
    const QString path = dir.filePath(QStringLiteral("fw.bin"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size()) {
            std::fprintf(stderr, "bench_maint: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "maint", QJsonObject() } };
    const QJsonObject description { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
    DevsimProcess sim;
    if (!sim.start(description, QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_maint: %s\n", qPrintable(sim.lastError));
        return 1;
    }
    appConfig().connectTimeout = 2;
    // A busy machine makes answers late, not wrong: no request of a run may time out, so every
    // limit of one second gets the bound a test gives what must happen (30 s).
    Timeouts::setScalePercent(3000);
    appConfig().caPath = pki("ca.pem").toUtf8();
    appConfig().cliCertPath = pki("client.pem").toUtf8();
    appConfig().cliKeyPath = pki("client.key").toUtf8();
    appConfig().svrCertPath = pki("svrcert.pem").toUtf8();
    DeviceEntry entry;
    entry.ipv4 = QStringLiteral("127.0.0.1");
    entry.password = "secret";
    entry.sameWithCurrent = 1;
    entry.ConfigPort = quint16(sim.device(kUid)
                                   .value(QStringLiteral("tls"))
                                   .toObject()
                                   .value(QStringLiteral("port"))
                                   .toInt());
    Prompts prompts;
    prompts.file = path;
    setPromptService(&prompts);
    DevNetConfig dlg(&entry);
    dlg.ui->btnConnect->click();
    if (!dlg.transport->waitForLogin(3000)) {
        std::fprintf(stderr, "bench_maint: no session\n");
        return 1;
    }
    dlg.ui->tableCategory->setRowCount(1);

    const qint64 blocks = maint::blockCount(image.size());
    bench::SessionComparison cmp("bench_maint", dlg.transport, entry.ConfigPort, "secret", options);
    if (!cmp.connectFloor())
        return 1;
    const bool ok
        = cmp.compare(QStringLiteral("Firmware upload of %1 KiB (%2 blocks)").arg(kib).arg(blocks),
            [&](QString* e) {
                prompts.texts.clear();
                dlg.btnUpgradeClick();
                if (prompts.texts
                    != QStringList {
                        QStringLiteral("Upgrade file send to device, reboot to apply!") }) {
                    *e = QStringLiteral("upload failed: ") + prompts.texts.join(QLatin1Char('|'));
                    return false;
                }
                return true;
            });
    if (!ok)
        return 1;
    QElapsedTimer h;
    h.start();
    maint::Sha256 sha;
    sha.addData(image.constData(), image.size());
    const QByteArray digest = sha.hexResult();
    const double hashMs = double(h.nsecsElapsed()) / 1e6;

    std::printf(
        "SHA-256 of the image alone: %.1f ms (%s...)\n", hashMs, digest.left(16).constData());
    setPromptService(nullptr);
    dlg.transport->disconnectFromDevice();
    return sim.stop() == 0 ? 0 : 1;
}
