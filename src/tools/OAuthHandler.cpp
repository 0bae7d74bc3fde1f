#include "tools/OAuthHandler.h"

#include "core/Logging.h"

#include <QByteArrayList>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <utility>

namespace {

// A request line longer than this is no browser redirect of ours.
constexpr qint64 kMaxRequestLine = 16 * 1024;
constexpr int kTokenTimeoutMs = 30000;

const char kSuccessPage[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                            "<html><body><h2>授权成功</h2><p>请返回应用。</p></body></html>";
const char kNotFound[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

using Items = QList<std::pair<QString, QString>>;

// Every byte but the unreserved ones is percent-encoded, so a '+' or '&' in a secret survives
// form decoding at the provider.
QByteArray formEncode(const Items& items)
{
    QByteArrayList parts;
    for (const auto& [key, value] : items)
        parts << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return parts.join('&');
}

QString randomState()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof words)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString microsoftBase(const QString& tenant)
{
    const QString t = tenant.isEmpty() ? QStringLiteral("common") : tenant;
    // A tenant is one path segment; encoding keeps a typed '/' or '?' from reshaping the URL.
    return QStringLiteral("https://login.microsoftonline.com/")
        + QString::fromLatin1(QUrl::toPercentEncoding(t)) + QStringLiteral("/oauth2/v2.0/");
}

} // namespace

OAuthEndpoints publishedEndpoints(OAuthProvider provider, const QString& tenant)
{
    switch (provider) {
    case OAuthProvider::Gmail:
        return { QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"),
            QStringLiteral("https://oauth2.googleapis.com/token"),
            QStringLiteral("https://mail.google.com/") };
    case OAuthProvider::Outlook:
        return { microsoftBase(tenant) + QStringLiteral("authorize"),
            microsoftBase(tenant) + QStringLiteral("token"),
            QStringLiteral("https://outlook.office.com/SMTP.Send "
                           "https://outlook.office.com/IMAP.AccessAsUser.All offline_access") };
    case OAuthProvider::OutlookGraph:
        break;
    }
    return { microsoftBase(tenant) + QStringLiteral("authorize"),
        microsoftBase(tenant) + QStringLiteral("token"),
        QStringLiteral("https://graph.microsoft.com/Mail.Send offline_access") };
}

OAuthHooks& oauthHooks()
{
    static OAuthHooks hooks;
    return hooks;
}

void resetOAuthHooks()
{
    oauthHooks() = OAuthHooks();
}

OAuthHandler::OAuthHandler(QObject* parent)
    : QObject(parent)
    , server(new QTcpServer(this))
    , network(new QNetworkAccessManager(this))
{
    connect(server, SIGNAL(newConnection()), this, SLOT(onNewConnection()));
}

OAuthHandler::~OAuthHandler() = default;

bool OAuthHandler::isListening() const
{
    return server->isListening();
}

quint16 OAuthHandler::listenPort() const
{
    return server->serverPort();
}

void OAuthHandler::startAuth(OAuthProvider provider_, const QString& clientId_,
    const QString& clientSecret_, const QString& tenant_)
{
    provider = provider_;
    clientId = clientId_;
    clientSecret = clientSecret_;
    tenant = tenant_;

    const QUrl url(redirectUrl, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        emit errorOccurred(tr("Redirect URL is invalid."));
        return;
    }
    // Port 0 would listen somewhere the browser is never sent.
    if (url.port() <= 0) {
        emit errorOccurred(tr("Redirect URL local port error"));
        return;
    }
    // Only the loopback interface: the redirect comes from the browser on this PC.
    if (!server->isListening() && !server->listen(QHostAddress::LocalHost, quint16(url.port()))) {
        emit errorOccurred(tr("Cannot listen to %1").arg(redirectUrl));
        return;
    }

    expectedState = randomState();
    codeTaken = false;
    const OAuthEndpoints ep = oauthHooks().endpoints ? oauthHooks().endpoints(provider, tenant)
                                                     : publishedEndpoints(provider, tenant);
    QUrl auth(ep.authorize);
    auth.setQuery(QString::fromLatin1(formEncode({
                      { QStringLiteral("scope"), ep.scope },
                      { QStringLiteral("client_id"), clientId },
                      { QStringLiteral("redirect_uri"), redirectUrl },
                      { QStringLiteral("response_type"), QStringLiteral("code") },
                      { QStringLiteral("access_type"), QStringLiteral("offline") },
                      { QStringLiteral("prompt"), QStringLiteral("consent") },
                      { QStringLiteral("state"), expectedState },
                  })),
        QUrl::StrictMode);
    logDetail("OAuth2: waiting for the redirect on 127.0.0.1:%u\r\n", unsigned(url.port()));
    if (oauthHooks().openBrowser)
        oauthHooks().openBrowser(auth);
    else
        QDesktopServices::openUrl(auth);
}

void OAuthHandler::onNewConnection()
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handleRedirect(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void OAuthHandler::handleRedirect(QTcpSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestLine)
            socket->abort();
        return;
    }
    const QString line = QString::fromUtf8(socket->readLine()).trimmed();
    socket->readAll(); // the headers are of no interest

    // "GET /?code=...&state=... HTTP/1.1": only the root path, with our state, counts.
    const QStringList parts = line.split(QLatin1Char(' '));
    bool accepted = false;
    QString code;
    if (!codeTaken && parts.size() == 3 && parts[0] == QLatin1String("GET")
        && parts[1].startsWith(QLatin1String("/?"))) {
        const QUrlQuery query(parts[1].mid(2));
        code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        accepted = query.hasQueryItem(QStringLiteral("code")) && !code.isEmpty()
            && !expectedState.isEmpty() && state == expectedState;
    }
    // One request per connection; later header segments must not count as new requests.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    if (!accepted) {
        // A favicon request, a refused consent or a forged redirect: the flow keeps waiting.
        logDetail("OAuth2: redirect listener refused a request\r\n");
        socket->write(kNotFound);
        socket->disconnectFromHost();
        return;
    }

    codeTaken = true;
    socket->write(QByteArray(kSuccessPage));
    socket->disconnectFromHost();
    server->close();
    requestToken(code);
}

void OAuthHandler::requestToken(const QString& code)
{
    const OAuthEndpoints ep = oauthHooks().endpoints ? oauthHooks().endpoints(provider, tenant)
                                                     : publishedEndpoints(provider, tenant);
    QNetworkRequest request { QUrl(ep.token) };
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(kTokenTimeoutMs);
    const QByteArray body = formEncode({
        { QStringLiteral("client_id"), clientId },
        { QStringLiteral("client_secret"), clientSecret },
        { QStringLiteral("code"), code },
        { QStringLiteral("grant_type"), QStringLiteral("authorization_code") },
        { QStringLiteral("redirect_uri"), redirectUrl },
    });
    // The secret is needed for this one request only.
    clientSecret.fill(QChar(0));
    clientSecret.clear();
    logDetail("OAuth2: token request to %s\r\n", qPrintable(request.url().toDisplayString()));
    QNetworkReply* reply = network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { handleTokenReply(reply); });
}

void OAuthHandler::handleTokenReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        logError("OAuth2: token request failed: %s\r\n", qPrintable(reply->errorString()));
        emit errorOccurred(tr("Network request fail: ") + reply->errorString());
        return;
    }
    const QJsonObject obj = QJsonDocument::fromJson(reply->readAll()).object();
    emit tokensReady(obj.value(QStringLiteral("refresh_token")).toString(), QString());
}
