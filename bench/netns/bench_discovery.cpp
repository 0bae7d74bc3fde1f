// Find with 1, 50 and 250 simulated devices: wall time from Find to the filled device table,
// the tool's CPU time during the 2000 ms collection, and peak memory, each beside the floor
// measured in the same run (2000 ms plus the measured command round trips).
#include "DevsimProcess.h"
#include "NetnsEnv.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "devicelist/Datagram.h"
#include "devicelist/MainWindow.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// Answers the login with the empty stored password.
struct QuietPrompts : PromptService
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
    void infoBox(const QString&, const QString&) override { }
    // Runs the dialog's slot by name instead of opening the dialog. In the same thread
    // invokeMethod calls it directly, so the result is set before it is read. A dialog without a
    // btnOkClick slot is left untouched and returns its initial result, 0.
    int execDialog(QDialog* d) override
    {
        QMetaObject::invokeMethod(d, "btnOkClick");
        return d->result();
    }
};

// Processor time of all threads of this process. The simulator is a process of its own and does
// not count.
double cpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Linux gives ru_maxrss in KiB. It is a high-water mark that never falls, so the row for 250
// devices also covers the smaller sizes run before it.
long peakRssKb()
{
    rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// A single entry with a count describes all the devices. From two devices on it also names the
// first extra IPv4 and IPv6 address of the namespace.
QJsonObject devices(int count)
{
    const netns::Device d = netns::device(0, 0);
    QJsonObject dev { { "uid", "10000000000000000000000000000000" }, { "count", count },
        { "name", "node %n" }, { "version", 2 }, { "password", "bench-pw" } };
    if (count > 1) {
        dev.insert("source4", d.extraIpv4.value(0));
        dev.insert("source6", d.extraIpv6.value(0));
    }
    return QJsonObject { { "devices", QJsonArray { dev } } };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    QString why;
    if (!netns::inside(&why)) {
        std::fprintf(stderr, "SKIP: %s\n", qPrintable(why));
        // Exit code 77 marks a skipped run, as opposed to 1 for a failed one.
        return 77;
    }
    const int maxDevices = int(netns::device(0, 0).extraIpv4.size());
    QList<int> sizes = smoke ? QList<int> { 1, 5 } : QList<int> { 1, 50, 250 };
    // Drops the sizes for which the namespace has too few extra addresses. With 60 of them, 250
    // goes while 1 and 50 stay; a single device needs none and is always kept.
    sizes.erase(
        std::remove_if(sizes.begin(), sizes.end(), [&](int n) { return n > 1 && n > maxDevices; }),
        sizes.end());

    QuietPrompts quiet;
    setPromptService(&quiet);
    QTemporaryDir dir;
    resetProcessState();
    groupTable().clear();
    groupTable().addPair(-1, 0);
    appDirectory = dir.path();
    const MachineIdValue id = computeMachineId();
    appConfig().MachineId = id.text;
    appConfig().rawMachineId = id.raw;
    appConfig().svrPort = 6104;
    appConfig().bindNIC = netns::link(0).ipv4.toUtf8();
    localIPv4List = { netns::link(0).ipv4 };
    // The same password that devices() gives the simulated devices, so the password check timed
    // below carries a matching one.
    appConfig().password = "bench-pw";

    std::printf("%-8s %10s %10s %7s %12s %10s %9s %10s\n", "devices", "wall ms", "floor ms",
        "ratio", "rtt ms", "cpu ms", "cpu %", "peak KiB");
    int failures = 0;
    for (int n : sizes) {
        DevsimProcess sim;
        if (!sim.start(devices(n), netns::device(0, 0).netns)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.lastError));
            return 1;
        }
        // Each size gets a new window, so no device or table row carries over from the size
        // before.
        auto window = std::make_unique<MainWindow>();
        MainWindow& w = *window;
        mainWindow = &w;

        // The floor's round trip: one acknowledged command on the first device.
        w.sendSearch();
        waitFor(2000);
        if (w.devices.size() != size_t(n))
            std::fprintf(
                stderr, "%d devices answered the warm-up search of %d\n", int(w.devices.size()), n);
        QList<double> rtts;
        const PasswordCandidates c = passwordCandidates(appConfig());
        for (int i = 0; i < 10 && !w.devices.empty(); ++i) {
            DeviceEntry& e = w.devices.begin()->second;
            QElapsedTimer t;
            t.start();
            w.udpCommand(e, CmdPasswordCheck, buildPasswordCheckRequest(e.UID, c), 1000, 1);
            rtts << t.nsecsElapsed() / 1e6;
        }
        std::sort(rtts.begin(), rtts.end());
        // The median of up to ten trips: with ten sorted values, index 5. One slow trip does not
        // move it much. If no device answered, it is 0 and the floor is the bare 2000 ms.
        const double rtt = rtts.isEmpty() ? 0 : rtts[rtts.size() / 2];

        // CPU during the collection alone, as Find runs it (no row updates while searching).
        w.devices.clear();
        w.searching = true;
        const double cpu0 = cpuMs();
        w.sendSearch();
        waitFor(2000);
        const double cpuCollect = cpuMs() - cpu0;
        w.searching = false;

        // Find, as the user presses it, to the filled table.
        w.devices.clear();
        QElapsedTimer wall;
        wall.start();
        w.searchClick();
        // Read straight after searchClick, which must therefore return only once the table is
        // filled.
        const double wallMs = wall.nsecsElapsed() / 1e6;
        // One round trip for each device on top of the collection: 50 devices at 0.4 ms give 2000
        // + 20 = 2020 ms.
        const double floorMs = 2000 + n * rtt;
        const int rows = w.ui->tableDevice->rowCount();
        if (rows != n) {
            std::fprintf(stderr, "the table shows %d rows for %d devices\n", rows, n);
            // A wrong row count fails the run at its end, but the figures are still printed and
            // the next size still runs.
            ++failures;
        }
        std::printf("%-8d %10.1f %10.1f %7.3f %12.3f %10.1f %8.2f%% %10ld\n", n, wallMs, floorMs,
            wallMs / floorMs, rtt, cpuCollect, 100.0 * cpuCollect / 2000.0, peakRssKb());
        // Shows each row at once even when the output goes to a pipe, since the next size takes
        // several seconds.
        std::fflush(stdout);
        // The window goes while the simulator still runs, and the global pointer is cleared right
        // after so that it does not dangle.
        window.reset();
        mainWindow = nullptr;
        if (sim.stop() != 0)
            ++failures;
    }
    // quiet is a local of main, so the service must not keep pointing to it.
    setPromptService(nullptr);
    return failures ? 1 : 0;
}
