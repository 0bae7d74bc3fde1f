// Round trips through SessionTransport::sendAndWait against the simulated device on loopback,
// beside the floor of the same run: a bare QSslSocket client replaying the same frames to the
// same device, waiting for each reply in an event loop. Also the CPU time of one unanswered
// 1000 ms wait.
//   bench_session [--smoke] [--rounds N] [--trips N]
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "session/SessionTransport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The request of every trip: an 'S' head and 16 bytes of data, echoed by the device.
const QByteArray kRequestInfo = QByteArray::fromHex("000400000001") + QByteArray(16, 'q');

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bench::Options options = bench::Options::parse(args);
    int trips = options.smoke ? 200 : 5000;
    const int at = int(args.indexOf(QStringLiteral("--trips")));
    if (at > 0 && at + 1 < args.size())
        trips = args.at(at + 1).toInt();
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    using bench::pki;
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") },
        { "replies",
            QJsonArray {
                QJsonObject { { "class", "S" }, { "match", "0004000000ff" }, { "drop", -1 } } } } };
    const QJsonObject description { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
    DevsimProcess sim;
    if (!sim.start(description, QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_session: %s\n", qPrintable(sim.lastError));
        return 1;
    }
    const quint16 port = quint16(sim.device(kUid)
                                     .value(QStringLiteral("tls"))
                                     .toObject()
                                     .value(QStringLiteral("port"))
                                     .toInt());

    appConfig().connectTimeout = 2;
    SessionTransport t;
    const CertificateSet set { pki("ca.pem"), pki("client.pem"), pki("client.key"),
        pki("svrcert.pem") };
    if (!t.connectToDevice(QString(), QStringLiteral("127.0.0.1"), port, set, "secret").up()
        || !t.waitForLogin(3000)) {
        std::fprintf(stderr, "bench_session: no session: %s\n", qPrintable(t.lastError()));
        return 1;
    }

    bench::SessionComparison cmp("bench_session", &t, port, "secret", options);
    if (!cmp.connectFloor())
        return 1;
    const bool ok = cmp.compare(QStringLiteral("%1 echo round trips").arg(trips), [&](QString* e) {
        for (int i = 0; i < trips; ++i) {
            const auto o = t.sendAndWait(SessionTransport::kClassS, kRequestInfo, 1000);
            if (!o.ok()) {
                *e = QStringLiteral("trip %1: %2").arg(i + 1).arg(o.refusal);
                return false;
            }
        }
        return true;
    });
    if (!ok)
        return 1;

    // One unanswered wait of 1000 ms: what it costs while nothing arrives.
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const auto out
        = t.sendAndWait(SessionTransport::kClassS, QByteArray::fromHex("0004000000ff"), 1000);
    const double cpu = cpuSeconds() - cpu0;
    const double wallMs = double(wall.elapsed());
    if (out.status != SessionTransport::RequestStatus::NoReply) {
        std::fprintf(stderr, "bench_session: the unanswered request was answered\n");
        return 1;
    }
    std::printf("unanswered 1000 ms wait: %.0f ms wall, %.2f ms CPU (%.2f%%; aim: under 2%%)\n",
        wallMs, cpu * 1000.0, 100.0 * cpu * 1000.0 / wallMs);
    t.disconnectFromDevice();
    return sim.stop() == 0 ? 0 : 1;
}
