// The "IO state" and "IO configure" tabs against the simulated device on loopback: a module page
// of 255 items, an IO value refresh of 4 x 500 points and "Read all" of 8 modules x 32 points per
// kind with 6 settings each, each beside the floor of its request count times the round trip
// measured in the same run; the SP list export of that store beside a bare QSaveFile.
//   bench_modules [--smoke]
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

QJsonObject description(int items, int points, int settingModules, int settingPoints)
{
    QJsonArray list { 0, 3 };
    QJsonArray itemList;
    for (int i = 0; i < items; ++i)
        itemList.append(QJsonObject { { "name", QStringLiteral("Item%1").arg(i + 1) },
            { "nameEn", QStringLiteral("Item%1").arg(i + 1) }, { "type", 4 }, { "length", 2 },
            { "max", 1000 }, { "valueHex", "0100" } });
    QJsonArray io;
    for (int k = 0; k < 4; ++k) {
        QJsonArray texts;
        for (int p = 0; p < points; ++p)
            texts.append(QStringLiteral("P%1=%2;").arg(p).arg(p % 7));
        io.append(texts);
    }
    QJsonArray units { QJsonObject { { "address", 3 }, { "dio", points }, { "aio", points },
        { "str", points }, { "enum", points }, { "items", itemList }, { "io", io } } };
    // The "Read all" modules: 32 points per kind, 6 settings each, read by the all-values path.
    for (int m = 0; m < settingModules; ++m) {
        const int address = 10 + m;
        list.append(address);
        QJsonObject u { { "address", address }, { "readAll", 1 } };
        for (const char* kind : { "dio", "aio", "str", "enum" }) {
            u[QLatin1String(kind)] = settingPoints;
            u[QLatin1String(kind) + QLatin1String("Items")] = 6;
        }
        units.append(u);
    }
    QJsonArray settings;
    for (int s = 0; s < 6; ++s)
        settings.append(QJsonObject { { "name", QStringLiteral("S%1").arg(s) },
            { "nameEn", QStringLiteral("S%1").arg(s) }, { "type", s == 0 ? 9 : 4 },
            { "length", s == 0 ? 16 : 2 }, { "key", s == 0 ? "SPNAME" : "CANCTRL" },
            { "valueHex", s == 0 ? "506f696e74000000000000000000000000" : "0100" } });
    QJsonArray kinds;
    for (int k = 0; k < 4; ++k)
        kinds.append(QJsonObject { { "settings", settings } });
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "categories", 0 },
        { "modules", QJsonObject { { "list", list }, { "units", units } } },
        { "io", QJsonObject { { "kinds", kinds } } } };
    return { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
}

// Records boxes and answers the save dialog with one name; nothing is shown.
struct Prompts : PromptService
{
    QStringList boxes;
    QString fileName;
    void infoBox(const QString&, const QString& text) override { boxes << text; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return fileName;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);
    const int items = smoke ? 20 : 255;
    const int points = smoke ? 20 : 500;
    const int settingModules = smoke ? 1 : 8;
    const int settingPoints = smoke ? 4 : 32;

    DevsimProcess sim;
    if (!sim.start(description(items, points, settingModules, settingPoints), QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_modules: %s\n", qPrintable(sim.lastError));
        return 1;
    }
    appConfig().caPath = pki("ca.pem").toUtf8();
    appConfig().cliCertPath = pki("client.pem").toUtf8();
    appConfig().cliKeyPath = pki("client.key").toUtf8();
    appConfig().svrCertPath = pki("svrcert.pem").toUtf8();
    appConfig().connectTimeout = 2;
    // A busy machine makes answers late, not wrong: no request of a run may time out.
    Timeouts::setScalePercent(500);
    Prompts rec;
    setPromptService(&rec);
    DeviceEntry entry;
    entry.ipv4 = QStringLiteral("127.0.0.1");
    entry.sameWithCurrent = 1;
    entry.devName = "Bench";
    entry.ConfigPort = quint16(sim.device(kUid)
                                   .value(QStringLiteral("tls"))
                                   .toObject()
                                   .value(QStringLiteral("port"))
                                   .toInt());
    DevNetConfig dlg(&entry);
    dlg.setDeviceTextsUtf8(true);
    dlg.ui->edtCurPwd->setText(QStringLiteral("secret"));
    dlg.ui->btnConnect->click();
    if (!dlg.transport->waitForLogin(3000)) {
        std::fprintf(stderr, "bench_modules: no session\n");
        return 1;
    }
    // Count the requests every operation sends.
    int requests = 0;
    dlg.requestOverride = [&](const QByteArray& info, int ms) {
        ++requests;
        SessionReply r;
        const auto o = dlg.transport->sendAndWait(SessionTransport::kClassS, info, ms);
        r.outcome = o.ok()                                             ? SessionReply::Success
            : o.status == SessionTransport::RequestStatus::DeviceError ? SessionReply::ErrorCode
                                                                       : SessionReply::NoReply;
        r.code = o.code;
        r.info = o.info;
        return r;
    };

    // The round trip of this run: module item value reads.
    const int trips = smoke ? 100 : 2000;
    QElapsedTimer e;
    e.start();
    for (int i = 0; i < trips; ++i)
        if (!dlg.transport
                 ->sendAndWait(SessionTransport::kClassS,
                     QByteArray::fromHex("00050503000000") + char(1), 1000)
                 .ok()) {
            std::fprintf(stderr, "bench_modules: a round trip failed\n");
            return 1;
        }
    const double rttMs = double(e.nsecsElapsed()) / 1e6 / trips;

    dlg.devDetect();
    dlg.ui->tableModule->setCurrentCell(1, 0);
    dlg.moduleClick(1, 0);
    auto report = [&](const char* what, int count, int n, double ms, const char* unit) {
        const double floorMs = n * rttMs;
        std::printf("%s: %d %s in %.1f ms (%.0f %s/s), %d requests (%.0f/s); floor %.1f ms: "
                    "%.1f%% over (aim: within 25%%)\n",
            what, count, unit, ms, count * 1000.0 / ms, unit, n, n * 1000.0 / ms, floorMs,
            100.0 * (ms - floorMs) / floorMs);
    };
    requests = 0;
    e.restart();
    dlg.ReadModuleCfg();
    double ms = double(e.nsecsElapsed()) / 1e6;
    if (!rec.boxes.isEmpty() || dlg.modulePage()->items.size() != items) {
        std::fprintf(stderr, "bench_modules: module page read failed\n");
        return 1;
    }
    report("module page", items, requests, ms, "items");

    requests = 0;
    e.restart();
    dlg.btnIORefresh();
    ms = double(e.nsecsElapsed()) / 1e6;
    if (!rec.boxes.isEmpty() || dlg.ui->textEdit->toPlainText().isEmpty()) {
        std::fprintf(stderr, "bench_modules: IO refresh failed\n");
        return 1;
    }
    report("IO refresh", 4 * points, requests, ms, "points");

    requests = 0;
    e.restart();
    dlg.ReadAllIOConfig();
    ms = double(e.nsecsElapsed()) / 1e6;
    if (!rec.boxes.isEmpty() || dlg.ioSettings.size() != settingModules + 2) {
        std::fprintf(stderr, "bench_modules: Read all failed\n");
        return 1;
    }
    report("Read all", settingModules * settingPoints * 4, requests, ms, "points");

    // The export against writing the same bytes with a bare QSaveFile.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.sps"));
    const QByteArray bytes = session::spListBytes(entry.devName, dlg.modules, dlg.ioSettings, true);
    dlg.ui->tableCategory->setRowCount(1);
    const int rounds = smoke ? 5 : 50;
    e.restart();
    rec.fileName = path;
    for (int i = 0; i < rounds; ++i)
        dlg.btnExportSpList();
    const double exportMs = double(e.nsecsElapsed()) / 1e6 / rounds;
    e.restart();
    for (int i = 0; i < rounds; ++i) {
        QSaveFile f(dir.filePath(QStringLiteral("bare.sps")));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            return 1;
    }
    const double bareMs = double(e.nsecsElapsed()) / 1e6 / rounds;
    std::printf("SP list export: %lld bytes, %.2f ms; bare QSaveFile %.2f ms (%.1fx)\n",
        qlonglong(bytes.size()), exportMs, bareMs, exportMs / bareMs);
    std::printf("round trip: %.3f ms\n", rttMs);
    dlg.transport->disconnectFromDevice();
    setPromptService(nullptr);
    return sim.stop() == 0 && rec.boxes.isEmpty() ? 0 : 1;
}
