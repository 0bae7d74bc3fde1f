#pragma once
// The TLS configuration channel to one device: certificate set, connection (IPv6 first, then
// IPv4), the certificate rule, line cutting, login, keep-alive and the one-request-at-a-time
// send-and-wait rule. No widget lives here: the owner (the session dialog, the manual addition)
// shows the boxes from the texts it gets back and reacts to the signals.

#include "core/CfgFrame.h"
#include "core/Wait.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <array>
#include <functional>

struct AppConfig;

// The device information record of an accepted login result (24 INFO bytes).
struct DevInfo
{
    quint8 result = 0; // 0 refuses the login
    quint8 reserved = 0; // not interpreted
    quint16 categoryCount = 0;
    quint16 dioCount = 0; // point counts, in the device's order DIO, AIO, Str, Enum
    quint16 aioCount = 0;
    quint16 strCount = 0;
    quint16 enumCount = 0;
    quint8 dioItems = 0; // setting-item counts, same order
    quint8 aioItems = 0;
    quint8 strItems = 0;
    quint8 enumItems = 0;
    // 0 script tab, 1 bus scan, 2 online update, 3 UTF-8 texts, 4-7 kept only.
    std::array<quint8, 8> features {};

    static constexpr int kSize = 24;
    // Reads as much of the record as info holds; the rest stays zero.
    static DevInfo fromInfo(const QByteArray& info);
    // The 24 bytes, little-endian.
    QByteArray toBytes() const;
};

// Paths of one certificate set (current or previous in the settings).
struct CertificateSet
{
    QString caPath;
    QString cliCertPath;
    QString cliKeyPath;
    QString svrCertPath; // the certificate the tool installs on devices; for the rule only

    static CertificateSet current(const AppConfig& cfg);
    static CertificateSet previous(const AppConfig& cfg);
};

// A certificate set read from disk.
struct LoadedCertificates
{
    QSslCertificate ca;
    QSslCertificate cliCert;
    QSslKey cliKey;
    QSslCertificate svrCert; // null when unreadable: then a self-signed device is never accepted

    // Reads the set; on failure returns false with the owner's "Error" box text in errorText.
    bool load(const CertificateSet& set, QString* errorText);
};

// The certificate rule: which of the handshake's errors may be ignored. A host-name mismatch
// always; a self-signed error only for a device certificate equal to svrCert as a whole.
struct CertificateVerdict
{
    QList<QSslError> acceptable; // the exact errors to ignore
    QString unacceptableText; // "[code]text" of each refused error, joined with CR LF
    QString allText; // every error the same way, for the log
    bool accepted() const { return unacceptableText.isEmpty(); }
};
CertificateVerdict judgeCertificateErrors(
    const QList<QSslError>& errors, const QSslCertificate& svrCert);

// The 16-byte login answer: MD5 of the seed bytes as received and the 40-byte password field.
QByteArray loginAnswerDigest(const QByteArray& seed4, const QByteArray& passwordUtf8);

// Frame counters of one transport, beside the codec's refusal counters.
struct SessionFrameStats
{
    CfgFrameStats refused; // checksum, bad start (also no "~" and overlong lines), length
    quint32 unknownClass = 0; // replies of a class nobody waits for
    quint32 framesIn = 0; // accepted lines
    quint32 framesOut = 0; // frames written
    quint32 keepAlives = 0; // keep-alives answered
};

class SessionTransport : public QObject
{
    Q_OBJECT
public:
    // Request classes (CID2 of a request, CID1 of its reply).
    static constexpr quint8 kClassS = 0x53;
    static constexpr quint8 kClassX = 0x58;
    static constexpr quint8 kClassY = 0x59;
    static constexpr quint8 kClassZ = 0x5A;
    // A line (CR removed) holds at most "~", 12 header, 4094 INFO and 4 checksum characters.
    static constexpr int kMaxLineChars = 4111;

    enum class ConnectResult {
        Up, // TLS is up; the login result follows (signals)
        CertificateError, // the set did not load; errorTitle/errorText carry the box
        Failed, // no attempt came up, or the device refused the session; errorText carries the
                // "Cannot connect to" box
        Busy, // already connecting or connected, or stopped
    };

    struct ConnectOutcome
    {
        ConnectResult result = ConnectResult::Failed;
        QString errorTitle; // "Error" for the boxes of a failed Connect
        QString errorText;
        bool up() const { return result == ConnectResult::Up; }
    };

    enum class RequestStatus {
        Ok, // replied with return code 0
        DeviceError, // replied with return code code (1 to 255)
        NoReply, // nothing within the time (also when the connection ended during the wait)
        Refused, // nothing was sent: not connected, not logged in, busy or INFO too long
    };

    struct RequestOutcome
    {
        RequestStatus status = RequestStatus::NoReply;
        quint8 code = 0; // the reply's return code when one came
        QByteArray info; // the reply's INFO (for 'S' starting with the echoed head)
        // Why nothing was sent, or why the wait ended early (the connection went), for the box.
        QString refusal;
        bool ok() const { return status == RequestStatus::Ok; }
    };

    // How a sent frame reaches the log at the frame level.
    enum class LogInfo {
        Full,
        WithoutInfo, // passwords and keys: header only
    };

    // The streamed 'Z' exchange (the e-mail test).
    struct MailOutcome
    {
        RequestStatus status = RequestStatus::NoReply; // Ok once the last piece came
        quint8 code = 0; // the return code of a refused piece (status DeviceError)
        bool mailOk = false; // the last piece reported success
        QByteArray text; // the pieces' text in order of arrival, or the length error text
        QString refusal; // why nothing was sent
        bool tooLong
            = false; // the text outgrew the cap: the stream was cut off (NoReply), text empty
    };

    explicit SessionTransport(QObject* parent = nullptr);
    ~SessionTransport() override;

    // Loads the set and connects: first to ipv6Text (skipped when empty), then to ipv4Text, each
    // attempt waiting the scaled ConnectTimeout seconds. passwordUtf8 answers the challenge.
    // Runs the event loop while it waits; returns once the outcome is known: an attempt is up
    // once the device has sent its first frame after the handshake (or, without one, when its
    // time has passed with TLS still up). A device that refuses the session (a fatal TLS alert,
    // or the connection closed before its first frame) ends the Connect at once, without a
    // further attempt, with the device's reason in lastError().
    ConnectOutcome connectToDevice(const QString& ipv6Text, const QString& ipv4Text, quint16 port,
        const CertificateSet& set, const QByteArray& passwordUtf8);
    // Asks the socket to leave; disconnected() follows.
    void disconnectFromDevice();
    // Ends the running wait (connect or request) as failed.
    void abort();
    // The owner is closing: ends the running wait as abort() does and refuses every request and
    // Connect from now on, so that a running sequence sends nothing more. Also when the
    // application quits.
    void stop();

    // From the finished handshake until the socket is unconnected again.
    bool isConnected() const { return connected; }
    // From an accepted login result until the disconnection.
    bool isLoggedIn() const { return loggedIn; }
    // True while connectToDevice runs (the owner disables Connect and the set choice).
    bool isConnecting() const { return connecting; }
    // True while a request waits for its reply.
    bool isBusy() const { return requestRunning; }
    // Waits until the login result has been accepted or the session ended (after a refused login,
    // until loginRefused has been emitted); true when logged in.
    bool waitForLogin(int timeoutMs);

    // The record of the last accepted login result (reset at each connect).
    const DevInfo& devInfo() const { return info; }
    // INFO bytes the last accepted login result really held (devInfo() zero-fills a short one);
    // -1 from each connect until a login result is accepted.
    int loginResultLength() const { return loginLength; }
    // The last socket or certificate error text; emptied at each connect.
    QString lastError() const { return lastErrorText; }
    // The seed of the last challenge.
    quint32 loginSeed() const { return seed; }
    // The password the challenges are answered with.
    QByteArray password() const { return passwordBytes; }

    // One request of class cls ('S', 'X' or 'Y') and the wait for its reply; timeoutMs is nominal
    // and scaled through Timeouts. Refused at once while another request waits, before the
    // login result, while unconnected or when INFO is longer than a frame takes.
    RequestOutcome sendAndWait(
        quint8 cls, const QByteArray& info, int timeoutMs, LogInfo log = LogInfo::Full);
    // The same frame without a wait (the reboots); false with refusal filled when not sent.
    bool sendOnly(quint8 cls, const QByteArray& info, QString* refusal = nullptr,
        LogInfo log = LogInfo::Full);
    // The 'Z' exchange: sends info and collects the pieces until the last one or timeoutMs.
    MailOutcome sendMailAndWait(const QByteArray& info, int timeoutMs);

    // The counters of this transport.
    const SessionFrameStats& frameStats() const { return stats; }

    // The socket, for tests and the cipher log; owned by the transport.
    QSslSocket* socket() const { return sock; }

    // Test seam: hand one received line (without CR) to the line handler.
    void handleLine(QByteArray line);
    // Test seam: as if these bytes had been read from the socket.
    void feedBytes(const QByteArray& bytes);
    // Test seam: every frame that would be written goes here instead when set.
    void setFrameSink(std::function<void(const QByteArray&)> sink) { frameSink = std::move(sink); }
    // Test seam: true when the encode buffer holds nothing of the frames written.
    bool sendBufferWiped() const;

signals:
    // connectToDevice started or ended (the owner disables btnConnect and widgetTry meanwhile).
    void connectingChanged(bool connecting);
    // The handshake finished (the owner shows panelSys, disables widgetTry, "Disconnect").
    void tlsUp();
    // The device accepted the login; the owner enables its panels, applies the feature bytes
    // and stores the typed password in its entry.
    void loginAccepted(const DevInfo& devInfo);
    // The device refused the password; the owner shows title/text. Emitted queued, after the
    // read handler that met the refusal has returned and the disconnect has begun.
    void loginRefused(const QString& title, const QString& text);
    // The socket is unconnected again (every end of a session passes here).
    void disconnected();
    // Every stored reply ('S', 'X', 'Y' and each 'Z' piece), after its class flag is raised.
    void frameReceived(const CfgFrameHeader& header, const QByteArray& info);

private:
    enum class Attempt { Up, Failed, Refused };
    void onEncrypted();
    void onAlertReceived(QSsl::AlertLevel level, QSsl::AlertType type, const QString& description);
    void onSslErrors(const QList<QSslError>& errors);
    void onSocketError(QAbstractSocket::SocketError error);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onReadyRead();
    // Checks and handles one line of size characters (CR removed), changing it in place.
    void handleLineAt(char* line, int size);
    void handleDisconnect();
    void writeFrame(const CfgFrameHeader& header, const QByteArray& info, LogInfo log);
    // Encodes and logs one frame into sendBuffer; its length, or -1.
    int encodeFrame(const CfgFrameHeader& header, const QByteArray& info, LogInfo log);
    // An answer to a frame the device sent on its own, written once the received batch is done.
    void queueAnswer(const CfgFrameHeader& header, const QByteArray& info, LogInfo log);
    void writeAnswers();
    void writeToSocket(const char* data, qsizetype size);
    void wakeRequest();
    QString refusalFor(quint8 cls, const QByteArray& info) const;
    Attempt attempt(const QString& host, quint16 port, int timeoutMs);

    QSslSocket* sock = nullptr;
    LoadedCertificates certs;
    QByteArray passwordBytes;
    QString lastErrorText;
    bool connected = false;
    bool loggedIn = false;
    bool refusalPending = false; // loginRefused is queued
    bool connecting = false;
    bool requestRunning = false;
    quint8 waitingClass = 0; // class of the request that waits
    bool aborted = false;
    bool stopped = false;
    quint32 seed = 0;
    DevInfo info;
    int loginLength = -1;
    QByteArray recvBuffer;
    qsizetype recvStart = 0; // first byte of recvBuffer not yet cut into a line
    int feedDepth = 0;
    bool discardingLine = false; // an overlong line is dropped up to its CR
    QByteArray replyS, replyX, replyY;
    bool replyFlagS = false, replyFlagX = false, replyFlagY = false;
    quint8 replyCodeS = 0, replyCodeX = 0, replyCodeY = 0, mailCode = 0;
    QByteArray waitingHead; // head of the 'S' request that waits, empty otherwise
    bool certificateRefused = false; // this attempt's error text is the rule's
    bool peerRefused = false; // the device sent a fatal alert in this attempt: its reason stands
    bool upInAttempt = false; // this attempt's handshake finished
    quint32 framesAtUp = 0; // frames received when it finished
    QByteArray mailText;
    bool mailDone = false, mailOk = false, mailTooLong = false;
    quint64 sessionSerial = 0; // bumped at each disconnect so a wait knows its session ended
    SessionFrameStats stats;
    std::function<void(const QByteArray&)> frameSink;
    SequenceWait* replyWait = nullptr; // every request and 'Z' wait of this transport
    QByteArray pendingAnswers; // challenge and keep-alive answers of the batch being read
    bool writing = false; // inside our own write and flush, which may read and signal at once
    bool readPending = false; // the socket signalled data meanwhile
    // Cleared after each frame: it may have held a password, key block or SNMP user.
    char sendBuffer[5001] {};
};
