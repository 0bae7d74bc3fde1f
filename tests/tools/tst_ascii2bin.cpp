// The hexadecimal text converter: the decoding rule, the bytes that reach the file, the two file
// errors.
#include "FileSizeLimit.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "tools/Ascii2bin.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Looks a widget up by object name and type. A missing name, or one of another type, ends the run
// through qFatal, so callers use the result without a null check.
template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// Returns a marker instead of an empty array when the file cannot be opened. Otherwise a missing
// file would pass for the empty one that rows such as "letters beyond f only" expect.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

} // namespace

class TestAscii2bin : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test and after each data row, also when a check has failed, so
    // state changed by one row does not reach the next.
    void cleanup() { resetProcessState(); }

    void form()
    {
        Ascii2bin dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("ASCII text to bin file"));
        QCOMPARE(dlg.size(), QSize(755, 493));
        QVERIFY(child<QTextEdit>(&dlg, "textEdit")->toPlainText().isEmpty());
        QCOMPARE(
            child<QPushButton>(&dlg, "btnSaveToFile")->text(), QStringLiteral("Save to Bin file"));
        QCOMPARE(child<QPushButton>(&dlg, "btnQuit")->text(), QStringLiteral("Exit"));
    }

    void savesDecodedBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("plain pairs") << "0102a0ff" << QByteArray("\x01\x02\xa0\xff", 4);
        // The digits of the whole text form one run, and an odd count leaves the first digit alone
        // as a low nibble: "1 2 3" is 123, which gives 01 23, not 12 03.
        QTest::newRow("spaces before pairing, odd first digit")
            << "1 2 3" << QByteArray("\x01\x23", 2);
        QTest::newRow("comma skipped") << "A,B" << QByteArray("\xab", 1);
        // The x is skipped like a separator, which leaves the three digits 0, 1, F and so 00 1f.
        // The explicit length is needed because the expected bytes begin with a zero, where a
        // plain C string would end.
        QTest::newRow("0x prefix: x skipped, 0 alone") << "0x1F" << QByteArray("\x00\x1f", 2);
        QTest::newRow("tab skipped") << "1\t2" << QByteArray("\x12", 1);
        QTest::newRow("lower case") << "deadbeef" << QByteArray("\xde\xad\xbe\xef", 4);
        QTest::newRow("upper case") << "DEADBEEF" << QByteArray("\xde\xad\xbe\xef", 4);
        QTest::newRow("line ends, CRLF and LF")
            << "01 02\r\n03\n0 4" << QByteArray("\x01\x02\x03\x04", 4);
        QTest::newRow("separator between nibbles keeps pairing")
            << "0-1:2" << QByteArray("\x00\x12", 2);
        QTest::newRow("single digit") << "7" << QByteArray("\x07", 1);
        // The literal is split because a hexadecimal escape takes in all hex digits that follow:
        // joined, the escape before the 1 would swallow it. The row below splits before its b for
        // the same reason.
        QTest::newRow("beyond Latin-1 skipped") << QString::fromUtf8("4\xe4\xb8\xad"
                                                                     "1")
                                                << QByteArray("\x41", 1);
        QTest::newRow("Latin-1 letter skipped") << QString::fromUtf8("a\xc3\xa9"
                                                                     "b")
                                                << QByteArray("\xab", 1);
        QTest::newRow("zero bytes kept") << "00 00 00" << QByteArray(3, '\0');
        // Text without a hex digit still counts as text: the chooser opens, an empty file is
        // written and "File saved." appears. Only an empty text edit stops earlier, as
        // emptyTextAsksNothing shows.
        QTest::newRow("letters beyond f only") << "xyz ghij" << QByteArray();
        QTest::newRow("only spaces and line ends") << "  \r\n \n" << QByteArray();
    }
    void savesDecodedBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);

        QTemporaryDir dir;
        const QString path = dir.filePath("out.bin");
        // A longer file at the path proves the old content is truncated.
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(64, 'Z'));
        }
        PromptRecorder rec;
        rec.fileAnswers << path;
        Ascii2bin dlg;
        child<QTextEdit>(&dlg, "textEdit")->setPlainText(text);
        child<QPushButton>(&dlg, "btnSaveToFile")->click();

        QCOMPARE(readAll(path), bytes);
        // Exactly two prompts, in this order: the file chooser, then the result.
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("save"));
        QCOMPARE(rec.prompts[0].title, QStringLiteral("Please set save file name"));
        QCOMPARE(rec.prompts[1].kind, QStringLiteral("info"));
        QCOMPARE(rec.prompts[1].title, QStringLiteral("Tip"));
        QCOMPARE(rec.prompts[1].text, QStringLiteral("File saved."));
        // The text stays for another try.
        // (The text edit itself keeps line ends as LF.)
        QCOMPARE(child<QTextEdit>(&dlg, "textEdit")->toPlainText(), QString(text).remove('\r'));
        // Calls the decoder directly with the row's own text. The text edit has already turned
        // CRLF into LF, so this is where a carriage return reaches the decoder.
        QCOMPARE(Ascii2bin::hexTextToBytes(text), bytes);
    }

    void emptyTextAsksNothing()
    {
        PromptRecorder rec;
        // A queued answer that must stay unused: a chooser that opened would be recorded as a
        // prompt.
        rec.fileAnswers << QStringLiteral("/nonexistent/never");
        Ascii2bin dlg;
        child<QPushButton>(&dlg, "btnSaveToFile")->click();
        QVERIFY(rec.prompts.isEmpty());
    }

    void cancelledChooserWritesNothing()
    {
        PromptRecorder rec;
        // A null string is what a Qt file chooser returns when the user cancels it.
        rec.fileAnswers << QString();
        Ascii2bin dlg;
        child<QTextEdit>(&dlg, "textEdit")->setPlainText("0102");
        child<QPushButton>(&dlg, "btnSaveToFile")->click();
        QCOMPARE(rec.prompts.size(), 1);
        QCOMPARE(rec.prompts[0].kind, QStringLiteral("save"));
    }

    void fileErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the start of the error text

        QTest::newRow("cannot open") << "/nonexistent-dir-h15/out.bin"
                                     << "0102"
                                     << "Cannot create file: ";
        // /dev/full is a Linux device that opens normally and fails each write with "no space
        // left", hence -1 bytes written. The row is added only where the device exists.
        if (QFile::exists("/dev/full"))
            QTest::newRow("device full")
                << "/dev/full"
                << "01 02 03"
                << "Failed to save file completely. Written: -1 bytes, Expected: 3 bytes";
    }
    void fileErrors()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        PromptRecorder rec;
        rec.fileAnswers << path;
        Ascii2bin dlg;
        child<QTextEdit>(&dlg, "textEdit")->setPlainText(text);
        child<QPushButton>(&dlg, "btnSaveToFile")->click();
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[1].kind, QStringLiteral("info"));
        QCOMPARE(rec.prompts[1].title, QStringLiteral("Error"));
        QVERIFY2(rec.prompts[1].text.startsWith(expected), qPrintable(rec.prompts[1].text));
        // For "cannot open" the text must go on after the prefix, so a reason has to follow the
        // colon.
        QVERIFY(rec.prompts[1].text.size() > QStringLiteral("Cannot create file: ").size());
        // A device is written to, not replaced by a file of its name.
        if (path.startsWith(QLatin1String("/dev/")))
            QVERIFY(!QFileInfo(path).isFile());
    }

    // The disk takes 100 bytes: the short write is reported and the old file keeps its bytes.
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.bin");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        PromptRecorder rec;
        rec.fileAnswers << path;
        Ascii2bin dlg;
        // 2000 digits decode to 1000 bytes, ten times what the limit below lets through.
        child<QTextEdit>(&dlg, "textEdit")->setPlainText(QString(2000, QLatin1Char('a')));
        {
            // The block confines the limit to the click, so it is gone before the results are read
            // back.
            FileSizeLimit full(100);
            QVERIFY(full.ok);
            child<QPushButton>(&dlg, "btnSaveToFile")->click();
        }
        QCOMPARE(rec.prompts.size(), 2);
        QCOMPARE(rec.prompts[1].title, QStringLiteral("Error"));
        QCOMPARE(rec.prompts[1].text,
            QStringLiteral(
                "Failed to save file completely. Written: 100 bytes, Expected: 1000 bytes"));
        QCOMPARE(readAll(path), QByteArray("old contents"));
        // The directory holds the old file alone, so the failed save left no partial or temporary
        // file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "keep.bin" });
    }

    void exitAccepts()
    {
        Ascii2bin dlg;
        // The dialog must be shown first, or the isVisible check at the end would hold without the
        // button closing anything.
        dlg.show();
        child<QPushButton>(&dlg, "btnQuit")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
    }
};

// Supplies main with the application object that widgets need, then runs the private slots above
// as tests.
QTEST_MAIN(TestAscii2bin)
#include "tst_ascii2bin.moc"
