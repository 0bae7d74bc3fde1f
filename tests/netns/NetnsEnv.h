#pragma once
// What a test run by run-in-netns.sh knows about its namespaces: the topology from the
// environment, and a way to open a socket or run a function in a device's namespace without
// moving the test itself there. Header-only; Linux only, like the harness.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace netns {

inline QString env(const QString& name)
{
    return qEnvironmentVariable(("QUORIN_NETNS_" + name).toLatin1().constData());
}

// "net:[inode]" of the calling thread's network namespace.
inline QString currentNamespaceId()
{
    char buf[64];
    const ssize_t n = ::readlink("/proc/thread-self/ns/net", buf, sizeof buf - 1);
    return n > 0 ? QString::fromLatin1(buf, int(n)) : QString();
}

// True inside the harness and in a namespace other than the one it was started from. Anything
// that sends a discovery datagram checks this first; why names what is missing.
inline bool inside(QString* why = nullptr)
{
    auto no = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (qEnvironmentVariable("QUORIN_NETNS") != QLatin1String("1"))
        return no(QStringLiteral("not inside a private network namespace (run through "
                                 "tests/netns/run-in-netns.sh or ctest)"));
    const QString own = currentNamespaceId();
    if (own.isEmpty() || own == env(QStringLiteral("HOST")))
        return no(QStringLiteral("QUORIN_NETNS is set, but this is the machine's own network "
                                 "namespace"));
    return true;
}

inline int linkCount()
{
    return env(QStringLiteral("LINKS")).toInt();
}
inline int devicesPerLink()
{
    return env(QStringLiteral("DEVICES")).toInt();
}

struct Link
{
    QString ifName; // qt<i>
    int index = 0; // interface index in the tool namespace
    QString ipv4;
    QString ipv6; // with zone
    bool up = false;
    bool multicast = false;
};

inline Link link(int i)
{
    const QString p = QStringLiteral("IF%1").arg(i);
    Link l;
    l.ifName = env(p);
    l.index = env(p + QLatin1String("_INDEX")).toInt();
    l.ipv4 = env(p + QLatin1String("_IPV4"));
    l.ipv6 = env(p + QLatin1String("_IPV6"));
    l.up = env(p + QLatin1String("_UP")) == QLatin1String("1");
    l.multicast = env(p + QLatin1String("_MULTICAST")) == QLatin1String("1");
    return l;
}

struct Device
{
    QString netns; // path for nsenter --net= or socketInNamespace
    qint64 pid = 0; // holder of the namespace
    QString ifName; // qd<link>, inside the device namespace
    QString ipv4;
    QString ipv6; // with the tool-side zone
    QStringList extraIpv4;
    QStringList extraIpv6; // without zone
};

inline Device device(int linkIndex = 0, int deviceIndex = 0)
{
    const QString p = QStringLiteral("DEV%1_%2_").arg(linkIndex).arg(deviceIndex);
    Device d;
    d.netns = env(p + QLatin1String("NETNS"));
    d.pid = env(p + QLatin1String("PID")).toLongLong();
    d.ifName = env(p + QLatin1String("IF"));
    d.ipv4 = env(p + QLatin1String("IPV4"));
    d.ipv6 = env(p + QLatin1String("IPV6"));
    d.extraIpv4 = env(p + QLatin1String("EXTRA_IPV4")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    d.extraIpv6 = env(p + QLatin1String("EXTRA_IPV6")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return d;
}

// Runs fn on a short-lived thread that has entered the namespace at nsPath; the caller stays in
// its own. Sockets made by fn stay in that namespace for their whole life. False when the
// namespace could not be entered.
inline bool runInNamespace(const QString& nsPath, const std::function<void()>& fn)
{
    const int nsFd = ::open(QFile::encodeName(nsPath).constData(), O_RDONLY | O_CLOEXEC);
    if (nsFd < 0)
        return false;
    bool entered = false;
    std::thread worker([&] {
        entered = ::setns(nsFd, CLONE_NEWNET) == 0;
        if (entered)
            fn();
    });
    worker.join();
    ::close(nsFd);
    return entered;
}

// A new socket (not bound) in the namespace at nsPath, or -1.
inline int socketInNamespace(const QString& nsPath, int domain, int type)
{
    int fd = -1;
    int err = 0;
    if (!runInNamespace(nsPath, [&] {
            fd = ::socket(domain, type | SOCK_CLOEXEC, 0);
            err = errno;
        }))
        return -1;
    errno = err;
    return fd;
}

} // namespace netns
