// The transport against the simulated device on loopback (and openssl s_server as a second,
// independent TLS peer): certificates, login, connection fallback and the request rule.
#include "DevsimSession.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "session/SessionTransport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// The bound of a wait that ends with its answer: it only matters when the answer never comes.
constexpr int kAnswered = DevsimSession::settleMs;

// Names a file among the test certificates and keys. The tests below pass bare file names such as
// ca.pem and get the path from here.
QString pki(const QString& name)
{
    return DevsimSession::pki(name);
}

// A complete set by which a connect to the standard device succeeds. It is built anew on each
// call, so a test can swap one path for a bad one without touching the next test.
CertificateSet currentSet()
{
    return { pki("ca.pem"), pki("client.pem"), pki("client.key"), pki("svrcert.pem") };
}

// One entry of the device's reply table. The class and match are written last, so they win over
// keys of the same name in extra; extra is taken by value, which leaves the caller's object as it
// was.
QJsonObject row(const char* cls, const char* match, QJsonObject extra = {})
{
    extra[QStringLiteral("class")] = QLatin1String(cls);
    extra[QStringLiteral("match")] = QLatin1String(match);
    return extra;
}

// Builds the device description the tests start from. Its categories, dio and features are the
// values login() expects back after a login, so change both together. With the defaults the device
// has no reply rows and a keepAliveMs of 0.
QJsonObject description(const QString& cert, const QString& key, const QString& password,
    const QJsonArray& replies = {}, int keepAliveMs = 0)
{
    return DevsimSession::description(
        { { "cert", pki(cert) }, { "key", pki(key) }, { "categories", 3 }, { "dio", 10 },
            { "features", QJsonArray { 1, 0, 1, 1, 0, 0, 0, 7 } }, { "replies", replies },
            { "keepAliveMs", keepAliveMs } },
        { { "password", password } });
}

// A simulated device on loopback, TLS only.
struct Sim
{
    DevsimSession p;
    // Stays 0 until start() has run. Tests connect to this copy rather than reaching into p.
    quint16 port = 0;
    // Without IPv6 the device listens on IPv4 alone, which fallbackToIPv4() needs to make the ::1
    // attempt fail. On false, p.lastError holds the text the tests print.
    bool start(const QJsonObject& d, bool withIPv6 = true)
    {
        using L = DevsimSession::Listen;
        const bool up = p.startOnLoopback(d, withIPv6 ? L::IPv4AndIPv6 : L::IPv4);
        port = p.port;
        return up;
    }
    QJsonObject tls() const { return p.tls(); }
    // The device's TLS state once it satisfies done.
    QJsonObject settledTls(const std::function<bool(const QJsonObject&)>& done)
    {
        return p.tlsWhen(done);
    }
};

// Gives a loopback port number with no listener behind it. Binding to port 0 lets the system
// choose a free one, and closing the server releases it again. It serves both as a port that
// refuses a connect and as the port handed to s_server.
quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

// openssl s_server with a client certificate required, as the second peer of the table.
struct SServer
{
    QProcess proc;
    quint16 port = 0;
    // Returns false when openssl is missing as well as when it does not start or does not get as
    // far as listening. Callers turn that into a skipped test, not a failed one.
    bool start(const QString& cert, const QString& key)
    {
        const QString exe = QStandardPaths::findExecutable("openssl");
        if (exe.isEmpty())
            return false;
        port = closedPort();
        // s_server writes to both output channels; merged, one readAll() in printed() sees
        // everything.
        proc.setProcessChannelMode(QProcess::MergedChannels);
        // -Verify demands a client certificate, and -verify_return_error makes a bad one end the
        // handshake instead of just being reported. With -naccept 1 the process serves a single
        // connection, so each test row needs its own SServer.
        proc.start(exe,
            { "s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert", pki(cert),
                "-key", pki(key), "-CAfile", pki("ca.pem"), "-Verify", "1", "-verify_return_error",
                "-naccept", "1" });
        if (!proc.waitForStarted(DevsimSession::settleMs))
            return false;
        // ACCEPT is printed once the socket listens. Connecting before that would fail for lack of
        // a listener and look like a refusal.
        return printed("ACCEPT");
    }
    // Whether s_server has printed text (at most DevsimSession::settleMs): "CIPHER is" once it
    // finished its side of a handshake, our certificate judged.
    bool printed(const QByteArray& text)
    {
        return waitUntil(
            [&] {
                // readAll() takes the bytes away from the process, so they are collected in out. A
                // text split over two reads is still found, a later call also sees what came
                // earlier, and certificates() can show the whole output when it fails.
                out += proc.readAll();
                return out.contains(text);
            },
            DevsimSession::settleMs);
    }
    QByteArray out;
    // Ends s_server even when a test returns early from a failed check. The wait lets the process
    // finish before its QProcess is destroyed, and is bounded at two seconds.
    ~SServer()
    {
        proc.kill();
        proc.waitForFinished(2000);
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. The order matters for the shared device: requests() is
// the first to use it and expects exactly one reboot.
class TstSessionDevsim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void certificates_data();
    void certificates();
    void clientOfOtherCaRefused_data();
    void clientOfOtherCaRefused();
    void login_data();
    void login();
    void fallbackToIPv4();
    void connectFailureText_data();
    void connectFailureText();
    void requests();
    void requestEdgeCases();
    void disconnectMidWait();
    void deleteMidWait();
    void keepAlivesAndMail();
    void clientCertificateRefusedAtOnce_data();
    void clientCertificateRefusedAtOnce();
    void keepAliveFloodStarvesNothing();
    void stoppedSendsNothing();

private:
    // Started once in initTestCase() and used by several tests, each with a session of its own.
    // Tests that need another description or exact counts of their own start a separate Sim.
    Sim sim; // the request table device
    SessionTransport* up(SessionTransport& t, Sim& s);
};

// Starts the shared device with one row for each behaviour under test. A match is compared with
// the start of the request: the row 00050000000d also answers the seven-byte request
// 00050000000d03. The two pieces of the Z row are joined into the text that keepAlivesAndMail()
// expects. A failure here keeps the other tests from running.
void TstSessionDevsim::initTestCase()
{
    const QJsonArray replies {
        row("S", "000400000001", { { "info", "aabb" } }),
        row("S", "000400000002", { { "code", 7 } }),
        row("S", "000400000003", { { "drop", -1 } }),
        row("S", "000400000004", { { "replyClass", "Y" } }),
        row("S", "000400000005", { { "holdUntilNext", true } }),
        row("S", "000400000006", { { "info", "06" } }),
        row("S", "000400000007", { { "delayMs", 500 } }),
        row("S", "000400000008", { { "disconnectAfter", 10 } }),
        row("S", "000400000009", { { "truncate", 12 } }),
        row("S", "00040000000a", { { "split", 3 }, { "info", "0102030405" } }),
        row("S", "00040000000c", { { "head", "000400000000" } }),
        row("S", "00050000000d", { { "info", "dd" } }),
        row("S", "00040000000e", { { "head", "0004" }, { "code", 5 } }),
        row("Z", "", { { "pieces", QJsonArray { "010048656c", "01016c6f" } } }),
        row("Y", "02", { { "code", 3 } }),
    };
    QVERIFY2(sim.start(description("device.pem", "device.key", "secret", replies, 50)),
        qPrintable(sim.p.lastError));
}

// Runs before each test and before each data row. Some tests set connectTimeout to 1 or 10 in the
// shared configuration, and this puts it back so that the value does not leak into the next one.
void TstSessionDevsim::init()
{
    appConfig().connectTimeout = 2;
    // The devices are on loopback, so the connection must go to them directly.
    appConfig().useProxy = 0;
}

// Brings a session through both stages, the TLS connection and then the login, since
// connectToDevice() can return before the login is answered. The null result is for the caller's
// QVERIFY, which has to stop the test itself.
SessionTransport* TstSessionDevsim::up(SessionTransport& t, Sim& s)
{
    const auto out = t.connectToDevice(QString(), "127.0.0.1", s.port, currentSet(), "secret");
    if (!out.up() || !t.waitForLogin(DevsimSession::settleMs))
        return nullptr;
    return &t;
}

// Every certificate case is run against both peers, which makes 14 rows out of 7. The svrCert
// column is the file the client compares with; cert and key are what the peer presents.
void TstSessionDevsim::certificates_data()
{
    QTest::addColumn<bool>("sServer");
    QTest::addColumn<QString>("cert");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("svrCert");
    QTest::addColumn<QString>("reason"); // empty: accepted
    struct Row
    {
        const char* name;
        const char* cert;
        const char* svr;
        // The start of the expected error text, not the whole. A bare "[" accepts any bracketed
        // error number, where "[6]" asks for that very one.
        const char* reason;
    };
    // The third and the last row present the same certificate and differ in the client's SvrCert
    // file alone. With the file it is accepted, without it refused, so the acceptance does rest on
    // that file.
    const Row rows[] = {
        { "CA-signed, name matches no address", "device", "svrcert.pem", "" },
        { "SAN 127.0.0.1", "device-san", "svrcert.pem", "" },
        { "SvrCert itself", "svrcert", "svrcert.pem", "" },
        { "look-alike of SvrCert", "lookalike", "svrcert.pem", "[9]" },
        { "other CA", "otherdevice", "svrcert.pem", "[" },
        { "expired", "expired", "svrcert.pem", "[6]" },
        { "SvrCert unreadable", "svrcert", "missing.pem", "[9]" },
    };
    for (bool sServer : { false, true }) {
        for (const Row& r : rows) {
            QTest::addRow("%s: %s", sServer ? "s_server" : "devsim", r.name)
                << sServer << QString::fromLatin1(r.cert) + ".pem"
                << QString::fromLatin1(r.cert) + ".key" << pki(QString::fromLatin1(r.svr))
                << QString::fromLatin1(r.reason);
        }
    }
}

void TstSessionDevsim::certificates()
{
    QFETCH(bool, sServer);
    QFETCH(QString, cert);
    QFETCH(QString, key);
    QFETCH(QString, svrCert);
    QFETCH(QString, reason);
    // Both peers are declared but just one is started. They live until the test returns, so the
    // peer is still there while the session is checked.
    Sim device;
    SServer twin;
    quint16 port = 0;
    if (sServer) {
        if (!twin.start(cert, key))
            QSKIP("openssl s_server is not available");
        port = twin.port;
    } else {
        QVERIFY2(device.start(description(cert, key, "secret")), qPrintable(device.p.lastError));
        port = device.port;
    }
    SessionTransport t;
    CertificateSet set = currentSet();
    // Only this path varies; the CA and the client's own certificate and key stay good, so a
    // refusal can be put down to the server's certificate.
    set.svrCertPath = svrCert;
    const auto out = t.connectToDevice(QString(), "127.0.0.1", port, set, "secret");
    if (reason.isEmpty()) {
        QVERIFY2(out.up(), qPrintable(out.errorText));
        // Our client certificate was taken: the peer keeps the session once it has judged it
        // (devsim even logs in).
        if (sServer)
            QVERIFY2(twin.printed("CIPHER is"), twin.out.constData());
        else
            QVERIFY(t.waitForLogin(DevsimSession::settleMs));
        QVERIFY(t.isConnected());
        return;
    }
    QVERIFY(!out.up());
    QCOMPARE(out.result, SessionTransport::ConnectResult::Failed);
    // The box names the refused error, never the accepted host-name mismatch.
    QVERIFY2(t.lastError().startsWith(reason), qPrintable(t.lastError()));
    QVERIFY2(!t.lastError().contains("[22]"), qPrintable(t.lastError()));
    // The text shown to the user must end in the same error that lastError() reports, so that the
    // two cannot drift apart.
    QVERIFY(out.errorText.endsWith(QStringLiteral("Error message:") + t.lastError()));
}

void TstSessionDevsim::clientOfOtherCaRefused_data()
{
    QTest::addColumn<bool>("sServer");
    QTest::newRow("devsim") << false;
    QTest::newRow("s_server") << true;
}

// The mirror image of certificates(): here the server's certificate is good and the client's comes
// from another CA, so the peer does the refusing.
void TstSessionDevsim::clientOfOtherCaRefused()
{
    QFETCH(bool, sServer);
    Sim device;
    SServer twin;
    quint16 port = 0;
    if (sServer) {
        if (!twin.start("device.pem", "device.key"))
            QSKIP("openssl s_server is not available");
        port = twin.port;
    } else {
        QVERIFY2(device.start(description("device.pem", "device.key", "secret")),
            qPrintable(device.p.lastError));
        port = device.port;
    }
    SessionTransport t;
    CertificateSet set = currentSet();
    set.cliCertPath = pki("otherclient.pem");
    set.cliKeyPath = pki("otherclient.key");
    const auto out = t.connectToDevice(QString(), "127.0.0.1", port, set, "secret");
    // Under TLS 1.3 the handshake ends on our side before the peer has judged our certificate:
    // the session may come up for a moment, but it is closed without reaching the login.
    QVERIFY(waitUntil([&] { return !t.isConnected() || t.isLoggedIn(); }, DevsimSession::settleMs));
    // The wait above ends on a disconnect or on a login. These two checks tell which of them it
    // was, and also fail if neither came in time.
    QVERIFY(!t.isLoggedIn());
    QVERIFY(!t.isConnected());
    // Whether connectToDevice() reports success depends on whether the refusal arrives before it
    // returns, so either result is allowed.
    Q_UNUSED(out);
    if (!sServer)
        QCOMPARE(device.tls().value("loginOk").toInt(), 0);
}

void TstSessionDevsim::login_data()
{
    QTest::addColumn<QByteArray>("devicePassword");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("accepted");
    // 38 bytes of x followed by a two-byte character at bytes 39 and 40, then two more letters. A
    // cut after 39 bytes falls inside that character, so the password has to be handled as bytes,
    // not as text.
    const QByteArray multibyte = QByteArray(38, 'x') + QStringLiteral("\u00e9yz").toUtf8();
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("secret") << QByteArray("secret") << QByteArray("secret") << true;
    QTest::newRow("39 bytes") << QByteArray(39, 'a') << QByteArray(39, 'a') << true;
    // Both passwords are 45 bytes long and differ from byte 40 on. The login is accepted because
    // the first 39 agree.
    QTest::newRow("45 bytes, the device takes 39")
        << QByteArray(45, 'b') << QByteArray(39, 'b') + "other!" << true;
    QTest::newRow("multibyte across byte 39") << multibyte << multibyte << true;
    // Differs in the case of one letter, so the comparison has to be exact.
    QTest::newRow("wrong password") << QByteArray("secret") << QByteArray("Secret") << false;
}

// Follows a login from both ends: the signals and device data on the client side, then the
// device's own counters.
void TstSessionDevsim::login()
{
    QFETCH(QByteArray, devicePassword);
    QFETCH(QByteArray, typed);
    QFETCH(bool, accepted);
    Sim device;
    QVERIFY2(
        device.start(description("device.pem", "device.key", QString::fromUtf8(devicePassword))),
        qPrintable(device.p.lastError));
    SessionTransport t;
    // The spies are set up before the connect because several of these signals are emitted while
    // connectToDevice() is still running.
    QSignalSpy tls(&t, &SessionTransport::tlsUp);
    QSignalSpy busy(&t, &SessionTransport::connectingChanged);
    QSignalSpy ok(&t, &SessionTransport::loginAccepted);
    QSignalSpy refused(&t, &SessionTransport::loginRefused);
    QSignalSpy down(&t, &SessionTransport::disconnected);
    const auto out = t.connectToDevice(QString(), "127.0.0.1", device.port, currentSet(), typed);
    QVERIFY2(out.up(), qPrintable(out.errorText));
    QCOMPARE(tls.size(), 1);
    // One change to busy and one back, in that order. A missing second signal would leave a
    // listener showing a connect that is over.
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QCOMPARE(t.waitForLogin(DevsimSession::settleMs), accepted);
    if (accepted) {
        QCOMPARE(ok.size(), 1);
        // These are the numbers given in description(): 3 categories, 10 dio, and features 1 at
        // index 3 and 7 at index 7.
        QCOMPARE(t.devInfo().categoryCount, quint16(3));
        QCOMPARE(t.devInfo().dioCount, quint16(10));
        QCOMPARE(t.devInfo().features[3], quint8(1));
        QCOMPARE(t.devInfo().features[7], quint8(7));
        QCOMPARE(refused.size(), 0);
    } else {
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("Wrong password, connect fail!"));
        // The disconnect may follow the refusal a little later, so it is waited for. The checks
        // below then look at the closed session.
        QVERIFY(waitUntil([&] { return down.size() == 1; }, DevsimSession::settleMs));
        QVERIFY(!t.isConnected());
        QVERIFY(!t.isLoggedIn());
        QCOMPARE(ok.size(), 0);
    }
    // The device keeps its own count, which can lag behind the client's signal. The state is
    // therefore taken once the expected counter has reached 1, and both checks below read that one
    // snapshot.
    const QJsonObject state = device.settledTls([accepted](const QJsonObject& s) {
        return s.value(accepted ? "loginOk" : "loginRefused").toInt() == 1;
    });
    QCOMPARE(state.value(accepted ? "loginOk" : "loginRefused").toInt(), 1);
    QCOMPARE(state.value("violations").toArray().size(), 0);
}

// The device listens on IPv4 alone, so the attempt on ::1 finds no listener and the second address
// has to bring the session up.
void TstSessionDevsim::fallbackToIPv4()
{
    Sim device;
    QVERIFY2(device.start(description("device.pem", "device.key", "secret"), false),
        qPrintable(device.p.lastError));
    // Counted in seconds. It sets the length of the IPv6 attempt, and the check of at least 950 ms
    // below allows 50 ms for timer rounding.
    appConfig().connectTimeout = 1;
    SessionTransport t;
    QElapsedTimer e;
    e.start();
    const auto out = t.connectToDevice("::1", "127.0.0.1", device.port, currentSet(), "secret");
    const qint64 ms = e.elapsed();
    QVERIFY2(out.up(), qPrintable(out.errorText));
    // The IPv6 attempt had its whole time before the IPv4 one, which then came up at once.
    QVERIFY2(ms >= 950, qPrintable(QString::number(ms)));
    QVERIFY(t.waitForLogin(DevsimSession::settleMs));
    // The device must have seen a single connection: the failed IPv6 attempt did not reach it, and
    // the IPv4 one was not repeated.
    QCOMPARE(device.settledTls([](const QJsonObject& s) { return s.value("loginOk").toInt() == 1; })
                 .value("connections")
                 .toInt(),
        1);
}

void TstSessionDevsim::connectFailureText_data()
{
    QTest::addColumn<bool>("withIPv6");
    QTest::newRow("IPv6 and IPv4") << true;
    QTest::newRow("IPv4 only") << false;
}

void TstSessionDevsim::connectFailureText()
{
    QFETCH(bool, withIPv6);
    appConfig().connectTimeout = 1;
    // Nobody listens here, so both addresses fail and the full error text can be compared.
    const quint16 port = closedPort();
    SessionTransport t;
    QSignalSpy down(&t, &SessionTransport::disconnected);
    const auto out
        = t.connectToDevice(withIPv6 ? "::1" : "", "127.0.0.1", port, currentSet(), "secret");
    QCOMPARE(out.result, SessionTransport::ConnectResult::Failed);
    QCOMPARE(out.errorTitle, QStringLiteral("Error"));
    QVERIFY(!t.lastError().isEmpty());
    const QString expected = withIPv6
        ? QStringLiteral("Cannot connect to ::1:%1 or 127.0.0.1:%1\r\nError message:%2")
              .arg(port)
              .arg(t.lastError())
        : QStringLiteral("Cannot connect to 127.0.0.1:%1\r\nMake sure device IP and host IP are in "
                         "the same subnet.\r\nError message:%2")
              .arg(port)
              .arg(t.lastError());
    QCOMPARE(out.errorText, expected);
    QCOMPARE(down.size(), 0); // never up, so no session ended
}

// Sends the requests one after another over a single session, so each case also shows that the one
// before it, including the unanswered ones, left the session usable.
void TstSessionDevsim::requests()
{
    SessionTransport t;
    QVERIFY(up(t, sim));
    using S = SessionTransport::RequestStatus;
    const auto head = [](const char* hex) { return QByteArray::fromHex(hex); };

    auto r = t.sendAndWait('S', head("000400000001"), kAnswered);
    QCOMPARE(r.status, S::Ok);
    // The info of a reply starts with the echoed head, followed by the row's own bytes:
    // 000400000001 and aabb.
    QCOMPARE(r.info, head("000400000001aabb"));
    QCOMPARE(r.code, quint8(0));

    r = t.sendAndWait('S', head("000400000002"), kAnswered);
    // The reply did arrive and match; it is the non-zero code that makes it a DeviceError instead
    // of Ok.
    QCOMPARE(r.status, S::DeviceError);
    QCOMPARE(r.code, quint8(7));

    QElapsedTimer e;
    e.start();
    r = t.sendAndWait('S', head("000400000003"), 300);
    QCOMPARE(r.status, S::NoReply);
    // The wait must use up its time and not give up early. 290 instead of 300 leaves room for
    // timer rounding.
    QVERIFY(e.elapsed() >= 290);

    // Answered with class 'Y' only: the 'S' wait runs out its time.
    e.restart();
    r = t.sendAndWait('S', head("000400000004"), 300);
    QCOMPARE(r.status, S::NoReply);
    QVERIFY(e.elapsed() >= 290);

    // A seven-byte head is echoed whole.
    r = t.sendAndWait('S', head("00050000000d03"), kAnswered);
    QCOMPARE(r.status, S::Ok);
    QCOMPARE(r.info, head("00050000000d03dd"));

    // Split over several writes, still one reply.
    r = t.sendAndWait('S', head("00040000000a"), kAnswered);
    QCOMPARE(r.status, S::Ok);
    QCOMPARE(r.info, head("00040000000a0102030405"));

    // 'Y' with its own code; a write and a reboot reach the device.
    QCOMPARE(t.sendAndWait('Y', head("02"), kAnswered).code, quint8(3));
    QCOMPARE(t.sendAndWait('S', head("01040000000012345678"), kAnswered).status, S::Ok);
    // sendOnly() waits for no reply, so its true says no more than that the request was sent. That
    // it arrived is read from the device's reboot count below.
    QVERIFY(t.sendOnly('S', head("01040000000b")));
    const QJsonObject state
        = sim.settledTls([](const QJsonObject& s) { return s.value("reboots").toInt() >= 1; });
    QVERIFY(state.value("written").toArray().contains(QStringLiteral("01040000000012345678")));
    QCOMPARE(state.value("reboots").toInt(), 1);
    QCOMPARE(state.value("violations").toArray().size(), 0);
}

// Cases in which a reply must not be taken for the answer, or a request must not go out at all.
void TstSessionDevsim::requestEdgeCases()
{
    SessionTransport t;
    QVERIFY(up(t, sim));
    using S = SessionTransport::RequestStatus;
    const auto head = [](const char* hex) { return QByteArray::fromHex(hex); };

    // A reply that comes after its wait (the device holds it until the next request) echoes the
    // old head and does not answer the next one.
    auto r = t.sendAndWait('S', head("000400000005"), 200);
    QCOMPARE(r.status, S::NoReply);
    // This request makes the device release the held reply first. That one echoes a head ending in
    // 05, does not match the 06 being waited for and is passed over; the right reply then ends the
    // wait.
    r = t.sendAndWait('S', head("000400000006"), kAnswered);
    QCOMPARE(r.status, S::Ok);
    QCOMPARE(r.info, head("00040000000606"));

    // A reply with another head is ignored; the wait runs out.
    QCOMPARE(t.sendAndWait('S', head("00040000000c"), 300).status, S::NoReply);

    // A reply shorter than the head is judged by its class and code alone.
    r = t.sendAndWait('S', head("00040000000e"), kAnswered);
    QCOMPARE(r.status, S::DeviceError);
    QCOMPARE(r.code, quint8(5));
    QCOMPARE(r.info, head("0004"));

    // A truncated reply is refused by the frame check and counted.
    const quint32 before = t.frameStats().refused.lengthChecksumErrors
        + t.frameStats().refused.checksumErrors + t.frameStats().refused.badStart;
    QCOMPARE(t.sendAndWait('S', head("000400000009"), 300).status, S::NoReply);
    QCOMPARE(t.frameStats().refused.lengthChecksumErrors + t.frameStats().refused.checksumErrors
            + t.frameStats().refused.badStart,
        before + 1);

    // A request started during a wait fails at once and sends nothing. Both run in the wait's
    // first turn, long before the device's answer, 500 ms late.
    SessionTransport::RequestOutcome nested;
    // Both timers fire inside the event loop that the wait below runs, so they must be set before
    // it. The nested call returns at once, which lets the second timer run in the same turn.
    QTimer::singleShot(0, &t, [&] { nested = t.sendAndWait('S', head("000400000001"), 1000); });
    QTimer::singleShot(0, &t, [&] {
        // A failing QVERIFY in a lambda leaves just the lambda. The failure is still recorded, but
        // the outer test goes on.
        QVERIFY(t.isBusy());
        QVERIFY(!t.sendOnly('S', head("01040000000b")));
    });
    r = t.sendAndWait('S', head("000400000007"), kAnswered);
    // The refused calls must not disturb the running wait, which still gets its own answer.
    QCOMPARE(r.status, S::Ok);
    QCOMPARE(nested.status, S::Refused);
    QVERIFY(!nested.refusal.isEmpty());

    // INFO above a frame's 2047 bytes: refused, nothing sent.
    const int sent = t.frameStats().framesOut;
    // One byte above the limit. The frame count before and after proves that the request was
    // turned away whole, not cut or split.
    QCOMPARE(t.sendAndWait('S', QByteArray(2048, '\0'), 1000).status, S::Refused);
    QCOMPARE(int(t.frameStats().framesOut), sent);
}

void TstSessionDevsim::disconnectMidWait()
{
    SessionTransport t;
    QVERIFY(up(t, sim));
    QSignalSpy down(&t, &SessionTransport::disconnected);
    QElapsedTimer e;
    e.start();
    // The wait is given a minute so that its end can only come from the disconnect; the limit of
    // 30 seconds below tells the two apart.
    const auto r = t.sendAndWait('S', QByteArray::fromHex("000400000008"), 60000);
    // The request had been sent, so a lost connection counts as NoReply with a text in refusal.
    // The request made after it, with no session left, is Refused.
    QCOMPARE(r.status, SessionTransport::RequestStatus::NoReply);
    QVERIFY(!r.refusal.isEmpty());
    QVERIFY(e.elapsed() < 30000); // ended by the disconnect, not by the time
    QCOMPARE(down.size(), 1);
    QVERIFY(!t.isConnected());
    QCOMPARE(t.sendAndWait('S', QByteArray::fromHex("000400000001"), 1000).status,
        SessionTransport::RequestStatus::Refused);
}

void TstSessionDevsim::deleteMidWait()
{
    // The owner goes away during a wait for an answer that never comes (Quit): the wait returns
    // then and touches nothing freed.
    auto* t = new SessionTransport;
    QVERIFY(up(*t, sim));
    QTimer::singleShot(0, [t] { delete t; });
    QElapsedTimer e;
    e.start();
    const auto r = t->sendAndWait('S', QByteArray::fromHex("000400000003"), 60000);
    QCOMPARE(r.status, SessionTransport::RequestStatus::NoReply);
    QVERIFY(e.elapsed() < 30000);

    // abort() ends a running wait as failed.
    SessionTransport u;
    QVERIFY(up(u, sim));
    // Unlike above, the object survives and only its wait is ended. Giving &u as the context drops
    // the timer should u be gone before it fires.
    QTimer::singleShot(0, &u, [&u] { u.abort(); });
    e.restart();
    QCOMPARE(u.sendAndWait('S', QByteArray::fromHex("000400000003"), 60000).status,
        SessionTransport::RequestStatus::NoReply);
    QVERIFY(e.elapsed() < 30000);
}

void TstSessionDevsim::keepAlivesAndMail()
{
    SessionTransport t;
    QVERIFY(up(t, sim));
    // The device sends one every 50 ms.
    QVERIFY(waitUntil([&] { return t.frameStats().keepAlives >= 2; }, DevsimSession::settleMs));
    // The mail reply arrives in two pieces, and the wait has to join them before it returns. The
    // keep-alives go on during this time and must not be mistaken for a piece.
    const auto m = t.sendMailAndWait(QByteArray(320, '\0'), kAnswered);
    QCOMPARE(m.status, SessionTransport::RequestStatus::Ok);
    QVERIFY(m.mailOk);
    QCOMPARE(m.text, QByteArray("Hello"));
    // The client counts the keep-alives it received, the device the answers it got. Both are
    // checked, since receiving one does not prove that the answer arrived.
    const QJsonObject state = sim.settledTls(
        [](const QJsonObject& s) { return s.value("keepAliveAnswers").toInt() >= 2; });
    QVERIFY(state.value("keepAliveAnswers").toInt() >= 2);
    QCOMPARE(state.value("violations").toArray().size(), 0);
}

// The reason depends on how the peer refuses. An alert carries a cause, which appears in the text;
// a plain close leaves nothing but the remote host's disconnect to report.
void TstSessionDevsim::clientCertificateRefusedAtOnce_data()
{
    QTest::addColumn<QString>("peer"); // "alert" or "close" (devsim), "s_server"
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reason");
    const QString refused = QStringLiteral("The device refused the connection: ");
    QTest::newRow("devsim alert, other CA")
        << "alert"
        << "otherclient" << refused + QStringLiteral("unknown CA");
    QTest::newRow("devsim alert, expired")
        << "alert"
        << "expired-client" << refused + QStringLiteral("certificate expired");
    QTest::newRow("devsim closes, other CA")
        << "close"
        << "otherclient" << QStringLiteral("The remote host closed the connection");
    QTest::newRow("s_server, other CA") << "s_server"
                                        << "otherclient" << refused + QStringLiteral("unknown CA");
    QTest::newRow("s_server, expired")
        << "s_server"
        << "expired-client" << refused + QStringLiteral("certificate expired");
}

void TstSessionDevsim::clientCertificateRefusedAtOnce()
{
    // The device refuses our client certificate within milliseconds: Connect ends then, with
    // the device's reason, and tries no other address (the same device would refuse it again).
    QFETCH(QString, peer);
    QFETCH(QString, client);
    QFETCH(QString, reason);
    Sim device;
    SServer twin;
    quint16 port = 0;
    QString address = QStringLiteral("127.0.0.1");
    if (peer == QLatin1String("s_server")) {
        if (!twin.start("device.pem", "device.key"))
            QSKIP("openssl s_server is not available");
        port = twin.port;
    } else {
        QJsonObject d = description("device.pem", "device.key", "secret");
        // QJsonObject hands out copies, so changing the inner object alone has no effect on the
        // description. The change is written back from the inside out: tls into dev, then dev into
        // d.
        QJsonObject dev = d["devices"].toArray().at(0).toObject();
        QJsonObject tls = dev["tls"].toObject();
        tls["clientRefusal"] = peer;
        dev["tls"] = tls;
        d["devices"] = QJsonArray { dev };
        QVERIFY2(device.start(d), qPrintable(device.p.lastError));
        port = device.port;
        address = QStringLiteral("::1"); // first of the two attempts
    }
    // Long enough that a refusal which is waited out shows up in the time check below.
    appConfig().connectTimeout = 10;
    SessionTransport t;
    QSignalSpy busy(&t, &SessionTransport::connectingChanged);
    CertificateSet set = currentSet();
    set.cliCertPath = pki(client + ".pem");
    set.cliKeyPath = pki(client + ".key");
    QElapsedTimer e;
    e.start();
    const auto out = t.connectToDevice(
        address == QLatin1String("::1") ? address : QString(), "127.0.0.1", port, set, "secret");
    const qint64 ms = e.elapsed();
    QCOMPARE(out.result, SessionTransport::ConnectResult::Failed);
    QCOMPARE(out.errorTitle, QStringLiteral("Error"));
    // The text names one address. With two attempts it would have the "or" form that
    // connectFailureText() expects.
    QCOMPARE(out.errorText,
        QStringLiteral("Cannot connect to %1:%2\r\nError message:%3")
            .arg(address)
            .arg(port)
            .arg(reason));
    // Well within one attempt's time: the refusal is not waited out.
    QVERIFY2(ms < 10000, qPrintable(QString::number(ms)));
    QVERIFY(!t.isConnected());
    QCOMPARE(busy.size(), 2);
    if (peer != QLatin1String("s_server")) {
        const QJsonObject state = device.settledTls(
            [](const QJsonObject& s) { return s.value("connections").toInt() >= 1; });
        QCOMPARE(state.value("connections").toInt(), 1);
        QCOMPARE(state.value("loginOk").toInt(), 0);
    }
}

void TstSessionDevsim::keepAliveFloodStarvesNothing()
{
    // 20,000 keep-alives at line speed, each its own write, ahead of a reply: each is answered,
    // and neither that reply nor the next request's is starved.
    const QJsonArray replies { row(
        "S", "00040000000f", { { "keepAlivesBefore", 20000 }, { "info", "0f" } }) };
    // A device of its own, without periodic keep-alives. Those of the shared device, one every 50
    // ms, would add to the count, which has to be exactly 20,000.
    Sim device;
    QVERIFY2(device.start(description("device.pem", "device.key", "secret", replies), false),
        qPrintable(device.p.lastError));
    SessionTransport t;
    QVERIFY(up(t, device));
    using S = SessionTransport::RequestStatus;
    auto r = t.sendAndWait('S', QByteArray::fromHex("00040000000f"), kAnswered);
    QCOMPARE(r.status, S::Ok);
    QCOMPARE(r.info, QByteArray::fromHex("00040000000f0f"));
    QCOMPARE(t.frameStats().keepAlives, 20000u);
    // This device has no row for the request, so the reply is the bare echo of the head. It must
    // come through although the flood has just passed.
    r = t.sendAndWait('S', QByteArray::fromHex("000400000001"), kAnswered);
    QCOMPARE(r.status, S::Ok);
    QCOMPARE(r.info, QByteArray::fromHex("000400000001"));
    // The last answers may still be on their way when the replies are in, so the count is waited
    // for. The exact comparison after it also catches an answer too many.
    const QJsonObject state = device.settledTls(
        [](const QJsonObject& s) { return s.value("keepAliveAnswers").toInt() >= 20000; });
    QCOMPARE(state.value("keepAliveAnswers").toInt(), 20000);
    QCOMPARE(state.value("violations").toArray().size(), 0);
}

void TstSessionDevsim::stoppedSendsNothing()
{
    // The owner closes during a wait: the wait ends at once and nothing is sent afterwards,
    // neither a request nor a Connect.
    SessionTransport t;
    QVERIFY(up(t, sim));
    // Fires 100 ms into the wait, on a request the device leaves unanswered, so that stop() has a
    // running wait to end.
    QTimer::singleShot(100, &t, [&t] { t.stop(); });
    QElapsedTimer e;
    e.start();
    QCOMPARE(t.sendAndWait('S', QByteArray::fromHex("000400000003"), 5000).status,
        SessionTransport::RequestStatus::NoReply);
    QVERIFY(e.elapsed() < 5000);
    // Taken after the stop and compared again once the three kinds of send have been refused.
    // Equal counts show that none of them put a frame on the wire.
    const quint32 sent = t.frameStats().framesOut;
    const auto r = t.sendAndWait('S', QByteArray::fromHex("000400000001"), 1000);
    QCOMPARE(r.status, SessionTransport::RequestStatus::Refused);
    QVERIFY(!r.refusal.isEmpty());
    QVERIFY(!t.sendOnly('S', QByteArray::fromHex("01040000000b")));
    QCOMPARE(t.sendMailAndWait(QByteArray(320, '\0'), 1000).status,
        SessionTransport::RequestStatus::Refused);
    QCOMPARE(t.frameStats().framesOut, sent);
    t.disconnectFromDevice();
    // The connection has to be gone before the last check. Busy then comes from the earlier stop()
    // and not from a session that is still up.
    QVERIFY(waitUntil([&] { return !t.isConnected(); }, 3000));
    QCOMPARE(t.connectToDevice(QString(), "127.0.0.1", sim.port, currentSet(), "secret").result,
        SessionTransport::ConnectResult::Busy);
}

// Supplies main() with an event loop but no GUI, so the test runs without a display. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSessionDevsim)
#include "tst_sessiondevsim.moc"
