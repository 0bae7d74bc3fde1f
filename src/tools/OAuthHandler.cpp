/*
 * Runs an OAuth 2 authorization-code flow with PKCE: it opens the provider's consent page in the
 * browser, catches the redirect on a small loopback HTTP listener and trades the code for a
 * refresh token. startAuth checks the settings, starts the listener and the flow timer, then opens
 * the browser. Each connection's bytes gather in requests until the head is complete;
 * answerRequest then judges it and starts the token request or fails the flow. The flags codeTaken
 * and finished keep late requests and timeouts from acting twice. Once the browser is open,
 * results are reported through queued signals.
 */
#include "tools/OAuthHandler.h"

#include "core/Logging.h"
#include "core/Wait.h"

#include <QByteArrayList>
#include <QCryptographicHash>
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
#include <QTimer>
#include <QUrlQuery>
#include <utility>

namespace {

// The page has no Content-Length, so closing the connection marks its end. It is sent once the
// code arrives, before the token request, whose failure is reported by signal only.
const char kSuccessPage[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                            "<html><body><h2>授权成功</h2><p>请返回应用。</p></body></html>";
// Says only that it failed: nothing of the request is echoed into the page.
const char kFailurePage[] = "HTTP/1.1 400 Bad Request\r\nContent-Type: text/html; "
                            "charset=utf-8\r\nConnection: close\r\n\r\n"
                            "<html><body><h2>授权失败</h2><p>请返回应用。</p></body></html>";
const char kNotFound[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const char kBadRequest[]
    = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const char kTooLarge[] = "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: "
                         "0\r\nConnection: close\r\n\r\n";
// A provider's error text is shown, but no more of it than a box can hold.
constexpr int kMaxShownValue = 200;

using Items = QList<std::pair<QString, QString>>;

// Every byte but the unreserved ones is percent-encoded, so a '+' or '&' in a secret survives
// form decoding at the provider.
QByteArray formEncode(const Items& items)
{
    // A secret "a+b&c" goes out as "a%2Bb%26c", and a space as %20. An empty value still sends its
    // key with nothing after the '='.
    QByteArrayList parts;
    for (const auto& [key, value] : items)
        parts << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return parts.join('&');
}

QString base64Url(const QByteArray& bytes)
{
    // PKCE wants the URL alphabet ('-' and '_') without '=' padding; 32 bytes give 43 characters
    // instead of 44.
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// 256 bits from the system's random source, as 43 base64url characters (a valid PKCE verifier).
QString randomToken()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return base64Url(QByteArray(reinterpret_cast<const char*>(words), sizeof words));
}

QString shown(const QString& value)
{
    QString text = value.left(kMaxShownValue);
    for (QChar& c : text)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return text;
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
    // Microsoft issues a refresh token only when offline_access is among the scopes, and
    // handleTokenReply fails without one. The Gmail entry relies on the access_type=offline
    // parameter set in startAuth.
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
    // One set of hooks serves all handlers in the process. The reference lets a caller replace
    // single hooks; an unset one selects the built-in behaviour.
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
    , flowTimer(new QTimer(this))
{
    connect(server, SIGNAL(newConnection()), this, SLOT(onNewConnection()));
    flowTimer->setSingleShot(true);
    connect(flowTimer, &QTimer::timeout, this, &OAuthHandler::flowTimedOut);
}

OAuthHandler::~OAuthHandler() = default;

QString OAuthHandler::pkceChallenge(const QString& verifier)
{
    // The hash covers the verifier's 43 ASCII characters, not the 32 random bytes behind them,
    // because the provider repeats it on the code_verifier text that requestToken sends.
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}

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
    // The checks below emit errorOccurred directly, inside this call, so a receiver must be
    // connected before startAuth is called. A failed check opens no browser and starts no timer.
    provider = provider_;
    clientId = clientId_;
    clientSecret = clientSecret_;
    tenant = tenant_;

    // The provider refuses an authorisation without it, after the browser has been opened.
    if (clientId.trimmed().isEmpty()) {
        emit errorOccurred(tr("Client ID cannot be empty!"));
        return;
    }
    // The parsed copy serves only the checks and the port. redirectUrl itself goes unchanged into
    // both the authorization and the token request, where the provider expects the same text.
    const QUrl url(redirectUrl, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        emit errorOccurred(tr("Redirect URL is invalid."));
        return;
    }
    // Port 0 would listen somewhere the browser is never sent.
    if (url.port() <= 0) {
        // QUrl gives -1 for a URL that names no port, so such a URL is refused here too instead of
        // falling back to port 80.
        emit errorOccurred(tr("Redirect URL local port error"));
        return;
    }
    // The browser must come back to the plain listener below, and only to its root: any other
    // redirect could never complete the flow.
    if (url.scheme() != QLatin1String("http")) {
        emit errorOccurred(tr("Redirect URL must begin with http://"));
        return;
    }
    // The listener binds the IPv4 loopback address, so the IPv6 loopback address is refused as
    // well.
    if (url.host() != QLatin1String("127.0.0.1") && url.host() != QLatin1String("localhost")) {
        emit errorOccurred(tr("Redirect URL host must be 127.0.0.1 or localhost"));
        return;
    }
    if (!url.path().isEmpty() && url.path() != QLatin1String("/")) {
        emit errorOccurred(tr("Redirect URL must have no path"));
        return;
    }
    // Only the loopback interface: the redirect comes from the browser on this PC.
    if (!server->isListening() && !server->listen(QHostAddress::LocalHost, quint16(url.port()))) {
        emit errorOccurred(tr("Cannot listen to %1").arg(redirectUrl));
        return;
    }

    // Fresh values tie the redirect and the token request to this start: answerRequest compares
    // the state, and the provider checks the verifier against the challenge sent below. Both must
    // exist before the browser opens.
    expectedState = randomToken();
    verifier = randomToken();
    codeTaken = false;
    finished = false;
    const OAuthEndpoints ep = oauthHooks().endpoints ? oauthHooks().endpoints(provider, tenant)
                                                     : publishedEndpoints(provider, tenant);
    QUrl auth(ep.authorize);
    // formEncode has already escaped the values, so StrictMode takes the query as it stands. For
    // Google, access_type=offline together with prompt=consent makes the reply carry a refresh
    // token even when the user agreed earlier.
    auth.setQuery(QString::fromLatin1(formEncode({
                      { QStringLiteral("scope"), ep.scope },
                      { QStringLiteral("client_id"), clientId },
                      { QStringLiteral("redirect_uri"), redirectUrl },
                      { QStringLiteral("response_type"), QStringLiteral("code") },
                      { QStringLiteral("access_type"), QStringLiteral("offline") },
                      { QStringLiteral("prompt"), QStringLiteral("consent") },
                      { QStringLiteral("state"), expectedState },
                      { QStringLiteral("code_challenge"), pkceChallenge(verifier) },
                      { QStringLiteral("code_challenge_method"), QStringLiteral("S256") },
                  })),
        QUrl::StrictMode);
    // Starting a running timer restarts it, so a repeated startAuth gets the full time again.
    flowTimer->start(Timeouts::scaled(flowTimeoutMs));
    logDetail("OAuth2: waiting for the redirect on 127.0.0.1:%u\r\n", unsigned(url.port()));
    if (oauthHooks().openBrowser)
        oauthHooks().openBrowser(auth);
    else
        QDesktopServices::openUrl(auth);
}

void OAuthHandler::onNewConnection()
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        // An entry in requests means "not answered yet". Answering removes it, which makes later
        // data and the timeout below leave the socket alone.
        requests.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handleRedirect(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // This covers sockets that close before their request is complete. The pointer serves only
        // as a key here, as the object is already being destroyed.
        connect(socket, &QObject::destroyed, this, [this, socket] { requests.remove(socket); });
        // A browser's spare connection, or a request that never ends, is not kept open.
        QTimer::singleShot(Timeouts::scaled(requestTimeoutMs), socket, [this, socket] {
            // An answered socket may still be sending its page, so only unanswered ones are
            // aborted. With the socket as context, the timer call is dropped if the socket is
            // deleted first.
            if (requests.contains(socket))
                socket->abort();
        });
    }
}

void OAuthHandler::handleRedirect(QTcpSocket* socket)
{
    auto it = requests.find(socket);
    if (it == requests.end())
        return; // answered already; whatever follows is ignored
    *it += socket->read(maxRequestBytes + 1 - it->size());
    // The read above takes at most one byte beyond the cap, enough to detect an overflow. With a
    // cap of 100 and 60 bytes stored, up to 41 are read: a head of exactly 100 bytes, blank line
    // included, passes, while 101 bytes are refused. Below the cap, the next readyRead continues.
    const int headEnd = it->indexOf("\r\n\r\n");
    if (headEnd < 0 || headEnd + 4 > maxRequestBytes) {
        if (it->size() > maxRequestBytes) {
            requests.erase(it);
            socket->write(kTooLarge);
            socket->disconnectFromHost();
        }
        return;
    }
    // The head is copied before erase destroys the buffer it comes from, and the entry goes before
    // the answer so that no second one can follow.
    const QByteArray head = it->left(headEnd);
    requests.erase(it);
    answerRequest(socket, head);
}

void OAuthHandler::answerRequest(QTcpSocket* socket, const QByteArray& head)
{
    // "GET /?code=...&state=... HTTP/1.1": only the root path counts.
    const QList<QByteArray> parts = head.left(head.indexOf("\r\n")).split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/")) {
        socket->write(kBadRequest);
        socket->disconnectFromHost();
        return;
    }
    const QByteArray target = parts[1];
    // For "/?code=ab&state=x" the mark is 1, the path "/" and the query "code=ab&state=x". Without
    // a '?', the whole target is the path and the query is empty.
    const int mark = target.indexOf('?');
    const QByteArray path = mark < 0 ? target : target.left(mark);
    const QUrlQuery query(QString::fromUtf8(mark < 0 ? QByteArray() : target.mid(mark + 1)));
    const auto item = [&query](const char* name) {
        // FullyDecoded resolves percent escapes but leaves a literal '+' alone, so a code
        // containing one stays intact.
        return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    // One of the three is enough, so a redirect that carries only a state ends with a clear
    // message instead of being ignored until the timeout.
    const bool isCallback = query.hasQueryItem(QStringLiteral("code"))
        || query.hasQueryItem(QStringLiteral("error"))
        || query.hasQueryItem(QStringLiteral("state"));
    // Closing the listener does not close sockets accepted earlier, so the flags must be tested
    // here too. Without codeTaken, a repeated redirect would start a second token request with a
    // used code.
    if (finished || codeTaken || parts[0] != "GET" || path != "/" || !isCallback) {
        // A favicon request, another path, or a late duplicate: the flow keeps waiting.
        logDetail("OAuth2: redirect listener refused a request\r\n");
        socket->write(kNotFound);
        socket->disconnectFromHost();
        return;
    }

    QString error;
    const QString state = item("state");
    // The state is compared first, so the provider's error text and the code are used only from a
    // redirect that carries this flow's random value.
    if (state != expectedState) {
        error = state.isEmpty()
            ? tr("The browser came back without the state of this request.")
            : tr("The browser came back with a wrong state: %1").arg(shown(state));
    } else if (query.hasQueryItem(QStringLiteral("error"))) {
        // These two are form-encoded texts, where '+' stands for a space.
        const auto text = [&item](const char* name) {
            return item(name).replace(QLatin1Char('+'), QLatin1Char(' '));
        };
        error = tr("The provider refused the authorization: %1").arg(shown(text("error")));
        const QString description = text("error_description");
        if (!description.isEmpty())
            error += QStringLiteral(" (") + shown(description) + QLatin1Char(')');
    } else if (item("code").isEmpty()) {
        error = tr("The browser came back without an authorization code.");
    }
    if (!error.isEmpty()) {
        logDetail("OAuth2: the redirect carried no usable code\r\n");
        socket->write(kFailurePage);
        socket->disconnectFromHost();
        failFlow(error);
        return;
    }

    // From here the flow timer no longer counts; the transfer timeout of the token request limits
    // the rest.
    codeTaken = true;
    flowTimer->stop();
    socket->write(QByteArray(kSuccessPage));
    // disconnectFromHost sends what is still buffered before it closes, and closing the listener
    // afterwards does not touch this socket.
    socket->disconnectFromHost();
    server->close();
    requestToken(item("code"));
}

void OAuthHandler::failFlow(const QString& error)
{
    // Ends a flow that has not reached the token request; handleTokenReply reports later failures
    // itself.
    finished = true;
    flowTimer->stop();
    server->close();
    // clear() alone would let go of the characters without overwriting them, so fill comes first.
    clientSecret.fill(QChar(0));
    clientSecret.clear();
    reportLater([this, error] { emit errorOccurred(error); });
}

void OAuthHandler::reportLater(std::function<void()> report)
{
    // Posted to this handler: one replaced or deleted meanwhile reports nothing.
    QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}

void OAuthHandler::flowTimedOut()
{
    if (finished || codeTaken)
        return;
    logError("OAuth2: no redirect from the browser in time\r\n");
    // The message shows the nominal time in whole minutes, so 300000 ms reads as 5, while the
    // timer itself ran for the scaled time.
    failFlow(tr("No answer from the browser within %1 minutes; the authorization was stopped.")
                 .arg(flowTimeoutMs / 60000));
}

void OAuthHandler::requestToken(const QString& code)
{
    // Uses the same provider, tenant and hook as the authorization request, since a code is valid
    // only at the provider that issued it.
    const OAuthEndpoints ep = oauthHooks().endpoints ? oauthHooks().endpoints(provider, tenant)
                                                     : publishedEndpoints(provider, tenant);
    QNetworkRequest request { QUrl(ep.token) };
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // When this time passes, Qt aborts the reply, and handleTokenReply sees
    // OperationCanceledError.
    request.setTransferTimeout(Timeouts::scaled(tokenTimeoutMs));
    // The body holds its own encoded copy of the secret and verifier, so both members can be wiped
    // before the request is sent.
    const QByteArray body = formEncode({
        { QStringLiteral("client_id"), clientId },
        { QStringLiteral("client_secret"), clientSecret },
        { QStringLiteral("code"), code },
        { QStringLiteral("grant_type"), QStringLiteral("authorization_code") },
        { QStringLiteral("redirect_uri"), redirectUrl },
        { QStringLiteral("code_verifier"), verifier },
    });
    // The secret and the verifier are needed for this one request only.
    clientSecret.fill(QChar(0));
    clientSecret.clear();
    verifier.fill(QChar(0));
    verifier.clear();
    // Only the endpoint is logged; the body with the secret and code stays out of the log.
    logDetail("OAuth2: token request to %s\r\n", qPrintable(request.url().toDisplayString()));
    QNetworkReply* reply = network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { handleTokenReply(reply); });
}

void OAuthHandler::handleTokenReply(QNetworkReply* reply)
{
    // The reply is still emitting finished, so it must not be deleted directly; deleteLater keeps
    // it readable until this method is done.
    reply->deleteLater();
    finished = true;
    // HTTP statuses of 400 and above also count as errors in Qt, so the JSON parsing below sees
    // only successful replies.
    if (reply->error() != QNetworkReply::NoError) {
        // Nothing but the transfer timeout cancels the request.
        const QString reason = reply->error() == QNetworkReply::OperationCanceledError
            ? tr("the token endpoint did not answer within %1 seconds").arg(tokenTimeoutMs / 1000)
            : reply->errorString();
        logError("OAuth2: token request failed: %s\r\n", qPrintable(reason));
        const QString error = tr("Network request fail: ") + reason;
        reportLater([this, error] { emit errorOccurred(error); });
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        logError("OAuth2: token reply is no JSON object\r\n");
        const QString error = tr("The token endpoint's reply is not JSON.");
        reportLater([this, error] { emit errorOccurred(error); });
        return;
    }
    // toString gives an empty string for a missing key and for a value that is not a string, so
    // the one test below covers both as well as an empty token.
    const QString token = doc.object().value(QStringLiteral("refresh_token")).toString();
    if (token.isEmpty()) {
        logError("OAuth2: token reply without a refresh token\r\n");
        const QString error = tr("The token endpoint's reply holds no \"refresh_token\".");
        reportLater([this, error] { emit errorOccurred(error); });
        return;
    }
    // Only the refresh token is taken from the reply; an access token in it is not read.
    reportLater([this, token] { emit tokensReady(token, QString()); });
}
