// Detect of a large catalogue through the session dialog against the simulated device on
// loopback, beside its floor from the same run: a bare client replaying Detect's own request
// frames to the same device.
//   bench_detect [--smoke] [--rounds N]
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QJsonArray>

#include <cstdio>

namespace {

// Names the device in the simulator's description and finds it again when its port is looked up.
const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

using bench::pki;

// Builds the nested lists the simulated device serves. The class types multiply: a full run has 40
// x 4 x 8 = 1280 of them, a smoke run 4 x 4 x 2 = 32.
QJsonObject catalogue(int categories, int subs, int types, int runStates)
{
    QJsonArray cats;
    for (int i = 0; i < categories; ++i) {
        QJsonArray subList;
        for (int j = 0; j < subs; ++j) {
            QJsonArray typeList;
            for (int t = 0; t < types; ++t)
                typeList.append(
                    QJsonObject { { "id", t }, { "name", QStringLiteral("type %1").arg(t) },
                        { "nameEn", QStringLiteral("Type %1").arg(t) }, { "items", 10 } });
            subList.append(QJsonObject { { "selector", j }, { "types", typeList } });
        }
        // Category ids count from 1, while selectors and type ids count from 0.
        cats.append(QJsonObject { { "id", i + 1 }, { "name", QStringLiteral("category %1").arg(i) },
            { "nameEn", QStringLiteral("Category %1").arg(i) }, { "mainItems", 20 },
            { "subs", subList } });
    }
    QJsonArray states;
    for (int k = 0; k < runStates; ++k)
        states.append(QJsonObject { { "name", QStringLiteral("state %1").arg(k) },
            { "nameEn", QStringLiteral("State %1").arg(k) }, { "blocks", QJsonArray { "x" } } });
    return { { "categories", cats }, { "runStates", states } };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bench::Options options = bench::Options::parse(app.arguments());
    const bool smoke = options.smoke;
    const int categories = smoke ? 4 : 40, subs = 4, types = smoke ? 2 : 8, runStates = 20;
    // A simulator path already in the environment is kept; the one built in only fills a gap.
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "categories", categories },
        { "catalogue", catalogue(categories, subs, types, runStates) } };
    const QJsonObject description { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
    // Declared before the dialog and the comparison, so it is destroyed after both and they never
    // outlive the device they talk to.
    DevsimProcess sim;
    if (!sim.start(description, QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_detect: %s\n", qPrintable(sim.lastError));
        return 1;
    }
    // The certificate paths are set before the dialog exists and connects. The simulated device
    // presents its own certificate and gets the same CA file for checking clients.
    AppConfig& cfg = appConfig();
    cfg.caPath = pki("ca.pem").toUtf8();
    cfg.cliCertPath = pki("client.pem").toUtf8();
    cfg.cliKeyPath = pki("client.key").toUtf8();
    cfg.svrCertPath = pki("svrcert.pem").toUtf8();
    cfg.connectTimeout = 2;
    // A busy machine makes answers late, not wrong: no request of a run may time out, so every
    // limit of one second gets the bound a test gives what must happen (30 s).
    Timeouts::setScalePercent(3000);

    DeviceEntry entry;
    entry.ipv4 = QStringLiteral("127.0.0.1");
    // The description asks for port 0, so the port in use is read back from the running device. A
    // missing entry would read as 0.
    entry.ConfigPort = quint16(sim.device(kUid)
                                   .value(QStringLiteral("tls"))
                                   .toObject()
                                   .value(QStringLiteral("port"))
                                   .toInt());
    entry.password = "secret";
    entry.utf8Names = 1;
    entry.sameWithCurrent = 1;
    DevNetConfig dlg(&entry);
    dlg.setDeviceTextsUtf8(true);
    // An empty function takes the place of the module query, so calling it does nothing.
    dlg.moduleQuery = [] {};
    dlg.ui->btnConnect->click();
    // The comparison expects a session that is already logged in, so nothing is measured until the
    // login is through.
    if (!dlg.transport->waitForLogin(3000)) {
        std::fprintf(
            stderr, "bench_detect: no session: %s\n", qPrintable(dlg.transport->lastError()));
        return 1;
    }

    // Declared after the dialog and so destroyed before it, while the transport its destructor
    // disconnects from still exists.
    bench::SessionComparison cmp(
        "bench_detect", dlg.transport, entry.ConfigPort, "secret", options);
    // The bare client logs in on a second connection, and the device holds both sessions side by
    // side during the run.
    if (!cmp.connectFloor())
        return 1;
    const bool ok = cmp.compare(QStringLiteral("Detect of %1 categories x %2 sub categories x %3 "
                                               "class types + %4 run-state types")
                                    .arg(categories)
                                    .arg(subs)
                                    .arg(types)
                                    .arg(runStates),
        [&](QString* e) {
            // This runs for the warm-up, the recording and every round. The comparison checks what
            // went over the wire; the counts here check that the dialog took it in. A table that
            // grew from run to run would fail as well.
            dlg.devDetect();
            if (dlg.categories.size() != categories || dlg.runStateTypes.size() != runStates
                || dlg.ui->tableCategory->rowCount() != categories) {
                *e = QStringLiteral("Detect did not read the catalogue");
                return false;
            }
            return true;
        });
    if (!ok)
        return 1;
    // The session is closed before the simulator is stopped, and a simulator that does not stop
    // with 0 fails the benchmark.
    dlg.transport->disconnectFromDevice();
    return sim.stop() == 0 ? 0 : 1;
}
