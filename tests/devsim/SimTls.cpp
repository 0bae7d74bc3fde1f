/*
 * Runs the TLS side of the simulated devices: it listens, checks logins, answers framed requests
 * and records what each device saw. A connection goes from DescriptorServer to accept, then its
 * bytes pass through readFrom, handleLine and handleRequest to reply, which writes the frames.
 * Descriptions live in devices and are replaced by update, while counters, logs and written values
 * live in runtime under the device's uid and outlast such a reload. Work that runs later therefore
 * copies what it needs from a description and checks that its socket is still in connections
 * before writing.
 */
#include "SimTls.h"

#include "SimFrame.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <utility>

namespace {

// Bounds both the request log and the log of writes; the oldest entries go first.
constexpr int kRequestsKept = 1000;

// Hands each connection's descriptor to the simulator before Qt wraps it in a plain socket.
class DescriptorServer : public QTcpServer
{
public:
    DescriptorServer(std::function<void(qintptr)> onIncoming, QObject* parent)
        : QTcpServer(parent)
        , incoming(std::move(onIncoming))
    { }

protected:
    // The base implementation is not called, so Qt makes no socket of its own and the callback
    // becomes responsible for the descriptor.
    void incomingConnection(qintptr descriptor) override { incoming(descriptor); }

private:
    std::function<void(qintptr)> incoming;
};

// A file that cannot be opened reads as empty, with no error reported.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putLe16(QByteArray& d, quint16 v)
{
    d.append(char(v & 0xFF));
    d.append(char(v >> 8));
}

// A result given in the description stands in for the built one only when the login succeeds. The
// built form has 24 bytes: 2 for the outcome, 10 for five 16-bit numbers, 4 item bytes and 8
// feature bytes, cut or padded with zeros.
QByteArray loginResult(const TlsDescription& t, bool ok)
{
    if (ok && t.loginResultGiven)
        return t.loginResult;
    QByteArray d;
    d.append(char(ok ? 1 : 0));
    d.append('\0');
    putLe16(d, t.categories);
    putLe16(d, t.dio);
    putLe16(d, t.aio);
    putLe16(d, t.str);
    putLe16(d, t.enums);
    d.append(char(t.dioItems));
    d.append(char(t.aioItems));
    d.append(char(t.strItems));
    d.append(char(t.enumItems));
    d.append(t.features.left(8).leftJustified(8, '\0'));
    return d;
}

QByteArray answerDigest(const QByteArray& seed, const QByteArray& password)
{
    // The seed as sent, then the password in a 40-byte field of which at most 39 bytes count.
    QByteArray field(40, '\0');
    // Taking 39 bytes leaves the last byte of the field zero whatever the password: one of 50
    // characters counts with its first 39.
    const QByteArray used = password.left(39);
    std::copy(used.begin(), used.end(), field.begin());
    return QCryptographicHash::hash(seed + field, QCryptographicHash::Md5);
}

// The flush pushes the bytes out at once instead of leaving them for the event loop, which the
// split replies and keep-alive floods rely on to stay separate writes.
void writeNow(QSslSocket* s, const QByteArray& bytes)
{
    s->write(bytes);
    s->flush();
}

} // namespace

SimTls::SimTls(std::function<void()> c, QObject* parent)
    : QObject(parent)
    , changed(std::move(c))
{ }

SimTls::~SimTls() = default;

// The pointer leads into devices and dies when update replaces that list, so handlers look the
// device up again rather than keep it. Null means that the uid is not in the current list.
const DeviceDescription* SimTls::describe(const QByteArray& uid) const
{
    for (const DeviceDescription& d : devices) {
        if (d.uid == uid)
            return &d;
    }
    return nullptr;
}

bool SimTls::start(
    const QList<DeviceDescription>& list, const QList<QHostAddress>& listen, QString& error)
{
    devices = list;
    for (const DeviceDescription& d : devices) {
        if (!d.hasTls)
            continue;
        Runtime& rt = runtime[d.uid];
        rt.port = d.configPort;
        for (const QHostAddress& a : listen) {
            // The handler keeps a copy of the uid, not the description, so a connection made after
            // a reload gets the new certificates and options.
            const QByteArray uid = d.uid;
            auto* server = new DescriptorServer(
                [this, uid](qintptr descriptor) { accept(uid, descriptor); }, this);
            server->setProxy(QNetworkProxy::NoProxy);
            if (!server->listen(a, rt.port)) {
                // Read before the delete, since the text belongs to the server.
                const QString why = server->errorString();
                delete server;
                // A host without IPv6 on loopback still serves IPv4.
                if (a == QHostAddress(QHostAddress::LocalHostIPv6)) {
                    std::fprintf(stderr, "devsim: TLS on ::1 skipped: %s\n", qPrintable(why));
                    continue;
                }
                error = QStringLiteral("cannot listen on %1 port %2: %3")
                            .arg(a.toString())
                            .arg(rt.port)
                            .arg(why);
                return false;
            }
            // With a configured port of 0 the system picks one for the first address, and the
            // following addresses are then asked for that same number.
            rt.port = server->serverPort(); // the same port on every address
            rt.servers.append(server);
        }
    }
    return true;
}

// Replaces the descriptions and releases login results that are no longer held. The listening
// servers stay as start made them, so a changed port or an added device has no effect on them.
void SimTls::update(const QList<DeviceDescription>& list)
{
    devices = list;
    // The list is emptied first because the loop puts logins that stay held back into it.
    const QList<HeldLogin> held = std::exchange(heldLogins, {});
    for (const HeldLogin& h : held) {
        if (!h.socket || !connections.contains(h.socket))
            continue;
        const DeviceDescription* d = describe(connections.value(h.socket).uid);
        // A device that has left the list releases its held logins too, with the outcome worked
        // out when the answer came in.
        if (d && d->tls.loginHeld)
            heldLogins.append(h);
        else
            sendLoginResult(h.socket, h.result, h.ok);
    }
}

// The index operator would create an entry for an unknown socket, so callers first check that s is
// in connections.
void SimTls::sendLoginResult(QSslSocket* s, const QByteArray& result, bool ok)
{
    connections[s].loggedIn = ok;
    writeNow(s, result);
    changed();
}

void SimTls::accept(const QByteArray& uid, qintptr descriptor)
{
    const DeviceDescription* d = describe(uid);
    auto* s = new QSslSocket(this);
    Runtime& rt = runtime[uid];
    // Counted before the checks, so a connection that is dropped right here is included.
    ++rt.connections;
    if (!d || !s->setSocketDescriptor(descriptor)) {
        delete s;
        return;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // The certificate files are read for each connection, so a replaced file takes effect at the
    // next one without a restart.
    conf.setLocalCertificate(QSslCertificate(readFile(d->tls.cert), QSsl::Pem));
    conf.setPrivateKey(QSslKey(readFile(d->tls.key), QSsl::Rsa, QSsl::Pem));
    conf.setCaCertificates(QSslCertificate::fromData(readFile(d->tls.clientCa), QSsl::Pem));
    // The device takes only tools that hold a client certificate of its CA.
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Refused at once with the alert that names the reason (unknown CA, certificate expired),
    // instead of closing once the handshake is done.
    conf.setHandshakeMustInterruptOnError(d->tls.refuseWithAlert);
    conf.setProtocol(QSsl::SecureProtocols);
    s->setSslConfiguration(conf);
    // Entered before the signals are connected, because the handlers find the device's uid through
    // this map. The connection starts as not logged in.
    connections.insert(s, Connection { uid, {}, false });
    connect(s, &QSslSocket::encrypted, this, [this, s] {
        // Looked up afresh: the list may have been replaced between the accept and the end of the
        // handshake.
        const DeviceDescription* dd = describe(connections.value(s).uid);
        ++runtime[connections.value(s).uid].handshakes;
        changed();
        if (!dd)
            return;
        if (dd->tls.challenge)
            writeNow(s, simframe::encode(0x01, 0x00, 0x00, 0x50, dd->tls.seed));
        if (dd->tls.keepAliveMs > 0) {
            // The socket owns the timer, so keep-alives end with the connection.
            auto* t = new QTimer(s);
            connect(t, &QTimer::timeout, s, [s] {
                // Never inside a frame that is being written in pieces.
                if (s->property("splitting").toInt() == 0)
                    writeNow(s, simframe::encode(0x01, 0x00, 0x00, 0xEE, QByteArray()));
            });
            t->start(dd->tls.keepAliveMs);
        }
    });
    connect(s, &QSslSocket::sslErrors, this, [this, s](const QList<QSslError>&) {
        // Not ignored: the handshake fails, as the device's does.
        ++runtime[connections.value(s).uid].handshakeFailures;
        changed();
    });
    connect(s, &QIODevice::readyRead, this, [this, s] { readFrom(s); });
    connect(s, &QAbstractSocket::disconnected, this, [this, s] {
        // Removed at once although the object lives on until the event loop deletes it; delayed
        // replies test the map and so skip a closed socket.
        connections.remove(s);
        s->deleteLater();
        changed();
    });
    connect(s, &QAbstractSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError) {
        // Covers a socket that fails without a disconnected signal. The contains check keeps this
        // handler from repeating the removal when the other has already run.
        if (s->state() == QAbstractSocket::UnconnectedState && connections.contains(s)) {
            connections.remove(s);
            s->deleteLater();
        }
    });
    s->startServerEncryption();
    changed();
}

// Collects bytes until a carriage return ends a line. Several frames in one read are handled in
// turn, and an unfinished one waits in the buffer for the next read.
void SimTls::readFrom(QSslSocket* s)
{
    auto it = connections.find(s);
    if (it == connections.end())
        return;
    it->buffer += s->readAll();
    int cr;
    while ((cr = int(it->buffer.indexOf('\r'))) >= 0) {
        const QByteArray line = it->buffer.left(cr);
        it->buffer.remove(0, cr + 1);
        handleLine(s, line);
        // Handling a line can close the connection and remove its entry, so the iterator from
        // before the call must not be used again.
        it = connections.find(s);
        if (it == connections.end())
            return;
    }
}

// Records and prints the breach but leaves the connection open; the caller decides whether the
// frame is still handled.
void SimTls::violation(Runtime& rt, const QString& why, const QByteArray& line)
{
    QJsonObject v;
    v[QStringLiteral("why")] = why;
    v[QStringLiteral("line")] = QString::fromLatin1(line.left(200));
    rt.violations.append(v);
    std::fprintf(stderr, "devsim: frame breaks the rule (%s): %s\n", qPrintable(why),
        line.left(80).constData());
}

void SimTls::handleLine(QSslSocket* s, const QByteArray& line)
{
    Connection& c = connections[s];
    Runtime& rt = runtime[c.uid];
    const DeviceDescription* d = describe(c.uid);
    // Counted before any check, so broken frames are included.
    ++rt.framesReceived;
    simframe::Frame f;
    QString why;
    if (!line.startsWith("~0100")) {
        violation(rt, QStringLiteral("does not start with ~0100"), line);
        changed();
        return;
    }
    if (!simframe::decode(line, f, why)) {
        violation(rt, why, line);
        changed();
        return;
    }
    if (f.cid1 == 0x50) {
        // The comparison uses the raw 16-byte digest. A device missing from the current list
        // refuses the login.
        const bool ok = d && f.info == answerDigest(d->tls.seed, d->password);
        ok ? ++rt.loginOk : ++rt.loginRefused;
        if (d && d->tls.loginHeld) {
            // Until the test lets it go: requests meanwhile are early ones.
            heldLogins.append(HeldLogin {
                s, simframe::encode(0x01, 0x00, 0x00, 0x01, loginResult(d->tls, ok)), ok });
        } else if (d && d->tls.loginDelayMs > 0) {
            // Requests until the result goes out are early ones, as on a slow device.
            QPointer<QSslSocket> guard(s);
            // Encoded now, so a reload during the delay does not change the answer.
            const QByteArray result
                = simframe::encode(0x01, 0x00, 0x00, 0x01, loginResult(d->tls, ok));
            QTimer::singleShot(d->tls.loginDelayMs, this, [this, guard, result, ok] {
                if (guard && connections.contains(guard))
                    sendLoginResult(guard, result, ok);
            });
        } else {
            // Follows the latest answer: a wrong digest after a good login logs the connection out
            // again.
            c.loggedIn = ok;
            if (d)
                writeNow(s, simframe::encode(0x01, 0x00, 0x00, 0x01, loginResult(d->tls, ok)));
        }
    } else if (f.cid1 == 0xEE) {
        if (f.cid2 != 0 || !f.info.isEmpty())
            violation(rt, QStringLiteral("keep-alive answer carries data"), line);
        ++rt.keepAliveAnswers;
    } else if (f.cid1 != 0x00) {
        violation(rt, QStringLiteral("CID1 of a request is not 00"), line);
    } else if (!c.loggedIn) {
        // An early request gets no reply and does not enter the request log; this counter is its
        // trace.
        ++rt.requestsBeforeLogin;
    } else {
        handleRequest(s, f.cid2, f.info);
    }
    changed();
}

void SimTls::handleRequest(QSslSocket* s, quint8 cls, const QByteArray& info)
{
    Runtime& rt = runtime[connections.value(s).uid];
    const DeviceDescription* d = describe(connections.value(s).uid);
    // The reply held for the previous request goes out before this one is looked at. The slot
    // belongs to the device, so a request on another of its connections releases it too. It is
    // cleared before the call and is therefore free for this request.
    if (rt.heldReply) {
        const std::function<void()> held = std::move(rt.heldReply);
        rt.heldReply = nullptr;
        held();
    }
    QJsonObject r;
    r[QStringLiteral("class")] = QString(QChar(cls));
    r[QStringLiteral("info")] = QString::fromLatin1(info.toHex());
    rt.requests.append(r);
    while (rt.requests.size() > kRequestsKept)
        rt.requests.removeFirst();
    if (cls == 'S' && info.size() >= 6) {
        const quint8 access = quint8(info[0]);
        const quint8 op = quint8(info[5]);
        // Operation 0x0B under access 0x01 counts as a reboot below, not as a write.
        if (access == 0x01 && op != 0x0B) {
            rt.written.append(QString::fromLatin1(info.toHex()));
            // Bounded like the request log: long uploads and script writes would otherwise make
            // every state write larger than the last.
            while (rt.written.size() > kRequestsKept)
                rt.written.removeFirst();
        }
        if (access == 0x03)
            ++rt.saves;
        if (access == 0x02 || (access == 0x01 && op == 0x0B))
            ++rt.reboots;
    }
    const TlsReply* row = nullptr;
    if (d) {
        // The first row whose class and leading bytes fit wins, so a specific row must stand
        // before a general one.
        for (int i = 0; i < d->tls.replies.size(); ++i) {
            const TlsReply& t = d->tls.replies.at(i);
            if (t.cls != cls || !info.startsWith(t.match))
                continue;
            // Counts matches per row for the whole device. With drop 2 the first two matching
            // requests get no reply and the third does; a negative drop never answers.
            const int seen = ++rt.rowSeen[i];
            if (t.drop < 0 || seen <= t.drop)
                return;
            // A passing row can lose requests but does not answer: with drop 1 the first is lost,
            // and the second goes on to later rows or the device's own models.
            if (t.pass)
                continue;
            row = &t;
            break;
        }
    }
    if (row && row->holdUntilNext) {
        QPointer<QSslSocket> guard(s);
        // The row lies inside devices, which a reload may replace before the reply goes out, hence
        // the copy.
        const TlsReply copy = *row;
        rt.heldReply = [this, guard, copy, cls, info] {
            if (guard && connections.contains(guard))
                reply(guard, &copy, cls, info);
        };
        return;
    }
    if (row && row->delayMs > 0) {
        QPointer<QSslSocket> guard(s);
        const TlsReply copy = *row;
        QTimer::singleShot(row->delayMs, this, [this, guard, copy, cls, info] {
            if (guard && connections.contains(guard))
                reply(guard, &copy, cls, info);
        });
        return;
    }
    reply(s, row, cls, info);
}

// Builds the answer from the given row, or without one from the first model that takes the
// request, and ends with the request itself. A row's options then shape how the bytes go out:
// keep-alives, truncation, disconnect and split, in that order.
void SimTls::reply(QSslSocket* s, const TlsReply* row, quint8 cls, const QByteArray& request)
{
    const quint8 replyClass = row && row->replyClass >= 0 ? quint8(row->replyClass) : cls;
    quint8 code = row ? quint8(row->code) : 0;
    QList<QByteArray> infos;
    QByteArray catalogueData;
    int jsonCode = 0;
    const DeviceDescription* d = describe(connections.value(s).uid);
    QList<SimMaintFrame> maintFrames;
    int gapMs = 0;
    QString why;
    if (!row && d && d->tls.maint.present
        && simMaintAnswer(d->tls.maint, runtime[connections.value(s).uid].maint, cls, request,
            maintFrames, gapMs, why)) {
        if (!why.isEmpty())
            violation(runtime[connections.value(s).uid], why, request.left(40).toHex());
        // These frames bring their own class and code, so nothing below applies to them.
        writeMaintFrames(s, maintFrames, gapMs);
        return;
    }
    QByteArray scriptData;
    if (!row && cls == 'S' && d && d->tls.scripts.present
        && scriptAnswer(connections.value(s).uid, *d, request, code, scriptData)) {
        // Form 0x05 has one more head byte, such as the kind in a script block request, and the
        // reply must echo it.
        const int headSize = quint8(request[1]) == 0x05 ? 7 : 6;
        infos << request.left(headSize) + scriptData;
    } else if (!row && cls == 'S' && d && json.answer(*d, request, catalogueData, jsonCode)) {
        infos << request.left(6) + catalogueData;
        code = quint8(jsonCode);
    } else if (!row && cls == 'S' && d
        && (simCatalogueAnswer(d->tls.catalogue, request, catalogueData)
            || simModulesAnswer(d->tls.modules, runtime[connections.value(s).uid].moduleWrites,
                request, catalogueData)
            || simIoAnswer(
                d->tls.io, runtime[connections.value(s).uid].io, request, catalogueData))) {
        const int headSize = quint8(request[1]) == 0x05 ? 7 : 6;
        infos << request.left(headSize) + catalogueData;
    } else if (!row && cls == 'S' && d
        && runtime[connections.value(s).uid].items.answer(
            d->tls.items, simPageFaultRequest(d->tls.pageFaults, request), code, catalogueData)) {
        // The items model sees the rewritten request, but the head echoed is the one the tool
        // sent.
        infos << request.left(quint8(request[1]) == 0x05 ? 7 : 6) + catalogueData;
    } else if (!row) {
        infos << request; // no row: the request comes back as it was, code 0
    } else if (!row->pieces.isEmpty()) {
        // Each piece becomes a frame of its own, with the same class and code.
        infos = row->pieces;
    } else if (cls == 'S' && row->echo) {
        // A row can match a request of fewer than two bytes, hence the size test before the form
        // is read.
        const int headSize = request.size() > 1 && quint8(request[1]) == 0x05 ? 7 : 6;
        infos << (row->headGiven ? row->head : request.left(headSize)) + row->info;
    } else if (row->echoGiven && row->echo) {
        infos << request;
    } else {
        infos << row->info;
    }
    if (row && row->keepAlivesBefore > 0) {
        // A flood at line speed: each frame its own write, as a device sends them, with no
        // pause between them.
        const QByteArray keepAlive = simframe::encode(0x01, 0x00, 0x00, 0xEE, QByteArray());
        for (int i = 0; i < row->keepAlivesBefore; ++i)
            writeNow(s, keepAlive);
    }
    QByteArray bytes;
    for (const QByteArray& i : infos)
        bytes += simframe::encode(0x01, 0x00, replyClass, code, i);
    // The added carriage return still ends the line, so the receiver gets a complete but shortened
    // frame at once instead of waiting for the rest.
    if (row && row->truncate >= 0)
        bytes = bytes.left(row->truncate) + '\r';
    // Counts bytes after truncation; 0 closes the connection without sending any of the reply.
    if (row && row->disconnectAfter >= 0) {
        writeNow(s, bytes.left(row->disconnectAfter));
        s->disconnectFromHost();
        return;
    }
    if (row && row->split > 0) {
        // Separate writes some milliseconds apart arrive as separate reads.
        QPointer<QSslSocket> guard(s);
        int delay = 0;
        // The keep-alive timer stays quiet while this is above 0. It is a count and not a flag
        // because two split replies can overlap.
        s->setProperty("splitting", s->property("splitting").toInt() + 1);
        // 25 bytes with a split of 10 go out as 10, 10 and 5 at 0, 5 and 10 ms; the third part
        // reaches the end and lowers the count.
        for (qsizetype at = 0; at < bytes.size(); at += row->split, delay += 5) {
            const QByteArray part = bytes.mid(at, row->split);
            const bool last = at + row->split >= bytes.size();
            QTimer::singleShot(delay, this, [guard, part, last] {
                if (!guard)
                    return;
                writeNow(guard, part);
                if (last)
                    guard->setProperty("splitting", guard->property("splitting").toInt() - 1);
            });
        }
        return;
    }
    writeNow(s, bytes);
}

void SimTls::writeMaintFrames(QSslSocket* s, const QList<SimMaintFrame>& frames, int gapMs)
{
    // Without a gap, or with a single frame, everything goes out in one write.
    if (gapMs <= 0 || frames.size() < 2) {
        QByteArray bytes;
        for (const SimMaintFrame& f : frames)
            bytes += simframe::encode(0x01, 0x00, f.cls, f.code, f.info);
        writeNow(s, bytes);
        return;
    }
    // A stream: each frame its own write, gapMs apart, so that each arrives as its own read.
    QPointer<QSslSocket> guard(s);
    for (int i = 0; i < frames.size(); ++i) {
        const QByteArray bytes
            = simframe::encode(0x01, 0x00, frames[i].cls, frames[i].code, frames[i].info);
        // Frame i waits i * gapMs: with a gap of 50, three frames leave at 0, 50 and 100 ms. The
        // first also goes through the event loop, after this method has returned.
        QTimer::singleShot(i * gapMs, this, [this, guard, bytes] {
            if (guard && connections.contains(guard))
                writeNow(guard, bytes);
        });
    }
}

bool SimTls::scriptAnswer(const QByteArray& uid, const DeviceDescription& d,
    const QByteArray& request, quint8& code, QByteArray& data)
{
    SimScriptState& st = runtime[uid].scripts;
    // A reload that changes the description's scripts starts the device's scripts afresh.
    if (!st.held.present || st.held.source != d.tls.scripts.source) {
        // Clears the write counters and block positions as well. While the source hash stays the
        // same, a reload keeps what the tool wrote. The change takes effect at the next class 'S'
        // request that reaches here, not at the reload.
        st = SimScriptState();
        st.held = d.tls.scripts;
    }
    return simScriptAnswer(st, request, code, data);
}

QJsonObject SimTls::deviceState(const QByteArray& uid) const
{
    // Uses constFind because indexing would not do in a const method; a uid without runtime data
    // gives an empty object.
    auto it = runtime.constFind(uid);
    if (it == runtime.constEnd())
        return QJsonObject();
    const Runtime& rt = *it;
    QJsonObject o;
    o[QStringLiteral("port")] = int(rt.port);
    o[QStringLiteral("connections")] = rt.connections;
    int open = 0;
    // Includes connections still in their handshake, since accept enters them before encryption
    // starts.
    for (const Connection& c : connections)
        open += c.uid == uid ? 1 : 0;
    o[QStringLiteral("open")] = open;
    o[QStringLiteral("handshakes")] = rt.handshakes;
    o[QStringLiteral("handshakeFailures")] = rt.handshakeFailures;
    o[QStringLiteral("loginOk")] = rt.loginOk;
    o[QStringLiteral("loginRefused")] = rt.loginRefused;
    o[QStringLiteral("keepAliveAnswers")] = rt.keepAliveAnswers;
    o[QStringLiteral("framesReceived")] = rt.framesReceived;
    o[QStringLiteral("requestsBeforeLogin")] = rt.requestsBeforeLogin;
    o[QStringLiteral("requests")] = rt.requests;
    o[QStringLiteral("written")] = rt.written;
    o[QStringLiteral("saves")] = rt.saves;
    o[QStringLiteral("reboots")] = rt.reboots;
    o[QStringLiteral("violations")] = rt.violations;
    o[QStringLiteral("ioSaveFlags")] = QJsonArray::fromStringList(rt.io.saveFlags);
    o[QStringLiteral("items")] = rt.items.state();
    o[QStringLiteral("json")] = json.state(uid);
    const DeviceDescription* d = describe(uid);
    if (d && d->tls.maint.present)
        o[QStringLiteral("maint")] = simMaintState(d->tls.maint, rt.maint);
    // Present once a request has loaded the scripts into the runtime state; until then the key is
    // absent.
    if (rt.scripts.held.present)
        o[QStringLiteral("scripts")] = simScriptSummary(rt.scripts);
    return o;
}
