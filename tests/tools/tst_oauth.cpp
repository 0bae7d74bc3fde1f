// The OAuth2 token utility against a fake token endpoint on 127.0.0.1: the authorisation URL, the
// redirect listener (path, state, refusals), the token request body, the reply handling, the
// saved token file, and the dialog around it. No test opens a browser or contacts a provider.
#include "FileSizeLimit.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/Wait.h"
#include "tools/OAuthHandler.h"
#include "tools/XOAUTH2_Token.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <cstdio>

namespace {

template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

const QByteArray kSuccessPage(
    "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
    "<html><body><h2>\xe6\x8e\x88\xe6\x9d\x83\xe6\x88\x90\xe5\x8a\x9f</h2><p>\xe8\xaf\xb7\xe8\xbf"
    "\x94\xe5\x9b\x9e\xe5\xba\x94\xe7\x94\xa8\xe3\x80\x82</p></body></html>");

quint16 freePort()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        qFatal("no free port");
    return s.serverPort();
}

// One HTTP exchange per connection: records the request and answers with the set status and body.
class FakeTokenEndpoint : public QObject
{
public:
    struct Request
    {
        QByteArray method, path, contentType, body;
    };

    FakeTokenEndpoint()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("fake endpoint cannot listen");
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        });
    }
    quint16 port() const { return server.serverPort(); }

    QList<Request> requests;
    QByteArray status = "200 OK";
    QByteArray replyBody = "{}";

private:
    void serve(QTcpSocket* s)
    {
        QByteArray& buf = pending[s];
        buf += s->readAll();
        const int headEnd = buf.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buf.left(headEnd).split('\n');
        Request r;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        int length = 0;
        for (const QByteArray& l : lines) {
            const int colon = l.indexOf(':');
            const QByteArray name = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toInt();
            else if (name == "content-type")
                r.contentType = value;
        }
        if (buf.size() < headEnd + 4 + length)
            return;
        r.body = buf.mid(headEnd + 4, length);
        requests << r;
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(replyBody.size()) + "\r\nConnection: close\r\n\r\n" + replyBody);
        s->disconnectFromHost();
        pending.remove(s);
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> pending;
};

// Plays the browser: sends one request line to the listener and collects the answer.
QByteArray browserRequest(quint16 port, const QByteArray& requestLine)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return "<no connection>";
    s.write(requestLine + "\r\nHost: localhost\r\nUser-Agent: test\r\n\r\n");
    QByteArray answer;
    waitUntil(
        [&] {
            answer += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        },
        3000);
    answer += s.readAll();
    return answer;
}

} // namespace

class TestOAuth : public QObject
{
    Q_OBJECT

    FakeTokenEndpoint* endpoint = nullptr;
    QList<QUrl> opened;

    void useFakeEndpoint()
    {
        oauthHooks().openBrowser = [this](const QUrl& u) { opened << u; };
        oauthHooks().endpoints = [this](OAuthProvider p, const QString& tenant) {
            OAuthEndpoints ep = publishedEndpoints(p, tenant);
            // The provider's path (with the tenant) on the fake host.
            ep.token = QStringLiteral("http://127.0.0.1:%1").arg(endpoint->port())
                + QUrl(ep.token).path(QUrl::FullyEncoded);
            return ep;
        };
    }

    static QByteArray redirectLine(const QString& state, const QByteArray& code = "4%2F0Ab-c_d")
    {
        return "GET /?code=" + code + "&state=" + QUrl::toPercentEncoding(state)
            + "&scope=x HTTP/1.1";
    }

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    void init()
    {
        endpoint = new FakeTokenEndpoint;
        opened.clear();
        useFakeEndpoint();
    }
    void cleanup()
    {
        delete endpoint;
        endpoint = nullptr;
        resetOAuthHooks();
        resetProcessState();
    }

    void form()
    {
        XOAUTH2_Token dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("OAUTH2 token util"));
        QCOMPARE(dlg.size(), QSize(542, 339));
        QCOMPARE(
            child<QGroupBox>(&dlg, "groupBox")->title(), QStringLiteral("OAUTH2 email provider"));
        QVERIFY(child<QRadioButton>(&dlg, "rbGmail")->isChecked());
        QVERIFY(child<QRadioButton>(&dlg, "rbOutlookGraph")->isHidden());
        QVERIFY(!child<QRadioButton>(&dlg, "rbOutlookSMTP")->isHidden());
        QCOMPARE(child<QLineEdit>(&dlg, "edtTenantID")->text(), QStringLiteral("common"));
        QCOMPARE(child<QLineEdit>(&dlg, "edtClientSecret")->echoMode(), QLineEdit::Password);
        const QUrl preset(child<QLineEdit>(&dlg, "edtRedirectUrl")->text());
        QCOMPARE(preset.scheme(), QStringLiteral("http"));
        QCOMPARE(preset.port(), 16104);
        QVERIFY(preset.path().isEmpty());
        QVERIFY(child<QPlainTextEdit>(&dlg, "tokenTxt")->isReadOnly());
        QCOMPARE(
            child<QDialogButtonBox>(&dlg, "buttonBox")->standardButtons(), QDialogButtonBox::Ok);
        QVERIFY(dlg.refreshToken.isEmpty());
        QVERIFY(!dlg.handler);
    }

    void redirectUrlErrors_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "Redirect URL is invalid.";
        QTest::newRow("no host") << "nothing here"
                                 << "Redirect URL is invalid.";
        QTest::newRow("port out of range") << "http://localhost:99999"
                                           << "Redirect URL is invalid.";
        QTest::newRow("no port") << "http://localhost"
                                 << "Redirect URL local port error";
        QTest::newRow("port 0") << "http://localhost:0"
                                << "Redirect URL local port error";
        QTest::newRow("no port, path") << "http://127.0.0.1/cb"
                                       << "Redirect URL local port error";
    }
    void redirectUrlErrors()
    {
        QFETCH(QString, url);
        QFETCH(QString, error);
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")->setText(url);
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("info"));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text, error);
        QVERIFY(opened.isEmpty());
        QVERIFY(dlg.handler && !dlg.handler->isListening());
    }

    void portInUse()
    {
        QTcpServer blocker;
        QVERIFY(blocker.listen(QHostAddress::LocalHost, 0));
        const QString url = QStringLiteral("http://localhost:%1").arg(blocker.serverPort());
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")->setText(url);
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(rec.texts(), QStringList { QStringLiteral("Cannot listen to ") + url });
        QVERIFY(opened.isEmpty());
    }

    void authorizationUrl_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("tenantText");
        QTest::addColumn<QString>("hostPath");
        QTest::addColumn<QString>("scope");

        const QString outlookScope = "https://outlook.office.com/SMTP.Send "
                                     "https://outlook.office.com/IMAP.AccessAsUser.All "
                                     "offline_access";
        QTest::newRow("gmail ignores the tenant") << "rbGmail"
                                                  << "contoso"
                                                  << "accounts.google.com/o/oauth2/v2/auth"
                                                  << "https://mail.google.com/";
        QTest::newRow("outlook, empty tenant is common")
            << "rbOutlookSMTP"
            << ""
            << "login.microsoftonline.com/common/oauth2/v2.0/authorize" << outlookScope;
        QTest::newRow("outlook, named tenant")
            << "rbOutlookSMTP"
            << "contoso.onmicrosoft.com"
            << "login.microsoftonline.com/contoso.onmicrosoft.com/oauth2/v2.0/authorize"
            << outlookScope;
        QTest::newRow("outlook, tenant cannot reshape the path")
            << "rbOutlookSMTP"
            << "a/b?c"
            << "login.microsoftonline.com/a%2Fb%3Fc/oauth2/v2.0/authorize" << outlookScope;
        QTest::newRow("graph") << "rbOutlookGraph"
                               << "organizations"
                               << "login.microsoftonline.com/organizations/oauth2/v2.0/authorize"
                               << "https://graph.microsoft.com/Mail.Send offline_access";
    }
    void authorizationUrl()
    {
        QFETCH(QString, radio);
        QFETCH(QString, tenantText);
        QFETCH(QString, hostPath);
        QFETCH(QString, scope);

        const quint16 port = freePort();
        const QString redirect = QStringLiteral("http://localhost:%1").arg(port);
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QRadioButton>(&dlg, radio.toLatin1())->setChecked(true);
        child<QLineEdit>(&dlg, "edtTenantID")->setText(tenantText);
        child<QLineEdit>(&dlg, "edtClientID")->setText("id+1 x");
        child<QLineEdit>(&dlg, "edtClientSecret")->setText("never-in-url");
        child<QLineEdit>(&dlg, "edtRedirectUrl")->setText(redirect);
        child<QPushButton>(&dlg, "btnGetToken")->click();

        QVERIFY(rec.prompts.isEmpty());
        QCOMPARE(opened.size(), 1);
        const QUrl u = opened[0];
        QCOMPARE(u.scheme(), QStringLiteral("https"));
        QCOMPARE(u.host() + u.path(QUrl::FullyEncoded), hostPath);
        QVERIFY(!u.toString(QUrl::FullyEncoded).contains("never-in-url"));

        const auto items = QUrlQuery(u).queryItems(QUrl::FullyDecoded);
        QStringList keys;
        for (const auto& kv : items)
            keys << kv.first;
        QCOMPARE(keys,
            QStringList({ "scope", "client_id", "redirect_uri", "response_type", "access_type",
                "prompt", "state" }));
        QCOMPARE(items[0].second, scope);
        QCOMPARE(items[1].second, QStringLiteral("id+1 x"));
        QCOMPARE(items[2].second, redirect);
        QCOMPARE(items[3].second, QStringLiteral("code"));
        QCOMPARE(items[4].second, QStringLiteral("offline"));
        QCOMPARE(items[5].second, QStringLiteral("consent"));
        QCOMPARE(items[6].second, dlg.handler->state());
        QVERIFY(dlg.handler->state().size() >= 32);
        // The '+' must not turn into a space at the provider.
        QVERIFY(u.query(QUrl::FullyEncoded).contains("client_id=id%2B1%20x"));

        QVERIFY(dlg.handler->isListening());
        QCOMPARE(dlg.handler->listenPort(), port);
        // Loopback only: the PC's other addresses do not reach the listener.
        QTcpServer probe;
        QVERIFY(!probe.listen(QHostAddress::LocalHost, port));
    }

    void statesDiffer()
    {
        OAuthHandler a, b;
        a.redirectUrl = QStringLiteral("http://localhost:%1").arg(freePort());
        b.redirectUrl = QStringLiteral("http://localhost:%1").arg(freePort());
        a.startAuth(OAuthProvider::Gmail, "id", "s", "");
        b.startAuth(OAuthProvider::Gmail, "id", "s", "");
        QVERIFY(!a.state().isEmpty());
        QVERIFY(a.state() != b.state());
    }

    void fullFlow_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("tenantText");
        QTest::addColumn<QByteArray>("tokenPath");
        QTest::newRow("gmail") << "rbGmail"
                               << "ignored" << QByteArray("/token");
        QTest::newRow("outlook, empty tenant") << "rbOutlookSMTP"
                                               << "" << QByteArray("/common/oauth2/v2.0/token");
        QTest::newRow("graph, tenant") << "rbOutlookGraph"
                                       << "t1" << QByteArray("/t1/oauth2/v2.0/token");
    }
    void fullFlow()
    {
        QFETCH(QString, radio);
        QFETCH(QString, tenantText);
        QFETCH(QByteArray, tokenPath);

        QTemporaryFile logFile;
        QVERIFY(logFile.open());
        FILE* log = std::fopen(logFile.fileName().toLocal8Bit().constData(), "w");
        QVERIFY(log);
        appConfig().debugLevel = 3;
        setDiagnosticStream(log);

        endpoint->replyBody = R"({"access_token":"at","refresh_token":"1//tok\r\nen\n"})";
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QRadioButton>(&dlg, radio.toLatin1())->setChecked(true);
        child<QLineEdit>(&dlg, "edtTenantID")->setText(tenantText);
        child<QLineEdit>(&dlg, "edtClientID")->setText("my.client");
        child<QLineEdit>(&dlg, "edtClientSecret")->setText("s+cr&t=%");
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(opened.size(), 1);

        const QByteArray answer = browserRequest(port, redirectLine(dlg.handler->state()));
        QCOMPARE(answer, kSuccessPage);
        QVERIFY(waitUntil([&] { return !dlg.refreshToken.isEmpty(); }, 5000));

        setDiagnosticStream(nullptr);
        std::fclose(log);

        QCOMPARE(dlg.refreshToken, QStringLiteral("1//token"));
        QCOMPARE(
            child<QPlainTextEdit>(&dlg, "tokenTxt")->toPlainText(), QStringLiteral("1//token"));
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(!dlg.handler->isListening());

        QCOMPARE(endpoint->requests.size(), 1);
        const auto& r = endpoint->requests[0];
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, tokenPath);
        QCOMPARE(r.contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(r.body,
            "client_id=my.client&client_secret=s%2Bcr%26t%3D%25&code=4%2F0Ab-c_d"
            "&grant_type=authorization_code&redirect_uri=http%3A%2F%2Flocalhost%3A"
                + QByteArray::number(port));

        QFile f(logFile.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray logged = f.readAll();
        QVERIFY(!logged.contains("s+cr&t"));
        QVERIFY(!logged.contains("s%2Bcr"));
        QVERIFY(!logged.contains("1//tok"));
    }

    void refusedRedirects_data()
    {
        QTest::addColumn<QByteArray>("line"); // "STATE" stands for the right state
        QTest::newRow("other path") << QByteArray("GET /cb?code=abc&state=STATE HTTP/1.1");
        QTest::newRow("favicon") << QByteArray("GET /favicon.ico HTTP/1.1");
        QTest::newRow("refused consent")
            << QByteArray("GET /?error=access_denied&state=STATE HTTP/1.1");
        QTest::newRow("wrong state") << QByteArray("GET /?code=abc&state=forged HTTP/1.1");
        QTest::newRow("no state") << QByteArray("GET /?code=abc HTTP/1.1");
        QTest::newRow("empty code") << QByteArray("GET /?code=&state=STATE HTTP/1.1");
        QTest::newRow("POST") << QByteArray("POST /?code=abc&state=STATE HTTP/1.1");
        QTest::newRow("not HTTP") << QByteArray("hello");
    }
    void refusedRedirects()
    {
        QFETCH(QByteArray, line);
        endpoint->replyBody = R"({"refresh_token":"good"})";
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        const QByteArray state = QUrl::toPercentEncoding(dlg.handler->state());
        line.replace("STATE", state);

        const QByteArray answer = browserRequest(port, line);
        QVERIFY2(answer.startsWith("HTTP/1.1 404"), answer.constData());
        waitFor(100);
        QVERIFY(endpoint->requests.isEmpty());
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(dlg.refreshToken.isEmpty());
        // Still waiting: the real redirect completes the flow.
        QVERIFY(dlg.handler->isListening());
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return dlg.refreshToken == "good"; }, 5000));
    }

    void stateBeforeCode()
    {
        // Some providers put the state first; the order of the items does not matter.
        endpoint->replyBody = R"({"refresh_token":"r"})";
        const quint16 port = freePort();
        OAuthHandler h;
        QSignalSpy ready(&h, &OAuthHandler::tokensReady);
        h.redirectUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        const QByteArray line
            = "GET /?state=" + QUrl::toPercentEncoding(h.state()) + "&code=xyz HTTP/1.1";
        QCOMPARE(browserRequest(port, line), kSuccessPage);
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 5000));
        QCOMPARE(ready[0][0].toString(), QStringLiteral("r"));
        QCOMPARE(ready[0][1].toString(), QString());
        QVERIFY(endpoint->requests[0].body.contains("&code=xyz&"));
    }

    void requestLineInPieces()
    {
        endpoint->replyBody = R"({"refresh_token":"split"})";
        const quint16 port = freePort();
        OAuthHandler h;
        QSignalSpy ready(&h, &OAuthHandler::tokensReady);
        h.redirectUrl = QStringLiteral("http://localhost:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(s.waitForConnected(3000));
        const QByteArray line = redirectLine(h.state()) + "\r\nHost: x\r\n\r\n";
        s.write(line.left(9));
        s.flush();
        waitFor(100);
        s.write(line.mid(9));
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 5000));
        QCOMPARE(ready[0][0].toString(), QStringLiteral("split"));
    }

    void secondGetReplacesFirst()
    {
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QPointer<OAuthHandler> first = dlg.handler;
        QVERIFY(first && first->isListening());
        const QString firstState = first->state();
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QVERIFY(first.isNull());
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(dlg.handler->isListening());
        QCOMPARE(dlg.handler->listenPort(), port);
        QCOMPARE(opened.size(), 2);
        // The first flow's state is void now.
        QVERIFY(browserRequest(port, redirectLine(firstState)).startsWith("HTTP/1.1 404"));
    }

    void tokenReplyFailures_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: no box, the token becomes empty
        QTest::newRow("HTTP 400") << QByteArray("400 Bad Request")
                                  << QByteArray(R"({"error":"invalid_grant"})")
                                  << "Network request fail: ";
        QTest::newRow("HTTP 500") << QByteArray("500 Internal Server Error") << QByteArray("{}")
                                  << "Network request fail: ";
        QTest::newRow("no refresh_token")
            << QByteArray("200 OK") << QByteArray(R"({"access_token":"a"})") << "";
        QTest::newRow("not JSON") << QByteArray("200 OK") << QByteArray("<html>") << "";
        QTest::newRow("refresh_token not a string")
            << QByteArray("200 OK") << QByteArray(R"({"refresh_token":42})") << "";
    }
    void tokenReplyFailures()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        endpoint->status = status;
        endpoint->replyBody = body;

        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        dlg.tokenReady("earlier", QString());
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QSignalSpy ready(dlg.handler.data(), &OAuthHandler::tokensReady);
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty() || !ready.isEmpty(); }, 5000));
        if (error.isEmpty()) {
            QVERIFY(rec.prompts.isEmpty());
            QVERIFY(dlg.refreshToken.isEmpty());
            QVERIFY(child<QPlainTextEdit>(&dlg, "tokenTxt")->toPlainText().isEmpty());
        } else {
            QCOMPARE(rec.prompts.size(), 1);
            QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
            QVERIFY(rec.prompts[0].text.startsWith(error));
            QVERIFY(rec.prompts[0].text.size() > error.size());
            QCOMPARE(dlg.refreshToken, QStringLiteral("earlier"));
        }
    }

    void unreachableTokenEndpoint()
    {
        const quint16 dead = freePort();
        oauthHooks().endpoints = [dead](OAuthProvider p, const QString& t) {
            OAuthEndpoints ep = publishedEndpoints(p, t);
            ep.token = QStringLiteral("http://127.0.0.1:%1/token").arg(dead);
            return ep;
        };
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty(); }, 5000));
        QVERIFY(rec.prompts[0].text.startsWith("Network request fail: "));
    }

    void saveBeforeTokenDoesNothing()
    {
        PromptRecorder rec;
        rec.fileAnswers << QStringLiteral("/tmp/should-not-be-written");
        XOAUTH2_Token dlg;
        child<QPushButton>(&dlg, "btnSave")->click();
        QVERIFY(rec.prompts.isEmpty());
    }

    void saveWritesExactlyTheToken_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "1//0gAbc-_x" << QByteArray("1//0gAbc-_x");
        QTest::newRow("line ends dropped") << "ab\r\ncd\n\r" << QByteArray("abcd");
        QTest::newRow("non-ASCII as UTF-8")
            << QString::fromUtf8("t\xc3\xa9") << QByteArray("t\xc3\xa9");
    }
    void saveWritesExactlyTheToken()
    {
        QFETCH(QString, received);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("token.txt");
        {
            // An existing, longer, world-readable file is replaced.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(100, 'x'));
            old.close();
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ReadOther | QFileDevice::ReadGroup));
        }
        PromptRecorder rec;
        rec.fileAnswers << path;
        XOAUTH2_Token dlg;
        dlg.tokenReady(received, QString());
        child<QPushButton>(&dlg, "btnSave")->click();
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("save"));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Save to file"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
#ifdef Q_OS_UNIX
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        const QFileDevice::Permissions perms = QFile::permissions(path);
        QCOMPARE(perms & others, QFileDevice::Permissions());
        QVERIFY(perms.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
#endif
    }

    void saveFailures()
    {
        PromptRecorder rec;
        rec.fileAnswers << QStringLiteral("/nonexistent-dir-h15/token.txt") << QString();
        XOAUTH2_Token dlg;
        dlg.tokenReady("tok", QString());
        child<QPushButton>(&dlg, "btnSave")->click();
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[1].kind, QStringLiteral("message"));
        QCOMPARE(rec.prompts[1].icon, QMessageBox::Critical);
        QCOMPARE(rec.prompts[1].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(rec.prompts[1].text.startsWith("Cannot write to file: "));
        QVERIFY(rec.prompts[1].text.size() > QStringLiteral("Cannot write to file: ").size());

        // A cancelled chooser writes nothing and says nothing.
        rec.clear();
        child<QPushButton>(&dlg, "btnSave")->click();
        QCOMPARE(rec.prompts.size(), 1);
    }

    // The disk takes 3 bytes: the Part's box shows and the old token file keeps its bytes.
    void saveOnFullDiskKeepsTheOldToken()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("token.txt");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old-token");
        }
        PromptRecorder rec;
        rec.fileAnswers << path;
        XOAUTH2_Token dlg;
        dlg.tokenReady("1//new-refresh-token", QString());
        {
            FileSizeLimit full(3);
            QVERIFY(full.ok);
            child<QPushButton>(&dlg, "btnSave")->click();
        }
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[1].icon, QMessageBox::Critical);
        QCOMPARE(rec.prompts[1].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[1].text, QStringLiteral("File write incomplete!"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old-token"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "token.txt" });
    }

    void okAccepts()
    {
        XOAUTH2_Token dlg;
        dlg.show();
        child<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestOAuth)
#include "tst_oauth.moc"
