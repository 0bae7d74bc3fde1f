// The file cell in a property grid: the line it shows, the dialog its button opens, and what a
// replacement through that dialog leaves in the cell and in the item.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "editors/BinFileProc.h"
#include "editors/ConfigItem.h"
#include "editors/FileCell.h"
#include "editors/FileTransferChannel.h"
#include "editors/TxtFileProc.h"
#include "editors/VEKFilePropertyForm.h"
#include "editors/VEKOneConfig.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// The file item's number, bytes 0 and 1 of its current value: 0x0302.
const QByteArray fileIdBytes = QByteArray::fromHex("0203");
// Low byte first: 0x02 + (0x03 << 8) = 0x0302. The two bytes differ, so a swapped order would show
// up as 0x0203.
constexpr quint16 fileId = 0x0302;

// Shared by the replacement tests as the state before the write. Type "txt" opens the text dialog
// and "rw" 1 makes it writable; replace() swaps the type to reach the binary dialog.
const QString oldInfo = QStringLiteral(
    R"({"time":1700000000,"size":1234,"jsonstr":{"type":"txt","rw":1,"en":"Main script"}})");
// What oldInfo gives in the English family: 1700000000 seconds is 22:13:20 on 14 November 2023 in
// UTC, so the text holds only with the time zone set in initTestCase().
const QString oldLine = QStringLiteral("Main script,file size: 1234, date: 11-14-2023 22:13:20");

// Registers itself while it lives. Reads fail; writes are noted and answered with writeInfo and
// writeOk, which a test sets before it opens the dialog.
class FakeChannel : public FileTransferChannel
{
public:
    FakeChannel() { setFileTransferChannel(this); }
    ~FakeChannel() override { setFileTransferChannel(nullptr); }

    // Always a failed read with no content. The tests here put their text into the dialog by hand
    // or never read.
    bool readFile(quint16, quint32, QProgressBar*, QByteArray* content) override
    {
        ++reads;
        runModalLoop(); // the transfer's waits
        content->clear();
        return false;
    }
    // The information is handed back even when writeOk is false, so replaceNotKept() can show that
    // a failed write's text is not taken over.
    bool writeFile(quint16 id, const QByteArray& content, QProgressBar*, QString* newInfo) override
    {
        ++writes;
        lastId = id;
        written = content;
        runModalLoop();
        *newInfo = writeInfo;
        return writeOk;
    }

    bool writeOk = true;
    QString writeInfo;
    int reads = 0;
    int writes = 0;
    quint16 lastId = 0;
    QByteArray written;
};

// Sends the diagnostic output to a temporary file while it lives. Create it before the code whose
// output is wanted, and read text() before it goes out of scope.
class LogCapture
{
public:
    LogCapture()
        : file(std::tmpfile())
    {
        setDiagnosticStream(file);
    }
    ~LogCapture()
    {
        // The stream is put back before the file is closed; the other way round, the logging code
        // would hold a closed file for a moment.
        setDiagnosticStream(stdout);
        std::fclose(file);
    }
    QByteArray text()
    {
        // A C stream that was just written must be flushed or repositioned before it is read; the
        // rewind also brings the start of the output back.
        std::fflush(file);
        std::rewind(file);
        QByteArray all;
        char buf[512];
        size_t n;
        // Appends only the n bytes that fread delivered, so a short last block adds nothing left
        // over from the one before. An empty log ends the loop at once.
        while ((n = std::fread(buf, 1, sizeof buf, file)) > 0)
            all.append(buf, qsizetype(n));
        return all;
    }

private:
    FILE* file;
};

ConfigItem makeItem(quint8 type, const QByteArray& current, const QByteArray& next)
{
    ConfigItem item;
    item.type = type;
    item.writable = 1;
    item.currentValue = current;
    item.newValue = next;
    return item;
}

// A fixed page whose file item (index 1) sits behind a hidden item, so its row (0) and its index
// differ.
struct Page
{
    // The encoding flag and the items must be in place before showItems(), because the cells are
    // built there from the items' bytes.
    explicit Page(const QByteArray& info, bool utf8 = true)
        : grid(new VEKOneConfig(true, QString(), 1, 0, {}, &owner))
    {
        grid->utf8 = utf8;
        // Current and new value are equal, so this item adds nothing to changedItems and the tests
        // can expect an empty list.
        ConfigItem hidden = makeItem(ItemU8, QByteArray(1, 5), QByteArray(1, 5));
        hidden.hidden = 1;
        grid->items = { hidden, makeItem(ItemFile, fileIdBytes, info) };
        grid->showItems();
    }

    // Looked up on each call instead of being kept, since showItems() may replace the cell
    // widgets. Row 0 is the file item, because the hidden item gets no row. Gives null once the
    // grid is deleted.
    VEKFilePropertyForm* cell() const
    {
        return grid ? qobject_cast<VEKFilePropertyForm*>(grid->table()->cellWidget(0, 1)) : nullptr;
    }
    ConfigItem& fileItem() { return grid->items[1]; }
    // The recorder's dialogHandler answers the dialog within the click, so when this returns the
    // dialog has already run and its effects can be checked.
    void clickButton() { cell()->findChild<QToolButton*>(QStringLiteral("btnModify"))->click(); }

    // Declared ahead of the grid because members are built in that order and the grid's
    // constructor takes its address.
    QWidget owner;
    // Does not own the grid. It turns null when the grid is deleted, which
    // gridDeletedWhileDialogRuns() does from inside the dialog.
    QPointer<VEKOneConfig> grid;
};

// Reads the visible widget instead of lineText(), so line() can check that the two agree.
QString shownLine(VEKFilePropertyForm* cell)
{
    return cell->findChild<QLineEdit*>(QStringLiteral("filePropShow"))->text();
}

// Changing the variable alone is not enough: tzset() makes the C library take over the new zone
// for its local time conversions.
void setTimeZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

class TestFileCell : public QObject
{
    Q_OBJECT

private slots:
    // The expected lines contain local times, so the zone is fixed before any test runs; otherwise
    // the results would depend on the machine.
    void initTestCase() { setTimeZone("UTC"); }

    // Qt Test calls this before each data row as well as each test, so a language or debug level
    // set by one row never reaches the next.
    void init()
    {
        registerFileCell();
        uiLanguageFlag = 0xFFFF;
        appConfig().debugLevel = 0;
    }

    void cleanup()
    {
        // An empty factory takes the registration from init() back, so each row starts from the
        // same state.
        setItemCellFactory(ItemFile, {});
        uiLanguageFlag = 0xFFFF;
        appConfig().debugLevel = 0;
    }

    // Covers the language family, the device's encoding, missing keys and text that can't be
    // parsed. Each row gives the raw bytes of the item and the exact line expected from them.
    void line_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("line");

        // {"time":1700000000,"size":1234,"jsonstr":{"en":"Main script","cn":"主脚本"}}
        const QByteArray head(
            R"({"time":1700000000,"size":1234,"jsonstr":{"en":"Main script","cn":")");
        const QByteArray tail(R"("}})");
        // The same three characters take 9 bytes in UTF-8 and 6 in GBK. Hex keeps both independent
        // of the encoding of this source, which could not hold the GBK bytes as text.
        const QByteArray utf8Info = head + QByteArray::fromHex("e4b8bbe8849ae69cac") + tail;
        const QByteArray gbkInfo = head + QByteArray::fromHex("d6f7bdc5b1be") + tail;
        const QString chineseLine
            = QStringLiteral("主脚本,文件大小：1234，日期：2023-11-14 22:13:20");

        QTest::newRow("english family")
            << utf8Info << true << false
            << QStringLiteral("Main script,file size: 1234, date: 11-14-2023 22:13:20");
        QTest::newRow("chinese family") << utf8Info << true << true << chineseLine;
        // The line must equal the UTF-8 row's, so the bytes have to be decoded by the grid's utf8
        // flag before the JSON is parsed.
        QTest::newRow("chinese family, gbk device") << gbkInfo << false << true << chineseLine;
        // The name of the current family only: no borrowing from the other.
        QTest::newRow("chinese family, only en given")
            << QByteArray(R"({"size":7,"jsonstr":{"en":"Log"}})") << true << true
            << QStringLiteral(",文件大小：7，日期：1970-01-01 00:00:00");
        // The length 6 is given because the literal starts with a zero byte, and a constructor
        // without it would take an empty string. The rest after that zero would spoil the JSON if
        // it were read.
        QTest::newRow("value ends at its zero byte")
            << QByteArray(R"({"size":7,"jsonstr":{"en":"Log"}})") + QByteArray("\0}junk", 6) << true
            << false << QStringLiteral("Log,file size: 7, date: 01-01-1970 00:00:00");
        QTest::newRow("not json") << QByteArray("{size:7") << true << false << QString();
    }
    void line()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, utf8);
        QFETCH(bool, chinese);
        QFETCH(QString, line);
        // In these tests 0 selects the Chinese family and 0xFFFF the English one.
        uiLanguageFlag = chinese ? 0 : 0xFFFF;

        Page page(value, utf8);
        VEKFilePropertyForm* cell = page.cell();
        QVERIFY(cell);
        QCOMPARE(shownLine(cell), line);
        QCOMPARE(cell->lineText(), line);
        // Checked in every row: the number comes from the item's current value, so it is right
        // even when the information can't be parsed.
        QCOMPARE(cell->fileId, fileId);
    }

    // Pins the threshold, nothing at level 1 and output at level 2, and the exact text: a heading,
    // the failed input and a line end after each.
    void parseErrorLogged_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("log");
        QTest::newRow("level 1 is silent") << 1 << QByteArray();
        QTest::newRow("level 2 prints the text")
            << 2 << QByteArray("Json parse error:\r\n{\"size\":\xe4\xb8\xbb\r\n");
    }
    void parseErrorLogged()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, log);
        appConfig().debugLevel = level;
        // Must exist before the cell, because the parsing, and with it the log output, happens in
        // the cell's constructor.
        LogCapture capture;
        // The text that failed goes out as UTF-8: "主" after a broken key.
        VEKFilePropertyForm cell(QStringLiteral(u"{\"size\":主"), fileId);
        QCOMPARE(capture.text(), log);
        QCOMPARE(cell.lineText(), QString());
        // After a failed parse the fields are left empty or zero, including `encode`, which would
        // be "utf8" if the JSON had parsed without that key.
        QCOMPARE(cell.fileSize, 0u);
        QCOMPARE(cell.fileType, QString());
        QCOMPARE(cell.encode, QString());
        // Valid information without "rw" counts as read-only, but a failed parse leaves the cell
        // writable; the last two rows of dialog_data() show the same difference.
        QCOMPARE(cell.readOnly, false);
    }

    // Each row is a file description and what the opened dialog must have been given: its kind,
    // Lua mode, write access, size, encoding and title.
    void dialog_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("lua");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("encode");
        QTest::addColumn<QString>("title");

        // A missing "encode" falls back to "utf8".
        QTest::newRow("txt, writable, no encode")
            << QStringLiteral(R"({"size":10,"jsonstr":{"type":"txt","rw":1,"en":"cfg.txt"}})")
            << false << true << false << false << 10 << QStringLiteral("utf8")
            << QStringLiteral("cfg.txt");
        QTest::newRow("lua, gbk, read-only") << QStringLiteral(
            R"({"size":99,"jsonstr":{"type":"lua","encode":"gbk","rw":0,"en":"main.lua"}})")
                                             << false << true << true << true << 99
                                             << QStringLiteral("gbk") << QStringLiteral("main.lua");
        // The type is compared with its case: "txt" and "lua" open the text dialog, while "TXT"
        // gets the binary one.
        QTest::newRow("TXT is binary")
            << QStringLiteral(R"({"size":3,"jsonstr":{"type":"TXT","rw":1,"en":"A"}})") << false
            << false << false << false << 3 << QStringLiteral("utf8") << QStringLiteral("A");
        // Only a numeric "rw" can make the file writable. The string "1" is not converted, so the
        // file stays read-only.
        QTest::newRow("binary, rw as a string is read-only")
            << QStringLiteral(R"({"size":0,"jsonstr":{"type":"bin","rw":"1","en":"fw"}})") << false
            << false << false << true << 0 << QStringLiteral("utf8") << QStringLiteral("fw");
        QTest::newRow("chinese family takes cn") << QStringLiteral(
            u"{\"size\":5,\"jsonstr\":{\"type\":\"txt\",\"rw\":1,\"en\":\"log\",\"cn\":\"日志\"}}")
                                                 << true << true << false << false << 5
                                                 << QStringLiteral("utf8")
                                                 << QStringLiteral("日志");
        // Nearly all keys are missing: no type gives the binary dialog, no "rw" gives read-only,
        // no size gives 0. The title is empty because "cn" is absent and "en" is not used in its
        // place.
        QTest::newRow("chinese family, only en")
            << QStringLiteral(R"({"jsonstr":{"en":"log"}})") << true << false << false << true << 0
            << QStringLiteral("utf8") << QString();
        // The dialog still opens when nothing could be parsed: binary, writable, with size 0 and
        // an empty encoding and title.
        QTest::newRow("not json") << QStringLiteral("oops") << false << false << false << false << 0
                                  << QString() << QString();
    }
    void dialog()
    {
        QFETCH(QString, info);
        QFETCH(bool, chinese);
        QFETCH(bool, text);
        QFETCH(bool, lua);
        QFETCH(bool, readOnly);
        QFETCH(int, size);
        QFETCH(QString, encode);
        QFETCH(QString, title);
        uiLanguageFlag = chinese ? 0 : 0xFFFF;

        Page page(info.toUtf8());
        VEKFilePropertyForm* cell = page.cell();
        QVERIFY(cell);
        PromptRecorder recorder;
        FakeChannel channel;
        // What the dialog was given, read while it runs.
        struct Seen
        {
            // Turns null when the dialog is destroyed, which is how the check after the click
            // learns that it was deleted.
            QPointer<QDialog> dialog;
            QObject* parent = nullptr;
            QString kind, title, encode;
            bool lua = false, readOnly = false;
            // No row expects -1, so a handler that never ran, or a dialog of neither kind, fails
            // the comparison.
            int size = -1;
            quint16 id = 0;
        } seen;
        // The values are copied out here because the dialog no longer exists when clickButton()
        // returns.
        recorder.dialogHandler = [&](QDialog* dialog) {
            seen.dialog = dialog;
            seen.parent = dialog->parent();
            seen.title = dialog->windowTitle();
            // The two dialog classes are told apart by cast; if neither matches, `kind` stays
            // empty and the comparison fails.
            if (auto* txt = qobject_cast<TxtFileProc*>(dialog)) {
                seen.kind = QStringLiteral("text");
                seen.lua = txt->isLua;
                seen.readOnly = txt->readOnly;
                seen.size = txt->fileSize;
                seen.id = txt->fileId;
                seen.encode = txt->encode;
            } else if (auto* bin = qobject_cast<BinFileProc*>(dialog)) {
                seen.kind = QStringLiteral("binary");
                seen.readOnly = bin->readOnly;
                seen.size = bin->fileSize;
                seen.id = bin->fileId;
                seen.encode = bin->encode;
            }
            return int(QDialog::Rejected);
        };
        page.clickButton();
        QVERIFY(seen.dialog.isNull()); // ran and deleted
        QCOMPARE(seen.kind, text ? QStringLiteral("text") : QStringLiteral("binary"));
        // The cell is the dialog's parent, so deleting the cell takes a dialog that is still open
        // with it.
        QCOMPARE(seen.parent, cell);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.lua, lua);
        QCOMPARE(seen.readOnly, readOnly);
        QCOMPARE(seen.size, size);
        QCOMPARE(seen.id, fileId);
        QCOMPARE(seen.encode, encode);
        QCOMPARE(recorder.prompts.size(), 1);
        QCOMPARE(recorder.prompts.first().kind, QStringLiteral("dialog"));
        QCOMPARE(recorder.prompts.first().title, title);
        // Opening and cancelling the dialog must not start a transfer in either direction.
        QCOMPARE(channel.reads + channel.writes, 0);
    }

    // Both dialogs and both encodings. The new value is compared byte by byte, so the channel's
    // text has to be encoded back for the device: the two characters of "cn" take 6 bytes in UTF-8
    // and 4 in GBK.
    void replace_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("newValue");

        // {"time":1710000000,"size":4,"jsonstr":{"type":"txt","rw":1,"en":"cfg","cn":"配置"}}
        const QByteArray head(
            R"({"time":1710000000,"size":4,"jsonstr":{"type":"txt","rw":1,"en":"cfg","cn":")");
        const QByteArray tail(R"("}})");
        QTest::newRow("text dialog, utf8 device")
            << false << true << head + QByteArray::fromHex("e9858de7bdae") + tail;
        QTest::newRow("text dialog, gbk device")
            << false << false << head + QByteArray::fromHex("c5e4d6c3") + tail;
        QTest::newRow("binary dialog, utf8 device")
            << true << true << head + QByteArray::fromHex("e9858de7bdae") + tail;
    }
    void replace()
    {
        QFETCH(bool, binary);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, newValue);
        // 1710000000 seconds is 16:00:00 on 9 March 2024 in UTC; size and name come from the
        // information the write returned.
        const QString newLine = QStringLiteral("cfg,file size: 4, date: 03-09-2024 16:00:00");
        const QString info = QStringLiteral(
            u"{\"time\":1710000000,\"size\":4,\"jsonstr\":{\"type\":\"txt\",\"rw\":1,"
            u"\"en\":\"cfg\",\"cn\":\"配置\"}}");

        const QString oldType = binary ? QStringLiteral("bin") : QStringLiteral("txt");
        QString old = oldInfo;
        // Only the type changes, so the line shown before the replacement is the same for both
        // dialogs.
        old.replace(
            QStringLiteral(R"("type":"txt")"), QStringLiteral(R"("type":"%1")").arg(oldType));
        // The old text is encoded as the page's device would send it, so the page starts from
        // bytes that match its utf8 flag.
        const QByteArray oldValue = encodeDeviceText(old, utf8);
        Page page(oldValue, utf8);
        QCOMPARE(page.cell()->lineText(), oldLine);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString local = dir.filePath(QStringLiteral("new.bin"));
        {
            // The inner scope closes the file, and so writes its buffer out, before the dialog
            // opens it.
            QFile file(local);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("ABCD");
        }

        PromptRecorder recorder;
        // The path the recorder gives when the binary dialog asks for a file. The text dialog
        // takes its content from the editor instead.
        recorder.fileAnswers << local;
        FakeChannel channel;
        channel.writeInfo = info;
        int result = -1;
        recorder.dialogHandler = [&](QDialog* dialog) {
            if (auto* bin = qobject_cast<BinFileProc*>(dialog)) {
                // Both update slots send the content through the channel and, on success, close
                // the dialog themselves; the handler only passes the result on.
                bin->btnUpdateFile_clicked();
            } else {
                auto* txt = qobject_cast<TxtFileProc*>(dialog);
                dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))
                    ->setPlainText(QStringLiteral("ABCD"));
                txt->btnUpdate_clicked();
            }
            result = dialog->result();
            return result;
        };
        page.clickButton();

        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(channel.writes, 1);
        QCOMPARE(channel.lastId, fileId);
        QCOMPARE(channel.written, QByteArray("ABCD"));
        // The open cell takes over the new line at once; the table has not been rebuilt yet.
        QCOMPARE(page.cell()->lineText(), newLine);
        QCOMPARE(page.cell()->fileSize, 4u);

        // The item keeps the new information in the device's encoding; it is still no change.
        QCOMPARE(page.fileItem().newValue, newValue);
        // The current value holds the file's number, not its content, so a replacement must leave
        // it alone.
        QCOMPARE(page.fileItem().currentValue, fileIdBytes);
        // New and current value differ in every row here, the one being JSON and the other two
        // bytes of number, so a file item must not be judged by comparing them. The file was
        // already written from the dialog.
        page.grid->collectChanges();
        QCOMPARE(page.grid->changedItems, QList<int>());
        QCOMPARE(page.fileItem().newValue, newValue);

        // A rebuilt table shows the new size and date.
        page.grid->showItems();
        // The rebuild reads the item and not the old cell, so this shows that the item itself
        // holds the new information.
        QVERIFY(page.cell());
        QCOMPARE(page.cell()->lineText(), newLine);
    }

    // Two ways for a replacement to leave the old line: the write fails, or it succeeds with
    // information that can't be parsed. The dialog's result tells them apart.
    void replaceNotKept_data()
    {
        QTest::addColumn<bool>("writeOk");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("result");
        // The returned information is valid JSON here, so only the failed write can be the reason
        // for keeping the old line.
        QTest::newRow("device write failed")
            << false << QStringLiteral(R"({"size":4,"jsonstr":{"en":"x"}})")
            << int(QDialog::Rejected);
        // The device took the file, but what it reports cannot be shown: the old line stays, and
        // the item keeps information that still parses.
        QTest::newRow("new information is not json")
            << true << QStringLiteral("{broken") << int(QDialog::Accepted);
    }
    void replaceNotKept()
    {
        QFETCH(bool, writeOk);
        QFETCH(QString, info);
        QFETCH(int, result);

        Page page(oldInfo.toUtf8());
        PromptRecorder recorder;
        FakeChannel channel;
        channel.writeOk = writeOk;
        channel.writeInfo = info;
        int seenResult = -1;
        recorder.dialogHandler = [&](QDialog* dialog) {
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))
                ->setPlainText(QStringLiteral("new"));
            qobject_cast<TxtFileProc*>(dialog)->btnUpdate_clicked();
            seenResult = dialog->result();
            return seenResult;
        };
        page.clickButton();

        // Both rows do reach the device once, so the old line is kept by the handling afterwards
        // and not because nothing was sent.
        QCOMPARE(channel.writes, 1);
        QCOMPARE(seenResult, result);
        QCOMPARE(page.cell()->lineText(), oldLine);
        // Compared as bytes with the value the page started from: the item and the line shown must
        // stay in step.
        QCOMPARE(page.fileItem().newValue, oldInfo.toUtf8());
        page.grid->collectChanges();
        QCOMPARE(page.grid->changedItems, QList<int>());
    }

    // The owner re-read its items (another file at that index) but has not rebuilt the table
    // when the replacement finishes: the other item is left alone.
    void replaceAfterReread()
    {
        Page page(oldInfo.toUtf8());
        PromptRecorder recorder;
        FakeChannel channel;
        channel.writeInfo = QStringLiteral(R"({"size":4,"jsonstr":{"en":"x"}})");
        const QByteArray otherInfo(R"({"size":1,"jsonstr":{"en":"other"}})");
        recorder.dialogHandler = [&](QDialog* dialog) {
            // Bytes 09 00 make this file 0x0009, while the open cell still stands for 0x0302 at
            // the same index. Checking the index alone would not notice the exchange.
            page.fileItem() = makeItem(ItemFile, QByteArray::fromHex("0900"), otherInfo);
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))
                ->setPlainText(QStringLiteral("new"));
            qobject_cast<TxtFileProc*>(dialog)->btnUpdate_clicked();
            return dialog->result();
        };
        page.clickButton();
        // The write itself still goes through, as the dialog was opened for the old file; only
        // storing the result in the item is left out.
        QCOMPARE(channel.writes, 1);
        QCOMPARE(page.fileItem().newValue, otherInfo);
    }

    // The owner drops its pages while the dialog runs (the serial page's idle timeout does).
    void gridDeletedWhileDialogRuns()
    {
        // Held by pointer, though the page itself outlives the dialog: only its grid is deleted in
        // the handler, and the page goes at the end of the test.
        auto page = std::make_unique<Page>(oldInfo.toUtf8());
        PromptRecorder recorder;
        FakeChannel channel;
        QPointer<QDialog> seen;
        QPointer<VEKFilePropertyForm> cell = page->cell();
        recorder.dialogHandler = [&](QDialog* dialog) {
            seen = dialog;
            // Takes the cell and the dialog with it while both are still in use further up the
            // stack. The handler must not touch `dialog` after this line.
            delete page->grid;
            return int(QDialog::Rejected);
        };
        // Called on the cell directly, and the cell is gone before the call returns.
        // btnEdit_Clicked() therefore has to notice this after the dialog has run and use none of
        // its own members from then on.
        cell->btnEdit_Clicked();
        QVERIFY(cell.isNull());
        // The dialog was a child of the cell and went with it, so the cell's code must not delete
        // it a second time.
        QVERIFY(seen.isNull());
        QCOMPARE(recorder.prompts.size(), 1);
    }
};

QTEST_MAIN(TestFileCell)
#include "tst_filecell.moc"
