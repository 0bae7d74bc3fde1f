// Start-up of the real binary until its first window, the Login dialog, is mapped on a virtual X
// server, beside a minimal QDialog program built with the same flags: each from exec to the
// MapNotify of its first top-level window, seen by an X client of the benchmark's own, the two
// programs alternating.
//   bench_startup [--smoke] [--rounds N] [--quorin PATH] [--dialog PATH]
// Without Xvfb it skips (exit code 77).
#include "BenchFloor.h"
#include "core/AppConfig.h"
#include "core/MachineId.h"
#include "core/PasswordProtection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kSkip = 77;
constexpr int kMapTimeoutMs = 60000;

double monotonicMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

QString argValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// A virtual X server of its own: it picks a free display and tells its number.
class VirtualDisplay
{
public:
    ~VirtualDisplay()
    {
        if (conn)
            xcb_disconnect(conn);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
            server.waitForFinished(5000);
        }
    }

    bool start(QString* error)
    {
        server.setProgram(QStringLiteral("Xvfb"));
        server.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start();
        if (!server.waitForStarted(10000)) {
            *error = QStringLiteral("Xvfb does not start: ") + server.errorString();
            return false;
        }
        QByteArray out;
        while (!out.contains('\n') && server.waitForReadyRead(10000))
            out += server.readAllStandardOutput();
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("Xvfb named no display: ")
                + QString::fromLocal8Bit(server.readAllStandardError());
            return false;
        }
        name = QStringLiteral(":%1").arg(number);
        conn = xcb_connect(name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(conn)) {
            *error = QStringLiteral("cannot connect to ") + name;
            return false;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        // Every window mapped on the root is reported to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
        syncWithServer();
        return true;
    }

    // Drops what earlier runs left in the queue.
    void drain()
    {
        syncWithServer();
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn))
            std::free(e);
    }

    // Waits until a top-level window is mapped or pid ends; the window, or 0.
    xcb_window_t waitForMap(pid_t pid, QString* error)
    {
        const double deadline = monotonicMs() + kMapTimeoutMs;
        const int fd = xcb_get_file_descriptor(conn);
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn)) {
                const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t w
                    = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window : 0;
                std::free(e);
                if (mapped)
                    return w;
            }
            if (xcb_connection_has_error(conn)) {
                *error = QStringLiteral("the X connection broke");
                return 0;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                *error = QStringLiteral("the program ended before it mapped a window");
                return 0;
            }
            const double left = deadline - monotonicMs();
            if (left <= 0) {
                *error = QStringLiteral("no window within %1 s").arg(kMapTimeoutMs / 1000);
                return 0;
            }
            // Woken by the X server, or now and then to see whether the program still runs.
            pollfd p { fd, POLLIN, 0 };
            poll(&p, 1, int(qMin(left, 200.0)));
        }
    }

    QString title(xcb_window_t w)
    {
        const xcb_get_property_cookie_t c
            = xcb_get_property(conn, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* r = xcb_get_property_reply(conn, c, nullptr);
        QString t;
        if (r) {
            t = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)),
                xcb_get_property_value_length(r));
            std::free(r);
        }
        return t;
    }

    QString name;

private:
    void syncWithServer()
    {
        std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    }

    QProcess server;
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
};

// One launch: exec to the first mapped window, whose title must be the expected one. cpuMs gets
// the processor time the program had used when it was stopped there.
bool launch(VirtualDisplay& x, const QString& program, const QByteArray& option,
    const QString& logPath, const QString& expectedTitle, double* ms, double* cpuMs,
    QString* error)
{
    x.drain();
    const QByteArray path = QFile::encodeName(program);
    QByteArray arg = option;
    char* argv[] = { const_cast<char*>(path.constData()),
        option.isEmpty() ? nullptr : arg.data(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray log = QFile::encodeName(logPath);
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const double t0 = monotonicMs();
    const int rc = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        *error = QStringLiteral("cannot start %1: %2")
                     .arg(program, QString::fromLocal8Bit(strerror(rc)));
        return false;
    }
    const xcb_window_t w = x.waitForMap(pid, error);
    *ms = monotonicMs() - t0;
    const QString title = w ? x.title(w) : QString();
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    *cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (!w)
        return false;
    if (title != expectedTitle) {
        *error = QStringLiteral("the first window is \"%1\", not \"%2\" (see %3)")
                     .arg(title, expectedTitle, logPath);
        return false;
    }
    return true;
}

// An application directory in which the tool starts straight into its Login window: a
// certificate set that is complete, so no notice comes first, and a device database of this PC
// with an application password.
bool prepareApplicationDirectory(const QString& dir, const QString& quorin, QString* error)
{
    const QString binary = dir + QStringLiteral("/quorin");
    if (!QFile::copy(quorin, binary)) {
        *error = QStringLiteral("cannot copy %1").arg(quorin);
        return false;
    }
    {
        QSettings ini(dir + QStringLiteral("/quorin.ini"), QSettings::IniFormat);
        // A port of its own, so that it never meets a running tool.
        ini.setValue(QStringLiteral("Config/SvrPort"), 20000 + (getpid() % 20000));
        ini.setValue(QStringLiteral("Config/CA"), bench::pki("ca.pem"));
        ini.setValue(QStringLiteral("Config/SvrCert"), bench::pki("svrcert.pem"));
        ini.setValue(QStringLiteral("Config/SvrKey"), bench::pki("svrcert.key"));
        ini.setValue(QStringLiteral("Config/CliCert"), bench::pki("client.pem"));
        ini.setValue(QStringLiteral("Config/CliKey"), bench::pki("client.key"));
    }
    const MachineIdValue id = computeMachineId();
    appConfig().MachineId = id.text;
    appConfig().rawMachineId = id.raw;
    bool ok = false;
    const QString password = tryProtectPassword(appCipherKey(), "bench-Pw1", &ok);
    if (!ok) {
        *error = QStringLiteral("cannot protect the password");
        return false;
    }
    QSettings db(dir + QStringLiteral("/quorin.db"), QSettings::IniFormat);
    db.setValue(QStringLiteral("Config/cpuid"), id.text);
    db.setValue(QStringLiteral("Config/password"), password);
    db.sync();
    return db.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bench::Options options = bench::Options::parse(args);
    // Start-up figures spread more than a session's: twelve pairs at least.
    if (!args.contains(QStringLiteral("--rounds")))
        options.rounds = options.smoke ? 2 : 12;
    else if (!options.smoke)
        options.rounds = qMax(12, options.rounds);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("SKIP: Xvfb is not installed\n");
        return kSkip;
    }
    const QString quorin
        = argValue(args, QStringLiteral("--quorin"), QStringLiteral(QUORIN_APP_PATH));
    const QString dialog
        = argValue(args, QStringLiteral("--dialog"), QStringLiteral(QUORIN_MINIMAL_DIALOG_PATH));

    QTemporaryDir work;
    QString error;
    if (!work.isValid() || !prepareApplicationDirectory(work.path(), quorin, &error)
        || !QFile::copy(dialog, work.filePath(QStringLiteral("minimal_dialog")))) {
        bench::fail("bench_startup", error.isEmpty() ? QStringLiteral("no work directory") : error);
        return 1;
    }
    VirtualDisplay x;
    if (!x.start(&error)) {
        bench::fail("bench_startup", error);
        return 1;
    }
    // The children run on the virtual display, whatever platform this process was given.
    qputenv("DISPLAY", x.name.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("SESSION_MANAGER");

    const QString log = work.filePath(QStringLiteral("run.log"));
    QList<QList<double>> cpu(3);
    auto side = [&](int index, const QString& label, const QString& program,
                    const QByteArray& option, const QString& title) {
        bench::Side s;
        s.label = label;
        s.timedStep = [&x, &cpu, index, program, option, title, log](QString* e, double* ms) {
            double cpuMs = 0;
            if (!launch(x, program, option, log, title, ms, &cpuMs, e))
                return false;
            cpu[index].append(cpuMs);
            return true;
        };
        return s;
    };
    const QList<bench::Side> sides {
        side(0, QStringLiteral("quorin to Login mapped"), work.filePath(QStringLiteral("quorin")),
            QByteArray(), QStringLiteral("Login")),
        side(1, QStringLiteral("minimal QDialog mapped"),
            work.filePath(QStringLiteral("minimal_dialog")), QByteArray(),
            QStringLiteral("Minimal dialog")),
        // For information: the same dialog with a label, a line edit and a button, which load
        // the font database as any window with text does.
        side(2, QStringLiteral("minimal QDialog with text mapped"),
            work.filePath(QStringLiteral("minimal_dialog")), QByteArrayLiteral("--text"),
            QStringLiteral("Minimal dialog")),
    };
    // One launch of each first, so that both start from a warm page cache.
    for (const bench::Side& s : sides) {
        double ms = 0;
        if (!s.timedStep(&error, &ms)) {
            bench::fail("bench_startup", s.label + QStringLiteral(": ") + error);
            return 1;
        }
    }
    cpu = QList<QList<double>>(3);
    if (!bench::alternate(QStringLiteral("bench_startup: exec to first window mapped under Xvfb"),
            options.rounds, sides)) {
        work.setAutoRemove(false);
        std::fprintf(stderr, "bench_startup: the programs' output is in %s\n", qPrintable(log));
        return 1;
    }
    // Processor time is steadier than wall time on a busy machine: printed beside it.
    QList<double> ratios;
    for (int r = 0; r < options.rounds; ++r)
        ratios.append(cpu[0][r] / qMax(1e-9, cpu[1][r]));
    const bench::Spread q = bench::Spread::of(cpu[0]), m = bench::Spread::of(cpu[1]),
                        ratio = bench::Spread::of(ratios);
    std::printf("  processor time to the map (for information): quorin %.1f / %.1f / %.1f ms, "
                "minimal %.1f / %.1f / %.1f ms, ratio %.3f / %.3f / %.3f\n",
        q.min, q.median, q.max, m.min, m.median, m.max, ratio.min, ratio.median, ratio.max);
    return 0;
}
