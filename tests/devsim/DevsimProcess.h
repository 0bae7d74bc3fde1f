#pragma once
// Starts quorin-devsim for a test, optionally inside a device namespace of the netns harness,
// and reads its state file. Header-only; the test links Qt Core.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>

class DevsimProcess
{
public:
    DevsimProcess() = default;
    DevsimProcess(const DevsimProcess&) = delete;
    DevsimProcess& operator=(const DevsimProcess&) = delete;
    ~DevsimProcess() { stop(); }

    // A bound for waiting on something that must happen: generous, since a loaded machine only
    // makes it come later; a wait that ends early costs nothing.
    static constexpr int settleMs = 30000;

    // $QUORIN_DEVSIM (set by quorin_add_netns_test), else beside the test executable.
    static QString executable()
    {
        const QString fromEnv = qEnvironmentVariable("QUORIN_DEVSIM");
        if (!fromEnv.isEmpty())
            return fromEnv;
        return QCoreApplication::applicationDirPath() + QLatin1String("/quorin-devsim");
    }

    // Writes the description, starts the simulator (through nsenter when netnsPath is given)
    // and waits until it listens. False with lastError set otherwise.
    bool start(const QJsonObject& description, const QString& netnsPath = QString(),
        const QStringList& extraArgs = QStringList(), int timeoutMs = settleMs)
    {
        stop();
        if (!dir.isValid()) {
            lastError = QStringLiteral("no temporary directory");
            return false;
        }
        if (!writeDescription(description))
            return false;
        QStringList args { QStringLiteral("--config"), configPath(), QStringLiteral("--state-file"),
            statePath() };
        args += extraArgs;
        if (netnsPath.isEmpty()) {
            proc.setProgram(executable());
        } else {
            const QString nsenter = QStandardPaths::findExecutable(QStringLiteral("nsenter"));
            if (nsenter.isEmpty()) {
                lastError = QStringLiteral("nsenter not found");
                return false;
            }
            proc.setProgram(nsenter);
            args = QStringList {
                QStringLiteral("--net=") + netnsPath, QStringLiteral("--"), executable()
            } + args;
        }
        proc.setArguments(args);
        proc.setProcessChannelMode(QProcess::ForwardedChannels);
        QFile::remove(statePath());
        proc.start();
        if (!proc.waitForStarted(timeoutMs)) {
            lastError
                = QStringLiteral("cannot start %1: %2").arg(proc.program(), proc.errorString());
            return false;
        }
        const bool ready = waitFor(
            [](const QJsonObject& s) { return s.value(QStringLiteral("ready")).toBool(); },
            timeoutMs);
        if (!ready && lastError.isEmpty())
            lastError = QStringLiteral("the simulator did not become ready");
        return ready;
    }

    // Rewrites the description and has the simulator read it again (SIGHUP); devices keep
    // their run-time state by UID.
    bool reload(const QJsonObject& description, int timeoutMs = settleMs)
    {
        const int before = state().value(QStringLiteral("generation")).toInt();
        if (!writeDescription(description))
            return false;
        ::kill(pid_t(simulatorPid()), SIGHUP);
        return waitFor(
            [before](const QJsonObject& s) {
                return s.value(QStringLiteral("generation")).toInt() > before;
            },
            timeoutMs);
    }

    // Ends the simulator (SIGTERM, so that it writes its last state and exits normally).
    // Returns its exit code, -1 when it crashed or had to be killed, 0 when it was not running.
    int stop()
    {
        if (proc.state() == QProcess::NotRunning)
            return finishedCode();
        proc.terminate();
        if (!proc.waitForFinished(settleMs)) {
            proc.kill();
            proc.waitForFinished(2000);
            return -1;
        }
        return finishedCode();
    }

    bool running() const { return proc.state() == QProcess::Running; }
    qint64 simulatorPid() const { return proc.processId(); } // nsenter execs, so it is the same
    QString configPath() const { return dir.filePath(QStringLiteral("devices.json")); }
    QString statePath() const { return dir.filePath(QStringLiteral("state.json")); }

    // The last state the simulator wrote; empty before the first.
    QJsonObject state() const
    {
        QFile f(statePath());
        if (!f.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // The state entry of one device, by its UID in lower-case hex.
    QJsonObject device(const QString& uidHex) const
    {
        for (const QJsonValue v : state().value(QStringLiteral("devices")).toArray()) {
            if (v.toObject().value(QStringLiteral("uid")).toString() == uidHex)
                return v.toObject();
        }
        return QJsonObject();
    }

    QJsonArray receivedLog() const { return state().value(QStringLiteral("log")).toArray(); }

    // Keeps the event loop running (no spinning: 20 ms slices) until the state satisfies
    // done, the simulator exits, or the timeout passes.
    bool waitFor(const std::function<bool(const QJsonObject&)>& done, int timeoutMs = settleMs)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (done(state()))
                return true;
            if (proc.state() == QProcess::NotRunning) {
                lastError
                    = QStringLiteral("the simulator exited with code %1").arg(proc.exitCode());
                return false;
            }
            if (t.elapsed() >= timeoutMs)
                return false;
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    QString lastError;

private:
    int finishedCode() const
    {
        if (proc.program().isEmpty())
            return 0;
        return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    }

    bool writeDescription(const QJsonObject& description)
    {
        QFile f(configPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(QJsonDocument(description).toJson()) < 0) {
            lastError = QStringLiteral("cannot write %1").arg(configPath());
            return false;
        }
        return true;
    }

    QTemporaryDir dir;
    QProcess proc;
};
