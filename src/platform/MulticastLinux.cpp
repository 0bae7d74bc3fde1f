/*
 * Lists the host's IPv6 interfaces through Qt and sets multicast options on a socket through
 * setsockopt. The index found in the listing is what the interface setter expects.
 */
#include "platform/Multicast.h"

#include <QNetworkInterface>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {

// Appends to the list without clearing it. Interfaces without an IPv6 address are skipped, while
// those that are down are still listed, with `up` false.
bool listIpv6Interfaces(QList<Ipv6Interface>& out, int* errorCode)
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& ni : all) {
        bool hasIpv6 = false;
        for (const QNetworkAddressEntry& a : ni.addressEntries())
            if (a.ip().protocol() == QAbstractSocket::IPv6Protocol)
                hasIpv6 = true;
        if (!hasIpv6)
            continue;
        Ipv6Interface i;
        i.name = ni.name();
        i.friendlyName = ni.humanReadableName();
        i.index = ni.index();
        // Enabled alone is not enough: an interface that is switched on but has no running link
        // counts as down.
        i.up = ni.flags().testFlag(QNetworkInterface::IsUp)
            && ni.flags().testFlag(QNetworkInterface::IsRunning);
        i.multicast = ni.flags().testFlag(QNetworkInterface::CanMulticast);
        out.append(i);
    }
    if (errorCode)
        *errorCode = 0;
    return true;
}

int setIpv6MulticastInterface(qintptr socket, int interfaceIndex)
{
    // The option takes an unsigned int, hence the copy whose address is passed.
    const unsigned int index = unsigned(interfaceIndex);
    if (::setsockopt(int(socket), IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof index) != 0)
        return errno;
    return 0;
}

int setIpv6MulticastHops(qintptr socket, int hops)
{
    if (::setsockopt(int(socket), IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops) != 0)
        return errno;
    return 0;
}

} // namespace platform
