// The script page against the simulated device on loopback: a Query of 8 threads with 128 KiB
// scripts and 200 conditions, and an Apply of the same, each beside its floor from the same
// run: a bare client replaying the operation's own request frames to the same device.
//   bench_scripts [--smoke] [--rounds N]
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QJsonArray>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

using bench::pki;

QString script(int size, int seed)
{
    QString s;
    s.reserve(size);
    while (s.size() < size)
        s += QStringLiteral("local v%1 = %2 -- filler\n").arg(seed).arg(s.size());
    s.truncate(size);
    return s;
}

// A failed request would otherwise open a modal box and stop the run.
struct CountingPrompts : PromptService
{
    int boxes = 0;
    void infoBox(const QString& title, const QString& text) override
    {
        ++boxes;
        std::fprintf(stderr, "bench_scripts: %s: %s\n", qPrintable(title), qPrintable(text));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bench::Options options = bench::Options::parse(app.arguments());
    const bool smoke = options.smoke;
    const int threads = smoke ? 2 : 8, scriptSize = smoke ? 8192 : 131072;
    const int conditions = smoke ? 20 : 200;
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    QJsonArray threadList, conditionList;
    for (int m = 0; m < threads; ++m)
        threadList.append(QJsonObject { { "stack", 65536 }, { "script", script(scriptSize, m) } });
    for (int i = 0; i < conditions; ++i)
        conditionList.append(QJsonObject { { "type", i % 2 }, { "trigger", 0 }, { "sp", i + 1 },
            { "flag1", 1 }, { "high", 10 }, { "low", 1 } });
    const QJsonObject scripts { { "maxThreads", threads }, { "maxTriggers", 4 },
        // The tool keeps the total below the device's limit.
        { "maxConditions", conditions + 1 }, { "threads", threadList },
        { "triggers", QJsonArray { QJsonObject { { "script", "" } } } },
        { "conditions", conditionList } };
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "scripts", scripts } };
    const QJsonObject description { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
    DevsimProcess sim;
    if (!sim.start(description, QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_scripts: %s\n", qPrintable(sim.lastError));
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
    CountingPrompts prompts;
    setPromptService(&prompts);

    DeviceEntry entry;
    entry.ipv4 = QStringLiteral("127.0.0.1");
    entry.ConfigPort = quint16(sim.device(kUid)
                                   .value(QStringLiteral("tls"))
                                   .toObject()
                                   .value(QStringLiteral("port"))
                                   .toInt());
    entry.password = "secret";
    entry.utf8Names = 1;
    entry.sameWithCurrent = 1;
    DevNetConfig dlg(&entry);
    dlg.setDeviceTextsUtf8(true);
    dlg.ui->btnConnect->click();
    if (!dlg.transport->waitForLogin(3000)) {
        std::fprintf(
            stderr, "bench_scripts: no session: %s\n", qPrintable(dlg.transport->lastError()));
        return 1;
    }

    bench::SessionComparison cmp(
        "bench_scripts", dlg.transport, entry.ConfigPort, "secret", options);
    if (!cmp.connectFloor())
        return 1;
    const QString what = QStringLiteral("%1 threads x %2 bytes, %3 conditions")
                             .arg(threads)
                             .arg(scriptSize)
                             .arg(conditions);
    bool ok = cmp.compare(QStringLiteral("Query of ") + what, [&](QString* e) {
        dlg.QueryScript();
        if (prompts.boxes || dlg.fixScripts.size() != threads
            || dlg.fixScripts.value(threads - 1).text.size() != scriptSize
            || dlg.trigEvents.value(0).size() != conditions) {
            *e = QStringLiteral("the query did not read everything");
            return false;
        }
        return true;
    });
    ok = ok && cmp.compare(QStringLiteral("Apply of ") + what, [&](QString* e) {
        dlg.ApplyScript();
        if (prompts.boxes) {
            *e = QStringLiteral("the apply failed");
            return false;
        }
        return true;
    });
    if (!ok)
        return 1;
    dlg.transport->disconnectFromDevice();
    setPromptService(nullptr);
    return sim.stop() == 0 ? 0 : 1;
}
