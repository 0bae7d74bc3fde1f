// Device files over the session: the blocks each size asks for, what a write sends, and what the
// main window's transfer state holds after each kind of failure; reached as the file dialogs
// reach it, through the main window's route.
#include "ItemSessionDevice.h"
#include "MainWindowFixture.h"
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "editors/FileTransferChannel.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

// dev plays the device: the dialog's requestOverride hands it the request bytes, and it logs them
// as hex and answers from dev.files. Tests call the main window or DeviceFileIo, which reach this
// dialog through the globals mainWindow and currentNetConfig, then compare dev.log, the window's
// transfer fields and the recorded boxes. init and cleanup run around each data row, so what one
// row puts into dev or the window does not reach the next.
class TestSessionFiles : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    ItemSessionDevice dev;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;

    // The values run 1, 8, 15 and so on modulo 256 and repeat after 256 bytes, so data shifted by,
    // say, 100 bytes compares unequal. A size of 0 gives an empty array.
    static QByteArray pattern(int n)
    {
        QByteArray b(n, '\0');
        for (int i = 0; i < n; ++i)
            b[i] = char(i * 7 + 1);
        return b;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        appConfig().noAppPassword = false;
        rec = std::make_unique<PromptRecorder>();
        // Must be in place before the MainWindow is built, because the login is asked for during
        // construction and pressing OK there is what leaves w->accepted true. Other dialogs are
        // turned down.
        rec->dialogHandler = [](QDialog* d) {
            if (d->objectName() == QLatin1String("Login")) {
                QMetaObject::invokeMethod(d, "btnOkClick");
                return d->result();
            }
            return int(QDialog::Rejected);
        };
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        // Drops what the login left in the recorder, so that tests can compare the whole list of
        // boxes.
        rec->clear();
        dev = ItemSessionDevice();
        // 300 is 0x012c, which appears low byte first as 2c01 in the expected requests.
        dev.current = 300;
        dlg = std::make_unique<DevNetConfig>(&entry);
        // The lambda uses dev as it is at the time of the call, so a test can still change its
        // files, block size or silent requests after init.
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int ms) { return dev(info, ms); });
        dlg->currentCategoryId = 300;
        currentNetConfig = dlg.get();
    }
    void cleanup()
    {
        // The global is cleared before the dialog it points to is destroyed, so it is not left
        // dangling.
        currentNetConfig = nullptr;
        dlg.reset();
        w.reset();
        mainWindow = nullptr;
        rec.reset();
    }

    void readBlocks_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("0 bytes") << 300 << 0 << QStringList();
        // A request is 0004002c0104 with the category in 2c01, then file 5 as 0500, then the block
        // number in four bytes, low byte first. 512 bytes fill block 0 exactly, so block 1 is not
        // asked for; one byte more brings it in.
        QTest::newRow("512 bytes") << 300 << 512
                                   << QStringList { "0004002c0104"
                                                    "0500"
                                                    "00000000" };
        QTest::newRow("513 bytes") << 300 << 513
                                   << QStringList { "0004002c0104"
                                                    "0500"
                                                    "00000000",
                                          "0004002c0104"
                                          "0500"
                                          "01000000" };
        // -1 travels as ffff in the category's two bytes, and the read still succeeds.
        QTest::newRow("no current category") << -1 << 513
                                             << QStringList { "000400ffff04"
                                                              "0500"
                                                              "00000000",
                                                    "000400ffff04"
                                                    "0500"
                                                    "01000000" };
    }
    void readBlocks()
    {
        QFETCH(int, category);
        QFETCH(int, size);
        QFETCH(QStringList, sent);
        dev.files[5] = pattern(size);
        dlg->currentCategoryId = category;
        QProgressBar bar;
        // Old contents prove that the read replaces the buffer even for 0 bytes, where nothing is
        // sent and transferOk must still end up true.
        w->transferBuffer = "stale";
        w->readFileFromDevice(5, quint32(size), &bar);
        QCOMPARE(dev.log, sent);
        QVERIFY(w->transferOk);
        QCOMPARE(w->transferBuffer, pattern(size));
        QVERIFY(bar.isHidden());
        QVERIFY(rec->prompts.isEmpty());
    }

    void readFailures_data()
    {
        QTest::addColumn<int>("blockBytes");
        QTest::addColumn<QString>("silent");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("box");
        // Mend: a short block before the last would put every later byte in the wrong place,
        // so it fails the read rather than leaving 200 shifted bytes as the file.
        QTest::newRow("100 bytes a block")
            << 100 << QString() << 1
            << "Read configure file(5) block 0 holds 100 bytes, 512 expected.";
        // The silent text is the start of the request for block 1, ending at the low byte of the
        // block number. Block 0 is answered, so the failure comes with the second request.
        QTest::newRow("block 1 unanswered")
            << 512 << "0004002c0104050001" << 2 << "Read configure file(5) no return.";
    }
    void readFailures()
    {
        QFETCH(int, blockBytes);
        QFETCH(QString, silent);
        QFETCH(int, requests);
        QFETCH(QString, box);
        dev.files[5] = pattern(1000);
        dev.blockBytes = blockBytes;
        if (!silent.isEmpty())
            dev.silentOn << silent;
        w->readFileFromDevice(5, 1000, nullptr);
        QVERIFY(!w->transferOk);
        // The count proves that the read stops at the first bad block: at 100 bytes a block, block
        // 1 is not asked for.
        QCOMPARE(dev.log.size(), requests);
        QCOMPARE(rec->texts(), QStringList { box });
        // The dialogs' read reports the failure once more in its own words.
        rec->clear();
        QVERIFY(!DeviceFileIo::readFromDevice(5, 1000, nullptr));
        QCOMPARE(rec->texts().last(), QStringLiteral("Read device file failed."));
    }

    // The size the item states bounds the blocks asked, not the bytes kept: a device holding
    // less gives the file it holds, and the read succeeds.
    void lastBlockShortOrLong_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("kept");
        // 1000 bytes mean two requests whatever the device holds. Here block 0 brings 512 bytes
        // and block 1 the remaining 88; a short block is accepted because it is the last one.
        QTest::newRow("600 of 1000 bytes") << 600 << 600;
        QTest::newRow("512 of 1000: the last block is empty") << 512 << 512;
        // Both blocks come back full, 1024 bytes, and the last 24 are dropped.
        QTest::newRow("1024 for 1000: cut to the size") << 1024 << 1000;
    }
    void lastBlockShortOrLong()
    {
        QFETCH(int, held);
        QFETCH(int, kept);
        dev.files[5] = pattern(held);
        w->readFileFromDevice(5, 1000, nullptr);
        QVERIFY(w->transferOk);
        QCOMPARE(w->transferBuffer, pattern(kept));
        QCOMPARE(dev.log.size(), 2);
        QVERIFY(rec->prompts.isEmpty());
        // The dialogs show and export what arrived.
        const std::optional<QByteArray> read = DeviceFileIo::readFromDevice(5, 1000, nullptr);
        QVERIFY(read);
        QCOMPARE(*read, pattern(kept));
        QVERIFY(rec->prompts.isEmpty());
    }

    void write()
    {
        w->transferBuffer = pattern(1000);
        QProgressBar bar;
        w->writeFileToDevice(5, &bar);
        // 1000 bytes go out as blocks of 512 and 488, followed by one request for the file's
        // information.
        QCOMPARE(dev.log.size(), 3);
        // A write carries a byte count after the block number, low byte first: 0002 is 0x0200, or
        // 512. The header is 14 bytes, so 28 hex digits, and each data byte adds two more.
        QCOMPARE(dev.log[0].left(28),
            QStringLiteral("0104002c0104"
                           "0500"
                           "00000000"
                           "0002"));
        QCOMPARE(dev.log[0].size(), 28 + 2 * 512);
        // e801 is 0x01e8, or 488, what remains of 1000 after the first block.
        QCOMPARE(dev.log[1].left(28),
            QStringLiteral("0104002c0104"
                           "0500"
                           "01000000"
                           "e801"));
        QCOMPARE(dev.log[1].size(), 28 + 2 * 488);
        QCOMPARE(dev.log[2],
            QStringLiteral("0004002c0103"
                           "0500"));
        QVERIFY(w->transferOk);
        // This is the answer to the third request, kept as the device sent it.
        QCOMPARE(w->transferInfo, QStringLiteral("{\"size\":1000,\"file\":5}"));
        QCOMPARE(dev.files[5], pattern(1000));
        QVERIFY(bar.isHidden());
        QVERIFY(rec->prompts.isEmpty());
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("silent");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("box");
        // The write breaks off at its second block, so the information request is not reached and
        // transferInfo keeps its earlier text.
        QTest::newRow("block 1 unanswered: the old information stays")
            << "0104002c0104050001" << false << "previous"
            << "Read configure file(5) no return.";
        // All the data has arrived by then, so transferOk stays true; the old information no
        // longer fits the file and is cleared.
        QTest::newRow("information unanswered after a whole write")
            << "0004002c0103" << true << ""
            << "Read file(5) info no return.";
    }
    void writeFailures()
    {
        QFETCH(QString, silent);
        QFETCH(bool, ok);
        QFETCH(QString, info);
        QFETCH(QString, box);
        dev.silentOn << silent;
        w->transferBuffer = pattern(1000);
        w->transferInfo = QStringLiteral("previous");
        w->writeFileToDevice(5, nullptr);
        QCOMPARE(w->transferOk, ok);
        QCOMPARE(w->transferInfo, info);
        QCOMPARE(rec->texts(), QStringList { box });
    }

    void emptyWriteSendsNothing()
    {
        QString info = QStringLiteral("x");
        // The caller's text is emptied although the write is turned down, so the "x" from before
        // cannot pass for the device's answer.
        QVERIFY(!DeviceFileIo::writeToDevice(5, QByteArray(), nullptr, &info));
        QVERIFY(dev.log.isEmpty());
        QVERIFY(info.isEmpty());
        QCOMPARE(rec->texts(),
            QStringList { "An empty file cannot be written to the device; nothing was sent." });
    }
};

// The class is declared in this .cpp, so the moc output for its Q_OBJECT has to be included below
// it.
QTEST_MAIN(TestSessionFiles)
#include "tst_sessionfiles.moc"
