// The script page against the simulated device on loopback: a Query of 8 threads with 128 KiB
// scripts and 200 conditions, and an Apply of the same, each beside its floor from the same
// run: the number of requests it sends times the mean round trip of sendAndWait on the same
// session for an echoed request of a script block's size.
//   bench_scripts [--smoke]
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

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
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int threads = smoke ? 2 : 8, scriptSize = smoke ? 8192 : 131072;
    const int conditions = smoke ? 20 : 200;
    const int blocksPerScript = (scriptSize + 511) / 512;
    // Query: the settings, per thread its stack size and its blocks with the empty one after a
    // multiple of 512, the condition groups. Apply: per thread its blocks and stack size, the
    // groups, the settings.
    const int groups = (conditions + 9) / 10;
    const int queryRequests
        = 1 + threads * (1 + blocksPerScript + (scriptSize % 512 == 0 ? 1 : 0)) + groups;
    const int applyRequests = threads * (blocksPerScript + 1) + groups + 1;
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
    // A small request answered with a block's worth of data: the floor of the reads.
    const QJsonArray replies { QJsonObject { { "match", "000400000002" },
        { "info", QString::fromLatin1(QByteArray(512, 'r').toHex()) } } };
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "scripts", scripts }, { "replies", replies } };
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
    // A busy machine makes answers late, not wrong: no request of a run may time out.
    Timeouts::setScalePercent(500);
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

    // Round trips of the sizes the operations move: a small request with a block's worth of
    // reply (reads), a request as large as a block write echoed back (writes).
    const QByteArray readEcho = QByteArray::fromHex("000400000002");
    const QByteArray writeEcho = QByteArray::fromHex("010400000001") + QByteArray(521, 'e');
    auto tripMs = [&](const QByteArray& info, int count) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < count; ++i)
            if (!dlg.transport->sendAndWait(SessionTransport::kClassS, info, 1000).ok())
                return -1.0;
        return double(t.nsecsElapsed()) / 1e6 / count;
    };

    double bestQueryMs = 1e300, bestApplyMs = 1e300, bestReadMs = 1e300, bestWriteMs = 1e300;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        dlg.QueryScript();
        const double queryMs = double(t.nsecsElapsed()) / 1e6;
        if (prompts.boxes || dlg.fixScripts.size() != threads
            || dlg.fixScripts.value(threads - 1).text.size() != scriptSize
            || dlg.trigEvents.value(0).size() != conditions) {
            std::fprintf(stderr, "bench_scripts: the query did not read everything\n");
            return 1;
        }
        t.restart();
        dlg.ApplyScript();
        const double applyMs = double(t.nsecsElapsed()) / 1e6;
        if (prompts.boxes) {
            std::fprintf(stderr, "bench_scripts: the apply failed\n");
            return 1;
        }
        const double readTrip = tripMs(readEcho, queryRequests);
        const double writeTrip = tripMs(writeEcho, applyRequests);
        if (readTrip < 0 || writeTrip < 0) {
            std::fprintf(stderr, "bench_scripts: an echo failed\n");
            return 1;
        }
        bestQueryMs = qMin(bestQueryMs, queryMs);
        bestApplyMs = qMin(bestApplyMs, applyMs);
        bestReadMs = qMin(bestReadMs, readTrip);
        bestWriteMs = qMin(bestWriteMs, writeTrip);
    }
    const double kib = threads * scriptSize / 1024.0;
    const double queryFloor = queryRequests * bestReadMs;
    const double applyFloor = applyRequests * bestWriteMs;
    std::printf("%d threads x %d bytes, %d conditions; round trips: %.3f ms with a 518-byte "
                "reply, %.3f ms for a 527-byte request\n",
        threads, scriptSize, conditions, bestReadMs, bestWriteMs);
    std::printf("Query: %d requests, %.1f ms, %.0f KB/s; floor %.1f ms, %.0f KB/s; ratio %.3f\n",
        queryRequests, bestQueryMs, kib / (bestQueryMs / 1000), queryFloor,
        kib / (queryFloor / 1000), bestQueryMs / queryFloor);
    std::printf("Apply: %d requests, %.1f ms, %.0f KB/s; floor %.1f ms, %.0f KB/s; ratio %.3f\n",
        applyRequests, bestApplyMs, kib / (bestApplyMs / 1000), applyFloor,
        kib / (applyFloor / 1000), bestApplyMs / applyFloor);
    std::printf("(aim: each ratio at most 1.25)\n");
    dlg.transport->disconnectFromDevice();
    setPromptService(nullptr);
    return sim.stop() == 0 ? 0 : 1;
}
