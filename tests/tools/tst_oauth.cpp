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
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The toolkit's libraries are not instrumented: a freed object they still write to goes unseen
// while its memory sits untouched in quarantine. Filled on free, it crashes here as in the field.
extern "C" const char* __asan_default_options()
{
    // AddressSanitizer calls this function at start-up to get its options. The value is a size in
    // bytes: up to the first 1 MiB of each freed block is overwritten, where the default leaves
    // the block as it was.
    return "max_free_fill_size=1048576";
}
#endif

namespace {

// Finds a widget by object name and type, and ends the run naming the child when there is none.
// The tests chain calls on the result directly, so it must never return null.
template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// The complete answer to a good redirect, compared byte for byte with what the listener sends. It
// carries no Content-Length: the closing of the connection marks the end of the body, which is
// also what browserRequest waits for.
const QByteArray kSuccessPage(
    "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
    "<html><body><h2>\xe6\x8e\x88\xe6\x9d\x83\xe6\x88\x90\xe5\x8a\x9f</h2><p>\xe8\xaf\xb7\xe8\xbf"
    "\x94\xe5\x9b\x9e\xe5\xba\x94\xe7\x94\xa8\xe3\x80\x82</p></body></html>");

// Binds to port 0 so that the system picks an unused port, then releases it when the local server
// is destroyed on return. The caller can then let the handler listen there, or use the number as
// an address where nothing answers.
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
    // One request as received. The path is the request target of the first line, still
    // percent-encoded and including a query if there is one.
    struct Request
    {
        QByteArray method, path, contentType, body;
    };

    FakeTokenEndpoint()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("fake endpoint cannot listen");
        // The loop empties the queue of waiting connections on each signal. With this object as
        // the context, the connections are cut when the endpoint is deleted in cleanup.
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        });
    }
    quint16 port() const { return server.serverPort(); }

    QList<Request> requests;
    // Status and body are read when a request is answered, not when the endpoint is made, so a
    // test may change them at any time before the token request goes out. failedCallbacks does so
    // between two flows.
    QByteArray status = "200 OK";
    QByteArray replyBody = "{}";

private:
    // Runs on each arrival of data and answers once the request is complete. TCP may deliver
    // headers and body in separate pieces, so the bytes are gathered per socket and an early
    // return simply waits for the next readyRead.
    void serve(QTcpSocket* s)
    {
        // The lookup creates an empty buffer for a socket seen for the first time. The reference
        // points into the hash, so it must not be used once the entry is removed at the end.
        QByteArray& buf = pending[s];
        buf += s->readAll();
        const int headEnd = buf.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Splitting at LF leaves a CR on each line, which trimmed() takes off below. value()
        // yields an empty array for a missing index, so a malformed first line gives empty fields
        // instead of an out-of-range access.
        const QList<QByteArray> lines = buf.left(headEnd).split('\n');
        Request r;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        // Stays 0 when no Content-Length comes, so such a request is complete at its blank line.
        int length = 0;
        for (const QByteArray& l : lines) {
            const int colon = l.indexOf(':');
            // Header names are case-insensitive in HTTP, so they are compared in lower case; the
            // values keep their spelling.
            const QByteArray name = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toInt();
            else if (name == "content-type")
                r.contentType = value;
        }
        // The 4 is the size of the CR LF CR LF that ends the headers. With headEnd at 200 and a
        // length of 150, the request is complete at 354 bytes.
        if (buf.size() < headEnd + 4 + length)
            return;
        r.body = buf.mid(headEnd + 4, length);
        // Recorded before the reply is written, so a test that has seen the effect of the reply
        // also finds the request in the list.
        requests << r;
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(replyBody.size()) + "\r\nConnection: close\r\n\r\n" + replyBody);
        // disconnectFromHost lets the written bytes go out before it closes, so the reply is not
        // cut short.
        s->disconnectFromHost();
        pending.remove(s);
    }

    QTcpServer server;
    // Bytes received so far, for each connection whose request is not yet complete.
    QHash<QTcpSocket*, QByteArray> pending;
};

// Plays the browser: sends one request line to the listener and collects the answer.
QByteArray browserRequest(quint16 port, const QByteArray& requestLine)
{
    // Client and listener share one thread. Connecting may block, because the system completes the
    // handshake for a listening port by itself, but the answer needs the event loop, which
    // waitUntil keeps running. A listener that is gone yields the marker text instead of an
    // answer.
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return "<no connection>";
    // Adds the headers and the blank line that ends them, so callers pass the request line without
    // a line end. The listener does not answer before that blank line.
    s.write(requestLine + "\r\nHost: localhost\r\nUser-Agent: test\r\n\r\n");
    QByteArray answer;
    waitUntil(
        [&] {
            answer += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        },
        3000);
    // Takes what arrived together with the closing of the connection or after the last poll.
    answer += s.readAll();
    return answer;
}

// A marker for splitRequest, far larger than any real position. The length of the request line
// depends on the random state, so that cut can be worked out only once the flow has started.
constexpr int kAfterRequestLine = 1 << 20;

// Tests that need an outside program ask first and are skipped, not failed, on a machine without
// it.
bool hasPython()
{
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

bool hasCurl()
{
    return !QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty();
}

// The exit code stays -1 and the status empty when curl did not start at all, which differs from
// "000", curl's own word for a request that got no HTTP answer.
struct CurlResult
{
    QByteArray status; // "000" when no HTTP answer came
    QByteArray body;
    int exitCode = -1;
};

// One GET through curl, an HTTP client independent of this code.
CurlResult curlGet(const QString& url, const QStringList& extra = {})
{
    // Curl writes the body to this file by name, while standard output carries nothing but the
    // status code. The file is removed when the function returns, so the body is copied into the
    // result first.
    QTemporaryFile body;
    body.open();
    QProcess curl;
    // --noproxy "*" keeps the loopback request away from a proxy set in the environment.
    // --max-time ends curl after 10 seconds, inside the 15 seconds allowed for the wait below, so
    // a hanging listener shows up as a curl result.
    curl.start(QStringLiteral("curl"),
        QStringList { "--silent", "--noproxy", "*", "--max-time", "10", "--output", body.fileName(),
            "--write-out", "%{http_code}" }
            + extra + QStringList { url });
    CurlResult r;
    if (!curl.waitForStarted(5000))
        return r;
    // The listener lives in this thread: the event loop must run while curl waits.
    waitUntil([&] { return curl.state() == QProcess::NotRunning; }, 15000);
    r.status = curl.readAllStandardOutput();
    r.exitCode = curl.exitCode();
    r.body = body.readAll();
    return r;
}

// Raw bytes over TCP through curl's telnet mode, which sends its input as it comes.
class RawClient
{
public:
    // waitForStarted blocks and only tells that the process runs. The pause after it lets the
    // event loop accept the connection, so that the first piece sent meets a listener already
    // reading.
    explicit RawClient(quint16 port)
    {
        curl.start(QStringLiteral("curl"),
            { "--silent", "--no-buffer", "--noproxy", "*",
                QStringLiteral("telnet://127.0.0.1:%1").arg(port) });
        curl.waitForStarted(5000);
        // Connected once the listener has taken the connection.
        waitFor(200);
    }
    // In telnet mode curl stays for as long as the connection does, so it is killed, and waited
    // for because a QProcess must not be destroyed while its process runs.
    ~RawClient()
    {
        curl.kill();
        curl.waitForFinished(3000);
    }
    bool started() const { return curl.state() == QProcess::Running; }
    // Waits until the piece has gone into curl's input pipe, so that two calls with a pause
    // between them do not leave as one block.
    void send(const QByteArray& bytes)
    {
        curl.write(bytes);
        curl.waitForBytesWritten(1000);
    }
    // Returns everything received since the start, not just the new bytes, so it can be polled
    // repeatedly and compared with a whole page.
    QByteArray received()
    {
        output += curl.readAllStandardOutput();
        return output;
    }

private:
    QProcess curl;
    QByteArray output;
};

} // namespace

class TestOAuth : public QObject
{
    Q_OBJECT

    FakeTokenEndpoint* endpoint = nullptr;
    // The addresses that would have gone to the browser, in order. The size tells how many flows
    // got as far as opening it; init empties the list for each test.
    QList<QUrl> opened;

    // Puts both hooks in place: the first keeps the URL instead of opening it, the second sends
    // the token request to the fake endpoint. They capture this object and stay set until cleanup
    // resets them.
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

    // The redirect a provider sends after consent. The code is given already percent-encoded, so
    // the default stands for 4/0Ab-c_d, while the state is encoded here. The scope item is an
    // extra that the listener has to accept without using it.
    static QByteArray redirectLine(const QString& state, const QByteArray& code = "4%2F0Ab-c_d")
    {
        return "GET /?code=" + code + "&state=" + QUrl::toPercentEncoding(state)
            + "&scope=x HTTP/1.1";
    }

private slots:
    // All traffic here stays on the loopback address, so a system-wide proxy must not come between
    // the handler and the fake endpoint.
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    // Runs before each test and each data row. A new endpoint starts with an empty request list,
    // which is why tests can expect a size of exactly 1.
    void init()
    {
        Timeouts::setScalePercent(100);
        endpoint = new FakeTokenEndpoint;
        opened.clear();
        useFakeEndpoint();
    }
    // Runs after failed rows too, and so undoes what a test could not undo itself. The time scale
    // matters most: left at 1 percent, the timeouts of later tests would pass a hundred times too
    // soon.
    void cleanup()
    {
        delete endpoint;
        endpoint = nullptr;
        resetOAuthHooks();
        resetProcessState();
        Timeouts::setScalePercent(100);
    }

    void form()
    {
        XOAUTH2_Token dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("OAUTH2 token util"));
        QCOMPARE(dlg.size(), QSize(542, 339));
        QCOMPARE(
            child<QGroupBox>(&dlg, "groupBox")->title(), QStringLiteral("OAUTH2 email provider"));
        QVERIFY(child<QRadioButton>(&dlg, "rbGmail")->isChecked());
        // The dialog is not shown here, so isVisible() would be false for all its children.
        // isHidden() tells the explicitly hidden button from the others.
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
        // No handler exists until the first click on "btnGetToken".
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
        // 99999 lies above 65535, the highest port, so QUrl rejects the whole address and the
        // general message appears. Port 0 parses, and is refused further on with the port message.
        QTest::newRow("port out of range") << "http://localhost:99999"
                                           << "Redirect URL is invalid.";
        QTest::newRow("no port") << "http://localhost"
                                 << "Redirect URL local port error";
        QTest::newRow("port 0") << "http://localhost:0"
                                << "Redirect URL local port error";
        // This address has two faults, a missing port and a path. The expected text shows which
        // one is reported: the port.
        QTest::newRow("no port, path") << "http://127.0.0.1/cb"
                                       << "Redirect URL local port error";
        // Forms the listener could never be reached by.
        const QString scheme = "Redirect URL must begin with http://";
        const QString host = "Redirect URL host must be 127.0.0.1 or localhost";
        const QString path = "Redirect URL must have no path";
        QTest::newRow("https") << "https://localhost:16104" << scheme;
        QTest::newRow("ftp") << "ftp://127.0.0.1:16104" << scheme;
        QTest::newRow("other host") << "http://example.com:16104" << host;
        QTest::newRow("LAN address") << "http://192.168.1.10:16104" << host;
        // A loopback address as well, yet refused: the accepted hosts are the two spellings named
        // in the message.
        QTest::newRow("IPv6 loopback") << "http://[::1]:16104" << host;
        QTest::newRow("localhost with a dot") << "http://localhost.:16104" << host;
        QTest::newRow("path") << "http://127.0.0.1:16104/cb" << path;
        // Two slashes are a path of their own. A single slash is accepted, as redirectUrlAccepted
        // shows.
        QTest::newRow("path below the root") << "http://localhost:16104//" << path;
    }
    void redirectUrlErrors()
    {
        QFETCH(QString, url);
        QFETCH(QString, error);
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")->setText(url);
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("info"));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text, error);
        QVERIFY(opened.isEmpty());
        // The click has created the handler before the address is judged, so it exists even for a
        // refused one. What must not have happened is listening or opening the browser.
        QVERIFY(dlg.handler && !dlg.handler->isListening());
    }

    void portInUse()
    {
        QTcpServer blocker;
        // The blocker keeps the port taken for the length of the test. The listener has to be up
        // before the browser opens, since the redirect would otherwise find nobody, so a failed
        // listen must leave the list of opened URLs empty.
        QVERIFY(blocker.listen(QHostAddress::LocalHost, 0));
        const QString url = QStringLiteral("http://localhost:%1").arg(blocker.serverPort());
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")->setText(url);
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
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
        // The slash and the question mark are encoded as %2F and %3F, so the tenant stays one path
        // segment: a/b?c neither adds a segment nor begins a query.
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
        // Works for the Graph button too although the form hides it, because setChecked does not
        // depend on visibility.
        child<QRadioButton>(&dlg, radio.toLatin1())->setChecked(true);
        child<QLineEdit>(&dlg, "edtTenantID")->setText(tenantText);
        // A plus sign and a blank in one ID: the two characters that are most easily confused in a
        // query.
        child<QLineEdit>(&dlg, "edtClientID")->setText("id+1 x");
        child<QLineEdit>(&dlg, "edtClientSecret")->setText("never-in-url");
        child<QLineEdit>(&dlg, "edtRedirectUrl")->setText(redirect);
        child<QPushButton>(&dlg, "btnGetToken")->click();

        QVERIFY(rec.prompts.isEmpty());
        QCOMPARE(opened.size(), 1);
        const QUrl u = opened[0];
        QCOMPARE(u.scheme(), QStringLiteral("https"));
        // The path is compared in its encoded form. Decoding could turn %2F back into a slash and
        // hide a tenant that changes the path.
        QCOMPARE(u.host() + u.path(QUrl::FullyEncoded), hostPath);
        QVERIFY(!u.toString(QUrl::FullyEncoded).contains("never-in-url"));

        const auto items = QUrlQuery(u).queryItems(QUrl::FullyDecoded);
        QStringList keys;
        for (const auto& kv : items)
            keys << kv.first;
        // Comparing the whole list fixes the number and the order of the items. The checks by
        // index below rest on it.
        QCOMPARE(keys,
            QStringList({ "scope", "client_id", "redirect_uri", "response_type", "access_type",
                "prompt", "state", "code_challenge", "code_challenge_method" }));
        QCOMPARE(items[0].second, scope);
        QCOMPARE(items[1].second, QStringLiteral("id+1 x"));
        QCOMPARE(items[2].second, redirect);
        QCOMPARE(items[3].second, QStringLiteral("code"));
        QCOMPARE(items[4].second, QStringLiteral("offline"));
        QCOMPARE(items[5].second, QStringLiteral("consent"));
        QCOMPARE(items[6].second, dlg.handler->state());
        // The state ties the redirect to this flow, so it has to be long enough not to be guessed.
        // Callbacks with another state are refused, see failedCallbacks.
        QVERIFY(dlg.handler->state().size() >= 32);
        QCOMPARE(items[7].second.size(), 43); // a SHA-256 in base64url without padding
        QCOMPARE(items[8].second, QStringLiteral("S256"));
        // The '+' must not turn into a space at the provider.
        QVERIFY(u.query(QUrl::FullyEncoded).contains("client_id=id%2B1%20x"));

        QVERIFY(dlg.handler->isListening());
        QCOMPARE(dlg.handler->listenPort(), port);
        // Loopback only: the PC's other addresses do not reach the listener.
        QTcpServer probe;
        // A second listen on the same address and port fails while the handler holds them.
        QVERIFY(!probe.listen(QHostAddress::LocalHost, port));
    }

    // RFC 7636, appendix B.
    void pkceChallengeOfTheRfcExample()
    {
        // A known pair of verifier and challenge checks the hash and the encoding together,
        // including the URL-safe alphabet and the dropped padding. A mistake in either would make
        // a provider refuse the token request.
        QCOMPARE(OAuthHandler::pkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
            QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    // Redirect URLs the listener serves: the flow starts.
    void redirectUrlAccepted_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("127.0.0.1") << "http://127.0.0.1:%1";
        QTest::newRow("localhost, root path") << "http://localhost:%1/";
        // QUrl turns scheme and host into lower case, so the check has to compare the parsed parts
        // and not the typed text.
        QTest::newRow("upper-case host and scheme") << "HTTP://LOCALHOST:%1";
    }
    void redirectUrlAccepted()
    {
        QFETCH(QString, form);
        PromptRecorder rec;
        OAuthHandler h;
        // Used without the dialog, the handler takes its redirect address from this field, which
        // must be set before startAuth starts the listener. The arguments after the provider are
        // client ID, client secret and tenant.
        h.redirectUrl = form.arg(freePort());
        h.startAuth(OAuthProvider::Gmail, "id", "s", "");
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(h.isListening());
        QCOMPARE(opened.size(), 1);
    }

    void statesDiffer()
    {
        // Two flows run side by side, each on a port of its own. If their states were equal, a
        // redirect meant for one would be accepted by the other.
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
        // The tenant is filled in but must not appear in the path, unlike in the two rows below,
        // where an empty tenant becomes common and t1 is used as it is.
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

        // The temporary file supplies a unique name and removes the file at the end. The log
        // itself is written through a second, stdio handle, because setDiagnosticStream takes a
        // FILE pointer.
        QTemporaryFile logFile;
        QVERIFY(logFile.open());
        FILE* log = std::fopen(logFile.fileName().toLocal8Bit().constData(), "w");
        QVERIFY(log);
        // Logging is turned up before the flow starts, so that a secret written to the log at this
        // level would be found by the checks at the end.
        appConfig().debugLevel = 3;
        setDiagnosticStream(log);

        // In the raw string the \r and \n are JSON escapes. The parser turns them into real line
        // ends inside the token, and these have to be dropped: the result expected below is
        // 1//token.
        endpoint->replyBody = R"({"access_token":"at","refresh_token":"1//tok\r\nen\n"})";
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QRadioButton>(&dlg, radio.toLatin1())->setChecked(true);
        child<QLineEdit>(&dlg, "edtTenantID")->setText(tenantText);
        child<QLineEdit>(&dlg, "edtClientID")->setText("my.client");
        // Each of + & = % has a meaning in a form body, so sending this secret unencoded would
        // change or split the fields.
        child<QLineEdit>(&dlg, "edtClientSecret")->setText("s+cr&t=%");
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(opened.size(), 1);

        const QByteArray answer = browserRequest(port, redirectLine(dlg.handler->state()));
        QCOMPARE(answer, kSuccessPage);
        // The success page only answers the redirect. The token request runs after it, so the
        // token has to be waited for separately.
        QVERIFY(waitUntil([&] { return !dlg.refreshToken.isEmpty(); }, 30000));

        // The stream is detached before it is closed, or a later log line would go to a closed
        // FILE. Closing also flushes, so the read below sees the complete log.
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
        // The verifier sent is the one the challenge in the authorisation URL was made from.
        const QString verifier = QUrlQuery(QString::fromLatin1(r.body))
                                     .queryItemValue("code_verifier", QUrl::FullyDecoded);
        // 32 bytes are 256 bits, and at 6 bits a character they take 43 characters in base64url
        // without padding. 43 is also the shortest verifier that RFC 7636 allows.
        QCOMPARE(verifier.size(), 43);
        QVERIFY(QRegularExpression("^[A-Za-z0-9_-]+$").match(verifier).hasMatch());
        QCOMPARE(OAuthHandler::pkceChallenge(verifier),
            QUrlQuery(opened[0]).queryItemValue("code_challenge"));
        // The state travels through the browser in plain sight, whereas the verifier must stay
        // with the program until the token request. Using one value for both would undo the
        // protection.
        QVERIFY(verifier != dlg.handler->state());
        // The whole body is compared, so names, order and encoding are fixed. The code arrives as
        // 4%2F0Ab-c_d and must leave in the same form: encoding it again without decoding would
        // give 4%252F. The redirect address must match the one in the authorisation URL.
        QCOMPARE(r.body,
            "client_id=my.client&client_secret=s%2Bcr%26t%3D%25&code=4%2F0Ab-c_d"
            "&grant_type=authorization_code&redirect_uri=http%3A%2F%2Flocalhost%3A"
                + QByteArray::number(port) + "&code_verifier=" + verifier.toLatin1());

        QFile f(logFile.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray logged = f.readAll();
        // The secret is looked for both as typed and as encoded in the body. The token is looked
        // for by its first part, which matches it with or without the line ends.
        QVERIFY(!logged.contains("s+cr&t"));
        QVERIFY(!logged.contains("s%2Bcr"));
        QVERIFY(!logged.contains("1//tok"));
        QVERIFY(!logged.contains(verifier.toLatin1()));
    }

    // Requests that are no callback of the flow: answered, and the flow keeps waiting.
    void ignoredRequests_data()
    {
        QTest::addColumn<QByteArray>("line"); // "STATE" stands for the right state
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("other path")
            << QByteArray("GET /cb?code=abc&state=STATE HTTP/1.1") << QByteArray("404");
        QTest::newRow("favicon") << QByteArray("GET /favicon.ico HTTP/1.1") << QByteArray("404");
        QTest::newRow("root without items") << QByteArray("GET / HTTP/1.1") << QByteArray("404");
        // The right state and a code do not help here: with a method other than GET it is no
        // callback and gets the same 404 as a foreign path.
        QTest::newRow("POST") << QByteArray("POST /?code=abc&state=STATE HTTP/1.1")
                              << QByteArray("404");
        QTest::newRow("not HTTP") << QByteArray("hello") << QByteArray("400");
    }
    void ignoredRequests()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, status);
        endpoint->replyBody = R"({"refresh_token":"good"})";
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        const QByteArray state = QUrl::toPercentEncoding(dlg.handler->state());
        // Lines without the word STATE stay as they are. The state is inserted in percent-encoded
        // form, as a provider would send it.
        line.replace("STATE", state);

        const QByteArray answer = browserRequest(port, line);
        QVERIFY2(answer.startsWith("HTTP/1.1 " + status), answer.constData());
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(dlg.refreshToken.isEmpty());
        // Still waiting: the real redirect completes the flow, and its code was the only one
        // that reached the token endpoint.
        QVERIFY(dlg.handler->isListening());
        // The same port and the same state still work, so the earlier request neither closed the
        // listener nor used up the flow.
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return dlg.refreshToken == "good"; }, 30000));
        QCOMPARE(endpoint->requests.size(), 1);
        // The ampersands on both sides make the match cover the whole value. The code abc from the
        // ignored rows would not fit.
        QVERIFY(endpoint->requests[0].body.contains("&code=4%2F0Ab-c_d&"));
    }

    // Callbacks without a usable code: an error page, an "Error" box naming what came back, and
    // the flow ends with its listener closed.
    void failedCallbacks_data()
    {
        QTest::addColumn<QByteArray>("query"); // "STATE" stands for the right state
        QTest::addColumn<QString>("text");
        // In a query a plus sign stands for a blank, so The+user+said+no has to appear in the box
        // as ordinary words.
        QTest::newRow("refused consent")
            << QByteArray("error=access_denied&error_description=The+user+said+no&state=STATE")
            << "The provider refused the authorization: access_denied (The user said no)";
        QTest::newRow("error without description")
            << QByteArray("state=STATE&error=invalid_scope")
            << "The provider refused the authorization: invalid_scope";
        QTest::newRow("wrong state") << QByteArray("code=abc&state=forged")
                                     << "The browser came back with a wrong state: forged";
        // The state is judged before the error item. A callback from elsewhere can therefore not
        // pass itself off as a refusal by the provider, and the box names the wrong state.
        QTest::newRow("error with a wrong state")
            << QByteArray("error=access_denied&state=forged")
            << "The browser came back with a wrong state: forged";
        QTest::newRow("no state") << QByteArray("code=abc")
                                  << "The browser came back without the state of this request.";
        QTest::newRow("empty code") << QByteArray("code=&state=STATE")
                                    << "The browser came back without an authorization code.";
    }
    void failedCallbacks()
    {
        QFETCH(QByteArray, query);
        QFETCH(QString, text);
        if (!hasCurl())
            QSKIP("curl is not installed");
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        // Gives the dialog a token from an earlier run, so the test can show that a failed flow
        // leaves it in place.
        dlg.tokenReady("earlier", QString());
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        query.replace("STATE", QUrl::toPercentEncoding(dlg.handler->state()));

        const CurlResult got = curlGet(
            QStringLiteral("http://127.0.0.1:%1/?").arg(port) + QString::fromLatin1(query));
        QCOMPARE(got.status, QByteArray("400"));
        QVERIFY(
            got.body.contains("\xe6\x8e\x88\xe6\x9d\x83\xe5\xa4\xb1\xe8\xb4\xa5")); // "授权失败"
        QVERIFY(!got.body.contains("forged")); // nothing of the request is echoed
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text, text);
        QVERIFY(!dlg.handler->isListening());
        QCOMPARE(dlg.refreshToken, QStringLiteral("earlier"));
        // A new flow completes, and its code is the only one the token endpoint ever saw.
        endpoint->replyBody = R"({"refresh_token":"next"})";
        child<QPushButton>(&dlg, "btnGetToken")->click();
        // The second click made a new state, so it is read from the handler again and not reused.
        // The port can be used again because the failed flow closed its listener.
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state(), "second")), kSuccessPage);
        QVERIFY(waitUntil([&] { return dlg.refreshToken == "next"; }, 30000));
        QCOMPARE(endpoint->requests.size(), 1);
        QVERIFY(endpoint->requests[0].body.contains("&code=second&"));
    }

    // The browser comes back without a usable code and closes its connection while the "Error"
    // box is open. The box runs its own event loop, as QMessageBox::exec does, and that loop
    // frees the listener's end of the connection; nothing freed there may be touched after the
    // box. Then the tool goes on: a new "Get Refresh token" completes.
    void boxWhileTheBrowserCloses_data()
    {
        QTest::addColumn<QByteArray>("query"); // "STATE" stands for the right state
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong state") << QByteArray("code=abc&state=forged")
                                     << "The browser came back with a wrong state: forged";
        QTest::newRow("access denied") << QByteArray("error=access_denied&state=STATE")
                                       << "The provider refused the authorization: access_denied";
        QTest::newRow("no code") << QByteArray("state=STATE")
                                 << "The browser came back without an authorization code.";
    }
    void boxWhileTheBrowserCloses()
    {
        QFETCH(QByteArray, query);
        QFETCH(QString, text);
        endpoint->replyBody = R"({"refresh_token":"second try"})";
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        query.replace("STATE", QUrl::toPercentEncoding(dlg.handler->state()));

        QTcpSocket browser;
        QByteArray page;
        // This browser works through signals, unlike browserRequest. The page has to be read by
        // the event loop that runs inside the box, while the code below is still waiting.
        connect(&browser, &QTcpSocket::readyRead, this, [&] { page += browser.readAll(); });
        bool settled = false;
        // Runs while the recorder stands in for the open box, and takes the part of the box's own
        // event loop. If the wait gives up after 10 seconds, settled stays false and the test
        // fails.
        rec.whileShown = [&] {
            // A QPointer turns null when its object is deleted. The sockets are collected before
            // the wait starts, because afterwards a search among the children could no longer tell
            // which ones had gone.
            QList<QPointer<QTcpSocket>> served;
            for (QTcpSocket* s : dlg.handler->findChildren<QTcpSocket*>())
                served << s;
            // The box stays open until the browser has read its page and closed, and the
            // listener's end of the connection is deleted.
            settled = waitUntil(
                [&] {
                    // One living socket is enough to keep the box open; the browser's own state
                    // counts only after all of them are gone.
                    for (const QPointer<QTcpSocket>& s : served)
                        if (s)
                            return false;
                    return browser.state() == QAbstractSocket::UnconnectedState;
                },
                10000);
        };
        browser.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(browser.waitForConnected(3000));
        browser.write("GET /?" + query + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty(); }, 10000));
        QVERIFY(settled);
        QVERIFY2(page.startsWith("HTTP/1.1 400"), page.constData());
        QCOMPARE(rec.texts(), QStringList { text });
        QVERIFY(!dlg.handler->isListening());
        // The callback refers to local variables and belongs to the first box. It is removed
        // before the second flow starts.
        rec.whileShown = nullptr;

        child<QPushButton>(&dlg, "btnGetToken")->click();
        QVERIFY(dlg.handler->isListening());
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return !dlg.refreshToken.isEmpty(); }, 5000));
        QCOMPARE(dlg.refreshToken, QStringLiteral("second try"));
        // Still the one box from the first flow, so the second ended without a message, while two
        // opened URLs show that both flows got as far as the browser.
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(opened.size(), 2);
    }

    // Nothing starts without a client ID: no listener, no browser.
    void emptyClientIdRefused_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::newRow("empty") << "";
        // Blanks and tabs count as empty, so the ID is judged without its surrounding white space.
        QTest::newRow("blanks only") << "  \t";
    }
    void emptyClientIdRefused()
    {
        QFETCH(QString, clientId);
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtClientID")->setText(clientId);
        child<QLineEdit>(&dlg, "edtClientSecret")->setText("secret");
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("info"));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text, QStringLiteral("Client ID cannot be empty!"));
        QVERIFY(opened.isEmpty());
        // Both outcomes are allowed: no handler at all, or one that does not listen.
        QVERIFY(!dlg.handler || !dlg.handler->isListening());
        QTcpServer probe;
        // That the port can be taken shows that no listener was left on it, whatever the handler
        // reports.
        QVERIFY(probe.listen(QHostAddress::LocalHost, port));
    }

    void stateBeforeCode()
    {
        // Some providers put the state first; the order of the items does not matter.
        endpoint->replyBody = R"({"refresh_token":"r"})";
        const quint16 port = freePort();
        OAuthHandler h;
        // The spy is attached before the flow starts, so the signal cannot be missed.
        QSignalSpy ready(&h, &OAuthHandler::tokensReady);
        h.redirectUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        const QByteArray line
            = "GET /?state=" + QUrl::toPercentEncoding(h.state()) + "&code=xyz HTTP/1.1";
        QCOMPARE(browserRequest(port, line), kSuccessPage);
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 30000));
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
        // The first 9 bytes are "GET /?cod", a cut inside the name of the code item. The flush and
        // the pause make the listener read them on their own, so it has to keep them until the
        // rest comes.
        s.write(line.left(9));
        s.flush();
        waitFor(100);
        s.write(line.mid(9));
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 30000));
        QCOMPARE(ready[0][0].toString(), QStringLiteral("split"));
    }

    void secondGetReplacesFirst()
    {
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        // The pointer turns null when the dialog deletes the handler. The old one has to be gone
        // before the new one listens, because both use the same port.
        QPointer<OAuthHandler> first = dlg.handler;
        QVERIFY(first && first->isListening());
        const QString firstState = first->state();
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QVERIFY(first.isNull());
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(dlg.handler->isListening());
        QCOMPARE(dlg.handler->listenPort(), port);
        QCOMPARE(opened.size(), 2);
        // The first flow's state is void now: its callback ends the second flow with a box.
        QVERIFY(browserRequest(port, redirectLine(firstState)).startsWith("HTTP/1.1 400"));
        QCOMPARE(
            rec.texts(), QStringList { "The browser came back with a wrong state: " + firstState });
    }

    // Every failure is a box; the token shown before stays.
    void tokenReplyFailures_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        // Rows whose error ends in ": " give the fixed start of the message; the reason after it
        // comes from the network layer and is checked only for being there.
        QTest::addColumn<QString>("error"); // the whole text, or its start when it ends in ": "
        const QString noToken = "The token endpoint's reply holds no \"refresh_token\".";
        const QString notJson = "The token endpoint's reply is not JSON.";
        QTest::newRow("HTTP 400") << QByteArray("400 Bad Request")
                                  << QByteArray(R"({"error":"invalid_grant"})")
                                  << "Network request fail: ";
        QTest::newRow("HTTP 500") << QByteArray("500 Internal Server Error") << QByteArray("{}")
                                  << "Network request fail: ";
        QTest::newRow("no refresh_token")
            << QByteArray("200 OK") << QByteArray(R"({"access_token":"a"})") << noToken;
        QTest::newRow("empty refresh_token")
            << QByteArray("200 OK") << QByteArray(R"({"refresh_token":""})") << noToken;
        QTest::newRow("refresh_token not a string")
            << QByteArray("200 OK") << QByteArray(R"({"refresh_token":42})") << noToken;
        QTest::newRow("not JSON") << QByteArray("200 OK") << QByteArray("<html>") << notJson;
        // Valid JSON, but the top level must be an object. An array is reported like unreadable
        // text even though a token sits inside it.
        QTest::newRow("JSON array")
            << QByteArray("200 OK") << QByteArray(R"([{"refresh_token":"x"}])") << notJson;
        // The closing brace is missing. A token that could be read from the beginning must not be
        // taken from a broken reply.
        QTest::newRow("truncated JSON")
            << QByteArray("200 OK") << QByteArray(R"({"refresh_token":"x")") << notJson;
        QTest::newRow("empty body") << QByteArray("200 OK") << QByteArray() << notJson;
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
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        // The handler is made by the click, so the spy cannot be attached earlier. That is soon
        // enough: the signal follows the token request, and that needs the redirect sent in the
        // next line.
        QSignalSpy ready(dlg.handler.data(), &OAuthHandler::tokensReady);
        // The browser sees the success page even in these rows, because it is sent for the
        // redirect before the token endpoint has replied. The box is how the user learns of the
        // failure.
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        // Waits for either outcome, so a reply wrongly taken as good fails at the next check at
        // once and not after 30 seconds.
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty() || !ready.isEmpty(); }, 30000));
        QVERIFY(ready.isEmpty());
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        if (error.endsWith(QLatin1String(": "))) {
            QVERIFY(rec.prompts[0].text.startsWith(error));
            QVERIFY(rec.prompts[0].text.size() > error.size());
        } else {
            QCOMPARE(rec.prompts[0].text, error);
        }
        QCOMPARE(dlg.refreshToken, QStringLiteral("earlier"));
        QCOMPARE(child<QPlainTextEdit>(&dlg, "tokenTxt")->toPlainText(), QStringLiteral("earlier"));
    }

    // A token endpoint that takes the request and never answers.
    void tokenEndpointTimesOut()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket*> held;
        // The connection is accepted and then left alone. The sockets belong to the server, which
        // deletes them at the end of the test; the list only counts them.
        connect(&silent, &QTcpServer::newConnection, this,
            [&] { held << silent.nextPendingConnection(); });
        // Replaces the hook set by init, and must do so before the click. It refers to the local
        // server, and cleanup resets it after the test.
        oauthHooks().endpoints = [&silent](OAuthProvider p, const QString& t) {
            OAuthEndpoints ep = publishedEndpoints(p, t);
            ep.token = QStringLiteral("http://127.0.0.1:%1/token").arg(silent.serverPort());
            return ep;
        };
        Timeouts::setScalePercent(1); // 30 s become 0.3 s
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty(); }, 60000));
        // One connection did arrive, so the error comes from the missing answer and not from a
        // refused connection.
        QCOMPARE(held.size(), 1);
        // The message names the nominal 30 seconds, not the scaled time that really passed.
        QCOMPARE(rec.texts(),
            QStringList {
                "Network request fail: the token endpoint did not answer within 30 seconds" });
    }

    // ---- the listener, driven by curl ----

    void curlCallbackCompletes()
    {
        if (!hasCurl())
            QSKIP("curl is not installed");
        endpoint->replyBody = R"({"refresh_token":"by-curl"})";
        const quint16 port = freePort();
        OAuthHandler h;
        QSignalSpy ready(&h, &OAuthHandler::tokensReady);
        h.redirectUrl = QStringLiteral("http://localhost:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        // The state is filled in last. Its percent signs are thus no longer looked at as place
        // markers, which could happen if the port came after it.
        const CurlResult got
            = curlGet(QStringLiteral("http://127.0.0.1:%1/?code=c1&state=%2")
                          .arg(port)
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(h.state()))));
        QCOMPARE(got.status, QByteArray("200"));
        // Curl hands over the body without the status line and headers, so it can only match the
        // end of the full answer.
        QVERIFY(kSuccessPage.endsWith(got.body));
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 30000));
        QCOMPARE(ready[0][0].toString(), QStringLiteral("by-curl"));
    }

    // The request arrives in pieces; the answer comes only after the blank line ending the
    // headers, whatever the cut.
    void splitRequest_data()
    {
        QTest::addColumn<QList<int>>("cuts"); // positions; negative ones count from the end
        QTest::newRow("inside the request line") << QList<int> { 9 };
        QTest::newRow("after the request line") << QList<int> { kAfterRequestLine };
        QTest::newRow("inside the blank line") << QList<int> { -2 };
        // Cuts around the four bytes CR LF CR LF at the end. The first three of them go out one at
        // a time and must bring no answer; the last LF completes the request.
        QTest::newRow("byte by byte at the end") << QList<int> { -4, -3, -2, -1 };
    }
    void splitRequest()
    {
        QFETCH(QList<int>, cuts);
        if (!hasCurl())
            QSKIP("curl is not installed");
        endpoint->replyBody = R"({"refresh_token":"split"})";
        const quint16 port = freePort();
        OAuthHandler h;
        QSignalSpy ready(&h, &OAuthHandler::tokensReady);
        h.redirectUrl = QStringLiteral("http://localhost:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        const QByteArray line = redirectLine(h.state());
        const QByteArray request = line + "\r\nHost: x\r\nAccept: */*\r\n\r\n";
        RawClient client(port);
        QVERIFY(client.started());
        int from = 0;
        for (int cut : cuts) {
            // Turns a cut into a position. The marker gives the end of the request line plus its
            // CR LF: 82 for a line of 80 characters. A negative cut counts back from the end: -2
            // in a request of 120 bytes is 118. Others are used as they are.
            const int at = cut == kAfterRequestLine ? line.size() + 2
                : cut < 0                           ? request.size() + cut
                                                    : cut;
            // Sends only the bytes between the last cut and this one; cuts therefore have to rise
            // within a row.
            client.send(request.mid(from, at - from));
            // Leaves time for an answer that comes too early to show itself before the checks.
            waitFor(150);
            QVERIFY2(client.received().isEmpty(), client.received().constData());
            QVERIFY(ready.isEmpty());
            from = at;
        }
        client.send(request.mid(from));
        QVERIFY(waitUntil([&] { return client.received() == kSuccessPage; }, 30000));
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 30000));
    }

    // Headers beyond 8 KiB are refused; the flow keeps waiting for the real redirect.
    void oversizedRequest_data()
    {
        QTest::addColumn<int>("headerBytes");
        QTest::addColumn<bool>("refused");
        QTest::newRow("well below the cap") << 7000 << false;
        // 8 KiB are 8192 bytes, so 8200 bytes of filler exceed the cap by themselves. The 7000
        // above leave more than 1000 bytes for the request line and curl's own headers.
        QTest::newRow("just above the cap") << 8200 << true;
        QTest::newRow("far above the cap") << 100000 << true;
    }
    void oversizedRequest()
    {
        QFETCH(int, headerBytes);
        QFETCH(bool, refused);
        if (!hasCurl())
            QSKIP("curl is not installed");
        endpoint->replyBody = R"({"refresh_token":"after"})";
        const quint16 port = freePort();
        PromptRecorder rec;
        OAuthHandler h;
        QSignalSpy ready(&h, &OAuthHandler::tokensReady);
        h.redirectUrl = QStringLiteral("http://localhost:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        const QString url = QStringLiteral("http://127.0.0.1:%1/?code=c1&state=%2")
                                .arg(port)
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(h.state())));
        const CurlResult got = curlGet(url, { "-H", "X-Filler: " + QString(headerBytes, 'f') });
        if (!refused) {
            QCOMPARE(got.status, QByteArray("200"));
            QVERIFY(waitUntil([&] { return ready.size() == 1; }, 30000));
            return;
        }
        // Both results count as a refusal. The listener may close while curl is still sending, and
        // then curl can lose the connection before it has read the 431, which it reports as 000.
        QVERIFY2(got.status == "431" || got.status == "000",
            qPrintable(got.status + ' ' + QByteArray::number(got.exitCode)));
        QVERIFY(ready.isEmpty());
        // An oversized request is no end of the flow: it brings no box, no token and no closed
        // listener, unlike a callback with a wrong state.
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(h.isListening());
        // The same callback again, within the cap: the only token request is its own.
        QCOMPARE(curlGet(url).status, QByteArray("200"));
        QVERIFY(waitUntil([&] { return ready.size() == 1; }, 30000));
        QCOMPARE(ready[0][0].toString(), QStringLiteral("after"));
        QCOMPARE(endpoint->requests.size(), 1);
    }

    // A request that stays half-sent is closed after 10 s (scaled to 0.5 s here), and so is a
    // silent connection; nothing is answered and the flow goes on.
    void halfSentRequestClosed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("request line only") << QByteArray("GET /?code=abc HTTP/1.1\r\n");
        QTest::newRow("headers without the blank line")
            << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n");
        QTest::newRow("nothing") << QByteArray();
    }
    void halfSentRequestClosed()
    {
        QFETCH(QByteArray, sent);
        if (!hasPython())
            QSKIP("python3 is not installed");
        // Set before the flow starts. At 5 percent the 10 seconds for a request become 0.5, while
        // the 5 minutes for the whole flow become 15 seconds and leave the listener open for the
        // check at the end.
        Timeouts::setScalePercent(5);
        const quint16 port = freePort();
        PromptRecorder rec;
        OAuthHandler h;
        h.redirectUrl = QStringLiteral("http://localhost:%1").arg(port);
        h.startAuth(OAuthProvider::Gmail, "id", "secret", "");
        // Sends the bytes, then reads until the listener closes; prints what came and when.
        const char* script = "import socket,sys,time\n"
                             "s=socket.create_connection(('127.0.0.1',int(sys.argv[1])))\n"
                             "t=time.monotonic();s.sendall(bytes.fromhex(sys.argv[2]))\n"
                             "s.settimeout(120);got=b''\n"
                             "while True:\n"
                             "  b=s.recv(4096)\n"
                             "  if not b: break\n"
                             "  got+=b\n"
                             "print(int((time.monotonic()-t)*1000),'x'+got.hex())\n";
        QProcess python;
        // The bytes go over as hexadecimal text, so line ends survive the command line.
        python.start(QStringLiteral("python3"),
            { "-c", script, QString::number(port), QString::fromLatin1(sent.toHex()) });
        QVERIFY(python.waitForStarted(5000));
        // Longer than the script's own 120 seconds, so a connection that is never closed ends with
        // the script's error text and not with this wait.
        QVERIFY(waitUntil([&] { return python.state() == QProcess::NotRunning; }, 150000));
        // The script prints the milliseconds and then an x followed by the received bytes in
        // hexadecimal. The x keeps the second field present when nothing came; without it the line
        // would have one field after trimming.
        const QList<QByteArray> out = python.readAllStandardOutput().trimmed().split(' ');
        QVERIFY2(out.size() == 2, python.readAllStandardError().constData());
        // Closed by the listener's own time (python would have given up after 120 s).
        QVERIFY2(out[0].toInt() >= 400, out[0].constData());
        QCOMPARE(out[1], QByteArray("x")); // no answer
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(h.isListening());
    }

    // No redirect within 5 minutes (3 s here): a box, and the listener closes.
    void flowTimesOut()
    {
        if (!hasCurl())
            QSKIP("curl is not installed");
        // Set before the click that starts the timer: 1 percent of 300 seconds is 3 seconds.
        Timeouts::setScalePercent(1);
        const quint16 port = freePort();
        PromptRecorder rec;
        XOAUTH2_Token dlg;
        dlg.tokenReady("earlier", QString());
        child<QLineEdit>(&dlg, "edtRedirectUrl")
            ->setText(QStringLiteral("http://localhost:%1").arg(port));
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        QElapsedTimer sinceStart;
        sinceStart.start();
        child<QPushButton>(&dlg, "btnGetToken")->click();
        // Copied while the flow is alive, so that the late redirect below carries the right state
        // and fails for no other reason than the closed listener.
        const QString state = dlg.handler->state();
        QVERIFY(dlg.handler->isListening());
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty(); }, 60000));
        // Not before its time (a coarse timer may fire 5% early).
        QVERIFY2(sinceStart.elapsed() >= 2800, qPrintable(QString::number(sinceStart.elapsed())));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[0].text,
            QStringLiteral(
                "No answer from the browser within 5 minutes; the authorization was stopped."));
        QVERIFY(!dlg.handler->isListening());
        // A redirect after that reaches no listener.
        const CurlResult late
            = curlGet(QStringLiteral("http://127.0.0.1:%1/?code=c&state=%2")
                          .arg(port)
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(state))));
        QCOMPARE(late.status, QByteArray("000"));
        QCOMPARE(late.exitCode, 7); // could not connect
        // The late redirect brought no second box.
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(dlg.refreshToken, QStringLiteral("earlier"));
    }

    void unreachableTokenEndpoint()
    {
        // Nothing listens on this port, so the token request is refused at once. It is the
        // counterpart to tokenEndpointTimesOut, where the connection succeeds and the answer is
        // missing.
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
        child<QLineEdit>(&dlg, "edtClientID")->setText("id");
        child<QPushButton>(&dlg, "btnGetToken")->click();
        QCOMPARE(browserRequest(port, redirectLine(dlg.handler->state())), kSuccessPage);
        QVERIFY(waitUntil([&] { return !rec.prompts.isEmpty(); }, 30000));
        QVERIFY(rec.prompts[0].text.startsWith("Network request fail: "));
    }

    void saveBeforeTokenDoesNothing()
    {
        PromptRecorder rec;
        // This answer must stay unused: without a token the button returns before it opens the
        // chooser, so no prompt is recorded.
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
        // CR and LF are dropped wherever they stand, inside the token and at its end, as with the
        // token from the JSON reply in fullFlow.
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
            // Group and others may read the old file. A save that only rewrote the contents would
            // keep these rights and leave the new token open to other users of the machine.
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
        // All rights of group and others in one mask. Nothing of it may remain, while the owner
        // can still read and write.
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
        // Two answers used in turn: the first click gets a path in a directory that does not
        // exist, the second a null string, the sign of a cancelled chooser.
        rec.fileAnswers << QStringLiteral("/nonexistent-dir-h15/token.txt") << QString();
        XOAUTH2_Token dlg;
        dlg.tokenReady("tok", QString());
        child<QPushButton>(&dlg, "btnSave")->click();
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[1].kind, QStringLiteral("message"));
        // A critical message box with an Ok button, where the errors of the flow itself come as
        // prompts of kind "info".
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
            // The token is 20 bytes long and the limit lets 3 through, so the write starts and
            // then falls short. The block lifts the limit before the old file is read back.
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
        // The failed save left no second file with part of the new token in the directory.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "token.txt" });
    }

    void okAccepts()
    {
        XOAUTH2_Token dlg;
        // Shown first, so that the click closes an open dialog as it does for a user.
        dlg.show();
        // The Ok button belongs to the button box and is fetched by its standard role, since it
        // has no object name from the form to look for.
        child<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

// Creates the application object for the widgets and runs the private slots, with initTestCase
// first and init and cleanup around each test.
QTEST_MAIN(TestOAuth)
#include "tst_oauth.moc"
