/*
 * Measures an operation of a live session against a bare client that replays the same requests.
 * compare() warms the operation up, records its request frames and reply sizes, then hands the
 * sides to alternate(). One frameReceived handler collects reply sizes into whatever list
 * replySink points to, so a phase collects by setting that pointer and stops by clearing it. Each
 * measured run and each replay must match the recording, or the comparison fails. connectFloor()
 * has to succeed before compare().
 */
#include "BenchSession.h"

#include "session/SessionTransport.h"

#include <cstdio>

namespace bench {

SessionComparison::SessionComparison(const char* tool, SessionTransport* transport, quint16 port,
    const QByteArray& password, const Options& options)
    : tool(tool)
    , transport(transport)
    , port(port)
    , password(password)
    , options(options)
{
    // The handler captures this but is bound to the transport's lifetime, which is why the
    // destructor disconnects it. Replies that arrive while no sink is set are ignored. While
    // recording, each reply is credited to the latest request frame.
    replies = QObject::connect(transport, &SessionTransport::frameReceived, transport,
        [this](const CfgFrameHeader&, const QByteArray& info) {
            if (!replySink)
                return;
            replySink->append(int(info.size()));
            if (recordingFrames && !recording.isEmpty())
                ++recording.last().replies;
        });
}

SessionComparison::~SessionComparison()
{
    QObject::disconnect(replies);
}

bool SessionComparison::connectFloor()
{
    QString error;
    if (client.connectTo(port, password, &error))
        return true;
    fail(tool, error);
    return false;
}

bool SessionComparison::runMeasured(const std::function<bool(QString*)>& op, QString* error)
{
    ReplySizes sizes;
    const quint32 framesBefore = transport->frameStats().framesOut;
    const quint32 keepAlivesBefore = transport->frameStats().keepAlives;
    replySink = &sizes;
    const bool ok = op(error);
    // The sink points at a local list, so it is cleared before any return.
    replySink = nullptr;
    if (!ok)
        return false;
    // The counters are running totals, so differences are taken and the keep-alives subtracted: 12
    // more frames with 2 more keep-alives mean 10 requests. A run that sent another number of
    // requests is no longer comparable with the replay.
    const quint32 sent = transport->frameStats().framesOut - framesBefore
        - (transport->frameStats().keepAlives - keepAlivesBefore);
    if (sent != quint32(recording.size())) {
        *error = QStringLiteral("%1 requests sent, %2 in the recording")
                     .arg(sent)
                     .arg(recording.size());
        return false;
    }
    QString why;
    if (!sameReplies(recordedSizes, sizes, &why)) {
        *error = QStringLiteral("the tool's replies differ from the recording: ") + why;
        return false;
    }
    return true;
}

bool SessionComparison::compare(
    const QString& title, const std::function<bool(QString*)>& op, Comparison* out)
{
    // A first run lets the operation reach its steady state (what it caches, what the device
    // keeps); the second is recorded: every request frame the transport writes is kept and still
    // sent as it was.
    QString error;
    if (!op(&error)) {
        std::fprintf(stderr, "%s: %s, warm-up: %s\n", tool, qPrintable(title), qPrintable(error));
        return false;
    }
    recording.clear();
    recordedSizes.clear();
    QSslSocket* sock = transport->socket();
    transport->setFrameSink([this, sock](const QByteArray& f) {
        // Requests only (CID1 00): the login and keep-alive answers are the session's own.
        if (f.mid(5, 2) == "00")
            recording.append(RecordedFrame { f, 0 });
        sock->write(f);
        sock->flush();
    });
    recordingFrames = true;
    replySink = &recordedSizes;
    const bool ok = op(&error);
    // Recording is switched off before ok is tested, so a failed operation leaves no sink behind.
    replySink = nullptr;
    recordingFrames = false;
    transport->setFrameSink({});
    if (!ok) {
        std::fprintf(stderr, "%s: %s, recording: %s\n", tool, qPrintable(title), qPrintable(error));
        return false;
    }
    qint64 outBytes = 0;
    for (const RecordedFrame& f : recording)
        outBytes += f.bytes.size();
    qint64 inBytes = 0;
    // A reply takes two hex digits per INFO byte plus 18 characters for "~", header, checksum and
    // CR, so 4 INFO bytes count as 26.
    for (int n : recordedSizes)
        inBytes += 2 * n + 18;

    auto replay = [this](BareClient::Wait how) {
        // The inner function runs after the outer one has returned, so it captures how by value.
        return [this, how](QString* error) {
            ReplySizes sizes;
            if (!client.replay(recording, how, &sizes, error))
                return false;
            QString why;
            if (!sameReplies(recordedSizes, sizes, &why)) {
                *error = QStringLiteral("the floor's replies differ from the tool's: ") + why;
                return false;
            }
            return true;
        };
    };
    // The order matters: side 0 is the numerator of each ratio and side 1 the floor. op is held by
    // reference, which is enough because alternate() finishes before compare() returns.
    QList<Side> sides {
        { QStringLiteral("tool"), [this, &op](QString* e) { return runMeasured(op, e); } },
        { QStringLiteral("bare client, event loop"), replay(BareClient::Wait::EventLoop) },
    };
    if (options.blockingFloor)
        sides.append(
            { QStringLiteral("bare client, blocking"), replay(BareClient::Wait::Blocking) });
    const QString heading
        = QStringLiteral("%1: %2 requests, %3 bytes out, %4 replies with %5 bytes back")
              .arg(title)
              .arg(recording.size())
              .arg(outBytes)
              .arg(recordedSizes.size())
              .arg(inBytes);
    return alternate(
        QLatin1String(tool) + QStringLiteral(": ") + heading, options.rounds, sides, out);
}

} // namespace bench
