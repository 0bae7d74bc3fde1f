#pragma once
// IPv6 link-local multicast: the interface list and the per-socket options the search needs.

#include <QList>
#include <QString>

namespace platform {

struct Ipv6Interface
{
    QString name; // what the host calls it (eth0)
    QString friendlyName; // for diagnostics
    int index = 0;
    bool up = false;
    bool multicast = false;
};

// Interfaces that carry IPv6, in the host's order; false with an error code when the list cannot
// be had.
bool listIpv6Interfaces(QList<Ipv6Interface>& out, int* errorCode);

// Outgoing multicast interface and hop limit of an IPv6 UDP socket; 0 or the system error code.
int setIpv6MulticastInterface(qintptr socket, int interfaceIndex);
int setIpv6MulticastHops(qintptr socket, int hops);

} // namespace platform
