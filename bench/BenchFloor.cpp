/*
 * Times competing steps against each other and supplies the TLS client whose replay of recorded
 * frames serves as the reference. alternate() runs the sides round by round and reduces their
 * times through Spread. In BareClient, socket signals feed onReadyRead(), which cuts the buffer
 * into frames and updates the challenge, the login result or the count of pending replies. The
 * waiting methods test those fields and the shared failure text again after each wake-up.
 * connectTo() has to succeed before replay(), which sends one frame at a time.
 */
#include "BenchFloor.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslKey>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// A floor that hears nothing this long has lost its device.
constexpr int kStallMs = 30000;
constexpr int kWatchdogMs = 1000;

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes two hex digits of either case, so "EE" gives 14 << 4 | 14 = 238, and returns -1 if either
// is no hex digit. Both characters are read in any case, so p must point at two readable ones.
int hexByte(const char* p)
{
    auto nib = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    const int hi = nib(p[0]), lo = nib(p[1]);
    return hi < 0 || lo < 0 ? -1 : hi << 4 | lo;
}

QString figures(const Spread& s, const char* unit)
{
    return QStringLiteral("%1 / %2 / %3%4")
        .arg(s.min, 0, 'f', 3)
        .arg(s.median, 0, 'f', 3)
        .arg(s.max, 0, 'f', 3)
        .arg(QLatin1String(unit));
}

} // namespace

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

void fail(const char* tool, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", tool, qPrintable(text));
}

Spread Spread::of(QList<double> values)
{
    // An empty list gives three zeros. The list is a copy, so sorting it leaves the caller's order
    // of rounds alone. With an even count the median is the mean of the middle two: 4, 1, 3, 2
    // sorts to 1, 2, 3, 4 and gives 2.5.
    Spread s;
    if (values.isEmpty())
        return s;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    s.min = values.first();
    s.max = values.last();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return s;
}

Options Options::parse(const QStringList& args)
{
    Options o;
    o.smoke = args.contains(QStringLiteral("--smoke"));
    o.rounds = o.smoke ? 3 : 5;
    o.blockingFloor = !args.contains(QStringLiteral("--no-blocking"));
    const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
    // Index 0 is the program name and -1 means not found, so both are passed over. Text that is no
    // number reads as 0 and is raised to the minimum: "--rounds 2" gives 5 rounds, or 2 in a smoke
    // run.
    if (at > 0 && at + 1 < args.size())
        o.rounds = qMax(o.smoke ? 1 : 5, args.at(at + 1).toInt());
    return o;
}

bool alternate(const QString& title, int rounds, const QList<Side>& sides, Comparison* out)
{
    Comparison c;
    c.ms.resize(sides.size());
    for (int round = 0; round < rounds; ++round) {
        // Each side leads in turn, so that a drift of the machine or the device spreads evenly.
        for (qsizetype k = 0; k < sides.size(); ++k) {
            // With three sides, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0. The time is still
            // stored under the side's own index.
            const qsizetype i = (round + k) % sides.size();
            QString error;
            double ms = 0;
            bool ok = false;
            if (sides[i].timedStep) {
                ok = sides[i].timedStep(&error, &ms);
            } else {
                QElapsedTimer t;
                t.start();
                ok = sides[i].step(&error);
                ms = double(t.nsecsElapsed()) / 1e6;
            }
            // One failed step ends the whole comparison, and out is then left as it was.
            if (!ok) {
                std::fprintf(stderr, "%s, round %d, %s: %s\n", qPrintable(title), round + 1,
                    qPrintable(sides[i].label), qPrintable(error));
                return false;
            }
            c.ms[i].append(ms);
        }
    }
    std::printf("%s (%d rounds, alternating)\n", qPrintable(title), rounds);
    for (qsizetype i = 0; i < sides.size(); ++i)
        std::printf("  %-34s min/median/max %s\n", qPrintable(sides[i].label),
            qPrintable(figures(Spread::of(c.ms[i]), " ms")));
    for (qsizetype i = 1; i < sides.size(); ++i) {
        // Ratios are taken within a round, so a slow spell that hits both sides largely cancels.
        // Times 2, 4, 9 over 1, 4, 3 give ratios 2, 1, 3 with median 2, while the ratio of the
        // medians would be 4 / 3.
        QList<double> ratios;
        for (int r = 0; r < rounds; ++r)
            ratios.append(c.ms[0][r] / qMax(1e-9, c.ms[i][r]));
        const Spread s = Spread::of(ratios);
        c.ratio.append(s);
        std::printf("  ratio %s / %s: %s%s\n", qPrintable(sides[0].label),
            qPrintable(sides[i].label), qPrintable(figures(s, "")),
            i == 1 ? "" : " (for information)");
    }
    std::fflush(stdout);
    if (out)
        *out = c;
    return true;
}

bool sameReplies(const ReplySizes& expected, const ReplySizes& got, QString* why)
{
    if (expected == got)
        return true;
    const qsizetype n = qMin(expected.size(), got.size());
    // If one list is the start of the other, the search stops at the shorter length. Expected 4, 6
    // against got 4 then reports reply 2 with "none", expected 6.
    qsizetype at = 0;
    while (at < n && expected[at] == got[at])
        ++at;
    *why = QStringLiteral("%1 replies expected, %2 came; reply %3 has %4 INFO bytes, expected %5")
               .arg(expected.size())
               .arg(got.size())
               .arg(at + 1)
               .arg(at < got.size() ? QString::number(got[at]) : QStringLiteral("none"))
               .arg(at < expected.size() ? QString::number(expected[at]) : QStringLiteral("none"));
    return false;
}

BareClient::BareClient()
{
    QObject::connect(&sock, &QIODevice::readyRead, this, [this] { onReadyRead(); });
    QObject::connect(&sock, &QAbstractSocket::disconnected, this,
        [this] { stop(QStringLiteral("the device closed the connection")); });
    // This only wakes the wait. connectTo() waits for the challenge, so it enters the loop again
    // if that has not come yet.
    QObject::connect(&sock, &QSslSocket::encrypted, this, [this] {
        if (inLoop)
            loop.quit();
    });
    // The test device's certificate names no host; everything else about it must hold.
    QObject::connect(&sock, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        QList<QSslError> hostName;
        for (const QSslError& e : errors)
            if (e.error() == QSslError::HostNameMismatch)
                hostName << e;
        // A single error of another kind makes the counts differ. Nothing is ignored then, the
        // handshake fails, and errorOccurred carries the reason to stop().
        if (hostName.size() == errors.size())
            sock.ignoreSslErrors(hostName);
    });
    QObject::connect(&sock, &QAbstractSocket::errorOccurred, this,
        [this](QAbstractSocket::SocketError) { stop(sock.errorString()); });
    // One timer for a whole replay: it only notices a device that stopped answering.
    watchdog.setInterval(kWatchdogMs);
    QObject::connect(&watchdog, &QTimer::timeout, this, [this] {
        // Each valid frame raises progress. With ticks of 1000 ms the wait fails at the thirtieth
        // tick in a row without a new frame. The timer needs a running event loop, so a blocking
        // wait relies on its own timeout instead.
        if (progress != progressAtTick) {
            progressAtTick = progress;
            idleTicks = 0;
        } else if (++idleTicks * kWatchdogMs >= kStallMs) {
            stop(QStringLiteral("no reply for %1 s").arg(kStallMs / 1000));
        }
    });
}

BareClient::~BareClient()
{
    // The signals are cut first, because abort() can emit disconnected, which would call stop() in
    // the middle of destruction.
    sock.disconnect(this);
    sock.abort();
}

QByteArray BareClient::frame(quint8 cid1, quint8 cid2, const QByteArray& info)
{
    // LENGTH counts hex digits, two per INFO byte, in its low 12 bits, so INFO may hold at most
    // 2047 bytes. The top digit makes the digit sum a multiple of 16: 16 bytes give 0x020, digit
    // sum 2, check digit 0xE, and so 0xE020.
    const int lenid = 2 * int(info.size());
    const int lchk = (0 - ((lenid & 0xF) + (lenid >> 4 & 0xF) + (lenid >> 8 & 0xF))) & 0xF;
    const quint16 length = quint16(lchk << 12 | lenid);
    QByteArray head(6, '\0');
    head[0] = 0x01;
    head[1] = 0x00;
    head[2] = char(cid1);
    head[3] = char(cid2);
    head[4] = char(length >> 8);
    head[5] = char(length & 0xFF);
    const QByteArray body = (head + info).toHex().toUpper();
    // The checksum runs over the hex characters, not the raw bytes, and leaves out "~" and CR. For
    // CID1 EE, CID2 00 and no INFO the body is 0100EE000000, its sum is 0x26B, and the negated low
    // 16 bits are FD95.
    quint32 sum = 0;
    for (char ch : body)
        sum += quint8(ch);
    return '~' + body + QByteArray::number((0u - sum) & 0xFFFF, 16).rightJustified(4, '0').toUpper()
        + '\r';
}

void BareClient::stop(const QString& why)
{
    // The first reason is kept, since one broken connection can raise both an error and a
    // disconnect.
    if (failure.isEmpty())
        failure = why;
    if (inLoop)
        loop.quit();
}

void BareClient::onReadyRead()
{
    // Data arrives in pieces of any size. An unfinished line stays in the buffer until a later
    // call brings its CR.
    buffer += sock.readAll();
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = buffer.indexOf('\r', start);
        if (cr < 0)
            break;
        const char* line = buffer.constData() + start;
        const qsizetype size = cr - start;
        start = cr + 1;
        // "~", VER ADR CID1 CID2 LENGTH in hex, INFO in hex, 4 checksum digits.
        if (size < 17 || line[0] != '~' || (size - 17) % 2 != 0) {
            stop(QStringLiteral("a line that is no frame: %1")
                     .arg(QString::fromLatin1(QByteArray(line, qMin<qsizetype>(size, 40)))));
            continue;
        }
        const int cid1 = hexByte(line + 5), cid2 = hexByte(line + 7);
        // The 17 characters besides INFO are "~", 12 header digits and 4 checksum digits, so INFO
        // starts at offset 13. A line of 25 characters carries 4 INFO bytes.
        const int infoBytes = int(size - 17) / 2;
        ++progress;
        // Session frames are sorted out before pending is looked at, so a keep-alive in the middle
        // of a replay neither uses up a reply nor enters sizes.
        if (cid1 == 0x00 && cid2 == 0xEE) {
            // The device's keep-alive: answered at once, as a live session does.
            sock.write(frame(0xEE, 0x00, QByteArray()));
            sock.flush();
            ++keepAlives;
        } else if (cid1 == 0x00 && cid2 == 0x50 && infoBytes == 4) {
            challengeSeed = QByteArray::fromHex(QByteArray(line + 13, 8));
        } else if (cid1 == 0x00 && cid2 == 0x01) {
            // An empty result counts as 0, which connectTo() treats as a refusal.
            loginResult = infoBytes > 0 ? hexByte(line + 13) : 0;
        } else if (pending > 0) {
            if (sizes)
                sizes->append(infoBytes);
            --pending;
        } else {
            stop(QStringLiteral("a reply nobody asked for (%1 INFO bytes)").arg(infoBytes));
        }
        if (inLoop && (pending == 0 || !failure.isEmpty()))
            loop.quit();
    }
    // Finished lines are removed in one go after the loop, because line points into the buffer
    // while a frame is handled.
    buffer.remove(0, start);
}

bool BareClient::waitForReplies(Wait how, QString* error)
{
    // One wake-up need not mean that all replies are there, so the state is tested after each. In
    // blocking mode waitForReadyRead() emits readyRead, which runs onReadyRead(), and its timeout
    // starts anew with each call.
    while (failure.isEmpty() && pending > 0) {
        if (how == Wait::EventLoop) {
            inLoop = true;
            loop.exec();
            inLoop = false;
        } else if (!sock.waitForReadyRead(kStallMs) && failure.isEmpty()) {
            failure = QStringLiteral("no reply for %1 s").arg(kStallMs / 1000);
        }
    }
    if (failure.isEmpty())
        return true;
    *error = failure;
    return false;
}

bool BareClient::connectTo(quint16 port, const QByteArray& password, QString* error)
{
    QSslConfiguration conf = sock.sslConfiguration();
    conf.setCaCertificates({ QSslCertificate(readFile(pki("ca.pem")), QSsl::Pem) });
    conf.setLocalCertificate(QSslCertificate(readFile(pki("client.pem")), QSsl::Pem));
    conf.setPrivateKey(QSslKey(readFile(pki("client.key")), QSsl::Rsa, QSsl::Pem));
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    sock.setSslConfiguration(conf);
    sock.setProxy(QNetworkProxy::NoProxy);
    // Old login state must go before connecting, or a challenge left from an earlier login would
    // end the first wait at once.
    failure.clear();
    challengeSeed.clear();
    loginResult = -1;
    sock.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    watchdog.start();
    auto waitUntil = [&](const std::function<bool()>& done) {
        while (failure.isEmpty() && !done()) {
            inLoop = true;
            loop.exec();
            inLoop = false;
        }
        return failure.isEmpty();
    };
    bool ok = waitUntil([&] { return !challengeSeed.isEmpty(); });
    if (ok) {
        // The password is cut to 39 bytes and padded with zeros to 40, so the last byte is always
        // zero. The digest covers the 4 seed bytes followed by this field.
        const QByteArray field = password.left(39).leftJustified(40, '\0');
        sock.write(frame(
            0x50, 0x00, QCryptographicHash::hash(challengeSeed + field, QCryptographicHash::Md5)));
        sock.flush();
        ok = waitUntil([&] { return loginResult >= 0; });
    }
    watchdog.stop();
    if (ok && loginResult == 0)
        failure = QStringLiteral("the device refused the login");
    if (failure.isEmpty())
        return true;
    *error = QStringLiteral("bare client: ") + failure;
    return false;
}

bool BareClient::replay(const Recording& frames, Wait how, ReplySizes* out, QString* error)
{
    sizes = out;
    if (sizes)
        sizes->clear();
    failure.clear();
    progressAtTick = progress;
    idleTicks = 0;
    watchdog.start();
    bool ok = true;
    for (const RecordedFrame& f : frames) {
        // The count is set before the write, so that the reply is not taken for one nobody asked
        // for. A frame recorded with no replies lets the next one go out without a wait.
        pending = f.replies;
        sock.write(f.bytes);
        sock.flush();
        if (!waitForReplies(how, error)) {
            ok = false;
            break;
        }
    }
    watchdog.stop();
    // The count and the pointer are reset after a failure too, so a late reply cannot be written
    // into the caller's list.
    pending = 0;
    sizes = nullptr;
    return ok;
}

} // namespace bench
