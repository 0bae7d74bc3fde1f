// The simulated device on UDP, seen from where the tool sits: golden datagrams in, golden answers
// out, and the state it reports. Runs only inside the namespace harness.
#include "DevsimProcess.h"
#include "NetnsEnv.h"
#include "core/DigestMarker.h"

#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QtTest>

namespace {

// The simulator's default port: Simulator::Options::port holds the same 57799, and the process is
// started here without naming another, so the two must change together.
constexpr quint16 kDevicePort = 57799;
// The same number is baked into kSearch and kSearchZh as bytes 36 and 37 (17 d8). Search answers
// go to the port inside the datagram, so changing this constant alone leaves rx6 and rx4 waiting
// on a port that gets no answers.
constexpr quint16 kToolPort = 6104;

// The UIDs stay in lowercase hex because uidOf() returns toHex() output, which is lowercase, and
// the two are compared as text. The same strings serve as keys for sim.device() and as input to
// fromHex().
const char* const kUidA = "00112233445566778899aabbccddeeff";
const char* const kUidB = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const char* const kUidC = "a5a5a5a5000000000000000000000001";
const char* const kUidD = "5e7a0000000000000000000000000d01";
const char* const kUidE = "5e7a0000000000000000000000000e01";
const char* const kUidF = "5e7a0000000000000000000000000f01";
// Made of 45 characters, beyond the 39 that count in a password check, so a candidate that differs
// only in the tail must still match device C.
const char* const kLongPassword = "0123456789012345678901234567890123456789ABCDE";

// Session 1, sequence 0, session time "20240102030405", all-0xFF UID, port 6104 big-endian,
// language byte 0xFF, digest.
const QByteArray kSearch = QByteArray::fromHex(
    "ff01000000323032343031303230333034303500ffffffffffffffffffffffffffffffff17d8ff"
    "6db0a0fa2ec5d923e6812f92205ef530");
// The same with session 2 and the Chinese text family (language byte 0x00).
const QByteArray kSearchZh = QByteArray::fromHex(
    "ff02000000323032343031303230333034303500ffffffffffffffffffffffffffffffff17d800"
    "d35a7cda94a09c4c70054166fecb73e7");

// Device A, all 254 bytes: type 0x0102, features 0x0002, MAC, serial, name, sub type, version 2,
// port 6104, three present digests, date, clock 1717171717.
const QByteArray kAnswerA = QByteArray::fromHex(
    "ff0100000032303234303130323033303430350000112233445566778899aabbccddeeff0201020002005e000001"
    "534e2d30303031000000000000000000000000000000000000000000000000000000000000000000416c70686100"
    "0000000000000000000000000000000000000000000000000000000000000000000053494d2d4100000000000000"
    "0000000000000000000000000000000000000000000000000000000002d81701a0a1a2a3a4a5a6a7a8a9aaabacad"
    "aeaf01b0b1b2b3b4b5b6b7b8b9babbbcbdbebf01c0c1c2c3c4c5c6c7c8c9cacbcccdcecf323032342d30352d3036"
    "05f6596600000000d67d8e5df9ceb5e077843e3e2ec838ac");
// Device B answers in 236 bytes: up to the key digest, neither date nor clock.
const QByteArray kAnswerB = QByteArray::fromHex(
    "ff010000003230323430313032303330343035000f1e2d3c4b5a69788796a5b4c3d2e1f007000000020000d2e1f0"
    "534e2d30303032000000000000000000000000000000000000000000000000000000000000000000426574610000"
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000013818000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000004f167ac6d5c3f853c86b"
    "3ecb5546b3d6");
// Device C answers in 183 bytes, ending with its version byte (3) and the digest.
const QByteArray kAnswerC = QByteArray::fromHex(
    "ff01000000323032343031303230333034303500a5a5a5a500000000000000000000000101000000020000000001"
    "53494d3030303100000000000000000000000000000000000000000000000000000000000000000064657673696d"
    "20310000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000037db7fbf54444168795e3e336c1da8005");

// Time synchronisation of A to 1700000000, sequence 5, without its digest; and its
// acknowledgement.
const QByteArray kTimeSyncA = QByteArray::fromHex(
    "030100050032303234303130323033303430350000112233445566778899aabbccddeeff00f1536500000000");
// An acknowledgement without payload is the 36-byte request header echoed back plus 16 digest
// bytes, 52 bytes in all. The sequence (05 00) comes back unchanged, and the eight time bytes do
// not.
const QByteArray kTimeSyncAck
    = QByteArray::fromHex("030100050032303234303130323033303430350000112233445566778899aabbccddeeff"
                          "e69577cc6fbf9529edab6f4fd72cca41");

// Returns the body followed by the MD5 of the body and the first three marker bytes. The marker
// goes into the hash but not into the datagram, so a sealed request grows by exactly 16 bytes: 39
// become 55 for a search, 44 become 60 for a time synchronisation.
QByteArray sealed(const QByteArray& body)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(body);
    h.addData(QByteArrayView(reinterpret_cast<const char*>(kDigestMarker.data()), 3));
    return body + h.result();
}

// One file record of a device: the presence byte and the MD5 as 32 hex digits. On the wire the
// record takes 17 bytes, so the three of them fill bytes 169 to 219 of a full answer.
QJsonObject cert(int present, const char* md5Hex)
{
    return QJsonObject { { "present", present }, { "md5", md5Hex } };
}

// Must agree field by field with kAnswerA. The frozen clock is what makes a byte-for-byte
// comparison possible: 1717171717 goes out as 05 f6 59 66 00 00 00 00 in bytes 230 to 237, and a
// running clock would change those bytes and the digest after them.
QJsonObject deviceA()
{
    return QJsonObject {
        { "uid", kUidA },
        { "mac", "02:00:5e:00:00:01" },
        { "devType", 0x0102 },
        { "features", 2 },
        { "serial", "SN-0001" },
        { "name", "Alpha" },
        { "nameZh", QString::fromUtf8("\xe7\x94\xb2") },
        { "subType", "SIM-A" },
        { "version", 2 },
        { "configPort", 6104 },
        { "ca", cert(1, "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf") },
        { "cert", cert(1, "b0b1b2b3b4b5b6b7b8b9babbbcbdbebf") },
        { "key", cert(1, "c0c1c2c3c4c5c6c7c8c9cacbcccdcecf") },
        { "date", "2024-05-06" },
        { "clock", 1717171717 },
        { "clockFrozen", true },
        { "password", "pelnarix" },
    };
}

// Builds the description of A, B and C. A behaves normally, B has one deviation for each kind of
// request it is tested with, and the deviation of C's search answer is the caller's choice: a
// length of 183 at the start, a truncation to 40 bytes after a reload.
QJsonObject description(const QJsonObject& searchOfC)
{
    // The search length counts the digest: 236 bytes are the first 220 of the answer plus a fresh
    // 16-byte digest. The date starts at byte 220, so the one given here does not reach the wire.
    const QJsonObject b {
        { "uid", kUidB },
        { "devType", 7 },
        { "serial", "SN-0002" },
        { "name", "Beta" },
        { "version", 1 },
        { "configPort", 6200 },
        { "date", "2023-12-31" },
        { "password", "quendrax" },
        { "answerOn", "ipv6" },
        { "misbehave",
            QJsonObject { { "search", QJsonObject { { "length", 236 } } },
                { "passwordCheck", QJsonObject { { "drop", 1 } } },
                { "timeSync", QJsonObject { { "type", 254 }, { "delayMs", 400 } } } } },
    };
    // Type, serial, name and MAC are left out, so kAnswerC also pins the simulator's defaults:
    // type 1, "SIM0001", "devsim 1", and a MAC of 02:00:00 followed by the last three bytes of the
    // UID. The certificate record is not sent either, because 183 bytes end after the version byte
    // at offset 166.
    const QJsonObject c {
        { "uid", kUidC },
        { "version", 3 },
        { "cert", cert(2, "11111111111111111111111111111111") },
        { "password", kLongPassword },
        { "misbehave", QJsonObject { { "search", searchOfC } } },
    };
    return QJsonObject { { "devices", QJsonArray { deviceA(), b, c } } };
}

// A first-setup request's header: command 2, session 1, the given sequence, the session time
// "20240102030405", the device's UID.
QByteArray setupHeader(const char* uidHex, const char* sequenceHex)
{
    // Comes to 3 + 2 + 15 + 16 = 36 bytes. The sequence is little-endian, so "0100" means 1, and
    // the caller must add the payload and seal the result.
    return QByteArray::fromHex("020100") + QByteArray::fromHex(sequenceHex)
        + QByteArray::fromHex("323032343031303230333034303500") + QByteArray::fromHex(uidHex);
}

// The same search as kSearch, for one device only.
QByteArray searchFor(const char* uidHex)
{
    // Takes the 39 bytes before the digest and puts one UID in place of the sixteen 0xFF bytes
    // that address all devices. The old digest no longer fits after that, so the result comes back
    // unsealed and must go through sealed().
    QByteArray body = kSearch.left(39);
    body.replace(20, 16, QByteArray::fromHex(uidHex));
    return body;
}

// Requests and answers carry the UID in the same place, bytes 20 to 35, so this also works on C's
// answer when it is cut to 40 bytes.
QByteArray uidOf(const QByteArray& datagram)
{
    return datagram.mid(20, 16).toHex();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one simulator process
// whose state carries over. The golden searches must come before the time synchronisation that
// changes A's clock, and reloadKeepsRunTimeState() needs what the time and blink tests left
// behind. The last test replaces the simulator, so tests that rely on A, B or C belong before it.
class TestDevsimUdp : public QObject
{
    Q_OBJECT

    DevsimProcess sim;
    // The device's side of the connection: the namespace the simulator runs in and the addresses
    // it answers from. Its counterpart, link, is the tool's side, where this process sends and
    // listens. Both are filled in by initTestCase().
    netns::Device dev;
    netns::Link link;
    QUdpSocket rx6; // the tool's own port on both families
    QUdpSocket rx4;

    // Waits until count datagrams are in (or ms pass) and keeps waiting a little for extras. The
    // bound only ends a wait for answers that never come: a slow machine makes them late.
    QList<QNetworkDatagram> collect(QUdpSocket& s, int count, int ms = 30000)
    {
        // Polls with blocking waits, so no event loop or signal is needed. A result with fewer
        // than count datagrams means that the time ran out, and callers detect that by comparing
        // the size.
        QList<QNetworkDatagram> got;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (s.hasPendingDatagrams())
                got.append(s.receiveDatagram());
            // A count of 0 does not end the loop early: collect(rx6, 0, 300) listens for the whole
            // 300 ms, which is how the tests show that no answer comes. With a real count, up to
            // 150 ms more are spent so that a duplicate answer makes the size wrong instead of
            // going unnoticed.
            if (got.size() >= count && count > 0) {
                // Anything beyond the expected number would show up now.
                s.waitForReadyRead(150);
                while (s.hasPendingDatagrams())
                    got.append(s.receiveDatagram());
                break;
            }
            // Waits at most 50 ms at a time and no longer than what is left. The lower bound of 1
            // matters when the time runs out between the loop condition and this line: a remainder
            // of -5 would otherwise be passed on, and Qt takes a negative value such as -1 as a
            // wait without limit.
            s.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(50, ms - t.elapsed()))));
        }
        return got;
    }

    // The socket may go away on return because the answers arrive at rx6. A failed check in here
    // leaves only this helper, so the calling test goes on and then fails at its own count.
    void sendMulticast(const QByteArray& d)
    {
        // From an ephemeral port, as the tool's search does; the answers go to the port inside.
        QUdpSocket s;
        QVERIFY(s.bind(QHostAddress::AnyIPv6, 0));
        // ff02::1 is valid on every link and the address names no interface, so the outgoing one
        // must be chosen here for the datagram to reach the simulated device.
        s.setMulticastInterface(QNetworkInterface::interfaceFromName(link.ifName));
        // One hop keeps the search on the link. searchOverMulticast() expects to find this same
        // value as hopLimit in the simulator's log.
        s.setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
        QCOMPARE(s.writeDatagram(d, QHostAddress(QStringLiteral("ff02::1")), kDevicePort),
            qint64(d.size()));
    }

    // Sends from rx6 itself, so the source port is kToolPort and the reply arrives at the socket
    // that collect() reads. The datagram must already be sealed, unless a test wants a wrong
    // digest.
    void sendUnicast6(const QByteArray& d)
    {
        QCOMPARE(rx6.writeDatagram(d, QHostAddress(dev.ipv6), kDevicePort), qint64(d.size()));
    }

    // The broadcast reaches the simulator as a whole, and the UID inside decides which devices
    // respond. This is why single-device password checks can use it as well as searches.
    void sendBroadcast4(const QByteArray& d)
    {
        QCOMPARE(rx4.writeDatagram(d, QHostAddress::Broadcast, kDevicePort), qint64(d.size()));
    }

    // Reads the newest entry from the state the simulator reports, which can lag behind its
    // answers on the wire. Tests that depend on a particular entry first wait with waitLogged() or
    // retry the comparison. An empty log gives an empty object, whose missing values then fail the
    // comparison.
    QJsonObject lastLog() const
    {
        const QJsonArray log = sim.receivedLog();
        return log.isEmpty() ? QJsonObject() : log.last().toObject();
    }

    // Waits until the simulator has logged n datagrams in all.
    bool waitLogged(int n) const
    {
        // The counter covers all datagrams since the simulator started, so callers read it before
        // sending and wait for that value plus one. The cast is needed because waitFor() is not
        // const while this helper is.
        return const_cast<DevsimProcess&>(sim).waitFor(
            [n](const QJsonObject& s) { return s.value("received").toInt() >= n; });
    }

private slots:
    void initTestCase()
    {
        // Outside the harness there are no namespaces to talk across, and a skip in initTestCase()
        // makes Qt Test skip all the test functions instead of failing them one by one.
        QString why;
        if (!netns::inside(&why))
            QSKIP(qPrintable(why));
        link = netns::link(0);
        dev = netns::device(0, 0);
        // The golden literals were sealed with this marker.
        QCOMPARE(sealed(kSearch.left(39)), kSearch);
        // C starts with a search answer of 183 bytes, which is what kAnswerC holds. The simulator
        // must be up before the first test, since the tests send without checking for it again.
        QVERIFY2(sim.start(description(QJsonObject { { "length", 183 } }), dev.netns),
            qPrintable(sim.lastError));
        // AnyIPv6 listens on IPv6 alone in Qt, which leaves the same port number free for rx4 on
        // the IPv4 address. It also keeps the families apart, so a test can tell over which one an
        // answer came.
        QVERIFY(rx6.bind(QHostAddress::AnyIPv6, kToolPort));
        QVERIFY(rx4.bind(QHostAddress(link.ipv4), kToolPort));
        // Room for 250 answers at once, while a busy machine keeps this process from reading.
        for (QUdpSocket* s : { &rx6, &rx4 })
            s->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 << 20);
    }

    // Runs before every test function and every data row. Answers that arrived too late for the
    // previous test would otherwise be counted by the next one, and most tests compare the exact
    // number of datagrams.
    void init()
    {
        while (rx6.hasPendingDatagrams())
            rx6.receiveDatagram();
        while (rx4.hasPendingDatagrams())
            rx4.receiveDatagram();
    }

    // Expects one golden answer from each of A, B and C, in whatever order they arrive, and then
    // checks how the simulator logged the request.
    void searchOverMulticast()
    {
        const int before = sim.state().value("received").toInt();
        sendMulticast(kSearch);
        const QList<QNetworkDatagram> got = collect(rx6, 3);
        QCOMPARE(got.size(), 3);
        // Keyed by UID because the order of the answers is not fixed. Two answers from one device
        // would collapse into one entry, and another device's lookup would then come back empty
        // and fail.
        QHash<QByteArray, QByteArray> byUid;
        for (const QNetworkDatagram& d : got) {
            QCOMPARE(d.senderAddress().toString(), dev.ipv6);
            QCOMPARE(d.senderPort(), int(kDevicePort));
            byUid.insert(uidOf(d.data()), d.data());
        }
        QCOMPARE(byUid.value(kUidA).toHex(), kAnswerA.toHex());
        QCOMPARE(byUid.value(kUidB).toHex(), kAnswerB.toHex());
        QCOMPARE(byUid.value(kUidC).toHex(), kAnswerC.toHex());

        // The answers can be here before the state has been reported, so the log is read only once
        // the counter has moved.
        QVERIFY(waitLogged(before + 1));
        const QJsonObject e = lastLog();
        QCOMPARE(e.value("to").toString(), QStringLiteral("ff02::1"));
        QCOMPARE(e.value("if").toString(), dev.ifName);
        QCOMPARE(e.value("hopLimit").toInt(), 1);
        // The search came from an ephemeral port and its answers still reached rx6 on 6104, which
        // shows that the simulator takes the port from the datagram and not from the sender.
        QVERIFY(e.value("fromPort").toInt() != kToolPort);
        QCOMPARE(e.value("answers").toInt(), 3);
        QCOMPARE(e.value("outcome").toString(), QStringLiteral("answered"));
        QCOMPARE(e.value("hex").toString().toLatin1(), kSearch.toHex());
    }

    void searchOverBroadcast()
    {
        // The bytes are the same as for multicast, so the golden answers of A and C hold here
        // unchanged. Only the way in and the sender address differ.
        sendBroadcast4(kSearch);
        const QList<QNetworkDatagram> got = collect(rx4, 2);
        // B answers over IPv6 only.
        QCOMPARE(got.size(), 2);
        QHash<QByteArray, QByteArray> byUid;
        for (const QNetworkDatagram& d : got) {
            QCOMPARE(d.senderAddress().toString(), dev.ipv4);
            byUid.insert(uidOf(d.data()), d.data());
        }
        QCOMPARE(byUid.value(kUidA).toHex(), kAnswerA.toHex());
        QCOMPARE(byUid.value(kUidC).toHex(), kAnswerC.toHex());
        QCOMPARE(lastLog().value("to").toString(), QStringLiteral("255.255.255.255"));
    }

    // Checks A alone, as it is the one device described with a second name. The loop passes over B
    // and C and returns at A's answer, so reaching the end means that A stayed silent.
    void chineseFamilyGetsTheOtherName()
    {
        sendMulticast(kSearchZh);
        const QList<QNetworkDatagram> got = collect(rx6, 3);
        QCOMPARE(got.size(), 3);
        for (const QNetworkDatagram& d : got) {
            if (uidOf(d.data()) != kUidA)
                continue;
            // The answer repeats the session of the request, here 2 in little-endian order.
            QCOMPARE(d.data().mid(1, 2).toHex(), QByteArray("0200"));
            // The name field is 40 bytes at offset 86, padded with zeros: three UTF-8 bytes and 37
            // zeros.
            QCOMPARE(d.data().mid(86, 40).toHex(),
                (QByteArray::fromHex("e794b2") + QByteArray(37, '\0')).toHex());
            // There is no golden literal for this answer, so its first 238 bytes are sealed again
            // and compared with the whole. That proves the digest and the total of 254 bytes
            // together.
            QCOMPARE(sealed(d.data().left(238)), d.data());
            return;
        }
        QFAIL("no answer from A");
    }

    // A request is the 36-byte header and 16 bytes for each candidate. The answer payload is a
    // byte 1 followed by one byte for each candidate, set to 1 where it matches. Four candidates
    // with a match on the second give 01 00 01 00 00.
    void passwordCheck_data()
    {
        QTest::addColumn<QByteArray>("request"); // without its digest
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("overIpv4");
        // A's password is the current factory default (candidate 2 of four).
        QTest::newRow("four digests, second")
            << QByteArray::fromHex("010100000032303234303130323033303430350000112233445566778899aab"
                                   "bccddeeff27e9be136b12d2729f"
                                   "f2e17dfa6359ddacf5c28387148525366ab97b6a068c74e431ed8de42e67ac1"
                                   "63c97c6233e3d544ebd8563c9"
                                   "d0ffa8bf570ae1a77fc04f")
            << QByteArray::fromHex("010100000032303234303130323033303430350000112233445566778899aab"
                                   "bccddeeff0100010000650f42f5"
                                   "d0a9090f6a35c6cfd9b714d4")
            << false;
        // The digest that matched in the row above, beginning acf5c283, now stands third of three.
        // The payload shrinks to 01 00 00 01, so both the position and the number of flags follow
        // the request.
        QTest::newRow("three digests, third")
            << QByteArray::fromHex(
                   "010100000032303234303130323033303430350000112233445566778899aabbccddeeff27e9be1"
                   "36b12d2729f"
                   "f2e17dfa6359dde431ed8de42e67ac163c97c6233e3d54acf5c28387148525366ab97b6a068c74")
            << QByteArray::fromHex("010100000032303234303130323033303430350000112233445566778899aab"
                                   "bccddeeff0100000121f1871c17"
                                   "49ff74923268d8c427a310")
            << false;
        QTest::newRow("four digests, fourth, IPv4")
            << QByteArray::fromHex("010100000032303234303130323033303430350000112233445566778899aab"
                                   "bccddeeff27e9be136b12d2729f"
                                   "f2e17dfa6359dd04b1f367cc02c373f52cd5657ab14795d438bceb74ae92152"
                                   "733b19671d4d764acf5c28387"
                                   "148525366ab97b6a068c74")
            << QByteArray::fromHex("010100000032303234303130323033303430350000112233445566778899aab"
                                   "bccddeeff010000000180f2acfd"
                                   "604b59b1949af8af3a90d6f3")
            << true;
        // The payload is 01 00 00 00: the leading 1 stays even without a match, so it must not be
        // read as success. Only the bytes after it tell which candidate fits.
        QTest::newRow("none matches")
            << QByteArray::fromHex(
                   "010100000032303234303130323033303430350000112233445566778899aabbccddeeff27e9be1"
                   "36b12d2729f"
                   "f2e17dfa6359dd04b1f367cc02c373f52cd5657ab14795d438bceb74ae92152733b19671d4d764")
            << QByteArray::fromHex("010100000032303234303130323033303430350000112233445566778899aab"
                                   "bccddeeff010000006224c69b2a"
                                   "2546d459a8723070a536a5")
            << false;
        // C's password is 45 characters; a candidate that agrees in the first 39 matches.
        QTest::newRow("only 39 bytes count") << QByteArray::fromHex(
            "0101000000323032343031303230333034303500a5a5a5a5000000000000000000000001a1825e9f185330"
            "84"
            "8efad4fcdb5e2a30de1c95ea0f63477f192303665ce9a20ab5ab92ce5246c4e563656baf6921ced3")
                                             << QByteArray::fromHex(
                                                    "0101000000323032343031303230333034303500a5a5a5"
                                                    "a5000000000000000000000001010000010069616c2d"
                                                    "dc45355e8cb80dc69b31c7")
                                             << false;
    }

    void passwordCheck()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, expected);
        QFETCH(bool, overIpv4);
        // The answer comes back on the family the request used, so the receiving socket has to be
        // chosen to match. Listening on the other one would run into the 30-second limit.
        QUdpSocket& rx = overIpv4 ? rx4 : rx6;
        if (overIpv4)
            sendBroadcast4(sealed(request));
        else
            sendUnicast6(sealed(request));
        const QList<QNetworkDatagram> got = collect(rx, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].data().toHex(), expected.toHex());
        QCOMPARE(got[0].senderPort(), int(kDevicePort));
    }

    // Leaves A with one recorded synchronisation and its clock at 1700000000. From here on A's
    // search answers differ from kAnswerA, and the reload test expects exactly one entry.
    void timeSyncAppliesOnce()
    {
        sendUnicast6(sealed(kTimeSyncA));
        QList<QNetworkDatagram> got = collect(rx6, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].data().toHex(), kTimeSyncAck.toHex());
        // Reads the reported state anew on every call, which lets QTRY_COMPARE repeat it until the
        // simulator has caught up.
        auto syncs = [this] { return sim.device(kUidA).value("timeSyncs").toArray(); };
        QTRY_COMPARE(syncs().size(), 1);
        QCOMPARE(syncs().at(0).toDouble(), 1700000000.0);

        // A retry carries the same sequence: acknowledged again, not applied again.
        sendUnicast6(sealed(kTimeSyncA));
        got = collect(rx6, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].data().toHex(), kTimeSyncAck.toHex());
        // Waiting for the repeat counter first gives the next check its meaning: an unchanged list
        // read too early would say nothing about whether the second copy was applied.
        QTRY_COMPARE(sim.device(kUidA).value("repeats").toInt(), 1);
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(lastLog().value("outcome").toString(), QStringLiteral("repeat"));

        // The clock the next answer carries is the synchronised one (A's clock stands still).
        sendMulticast(kSearch);
        got = collect(rx6, 3);
        bool seen = false;
        for (const QNetworkDatagram& d : got) {
            if (uidOf(d.data()) == kUidA) {
                // Bytes 230 to 237 hold the clock in little-endian order: 00 f1 53 65 is
                // 0x6553F100, or 1700000000. The flag seen guards against the loop passing without
                // having met A at all.
                QCOMPARE(d.data().mid(230, 8).toHex(), QByteArray("00f1536500000000"));
                seen = true;
            }
        }
        QVERIFY(seen);
    }

    void blinkKeepsStateAndStaysSilent()
    {
        // Command 4, session 1, sequence 6. The two payload bytes follow: 00 01 starts the
        // blinking and 00 00 stops it.
        const QByteArray header = QByteArray::fromHex(
            "040100060032303234303130323033303430350000112233445566778899aabbccddeeff");
        auto blink = [this] { return sim.device(kUidA).value("blink").toBool(); };
        // The state after a third command can equal the state after the first, so the tests wait
        // on this counter and look at the blink flag only once the command has been counted.
        auto commands = [this] { return sim.device(kUidA).value("blinkCommands").toInt(); };
        const int before = commands();
        sendUnicast6(sealed(header + QByteArray::fromHex("0001")));
        QTRY_COMPARE(commands(), before + 1);
        QVERIFY(blink());
        sendUnicast6(sealed(header + QByteArray::fromHex("0000")));
        QTRY_COMPARE(commands(), before + 2);
        QVERIFY(!blink());
        // Start again with the same sequence: a state to set, never a repeat to skip.
        sendUnicast6(sealed(header + QByteArray::fromHex("0001")));
        QTRY_COMPARE(commands(), before + 3);
        QVERIFY(blink());
        // Covers all three commands, since an answer to any of them would be waiting in rx6 by
        // now. The test ends with A still blinking, which reloadKeepsRunTimeState() checks later.
        QCOMPARE(collect(rx6, 0, 300).size(), 0);
    }

    void malformedOrForeignRequestsAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("outcome");
        const QByteArray sync = sealed(kTimeSyncA);
        // Each row breaks one thing. The changed requests are sealed again where the digest is not
        // the point, so that they get past the digest check and fail for the reason the row names.
        QByteArray foreign = kTimeSyncA;
        foreign.replace(20, 16, QByteArray(16, char(0x99)));
        QByteArray badDigest = sync;
        // Flips the lowest bit of the last byte. Length, UID and payload stay valid, so the digest
        // alone is wrong.
        badDigest[badDigest.size() - 1] = char(badDigest.at(badDigest.size() - 1) ^ 1);
        QTest::newRow("other UID") << sealed(foreign) << QStringLiteral("other-uid");
        // The header and digest take 36 + 16 = 52 bytes, so 51 is one byte below the smallest
        // complete datagram.
        QTest::newRow("51 bytes") << sync.left(51) << QStringLiteral("short");
        QTest::newRow("bad digest") << badDigest << QStringLiteral("bad-digest");
        // Seven bytes stand where the time needs eight, under a digest that fits them.
        QTest::newRow("time sync without its time")
            << sealed(kTimeSyncA.left(36) + QByteArray(7, '\0')) << QStringLiteral("bad-payload");
        // A file block whose length field claims 2 bytes and carries 1.
        QTest::newRow("first setup block, wrong length") << sealed(QByteArray::fromHex("02")
            + kTimeSyncA.mid(1, 35) + QByteArray::fromHex("00000000000200000041"))
                                                         << QStringLiteral("bad-payload");
    }

    void malformedOrForeignRequestsAreIgnored()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, outcome);
        const int before = sim.state().value("received").toInt();
        // Taken before sending, so the last check can show that a rejected request also left the
        // device's state alone, besides getting no answer.
        const int syncs = sim.device(kUidA).value("timeSyncs").toArray().size();
        sendUnicast6(datagram);
        QVERIFY(waitLogged(before + 1));
        QCOMPARE(lastLog().value("outcome").toString(), outcome);
        QCOMPARE(collect(rx6, 0, 300).size(), 0);
        QCOMPARE(sim.device(kUidA).value("timeSyncs").toArray().size(), syncs);
    }

    void dropsTheFirstCopy()
    {
        // B: candidates quendrax, pelnarix, "Secret-1"; its password is the old factory default.
        const QByteArray request = sealed(QByteArray::fromHex(
            "01010000003230323430313032303330343035000f1e2d3c4b5a69788796a5b4c3d2e1f062344bfb1aec62"
            "7e"
            "37ade46178d77dc26d756dcc5050a06fec5bff41cc0c9e25ca12f3072815f8b5ec90cdaa6cb33fde"));
        const QByteArray ack = QByteArray::fromHex("01010000003230323430313032303330343035000f1e2d3"
                                                   "c4b5a69788796a5b4c3d2e1f00101000009c7134f"
                                                   "bf44ed21ca75b84527f5bc93");
        // The drop count of 1 in B's description applies to the first password check B receives,
        // so no earlier test may send one to B. The rows of passwordCheck() address A and C.
        sendUnicast6(request);
        QCOMPARE(collect(rx6, 0, 400).size(), 0);
        QTRY_COMPARE(sim.device(kUidB).value("dropped").toInt(), 1);
        sendUnicast6(request);
        // The identical request now gets its answer, with the payload 01 01 00 00: the first of
        // three candidates matches.
        const QList<QNetworkDatagram> got = collect(rx6, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].data().toHex(), ack.toHex());
    }

    void answersLateWithTheIgnoredType()
    {
        // B acknowledges time synchronisation 400 ms late, with type 0xFE.
        QByteArray request = kTimeSyncA;
        request.replace(20, 16, QByteArray::fromHex(kUidB));
        // Started before sending, so the measured time includes the whole delay. The first 250 ms
        // must stay silent, and the bound of 390 leaves 10 ms for timers that fire slightly early.
        QElapsedTimer t;
        t.start();
        sendUnicast6(sealed(request));
        QCOMPARE(collect(rx6, 0, 250).size(), 0);
        const QList<QNetworkDatagram> got = collect(rx6, 1);
        QCOMPARE(got.size(), 1);
        QVERIFY(t.elapsed() >= 390);
        QCOMPARE(got[0].data().toHex(),
            QByteArray("fe010005003230323430313032303330343035000f1e2d3c4b5a69788796a5b4c3d2e1f0"
                       "9a3df315a212ce8f4bd969353a7de5ed"));
    }

    // Walks through a first setup on three devices that exist only for this test: file blocks with
    // a retry and a refusal, then the settings, then what the search reports afterwards. Block
    // payloads are a file byte (0 CA, 1 certificate, 2 key), a four-byte block number, a four-byte
    // length and the data, with both numbers little-endian.
    void firstSetupStoresFilesAndSettings()
    {
        // D refuses block 1 of the key with code 42; E takes its settings without a word; F
        // refuses with the mark alone, the code byte cut off.
        QJsonObject desc = description(QJsonObject { { "length", 183 } });
        // toArray() returns a copy, so the extended list must be put back into desc before the
        // reload.
        QJsonArray devs = desc.value("devices").toArray();
        devs.append(QJsonObject { { "uid", kUidD },
            { "misbehave",
                QJsonObject { { "firstSetup",
                    QJsonObject {
                        { "refuseBlock", 1 }, { "refuseFile", 2 }, { "refuseCode", 42 } } } } } });
        devs.append(QJsonObject { { "uid", kUidE }, { "version", 3 },
            { "misbehave",
                QJsonObject { { "firstSetup",
                    QJsonObject { { "only", "settings" }, { "ack", false } } } } } });
        // A refusal normally takes 36 + 2 + 16 = 54 bytes. A length of 53 drops the code byte and
        // keeps the mark, and the digest is made for the shorter body.
        devs.append(QJsonObject { { "uid", kUidF },
            { "misbehave",
                QJsonObject {
                    { "firstSetup", QJsonObject { { "refuseBlock", 0 }, { "length", 53 } } } } } });
        desc["devices"] = devs;
        QVERIFY2(sim.reload(desc), qPrintable(sim.lastError));

        // One byte more than a full block, so the file needs a second block of length 1. Its
        // content follows from the formula: for i = 1024 the value is 7171, and its low byte is 3,
        // the data byte sent in block 1 below.
        QByteArray ca;
        for (int i = 0; i < 1025; ++i)
            ca += char((i * 7 + 3) & 0xFF);
        auto exchange = [this](const QByteArray& request) {
            sendUnicast6(sealed(request));
            return collect(rx6, 1);
        };
        // An acknowledgement repeats the request's header, sequence included, and adds ackPayload:
        // nothing for acceptance, 01 and the code for a refusal. A failed check returns from the
        // lambda alone, so got[0] is not touched when nothing came, but the test function itself
        // carries on.
        auto expectAck = [&](const QByteArray& header, const QByteArray& payload,
                             const QByteArray& ackPayload) {
            const QList<QNetworkDatagram> got = exchange(header + payload);
            QCOMPARE(got.size(), 1);
            QCOMPARE(got[0].data().toHex(), sealed(header + ackPayload).toHex());
        };

        // The CA in 1024 + 1 bytes, the first block sent twice (a retry).
        const QByteArray h0 = setupHeader(kUidD, "0000");
        // The length 00 04 00 00 is 1024. Both copies go out under sequence 0, which is how the
        // second is recognised as a repeat.
        const QByteArray block0 = QByteArray::fromHex("000000000000040000") + ca.left(1024);
        expectAck(h0, block0, QByteArray());
        expectAck(h0, block0, QByteArray());
        QTRY_COMPARE(sim.device(kUidD).value("repeats").toInt(), 1);
        expectAck(
            setupHeader(kUidD, "0100"), QByteArray::fromHex("00010000000100000003"), QByteArray());
        expectAck(setupHeader(kUidD, "0200"), QByteArray::fromHex("010000000003000000636572"),
            QByteArray());
        expectAck(setupHeader(kUidD, "0300"), QByteArray::fromHex("0200000000040000006b657931"),
            QByteArray());
        // Block 1 of the key is refused: mark 1, code 42.
        expectAck(setupHeader(kUidD, "0400"), QByteArray::fromHex("0201000000020000005a5a"),
            QByteArray::fromHex("012a"));
        QTRY_COMPARE(lastLog().value("outcome").toString(), QStringLiteral("refused"));

        QJsonObject d = sim.device(kUidD);
        const QJsonArray files = d.value("files").toArray();
        QCOMPARE(files.size(), 3);
        QCOMPARE(files[0].toObject().value("hex").toString().toLatin1(), ca.toHex());
        QCOMPARE(files[0].toObject().value("blocks").toInt(), 2);
        QCOMPARE(files[0].toObject().value("lengths").toArray(), (QJsonArray { 1024, 1 }));
        QCOMPARE(files[0].toObject().value("md5").toString(),
            QStringLiteral("ee57403eb3428e1a0be41fad4a70b174"));
        QCOMPARE(files[1].toObject().value("hex").toString(), QStringLiteral("636572"));
        QCOMPARE(files[2].toObject().value("hex").toString(), QStringLiteral("6b657931"));
        QCOMPARE(files[2].toObject().value("blocks").toInt(), 1);
        // Six block requests were sent: one was a repeat and one was refused, which leaves four
        // writes, two for the CA and one each for the certificate and the key.
        QCOMPARE(d.value("blockWrites").toInt(), 4);
        QCOMPARE(d.value("refusals").toInt(), 1);
        QCOMPARE(d.value("configured").toBool(), false);

        // Before the settings the device is still new: no file records.
        sendUnicast6(sealed(searchFor(kUidD)));
        QList<QNetworkDatagram> got = collect(rx6, 1);
        QCOMPARE(got.size(), 1);
        // Three records of 17 zero bytes: although the files are stored, they are not reported
        // until the settings arrive.
        QCOMPARE(got[0].data().mid(169, 51).toHex(), QByteArray(51, '\0').toHex());

        // The 27-byte settings: manual 192.168.1.100/24, gateway .1, DNS 8.8.8.8.
        const QByteArray settings = QByteArray::fromHex("030000c0a80164ffffff00c0a8010108080808"
                                                        "00f1536500000000");
        expectAck(setupHeader(kUidD, "0500"), settings, QByteArray());
        QTRY_VERIFY(sim.device(kUidD).value("configured").toBool());
        // d is a snapshot, so it has to be fetched again after the wait to show the settings.
        d = sim.device(kUidD);
        QCOMPARE(d.value("settings").toString().toLatin1(), settings.toHex());
        QCOMPARE(d.value("settingsCount").toInt(), 1);
        // Settings of another length are not taken.
        sendUnicast6(
            sealed(setupHeader(kUidD, "0600") + QByteArray::fromHex("03") + QByteArray(27, '\0')));
        QCOMPARE(collect(rx6, 0, 300).size(), 0);
        QTRY_COMPARE(lastLog().value("outcome").toString(), QStringLiteral("bad-payload"));
        QCOMPARE(sim.device(kUidD).value("settingsCount").toInt(), 1);

        // From now on the search answers report the three files it received.
        sendUnicast6(sealed(searchFor(kUidD)));
        got = collect(rx6, 1);
        QCOMPARE(got.size(), 1);
        // Each record is now 01 followed by the MD5 of the stored file. The first is the CA digest
        // checked above, and the key's covers the accepted block only.
        QCOMPARE(got[0].data().mid(169, 51).toHex(),
            QByteArray("01ee57403eb3428e1a0be41fad4a70b174"
                       "01e23ca1e4e92fdc29b4d4af7d4d33263b"
                       "01c2add694bf942dc77b376592d9c862cd"));

        // E: the blocks are acknowledged, the 78-byte settings are kept but not acknowledged.
        expectAck(
            setupHeader(kUidE, "0000"), QByteArray::fromHex("00000000000100000041"), QByteArray());
        // 1 + 69 + 8 = 78 bytes, ending in the same time as the short form. E is described with
        // version 3 and takes this length, while D took 27 bytes.
        const QByteArray longSettings = QByteArray::fromHex("03") + QByteArray(69, '\0')
            + QByteArray::fromHex("00f1536500000000");
        sendUnicast6(sealed(setupHeader(kUidE, "0100") + longSettings));
        // Taken (so an answer would already be on its way), and not answered.
        QTRY_COMPARE(sim.device(kUidE).value("settingsCount").toInt(), 1);
        QCOMPARE(collect(rx6, 0, 300).size(), 0);
        QCOMPARE(sim.device(kUidE).value("settings").toString().toLatin1(), longSettings.toHex());

        // F: the refusal mark without the code.
        expectAck(setupHeader(kUidF, "0000"), QByteArray::fromHex("00000000000100000041"),
            QByteArray::fromHex("01"));
        // F's file has an entry but no blocks, so a refused first block is noted without being
        // stored.
        QCOMPARE(
            sim.device(kUidF).value("files").toArray()[0].toObject().value("blocks").toInt(), 0);
    }

    // Depends on timeSyncAppliesOnce() and blinkKeepsStateAndStaysSilent() having run in this
    // process, and fails when it is run alone. The new description also drops D, E and F, so three
    // answers are expected again.
    void reloadKeepsRunTimeState()
    {
        QVERIFY2(
            sim.reload(description(QJsonObject { { "truncate", 40 } })), qPrintable(sim.lastError));
        sendMulticast(kSearch);
        const QList<QNetworkDatagram> got = collect(rx6, 3);
        QCOMPARE(got.size(), 3);
        for (const QNetworkDatagram& d : got) {
            if (uidOf(d.data()) == kUidC) {
                // Truncation differs from the length setting: the datagram is simply cut after 40
                // bytes and gets no new digest, so it equals the start of the golden answer.
                QCOMPARE(d.data().size(), 40);
                QCOMPARE(d.data().toHex(), kAnswerC.left(40).toHex());
            }
        }
        QCOMPARE(sim.device(kUidA).value("timeSyncs").toArray().size(), 1);
        QVERIFY(sim.device(kUidA).value("blink").toBool());
    }

    // The benchmark's set-up: one simulator, many devices, each answering from its own
    // addresses. Needs the harness's --extra-addrs 250 (the devsim_udp_many test).
    void manyDevicesAnswerFromTheirOwnAddresses()
    {
        if (netns::env(QStringLiteral("EXTRA_ADDRS")).toInt() < 250)
            QSKIP("needs run-in-netns.sh --extra-addrs 250");
        // Ends the shared simulator, checks that it exits cleanly and starts another with one
        // description entry that stands for 250 devices. The state of A, B and C is gone after
        // this.
        QCOMPARE(sim.stop(), 0);
        // The entry is multiplied by count: the UID goes up by one per device, so the 250th ends
        // in f9 (249), %n becomes the number counted from 1, and the source addresses advance from
        // the two given here.
        const QJsonObject many { { "devices",
            QJsonArray { QJsonObject { { "uid", "10000000000000000000000000000000" },
                { "count", 250 }, { "name", "device %n" }, { "source4", dev.extraIpv4.first() },
                { "source6", dev.extraIpv6.first() } } } } };
        QVERIFY2(sim.start(many, dev.netns,
                     { QStringLiteral("--search-spread-ms"), QStringLiteral("200") }),
            qPrintable(sim.lastError));
        for (bool overIpv4 : { false, true }) {
            // A busy machine may drop a few of 250 answers that come at once, whatever room the
            // socket asked for; as a user would, the test searches again for the missing ones.
            // Every search is answered by every device, so the union must be complete.
            QHash<QByteArray, QNetworkDatagram> answers;
            QElapsedTimer first;
            first.start();
            qint64 spreadOver = -1;
            for (int search = 1; search <= 5 && answers.size() < 250; ++search) {
                const qint64 sentBefore = qint64(sim.state().value("sent").toDouble());
                if (overIpv4)
                    sendBroadcast4(kSearch);
                else
                    sendMulticast(kSearch);
                const QList<QNetworkDatagram> got = collect(overIpv4 ? rx4 : rx6, 250);
                if (search == 1)
                    spreadOver = first.elapsed();
                for (const QNetworkDatagram& d : got)
                    if (!answers.contains(uidOf(d.data())))
                        answers.insert(uidOf(d.data()), d);
                if (answers.size() < 250)
                    qInfo("search %d over IPv%c: %d answers in, %d devices in all; the simulator "
                          "sent %lld",
                        search, overIpv4 ? '4' : '6', int(got.size()), int(answers.size()),
                        qint64(sim.state().value("sent").toDouble()) - sentBefore);
            }
            const QList<QNetworkDatagram> got = answers.values();
            QCOMPARE(got.size(), 250);
            QSet<QString> sources;
            QSet<QByteArray> uids;
            for (const QNetworkDatagram& d : got) {
                QCOMPARE(d.data().size(), 254);
                // An IPv6 sender address may carry the receiving interface as its scope, which
                // toString() would append. It is cleared so that the text can match the plain
                // addresses in dev.extraIpv6.
                QHostAddress from = d.senderAddress();
                from.setScopeId(QString());
                sources.insert(from.toString());
                uids.insert(uidOf(d.data()));
            }
            // 250 distinct UIDs and 250 distinct addresses together rule out two devices sharing a
            // source. The loop below then checks that the addresses are the ones the harness set
            // up.
            QCOMPARE(uids.size(), 250);
            QCOMPARE(sources.size(), 250);
            const QStringList& expected = overIpv4 ? dev.extraIpv4 : dev.extraIpv6;
            for (const QString& a : expected)
                QVERIFY2(sources.contains(a), qPrintable(a));
            QVERIFY(uids.contains("100000000000000000000000000000f9")); // the 250th
            QVERIFY(spreadOver >= 150); // spread, not one burst
        }
        const QJsonObject last = sim.device(QStringLiteral("100000000000000000000000000000f9"));
        QCOMPARE(last.value("name").toString(), QStringLiteral("device 250"));
    }

    // A clean exit: no crash, and in the sanitizer build no leak report (which sets the code).
    void cleanupTestCase() { QCOMPARE(sim.stop(), 0); }
};

// Supplies a main() with a QCoreApplication, enough for sockets and a child process without a
// display.
QTEST_GUILESS_MAIN(TestDevsimUdp)
#include "devsim_udp_test.moc"
