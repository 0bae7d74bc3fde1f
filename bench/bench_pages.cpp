// Reading the pages of a 300-item category, and a 1 MiB device file read and written, through
// the session against the simulated device on loopback, beside their floors from the same run:
// the number of requests times the mean round trip of an echoed 'S' request of like size on the
// same session.
//   bench_pages [--smoke]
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

QString pki(const char* name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + QLatin1String(name);
}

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
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int mainItems = smoke ? 15 : 150, subItems = smoke ? 15 : 150;
    const int fileSize = smoke ? 64 * 1024 : 1024 * 1024;
    const int rounds = smoke ? 1 : 3;
    if (qEnvironmentVariableIsEmpty("QUORIN_DEVSIM"))
        qputenv("QUORIN_DEVSIM", QUORIN_DEVSIM_PATH);

    const QJsonObject category { { "id", 7 }, { "name", "net" }, { "nameEn", "Net" },
        { "mainItems", mainItems },
        { "subs",
            QJsonArray { QJsonObject { { "selector", 0 },
                { "types",
                    QJsonArray { QJsonObject {
                        { "id", 0 }, { "nameEn", "Zero" }, { "items", subItems } } } } } } } };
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
        { "items", items },
        { "replies",
            QJsonArray {
                // The shapes of a read block (short request, 512 bytes back) and a write block
                // (512 bytes out, the head back), in groups the pages never use.
                QJsonObject { { "class", "S" }, { "match", "000402" },
                    { "info", QString::fromLatin1(QByteArray(512, 'r').toHex()) } },
                QJsonObject { { "class", "S" }, { "match", "000403" }, { "info", "" } } } } };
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
    // must not end a wait.
    Timeouts::setScalePercent(500);

    DeviceEntry entry;
    entry.ipv4 = QStringLiteral("127.0.0.1");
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
    dlg.moduleQuery = [] {};
    dlg.ui->btnConnect->click();
    if (!dlg.transport->waitForLogin(3000)) {
        std::fprintf(
            stderr, "bench_pages: no session: %s\n", qPrintable(dlg.transport->lastError()));
        return 1;
    }
    dlg.devDetect();
    dlg.categoryClick(0, 1);
    if (dlg.currentCategoryId != 7) {
        std::fprintf(stderr, "bench_pages: the category was not selected\n");
        return 1;
    }
    SessionTransport* t = dlg.transport;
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

    // An echo of the DIO group, which the device sends back whole, like the item requests; and
    // requests shaped like the file blocks.
    const QByteArray shortEcho = QByteArray::fromHex("000401000001");
    const QByteArray readShape = QByteArray::fromHex("000402000004") + QByteArray(6, '\0');
    const QByteArray writeShape = QByteArray::fromHex("000403000004") + QByteArray(520, 'w');
    const auto echoTrip = [&](const QByteArray& info, int n) {
        QElapsedTimer e;
        e.start();
        for (int i = 0; i < n; ++i)
            if (!t->sendAndWait(SessionTransport::kClassS, info, 1000).ok())
                return -1.0;
        return msSince(e) / n;
    };

    const int itemRequests = 2 * (mainItems + subItems);
    const int blocks = (fileSize - 1) / 512 + 1;
    const QByteArray content(fileSize, 'c');
    double bestShow = 1e300;
    double bestRead = 1e300, bestFileRead = 1e300, bestFileWrite = 1e300;
    double bestShort = 1e300, bestReadTrip = 1e300, bestWriteTrip = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer e;
        e.start();
        dlg.btnReadConfig();
        bestRead = qMin(bestRead, msSince(e));
        if (dlg.pageLayer()->page(0)->items.size() != mainItems
            || dlg.pageLayer()->page(1)->items.size() != subItems) {
            std::fprintf(stderr, "bench_pages: the pages were not read\n");
            return 1;
        }
        // Each floor is measured beside what it bounds: the simulator slows as its state grows.
        const double s = echoTrip(shortEcho, itemRequests);
        if (s < 0) {
            std::fprintf(stderr, "bench_pages: an echo failed\n");
            return 1;
        }
        // The grid's own share: both pages shown again, no request.
        e.restart();
        dlg.pageLayer()->page(0)->showItems();
        dlg.pageLayer()->page(1)->showItems();
        bestShow = qMin(bestShow, msSince(e));
        QByteArray out;
        QString error;
        e.restart();
        if (!session::readFileBlocks(request, 7, 1, quint32(fileSize), out, error)) {
            std::fprintf(stderr, "bench_pages: file read: %s\n", qPrintable(error));
            return 1;
        }
        bestFileRead = qMin(bestFileRead, msSince(e));
        e.restart();
        if (!session::writeFileBlocks(request, 7, 1, content, error)) {
            std::fprintf(stderr, "bench_pages: file write: %s\n", qPrintable(error));
            return 1;
        }
        bestFileWrite = qMin(bestFileWrite, msSince(e));
        const double r = echoTrip(readShape, blocks);
        const double w = echoTrip(writeShape, blocks);
        if (r < 0 || w < 0) {
            std::fprintf(stderr, "bench_pages: an echo failed\n");
            return 1;
        }
        bestShort = qMin(bestShort, s);
        bestReadTrip = qMin(bestReadTrip, r);
        bestWriteTrip = qMin(bestWriteTrip, w);
    }
    const double readFloor = itemRequests * bestShort;
    const double readFileFloor = blocks * bestReadTrip;
    const double writeFileFloor = blocks * bestWriteTrip;
    const double mb = double(fileSize) / (1024.0 * 1024.0);
    std::printf("Read configure of %d items (%d main, %d sub): %d requests\n", mainItems + subItems,
        mainItems, subItems, itemRequests);
    std::printf("  wall %.1f ms, %.0f items/s; floor %d x %.3f ms = %.1f ms; ratio %.3f "
                "(aim: at most 1.25)\n",
        bestRead, (mainItems + subItems) / (bestRead / 1000), itemRequests, bestShort, readFloor,
        bestRead / readFloor);
    std::printf("  of which showing the two pages' rows: %.1f ms; without it ratio %.3f\n",
        bestShow, (bestRead - bestShow) / readFloor);
    std::printf("Device file of %d bytes, %d blocks\n", fileSize, blocks);
    std::printf("  read  %.1f ms, %.2f MB/s; floor %d x %.3f ms = %.1f ms; ratio %.3f\n",
        bestFileRead, mb / (bestFileRead / 1000), blocks, bestReadTrip, readFileFloor,
        bestFileRead / readFileFloor);
    std::printf("  write %.1f ms, %.2f MB/s; floor %d x %.3f ms = %.1f ms; ratio %.3f\n",
        bestFileWrite, mb / (bestFileWrite / 1000), blocks, bestWriteTrip, writeFileFloor,
        bestFileWrite / writeFileFloor);
    dlg.transport->disconnectFromDevice();
    return sim.stop() == 0 ? 0 : 1;
}
