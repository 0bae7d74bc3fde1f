// Round trips through SessionTransport::sendAndWait against the simulated device on loopback,
// beside the floor of the same run: a bare QSslSocket trading the same frames with the same
// device, blocking on the socket. Also the CPU time of one unanswered 1000 ms wait.
//   bench_session [--smoke] [--trips N]
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/CfgFrame.h"
#include "session/SessionTransport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>

#include <cstdio>
#include <ctime>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The request of every trip: an 'S' head and 16 bytes of data, echoed by the device.
const QByteArray kRequestInfo = QByteArray::fromHex("000400000001") + QByteArray(16, 'q');

// The floor: one TLS socket, the login by hand, then write a frame and block until the reply's
// CR has come.
double floorTrips(quint16 port, int trips)
{
    QSslSocket s;
    QSslConfiguration conf = s.sslConfiguration();
    conf.setCaCertificates({ QSslCertificate(readFile(pki("ca.pem")), QSsl::Pem) });
    conf.setLocalCertificate(QSslCertificate(readFile(pki("client.pem")), QSsl::Pem));
    conf.setPrivateKey(QSslKey(readFile(pki("client.key")), QSsl::Rsa, QSsl::Pem));
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    s.setSslConfiguration(conf);
    s.setProxy(QNetworkProxy::NoProxy);
    s.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!s.waitForEncrypted(5000))
        return -1;
    QByteArray buffer;
    auto line = [&]() -> QByteArray {
        for (;;) {
            const qsizetype cr = buffer.indexOf('\r');
            if (cr >= 0) {
                const QByteArray l = buffer.left(cr);
                buffer.remove(0, cr + 1);
                return l;
            }
            if (!s.waitForReadyRead(5000))
                return QByteArray();
            buffer += s.readAll();
        }
    };
    const QByteArray challenge = line(); // ~0100 0050 LENGTH seed(8 hex) CHKSUM
    const QByteArray seed = QByteArray::fromHex(challenge.mid(13, 8));
    CfgFrameHeader answer;
    answer.CID1 = 0x50;
    s.write(answer.encodeCfgFrame(QCryptographicHash::hash(
        seed + QByteArray("secret").leftJustified(40, '\0'), QCryptographicHash::Md5)));
    if (line().mid(7, 2) != "01") // the login result
        return -1;
    CfgFrameHeader h;
    h.CID2 = 'S';
    const QByteArray frame = h.encodeCfgFrame(kRequestInfo);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < trips; ++i) {
        s.write(frame);
        s.flush();
        if (line().isEmpty())
            return -1;
    }
    return trips * 1000.0 / qMax<qint64>(1, t.elapsed());
}

double transportTrips(SessionTransport& t, int trips)
{
    QElapsedTimer e;
    e.start();
    for (int i = 0; i < trips; ++i) {
        if (!t.sendAndWait(SessionTransport::kClassS, kRequestInfo, 1000).ok())
            return -1;
    }
    return trips * 1000.0 / qMax<qint64>(1, e.elapsed());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool smoke = args.contains(QStringLiteral("--smoke"));
    int trips = smoke ? 200 : 5000;
    const int at = int(args.indexOf(QStringLiteral("--trips")));
    if (at > 0 && at + 1 < args.size())
        trips = args.at(at + 1).toInt();
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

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

    // Alternate the two, three rounds each, and keep each one's best round.
    double best = 0, bestFloor = 0;
    for (int round = 0; round < 3; ++round) {
        const double r = transportTrips(t, trips);
        const double f = floorTrips(port, trips);
        if (r < 0 || f < 0) {
            std::fprintf(stderr, "bench_session: a round trip failed\n");
            return 1;
        }
        best = qMax(best, r);
        bestFloor = qMax(bestFloor, f);
    }
    std::printf("round trips through sendAndWait: %.0f/s\n", best);
    std::printf("floor (bare QSslSocket, same frames): %.0f/s\n", bestFloor);
    std::printf("transport / floor: %.1f%% (aim: at least 80%%)\n", 100.0 * best / bestFloor);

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
