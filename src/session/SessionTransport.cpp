#include "session/SessionTransport.h"

#include "core/AppConfig.h"
#include "core/DevicePassword.h"
#include "core/Logging.h"
#include "core/Wait.h"
#include "session/SessionMaint.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkProxy>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QtEndian>

#include <openssl/crypto.h>

namespace {

quint16 le16(const QByteArray& d, int at)
{
    return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + at) : 0;
}

QString sslErrorText(const QSslError& e)
{
    return QStringLiteral("[%1]%2").arg(int(e.error())).arg(e.errorString());
}

// The file's whole content when it exists and opens.
bool readWhole(const QString& path, QByteArray* content)
{
    QFile f(path);
    if (path.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    *content = f.readAll();
    return true;
}

} // namespace

DevInfo DevInfo::fromInfo(const QByteArray& info)
{
    // Short results are read as far as they go; what they lack stays zero.
    const QByteArray d = info.left(kSize).leftJustified(kSize, '\0');
    DevInfo r;
    r.result = quint8(d[0]);
    r.reserved = quint8(d[1]);
    r.categoryCount = le16(d, 2);
    r.dioCount = le16(d, 4);
    r.aioCount = le16(d, 6);
    r.strCount = le16(d, 8);
    r.enumCount = le16(d, 10);
    r.dioItems = quint8(d[12]);
    r.aioItems = quint8(d[13]);
    r.strItems = quint8(d[14]);
    r.enumItems = quint8(d[15]);
    for (int i = 0; i < 8; ++i)
        r.features[size_t(i)] = quint8(d[16 + i]);
    return r;
}

QByteArray DevInfo::toBytes() const
{
    QByteArray d(kSize, '\0');
    d[0] = char(result);
    d[1] = char(reserved);
    qToLittleEndian<quint16>(categoryCount, d.data() + 2);
    qToLittleEndian<quint16>(dioCount, d.data() + 4);
    qToLittleEndian<quint16>(aioCount, d.data() + 6);
    qToLittleEndian<quint16>(strCount, d.data() + 8);
    qToLittleEndian<quint16>(enumCount, d.data() + 10);
    d[12] = char(dioItems);
    d[13] = char(aioItems);
    d[14] = char(strItems);
    d[15] = char(enumItems);
    for (int i = 0; i < 8; ++i)
        d[16 + i] = char(features[size_t(i)]);
    return d;
}

CertificateSet CertificateSet::current(const AppConfig& cfg)
{
    return { QString::fromUtf8(cfg.caPath), QString::fromUtf8(cfg.cliCertPath),
        QString::fromUtf8(cfg.cliKeyPath), QString::fromUtf8(cfg.svrCertPath) };
}

CertificateSet CertificateSet::previous(const AppConfig& cfg)
{
    return { QString::fromUtf8(cfg.oldCaPath), QString::fromUtf8(cfg.oldCliCertPath),
        QString::fromUtf8(cfg.oldCliKeyPath), QString::fromUtf8(cfg.oldSvrCertPath) };
}

bool LoadedCertificates::load(const CertificateSet& set, QString* errorText)
{
    *this = LoadedCertificates();
    QByteArray content;
    if (!readWhole(set.cliCertPath, &content)) {
        *errorText = QCoreApplication::translate(
            "SessionTransport", "Certificate %1 not exists or cannot be open.")
                         .arg(set.cliCertPath);
        return false;
    }
    cliCert = QSslCertificate(content, QSsl::Pem);
    if (cliCert.isNull()) {
        *errorText = QCoreApplication::translate("SessionTransport", "Invalid certificate %1.")
                         .arg(set.cliCertPath);
        return false;
    }
    if (!readWhole(set.cliKeyPath, &content)) {
        *errorText = QCoreApplication::translate(
            "SessionTransport", "Private key %1 not exists or cannot be open.")
                         .arg(set.cliKeyPath);
        return false;
    }
    cliKey = QSslKey(content, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (cliKey.isNull()) {
        *errorText = QCoreApplication::translate("SessionTransport", "Invalid private key %1.")
                         .arg(set.cliKeyPath);
        return false;
    }
    content.clear();
    readWhole(set.caPath, &content);
    ca = QSslCertificate(content, QSsl::Pem);
    if (ca.isNull()) {
        *errorText
            = QCoreApplication::translate("SessionTransport", "Invalid CA %1.").arg(set.caPath);
        return false;
    }
    content.clear();
    if (readWhole(set.svrCertPath, &content))
        svrCert = QSslCertificate(content, QSsl::Pem);
    return true;
}

CertificateVerdict judgeCertificateErrors(
    const QList<QSslError>& errors, const QSslCertificate& svrCert)
{
    CertificateVerdict v;
    QStringList all, refused;
    for (const QSslError& e : errors) {
        const QString text = sslErrorText(e);
        all << text;
        bool ok = e.error() == QSslError::HostNameMismatch;
        if (e.error() == QSslError::SelfSignedCertificate && !svrCert.isNull()
            && e.certificate() == svrCert)
            ok = true;
        if (ok)
            v.acceptable << e;
        else
            refused << text;
    }
    v.allText = all.join(QStringLiteral("\r\n"));
    v.unacceptableText = refused.join(QStringLiteral("\r\n"));
    return v;
}

QByteArray loginAnswerDigest(const QByteArray& seed4, const QByteArray& passwordUtf8)
{
    return QCryptographicHash::hash(
        seed4.left(4) + devicePasswordField(passwordUtf8), QCryptographicHash::Md5);
}

SessionTransport::SessionTransport(QObject* parent)
    : QObject(parent)
    , sock(new QSslSocket(this))
    , replyWait(new SequenceWait(this))
{
    connect(sock, &QSslSocket::encrypted, this, &SessionTransport::onEncrypted);
    connect(sock, &QSslSocket::sslErrors, this, &SessionTransport::onSslErrors);
    connect(sock, &QSslSocket::alertReceived, this, &SessionTransport::onAlertReceived);
    connect(sock, &QAbstractSocket::errorOccurred, this, &SessionTransport::onSocketError);
    connect(sock, &QAbstractSocket::stateChanged, this, &SessionTransport::onStateChanged);
    connect(sock, &QIODevice::readyRead, this, &SessionTransport::onReadyRead);
    // Once the application quits, every new event loop returns at once: a running sequence
    // would otherwise send all its remaining requests without waiting for one reply.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SessionTransport::stop);
}

SessionTransport::~SessionTransport()
{
    // No signal of a dying socket reaches the half-destroyed owner.
    sock->disconnect(this);
    sock->abort();
}

SessionTransport::Attempt SessionTransport::attempt(
    const QString& host, quint16 port, int timeoutMs)
{
    certificateRefused = false;
    peerRefused = false;
    upInAttempt = false;
    sock->connectToHostEncrypted(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    QPointer<SessionTransport> self(this);
    // An attempt that fails early still waits out its time, as the device's own tool does. A
    // refusal is the device's answer, not a failure of the path: it ends the attempt at once.
    // Under TLS 1.3 our handshake ends before the device has judged our certificate, so the
    // attempt is up only once the device speaks (its challenge) while the session holds.
    waitUntil(
        [self] {
            if (!self || self->aborted || self->stopped || self->peerRefused)
                return true;
            return self->upInAttempt
                && (!self->connected || self->stats.framesIn != self->framesAtUp);
        },
        timeoutMs);
    if (!self)
        return Attempt::Failed;
    // Once the device has spoken the session was up, whatever ended it since (a refused login).
    const bool spoke = upInAttempt && stats.framesIn != framesAtUp;
    if (peerRefused || (upInAttempt && !connected && !spoke))
        return Attempt::Refused;
    return connected || spoke ? Attempt::Up : Attempt::Failed;
}

SessionTransport::ConnectOutcome SessionTransport::connectToDevice(const QString& ipv6Text,
    const QString& ipv4Text, quint16 port, const CertificateSet& set,
    const QByteArray& passwordUtf8)
{
    ConnectOutcome out;
    if (stopped || connecting || connected || sock->state() != QAbstractSocket::UnconnectedState) {
        out.result = ConnectResult::Busy;
        return out;
    }
    passwordBytes = passwordUtf8;
    info = DevInfo();
    loginLength = -1;
    loggedIn = false;
    QString loadError;
    if (!certs.load(set, &loadError)) {
        out.result = ConnectResult::CertificateError;
        out.errorTitle = QCoreApplication::translate("SessionTransport", "Error");
        out.errorText = loadError;
        return out;
    }
    QSslConfiguration conf = sock->sslConfiguration();
    conf.setCaCertificates({ certs.ca });
    conf.setLocalCertificate(certs.cliCert);
    conf.setPrivateKey(certs.cliKey);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    conf.setProtocol(QSsl::SecureProtocols);
    sock->setSslConfiguration(conf);
    lastErrorText.clear();
    sock->setProxy(appConfig().useProxy == 0 ? QNetworkProxy(QNetworkProxy::NoProxy)
                                             : QNetworkProxy(QNetworkProxy::DefaultProxy));

    connecting = true;
    aborted = false;
    emit connectingChanged(true);
    QPointer<SessionTransport> self(this);
    const int timeoutMs = Timeouts::scaled(qMax(1, appConfig().connectTimeout) * 1000);
    const bool skipIPv6 = ipv6Text.isEmpty();
    Attempt result = Attempt::Failed;
    QString refusedBy;
    if (!skipIPv6) {
        result = attempt(ipv6Text, port, timeoutMs);
        if (!self)
            return out;
        if (result == Attempt::Refused)
            refusedBy = ipv6Text;
        else if (result == Attempt::Failed && !aborted)
            sock->abort();
    }
    // The other address reaches the same device, which would refuse the same certificate.
    if (result == Attempt::Failed && !aborted && !stopped) {
        result = attempt(ipv4Text, port, timeoutMs);
        if (!self)
            return out;
        if (result == Attempt::Refused)
            refusedBy = ipv4Text;
    }
    connecting = false;
    emit connectingChanged(false);
    if (result == Attempt::Up) {
        out.result = ConnectResult::Up;
        return out;
    }
    sock->abort();
    out.result = ConnectResult::Failed;
    out.errorTitle = QCoreApplication::translate("SessionTransport", "Error");
    if (result == Attempt::Refused) {
        // The device answered and said no: no subnet to check, only its reason to show.
        QString text = QCoreApplication::translate("SessionTransport", "Cannot connect to %1:%2")
                           .arg(refusedBy)
                           .arg(port)
            + QStringLiteral("\r\n");
        if (!lastErrorText.isEmpty())
            text += QCoreApplication::translate("SessionTransport", "Error message:")
                + lastErrorText;
        out.errorText = text;
        return out;
    }
    QString text = skipIPv6
        ? QCoreApplication::translate("SessionTransport", "Cannot connect to %1:%2")
              .arg(ipv4Text)
              .arg(port)
        : QCoreApplication::translate("SessionTransport", "Cannot connect to %1:%2 or %3:%4")
              .arg(ipv6Text)
              .arg(port)
              .arg(ipv4Text)
              .arg(port);
    text += QStringLiteral("\r\n");
    if (skipIPv6)
        text += QCoreApplication::translate(
            "SessionTransport", "Make sure device IP and host IP are in the same subnet.\r\n");
    if (!lastErrorText.isEmpty())
        text += QCoreApplication::translate("SessionTransport", "Error message:") + lastErrorText;
    out.errorText = text;
    return out;
}

void SessionTransport::disconnectFromDevice()
{
    if (sock->state() == QAbstractSocket::ConnectedState && sock->isEncrypted())
        sock->disconnectFromHost();
    else
        sock->abort();
}

void SessionTransport::abort()
{
    aborted = true;
    wakeRequest();
    wakeWaits();
}

void SessionTransport::stop()
{
    stopped = true;
    abort();
}

void SessionTransport::wakeRequest()
{
    if (requestRunning)
        replyWait->wake();
}

bool SessionTransport::waitForLogin(int timeoutMs)
{
    if (stopped)
        return false;
    aborted = false;
    QPointer<SessionTransport> self(this);
    waitUntil(
        [self] {
            return !self || self->loggedIn || (!self->connected && !self->refusalPending)
                || self->aborted || self->stopped;
        },
        Timeouts::scaled(timeoutMs));
    return self && loggedIn;
}

QString SessionTransport::refusalFor(quint8 cls, const QByteArray& data) const
{
    if (stopped)
        return QCoreApplication::translate("SessionTransport", "The session is closing.");
    if (requestRunning)
        return QCoreApplication::translate(
            "SessionTransport", "Another request is still waiting for its reply.");
    if (!connected)
        return QCoreApplication::translate("SessionTransport", "The session is not connected.");
    if (!loggedIn)
        return QCoreApplication::translate(
            "SessionTransport", "The device has not accepted the login yet.");
    if (data.size() > kCfgFrameMaxInfo)
        return QCoreApplication::translate(
            "SessionTransport", "The request is longer than one frame takes.");
    if (cls != kClassS && cls != kClassX && cls != kClassY && cls != kClassZ)
        return QCoreApplication::translate("SessionTransport", "Unknown request class.");
    return QString();
}

SessionTransport::RequestOutcome SessionTransport::sendAndWait(
    quint8 cls, const QByteArray& data, int timeoutMs, LogInfo log)
{
    RequestOutcome out;
    out.refusal = cls == kClassZ
        ? QCoreApplication::translate("SessionTransport", "Unknown request class.")
        : refusalFor(cls, data);
    if (!out.refusal.isEmpty()) {
        out.status = RequestStatus::Refused;
        return out;
    }
    bool* flag = cls == kClassS ? &replyFlagS : cls == kClassX ? &replyFlagX : &replyFlagY;
    requestRunning = true;
    waitingClass = cls;
    aborted = false;
    *flag = false;
    if (cls == kClassS) {
        const int headSize = data.size() > 1 && quint8(data[1]) == 0x05 ? 7 : 6;
        waitingHead = data.left(headSize);
    }
    CfgFrameHeader h;
    h.CID2 = cls;
    // Taken before the write: its flush may already see the connection end.
    const quint64 serial = sessionSerial;
    QPointer<SessionTransport> self(this);
    writeFrame(h, data, log);
    if (!self)
        return out;
    // The reader wakes this wait itself once it has stored the reply (wakeRequest).
    if (!*flag && sessionSerial == serial && !aborted)
        replyWait->wait(Timeouts::scaled(timeoutMs));
    if (!self) {
        out.status = RequestStatus::NoReply;
        return out;
    }
    requestRunning = false;
    waitingClass = 0;
    waitingHead.clear();
    if (*flag) {
        out.code = cls == kClassS ? replyCodeS : cls == kClassX ? replyCodeX : replyCodeY;
        out.info = cls == kClassS ? replyS : cls == kClassX ? replyX : replyY;
        out.status = out.code == 0 ? RequestStatus::Ok : RequestStatus::DeviceError;
    } else {
        out.status = RequestStatus::NoReply;
        if (sessionSerial != serial)
            out.refusal = QCoreApplication::translate(
                "SessionTransport", "The connection ended during the request.");
    }
    return out;
}

bool SessionTransport::sendOnly(quint8 cls, const QByteArray& data, QString* refusal, LogInfo log)
{
    const QString why = cls == kClassZ
        ? QCoreApplication::translate("SessionTransport", "Unknown request class.")
        : refusalFor(cls, data);
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    CfgFrameHeader h;
    h.CID2 = cls;
    writeFrame(h, data, log);
    return true;
}

SessionTransport::MailOutcome SessionTransport::sendMailAndWait(
    const QByteArray& data, int timeoutMs)
{
    MailOutcome out;
    out.refusal = refusalFor(kClassZ, data);
    if (!out.refusal.isEmpty()) {
        out.status = RequestStatus::Refused;
        return out;
    }
    requestRunning = true;
    waitingClass = kClassZ;
    aborted = false;
    mailDone = false;
    mailOk = false;
    mailCode = 0;
    mailTooLong = false;
    mailText.clear();
    CfgFrameHeader h;
    h.CID2 = kClassZ;
    const quint64 serial = sessionSerial;
    QPointer<SessionTransport> self(this);
    writeFrame(h, data, LogInfo::Full);
    if (!self)
        return out;
    if (!mailDone && sessionSerial == serial && !aborted)
        replyWait->wait(Timeouts::scaled(timeoutMs));
    if (!self)
        return out;
    requestRunning = false;
    waitingClass = 0;
    out.text = mailText;
    out.mailOk = mailDone && mailOk;
    out.code = mailCode;
    out.tooLong = mailTooLong;
    if (mailTooLong)
        out.status = RequestStatus::NoReply;
    else if (mailDone)
        out.status = mailCode == 0 ? RequestStatus::Ok : RequestStatus::DeviceError;
    else if (sessionSerial != serial)
        out.refusal = QCoreApplication::translate(
            "SessionTransport", "The connection ended during the request.");
    return out;
}

int SessionTransport::encodeFrame(const CfgFrameHeader& header, const QByteArray& data, LogInfo log)
{
    CfgFrameHeader h = header;
    const int len = h.encodeCfgFrame(
        data.constData(), quint16(data.size()), sendBuffer, qsizetype(sizeof sendBuffer));
    if (len < 0)
        return -1; // the callers refuse INFO above the frame's limit first
    if (logEnabled(3)) {
        if (log == LogInfo::Full || data.isEmpty()) {
            logTrace("Send to device:\r\n%.*s\r\n", len, sendBuffer);
        } else {
            // "~" and the header, then the checksum and CR: the INFO stays out of the log.
            logTrace("Send to device:\r\n%.13s...%.5s\r\n", sendBuffer, sendBuffer + len - 5);
        }
    }
    return len;
}

void SessionTransport::writeFrame(const CfgFrameHeader& header, const QByteArray& data, LogInfo log)
{
    const int len = encodeFrame(header, data, log);
    if (len < 0)
        return;
    ++stats.framesOut;
    if (frameSink) {
        frameSink(QByteArray(sendBuffer, len));
        OPENSSL_cleanse(sendBuffer, size_t(len));
        return;
    }
    if (pendingAnswers.isEmpty()) {
        writeToSocket(sendBuffer, len);
    } else {
        // A request sent from a handler of the batch being read goes after the answers to the
        // frames before it.
        pendingAnswers.append(sendBuffer, len);
        writeAnswers();
    }
    OPENSSL_cleanse(sendBuffer, size_t(len));
    // Whatever the flush made the socket read is not signalled again: read it now.
    if (readPending)
        onReadyRead();
}

void SessionTransport::queueAnswer(
    const CfgFrameHeader& header, const QByteArray& data, LogInfo log)
{
    if (feedDepth == 0 || frameSink) {
        writeFrame(header, data, log);
        return;
    }
    // Written once the batch is read: a flush per answer makes the socket read and signal again
    // from within it, one level deeper for every frame of a flood of keep-alives.
    const int len = encodeFrame(header, data, log);
    if (len < 0)
        return;
    ++stats.framesOut;
    pendingAnswers.append(sendBuffer, len);
    OPENSSL_cleanse(sendBuffer, size_t(len));
}

void SessionTransport::writeAnswers()
{
    if (pendingAnswers.isEmpty())
        return;
    writeToSocket(pendingAnswers.constData(), pendingAnswers.size());
    // A login answer may be among them.
    OPENSSL_cleanse(pendingAnswers.data(), size_t(pendingAnswers.size()));
    pendingAnswers.clear();
}

void SessionTransport::writeToSocket(const char* data, qsizetype size)
{
    // Restored, not cleared: a handler of a signal the flush emits may write as well.
    const bool outer = writing;
    writing = true;
    sock->write(data, size);
    sock->flush();
    writing = outer;
}

bool SessionTransport::sendBufferWiped() const
{
    for (char c : sendBuffer)
        if (c != 0)
            return false;
    return true;
}

void SessionTransport::onEncrypted()
{
    connected = true;
    upInAttempt = true;
    framesAtUp = stats.framesIn;
    if (logEnabled(2)) {
        const QSslCipher c = sock->sessionCipher();
        const QString cipher = QStringLiteral("%1, %2 (%3/%4)")
                                   .arg(c.authenticationMethod(), c.name())
                                   .arg(c.usedBits())
                                   .arg(c.supportedBits());
        logDetail("SSL connect to %s:%u, %s\r\n",
            sock->peerAddress().toString().toUtf8().constData(), unsigned(sock->peerPort()),
            cipher.toUtf8().constData());
    }
    wakeWaits();
    emit tlsUp();
}

void SessionTransport::onSslErrors(const QList<QSslError>& errors)
{
    const CertificateVerdict v = judgeCertificateErrors(errors, certs.svrCert);
    if (logEnabled(2))
        logDetail(
            "SSL errors(%d): %s\r\n", int(v.acceptable.size()), v.allText.toUtf8().constData());
    if (v.accepted()) {
        // Exactly these errors of exactly this certificate, never all.
        sock->ignoreSslErrors(v.acceptable);
        return;
    }
    // The refused errors are the reason, not the accepted host-name mismatch beside them.
    certificateRefused = true;
    lastErrorText = v.unacceptableText;
    if (sock->state() == QAbstractSocket::UnconnectedState)
        handleDisconnect();
}

void SessionTransport::onAlertReceived(
    QSsl::AlertLevel level, QSsl::AlertType, const QString& description)
{
    if (logEnabled(2))
        logDetail("TLS alert from the device (level %d): %s\r\n", int(level),
            description.toUtf8().constData());
    if (level != QSsl::AlertLevel::Fatal || !connecting)
        return;
    // The device's reason is the one to show; the socket errors that follow only say that the
    // connection went.
    peerRefused = true;
    lastErrorText
        = QCoreApplication::translate("SessionTransport", "The device refused the connection: %1")
              .arg(description);
    wakeWaits();
}

void SessionTransport::onSocketError(QAbstractSocket::SocketError)
{
    const QString text = sock->errorString();
    if (!certificateRefused && !peerRefused)
        lastErrorText = text;
    if (logEnabled(2))
        logDetail("Connection error: %s\r\n", text.toUtf8().constData());
}

void SessionTransport::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        handleDisconnect();
}

void SessionTransport::handleDisconnect()
{
    const bool wasUp = connected;
    connected = false;
    loggedIn = false;
    ++sessionSerial;
    recvBuffer.clear();
    recvStart = 0;
    discardingLine = false;
    if (!pendingAnswers.isEmpty())
        OPENSSL_cleanse(pendingAnswers.data(), size_t(pendingAnswers.size()));
    pendingAnswers.clear();
    wakeRequest();
    wakeWaits();
    if (!wasUp)
        return; // a failed attempt: the connect outcome tells it
    if (logEnabled(2))
        logDetail("Connection lost.\r\n");
    emit disconnected();
}

void SessionTransport::onReadyRead()
{
    // Our own flush may make the socket read and signal from within it: that data is taken here
    // once the flush has returned, in a loop rather than one recursion deeper per flush.
    if (writing) {
        readPending = true;
        return;
    }
    QPointer<SessionTransport> self(this);
    do {
        readPending = false;
        feedBytes(sock->readAll());
    } while (self && readPending);
}

void SessionTransport::feedBytes(const QByteArray& bytes)
{
    recvBuffer += bytes;
    // A handler may run a wait (a request made from a signal) whose reader comes back here: the
    // shared cursor keeps the lines in order at every depth, and only the outermost call
    // compacts the buffer.
    ++feedDepth;
    for (;;) {
        const qsizetype cr = recvBuffer.indexOf('\r', recvStart);
        if (cr < 0)
            break;
        const qsizetype from = recvStart;
        recvStart = cr + 1;
        if (discardingLine)
            discardingLine = false; // the tail of a line already counted as overlong
        else if (cr - from > kMaxLineChars)
            ++stats.refused.badStart;
        else
            // Checked and decoded where it stands: the buffer is ours and the line is consumed.
            handleLineAt(recvBuffer.data() + from, int(cr - from));
    }
    // No CR within what a line can hold: drop it, and the rest of it up to its CR.
    if (recvBuffer.size() - recvStart > kMaxLineChars) {
        if (!discardingLine)
            ++stats.refused.badStart;
        discardingLine = true;
        recvBuffer.truncate(recvStart);
    }
    writeAnswers();
    if (--feedDepth == 0) {
        recvBuffer.remove(0, recvStart);
        recvStart = 0;
    }
}

void SessionTransport::handleLine(QByteArray line)
{
    handleLineAt(line.data(), int(line.size()));
}

void SessionTransport::handleLineAt(char* line, int size)
{
    if (logEnabled(3))
        logTrace("Network receive:\r\n%.*s\r\n", size, line);
    if (size == 0 || line[0] != '~' || size > kMaxLineChars) {
        ++stats.refused.badStart;
        return;
    }
    const int n = checkCfgFrame(line, quint16(size), stats.refused);
    if (n < 0)
        return;
    ++stats.framesIn;
    if (connecting)
        wakeWaits(); // the attempt is up once the device speaks
    CfgFrameHeader h;
    h.VER = quint8(line[1]);
    h.ADR = quint8(line[2]);
    h.CID1 = quint8(line[3]);
    h.CID2 = quint8(line[4]);
    h.LENGTH = quint16(quint8(line[5]) << 8 | quint8(line[6]));
    hexToBin(line + 13, quint16(2 * n));
    // line is not touched after this: a handler below may run a wait whose reader reuses the
    // buffer it lies in.
    const QByteArray data(line + 13, n);

    if (h.CID1 == 0x00) {
        switch (h.CID2) {
        case 0x50: {
            if (n != 4)
                return;
            seed = qFromLittleEndian<quint32>(data.constData());
            if (logEnabled(2))
                logDetail("Random seed:%u\r\n", seed);
            CfgFrameHeader answer;
            answer.CID1 = 0x50;
            answer.CID2 = 0x00;
            queueAnswer(answer, loginAnswerDigest(data, passwordBytes), LogInfo::WithoutInfo);
            return;
        }
        case 0xEE: {
            CfgFrameHeader answer;
            answer.CID1 = 0xEE;
            answer.CID2 = 0x00;
            ++stats.keepAlives;
            queueAnswer(answer, QByteArray(), LogInfo::Full);
            return;
        }
        case 0x01: {
            if (n == 0 || quint8(data[0]) == 0) {
                loggedIn = false;
                // Told once this read handler has returned: the receivers show a box, whose
                // loop must not run under the socket's own slot. A login wait lasts until then,
                // so that the refusal comes before whatever the end of the wait shows.
                refusalPending = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        refusalPending = false;
                        emit loginRefused(QCoreApplication::translate("SessionTransport", "Info"),
                            QCoreApplication::translate(
                                "SessionTransport", "Wrong password, connect fail!"));
                        wakeWaits();
                    },
                    Qt::QueuedConnection);
                disconnectFromDevice();
                return;
            }
            if (n < DevInfo::kSize && logEnabled(1))
                logError("Login result of %d bytes, the rest read as 0\r\n", n);
            info = DevInfo::fromInfo(data);
            loginLength = n;
            loggedIn = true;
            if (logEnabled(2)) {
                QByteArray features;
                for (quint8 f : info.features)
                    features += QByteArray::number(f);
                logDetail("Device categories:%u,DIO:%u,AIO:%u,Enum:%u,Str:%u\r\n DIO items:%u,AIO "
                          "items:%u,Enum items:%u,Str items:%u\r\n device features:%s\r\n",
                    info.categoryCount, info.dioCount, info.aioCount, info.enumCount, info.strCount,
                    info.dioItems, info.aioItems, info.enumItems, info.strItems,
                    features.constData());
            }
            wakeWaits();
            emit loginAccepted(info);
            return;
        }
        default:
            return;
        }
    }

    switch (h.CID1) {
    case kClassS:
        // A reply that echoes another head belongs to an earlier request that timed out.
        if (!waitingHead.isEmpty() && data.size() >= waitingHead.size()
            && !data.startsWith(waitingHead)) {
            if (logEnabled(1))
                logError(
                    "Reply for another request ignored: %s\r\n", data.left(7).toHex().constData());
            return;
        }
        replyS = data;
        replyCodeS = h.CID2;
        replyFlagS = true;
        break;
    case kClassY:
        replyY = data;
        replyCodeY = h.CID2;
        replyFlagY = true;
        break;
    case kClassX:
        replyX = data;
        replyCodeX = h.CID2;
        replyFlagX = true;
        break;
    case kClassZ:
        // A piece after the end belongs to no stream: the next request opens one.
        if (mailDone) {
            if (logEnabled(1))
                logError("Mail piece after the end of its stream ignored\r\n");
            return;
        }
        if (h.CID2 != 0) {
            mailCode = h.CID2;
            mailDone = true;
            mailOk = false;
        } else if (n <= 2) {
            mailDone = true;
            mailOk = false;
            mailText = QCoreApplication::translate("SessionTransport", "Return data length error.")
                           .toUtf8();
        } else if (mailText.size() + (n - 2) > maint::kMaxMailResultBytes) {
            // A device that never stops is cut off here.
            mailDone = mailTooLong = true;
            mailOk = false;
            mailText.clear();
        } else {
            mailText += data.mid(2);
            mailOk = quint8(data[0]) == 1;
            if (quint8(data[1]) == 1)
                mailDone = true;
        }
        break;
    case 0xEE:
        return;
    default:
        ++stats.unknownClass;
        ++stats.refused.unclassifiedReplies;
        return;
    }
    if (requestRunning && h.CID1 == waitingClass && (h.CID1 != kClassZ || mailDone))
        replyWait->wake();
    emit frameReceived(h, data);
}
