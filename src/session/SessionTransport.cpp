#include "session/SessionTransport.h"

#include "core/AppConfig.h"

DevInfo DevInfo::fromInfo(const QByteArray&)
{
    return {};
}

QByteArray DevInfo::toBytes() const
{
    return QByteArray(kSize, '\0');
}

CertificateSet CertificateSet::current(const AppConfig&)
{
    return {};
}

CertificateSet CertificateSet::previous(const AppConfig&)
{
    return {};
}

bool LoadedCertificates::load(const CertificateSet&, QString*)
{
    return false;
}

CertificateVerdict judgeCertificateErrors(const QList<QSslError>&, const QSslCertificate&)
{
    return {};
}

QByteArray loginAnswerDigest(const QByteArray&, const QByteArray&)
{
    return {};
}

SessionTransport::SessionTransport(QObject* parent)
    : QObject(parent)
    , sock(new QSslSocket(this))
{ }

SessionTransport::~SessionTransport() = default;

SessionTransport::ConnectOutcome SessionTransport::connectToDevice(
    const QString&, const QString&, quint16, const CertificateSet&, const QByteArray&)
{
    return {};
}

void SessionTransport::disconnectFromDevice() { }
void SessionTransport::abort() { }
bool SessionTransport::waitForLogin(int)
{
    return false;
}

SessionTransport::RequestOutcome SessionTransport::sendAndWait(
    quint8, const QByteArray&, int, LogInfo)
{
    return {};
}

bool SessionTransport::sendOnly(quint8, const QByteArray&, QString*, LogInfo)
{
    return false;
}

SessionTransport::MailOutcome SessionTransport::sendMailAndWait(const QByteArray&, int)
{
    return {};
}

void SessionTransport::handleLine(QByteArray) { }
void SessionTransport::feedBytes(const QByteArray&) { }
void SessionTransport::onEncrypted() { }
void SessionTransport::onSslErrors(const QList<QSslError>&) { }
void SessionTransport::onSocketError(QAbstractSocket::SocketError) { }
void SessionTransport::onStateChanged(QAbstractSocket::SocketState) { }
void SessionTransport::onReadyRead() { }
void SessionTransport::handleDisconnect() { }
void SessionTransport::writeFrame(const CfgFrameHeader&, const QByteArray&, LogInfo) { }
QString SessionTransport::refusalFor(quint8, const QByteArray&) const
{
    return {};
}
bool SessionTransport::attempt(const QString&, quint16, int)
{
    return false;
}
