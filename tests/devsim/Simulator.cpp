/*
 * Answers UDP datagrams on behalf of the described devices and reports what happened in a JSON
 * state file. A datagram goes from readPending to handle, which logs it, checks length and digest
 * and passes it to handleSearch or handleCommand; their answers are framed by simwire::finish and
 * leave through send at once, after a delay, or held until the device's next command. Run-time
 * state is kept by UID, apart from the descriptions, so it outlives a reload. Changes go through
 * stateChanged, which starts a timer for the next write of the file.
 */
#include "Simulator.h"

#include "SimWire.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSaveFile>
#include <QUdpSocket>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#ifdef __linux__
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace {

// State writes are coalesced; tests poll the file and 20 ms is far below their timeouts.
constexpr int kStateWriteDelayMs = 20;

// First setup (command 2): file blocks are id, u32 index, u32 length, bytes; the settings start
// with 3 and come in two sizes.
constexpr int kBlockHeader = 9;
constexpr int kBlockSize = 1024;
constexpr quint8 kSettingsMark = 3;
constexpr int kSettingsShort = 27;
constexpr int kSettingsLong = 78;
// Received files up to this size are shown whole in the state file.
constexpr int kFileHexLimit = 8192;

quint16 u16le(const QByteArray& d, int at)
{
    // The caller must make sure that two bytes exist at the offset; handle calls it only after its
    // check for the minimum length.
    return qFromLittleEndian<quint16>(d.constData() + at);
}

QJsonArray toArray(const QList<qint64>& values)
{
    QJsonArray a;
    for (qint64 v : values)
        a.append(double(v));
    return a;
}

QJsonArray toArray(const QByteArray& bytes)
{
    QJsonArray a;
    // The cast to quint8 comes first because char may be signed: byte 0xFF is to appear as 255,
    // not -1.
    for (char c : bytes)
        a.append(int(quint8(c)));
    return a;
}

// Qt puts an IPv4 sender into ipi_addr, which Linux ignores when sending; the source address
// it honours is ipi_spec_dst.
bool sendFromIPv4(QUdpSocket* socket, const QNetworkDatagram& out)
{
#ifdef __linux__
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(quint16(out.destinationPort()));
    to.sin_addr.s_addr = htonl(out.destinationAddress().toIPv4Address());
    // The pointer stays valid because out shares the buffer of the temporary that data() returns.
    // The cast is needed as iovec has no const form; sendmsg only reads from it.
    iovec iov { const_cast<char*>(out.data().constData()), size_t(out.data().size()) };
    // Aligned for the cmsghdr that is placed at its start, and sized by CMSG_SPACE to include the
    // padding after the payload.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr msg {};
    msg.msg_name = &to;
    msg.msg_namelen = sizeof to;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = IPPROTO_IP;
    c->cmsg_type = IP_PKTINFO;
    c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    // The interface index stays zero, which leaves the choice of the outgoing interface to the
    // routing table; only the source address is set.
    in_pktinfo info {};
    info.ipi_spec_dst.s_addr = htonl(out.senderAddress().toIPv4Address());
    memcpy(CMSG_DATA(c), &info, sizeof info);
    // sendmsg returns the number of bytes sent or -1, so a failed send compares unequal and gives
    // false.
    return ::sendmsg(int(socket->socketDescriptor()), &msg, 0) == out.data().size();
#else
    return socket->writeDatagram(out) == out.data().size();
#endif
}

} // namespace

Simulator::Simulator(const Options& o, QObject* parent)
    : QObject(parent)
    , options(o)
    , tls([this] { stateChanged(); })
{
    sinceStart.start();
    // Single shot, so a burst of changes ends in one write; stateChanged starts the timer again
    // for the next burst.
    stateTimer.setSingleShot(true);
    stateTimer.setInterval(kStateWriteDelayMs);
    connect(&stateTimer, &QTimer::timeout, this, &Simulator::writeStateNow);
}

Simulator::~Simulator() = default;

// Reads and checks the whole description before any member changes, so after a failure the devices
// of the last good load keep answering and error says why.
bool Simulator::reload(QString& error)
{
    QFile f(options.configPath);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(options.configPath, f.errorString());
        return false;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (doc.isNull()) {
        error = QStringLiteral("%1: %2 at offset %3")
                    .arg(options.configPath, pe.errorString())
                    .arg(pe.offset);
        return false;
    }
    QList<DeviceDescription> loaded;
    if (!loadDescriptions(doc, loaded, error)) {
        error = options.configPath + QLatin1String(": ") + error;
        return false;
    }
    // From here on nothing can fail. The TLS channel and the index are brought up to date in the
    // same call, because deviceIndex holds positions in this list and would point at the wrong
    // devices otherwise.
    devices = loaded;
    tls.update(devices);
    deviceIndex.clear();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceDescription& d = devices.at(i);
        deviceIndex.insert(d.uid, i);
        // Creates the entry for a new UID and finds the existing one for a known UID. Entries of
        // devices that left the description are not removed here, so their counters are still
        // there if they come back.
        DeviceRuntime& rt = runtime[d.uid];
        // A clock that is already set runs on through a reload instead of starting over from the
        // description.
        if (!rt.clockSet)
            rt.startClock(d, now);
    }
    // Counts successful loads only, so a reader of the state file can tell when a changed
    // description has taken effect.
    ++generation;
    stateChanged();
    return true;
}

bool Simulator::start(QString& error)
{
    // The descriptions must be loaded first: the TLS servers are started from them, and datagrams
    // are matched against them.
    if (!reload(error))
        return false;
    if (!tls.start(devices, options.listen, error))
        return false;
    // With udp off the loop runs over an empty list and no UDP socket is opened, while the TLS
    // channel still runs.
    for (const QHostAddress& a : options.udp ? options.listen : QList<QHostAddress>()) {
        auto* s = new QUdpSocket(this);
        // Set before bind, so that an application-wide or system proxy is not applied to this
        // socket.
        s->setProxy(QNetworkProxy::NoProxy);
        if (!s->bind(a, options.port)) {
            error = QStringLiteral("cannot bind %1 port %2: %3")
                        .arg(a.toString())
                        .arg(options.port)
                        .arg(s->errorString());
            return false;
        }
        connect(s, &QUdpSocket::readyRead, this, [this, s] { readPending(s); });
        sockets.append(s);
    }
    // Set only once every socket is bound, and written without waiting for the timer, so "ready"
    // in the file means that datagrams can be received.
    started = true;
    writeStateNow();
    return true;
}

void Simulator::readPending(QUdpSocket* socket)
{
    // Takes everything that is waiting, because Qt does not emit readyRead again for datagrams
    // left unread.
    while (socket->hasPendingDatagrams())
        handle(socket, socket->receiveDatagram());
}

// Tells whether the device reacts to requests that came by this IP version; searches and commands
// both ask here before they touch the device's counters.
bool Simulator::answersOn(const DeviceDescription& d, Path path) const
{
    switch (d.answerOn) {
    case AnswerPaths::Both:
        return true;
    case AnswerPaths::IPv4Only:
        return path == Path::IPv4;
    case AnswerPaths::IPv6Only:
        return path == Path::IPv6;
    }
    return false;
}

void Simulator::handle(QUdpSocket* socket, const QNetworkDatagram& dg)
{
    const QByteArray d = dg.data();
    ++received;
    QHostAddress from = dg.senderAddress();
    // A dual-stack socket may report an IPv4 sender as an IPv4-mapped IPv6 address. toIPv4Address
    // is nonzero for those, so they count as IPv4.
    const bool v6 = from.protocol() == QAbstractSocket::IPv6Protocol && !from.toIPv4Address();
    const Path path = v6 ? Path::IPv6 : Path::IPv4;

    QJsonObject e;
    e[QStringLiteral("ms")] = double(sinceStart.elapsed());
    e[QStringLiteral("family")] = v6 ? 6 : 4;
    e[QStringLiteral("from")] = from.toString();
    e[QStringLiteral("fromPort")] = int(dg.senderPort());
    QHostAddress to = dg.destinationAddress();
    to.setScopeId(QString()); // "if" names the interface
    e[QStringLiteral("to")] = to.toString();
    e[QStringLiteral("if")] = QNetworkInterface::interfaceNameFromIndex(int(dg.interfaceIndex()));
    e[QStringLiteral("hopLimit")] = dg.hopLimit();
    e[QStringLiteral("length")] = int(d.size());
    e[QStringLiteral("hex")] = QString::fromLatin1(d.toHex());

    QString outcome;
    // 36 bytes of header and 16 of digest are the least that can be taken apart. Shorter datagrams
    // are logged by length and hex only, and no field is read from them.
    if (d.size() < simwire::kMinimum) {
        outcome = QStringLiteral("short");
    } else {
        const bool digestOk = simwire::digestMatches(d);
        e[QStringLiteral("digestOk")] = digestOk;
        e[QStringLiteral("type")] = int(quint8(d[0]));
        // Bytes 1-2 hold the session, 3-4 the sequence, 5-18 the session time and 20-35 the UID;
        // byte 19 is skipped.
        e[QStringLiteral("session")] = int(u16le(d, 1));
        e[QStringLiteral("sequence")] = int(u16le(d, 3));
        e[QStringLiteral("sessionTime")] = QString::fromLatin1(d.mid(5, 14).toHex());
        e[QStringLiteral("uid")] = QString::fromLatin1(d.mid(20, 16).toHex());
        // The payload is what lies between header and digest: a datagram of 60 bytes has 8 bytes
        // of it.
        e[QStringLiteral("payload")]
            = QString::fromLatin1(d.mid(simwire::kHeader, d.size() - simwire::kMinimum).toHex());
        // With verifyDigest off, a wrong digest is still recorded as digestOk false, but the
        // request is carried out.
        if (options.verifyDigest && !digestOk)
            outcome = QStringLiteral("bad-digest");
        else if (quint8(d[0]) == simwire::kSearch)
            outcome = handleSearch(socket, dg, path, e);
        else
            outcome = handleCommand(socket, dg, path);
    }
    e[QStringLiteral("outcome")] = outcome;
    if (options.verbose) {
        std::fprintf(stderr, "devsim: %s %s:%u %lld bytes type %d -> %s\n", v6 ? "UDPv6" : "UDPv4",
            qPrintable(from.toString()), dg.senderPort(), qint64(d.size()),
            d.isEmpty() ? -1 : int(quint8(d[0])), qPrintable(outcome));
    }
    // The entry is stored as a copy, so the outcome and the fields added by handleSearch must be
    // in it by now.
    addLog(e);
    stateChanged();
}

// Works in two passes: the first finds the devices that will answer, the second sends, because the
// delay of each answer depends on how many there are.
QString Simulator::handleSearch(
    QUdpSocket* socket, const QNetworkDatagram& dg, Path path, QJsonObject& e)
{
    const QByteArray d = dg.data();
    const QByteArray target = d.mid(20, 16);
    const QByteArray payload = d.mid(simwire::kHeader, d.size() - simwire::kMinimum);
    if (payload.size() < 2)
        return QStringLiteral("bad-payload");
    // The answers go to the port the search names; the search itself may come from any port.
    const quint16 port = quint16((quint8(payload[0]) << 8) | quint8(payload[1]));
    // Only a third byte of zero asks for the Chinese texts; a payload of just the port gets the
    // default ones.
    const bool chinese = payload.size() >= 3 && payload[2] == '\0';
    // A UID of sixteen 0xFF bytes addresses all devices; otherwise only an exact match answers.
    const bool everyone = target == QByteArray(16, char(0xFF));
    // Type, session, sequence, session time and payload identify a search, so a repeated datagram
    // gives the same key. The UID and the digest are not part of it.
    const QByteArray key = d.left(19) + payload;

    QList<int> answering;
    int dropped = 0;
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceDescription& dev = devices.at(i);
        if ((!everyone && target != dev.uid) || !answersOn(dev, path))
            continue;
        DeviceRuntime& rt = runtime[dev.uid];
        // Asked before the drop check, so that dropped copies count as well. With drop 2, copies 1
        // and 2 are lost and copy 3 is answered; a negative drop loses every copy.
        const int copy = rt.seeCopy(key);
        if (dev.search.drop < 0 || copy <= dev.search.drop) {
            ++rt.dropped;
            ++dropped;
            continue;
        }
        // A device without ack stays silent and is not counted as dropped, so a search that
        // reaches only such devices ends as "ignored".
        if (dev.search.ack)
            answering.append(i);
    }
    for (int k = 0; k < answering.size(); ++k) {
        const DeviceDescription& dev = devices.at(answering[k]);
        DeviceRuntime& rt = runtime[dev.uid];
        // A device that finished its first setup reports the files it received.
        DeviceDescription shown = dev;
        if (rt.configured) {
            shown.ca = rt.reported[0];
            shown.cert = rt.reported[1];
            shown.key = rt.reported[2];
        }
        const QByteArray answer
            = simwire::finish(simwire::answerHeader(simwire::kSearch, d, dev.uid),
                simwire::searchAnswerPayload(shown, rt.deviceTime(dev), chinese), dev.search);
        ++rt.searchAnswers;
        // Spreads the answers evenly over the configured time: 4 devices and 200 ms give 0, 50,
        // 100 and 150 ms, on top of each device's own delay. The product is taken in 64 bits so
        // that it can't overflow.
        const int spread
            = answering.size() > 1 ? int(qint64(options.searchSpreadMs) * k / answering.size()) : 0;
        send(socket, dg, port, answer, dev.search.delayMs + spread, dev.search.copies, dev);
    }
    e[QStringLiteral("answers")] = int(answering.size());
    // One answer is enough for "answered", even when other devices dropped the same search.
    if (!answering.isEmpty())
        return QStringLiteral("answered");
    return dropped ? QStringLiteral("dropped") : QStringLiteral("ignored");
}

// Checks the addressee and path, releases a held answer, then goes through drop, blink, repeat and
// first-time handling in that order. A "bad-payload" return comes before rt.remember, so a retry
// of such a request is judged afresh and not taken for a repeat.
QString Simulator::handleCommand(QUdpSocket* socket, const QNetworkDatagram& dg, Path path)
{
    const QByteArray d = dg.data();
    const quint8 type = quint8(d[0]);
    const QByteArray payload = d.mid(simwire::kHeader, d.size() - simwire::kMinimum);
    // Commands need the UID of one device; the all-0xFF UID of a search has no special meaning
    // here.
    const auto found = deviceIndex.constFind(d.mid(20, 16));
    if (found == deviceIndex.constEnd())
        return QStringLiteral("other-uid");
    const DeviceDescription& dev = devices.at(*found);
    if (!answersOn(dev, path))
        return QStringLiteral("ignored-path");

    RequestKind kind;
    switch (type) {
    case simwire::kPasswordCheck:
        kind = RequestKind::PasswordCheck;
        break;
    case simwire::kTimeSync:
        kind = RequestKind::TimeSync;
        break;
    case simwire::kBlink:
        kind = RequestKind::Blink;
        break;
    case simwire::kFirstSetup:
        kind = RequestKind::FirstSetup;
        break;
    default:
        return QStringLiteral("unknown");
    }
    // The settings are told from the file blocks by their first byte (file ids are 0 to 2).
    const bool setupSettings = kind == RequestKind::FirstSetup && !payload.isEmpty()
        && quint8(payload[0]) == kSettingsMark;
    static const Misbehaviour proper;
    const Misbehaviour& chosen = dev.misbehaviour(kind);
    // First setup covers two sorts of request, and "only" can limit the misbehaviour to one of
    // them. With Only::Settings, a file block compares true with false and gets the default
    // behaviour, while the settings compare true with true and get the chosen one.
    const bool touched = kind != RequestKind::FirstSetup || chosen.only == Misbehaviour::Only::All
        || (chosen.only == Misbehaviour::Only::Settings) == setupSettings;
    const Misbehaviour& m = touched ? chosen : proper;
    DeviceRuntime& rt = runtime[dev.uid];
    // The held answer goes out before the new request is looked at, so it arrives ahead of the new
    // answer and is sent even if this request is dropped. The slot is emptied first, leaving it
    // free for the answer to this request.
    if (rt.heldAnswer) {
        const std::function<void()> held = std::move(rt.heldAnswer);
        rt.heldAnswer = nullptr;
        held();
    }
    // A retry repeats header and payload exactly; that is what makes it the same request.
    const QByteArray key = d.left(19) + payload;
    // With drop 1 the first copy is lost before it has any effect, and the retry is then applied
    // as if it were the first.
    const int copy = rt.seeCopy(key);
    if (m.drop < 0 || copy <= m.drop) {
        ++rt.dropped;
        return QStringLiteral("dropped");
    }

    if (kind == RequestKind::Blink) {
        // Start and stop carry the same sequence, so blink is a state to set, not a request
        // to apply once.
        if (payload.size() < 2 || payload[0] != '\0' || quint8(payload[1]) > 1)
            return QStringLiteral("bad-payload");
        rt.blink = payload[1] == '\1';
        ++rt.blinkCommands;
        if (m.ack) {
            ++rt.acks;
            send(socket, dg, dg.senderPort(),
                simwire::finish(simwire::answerHeader(type, d, dev.uid), QByteArray(), m),
                m.delayMs, m.copies, dev);
        }
        return QStringLiteral("applied");
    }

    // A request that was applied before is only answered again: a retried file block raises
    // repeats but not blockWrites, and a retried time sync does not set the clock back.
    const auto done = rt.applied.constFind(key);
    if (done != rt.applied.constEnd()) {
        ++rt.repeats;
        // An empty entry means that the first copy got no answer, so its retry gets none either.
        // The stored bytes are sent as they were built; delay and copies follow the current
        // description.
        if (!done->isEmpty()) {
            ++rt.acks;
            send(socket, dg, dg.senderPort(), *done, m.delayMs, m.copies, dev, m.holdUntilNext);
        }
        return QStringLiteral("repeat");
    }

    QByteArray answerPayload;
    QString outcome = QStringLiteral("applied");
    if (kind == RequestKind::FirstSetup && setupSettings) {
        if (payload.size() != kSettingsShort && payload.size() != kSettingsLong)
            return QStringLiteral("bad-payload");
        rt.settings = payload;
        ++rt.settingsCount;
        // From now on handleSearch reports the records below in place of the certificate records
        // of the description.
        rt.configured = true;
        for (int f = 0; f < 3; ++f) {
            rt.reported[f].present = 1;
            // The digest is taken over the blocks held at this moment. Blocks that arrive later
            // change it only when new settings follow.
            rt.reported[f].md5
                = QCryptographicHash::hash(rt.files[f].content(), QCryptographicHash::Md5);
        }
    } else if (kind == RequestKind::FirstSetup) {
        if (payload.size() < kBlockHeader)
            return QStringLiteral("bad-payload");
        const quint8 fileId = quint8(payload[0]);
        // The id is byte 0, the index bytes 1-4, the length bytes 5-8, and the data starts at byte
        // 9.
        const quint32 index = qFromLittleEndian<quint32>(payload.constData() + 1);
        const quint32 length = qFromLittleEndian<quint32>(payload.constData() + 5);
        // The stated length must be 1 to 1024 and equal the bytes that follow, so a full block
        // makes a payload of 1033 bytes.
        if (fileId > 2 || length < 1 || length > quint32(kBlockSize)
            || quint32(payload.size() - kBlockHeader) != length)
            return QStringLiteral("bad-payload");
        // refuseBlock 2 with refuseFile 1 refuses block 2 of file 1 only; a negative refuseFile
        // refuses that block in every file.
        if (m.refuseBlock >= 0 && quint32(m.refuseBlock) == index
            && (m.refuseFile < 0 || m.refuseFile == fileId)) {
            // A refusal carries two bytes, 1 and the code, while an accepted block is answered
            // without payload. It is remembered like any other answer, so an exact retry is
            // refused again.
            answerPayload = QByteArray(1, '\1') + char(m.refuseCode);
            ++rt.refusals;
            outcome = QStringLiteral("refused");
        } else {
            ReceivedFile& file = rt.files[fileId];
            // Block 0 starts the file over; otherwise the tail of a longer earlier upload would
            // stay behind the new content.
            if (index == 0)
                file.blocks.clear();
            file.blocks.insert(index, payload.mid(kBlockHeader));
            ++rt.blockWrites;
        }
    } else if (kind == RequestKind::PasswordCheck) {
        const int candidates = int(payload.size() / 16);
        // One to four digests of 16 bytes each: 48 bytes are three candidates, while 50 bytes
        // leave a remainder and are invalid.
        const bool valid = payload.size() % 16 == 0 && candidates >= 1 && candidates <= 4;
        QByteArray results;
        if (valid) {
            const QByteArray own = simwire::passwordDigest(dev.uid, dev.password);
            // Gives one byte per candidate in the order sent: if only the second of three matches,
            // the results are 0, 1, 0.
            for (int c = 0; c < candidates; ++c)
                results += char(payload.mid(16 * c, 16) == own ? 1 : 0);
        }
        // Configured results replace the computed ones, even for an invalid request; the validity
        // byte in front is still 0 then.
        if (!m.results.isEmpty()) {
            results.clear();
            for (int r : m.results)
                results += char(r);
        }
        ++rt.passwordChecks;
        rt.lastCandidates = valid ? candidates : 0;
        rt.lastResults = results;
        answerPayload = char(valid ? m.validity : 0) + results;
    } else {
        if (payload.size() < 8)
            return QStringLiteral("bad-payload");
        // The first eight bytes are the new time, little-endian; anything after them is ignored.
        const qint64 value = qFromLittleEndian<qint64>(payload.constData());
        rt.setClock(value);
        rt.timeSyncs.append(value);
    }
    const QByteArray reply = m.ack
        ? simwire::finish(simwire::answerHeader(type, d, dev.uid), answerPayload, m)
        : QByteArray();
    // Stored even when empty, since this entry is what keeps a retry from being applied a second
    // time.
    rt.remember(key, reply);
    if (!reply.isEmpty()) {
        ++rt.acks;
        send(socket, dg, dg.senderPort(), reply, m.delayMs, m.copies, dev, m.holdUntilNext);
    }
    return outcome;
}

// Searches pass the port named in their payload, commands the port of the sender; the address is
// the requester's in both cases.
void Simulator::send(QUdpSocket* socket, const QNetworkDatagram& request, quint16 port,
    const QByteArray& bytes, int delayMs, int copies, const DeviceDescription& device, bool hold)
{
    QNetworkDatagram out(bytes, request.senderAddress(), port);
    const bool v6 = request.senderAddress().protocol() == QAbstractSocket::IPv6Protocol
        && !request.senderAddress().toIPv4Address();
    const QHostAddress source = v6 ? device.source6 : device.source4;
    // Without a configured source the system picks the sender address.
    if (!source.isNull()) {
        out.setSender(source);
        out.setInterfaceIndex(request.interfaceIndex());
    }
    // Copied because the write may run after a reload has replaced the list that device refers to.
    // The lambda therefore captures values, apart from this and the socket, which this object
    // owns.
    const QByteArray uid = device.uid;
    auto write = [this, socket, out, copies, uid, v6] {
        for (int c = 0; c < copies; ++c) {
            // Only IPv4 answers with a set source need the separate path; the others go through
            // Qt.
            const bool ok = !out.senderAddress().isNull() && !v6
                ? sendFromIPv4(socket, out)
                : socket->writeDatagram(out) == out.data().size();
            if (ok) {
                ++sent;
                // Looked up first, so that a late answer does not create an entry for an unknown
                // UID.
                if (runtime.contains(uid))
                    ++runtime[uid].sent;
            } else if (options.verbose) {
                std::fprintf(stderr, "devsim: send to %s failed: %s\n",
                    qPrintable(out.destinationAddress().toString()),
                    qPrintable(socket->errorString()));
            }
        }
        stateChanged();
    };
    // Holding takes precedence, and delayMs is then not used. handleCommand has emptied the slot
    // by this time, so no earlier answer is overwritten.
    if (hold)
        runtime[uid].heldAnswer = write;
    else if (delayMs > 0)
        QTimer::singleShot(delayMs, this, write);
    else
        write();
}

void Simulator::addLog(QJsonObject entry)
{
    // Numbered by the count of datagrams received, so numbers keep rising and still identify an
    // entry after older ones are removed.
    entry[QStringLiteral("n")] = double(received);
    log.append(entry);
    // A negative limit keeps everything, and 0 keeps nothing but still counts in logDropped.
    while (options.logLimit >= 0 && log.size() > options.logLimit) {
        log.removeFirst();
        ++logDropped;
    }
}

void Simulator::stateChanged()
{
    // A running timer is left alone. Restarting it at each change would put the write off for as
    // long as requests keep coming.
    if (!options.statePath.isEmpty() && !stateTimer.isActive())
        stateTimer.start();
}

QJsonObject Simulator::stateJson() const
{
    QJsonObject s;
    s[QStringLiteral("pid")] = double(::getpid());
    s[QStringLiteral("ready")] = started;
    s[QStringLiteral("generation")] = generation;
    // Raised by each write, so a polling reader can tell a new file from one it has already seen.
    s[QStringLiteral("revision")] = double(revision);
    s[QStringLiteral("port")] = int(options.port);
    QJsonArray listening;
    for (const QUdpSocket* sock : sockets)
        listening.append(sock->localAddress().toString());
    s[QStringLiteral("listening")] = listening;
    s[QStringLiteral("received")] = double(received);
    s[QStringLiteral("sent")] = double(sent);
    QJsonArray devs;
    for (const DeviceDescription& d : devices) {
        const DeviceRuntime& rt = runtime[d.uid];
        QJsonObject o;
        o[QStringLiteral("uid")] = QString::fromLatin1(d.uid.toHex());
        o[QStringLiteral("name")] = QString::fromUtf8(d.name);
        o[QStringLiteral("blink")] = rt.blink;
        o[QStringLiteral("blinkCommands")] = rt.blinkCommands;
        o[QStringLiteral("clock")] = double(rt.deviceTime(d));
        o[QStringLiteral("timeSyncs")] = toArray(rt.timeSyncs);
        o[QStringLiteral("searchAnswers")] = rt.searchAnswers;
        o[QStringLiteral("passwordChecks")] = rt.passwordChecks;
        o[QStringLiteral("lastCandidates")] = rt.lastCandidates;
        o[QStringLiteral("lastResults")] = toArray(rt.lastResults);
        QJsonArray files;
        for (int f = 0; f < 3; ++f) {
            const ReceivedFile& file = rt.files[f];
            const QByteArray content = file.content();
            QJsonArray lengths;
            for (const QByteArray& b : file.blocks)
                lengths.append(int(b.size()));
            QJsonObject fo;
            fo[QStringLiteral("id")] = f;
            fo[QStringLiteral("blocks")] = int(file.blocks.size());
            fo[QStringLiteral("lengths")] = lengths;
            fo[QStringLiteral("contiguous")] = file.contiguous();
            fo[QStringLiteral("size")] = double(content.size());
            fo[QStringLiteral("md5")] = QString::fromLatin1(
                QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
            // Size and MD5 are given for every file, so larger ones can still be compared without
            // their bytes.
            if (content.size() <= kFileHexLimit)
                fo[QStringLiteral("hex")] = QString::fromLatin1(content.toHex());
            files.append(fo);
        }
        o[QStringLiteral("files")] = files;
        o[QStringLiteral("blockWrites")] = rt.blockWrites;
        o[QStringLiteral("refusals")] = rt.refusals;
        o[QStringLiteral("settings")] = QString::fromLatin1(rt.settings.toHex());
        o[QStringLiteral("settingsCount")] = rt.settingsCount;
        o[QStringLiteral("configured")] = rt.configured;
        o[QStringLiteral("acks")] = rt.acks;
        o[QStringLiteral("repeats")] = rt.repeats;
        o[QStringLiteral("dropped")] = rt.dropped;
        o[QStringLiteral("sent")] = rt.sent;
        if (d.hasTls)
            o[QStringLiteral("tls")] = tls.deviceState(d.uid);
        devs.append(o);
    }
    s[QStringLiteral("devices")] = devs;
    QJsonArray entries;
    for (const QJsonObject& e : log)
        entries.append(e);
    s[QStringLiteral("log")] = entries;
    s[QStringLiteral("logDropped")] = double(logDropped);
    return s;
}

void Simulator::writeStateNow()
{
    // Needed for the direct call from start: a write already pending from reload is covered by
    // this one.
    stateTimer.stop();
    if (options.statePath.isEmpty())
        return;
    ++revision;
    // Times both building and writing the state, to set the next delay: 5 ms gives 20, 300 ms
    // gives 300, and 4 s gives the limit of 1000.
    QElapsedTimer took;
    took.start();
    // Written whole and renamed into place, so a reader never sees half a file.
    QSaveFile f(options.statePath);
    // The steps stop at the first failure, so commit does not run after a failed write and the
    // previous state file stays in place.
    if (!f.open(QIODevice::WriteOnly)
        || f.write(QJsonDocument(stateJson()).toJson(QJsonDocument::Compact)) < 0 || !f.commit())
        std::fprintf(stderr, "devsim: cannot write %s: %s\n", qPrintable(options.statePath),
            qPrintable(f.errorString()));
    // A large state takes a busy machine long to write: the next coalesced write waits at least
    // as long, so that the device spends no more than half its time on it and keeps answering.
    stateTimer.setInterval(int(qBound(qint64(kStateWriteDelayMs), took.elapsed(), qint64(1000))));
}
