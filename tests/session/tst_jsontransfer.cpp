// The JSON configuration export and template import of the session dialog against a device
// played in-process: block reads and writes, the size bound, the template file checks, the
// confirmation in between and the saved export.
#include "FileSizeLimit.h"
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/CfgFrame.h"
#include "core/WaitForm.h"
#include "session/ConfirmJsonCfg.h"
#include "session/DevNetConfig.h"
#include "session/JsonConfigTransfer.h"
#include "ui_ConfirmJsonCfg.h"
#include "ui_DevNetConfig.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

// Reads a little-endian u32 at a byte offset with no bounds check, so the request must hold at
// least at + 4 bytes: 14 for a read request, whose length stands at offset 10.
quint32 le32(const QByteArray& d, int at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}

// The device's side, from the request layouts: head 00 04 00 index(2) 0D, then u32 block and
// u32 length; writes are put together by block, the apply takes them.
struct JsonDevice
{
    // Answers both the size request and the reads; block n starts at byte n * 512.
    QByteArray document;
    qint64 reportedSize = -1; // -1: the document's size
    // Keys are lower-case hex, as toHex() writes it. A longer prefix narrows the match:
    // 00040001000d01 hits the reads whose block number starts with byte 01, while 00040001000d
    // would hit every read.
    QMap<QString, SessionReply::Outcome> outcomeOn; // request hex prefix -> outcome
    QMap<QString, int> codeOn;
    // A block without an entry has delta 0 and is answered at the length asked, as far as the
    // document reaches.
    QMap<quint32, int> blockDelta; // read block -> bytes more (or fewer) than asked
    QStringList log; // every request as hex (write data left out)
    // Bytes collected from the writes. They stay after an apply, until the next write of block 0
    // clears them.
    QByteArray written;
    int applies = 0;
    QByteArray applied;

    // Logs the request first, then looks for a planned failure, and only then acts. A request made
    // to fail therefore shows in the log but changes neither written nor applies.
    SessionReply operator()(const QByteArray& info, int)
    {
        const QString hex = QString::fromLatin1(info.toHex());
        // Of a write, 28 hex digits are kept: 14 bytes, made up of the 6-byte head, the block and
        // the length.
        log << (hex.startsWith(QLatin1String("00040002000d")) ? hex.left(28) : hex);
        SessionReply r;
        // Outcomes are looked up before codes, so a request that matches both maps gets the
        // outcome.
        for (auto it = outcomeOn.cbegin(); it != outcomeOn.cend(); ++it) {
            if (hex.startsWith(it.key())) {
                r.outcome = it.value();
                return r;
            }
        }
        for (auto it = codeOn.cbegin(); it != codeOn.cend(); ++it) {
            if (hex.startsWith(it.key())) {
                r.outcome = SessionReply::ErrorCode;
                r.code = it.value();
                return r;
            }
        }
        r.outcome = SessionReply::Success;
        // A successful reply repeats the request's 6-byte head, and any data follows from byte 6.
        r.info = info.left(6);
        // Only the low byte of the index is looked at: 0 asks the size, 1 reads a block, 2 writes
        // one, 3 applies.
        const int index = quint8(info[3]);
        if (index == 0) {
            // A reportedSize of 0 or more replaces the true size, so a test can claim 16 MiB
            // without building such a document.
            const quint32 size
                = quint32(reportedSize >= 0 ? reportedSize : qint64(document.size()));
            r.info.append(reinterpret_cast<const char*>(&size), 4); // little-endian host
        } else if (index == 1) {
            const quint32 block = le32(info, 6);
            const int length = int(le32(info, 10)) + blockDelta.value(block);
            // mid() stops at the end of the document, so a read past it comes back short, without
            // an error code.
            r.info += document.mid(qsizetype(block) * 512, length);
            // A surplus has to be made up when the document has no more bytes. With 514 bytes and
            // delta 1, block 1 is asked for 2, length becomes 3, mid() gives 2, and one blank
            // fills the reply to 9 bytes.
            if (blockDelta.value(block) > 0)
                r.info = r.info.leftJustified(6 + length, ' ');
        } else if (index == 2) {
            const quint32 block = le32(info, 6);
            // Block 0 begins a new transfer, so leftovers of an earlier one cannot mix into it.
            if (block == 0)
                written.clear();
            // Cutting back to the block's start makes a repeated block replace its first copy
            // instead of being added behind it. For full blocks sent in order the size already
            // fits.
            written.resize(qsizetype(block) * 512);
            written += info.mid(14);
        } else if (index == 3) {
            ++applies;
            // Keeps the bytes as they stood at the apply, apart from any later write.
            applied = written;
        }
        return r;
    }
};

// A valid template well below 512 bytes, for tests where its content does not matter.
const QByteArray kSmallTemplate
    = "{\"config\":{\"section_Config\":{\"host name\":\"h\",\"DHCP\":1}}}";

// The compact text is 189 bytes, so a correctly stated size takes a single read block. Tests that
// count requests or name the failing block rely on it staying below 512 bytes.
QByteArray deviceDocument()
{
    const QJsonObject section { { "host name", "dev-a" }, { "host ip", "192.168.1.10" },
        { "net mask", "255.255.255.0" }, { "gate way", "192.168.1.1" }, { "DHCP", 0 },
        { "BacnetID", 1001 }, { "EnableBacnet", 1 } };
    const QJsonObject config { { "section_Config", section }, { "other", "device's" } };
    return QJsonDocument(QJsonObject { { "config", config } }).toJson(QJsonDocument::Compact);
}

// Replaces an existing file, since WriteOnly truncates, and reports a short write as failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file gives a marker text instead of an empty array, so it cannot be mistaken for
// an empty file in a comparison.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test gets a fresh dialog whose requests go to the JsonDevice member instead of the network.
// A test first sets the device's document and planned failures, queues the path the file chooser
// is to return, then triggers an export or import. Afterwards it checks three records: the boxes
// in rec, the requests in device.log and the files in dir.
class TestJsonTransfer : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<QTemporaryDir> dir;
    // The dialog gets this entry's address, so it is declared before dlg and outlives it.
    DeviceEntry entry;
    JsonDevice device;
    std::unique_ptr<DevNetConfig> dlg;

    void makeDialog()
    {
        // Starts from default values, so nothing a previous test set in the entry carries over.
        // Version 4 is needed for the JSON menu; a version 3 entry gets none.
        entry = DeviceEntry();
        entry.version = 4;
        entry.ipv4 = QStringLiteral("127.0.0.1");
        dlg = std::make_unique<DevNetConfig>(&entry);
        // The lambda reaches the device through this, not through a copy, so tests can still
        // change document or failures after the dialog is built and can read the log afterwards.
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int ms) { return device(info, ms); });
    }
    QString path(const QString& name) const { return dir->filePath(name); }
    // Texts and titles of the boxes shown (file choosers and dialog runs left out).
    QStringList texts() const
    {
        QStringList l;
        // Only "info" and "message" prompts count; the file chooser is recorded too, with kind
        // "save" on export, and would spoil the comparisons with an empty list.
        for (const auto& p : rec->prompts)
            if (p.kind == QLatin1String("info") || p.kind == QLatin1String("message"))
                l << p.text;
        return l;
    }
    // Uses the same filter as texts(), so entry i of both lists belongs to the same box.
    QStringList titles() const
    {
        QStringList l;
        for (const auto& p : rec->prompts)
            if (p.kind == QLatin1String("info") || p.kind == QLatin1String("message"))
                l << p.title;
        return l;
    }
    // The confirmation is answered by its OK button.
    void confirmWithOk()
    {
        // Clicks the real button and returns the dialog's own result, so a click that does not
        // accept the dialog is not reported as accepted. A dialog of another type is rejected.
        rec->dialogHandler = [](QDialog* d) {
            auto* c = qobject_cast<ConfirmJsonCfg*>(d);
            if (!c)
                return int(QDialog::Rejected);
            c->ui->btnOk->click();
            return c->result();
        };
    }

private slots:
    // Qt Test runs this before every test function and every data row. The recorder stands before
    // the dialog is built, and the device is reset so that log, failures and written bytes start
    // empty.
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
        dir = std::make_unique<QTemporaryDir>();
        device = JsonDevice();
        makeDialog();
    }
    void cleanup()
    {
        // The dialog goes first, while the recorder, and the directory its files are in, still
        // exist.
        dlg.reset();
        rec.reset();
        dir.reset();
    }

    // The two frames differ in the index digit, 0 against 3, and in the last four digits, which
    // drop by the same 3 from FB48 to FB45.
    void requestFrames_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("size") << session::jsonSizeRequest()
                              << QByteArray("~01000053400C00040000000DFB48\r");
        QTest::newRow("apply") << session::jsonApplyRequest()
                               << QByteArray("~01000053400C00040003000DFB45\r");
    }
    void requestFrames()
    {
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, frame);
        // Only CID2 is set; the other header fields keep their defaults, which the expected frames
        // therefore pin as well.
        CfgFrameHeader h;
        h.CID2 = 0x53;
        QCOMPARE(h.encodeCfgFrame(info), frame);
    }

    // Pins the byte order and the block numbering from 0. The write request takes its length from
    // the data: "ab" gives 02000000, followed by the bytes 6162.
    void blockRequests()
    {
        QCOMPARE(session::jsonReadBlockRequest(1, 1).toHex(),
            QByteArray("00040001000d0100000001000000"));
        QCOMPARE(session::jsonWriteBlockRequest(2, "ab").toHex(),
            QByteArray("00040002000d02000000020000006162"));
    }

    // Sizes around the 512-byte edge. The last read asks only for the rest: 513 bytes are 512 from
    // block 0 (length bytes 00020000) and 1 from block 1. An exact multiple gets no extra empty
    // read, and size 0 no read at all.
    void readsInBlocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("0") << 0 << QStringList();
        QTest::newRow("1") << 1 << QStringList { "00040001000d0000000001000000" };
        QTest::newRow("512") << 512 << QStringList { "00040001000d0000000000020000" };
        QTest::newRow("513") << 513
                             << QStringList { "00040001000d0000000000020000",
                                    "00040001000d0100000001000000" };
        QTest::newRow("1025") << 1025
                              << QStringList { "00040001000d0000000000020000",
                                     "00040001000d0100000000020000",
                                     "00040001000d0200000001000000" };
    }
    void readsInBlocks()
    {
        QFETCH(int, size);
        QFETCH(QStringList, reads);
        QByteArray doc(size, 'x');
        // The letters repeat every 26 bytes, which does not divide 512: block 1 starts with 's',
        // not 'a'. Blocks joined in the wrong order would therefore show.
        for (int i = 0; i < size; ++i)
            doc[i] = char('a' + i % 26);
        device.document = doc;
        const QByteArray got = dlg->readJsonConfig();
        QCOMPARE(got, doc);
        // The whole log is compared, so a repeated, missing or reordered request fails the test
        // too.
        QCOMPARE(device.log, QStringList { "00040000000d" } + reads);
        QVERIFY(rec->prompts.isEmpty());
        QVERIFY(dlg->waitForm->isHidden());
    }

    // The document has 514 bytes, so a full read takes three requests: the size, block 0 with 512
    // bytes and block 1 with 2. The messages count blocks from 1, so the request for block 1 is
    // "block 2" in the text.
    void readFailures_data()
    {
        QTest::addColumn<QString>("noReplyOn");
        QTest::addColumn<int>("codeOnBlock2");
        QTest::addColumn<qint64>("reportedSize");
        QTest::addColumn<int>("block1Delta");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("text");
        QTest::newRow("size no reply") << "00040000000d" << 0 << qint64(-1) << 0 << 1
                                       << "Query device json configure no return.";
        QTest::newRow("block 2 no reply") << "00040001000d01" << 0 << qint64(-1) << 0 << 3
                                          << "Read device json configure block 2 no return.";
        QTest::newRow("block 2 code") << "" << 5 << qint64(-1) << 0 << 3
                                      << "Read device json configure block 2 return error code 5.";
        QTest::newRow("short slice") << "" << 0 << qint64(-1) << -1 << 3
                                     << "Read device json configure block 2 returned 1 data "
                                        "bytes, 2 asked.";
        QTest::newRow("long slice") << "" << 0 << qint64(-1) << 1 << 3
                                    << "Read device json configure block 2 returned 3 data "
                                       "bytes, 2 asked.";
        // One byte above 16 MiB is refused on the size reply alone, so one request is logged.
        QTest::newRow("size above the bound")
            << "" << 0 << qint64(16 * 1024 * 1024 + 1) << 0 << 1
            << "The device reports a configuration of 16777217 bytes, more than the 16777216 "
               "bytes this tool reads.";
        // Exactly 16 MiB passes the check. The unanswered first block then ends the read after two
        // requests, which keeps the test from transferring 16 MiB.
        QTest::newRow("size at the bound is asked")
            << "00040001000d00" << 0 << qint64(16 * 1024 * 1024) << 0 << 2
            << "Read device json configure block 1 no "
               "return.";
    }
    void readFailures()
    {
        QFETCH(QString, noReplyOn);
        QFETCH(int, codeOnBlock2);
        QFETCH(qint64, reportedSize);
        QFETCH(int, block1Delta);
        QFETCH(int, requests);
        QFETCH(QString, text);
        device.document = QByteArray(514, 'j');
        device.reportedSize = reportedSize;
        // An empty prefix would match every request, so it is not entered.
        if (!noReplyOn.isEmpty())
            device.outcomeOn.insert(noReplyOn, SessionReply::NoReply);
        if (codeOnBlock2)
            device.codeOn.insert(QStringLiteral("00040001000d01"), codeOnBlock2);
        if (block1Delta)
            device.blockDelta.insert(1, block1Delta);
        // An empty result alone does not tell a failure from a device of size 0; the text and
        // title of the box do.
        QVERIFY(dlg->readJsonConfig().isEmpty());
        QCOMPARE(device.log.size(), requests);
        QCOMPARE(texts(), QStringList { text });
        QCOMPARE(titles(), QStringList { "Error" });
        QVERIFY(dlg->waitForm->isHidden());
    }

    // Calls the session function directly, with no dialog. The reply is the 6-byte head and 3
    // bytes, 9 in all, where the u32 size needs 10.
    void shortSizeReply()
    {
        const SessionRequest req = [](const QByteArray& info, int) {
            SessionReply r;
            r.outcome = SessionReply::Success;
            r.info = info + QByteArray(3, '\0');
            return r;
        };
        QByteArray out;
        QString error;
        QVERIFY(!session::readJsonDocument(req, {}, {}, out, error));
        QCOMPARE(error,
            QStringLiteral("Query device json configure reply too short (9 bytes, 10 expected)."));
    }

    // A repaint per block, or per percent, costs more than the block's round trip: the bar moves
    // at most every 50 ms, and at the start.
    void barMovesOnTheClock()
    {
        // 6 bytes before the filler, 1048576 of filler and 2 after make 1048584: 2048 full blocks
        // and a last one of 8 bytes.
        QByteArray big = "{\"a\":\"";
        big += QByteArray(1024 * 1024, 'x');
        big += "\"}";
        device.document = big; // 2049 blocks
        rec->fileAnswers << path("big.json");
        auto* bar = dlg->waitForm->findChild<QProgressBar*>();
        QVERIFY(bar);
        int moves = 0;
        // valueChanged comes only when the value really changes, so setting the same value again
        // is not counted.
        connect(bar, &QProgressBar::valueChanged, bar, [&moves] { ++moves; });
        QElapsedTimer clock;
        clock.start();
        dlg->btnExportJsonClick();
        const qint64 ms = clock.elapsed();
        QVERIFY(texts().isEmpty());
        // The limit follows the time measured, so a slow machine does not fail. At a 50 ms
        // interval, an export of 500 ms may move the bar 12 times; the 2 covers the move at the
        // start and the part interval the division drops.
        QVERIFY2(moves <= ms / ProgressThrottle::kIntervalMs + 2,
            qPrintable(QStringLiteral("%1 moves in %2 ms").arg(moves).arg(ms)));
    }

    void exportWritesIndentedJson()
    {
        device.document = deviceDocument();
        rec->fileAnswers << path("out.json");
        // Goes through the menu action rather than the slot, so the connection between them is
        // tested too.
        dlg->jsonExportAction->trigger();
        QVERIFY(texts().isEmpty());
        const QByteArray saved = readFile(path("out.json"));
        // Comparing parsed documents ignores the layout; the next check covers the four-blank
        // indent.
        QCOMPARE(QJsonDocument::fromJson(saved), QJsonDocument::fromJson(device.document));
        QVERIFY(saved.contains("\n    \"config\": {\n        \""));
        QCOMPARE(rec->prompts.at(0).kind, QStringLiteral("save"));
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Set configure file name to save"));
    }

    // The export writes exactly what Qt writes of the parsed document, on documents its one-pass
    // path takes and on those it leaves to Qt alike.
    void indentedAsQtWrites_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("top-level array") << QByteArray("[1,\"a\",true,false,null,[],{}]");
        QTest::newRow("nested empties") << QByteArray("{\"a\":{},\"b\":[],\"c\":[[],[{}]]}");
        QTest::newRow("arrays in arrays") << QByteArray("[[1,[2,[3]]],{\"k\":[{\"x\":0}]}]");
        QTest::newRow("blanks everywhere")
            << QByteArray(" \r\n\t{ \"a\" : [ 1 , 2 ] ,\n\"b\"\t:\"x\" } \n");
        QTest::newRow("keys out of order")
            << QByteArray("{\"host name\":\"a\",\"DHCP\":0,\"gate way\":\"g\",\"BacnetID\":7}");
        QTest::newRow("nested keys out of order")
            << QByteArray("{\"z\":{\"b\":1,\"a\":2,\"ab\":3,\"\":4},\"a\":[{\"y\":1,\"x\":2}]}");
        QTest::newRow("key twice") << QByteArray("{\"a\":1,\"b\":2,\"a\":3}");
        // No key order in the text is kept by Qt: it writes a, ab, abc, b, so a key has to sort
        // before the longer ones it begins.
        QTest::newRow("prefix keys") << QByteArray("{\"ab\":1,\"a\":2,\"abc\":3,\"b\":4}");
        QTest::newRow("escapes kept") << QByteArray("{\"s\":\"q\\\" b\\\\ \\b\\f\\n\\r\\t\"}");
        QTest::newRow("escapes Qt rewrites")
            << QByteArray("{\"s\":\"\\/ \\u0041 \\u00e9 \\u0001 \\ud83d\\ude00\"}");
        QTest::newRow("escaped key") << QByteArray("{\"a\\\"b\":1,\"a\":2}");
        QTest::newRow("non-ASCII") << QByteArray("{\"n\":\"gr\xc3\xbc\xc3\x9f \xe4\xb8\xad\"}");
        QTest::newRow("non-ASCII key") << QByteArray("{\"\xc3\xa9\":1,\"e\":2}");
        QTest::newRow("DEL character") << QByteArray("{\"s\":\"a\x7f\"}");
        // The last number is above the qint64 maximum of 9223372036854775807, so it cannot be held
        // as an integer.
        QTest::newRow("integers") << QByteArray(
            "[0,-1,7,123456789012345,-123456789012345,1234567890123456,12345678901234567890]");
        QTest::newRow("numbers Qt rewrites")
            << QByteArray("[-0,1.0,1.5,1e2,1E-2,2.50,-0.0,0.1,1e400,100000000000000000000]");
        QTest::newRow("deep nesting") << QByteArray(300, '[') + QByteArray(300, ']');
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{\"a\":1}");
        // Not JSON: refused as Qt refuses it.
        QTest::newRow("cut short") << QByteArray("{\"a\":");
        QTest::newRow("garbage after") << QByteArray("{\"a\":1}x");
        QTest::newRow("trailing comma") << QByteArray("{\"a\":1,}");
        QTest::newRow("leading zero") << QByteArray("[01]");
        QTest::newRow("bare word") << QByteArray("[tru]");
        QTest::newRow("control character") << QByteArray("{\"a\":\"x\ty\"}");
        // The length 11 is given because the constructor would otherwise stop at the NUL and test
        // a cut-off text instead.
        QTest::newRow("NUL inside") << QByteArray("{\"a\":\"x\0y\"}", 11);
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("scalar") << QByteArray("5");
    }
    // The expected text comes from Qt at run time, so the rows hold input only. Out starts as
    // "left" to prove that a refusal empties it and does not just leave it alone.
    void indentedAsQtWrites()
    {
        QFETCH(QByteArray, bytes);
        QJsonParseError e;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
        QByteArray out = "left";
        const bool ok = session::indentJsonDocument(bytes, &out);
        QCOMPARE(ok, e.error == QJsonParseError::NoError);
        QCOMPARE(out, ok ? doc.toJson(QJsonDocument::Indented) : QByteArray());
    }

    // Random documents of the kinds a configuration holds, with random blanks between tokens.
    void indentedAsQtWritesAtRandom()
    {
        // The fixed seed gives the same documents on each run, so a failure can be repeated.
        QRandomGenerator rng(20261230);
        const QByteArray keyChars = "abcAB_ 09-";
        // A std::function, because the lambda calls itself for nested values and needs a name it
        // can capture.
        std::function<void(QByteArray&, int)> value = [&](QByteArray& d, int depth) {
            auto blank = [&] {
                static const char blanks[] = { ' ', '\n', '\t', '\r' };
                for (int n = int(rng.bounded(3)); n > 0; --n)
                    d += blanks[rng.bounded(4)];
            };
            // Keys are made without escapes. With 0 to 5 characters out of ten, empty and repeated
            // keys turn up as well. For values, pick 10 adds \n and pick 11 an escaped quote.
            auto text = [&](bool escapes) {
                QByteArray t = "\"";
                for (int n = int(rng.bounded(6)); n > 0; --n) {
                    const int pick = int(rng.bounded(escapes ? 12 : 10));
                    if (pick < 10)
                        t += keyChars.at(rng.bounded(keyChars.size()));
                    else
                        t += pick == 10 ? "\\n" : "\\\"";
                }
                return t + '"';
            };
            blank();
            // Below depth 4 only kinds 0 to 3 remain, the scalars, and this ends the recursion.
            const int kind = int(rng.bounded(depth > 4 ? 4 : 6));
            if (kind == 0) {
                // The shift of 14 to 63 leaves 50 bits down to 1, so lengths vary widely and the
                // value fits both qint64 and the 53 bits a double holds exactly.
                d += QByteArray::number(
                    qint64(rng.generate64() >> rng.bounded(14, 64)) * (rng.bounded(2) ? 1 : -1));
            } else if (kind == 1) {
                d += text(true);
            } else if (kind == 2) {
                d += rng.bounded(2) ? "true" : "null";
            } else if (kind == 3) {
                d += rng.bounded(8) ? QByteArray::number(int(rng.bounded(1000))) : "2.5";
            } else {
                const bool object = kind == 4;
                d += object ? '{' : '[';
                // Zero members are possible, so empty objects and arrays occur, with or without
                // blanks inside.
                const int n = int(rng.bounded(5));
                for (int i = 0; i < n; ++i) {
                    if (i > 0)
                        d += ',';
                    if (object) {
                        blank();
                        d += text(false);
                        blank();
                        d += ':';
                    }
                    value(d, depth + 1);
                }
                blank();
                d += object ? '}' : ']';
            }
            blank();
        };
        for (int round = 0; round < 3000; ++round) {
            QByteArray d = rng.bounded(2) ? "{\"config\":" : "[";
            value(d, 1);
            // Behind "{" this adds a second member, but behind "[" it gives [v,"z":1], which is
            // not JSON. About a quarter of the documents are therefore refusals, which must agree
            // with Qt too.
            d += rng.bounded(2) ? "" : ",\"z\":1";
            d += d.startsWith('{') ? '}' : ']';
            QJsonParseError e;
            const QJsonDocument doc = QJsonDocument::fromJson(d, &e);
            QByteArray out;
            const bool ok = session::indentJsonDocument(d, &out);
            if (ok != (e.error == QJsonParseError::NoError)
                || out != (ok ? doc.toJson(QJsonDocument::Indented) : QByteArray()))
                QFAIL(qPrintable(QStringLiteral("document %1 written otherwise than Qt writes it")
                                     .arg(QString::fromLatin1(d))));
        }
    }

    // An empty device configuration ends the export without a box; text that does not parse gives
    // exactly one.
    void exportEndsQuietly_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("size 0") << QByteArray() << QStringList();
        QTest::newRow("not JSON") << QByteArray("{\"a\":")
                                  << QStringList { "Device return json data format error" };
    }
    void exportEndsQuietly()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, boxes);
        device.document = document;
        // The chooser still has an answer ready, so an export that went on would create this file
        // and be noticed.
        rec->fileAnswers << path("never.json");
        dlg->btnExportJsonClick();
        QCOMPARE(texts(), boxes);
        QVERIFY(!QFile::exists(path("never.json")));
    }

    void exportOfAMisstatedSizeWritesNoFile()
    {
        device.document = deviceDocument();
        // The device claims 789 bytes but has 189. Block 0 is asked for 512 and returns 189, so
        // the message names block 1.
        device.reportedSize = device.document.size() + 600; // the last slice comes short
        rec->fileAnswers << path("never.json");
        dlg->btnExportJsonClick();
        QCOMPARE(texts().size(), 1);
        QVERIFY(texts().at(0).startsWith(
            QStringLiteral("Read device json configure block 1 returned ")));
        QVERIFY(!QFile::exists(path("never.json")));
    }

    void failedExportKeepsTheOldFile()
    {
        device.document = deviceDocument();
        QVERIFY(writeFile(path("kept.json"), "old"));
        rec->fileAnswers << path("kept.json");
        {
            // The limit is far below the size of the exported text, so the write has to fail. The
            // old file is written before the limit starts and read back after its scope ends.
            FileSizeLimit limit(16);
            QVERIFY(limit.ok);
            dlg->btnExportJsonClick();
        }
        QCOMPARE(texts(), QStringList { "Cannot open file to write." });
        QCOMPARE(readFile(path("kept.json")), QByteArray("old"));
    }

    void templateChecks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("array") << QByteArray("[]") << "File format error, not a valid JSON file";
        QTest::newRow("not JSON") << QByteArray("{\"config\": ")
                                  << "File format error, not a valid JSON file";
        QTest::newRow("blank") << QByteArray(" \n") << "Parse the file is empty!";
        // The padded text is still valid JSON, so only its size can be the reason for the refusal.
        QTest::newRow("1 MiB + 1")
            << QByteArray("{}").leftJustified(1048577, ' ') << "File is too large, cannot process!";
    }
    void templateChecks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        // The device could answer, so an empty log shows that the file is checked before the first
        // request.
        device.document = deviceDocument();
        QVERIFY(writeFile(path("t.json"), content));
        rec->fileAnswers << path("t.json");
        dlg->jsonImportAction->trigger();
        QCOMPARE(texts(), QStringList { text });
        QCOMPARE(titles(), QStringList { "Error" });
        QVERIFY(device.log.isEmpty()); // nothing asked of the device
    }

    void missingTemplate()
    {
        rec->fileAnswers << path("absent.json");
        dlg->btnImportJsonClick();
        QCOMPARE(texts(), QStringList { "Cannot open the file!" });
        QVERIFY(device.log.isEmpty());
    }

    void importWritesTheConfirmedTemplate()
    {
        device.document = deviceDocument();
        const QJsonObject section { { "host name", "from-template" }, { "DHCP", 1 },
            { "EnableBacnet", 0 }, { "ntp", "pool.example" } };
        const QJsonObject tpl { { "config",
                                    QJsonObject { { "section_Config", section },
                                        { "modbus", QJsonObject { { "baud", 9600 } } } } },
            { "list", QJsonArray { 1, 2.5, "x", true, QJsonValue::Null } } };
        // A template of exactly 1 MiB is taken.
        const QByteArray content = QJsonDocument(tpl).toJson().leftJustified(1048576, ' ');
        QVERIFY(writeFile(path("t.json"), content));
        rec->fileAnswers << path("t.json");
        confirmWithOk();
        // Stays false here, because this test neither adds a category row nor sets an id;
        // importRereadsTheShownCategory does both.
        bool reread = false;
        dlg->rereadCategoryPages = [&] { reread = true; };
        dlg->btnImportJsonClick();
        QCOMPARE(texts(), QStringList { "Configuration template applied!" });
        QCOMPARE(device.applies, 1);
        QCOMPARE(device.log.last(), QStringLiteral("00040003000d"));
        // Compact text; the unlisted members arrive with their values.
        QJsonObject expected = tpl;
        // toObject() returns copies, so each changed object has to be inserted back, the inner one
        // first.
        QJsonObject cfg = expected.value("config").toObject();
        QJsonObject sec = section;
        sec.insert("host name", "from-template");
        cfg.insert("section_Config", sec);
        expected.insert("config", cfg);
        QCOMPARE(QJsonDocument::fromJson(device.applied), QJsonDocument(expected));
        // The byte comparison also shows that the blanks padding the file to 1 MiB are not sent.
        QCOMPARE(device.applied, QJsonDocument(expected).toJson(QJsonDocument::Compact));
        QVERIFY(!reread); // no category selected
    }

    void importRereadsTheShownCategory()
    {
        device.document = deviceDocument();
        QVERIFY(writeFile(path("t.json"), kSmallTemplate));
        rec->fileAnswers << path("t.json");
        confirmWithOk();
        // A counter rather than a flag, so a second reread would fail the test.
        int rereads = 0;
        dlg->rereadCategoryPages = [&] { ++rereads; };
        // The row and the id are set before the import, as the import decides on the reread.
        dlg->ui->tableCategory->setRowCount(1);
        dlg->currentCategoryId = 7;
        dlg->btnImportJsonClick();
        QCOMPARE(texts(), QStringList { "Configuration template applied!" });
        QCOMPARE(rereads, 1);
    }

    // Write messages count blocks from 1 as well: prefix 00040002000d01 is "block 2". Applies is 0
    // even for the refused apply, since the device returns its code before counting.
    void importFailures_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("applies");
        QTest::newRow("block 2 code")
            << "00040002000d01" << 4 << "Send device json configure block 2 return error code 4."
            << 0;
        QTest::newRow("block 1 no reply")
            << "00040002000d00" << 0 << "Send device json configure block 1 no return." << 0;
        QTest::newRow("apply code")
            << "00040003000d" << 9 << "Apply device json configure return error code 9." << 0;
        QTest::newRow("original not JSON")
            << "" << 0 << "Read device original configure error, not a valid JSON file" << 0;
    }
    void importFailures()
    {
        QFETCH(QString, failOn);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, applies);
        // The row without a failing request breaks the device's own document instead, so the
        // import stops while reading the original.
        device.document = failOn.isEmpty() ? QByteArray("{not json") : deviceDocument();
        if (!failOn.isEmpty()) {
            if (code)
                device.codeOn.insert(failOn, code);
            else
                device.outcomeOn.insert(failOn, SessionReply::NoReply);
        }
        // The 700 filler bytes bring the template above 512 but below 1024, so it is sent in two
        // blocks and the second one can fail.
        QByteArray big
            = "{\"config\":{\"section_Config\":{\"host name\":\"h\",\"DHCP\":1},\"pad\":\""
            + QByteArray(700, 'p') + "\"}}";
        QVERIFY(writeFile(path("t.json"), big));
        rec->fileAnswers << path("t.json");
        confirmWithOk();
        dlg->btnImportJsonClick();
        QCOMPARE(texts(), QStringList { text });
        QCOMPARE(device.applies, applies);
        // After a failed block the apply must not be sent at all, or the device would take over
        // half a document. The apply row is left out, as its request is in the log.
        if (failOn.startsWith(QLatin1String("00040002")))
            QVERIFY(!device.log.contains(QStringLiteral("00040003000d")));
        QVERIFY(dlg->waitForm->isHidden());
    }

    void cancelledConfirmationSendsNothing()
    {
        device.document = deviceDocument();
        QVERIFY(writeFile(path("t.json"), kSmallTemplate));
        rec->fileAnswers << path("t.json");
        rec->dialogHandler = [](QDialog*) { return int(QDialog::Rejected); };
        dlg->btnImportJsonClick();
        QVERIFY(texts().isEmpty());
        // The original is read before the confirmation is shown, so these two requests are
        // expected; a write or an apply would make the log longer.
        QCOMPARE(device.log.size(), 2); // size and one block read
    }

    // The document is still empty after init(), so the device reports size 0. The import ends
    // there, without a box and without a block read.
    void sizeZeroEndsTheImport()
    {
        QVERIFY(writeFile(path("t.json"), "{}"));
        rec->fileAnswers << path("t.json");
        dlg->btnImportJsonClick();
        QVERIFY(texts().isEmpty());
        QCOMPARE(device.log, QStringList { "00040000000d" });
    }

    void menuOnlyFromVersion4()
    {
        // The entry is shared with dlg, which was already built at version 4. Its menu therefore
        // still exists and can be compared with the second dialog, built at version 3.
        entry = DeviceEntry();
        entry.version = 3;
        DevNetConfig old(&entry);
        QVERIFY(!old.jsonExportAction);
        QVERIFY(!old.ui->btnBatchCfg->menu());
        QCOMPARE(dlg->ui->btnBatchCfg->menu()->objectName(), QStringLiteral("jsonMenu"));
        QCOMPARE(dlg->jsonImportAction->text(), QStringLiteral("Import configure from a template"));
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output has to be included here, after
// the class definition.
QTEST_MAIN(TestJsonTransfer)
#include "tst_jsontransfer.moc"
