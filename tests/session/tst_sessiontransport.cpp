// The transport's reader, login answers, certificate loading and rule, without a network: lines
// are handed in as the socket would deliver them and written frames are caught.
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "session/SessionTransport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

QSslCertificate certAt(const char* name)
{
    QFile f(pki(name));
    f.open(QIODevice::ReadOnly);
    return QSslCertificate(f.readAll(), QSsl::Pem);
}

// A transport whose writes land in frames.
struct Caught
{
    SessionTransport t;
    QList<QByteArray> frames;
    Caught()
    {
        t.setFrameSink([this](const QByteArray& f) { frames << f; });
    }
};

} // namespace

class TstSessionTransport : public QObject
{
    Q_OBJECT
private slots:
    void goldenChallengeAndKeepAlive();
    void loginAnswer_data();
    void loginAnswer();
    void challengeOfOtherLengthIgnored();
    void loginResult_data();
    void loginResult();
    void framing();
    void unknownAndIgnoredClasses();
    void overlongInputIsBounded();
    void mailPieces();
    void requestsRefusedWhileDown();
    void loginAnswerLoggedWithoutInfo();
    void sendBufferWipedAfterEachFrame();
    void certificateLoading_data();
    void certificateLoading();
    void certificateRule_data();
    void certificateRule();
};

void TstSessionTransport::goldenChallengeAndKeepAlive()
{
    Caught c;
    // A Connect takes the password even when its certificate set does not load.
    c.t.connectToDevice(QString(), QString(), 0, CertificateSet(), "secret");
    QCOMPARE(c.t.password(), QByteArray("secret"));
    c.t.feedBytes("~01000050800801020304FC20\r");
    QCOMPARE(c.t.loginSeed(), 0x04030201u);
    QCOMPARE(c.frames, QList<QByteArray> { "~01005000E020FD2FC92956087AEB59E2344EF3F19DDAF631\r" });
    c.frames.clear();
    c.t.feedBytes("~010000EE0000FD95\r");
    QCOMPARE(c.frames, QList<QByteArray> { "~0100EE000000FD95\r" });
    QCOMPARE(c.t.frameStats().keepAlives, 1u);
}

void TstSessionTransport::loginAnswer_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray() << QByteArray("28D7600589B74A786C2A2376CC542D49");
    QTest::newRow("secret") << QByteArray("secret")
                            << QByteArray("FD2FC92956087AEB59E2344EF3F19DDA");
    QTest::newRow("39 bytes") << QByteArray(39, 'a')
                              << QByteArray("120655FAA8A4623D9B075E051B850635");
    QTest::newRow("45 bytes: first 39 count")
        << QByteArray(45, 'b') << QByteArray("C74F3B3671278E868960966AAB7066B7");
    QTest::newRow("multibyte character across byte 39") << QByteArray(38, 'x')
            + QStringLiteral("\u00e9yz").toUtf8() << QByteArray("F4231F6304D48EB8FE18B7FD30DDF257");
}

void TstSessionTransport::loginAnswer()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, digest);
    QCOMPARE(
        loginAnswerDigest(QByteArray::fromHex("01020304"), password).toHex().toUpper(), digest);
}

void TstSessionTransport::challengeOfOtherLengthIgnored()
{
    Caught c;
    c.t.feedBytes("~01000050A006010203FC7D\r");
    QVERIFY(c.frames.isEmpty());
}

void TstSessionTransport::loginResult_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("length");
    QTest::newRow("24 bytes") << QByteArray(
        "~01000001D030010003000A0014001E002800050607080101000100000009F447")
                              << true
                              << QByteArray::fromHex(
                                     "010003000a0014001e0028000506070801010001000000"
                                     "09")
                              << 24;
    QTest::newRow("5 bytes, zero-filled")
        << QByteArray("~01000001600A010003000AFBB2") << true
        << QByteArray::fromHex("010003000a00000000000000000000000000000000000000") << 5;
    QTest::newRow("refused") << QByteArray(
        "~01000001D030000000000000000000000000000000000000000000000000F4A7")
                             << false << QByteArray(24, '\0') << -1;
}

void TstSessionTransport::loginResult()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, record);
    QFETCH(int, length);
    Caught c;
    QCOMPARE(c.t.loginResultLength(), -1);
    QSignalSpy ok(&c.t, &SessionTransport::loginAccepted);
    QSignalSpy refused(&c.t, &SessionTransport::loginRefused);
    c.t.feedBytes(line + '\r');
    QCOMPARE(ok.size(), accepted ? 1 : 0);
    // A refusal is told once the read handler has returned: its receivers show a box.
    QCOMPARE(refused.size(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(refused.size(), accepted ? 0 : 1);
    QCOMPARE(c.t.isLoggedIn(), accepted);
    QCOMPARE(c.t.devInfo().toBytes(), record);
    QCOMPARE(c.t.loginResultLength(), length);
    if (accepted) {
        const DevInfo d = c.t.devInfo();
        QCOMPARE(d.categoryCount, quint16(3));
        QCOMPARE(d.dioCount, quint16(10));
        // Each Connect starts from an empty record and logged out.
        c.t.connectToDevice(QString(), QString(), 0, CertificateSet(), "secret");
        QCOMPARE(c.t.devInfo().toBytes(), QByteArray(24, '\0'));
        QCOMPARE(c.t.loginResultLength(), -1);
        QVERIFY(!c.t.isLoggedIn());
    } else {
        QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("Info"));
        QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("Wrong password, connect fail!"));
    }
}

void TstSessionTransport::framing()
{
    Caught c;
    QSignalSpy replies(&c.t, &SessionTransport::frameReceived);
    // Two frames in one read.
    c.t.feedBytes("~01005300200E00040000000905FAEE\r~01005307400C000400000009FB4C\r");
    QCOMPARE(replies.size(), 2);
    // One frame byte by byte: handled once, when its CR arrives.
    const QByteArray one = "~01005300200E00040000000905FAEE\r";
    for (int i = 0; i < one.size(); ++i) {
        c.t.feedBytes(one.mid(i, 1));
        QCOMPARE(replies.size(), i + 1 < one.size() ? 2 : 3);
    }
    QCOMPARE(replies.last().at(1).toByteArray(), QByteArray::fromHex("00040000000905"));
    // A line without "~" is counted as a bad start; LF is not stripped, so "\n~..." is one too.
    c.t.feedBytes("01005300200E00040000000905FAEE\r\n~01005300200E00040000000905FAEE\r");
    QCOMPARE(c.t.frameStats().refused.badStart, 2u);
    QCOMPARE(replies.size(), 3);
    // A spoiled checksum is the codec's to count.
    c.t.feedBytes("~01005300200E00040000000905FAEF\r");
    QCOMPARE(c.t.frameStats().refused.checksumErrors, 1u);
    QCOMPARE(c.t.frameStats().framesIn, 3u);
}

void TstSessionTransport::unknownAndIgnoredClasses()
{
    Caught c;
    QSignalSpy replies(&c.t, &SessionTransport::frameReceived);
    c.t.feedBytes("~0100EE00E00201FD1D\r");
    QCOMPARE(c.t.frameStats().unknownClass, 0u);
    c.t.feedBytes("~01004100E00201FD42\r");
    QCOMPARE(c.t.frameStats().unknownClass, 1u);
    QCOMPARE(c.t.frameStats().refused.unclassifiedReplies, 1u);
    QCOMPARE(replies.size(), 0);
    QVERIFY(c.frames.isEmpty());
}

void TstSessionTransport::overlongInputIsBounded()
{
    Caught c;
    QSignalSpy replies(&c.t, &SessionTransport::frameReceived);
    // Endless input without CR: counted once, dropped up to its CR, and the next frame counts.
    const QByteArray chunk(4096, '~');
    for (int i = 0; i < 256; ++i)
        c.t.feedBytes(chunk);
    QCOMPARE(c.t.frameStats().refused.badStart, 1u);
    c.t.feedBytes("tail\r~01005300200E00040000000905FAEE\r");
    QCOMPARE(c.t.frameStats().refused.badStart, 1u);
    QCOMPARE(replies.size(), 1);
    // A line just over a frame's largest size, ended in one read, is refused as well.
    c.t.feedBytes(QByteArray(SessionTransport::kMaxLineChars + 1, '~') + '\r');
    QCOMPARE(c.t.frameStats().refused.badStart, 2u);
}

void TstSessionTransport::mailPieces()
{
    Caught c;
    QSignalSpy replies(&c.t, &SessionTransport::frameReceived);
    c.t.feedBytes(
        "~01005A00600A010048656CFB81\r~01005A00800801016C6FFBE2\r~01005A00C0040101FCD0\r");
    // The third piece follows the last one: no stream takes it.
    QCOMPARE(replies.size(), 2);
    QCOMPARE(replies.at(0).at(1).toByteArray(), QByteArray("\x01\x00Hel", 5));
    QCOMPARE(replies.at(1).at(1).toByteArray(), QByteArray("\x01\x01lo", 4));
    QCOMPARE(c.t.frameStats().framesIn, 3u);
}

void TstSessionTransport::requestsRefusedWhileDown()
{
    Caught c;
    const auto out = c.t.sendAndWait(SessionTransport::kClassS, QByteArray(6, '\0'), 1000);
    QCOMPARE(out.status, SessionTransport::RequestStatus::Refused);
    QVERIFY(!out.refusal.isEmpty());
    QString why;
    QVERIFY(!c.t.sendOnly(SessionTransport::kClassS, QByteArray(6, '\0'), &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(c.t.sendMailAndWait(QByteArray(320, '\0'), 1000).status,
        SessionTransport::RequestStatus::Refused);
    QVERIFY(c.frames.isEmpty());
}

void TstSessionTransport::loginAnswerLoggedWithoutInfo()
{
    QTemporaryFile logFile;
    QVERIFY(logFile.open());
    FILE* f = fopen(logFile.fileName().toLocal8Bit().constData(), "w");
    QVERIFY(f);
    setDiagnosticStream(f);
    appConfig().debugLevel = 3;
    Caught c;
    c.t.connectToDevice(QString(), QString(), 0, CertificateSet(), "secret");
    c.t.feedBytes("~01000050800801020304FC20\r~010000EE0000FD95\r");
    appConfig().debugLevel = 0;
    setDiagnosticStream(stdout);
    fclose(f);
    QCOMPARE(c.frames.size(), 2);
    const QByteArray log = logFile.readAll();
    // Frames are logged at this level, but the answer only by its head and checksum.
    QVERIFY(log.contains("~0100EE000000FD95"));
    QVERIFY(log.contains("~01005000E020...F631"));
    QVERIFY(!log.contains("FD2FC929"));
    QVERIFY(!log.contains("secret"));
}

void TstSessionTransport::sendBufferWipedAfterEachFrame()
{
    Caught c;
    c.t.connectToDevice(QString(), QString(), 0, CertificateSet(), "secret");
    QVERIFY(c.t.sendBufferWiped());
    // The login answer carries the password's digest, the keep-alive answer nothing secret.
    c.t.feedBytes("~01000050800801020304FC20\r");
    QCOMPARE(c.frames.size(), 1);
    QVERIFY(c.t.sendBufferWiped());
    c.t.feedBytes("~010000EE0000FD95\r");
    QCOMPARE(c.frames.size(), 2);
    QVERIFY(c.t.sendBufferWiped());
}

void TstSessionTransport::certificateLoading_data()
{
    QTest::addColumn<QString>("ca");
    QTest::addColumn<QString>("cert");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text"); // %1 stands for the failing path
    QTest::addColumn<QString>("failing");
    QTest::newRow("sound") << pki("ca.pem") << pki("client.pem") << pki("client.key") << QString()
                           << QString();
    QTest::newRow("certificate missing")
        << pki("ca.pem") << pki("missing.pem") << pki("client.key")
        << "Certificate %1 not exists or cannot be open." << pki("missing.pem");
    QTest::newRow("certificate not PEM") << pki("ca.pem") << pki("notpem.pem") << pki("client.key")
                                         << "Invalid certificate %1." << pki("notpem.pem");
    QTest::newRow("key missing") << pki("ca.pem") << pki("client.pem") << QString()
                                 << "Private key %1 not exists or cannot be open." << QString();
    QTest::newRow("EC key") << pki("ca.pem") << pki("ec-client.pem") << pki("ec-client.key")
                            << "Invalid private key %1." << pki("ec-client.key");
    QTest::newRow("CA not PEM") << pki("notpem.pem") << pki("client.pem") << pki("client.key")
                                << "Invalid CA %1." << pki("notpem.pem");
    QTest::newRow("CA unreadable") << pki("none.pem") << pki("client.pem") << pki("client.key")
                                   << "Invalid CA %1." << pki("none.pem");
}

void TstSessionTransport::certificateLoading()
{
    QFETCH(QString, ca);
    QFETCH(QString, cert);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, failing);
    const CertificateSet set { ca, cert, key, pki("svrcert.pem") };
    LoadedCertificates loaded;
    QString error;
    QCOMPARE(loaded.load(set, &error), text.isEmpty());
    QCOMPARE(error, text.isEmpty() ? QString() : text.arg(failing));
    // The same text reaches the owner as an "Error" box from Connect, and nothing is sent.
    if (!text.isEmpty()) {
        Caught c;
        const auto out = c.t.connectToDevice("::1", "127.0.0.1", 1, set, "pw");
        QCOMPARE(out.result, SessionTransport::ConnectResult::CertificateError);
        QCOMPARE(out.errorTitle, QStringLiteral("Error"));
        QCOMPARE(out.errorText, error);
        QCOMPARE(c.t.socket()->state(), QAbstractSocket::UnconnectedState);
    }
}

void TstSessionTransport::certificateRule_data()
{
    QTest::addColumn<QList<QSslError>>("errors");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("refusedText");
    const QSslCertificate device = certAt("device.pem");
    const QSslCertificate svr = certAt("svrcert.pem");
    const QSslCertificate look = certAt("lookalike.pem");
    const QSslError mismatch(QSslError::HostNameMismatch, device);
    const QSslError selfSvr(QSslError::SelfSignedCertificate, svr);
    const QSslError selfLook(QSslError::SelfSignedCertificate, look);
    const QSslError expired(QSslError::CertificateExpired, device);
    QTest::newRow("host-name mismatch alone") << QList<QSslError> { mismatch } << true << QString();
    QTest::newRow("SvrCert self-signed, mismatched name")
        << QList<QSslError> { selfSvr, QSslError(QSslError::HostNameMismatch, svr) } << true
        << QString();
    QTest::newRow("look-alike self-signed")
        << QList<QSslError> { QSslError(QSslError::HostNameMismatch, look), selfLook } << false
        << QStringLiteral("[9]") + selfLook.errorString();
    QTest::newRow("expired and mismatched: the reason is the expiry")
        << QList<QSslError> { mismatch, expired } << false
        << QStringLiteral("[6]") + expired.errorString();
    QTest::newRow("two refused errors joined") << QList<QSslError> { expired, selfLook } << false
                                               << QStringLiteral("[6]") + expired.errorString()
            + QStringLiteral("\r\n[9]") + selfLook.errorString();
}

void TstSessionTransport::certificateRule()
{
    QFETCH(QList<QSslError>, errors);
    QFETCH(bool, accepted);
    QFETCH(QString, refusedText);
    const CertificateVerdict v = judgeCertificateErrors(errors, certAt("svrcert.pem"));
    QCOMPARE(v.accepted(), accepted);
    QCOMPARE(v.unacceptableText, refusedText);
    if (accepted)
        QCOMPARE(v.acceptable, errors);
    // Without a readable SvrCert the self-signed case never applies.
    const CertificateVerdict none = judgeCertificateErrors(errors, QSslCertificate());
    bool selfSigned = false;
    for (const QSslError& e : errors)
        selfSigned = selfSigned || e.error() == QSslError::SelfSignedCertificate;
    QCOMPARE(none.accepted(), accepted && !selfSigned);
}

QTEST_GUILESS_MAIN(TstSessionTransport)
#include "tst_sessiontransport.moc"
