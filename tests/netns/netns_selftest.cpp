// The namespace harness checking itself: the test runs where the tool would, sees only its own
// links, and what it sends to ff02::1 or 255.255.255.255 reaches the devices of that link and
// nothing else.
#include "NetnsEnv.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSet>
#include <QUdpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>

namespace {

// Shared by both ends: the receivers bind to it in the device namespaces and the probes are sent
// to it, so the two can't drift apart.
constexpr quint16 kProbePort = 57799;

struct Received
{
    QByteArray data;
    QString sender;
    // Stays -1 when the datagram came without a hop limit control message, which no real hop limit
    // can equal.
    int hopLimit = -1;
};

// A bound receiving socket inside a device namespace.
struct Receiver
{
    int link = 0;
    int device = 0;
    int fd = -1;
    QList<Received> got;
};

// Returns a bound descriptor that the caller must close, or -1 when the namespace, the socket or
// the bind failed. The option calls go unchecked: without the hop limit option, hopLimit in
// Received just stays -1.
int openReceiver(const QString& ns, int family, quint16 port)
{
    // A socket keeps the namespace it was created in, so the bind here and the later poll and
    // recvmsg run on the test's own thread and still act inside the device's namespace.
    const int fd = netns::socketInNamespace(ns, family, SOCK_DGRAM);
    if (fd < 0)
        return -1;
    const int on = 1;
    if (family == AF_INET6) {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_RECVHOPLIMIT, &on, sizeof on);
        // Zeroed, so the address is the wildcard. A socket bound to one unicast address would not
        // be given datagrams sent to ff02::1 or 255.255.255.255. No join is needed, because every
        // IPv6 interface already belongs to the all-nodes group.
        sockaddr_in6 a {};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(port);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
            return fd;
    } else {
        ::setsockopt(fd, IPPROTO_IP, IP_RECVTTL, &on, sizeof on);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

// Takes at most one datagram and never blocks; when there is nothing to read, r is left as it was.
void readOne(Receiver& r)
{
    // A longer datagram would be cut to this size; the probes are a few dozen bytes.
    char buf[2048];
    char control[256];
    sockaddr_storage from {};
    iovec iov { buf, sizeof buf };
    msghdr msg {};
    msg.msg_name = &from;
    // recvmsg overwrites both lengths with what it filled in, so msg is set up afresh for each
    // call.
    msg.msg_namelen = sizeof from;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(r.fd, &msg, MSG_DONTWAIT);
    if (n < 0)
        return;
    Received got;
    got.data = QByteArray(buf, int(n));
    // Large enough for the text of either family. inet_ntop writes no zone, which is why the IPv6
    // sender is later compared with withoutZone().
    char text[INET6_ADDRSTRLEN] = {};
    if (from.ss_family == AF_INET6)
        ::inet_ntop(
            AF_INET6, &reinterpret_cast<sockaddr_in6*>(&from)->sin6_addr, text, sizeof text);
    else
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&from)->sin_addr, text, sizeof text);
    got.sender = QString::fromLatin1(text);
    // The kernel hands over the IPv6 hop limit and the IPv4 TTL as an int in a control message. It
    // is copied out with memcpy because CMSG_DATA isn't guaranteed to be aligned for an int.
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if ((c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_HOPLIMIT)
            || (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL))
            memcpy(&got.hopLimit, CMSG_DATA(c), sizeof got.hopLimit);
    }
    r.got.append(got);
}

// Collects for ms milliseconds, or until count datagrams have come in all (count >= 0);
// everything that arrives in that time is kept.
void collect(QList<Receiver>& receivers, int ms, int count = -1)
{
    // The total over all receivers, so count is met by any mix of them and not by each one.
    const auto got = [&receivers] {
        int n = 0;
        for (const Receiver& r : receivers)
            n += int(r.got.size());
        return n;
    };
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && (count < 0 || got() < count)) {
        // Built in the order of receivers, so that fds[i] and receivers[i] below are the same
        // socket.
        QVector<pollfd> fds;
        for (const Receiver& r : receivers)
            fds.append(pollfd { r.fd, POLLIN, 0 });
        // The clock may pass ms after the loop condition was checked: with ms 400 and 401 elapsed
        // the difference is -1, which poll takes as "wait forever". The lower bound of 1 prevents
        // that. On a timeout or an interrupted call the loop condition decides whether to go on.
        if (::poll(fds.data(), nfds_t(fds.size()), int(qMax<qint64>(1, ms - t.elapsed()))) <= 0)
            continue;
        // One datagram per ready socket and round. If more are queued, the socket is still
        // readable and the next poll returns at once.
        for (int i = 0; i < fds.size(); ++i) {
            if (fds[i].revents & POLLIN)
                readOne(receivers[i]);
        }
    }
}

// Waits for the probe on every device of the link (however late a busy machine delivers it),
// then a little more for any that would wrongly reach another link.
void collectExpected(QList<Receiver>& receivers, int link, bool up)
{
    // With two links of three devices, a probe on a link that is up gives 3. On a link that is
    // down it gives 0, and the long wait is skipped.
    int expected = 0;
    for (const Receiver& r : receivers)
        expected += (r.link == link && up) ? 1 : 0;
    if (expected > 0)
        collect(receivers, 30000, expected);
    // Runs in both cases, so a duplicate on the right link is caught as well as a stray on
    // another.
    collect(receivers, 400);
}

// Ordered by link, then device. A receiver that could not be opened stays in the list with fd -1,
// so callers check every fd before they send.
QList<Receiver> receiversOnEveryDevice(int family)
{
    QList<Receiver> list;
    for (int l = 0; l < netns::linkCount(); ++l) {
        for (int d = 0; d < netns::devicesPerLink(); ++d) {
            Receiver r;
            r.link = l;
            r.device = d;
            r.fd = openReceiver(netns::device(l, d).netns, family, kProbePort);
            list.append(r);
        }
    }
    return list;
}

// Leaves the fd values in place, so a list must not be polled or closed again afterwards.
void closeAll(QList<Receiver>& receivers)
{
    for (Receiver& r : receivers) {
        if (r.fd >= 0)
            ::close(r.fd);
    }
}

// Gives "address/prefix" strings, sorted so that they compare equal whatever order the system
// lists them in. An invalid interface gives an empty list.
QStringList addressesOf(const QNetworkInterface& iface)
{
    QStringList list;
    for (const QNetworkAddressEntry& e : iface.addressEntries()) {
        QHostAddress ip = e.ip();
        // Link-local addresses come with their zone; cleared, fe80::1%qt0 with prefix 64 becomes
        // "fe80::1/64".
        ip.setScopeId(QString());
        list << QStringLiteral("%1/%2").arg(ip.toString()).arg(e.prefixLength());
    }
    list.sort();
    return list;
}

// "fe80::1%qt0" becomes "fe80::1"; an address without a zone comes back unchanged.
QString withoutZone(const QString& address)
{
    return address.section(QLatin1Char('%'), 0, 0);
}

} // namespace

// Qt Test runs the slots in the order they are declared, so the layout of the namespaces is
// checked before traffic is sent through them. A slot with a _data partner runs once per row of
// it.
class TestNetnsHarness : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip here skips every test in the class, so nothing is sent on the machine's own
        // network.
        QString why;
        if (!netns::inside(&why))
            QSKIP(qPrintable(why));
        // A missing variable reads as 0, and with 0 links or devices the loops below would pass
        // without checking anything.
        QVERIFY(netns::linkCount() >= 1);
        QVERIFY(netns::devicesPerLink() >= 1);
    }

    void toolNamespaceHoldsOnlyItsLinks()
    {
        QStringList names;
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
            names << i.name();
        names.sort();
        // The whole list is compared, so one interface too many fails just as a missing one does.
        QStringList expected { QStringLiteral("lo") };
        for (int l = 0; l < netns::linkCount(); ++l)
            expected << netns::link(l).ifName;
        expected.sort();
        QCOMPARE(names, expected);
        QVERIFY(QNetworkInterface::interfaceFromName(QStringLiteral("lo")).flags()
            & QNetworkInterface::IsUp);
    }

    void toolLinksHaveOnlyTheirAddresses()
    {
        for (int l = 0; l < netns::linkCount(); ++l) {
            const netns::Link link = netns::link(l);
            const QNetworkInterface iface = QNetworkInterface::interfaceFromName(link.ifName);
            QVERIFY2(iface.isValid(), qPrintable(link.ifName));
            // The multicast test picks its interface by this index.
            QCOMPARE(iface.index(), link.index);
            // Nothing the kernel made up: no EUI-64 link-local address beside ours.
            QStringList expected { link.ipv4 + QLatin1String("/19"),
                withoutZone(link.ipv6) + QLatin1String("/64") };
            expected.sort();
            QCOMPARE(addressesOf(iface), expected);
            QCOMPARE(bool(iface.flags() & QNetworkInterface::IsUp), link.up);
            QCOMPARE(bool(iface.flags() & QNetworkInterface::CanMulticast), link.multicast);
        }
    }

    void deviceNamespacesHoldOneInterface()
    {
        const QString tool = netns::currentNamespaceId();
        QSet<QString> seen;
        for (int l = 0; l < netns::linkCount(); ++l) {
            for (int d = 0; d < netns::devicesPerLink(); ++d) {
                const netns::Device dev = netns::device(l, d);
                QString id;
                QStringList names, addresses;
                bool up = false;
                // The lambda only gathers values. A failing QVERIFY returns from the function it
                // stands in, which would be the lambda and not the test. The worker is joined
                // before runInNamespace returns, so the locals are complete when they are read
                // below.
                QVERIFY(netns::runInNamespace(dev.netns, [&] {
                    id = netns::currentNamespaceId();
                    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
                        names << i.name();
                    const QNetworkInterface iface
                        = QNetworkInterface::interfaceFromName(dev.ifName);
                    addresses = addressesOf(iface);
                    up = iface.flags() & QNetworkInterface::IsUp;
                }));
                QVERIFY(id != tool);
                QVERIFY(id != netns::env(QStringLiteral("HOST")));
                QVERIFY2(!seen.contains(id), "two devices share a namespace");
                seen.insert(id);
                names.sort();
                // "lo" may stand first without sorting because device interfaces are named
                // qd<link>.
                QCOMPARE(names, (QStringList { QStringLiteral("lo"), dev.ifName }));
                QStringList expected { dev.ipv4 + QLatin1String("/19"),
                    withoutZone(dev.ipv6) + QLatin1String("/64") };
                for (const QString& a : dev.extraIpv4)
                    expected << a + QLatin1String("/19");
                for (const QString& a : dev.extraIpv6)
                    expected << a + QLatin1String("/64");
                expected.sort();
                QCOMPARE(addresses, expected);
                QVERIFY(up);
            }
        }
    }

    // One row per link, tagged qt0, qt1 and so on; the broadcast and unicast tests reuse it.
    void multicastStaysOnItsLink_data()
    {
        QTest::addColumn<int>("link");
        for (int l = 0; l < netns::linkCount(); ++l)
            QTest::addRow("qt%d", l) << l;
    }

    void multicastStaysOnItsLink()
    {
        QFETCH(int, link);
        const netns::Link l = netns::link(link);
        // Decided before any receiver is opened, so a skip leaves no descriptors behind.
        if (!l.multicast)
            QSKIP("multicast is off on this link; only the flag is checked");
        QList<Receiver> receivers = receiversOnEveryDevice(AF_INET6);
        for (const Receiver& r : receivers)
            QVERIFY(r.fd >= 0);

        QUdpSocket sender;
        // Has to come before the next two calls: Qt applies the multicast interface and TTL only
        // to a socket that is already bound.
        QVERIFY(sender.bind(QHostAddress::AnyIPv6, 0));
        sender.setMulticastInterface(QNetworkInterface::interfaceFromIndex(l.index));
        sender.setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
        const QByteArray probe = "multicast probe " + l.ifName.toLatin1();
        const qint64 written
            = sender.writeDatagram(probe, QHostAddress(QStringLiteral("ff02::1")), kProbePort);
        // On a link that is down the write may fail or not; there only the absence of deliveries
        // counts.
        if (l.up)
            QCOMPARE(written, qint64(probe.size()));
        collectExpected(receivers, link, l.up);
        for (const Receiver& r : receivers) {
            const int expected = (r.link == link && l.up) ? 1 : 0;
            const QString where = QStringLiteral("device %1 of link %2").arg(r.device).arg(r.link);
            // An exact count: 0 on other links, and 1, not 2, on this one.
            QCOMPARE(r.got.size(), expected);
            if (expected) {
                QCOMPARE(r.got[0].data, probe);
                QCOMPARE(r.got[0].sender, withoutZone(l.ipv6));
                QVERIFY2(r.got[0].hopLimit == 1, qPrintable(where));
            }
        }
        closeAll(receivers);
    }

    void broadcastStaysOnItsLink_data() { multicastStaysOnItsLink_data(); }

    void broadcastStaysOnItsLink()
    {
        QFETCH(int, link);
        const netns::Link l = netns::link(link);
        QList<Receiver> receivers = receiversOnEveryDevice(AF_INET);
        for (const Receiver& r : receivers)
            QVERIFY(r.fd >= 0);

        // Bound to the link's address, as the tool's IPv4 socket is to the chosen interface.
        QUdpSocket sender;
        QVERIFY(sender.bind(QHostAddress(l.ipv4), 0));
        const QByteArray probe = "broadcast probe " + l.ifName.toLatin1();
        sender.writeDatagram(probe, QHostAddress::Broadcast, kProbePort);
        collectExpected(receivers, link, l.up);
        for (const Receiver& r : receivers) {
            const int expected = (r.link == link && l.up) ? 1 : 0;
            QCOMPARE(r.got.size(), expected);
            if (expected) {
                QCOMPARE(r.got[0].data, probe);
                QCOMPARE(r.got[0].sender, l.ipv4);
            }
        }
        closeAll(receivers);
    }

    // The way back: a device answers the tool by unicast on both families.
    void devicesReachTheToolByUnicast_data() { multicastStaysOnItsLink_data(); }

    void devicesReachTheToolByUnicast()
    {
        QFETCH(int, link);
        const netns::Link l = netns::link(link);
        if (!l.up)
            QSKIP("link is down");
        QUdpSocket tool6, tool4;
        // Qt makes an AnyIPv6 socket IPv6-only, so the IPv4 socket can take the same port.
        QVERIFY(tool6.bind(QHostAddress::AnyIPv6, 6104));
        QVERIFY(tool4.bind(QHostAddress(l.ipv4), 6104));
        // The last device of the link, index 2 of three.
        const netns::Device dev = netns::device(link, netns::devicesPerLink() - 1);

        bool sent = false;
        QVERIFY(netns::runInNamespace(dev.netns, [&] {
            // Created on the worker thread, after it has entered the device's namespace, so both
            // sockets send from there.
            const int s6 = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in6 to6 {};
            to6.sin6_family = AF_INET6;
            to6.sin6_port = htons(6104);
            ::inet_pton(AF_INET6, withoutZone(l.ipv6).toLatin1().constData(), &to6.sin6_addr);
            // A link-local destination needs the outgoing interface. Its index is looked up inside
            // the device's namespace, since the zone in l.ipv6 belongs to the tool's side.
            to6.sin6_scope_id = ::if_nametoindex(dev.ifName.toLatin1().constData());
            const int s4 = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in to4 {};
            to4.sin_family = AF_INET;
            to4.sin_port = htons(6104);
            ::inet_pton(AF_INET, l.ipv4.toLatin1().constData(), &to4.sin_addr);
            sent = ::sendto(s6, "v6", 2, 0, reinterpret_cast<sockaddr*>(&to6), sizeof to6) == 2
                && ::sendto(s4, "v4", 2, 0, reinterpret_cast<sockaddr*>(&to4), sizeof to4) == 2;
            ::close(s6);
            ::close(s4);
        }));
        QVERIFY(sent);
        // Waits for both, as the two datagrams may arrive in either order.
        QTRY_VERIFY_WITH_TIMEOUT(tool6.hasPendingDatagrams() && tool4.hasPendingDatagrams(), 30000);
        const QNetworkDatagram d6 = tool6.receiveDatagram();
        QCOMPARE(d6.data(), QByteArray("v6"));
        // Compared with the zone left in, because Qt reports the tool-side interface as part of a
        // link-local sender.
        QCOMPARE(d6.senderAddress().toString(), dev.ipv6);
        const QNetworkDatagram d4 = tool4.receiveDatagram();
        QCOMPARE(d4.data(), QByteArray("v4"));
        // The device must answer from its main address and not from one of its extra ones.
        QCOMPARE(d4.senderAddress().toString(), dev.ipv4);
    }
};

QTEST_GUILESS_MAIN(TestNetnsHarness)
#include "netns_selftest.moc"
