// Reading the pages of a 300-item category, and a 1 MiB device file read and written, through
// the session against the simulated device on loopback, each beside its floor from the same run:
// a bare client replaying the operation's own request frames to the same device.
//   bench_pages [--smoke] [--rounds N]
#include "BenchSession.h"
#include "DevsimProcess.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "session/SessionItemChannel.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>

#include <cstdio>

namespace {

const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

using bench::pki;

// Builds n items of two bytes each, numbered from 0. With selectorFirst, item 0 becomes the
// selector: hidden, with the value 0000, which equals the id 0 of the only sub type in the
// catalogue. The other items are visible and hold 3412.
QJsonArray itemList(int n, bool selectorFirst)
{
    QJsonArray a;
    for (int i = 0; i < n; ++i) {
        const bool selector = selectorFirst && i == 0;
        a.append(QJsonObject { { "nameEn", QStringLiteral("Item %1").arg(i) }, { "type", 4 },
            { "length", 2 }, { "valueHex", selector ? "0000" : "3412" },
            { "hidden", selector ? 1 : 0 } });
    }
    return a;
}

double msSince(const QElapsedTimer& t)
{
    // Nanoseconds divided by 1e6 keep the fraction of a millisecond that elapsed() would drop.
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bench::Options options = bench::Options::parse(app.arguments());
    const bool smoke = options.smoke;
    // The full run reads 150 + 150 = 300 items, the smoke run 15 + 15 = 30. Both counts go into
    // the catalogue and into the item lists, and the check after each read compares the pages with
    // them.
    const int mainItems = smoke ? 15 : 150, subItems = smoke ? 15 : 150;
    const int fileSize = smoke ? 64 * 1024 : 1024 * 1024;
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    // The catalogue describes the category: its number of main items and, for selector 0, a type
    // with the id 0 and its own number of items. These counts must agree with the lists built in
    // items below.
    const QJsonObject category { { "id", 7 }, { "name", "net" }, { "nameEn", "Net" },
        { "mainItems", mainItems },
        { "subs",
            QJsonArray { QJsonObject { { "selector", 0 },
                { "types",
                    QJsonArray { QJsonObject {
                        { "id", 0 }, { "nameEn", "Zero" }, { "items", subItems } } } } } } } };
    // The values behind the catalogue, tied to it by the category id 7. The file's category 7 and
    // id 1 are the pair passed to readFileBlocks and writeFileBlocks further down.
    const QJsonObject items {
        { "categories",
            QJsonArray { QJsonObject { { "id", 7 }, { "main", itemList(mainItems, true) },
                { "subs", QJsonArray { QJsonArray { itemList(subItems, false) } } } } } },
        { "files",
            QJsonArray { QJsonObject { { "category", 7 }, { "id", 1 }, { "size", fileSize } } } }
    };
    const QJsonObject tls { { "cert", pki("device.pem") }, { "key", pki("device.key") },
        { "clientCa", pki("ca.pem") }, { "categories", 1 },
        { "catalogue", QJsonObject { { "categories", QJsonArray { category } } } },
        { "items", items } };
    // No TLS port is given here. The port in use is read back from the simulator once it has
    // started.
    const QJsonObject description { { "devices",
        QJsonArray { QJsonObject {
            { "uid", kUid }, { "configPort", 0 }, { "password", "secret" }, { "tls", tls } } } } };
    DevsimProcess sim;
    if (!sim.start(description, QString(),
            { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1") })) {
        std::fprintf(stderr, "bench_pages: %s\n", qPrintable(sim.lastError));
        return 1;
    }
    AppConfig& cfg = appConfig();
    cfg.caPath = pki("ca.pem").toUtf8();
    cfg.cliCertPath = pki("client.pem").toUtf8();
    cfg.cliKeyPath = pki("client.key").toUtf8();
    cfg.svrCertPath = pki("svrcert.pem").toUtf8();
    cfg.connectTimeout = 2;
    cfg.debugLevel = 1; // a click selects without reading: the read is timed by itself
    // The simulator writes its whole state (every request's hex) while it runs; a slow write
    // must not end a wait (one second becomes 30 s).
    Timeouts::setScalePercent(3000);

    DeviceEntry entry;
    entry.ipv4 = QStringLiteral("127.0.0.1");
    // QJson gives an undefined value for a missing key instead of failing, so a gap anywhere in
    // this chain ends as port 0 and shows up as a failed connection.
    entry.ConfigPort = quint16(sim.device(kUid)
                                   .value(QStringLiteral("tls"))
                                   .toObject()
                                   .value(QStringLiteral("port"))
                                   .toInt());
    entry.password = "secret";
    entry.utf8Names = 1;
    entry.sameWithCurrent = 1;
    // The dialog gets the address of entry, which is declared first and so is destroyed after it.
    DevNetConfig dlg(&entry);
    dlg.setDeviceTextsUtf8(true);
    dlg.moduleQuery = [] {};
    dlg.ui->btnConnect->click();
    if (!dlg.transport->waitForLogin(3000)) {
        std::fprintf(
            stderr, "bench_pages: no session: %s\n", qPrintable(dlg.transport->lastError()));
        return 1;
    }
    dlg.devDetect();
    dlg.categoryClick(0, 1);
    // The catalogue gave the category the id 7, so this shows that the click landed on it. Without
    // a selected category the timed read below would have nothing to fetch.
    if (dlg.currentCategoryId != 7) {
        std::fprintf(stderr, "bench_pages: the category was not selected\n");
        return 1;
    }
    SessionTransport* t = dlg.transport;
    // Adapts sendAndWait to the reply type that the file block functions take. A device error
    // keeps its own outcome, and every other failure becomes NoReply. The lambda holds the
    // transport's pointer, so it must not be used after dlg is gone.
    const SessionRequest request = [t](const QByteArray& info, int ms) {
        const SessionTransport::RequestOutcome o
            = t->sendAndWait(SessionTransport::kClassS, info, ms);
        SessionReply r;
        r.outcome = o.ok()                                             ? SessionReply::Success
            : o.status == SessionTransport::RequestStatus::DeviceError ? SessionReply::ErrorCode
                                                                       : SessionReply::NoReply;
        r.code = o.code;
        r.info = o.info;
        return r;
    };

    bench::SessionComparison cmp("bench_pages", t, entry.ConfigPort, "secret", options);
    // The floor client needs its own session with the device before the first compare.
    if (!cmp.connectFloor())
        return 1;
    const QString readTitle = QStringLiteral("Read configure of %1 items (%2 main, %3 sub)")
                                  .arg(mainItems + subItems)
                                  .arg(mainItems)
                                  .arg(subItems);
    bool ok = cmp.compare(readTitle, [&](QString* e) {
        dlg.btnReadConfig();
        // Page 0 holds the main items and page 1 the sub items. Both sizes must match, or the
        // round fails instead of timing a partial read.
        if (dlg.pageLayer()->page(0)->items.size() != mainItems
            || dlg.pageLayer()->page(1)->items.size() != subItems) {
            *e = QStringLiteral("the pages were not read");
            return false;
        }
        return true;
    });
    if (!ok)
        return 1;
    // The grid's own share of the read: both pages shown again, no request.
    QElapsedTimer e;
    e.start();
    // Works on the items that the last read left in the two pages, so it has to follow the compare
    // above.
    dlg.pageLayer()->page(0)->showItems();
    dlg.pageLayer()->page(1)->showItems();
    std::printf("  of which showing the two pages' rows: %.1f ms\n", msSince(e));

    // Rounds up to whole blocks of 512 bytes: 1048576 bytes give 1048575 / 512 + 1 = 2047 + 1 =
    // 2048, and the smoke run's 65536 give 128. The number is used in the titles only.
    const int blocks = (fileSize - 1) / 512 + 1;
    ok = cmp.compare(
        QStringLiteral("Device file read, %1 bytes in %2 blocks").arg(fileSize).arg(blocks),
        [&](QString* error) {
            QByteArray out;
            if (!session::readFileBlocks(request, 7, 1, quint32(fileSize), out, *error))
                return false;
            // A read that reports success must also have delivered the full length to count.
            if (out.size() != fileSize) {
                *error = QStringLiteral("%1 bytes read").arg(out.size());
                return false;
            }
            return true;
        });
    if (!ok)
        return 1;
    // As long as the simulated file, so the write covers the same number of blocks as the read.
    const QByteArray content(fileSize, 'c');
    ok = cmp.compare(
        QStringLiteral("Device file write, %1 bytes in %2 blocks").arg(fileSize).arg(blocks),
        [&](QString* error) { return session::writeFileBlocks(request, 7, 1, content, *error); });
    if (!ok)
        return 1;
    dlg.transport->disconnectFromDevice();
    // The simulator's own exit status decides the result too: a run whose figures were all printed
    // still fails if the simulator ends with an error.
    return sim.stop() == 0 ? 0 : 1;
}
