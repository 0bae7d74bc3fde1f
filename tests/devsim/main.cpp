// quorin-devsim: plays devices on UDP for tests. See README.md for the command line and the
// description and state files.
#include "Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// Self-pipe between the signal handler and the event loop: onSignal writes the signal number to
// end 1 and the notifier in main reads it from end 0. Both are -1 until pipe2 fills them, so the
// handlers are installed after that call.
int signalPipe[2] = { -1, -1 };

// Runs in signal context, where only async-signal-safe calls such as write are allowed, so the
// reload and the quit are left to the notifier's slot in main. The number fits in one byte: SIGHUP
// is 1, SIGINT 2, SIGTERM 15.
void onSignal(int sig)
{
    const char c = char(sig);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

QString readNamespace()
{
    char buf[64];
    // readlink adds no terminating zero and returns -1 on failure, so the length is passed on
    // explicitly and a failure becomes an empty string.
    const ssize_t n = ::readlink("/proc/self/ns/net", buf, sizeof buf - 1);
    return n > 0 ? QString::fromLatin1(buf, int(n)) : QString();
}

// Answers to a real network would reach real tools; only a private namespace made by the test
// harness, or loopback, is a safe place to listen.
bool safeToListen(const QList<QHostAddress>& listen, QString& why)
{
    bool loopbackOnly = true;
    for (const QHostAddress& a : listen)
        loopbackOnly = loopbackOnly && a.isLoopback();
    if (loopbackOnly)
        return true;
    const QString host = qEnvironmentVariable("QUORIN_NETNS_HOST");
    const QString own = readNamespace();
    if (host.isEmpty()) {
        why = QStringLiteral("not started inside the test network namespaces (QUORIN_NETNS_HOST "
                             "unset); use tests/netns/run-in-netns.sh, or --allow-host-network");
        return false;
    }
    // The two link texts are compared as plain strings, so the variable must hold what readlink
    // gives in the host's namespace. If the own namespace cannot be read, it is treated like the
    // host's and refused.
    if (own.isEmpty() || own == host) {
        why = QStringLiteral("this is the machine's own network namespace; start the simulator "
                             "with nsenter --net=$QUORIN_NETNS_DEVNS");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef __linux__
    // A simulator outliving its test would keep answering in the namespace; go with the parent.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl. If it died before, this process
    // already has another parent and no signal would come, so it leaves here.
    if (::getppid() != parent)
        return 1;
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorin-devsim"));

    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Simulated devices for Quorin's tests (UDP and TLS)."));
    p.addHelpOption();
    const QCommandLineOption config({ QStringLiteral("c"), QStringLiteral("config") },
        QStringLiteral("JSON description of the devices."), QStringLiteral("file"));
    const QCommandLineOption state(QStringLiteral("state-file"),
        QStringLiteral("Rewritten (atomically) when anything changes."), QStringLiteral("file"));
    const QCommandLineOption listen(QStringLiteral("listen"),
        QStringLiteral("Address to listen on; repeat for several "
                       "(default 0.0.0.0 and ::)."),
        QStringLiteral("address"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("UDP port (57799)."),
        QStringLiteral("port"), QStringLiteral("57799"));
    const QCommandLineOption noVerify(
        QStringLiteral("no-verify-digest"), QStringLiteral("Take requests whose digest is wrong."));
    const QCommandLineOption spread(QStringLiteral("search-spread-ms"),
        QStringLiteral("Spread the answers to one search over this "
                       "many milliseconds."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption logLimit(QStringLiteral("log-limit"),
        QStringLiteral("Received datagrams kept in the state file "
                       "(1000)."),
        QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption verbose(
        QStringLiteral("verbose"), QStringLiteral("One line per datagram on standard error."));
    const QCommandLineOption noUdp(
        QStringLiteral("no-udp"), QStringLiteral("Serve only the TLS configuration channel."));
    const QCommandLineOption hostNet(QStringLiteral("allow-host-network"),
        QStringLiteral("Listen even outside a test namespace."));
    p.addOptions(
        { config, state, listen, port, noVerify, spread, logLimit, verbose, noUdp, hostNet });
    p.process(app);

    Simulator::Options o;
    o.configPath = p.value(config);
    o.statePath = p.value(state);
    bool ok = true;
    const uint portValue = p.value(port).toUInt(&ok);
    // Text that is no number clears ok. The range check keeps the cast below from wrapping: 65536
    // would become port 0.
    if (!ok || portValue == 0 || portValue > 65535) {
        std::fprintf(stderr, "quorin-devsim: bad --port\n");
        return 2;
    }
    o.port = quint16(portValue);
    o.verifyDigest = !p.isSet(noVerify);
    o.searchSpreadMs = p.value(spread).toInt();
    o.logLimit = p.value(logLimit).toInt();
    o.verbose = p.isSet(verbose);
    o.udp = !p.isSet(noUdp);
    QStringList addresses = p.values(listen);
    if (addresses.isEmpty())
        addresses = { QStringLiteral("0.0.0.0"), QStringLiteral("::") };
    for (const QString& text : addresses) {
        QHostAddress a(text);
        // QHostAddress parses literal addresses only, so a host name ends up null and is turned
        // down here.
        if (a.isNull()) {
            std::fprintf(stderr, "quorin-devsim: bad --listen %s\n", qPrintable(text));
            return 2;
        }
        // The any addresses by name, so that the IPv6 one stays IPv6-only beside the IPv4 one.
        if (a == QHostAddress(QHostAddress::AnyIPv4))
            a = QHostAddress(QHostAddress::AnyIPv4);
        else if (a == QHostAddress(QHostAddress::AnyIPv6))
            a = QHostAddress(QHostAddress::AnyIPv6);
        o.listen.append(a);
    }
    if (o.configPath.isEmpty()) {
        std::fprintf(stderr, "quorin-devsim: --config is required\n");
        return 2;
    }
    QString why;
    if (!p.isSet(hostNet) && !safeToListen(o.listen, why)) {
        std::fprintf(stderr, "quorin-devsim: refusing to listen: %s\n", qPrintable(why));
        return 3;
    }

    // Non-blocking, so that the read loop below ends once the pipe is empty instead of hanging the
    // event loop, and a full pipe cannot stall the signal handler.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    Simulator sim(o);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char c = 0;
        // Several signals may have queued up before the slot runs, so the pipe is drained byte by
        // byte. A failed reload is only reported and the process keeps running.
        while (::read(signalPipe[0], &c, 1) == 1) {
            if (c == SIGHUP) {
                QString error;
                if (!sim.reload(error))
                    std::fprintf(stderr, "quorin-devsim: reload failed: %s\n", qPrintable(error));
            } else {
                app.quit();
            }
        }
    });
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SIGTERM is also the parent-death signal set above, so from here on losing the parent ends in
    // app.quit and the final state write.
    for (int sig : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(sig, &sa, nullptr);

    QString error;
    if (!sim.start(error)) {
        std::fprintf(stderr, "quorin-devsim: %s\n", qPrintable(error));
        return 1;
    }
    if (o.udp)
        std::printf("quorin-devsim: ready on port %u\n", unsigned(o.port));
    else
        std::printf("quorin-devsim: ready (TLS only)\n");
    // Standard output into a pipe is fully buffered; without the flush a parent waiting for the
    // ready line would not see it.
    std::fflush(stdout);
    const int rc = app.exec();
    sim.writeStateNow();
    return rc;
}
