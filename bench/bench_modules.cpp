// The "IO state" and "IO configure" tabs against the simulated device on loopback: a module page
// of 255 items, an IO value refresh of 4 x 500 points and "Read all" of 8 modules x 32 points per
// kind with 6 settings each, each beside its floor from the same run: a bare client replaying the
// operation's own request frames to the same device. The SP list export of that store beside a
// bare QSaveFile of the same bytes.
//   bench_modules [--smoke] [--rounds N]
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Wait.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QJsonArray>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

using bench::pki;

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
    const bench::Options options = bench::Options::parse(app.arguments());
    const bool smoke = options.smoke;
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
    // A busy machine makes answers late, not wrong: no request of a run may time out, so every
    // limit of one second gets the bound a test gives what must happen (30 s).
    Timeouts::setScalePercent(3000);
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
    bench::SessionComparison cmp(
        "bench_modules", dlg.transport, entry.ConfigPort, "secret", options);
    if (!cmp.connectFloor())
        return 1;
    dlg.devDetect();
    dlg.ui->tableModule->setCurrentCell(1, 0);
    dlg.moduleClick(1, 0);
    bool ok = cmp.compare(QStringLiteral("Module page of %1 items").arg(items), [&](QString* e) {
        dlg.ReadModuleCfg();
        if (!rec.boxes.isEmpty() || dlg.modulePage()->items.size() != items) {
            *e = QStringLiteral("module page read failed: ") + rec.boxes.join(QLatin1Char('|'));
            return false;
        }
        return true;
    });
    ok = ok
        && cmp.compare(QStringLiteral("IO refresh of 4 x %1 points").arg(points), [&](QString* e) {
               dlg.btnIORefresh();
               if (!rec.boxes.isEmpty() || dlg.ui->textEdit->toPlainText().isEmpty()) {
                   *e = QStringLiteral("IO refresh failed: ") + rec.boxes.join(QLatin1Char('|'));
                   return false;
               }
               return true;
           });
    ok = ok
        && cmp.compare(QStringLiteral("Read all of %1 modules x 4 x %2 points")
                           .arg(settingModules)
                           .arg(settingPoints),
            [&](QString* e) {
                dlg.ReadAllIOConfig();
                if (!rec.boxes.isEmpty() || dlg.ioSettings.size() != settingModules + 2) {
                    *e = QStringLiteral("Read all failed: ") + rec.boxes.join(QLatin1Char('|'));
                    return false;
                }
                return true;
            });
    if (!ok)
        return 1;

    // The export against writing the same bytes with a bare QSaveFile.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.sps"));
    const QByteArray bytes = session::spListBytes(entry.devName, dlg.modules, dlg.ioSettings, true);
    dlg.ui->tableCategory->setRowCount(1);
    rec.fileName = path;
    const int writes = smoke ? 5 : 50;
    ok = bench::alternate(QStringLiteral("bench_modules: SP list export of %1 bytes, %2 times")
                              .arg(bytes.size())
                              .arg(writes),
        options.rounds,
        { { QStringLiteral("tool"),
              [&](QString* e) {
                  for (int i = 0; i < writes; ++i)
                      dlg.btnExportSpList();
                  if (!rec.boxes.isEmpty()) {
                      *e = rec.boxes.join(QLatin1Char('|'));
                      return false;
                  }
                  return true;
              } },
            { QStringLiteral("bare QSaveFile"), [&](QString* e) {
                 for (int i = 0; i < writes; ++i) {
                     QSaveFile f(dir.filePath(QStringLiteral("bare.sps")));
                     if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()
                         || !f.commit()) {
                         *e = f.errorString();
                         return false;
                     }
                 }
                 return true;
             } } });
    dlg.transport->disconnectFromDevice();
    setPromptService(nullptr);
    return ok && sim.stop() == 0 && rec.boxes.isEmpty() ? 0 : 1;
}
