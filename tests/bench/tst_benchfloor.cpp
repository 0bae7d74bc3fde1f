// The benchmarks' floor: the bare client's frames, its replay against the simulated device (with
// keep-alives coming in between), and the comparison that must fail loudly when the tool's side
// stops sending what was recorded.
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "session/SessionTransport.h"

#include <QtTest>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

QJsonObject description(int keepAliveMs)
{
    const QJsonObject tls { { "cert", bench::pki("device.pem") },
        { "key", bench::pki("device.key") }, { "clientCa", bench::pki("ca.pem") },
        { "keepAliveMs", keepAliveMs } };
    return { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
}

quint16 tlsPort(const DevsimProcess& sim)
{
    return quint16(sim.device(kUid)
                       .value(QStringLiteral("tls"))
                       .toObject()
                       .value(QStringLiteral("port"))
                       .toInt());
}

} // namespace

class TestBenchFloor : public QObject
{
    Q_OBJECT
private:
    DevsimProcess sim;

    bool startSim(int keepAliveMs)
    {
        return sim.start(description(keepAliveMs), QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") });
    }

private slots:
    void cleanup() { sim.stop(); }

    void frames_data()
    {
        QTest::addColumn<int>("cid1");
        QTest::addColumn<int>("cid2");
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("frame");
        // Frames of the protocol as captured from the tool and the device.
        QTest::newRow("request") << 0x00 << 0x53 << QByteArray::fromHex("01040003000005")
                                 << QByteArray("~01000053200E01040003000005FAF3\r");
        QTest::newRow("login answer")
            << 0x50 << 0x00 << QByteArray::fromHex("FD2FC92956087AEB59E2344EF3F19DDA")
            << QByteArray("~01005000E020FD2FC92956087AEB59E2344EF3F19DDAF631\r");
        QTest::newRow("keep-alive answer")
            << 0xEE << 0x00 << QByteArray() << QByteArray("~0100EE000000FD95\r");
    }
    void frames()
    {
        QFETCH(int, cid1);
        QFETCH(int, cid2);
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, frame);
        QCOMPARE(bench::BareClient::frame(quint8(cid1), quint8(cid2), info), frame);
    }

    void spread_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("max");
        QTest::newRow("odd") << QList<double> { 3, 1, 2 } << 1.0 << 2.0 << 3.0;
        QTest::newRow("even") << QList<double> { 4, 1, 3, 2 } << 1.0 << 2.5 << 4.0;
        QTest::newRow("one") << QList<double> { 7 } << 7.0 << 7.0 << 7.0;
    }
    void spread()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, min);
        QFETCH(double, median);
        QFETCH(double, max);
        const bench::Spread s = bench::Spread::of(values);
        QCOMPARE(s.min, min);
        QCOMPARE(s.median, median);
        QCOMPARE(s.max, max);
    }

    // The floor waits for every reply and answers the device's keep-alives on the way, as the
    // tool's session does; the device sees nothing it would refuse.
    void replayAnswersKeepAlives()
    {
        QVERIFY2(startSim(2), qPrintable(sim.lastError));
        bench::BareClient client;
        QString error;
        QVERIFY2(client.connectTo(tlsPort(sim), "secret", &error), qPrintable(error));
        bench::Recording frames;
        bench::ReplySizes expected;
        for (int i = 0; i < 300; ++i) {
            const QByteArray info = QByteArray::fromHex("000400000001") + QByteArray(i % 40, 'x');
            frames.append({ bench::BareClient::frame(0x00, 0x53, info), 1 });
            expected.append(int(info.size()));
        }
        bench::ReplySizes sizes;
        QVERIFY2(client.replay(frames, bench::BareClient::Wait::EventLoop, &sizes, &error),
            qPrintable(error));
        QCOMPARE(sizes, expected);
        QVERIFY2(client.replay(frames, bench::BareClient::Wait::Blocking, &sizes, &error),
            qPrintable(error));
        QCOMPARE(sizes, expected);
        // The device goes on sending while we wait: every answer of the replay must arrive.
        const int answered = client.keepAlivesAnswered();
        QVERIFY(answered > 0);
        QVERIFY(sim.waitFor(
            [&](const QJsonObject&) {
                const QJsonObject tls = sim.device(kUid).value(QStringLiteral("tls")).toObject();
                return tls.value(QStringLiteral("keepAliveAnswers")).toInt() >= answered;
            },
            30000));
        const QJsonObject tls = sim.device(kUid).value(QStringLiteral("tls")).toObject();
        QCOMPARE(tls.value(QStringLiteral("violations")).toArray().size(), 0);
    }

    // A tool's side that stops doing what was recorded fails the comparison instead of giving
    // a ratio: fewer requests than recorded, or replies of other sizes.
    void comparisonFailsOnAnotherShape_data()
    {
        QTest::addColumn<int>("requestsLater");
        QTest::addColumn<int>("extraLater");
        QTest::newRow("same") << 20 << 0;
        QTest::newRow("one request fewer") << 19 << 0;
        QTest::newRow("longer replies") << 20 << 4;
    }
    void comparisonFailsOnAnotherShape()
    {
        QFETCH(int, requestsLater);
        QFETCH(int, extraLater);
        QVERIFY2(startSim(0), qPrintable(sim.lastError));
        appConfig().connectTimeout = 2;
        SessionTransport t;
        const CertificateSet set { bench::pki("ca.pem"), bench::pki("client.pem"),
            bench::pki("client.key"), bench::pki("svrcert.pem") };
        QVERIFY(
            t.connectToDevice(QString(), QStringLiteral("127.0.0.1"), tlsPort(sim), set, "secret")
                .up());
        QVERIFY(t.waitForLogin(5000));
        bench::Options options;
        options.rounds = 2;
        bench::SessionComparison cmp("tst_benchfloor", &t, tlsPort(sim), "secret", options);
        QVERIFY(cmp.connectFloor());
        int runs = 0;
        const bool ok = cmp.compare(QStringLiteral("echoes"), [&](QString* e) {
            // The warm-up and the recording send 20; the rounds after them what the row says.
            const bool later = ++runs > 2;
            const int n = later ? requestsLater : 20;
            for (int i = 0; i < n; ++i) {
                const QByteArray info = QByteArray::fromHex("000400000001")
                    + QByteArray(i + (later ? extraLater : 0), 'x');
                if (!t.sendAndWait(SessionTransport::kClassS, info, 2000).ok()) {
                    *e = QStringLiteral("no echo");
                    return false;
                }
            }
            return true;
        });
        QCOMPARE(ok, requestsLater == 20 && extraLater == 0);
        QCOMPARE(cmp.lastRequestCount(), 20);
        t.disconnectFromDevice();
    }
};

QTEST_MAIN(TestBenchFloor)
#include "tst_benchfloor.moc"
