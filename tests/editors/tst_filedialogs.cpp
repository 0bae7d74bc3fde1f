// The text and binary device-file dialogs, driven through a fake transfer channel and the
// prompt recorder: button states, decoding, export, replacement and their failures.
#include "FileSizeLimit.h"
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "editors/BinFileProc.h"
#include "editors/FileTransferChannel.h"
#include "editors/LuaScriptEditor.h"
#include "editors/TxtFileProc.h"

#include <Qsci/qsciscintilla.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// "中文" in UTF-8 and in GBK.
const QByteArray chineseUtf8 = QByteArray::fromHex("e4b8ade69687");
// Two bytes per character here against three in UTF-8: the same text is 4 bytes in one encoding
// and 6 in the other, so a byte comparison shows at once which codec the dialog used.
const QByteArray chineseGbk = QByteArray::fromHex("d6d0cec4");
// The tests compare this string verbatim with what fileInfoChanged carries. Nothing here parses
// it.
const QString newInfo
    = QStringLiteral(R"({"time":1700000000,"size":4,"jsonstr":{"type":"txt","rw":1,"en":"cfg"}})");

// Registers itself as the channel in use for as long as it lives, so only one may exist at a time.
// A test sets the outcome fields before it clicks a button and reads the recorded fields after the
// click returns.
class FakeChannel : public FileTransferChannel
{
public:
    FakeChannel() { setFileTransferChannel(this); }
    // With no channel set, fileTransferChannel() falls back to the production one, which
    // mainWindowChannelWithoutWindow relies on.
    ~FakeChannel() override { setFileTransferChannel(nullptr); }

    bool readFile(
        quint16 fileId, quint32 size, QProgressBar* progress, QByteArray* content) override
    {
        // The call is recorded before the callback runs, because expectBusyDuringTransfer compares
        // lastProgress from inside that callback.
        ++reads;
        lastId = fileId;
        lastSize = size;
        lastProgress = progress;
        // Tests that set no callback pass an empty std::function here, so runModalLoop has to cope
        // with one.
        runModalLoop(during); // the transfer's waits
        *content = readData;
        // The content is handed over even when the result is false. That lets readFailure prove
        // that the dialog ignores the bytes of a failed transfer.
        return readOk;
    }

    bool writeFile(
        quint16 fileId, const QByteArray& content, QProgressBar* progress, QString* info) override
    {
        ++writes;
        lastId = fileId;
        lastProgress = progress;
        // Kept as a copy in the channel, so it can still be compared once the dialog has closed.
        written = content;
        runModalLoop(during);
        *info = writeInfo;
        // The info is filled in for a refused write too, so a dialog that emitted it without
        // looking at the result would be caught by the signal count in
        // failedUpdateKeepsDialogOpen.
        return writeOk;
    }

    QByteArray readData;
    bool readOk = true;
    bool writeOk = true;
    QString writeInfo = newInfo;
    std::function<void()> during; // runs while the transfer "waits for the device"

    // These start from zero for each data row, since init() builds a new channel every time.
    int reads = 0;
    int writes = 0;
    quint16 lastId = 0;
    quint32 lastSize = 0;
    // Belongs to the dialog and is only compared, not dereferenced. It dangles once the dialog is
    // gone.
    QProgressBar* lastProgress = nullptr;
    QByteArray written;
};

// Txt and Lua are the same class, TxtFileProc, told apart by a constructor flag. Bin is
// BinFileProc, which has no page to show or edit content.
enum Kind { Txt, Lua, Bin };

// The size is what the dialog believes the item holds and asks the channel for. It need not match
// the bytes the fake delivers, which is how the short reads are staged.
std::unique_ptr<QDialog> makeDialog(
    Kind kind, bool readOnly, int size, const QString& encode = QString())
{
    const QString title = QStringLiteral("config.txt");
    if (kind == Bin) {
        auto dialog = std::make_unique<BinFileProc>(readOnly, size, title);
        // The high and low bytes differ, so an id that was cut to 8 bits or byte-swapped on its
        // way to the channel would not compare equal.
        dialog->fileId = 0x1234;
        dialog->encode = encode;
        return dialog;
    }
    auto dialog = std::make_unique<TxtFileProc>(kind == Lua, readOnly, size, title);
    dialog->fileId = 0x1234;
    dialog->encode = encode;
    return dialog;
}

// Gives null when the dialog has no such button. buttonStates uses that to prove a button's
// absence; the other callers dereference the result directly, so the name must match the form.
QPushButton* button(QDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Returns the base type, which is enough for state checks and for comparing addresses, as with the
// progress bar handed to the channel.
QWidget* child(QDialog* dialog, const char* name)
{
    return dialog->findChild<QWidget*>(QLatin1String(name));
}

// The text the dialog shows, from whichever page it uses.
QString shownText(QDialog* dialog)
{
    // The cast yields null for a BinFileProc and the next line dereferences it, so callers must
    // leave out the Bin kind first.
    auto* txt = qobject_cast<TxtFileProc*>(dialog);
    // luaEditor is null on the plain text page, so it also tells which page is in use.
    if (txt->luaEditor)
        return txt->luaEditor->text();
    return dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->toPlainText();
}

// Has the same precondition as shownText: not for a Bin dialog. Tests use it to plant a known
// text, so that a later comparison shows whether the click replaced it.
void setShownText(QDialog* dialog, const QString& text)
{
    auto* txt = qobject_cast<TxtFileProc*>(dialog);
    if (txt->luaEditor)
        txt->luaEditor->setText(text);
    else
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->setPlainText(text);
}

// The marker keeps a file that cannot be opened apart from an empty one. With a plain empty
// result, a check for an empty export would also pass when no file was written.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The test macros return from this helper only. On failure the test is marked as failed, but the
// calling test function runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// Lets Kind travel through addColumn and QFETCH. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestFileDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<FakeChannel> channel;

    // Only joins the names and creates nothing, so a path with missing parent directories stays
    // unusable, as exportCannotOpen needs.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Checks, while the fake transfer runs, that nothing of the dialog can start another.
    void expectBusyDuringTransfer(QDialog* dialog, bool* checked)
    {
        // The callback stores its finding in a flag instead of using QVERIFY, which would return
        // from the lambda alone. The flag starts as false in the tests, so a callback that never
        // ran fails them as well. Both dialog and flag must outlive the click.
        channel->during = [this, dialog, checked] {
            *checked = !child(dialog, "OpPanel")->isEnabled()
                && !child(dialog, "buttonBox")->isEnabled()
                && channel->lastProgress == child(dialog, "progressBar");
        };
    }

    static void addKinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("text") << Txt;
        QTest::newRow("lua") << Lua;
        QTest::newRow("binary") << Bin;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        appDirectory = dir.path(); // no devscript.ini there: the built-in editor settings
    }

    // Runs before every data row, so prompts, answers and counters start fresh. The temporary
    // directory does not: it is shared by the whole class, and a file left by one row is still
    // there for the next.
    void init()
    {
        recorder = std::make_unique<PromptRecorder>();
        channel = std::make_unique<FakeChannel>();
    }

    // Runs after failed rows too. Resetting a channel that the test has already dropped does
    // nothing.
    void cleanup()
    {
        channel.reset();
        recorder.reset();
    }

    // The two expectations are independent: reading needs a size above 0, updating needs a
    // writable item. The row that is read-only with size 0 therefore has both off, while a
    // writable item of size 0 can still be filled.
    void buttonStates_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("canRead");
        QTest::addColumn<bool>("canUpdate");

        QTest::newRow("text, writable") << Txt << false << 10 << true << true;
        QTest::newRow("text, read-only") << Txt << true << 10 << true << false;
        QTest::newRow("text, size 0") << Txt << false << 0 << false << true;
        QTest::newRow("text, read-only, size 0") << Txt << true << 0 << false << false;
        QTest::newRow("lua, writable") << Lua << false << 10 << true << true;
        QTest::newRow("lua, read-only") << Lua << true << 10 << true << false;
        QTest::newRow("lua, size 0") << Lua << false << 0 << false << true;
        QTest::newRow("binary, writable") << Bin << false << 10 << true << true;
        QTest::newRow("binary, read-only") << Bin << true << 10 << true << false;
        QTest::newRow("binary, size 0") << Bin << false << 0 << false << true;
    }
    void buttonStates()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, readOnly);
        QFETCH(int, size);
        QFETCH(bool, canRead);
        QFETCH(bool, canUpdate);

        const auto dialog = makeDialog(kind, readOnly, size);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("config.txt"));
        // isHidden() and not !isVisible(): the dialog is never shown here, so isVisible() would be
        // false for every child and prove nothing.
        QVERIFY(child(dialog.get(), "progressBar")->isHidden());
        QCOMPARE(button(dialog.get(), "btnReadAndExport")->isEnabled(), canRead);
        QCOMPARE(button(dialog.get(), "btnUpdateFromFile")->isEnabled(), canUpdate);
        if (kind == Bin) {
            QVERIFY(!button(dialog.get(), "btnRead"));
            QVERIFY(!button(dialog.get(), "btnUpdateFromEdit"));
            return;
        }
        QCOMPARE(button(dialog.get(), "btnRead")->isEnabled(), canRead);
        QCOMPARE(button(dialog.get(), "btnUpdateFromEdit")->isEnabled(), canUpdate);

        // A static_cast is enough, as the Bin rows have returned above.
        auto* txt = static_cast<TxtFileProc*>(dialog.get());
        auto* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        if (kind == Lua) {
            QCOMPARE(stack->currentWidget(), child(dialog.get(), "pgLua"));
            QVERIFY(txt->luaEditor);
            QCOMPARE(txt->luaEditor->editor->parentWidget(), child(dialog.get(), "editLua"));
            QCOMPARE(txt->luaEditor->editor->isReadOnly(), readOnly);
        } else {
            QCOMPARE(stack->currentWidget(), child(dialog.get(), "pgTxt"));
            QVERIFY(!txt->luaEditor);
            auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
            QCOMPARE(edit->isReadOnly(), readOnly);
            QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        }
    }

    void readToView_data()
    {
        QTest::addColumn<bool>("lua");
        QTest::addColumn<QString>("encode");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");

        const QString chinese = QString::fromUtf8(chineseUtf8);
        for (const bool lua : { false, true }) {
            const char* page = lua ? "lua" : "text";
            QTest::addRow("%s, gbk", page) << lua << "gbk" << chineseGbk << chinese;
            // The encoding name is matched with its case. "GBK" is not "gbk" and falls through to
            // UTF-8, so this row has to feed the 6-byte form to get the same two characters.
            QTest::addRow("%s, GBK in capitals is UTF-8", page)
                << lua << "GBK" << chineseUtf8 << chinese;
            QTest::addRow("%s, utf8", page) << lua << "utf8" << chineseUtf8 << chinese;
            QTest::addRow("%s, no encoding given", page) << lua << "" << chineseUtf8 << chinese;
            // The first pair, d6 d0, is the first character. The zero byte then ends the text, and
            // the pair ce c4 behind it is dropped.
            QTest::addRow("%s, gbk ends at a zero byte", page)
                << lua << "gbk" << QByteArray::fromHex("d6d000cec4") << QStringLiteral("中");
            // The explicit length of 5 is needed on both sides, since a bare literal would end
            // after "ab". The expected text holds an embedded null character.
            QTest::addRow("%s, utf8 with a zero byte is decoded whole", page)
                << lua << "utf8" << QByteArray("ab\0cd", 5) << QString::fromUtf8("ab\0cd", 5);
        }
    }
    void readToView()
    {
        QFETCH(bool, lua);
        QFETCH(QString, encode);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);

        const auto dialog = makeDialog(lua ? Lua : Txt, false, content.size(), encode);
        // Planted so that the final comparison can only succeed if the read really replaced the
        // page.
        setShownText(dialog.get(), QStringLiteral("old"));
        channel->readData = content;
        bool busy = false;
        expectBusyDuringTransfer(dialog.get(), &busy);

        button(dialog.get(), "btnRead")->click();
        QCOMPARE(channel->reads, 1);
        QCOMPARE(channel->lastId, quint16(0x1234));
        // The size asked for is the item's size in bytes, not in characters: 4 for the two GBK
        // characters, 6 for the same text in UTF-8.
        QCOMPARE(channel->lastSize, quint32(content.size()));
        QVERIFY(busy);
        QCOMPARE(shownText(dialog.get()), text);
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
        QVERIFY(child(dialog.get(), "buttonBox")->isEnabled());
        QVERIFY(recorder->prompts.isEmpty());

        // Written back unedited, the file comes out as it went in (but for the part of a GBK
        // text after its zero byte, which was never shown).
        button(dialog.get(), "btnUpdateFromEdit")->click();
        // For d6 d0 00 ce c4 the zero byte is at index 2, so only d6 d0 is written back. The UTF-8
        // row with a zero byte takes the other branch and must return all 5 bytes.
        if (encode == QLatin1String("gbk") && content.contains('\0'))
            QCOMPARE(channel->written, content.left(content.indexOf('\0')));
        else
            QCOMPARE(channel->written, content);
    }

    void readFailure()
    {
        const auto dialog = makeDialog(Txt, false, 10);
        setShownText(dialog.get(), QStringLiteral("old"));
        channel->readOk = false;
        // Ten bytes that match the requested size, so nothing but the false result marks this
        // transfer as failed.
        channel->readData = QByteArray("0123456789");

        button(dialog.get(), "btnRead")->click();
        QCOMPARE(recorder->titles(), QStringList { "Error" });
        QCOMPARE(recorder->texts(), QStringList { "Read device file failed." });
        QCOMPARE(shownText(dialog.get()), QStringLiteral("old"));
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
        QVERIFY(child(dialog.get(), "buttonBox")->isEnabled());

        // An export of the same transfer creates no file.
        recorder->clear();
        // After the clear, the file chooser is prompt 0 and the error message prompt 1. value(1)
        // gives an empty string if the message never came, so the test fails with a comparison and
        // not an out-of-range access.
        recorder->fileAnswers = { path(QStringLiteral("failed.bin")) };
        button(dialog.get(), "btnReadAndExport")->click();
        QCOMPARE(recorder->texts().value(1), QStringLiteral("Read device file failed."));
        QVERIFY(!QFile::exists(path(QStringLiteral("failed.bin"))));
    }

    // A device that holds less than the item's size: what arrived is shown and exported, and
    // the status line says how much of the size it is.
    void shortReadIsShownAndExported_data()
    {
        // The item's size is 10 in all rows. The status line counts against it and stays empty
        // when all 10 bytes arrive.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("status");
        QTest::newRow("text, 5 of 10") << Txt << QByteArray("01234") << "5 of 10 bytes arrived.";
        QTest::newRow("lua, nothing") << Lua << QByteArray() << "0 of 10 bytes arrived.";
        QTest::newRow("binary, 5 of 10") << Bin << QByteArray("01234") << "5 of 10 bytes arrived.";
        QTest::newRow("text, whole") << Txt << QByteArray("0123456789") << "";
    }
    void shortReadIsShownAndExported()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, status);
        const auto dialog = makeDialog(kind, false, 10);
        auto* statusLine = dialog->findChild<QLabel*>(QStringLiteral("lbStatus"));
        QVERIFY(statusLine);
        channel->readData = content;
        if (kind != Bin) {
            setShownText(dialog.get(), QStringLiteral("old"));
            button(dialog.get(), "btnRead")->click();
            QCOMPARE(shownText(dialog.get()), QString::fromLatin1(content));
            QCOMPARE(statusLine->text(), status);
        }
        const QString file = path(QStringLiteral("short.bin"));
        // The file of the previous row would still be there, and could satisfy the comparison
        // below without a new export.
        QFile::remove(file);
        recorder->fileAnswers = { file };
        button(dialog.get(), "btnReadAndExport")->click();
        QCOMPARE(fileBytes(file), content);
        QCOMPARE(statusLine->text(), status);
        // The chooser is the only prompt over both clicks: a short read counts as a success with a
        // note, not as an error.
        QCOMPARE(recorder->titles(), QStringList { QStringLiteral("File name to save") });
        // A failed read after it leaves no stale note.
        channel->readOk = false;
        // Answered again so that this click gets past the chooser and reaches the failing read.
        // The status must then be empty and no longer "5 of 10 bytes arrived."
        recorder->fileAnswers = { file };
        button(dialog.get(), "btnReadAndExport")->click();
        QCOMPARE(statusLine->text(), QString());
    }

    // The same two characters go in each time; only the encoding name decides whether 4 or 6 bytes
    // come out.
    void updateFromEdit_data()
    {
        QTest::addColumn<bool>("lua");
        QTest::addColumn<QString>("encode");
        QTest::addColumn<QByteArray>("bytes");
        for (const bool lua : { false, true }) {
            const char* page = lua ? "lua" : "text";
            QTest::addRow("%s, gbk", page) << lua << "gbk" << chineseGbk;
            QTest::addRow("%s, GBK in capitals is UTF-8", page) << lua << "GBK" << chineseUtf8;
            QTest::addRow("%s, utf8", page) << lua << "utf8" << chineseUtf8;
        }
    }
    void updateFromEdit()
    {
        QFETCH(bool, lua);
        QFETCH(QString, encode);
        QFETCH(QByteArray, bytes);

        const auto dialog = makeDialog(lua ? Lua : Txt, false, 10, encode);
        // The string form of the signal is needed because the pointer is a plain QDialog, which
        // does not declare fileInfoChanged; the name is looked up at run time in the real class.
        QSignalSpy changed(dialog.get(), SIGNAL(fileInfoChanged(QString)));
        // Shown first, because the later check that the dialog is no longer visible would hold
        // trivially for one that was never opened.
        dialog->show();
        setShownText(dialog.get(), QString::fromUtf8(chineseUtf8));
        bool busy = false;
        expectBusyDuringTransfer(dialog.get(), &busy);

        button(dialog.get(), "btnUpdateFromEdit")->click();
        QCOMPARE(channel->writes, 1);
        QCOMPARE(channel->lastId, quint16(0x1234));
        QCOMPARE(channel->written, bytes);
        QVERIFY(busy);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), newInfo);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        QVERIFY(recorder->prompts.isEmpty());
    }

    // A refused write shows nothing of the dialog's own and leaves it open as it was.
    void failedUpdateKeepsDialogOpen_data() { addKinds(); }
    // Tries both ways of updating on the text kinds and the file alone on Bin, with the same
    // dialog, so the second attempt also shows that the first refusal left it usable.
    void failedUpdateKeepsDialogOpen()
    {
        QFETCH(Kind, kind);
        const QString local = path(QStringLiteral("upload.bin"));
        // The length is given because the data has a zero byte in it, where a plain string literal
        // would end.
        writeBytes(local, QByteArray("\x01\x02\x00\x03", 4));

        const auto dialog = makeDialog(kind, false, 10);
        QSignalSpy changed(dialog.get(), SIGNAL(fileInfoChanged(QString)));
        dialog->show();
        channel->writeOk = false;
        if (kind != Bin) {
            setShownText(dialog.get(), QStringLiteral("edited"));
            button(dialog.get(), "btnUpdateFromEdit")->click();
            QCOMPARE(shownText(dialog.get()), QStringLiteral("edited"));
        }
        recorder->fileAnswers = { local };
        button(dialog.get(), "btnUpdateFromFile")->click();
        // The text kinds have written twice, once from the editor and once from the file; Bin has
        // only the file button.
        QCOMPARE(channel->writes, kind == Bin ? 1 : 2);
        QCOMPARE(channel->written, QByteArray("\x01\x02\x00\x03", 4));

        QVERIFY(dialog->isVisible());
        // Rejected is also the result a QDialog starts with, so together with the visibility check
        // this means that it was not accepted.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(recorder->texts(), QStringList { QString() }); // the chooser only
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
        QVERIFY(child(dialog.get(), "buttonBox")->isEnabled());
    }

    void updateFromFile_data() { addKinds(); }
    void updateFromFile()
    {
        QFETCH(Kind, kind);
        QByteArray content;
        // 1500 bytes run through all 256 values five times and then 220 further. Zero bytes, line
        // ends and invalid GBK sequences are all present, so any text conversion on the way would
        // change the data.
        for (int i = 0; i < 1500; ++i)
            content.append(char(i % 256));
        const QString local = path(QStringLiteral("image.bin"));
        writeBytes(local, content);

        const auto dialog = makeDialog(kind, false, 10, QStringLiteral("gbk"));
        QSignalSpy changed(dialog.get(), SIGNAL(fileInfoChanged(QString)));
        dialog->show();
        recorder->fileAnswers = { local };
        button(dialog.get(), "btnUpdateFromFile")->click();

        QCOMPARE(recorder->prompts.first().kind, QStringLiteral("open"));
        QCOMPARE(recorder->prompts.first().title, QStringLiteral("File name to load"));
        QCOMPARE(channel->written, content); // unchanged, whatever the encoding
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), newInfo);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    }

    void localFileProblems_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("problem");
        // Lua has no rows of its own here; it shares TxtFileProc with the text kind.
        for (const Kind kind : { Txt, Bin }) {
            const char* name = kind == Txt ? "text" : "binary";
            QTest::addRow("%s, missing", name) << kind << "missing";
            QTest::addRow("%s, too large", name) << kind << "large";
        }
    }
    void localFileProblems()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, problem);
        // No test creates this name, so opening it must fail.
        QString local = path(QStringLiteral("absent.bin"));
        QString expected = QStringLiteral("Cannot load file %1!").arg(local);
        if (problem == QLatin1String("large")) {
            // Sparse, so nothing of its size is written or read.
            local = path(QStringLiteral("huge.bin"));
            QFile file(local);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that must be refused.
            QVERIFY(file.resize(DeviceFileIo::maxUploadSize + 1));
            // Closed before the click, so that the dialog opens a file that already has its final
            // size.
            file.close();
            expected = QStringLiteral("File %1 is too large for the device: %2 bytes, at most "
                                      "%3 bytes.")
                           .arg(local)
                           .arg(DeviceFileIo::maxUploadSize + 1)
                           .arg(DeviceFileIo::maxUploadSize);
        }
        const auto dialog = makeDialog(kind, false, 10);
        recorder->fileAnswers = { local };
        button(dialog.get(), "btnUpdateFromFile")->click();
        // Both problems must be found before the transfer starts, so that a bad local file never
        // touches the device.
        QCOMPARE(channel->writes, 0);
        // Entry 0 is the file chooser, entry 1 the message that follows it.
        QCOMPARE(recorder->titles().value(1), QStringLiteral("Error"));
        QCOMPARE(recorder->texts().value(1), expected);
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
    }

    void cancelledChooserStartsNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("buttonName");
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("caption");
        for (const Kind kind : { Txt, Lua, Bin }) {
            const char* name = kind == Txt ? "text" : kind == Lua ? "lua" : "binary";
            QTest::addRow("%s, export", name) << kind << QByteArray("btnReadAndExport") << "save"
                                              << "File name to save";
            QTest::addRow("%s, update from file", name)
                << kind << QByteArray("btnUpdateFromFile") << "open"
                << "File name to load";
        }
    }
    void cancelledChooserStartsNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, buttonName);
        QFETCH(QString, chooser);
        QFETCH(QString, caption);
        const auto dialog = makeDialog(kind, false, 10);
        // A null file name is what a cancelled file chooser returns.
        recorder->fileAnswers = { QString() };
        button(dialog.get(), buttonName.constData())->click();
        QCOMPARE(recorder->prompts.size(), 1);
        QCOMPARE(recorder->prompts.first().kind, chooser);
        QCOMPARE(recorder->prompts.first().title, caption);
        // Neither counter can go below zero, so a sum of 0 proves that both are 0.
        QCOMPARE(channel->reads + channel->writes, 0);
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
    }

    void exportWritesBytesUnchanged_data() { addKinds(); }
    void exportWritesBytesUnchanged()
    {
        QFETCH(Kind, kind);
        // Begins with a zero byte, where decoding as "gbk" would stop at once and leave nothing.
        // The export must still deliver all 8 + 600 = 608 bytes, so it cannot go through the text
        // path.
        const QByteArray content = QByteArray::fromHex("00ff0d0a1a00d6d0") + QByteArray(600, 'x');
        const QString target = path(QStringLiteral("export.bin"));
        writeBytes(target, QByteArray(5000, 'o')); // a longer old file is replaced whole

        const auto dialog = makeDialog(kind, false, content.size(), QStringLiteral("gbk"));
        channel->readData = content;
        bool busy = false;
        expectBusyDuringTransfer(dialog.get(), &busy);
        recorder->fileAnswers = { target };
        button(dialog.get(), "btnReadAndExport")->click();

        QCOMPARE(recorder->prompts.size(), 1);
        QCOMPARE(recorder->prompts.first().kind, QStringLiteral("save"));
        QCOMPARE(recorder->prompts.first().title, QStringLiteral("File name to save"));
        QVERIFY(busy);
        QCOMPARE(channel->lastSize, quint32(content.size()));
        QCOMPARE(fileBytes(target), content);
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
    }

    // Only reachable through the slot, as the button is off for an empty file.
    void exportOfEmptyFile()
    {
        const QString target = path(QStringLiteral("empty.txt"));
        const auto dialog = makeDialog(Bin, false, 0);
        recorder->fileAnswers = { target };
        // Called by its slot name, which differs from the button's name, btnReadAndExport. If the
        // slot were renamed, invokeMethod would just return false, and the read count below would
        // fail.
        QMetaObject::invokeMethod(dialog.get(), "btnReadExport_clicked");
        // A size of 0 still goes through the channel once; the export has no shortcut for it.
        QCOMPARE(channel->reads, 1);
        QVERIFY(QFile::exists(target));
        QCOMPARE(fileBytes(target), QByteArray());
        QCOMPARE(recorder->prompts.size(), 1);
    }

    void exportCannotOpen()
    {
        // The parent directories do not exist, and the dialog is expected to report that and not
        // create them.
        const QString target = path(QStringLiteral("no/such/dir/out.txt"));
        const auto dialog = makeDialog(Txt, false, 3);
        channel->readData = "abc";
        recorder->fileAnswers = { target };
        button(dialog.get(), "btnReadAndExport")->click();
        QCOMPARE(recorder->titles().value(1), QStringLiteral("Error"));
        QCOMPARE(
            recorder->texts().value(1), QStringLiteral("Cannot open file %1 to save!").arg(target));
    }

    // A full disk that takes 100 bytes: the short write is reported with the dialog's own text,
    // whether or not the bytes would fit a write buffer, and an older file of that name survives
    // untouched.
    void exportToFullDevice_data()
    {
        // Both sizes exceed the 100 bytes allowed. Small data may sit in a buffer and fail only
        // when it is flushed, while large data can fail in the write itself; both must give the
        // same message and count.
        QTest::addColumn<int>("bytes");
        QTest::newRow("fits a write buffer") << 1000;
        QTest::newRow("larger than a write buffer") << 100000;
    }
    void exportToFullDevice()
    {
        QFETCH(int, bytes);
        const QString message = QStringLiteral(
            "Failed to write all data to file %1. Written: 100 bytes, Expected: %2 bytes");
        const QString target = path(QStringLiteral("full.bin"));
        writeBytes(target, QByteArray("old contents"));
        const auto dialog = makeDialog(Bin, false, bytes);
        channel->readData = QByteArray(bytes, 'd');
        recorder->fileAnswers = { target };
        {
            // Kept to its own block so that the limit object is gone before the checks below, and
            // set only after the old file has been written.
            FileSizeLimit limit(100);
            QVERIFY(limit.ok);
            button(dialog.get(), "btnReadAndExport")->click();
        }
        QCOMPARE(recorder->titles().value(1), QStringLiteral("Error"));
        QCOMPARE(recorder->texts().value(1), message.arg(target).arg(bytes));
        QCOMPARE(fileBytes(target), QByteArray("old contents"));
        // The wildcard also matches names that add a suffix to full.bin, which is how a leftover
        // temporary file beside the target would show up.
        QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("full.bin*") }, QDir::Files),
            QStringList { "full.bin" }); // no temporary file left behind
        QVERIFY(child(dialog.get(), "OpPanel")->isEnabled());
    }

    // Closing the window while a transfer runs is ignored; OK accepts afterwards.
    void closeDuringTransferIgnored_data() { addKinds(); }
    void closeDuringTransferIgnored()
    {
        QFETCH(Kind, kind);
        const auto dialog = makeDialog(kind, false, 4);
        dialog->show();
        channel->readData = "data";
        // QDialog turns the Escape key and the window's close button into reject(), so this one
        // call stands for both. The export must run to its end all the same.
        channel->during = [&dialog] { dialog->reject(); };
        recorder->fileAnswers = { path(QStringLiteral("closed.bin")) };
        button(dialog.get(), "btnReadAndExport")->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(fileBytes(path(QStringLiteral("closed.bin"))), QByteArray("data"));

        // The click works only if the button box was enabled again after the transfer. The
        // callback is still set but does not run, as OK starts no transfer.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    }

    // The owner of the cell may go away while a transfer waits (a serial page that times out);
    // the dialog goes with it and must not touch itself afterwards.
    void ownerDeletedDuringTransfer_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("buttonName");
        QTest::newRow("text, read") << Txt << QByteArray("btnRead");
        QTest::newRow("lua, update from edit") << Lua << QByteArray("btnUpdateFromEdit");
        QTest::newRow("binary, export") << Bin << QByteArray("btnReadAndExport");
        QTest::newRow("binary, update from file") << Bin << QByteArray("btnUpdateFromFile");
    }
    void ownerDeletedDuringTransfer()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, buttonName);
        const QString local = path(QStringLiteral("owner.bin"));
        writeBytes(local, "abcd");
        auto* owner = new QWidget;
        // Ownership passes to the owner widget through setParent. If a unique_ptr kept it, the
        // dialog would be deleted twice.
        QDialog* dialog = makeDialog(kind, false, 4).release();
        // The flags are passed along because setParent with a parent alone resets them, and the
        // dialog would become an embedded child and no longer a window.
        dialog->setParent(owner, dialog->windowFlags());
        if (kind != Bin)
            setShownText(dialog, QStringLiteral("edited")); // an empty file is never sent
        // Turns null when the dialog is destroyed. After the click the raw pointer dangles, so
        // only the guard may be looked at.
        QPointer<QDialog> guard(dialog);
        channel->readData = "abcd";
        // Deletes the dialog, its buttons and its progress bar while the click handler is still on
        // the stack. Any member the handler uses after the channel returns would be freed memory.
        channel->during = [owner] { delete owner; };
        recorder->fileAnswers = { local };
        button(dialog, buttonName.constData())->click();
        QVERIFY(!guard);
    }

    // Without a main window (never so in the program) the production channel fails cleanly.
    void mainWindowChannelWithoutWindow()
    {
        // Unregisters the fake, so the calls below reach the production channel.
        channel.reset();
        QVERIFY(!mainWindow);
        // Both outputs start with a stale value, to show that a failed transfer clears them and
        // does not leave old data for a caller to mistake for new.
        QByteArray content("stale");
        QString info(QStringLiteral("stale"));
        QVERIFY(!fileTransferChannel().readFile(1, 10, nullptr, &content));
        QVERIFY(content.isEmpty());
        QVERIFY(!fileTransferChannel().writeFile(1, "x", nullptr, &info));
        QVERIFY(info.isEmpty());

        // The same failure seen through the dialog: one message of its own and no second one from
        // the channel.
        const auto dialog = makeDialog(Txt, false, 10);
        button(dialog.get(), "btnRead")->click();
        QCOMPARE(recorder->prompts.size(), 1);
        QCOMPARE(recorder->prompts.first().kind, QStringLiteral("info"));
        QCOMPARE(recorder->prompts.first().text, QStringLiteral("Read device file failed."));
    }

    // The Lua editor sits outside any layout and follows its container.
    void luaEditorFitsItsContainer()
    {
        const auto dialog = makeDialog(Lua, false, 10);
        auto* txt = static_cast<TxtFileProc*>(dialog.get());
        dialog->show();
        // Sizes are final only once the window is up and its layouts have run; comparing earlier
        // could look at default geometry.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWidget* container = child(dialog.get(), "editLua");
        QCOMPARE(txt->luaEditor->editor->size(), container->size());
        dialog->resize(900, 600);
        // The layout may follow the resize with a delay, so this polls. It also proves that the
        // container really grew; without it the sizes could match simply because neither had
        // changed.
        QTRY_COMPARE(container->width() > 800, true);
        QCOMPARE(txt->luaEditor->editor->size(), container->size());
    }
};

// Supplies main() with an application object, which the widgets need. The class with Q_OBJECT
// stands in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
