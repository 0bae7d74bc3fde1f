// Serial ports from a fake sysfs tree, IPv4 interfaces, style sheet and certificate digests.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/HostEnvironment.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders first, so a test can write into a tree that does not exist yet.
// QVERIFY returns from the enclosing function when it fails, which is why this helper returns
// void.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestHostEnvironment : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, failed ones included, so the path of a deleted
    // temporary tree does not carry over to the next test.
    void cleanup() { platform::setSerialClassDirOverride(QString()); }

    void serialPortsFromSysfs()
    {
        QTemporaryDir root;
        const QString tty = root.filePath("class/tty");
        const QString devices = root.filePath("devices");
        // A USB adapter with an interface name, one with only a product name, a real 8250 port,
        // a ghost 8250 port, and a virtual terminal without device link.
        writeText(devices + "/usb1/1-1/1-1:1.0/interface", "CP2102 USB to UART Bridge (COM5)\n");
        // The product name lies one level above 1-2:1.0, the folder ttyUSB1 links to, so it has to
        // be looked up in the parent of the device.
        writeText(devices + "/usb1/1-2/product", "FT232R USB UART\n");
        QDir().mkpath(devices + "/usb1/1-2/1-2:1.0");
        QDir().mkpath(devices + "/platform/serial8250/tty/ttyS1");
        QDir().mkpath(devices + "/pnp0/00:01");
        QDir().mkpath(devices + "/drivers/serial8250");
        QDir().mkpath(devices + "/drivers/serial");
        QDir().mkpath(tty + "/ttyUSB0");
        QDir().mkpath(tty + "/ttyUSB1");
        QDir().mkpath(tty + "/ttyS0");
        QDir().mkpath(tty + "/ttyS1");
        // tty1 gets no device link, and that absence is what must keep it out of the list.
        QDir().mkpath(tty + "/tty1");
        QFile::link(devices + "/usb1/1-1/1-1:1.0", tty + "/ttyUSB0/device");
        QFile::link(devices + "/usb1/1-2/1-2:1.0", tty + "/ttyUSB1/device");
        QFile::link(devices + "/pnp0/00:01", tty + "/ttyS0/device");
        // ttyS0 has neither an interface nor a product file; the name of its driver link's target,
        // "serial", becomes its description.
        QFile::link(devices + "/drivers/serial", devices + "/pnp0/00:01/driver");
        writeText(tty + "/ttyS0/type", "4\n");
        QFile::link(devices + "/platform/serial8250", tty + "/ttyS1/device");
        // ttyS1 differs from ttyS0 in two ways, the driver it links to and the 0 in its type file,
        // and is expected to be left out.
        QFile::link(devices + "/drivers/serial8250", devices + "/platform/serial8250/driver");
        writeText(tty + "/ttyS1/type", "0\n");

        platform::setSerialClassDirOverride(tty);
        QList<ComPortInfo> ports;
        QVERIFY(enumComPorts(ports));
        QStringList names, descriptions;
        for (const auto& p : ports) {
            names << p.portName;
            descriptions << p.description;
        }
        // The result is in order of name, although ttyUSB0 was created before ttyS0.
        QCOMPARE(names, QStringList({ "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1" }));
        // The text is cut at the "(", so the blank before "(COM5)" remains, while the line ends
        // from the files are gone.
        QCOMPARE(descriptions,
            QStringList({ "serial", "CP2102 USB to UART Bridge ", "FT232R USB UART" }));

        // No ports at all: empty list, complete listing.
        QTemporaryDir empty;
        platform::setSerialClassDirOverride(empty.path());
        // Emptied here so that the check below depends on this listing alone.
        ports.clear();
        QVERIFY(enumComPorts(ports));
        QVERIFY(ports.isEmpty());
        // The class folder itself missing: the listing was refused.
        platform::setSerialClassDirOverride(empty.filePath("none"));
        // The return value is what tells a refused listing from a machine without ports; the list
        // alone could not.
        QVERIFY(!enumComPorts(ports));
    }

    void descriptionRule_data()
    {
        QTest::addColumn<QString>("friendly");
        QTest::addColumn<QString>("description");
        // The cut falls exactly at the "(" and nothing is trimmed: "USB Serial Port (COM3)" keeps
        // its trailing blank.
        QTest::newRow("note") << "USB Serial Port (COM3)"
                              << "USB Serial Port ";
        QTest::newRow("no note") << "Prolific adapter"
                                 << "Prolific adapter";
        // With the "(" at index 0 nothing is left in front of it, so the description is empty.
        QTest::newRow("note first") << "(COM1)"
                                    << "";
    }
    void descriptionRule()
    {
        QFETCH(QString, friendly);
        QFETCH(QString, description);
        QCOMPARE(comPortDescription(friendly), description);
    }

    void ipv4ListHoldsLoopbackLast()
    {
        // An entry from an earlier call must vanish: the function replaces the global list rather
        // than adding to it.
        localIPv4List = { QStringLiteral("stale") };
        listLocalIPv4();
        QVERIFY(!localIPv4List.contains("stale"));
        QVERIFY(localIPv4List.contains("127.0.0.1"));
        // Tests the 127. prefix and not one address, since a host may have several loopback
        // addresses.
        QVERIFY(localIPv4List.last().startsWith("127."));
    }

    void styleSheet()
    {
        // Takes over the prompts, so the box for the missing sheet is recorded instead of waiting
        // for a user.
        PromptRecorder rec;
        const QFont before = QApplication::font();
        loadStyleSheet(":/light/style_light.qss");
        QVERIFY(rec.prompts.isEmpty());
        QCOMPARE(QApplication::font().pointSize(), 9);
        {
            // Each window takes the sheet as it is polished; a popup inside it draws with the
            // window's sheet and holds no copy of its own.
            QDialog window;
            // Declared after its parent window and so destroyed first; the other way round the
            // window would delete a menu that lives on the stack.
            QMenu menu(&window);
            // Polishing normally happens when a widget is first shown; this forces it without
            // opening a window.
            window.ensurePolished();
            menu.ensurePolished();
            QVERIFY(window.styleSheet().contains("QPushButton"));
            QVERIFY(menu.styleSheet().isEmpty());
        }
        unloadStyleSheet();
        QCOMPARE(QApplication::font(), before);

        loadStyleSheet("/nonexistent/x.qss");
        // Comparing the whole list also proves that exactly one box appeared.
        QCOMPARE(rec.titles(), QStringList { "tip" });
        QCOMPARE(rec.texts(), QStringList { "cannot find style file /nonexistent/x.qss" });
        // The toolkit's own look stays.
        QCOMPARE(QApplication::font(), before);
        // A window polished after the failed load must not receive the sheet loaded earlier.
        QDialog unstyled;
        unstyled.ensurePolished();
        QVERIFY(unstyled.styleSheet().isEmpty());
    }

    void certDigests()
    {
        QTemporaryDir d;
        writeText(d.filePath("ca.pem"), "CA BYTES");
        QDir().mkpath(d.filePath("folder"));
        AppConfig& cfg = appConfig();
        // Assigns defaults into the shared object, so cfg still refers to the configuration that
        // loadCertDigests() works on.
        cfg = AppConfig();
        cfg.caPath = d.filePath("ca.pem").toUtf8();
        cfg.svrCertPath = QByteArray();
        cfg.svrKeyPath = d.filePath("missing.key").toUtf8();
        // A folder counts as present and gets the digest in emptyMd5, whereas a blank path and a
        // missing file both give present 0.
        cfg.cliCertPath = d.filePath("folder").toUtf8();
        cfg.oldCliKeyPath = d.filePath("ca.pem").toUtf8();
        loadCertDigests();
        const QByteArray zero(16, '\0');
        const QByteArray emptyMd5 = QByteArray::fromHex("d41d8cd98f00b204e9800998ecf8427e");
        const QByteArray caMd5 = QCryptographicHash::hash("CA BYTES", QCryptographicHash::Md5);
        QCOMPARE(int(cfg.certDigests[CertCa].present), 1);
        QCOMPARE(cfg.certDigests[CertCa].md5, caMd5);
        // An absent file leaves sixteen zero bytes as its digest, so present has to be consulted
        // before md5 is used.
        QCOMPARE(int(cfg.certDigests[CertSvrCert].present), 0);
        QCOMPARE(cfg.certDigests[CertSvrCert].md5, zero);
        QCOMPARE(int(cfg.certDigests[CertSvrKey].present), 0);
        QCOMPARE(int(cfg.certDigests[CertCliCert].present), 1);
        QCOMPARE(cfg.certDigests[CertCliCert].md5, emptyMd5);
        QCOMPARE(cfg.certDigests[CertOldCliKey].md5, caMd5);

        // One path changes: only its record changes.
        writeText(d.filePath("new.pem"), "NEW");
        cfg.svrCertPath = d.filePath("new.pem").toUtf8();
        // The second call must give the untouched paths the same digests again while it fills in
        // the record that was blank.
        loadCertDigests();
        QCOMPARE(int(cfg.certDigests[CertSvrCert].present), 1);
        QCOMPARE(cfg.certDigests[CertCa].md5, caMd5);
        QCOMPARE(cfg.certDigests[CertCliCert].md5, emptyMd5);
    }

    void executableDirectory()
    {
        QCOMPARE(platform::executableDirectory(), QCoreApplication::applicationDirPath());
        // Without a trailing slash, a caller must add the separator before a file name.
        QVERIFY(!platform::executableDirectory().endsWith('/'));
    }
};

QTEST_MAIN(TestHostEnvironment)
#include "tst_hostenvironment.moc"
