// The device-file steps both file dialogs share, against a fake transfer channel: what reaches
// the channel and what the caller gets back.
#include "ModalLoop.h"
#include "editors/FileTransferChannel.h"

#include <QtTest>

namespace {

// Registers itself as the transfer channel on construction and clears the registration on
// destruction, so a test only has to create one before it calls DeviceFileIo. Two must not
// overlap: the first to go would unregister the other.
class FakeChannel : public FileTransferChannel
{
public:
    FakeChannel() { setFileTransferChannel(this); }
    ~FakeChannel() override { setFileTransferChannel(nullptr); }

    // The requested size is ignored and readData is handed over whole, so the cutting that
    // readLength() sees is done by the caller, not here.
    bool readFile(quint16, quint32, QProgressBar*, QByteArray* content) override
    {
        ++reads;
        runModalLoop(); // the transfer's waits
        *content = readData;
        return true;
    }
    bool writeFile(quint16, const QByteArray& content, QProgressBar*, QString* info) override
    {
        ++writes;
        runModalLoop();
        written = content;
        *info = QStringLiteral("{}");
        return true;
    }
    // Noted before the loop runs, so the entry is there even while the box would still be open. An
    // entry reads "title: text".
    void report(const QString& text, const QString& title) override
    {
        reports << title + QStringLiteral(": ") + text;
        runModalLoop(); // as the box does
    }

    QByteArray readData;
    QByteArray written;
    int reads = 0;
    int writes = 0;
    QStringList reports;
};

} // namespace

class TestDeviceFileIo : public QObject
{
    Q_OBJECT
private slots:
    void readLength_data()
    {
        QTest::addColumn<QByteArray>("delivered");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("exact") << QByteArray("abcd") << 4 << true << QByteArray("abcd");
        // The last block of a serial read is a whole block of the device's.
        QTest::newRow("longer is cut to the size")
            << QByteArray("abcdXXXX") << 4 << true << QByteArray("abcd");
        // The device holds less than the item says: that is the file.
        QTest::newRow("shorter is what arrived")
            << QByteArray("ab") << 4 << true << QByteArray("ab");
        QTest::newRow("empty file") << QByteArray() << 0 << true << QByteArray();
    }
    void readLength()
    {
        QFETCH(QByteArray, delivered);
        QFETCH(int, size);
        QFETCH(bool, ok);
        QFETCH(QByteArray, content);
        FakeChannel channel;
        channel.readData = delivered;
        // In the "longer" row the channel delivers 8 bytes for a size of 4, and only the first 4
        // may come back.
        const std::optional<QByteArray> got = DeviceFileIo::readFromDevice(3, size, nullptr);
        QCOMPARE(got.has_value(), ok);
        if (ok)
            QCOMPARE(*got, content);
        QCOMPARE(channel.reports.isEmpty(), ok);
    }

    void emptyWriteIsRefused()
    {
        FakeChannel channel;
        // Starts non-empty, so the isEmpty() check shows that a refusal clears the caller's text.
        QString info = QStringLiteral("old");
        QVERIFY(!DeviceFileIo::writeToDevice(3, QByteArray(), nullptr, &info));
        QCOMPARE(channel.writes, 0);
        QVERIFY(info.isEmpty());
        QCOMPARE(channel.reports,
            QStringList { "Error: An empty file cannot be written to the device; nothing was "
                          "sent." });

        // The same channel and text again: the refusal must not block a later write, and a single
        // byte is enough to be sent.
        QVERIFY(DeviceFileIo::writeToDevice(3, QByteArray("x"), nullptr, &info));
        QCOMPARE(channel.writes, 1);
        QCOMPARE(channel.written, QByteArray("x"));
        QCOMPARE(info, QStringLiteral("{}"));
    }
};

QTEST_MAIN(TestDeviceFileIo)
#include "tst_devicefileio.moc"
