#pragma once
// The OAuth2 authorisation-code flow for a mail account: a loopback listener takes the browser's
// redirect, and the code is exchanged for a refresh token at the provider's token endpoint. The
// code is bound to this run by a state value and a PKCE S256 challenge.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTcpServer;
class QTcpSocket;
class QTimer;

enum class OAuthProvider : int {
    Gmail = 0,
    Outlook = 1, // SMTP sending and IMAP access
    OutlookGraph = 2, // mail sending through the Graph REST interface
};

struct OAuthEndpoints
{
    QString authorize;
    QString token;
    QString scope;
};

// The providers' published endpoints and scopes; the Microsoft ones carry the tenant in their
// path ("common" when it is empty).
OAuthEndpoints publishedEndpoints(OAuthProvider provider, const QString& tenant);

// What the flow reaches outside the process; tests replace both.
struct OAuthHooks
{
    std::function<void(const QUrl&)> openBrowser; // default: QDesktopServices::openUrl
    std::function<OAuthEndpoints(OAuthProvider, const QString& tenant)> endpoints;
};
OAuthHooks& oauthHooks();
void resetOAuthHooks();

class OAuthHandler : public QObject
{
    Q_OBJECT
public:
    explicit OAuthHandler(QObject* parent = nullptr);
    ~OAuthHandler() override;

    // The redirect URL as typed: http, host 127.0.0.1 or localhost, an explicit port, no path.
    QString redirectUrl;

    // Limits of the loopback listener and the flow; each is scaled by Timeouts.
    static constexpr int maxRequestBytes = 8 * 1024;
    static constexpr int requestTimeoutMs = 10 * 1000; // for one request to arrive whole
    static constexpr int flowTimeoutMs = 5 * 60 * 1000; // from the browser's start to the code
    static constexpr int tokenTimeoutMs = 30 * 1000;

    // The S256 challenge of a code verifier: base64url of its SHA-256, without padding.
    static QString pkceChallenge(const QString& verifier);

    // Refusals of the form are reported before it returns. Whatever the browser, the timer or
    // the token endpoint brings later is reported once their callback has returned: a box shown
    // inside it would run its event loop under that callback, and the loop may delete the very
    // connection or reply the callback still uses.
    void startAuth(OAuthProvider provider, const QString& clientId, const QString& clientSecret,
        const QString& tenant);

    bool isListening() const;
    quint16 listenPort() const;
    // The anti-forgery value sent with the authorisation request; a redirect must carry it back.
    QString state() const { return expectedState; }

signals:
    void tokensReady(QString refreshToken, QString email);
    void errorOccurred(QString error);

public slots:
    void onNewConnection();

private:
    void handleRedirect(QTcpSocket* socket);
    void answerRequest(QTcpSocket* socket, const QByteArray& head);
    // Ends the flow with an error: the listener closes and nothing later counts.
    void failFlow(const QString& error);
    void reportLater(std::function<void()> report);
    void flowTimedOut();
    void requestToken(const QString& code);
    void handleTokenReply(QNetworkReply* reply);

    QTcpServer* server;
    QNetworkAccessManager* network;
    OAuthProvider provider = OAuthProvider::Gmail;
    QString clientId;
    QString clientSecret;
    QString tenant;
    QString expectedState;
    QString verifier;
    QTimer* flowTimer;
    QHash<QTcpSocket*, QByteArray> requests; // what each connection has sent so far
    bool codeTaken = false;
    bool finished = false;
};
