// The safe file saver: the bytes land whole or the old file stays as it was, on a full disk too,
// and the texts for callers without their own.
#include "FileSizeLimit.h"
#include "core/SafeSaver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Saves bytes through SafeSaver into a temporary folder and then reads back the file, the folder
// listing and the reported result. The failing cases make the write or the open fail, and check
// both the SaveResult form of save and the one that fills an error text. This reader returns the
// marker "<missing>" when a file cannot be opened, so a lost file is never mistaken for an empty
// one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed check returns from this helper only: the test is marked failed, but its caller runs on.
// The file is closed on return, so the bytes are on their way out of Qt's buffer before the saver
// runs.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// All tests share one temporary folder, so each must start from an empty listing; init sees to
// that.
class TestSafeSaver : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Folders are left out, so the "sub" folder made by cannotOpen does not count as a leftover.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files); }

private slots:
    // Runs before every test function and every data row. Without it, files of an earlier row
    // would break the exact listings compared below.
    void init()
    {
        for (const QString& name : filesInDir())
            QFile::remove(dir.filePath(name));
    }

    void savesBytesUnchanged_data()
    {
        QTest::addColumn<QByteArray>("old"); // "<none>": no file before
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("new file") << QByteArray("<none>") << QByteArray::fromHex("00ff0d0a1a");
        // Writing 2 bytes over the old file without cutting it would leave 4998 old ones behind.
        QTest::newRow("longer old file replaced whole")
            << QByteArray(5000, 'o') << QByteArray::fromHex("0102");
        // Empty input is a real save: the old file must end up with 0 bytes, not be kept.
        QTest::newRow("empty bytes") << QByteArray("old") << QByteArray();
        QTest::newRow("larger than a write buffer")
            << QByteArray("old") << QByteArray(200000, '\xa5');
    }
    void savesBytesUnchanged()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath(QStringLiteral("out.bin"));
        if (old != "<none>")
            writeBytes(path, old);
        const SaveResult result = SafeSaver::save(path, bytes);
        QVERIFY(result.ok());
        QCOMPARE(result.written, qint64(bytes.size()));
        QCOMPARE(fileBytes(path), bytes);
        // The exact listing also shows that no helper file stays beside the target.
        QCOMPARE(filesInDir(), QStringList { "out.bin" });
    }

    // The disk takes `limit` bytes of the new file: a short write, or none at all.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("written");
        QTest::newRow("fits a write buffer") << 100 << 1000 << qint64(100);
        QTest::newRow("larger than a write buffer") << 100 << 100000 << qint64(100);
        // written tells the two failures apart: a short write reports the bytes that went in, here
        // 100, while a refused write reports -1.
        QTest::newRow("no byte fits") << 0 << 10 << qint64(-1);
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QFETCH(qint64, written);
        const QString path = dir.filePath(QStringLiteral("keep.bin"));
        // Written before the limit starts, since a limit of 0 would refuse these 12 bytes too.
        writeBytes(path, QByteArray("old contents"));
        SaveResult result;
        QString error;
        bool ok = true;
        {
            // The limit object lives only in this block. The results are carried out in outer
            // variables, so the checks and the reading back come after its end.
            FileSizeLimit full { rlim_t(limit) };
            QVERIFY(full.ok);
            result = SafeSaver::save(path, QByteArray(size, 'n'));
            ok = SafeSaver::save(path, QByteArray(size, 'n'), &error);
        }
        QCOMPARE(result.stage, SaveResult::WriteFailed);
        QCOMPARE(result.written, written);
        // A reason is required only when written is -1; a short write may come without one.
        QVERIFY(!result.reason.isEmpty() || written >= 0);
        QVERIFY(!ok);
        // The text never shows -1: for the row where no byte fits it says 0 written and 10
        // expected.
        QCOMPARE(error,
            QStringLiteral("Failed to write all data to file %1. Written: %2 bytes, Expected: %3 "
                           "bytes")
                .arg(path)
                .arg(qMax<qint64>(written, 0))
                .arg(size));
        QCOMPARE(fileBytes(path), QByteArray("old contents"));
        QCOMPARE(filesInDir(), QStringList { "keep.bin" }); // no temporary file left behind
    }

    void cannotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "no/such/dir/out.bin";
        QTest::newRow("a folder") << "sub";
    }
    void cannotOpen()
    {
        QFETCH(QString, name);
        // mkpath also succeeds when the folder exists, which matters for the second row because
        // init removes files only.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        const QString path = dir.filePath(name);
        const SaveResult result = SafeSaver::save(path, "abc");
        QCOMPARE(result.stage, SaveResult::OpenFailed);
        QVERIFY(!result.reason.isEmpty());
        QString error;
        // The saver does not create missing parent folders, and both rows give the same text,
        // without the reason.
        QVERIFY(!SafeSaver::save(path, "abc", &error));
        QCOMPARE(error, QStringLiteral("Cannot open file %1 to save!").arg(path));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sub"))).isDir());
        QCOMPARE(filesInDir(), QStringList());
    }

    // A device is written to as it is; a full one fails without being replaced by a file.
    void deviceWrittenInPlace()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full");
        const SaveResult result = SafeSaver::save(QStringLiteral("/dev/full"), "abc");
        QCOMPARE(result.stage, SaveResult::WriteFailed);
        QCOMPARE(result.written, qint64(-1));
        // Had the saver put a finished temporary file in place of the device, the path would now
        // be a regular file.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
        QVERIFY(SafeSaver::save(QStringLiteral("/dev/null"), "abc").ok());
        QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    }

    void permissionsFromTheStart()
    {
        const QString path = dir.filePath(QStringLiteral("secret"));
        writeBytes(path, "old");
        // The old file is readable by group and others, so keeping its permissions would show up
        // in the check below.
        QVERIFY(QFile::setPermissions(path,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::ReadOther));
        QVERIFY(
            SafeSaver::save(path, "new", QFileDevice::ReadOwner | QFileDevice::WriteOwner).ok());
        QCOMPARE(fileBytes(path), QByteArray("new"));
        // Only the read and write bits of group and others are compared, and all four must be off.
        QCOMPARE(QFile::permissions(path)
                & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                    | QFileDevice::WriteOther),
            QFileDevice::Permissions());
    }
};

QTEST_MAIN(TestSafeSaver)
#include "tst_safesaver.moc"
