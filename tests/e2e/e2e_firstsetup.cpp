// First setup of a new device by the real main window against the simulated device: the
// certificate blocks, the settings, the failures, and what the next search makes of it.
#include "DevsimProcess.h"
#include "NetnsEnv.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/HostEnvironment.h"
#include "core/MachineId.h"
#include "core/Wait.h"
#include "core/WaitForm.h"
#include "devicelist/MainWindow.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The one device in the simulator has this uid; entry() and simDevice() both find it by this text.
const QString kUid = QStringLiteral("00112233445566778899aabbccddeeff");

// These texts are compared whole with what the window shows, so a change of wording there, even of
// punctuation, has to be made here too.
const QString kNeedCerts = QStringLiteral("Certificates need be set before network configuration.");
const QString kCaFailed = QStringLiteral("Upload configure CA to device failed, abort configure!");
const QString kCertFailed
    = QStringLiteral("Upload configure certificate to device failed, abort configure!");
const QString kKeyFailed
    = QStringLiteral("Upload configure key to device failed, abort configure!");
const QString kSettingsFailed = QStringLiteral("First setup to device return fail!");
const QString kConfirmText = QStringLiteral(
    "This type of device does not require an IP configuration, just download the configuration "
    "certificate. Click Yes to initialize the device, or No to cancel.");

// Completes a test's partial description such as { "version", 2 } to the form the simulator is
// started with. The password has to equal the one init() puts into appConfig(). The object comes
// by value, so the caller's copy keeps its own keys.
QJsonObject oneDevice(QJsonObject device)
{
    device.insert(QStringLiteral("uid"), kUid);
    device.insert(QStringLiteral("password"), QStringLiteral("current-pw"));
    return QJsonObject { { QStringLiteral("devices"), QJsonArray { device } } };
}

// Puts the wanted misbehaviour under misbehave.firstSetup and leaves the rest of the device as it
// is. The result still has to go through findDevice(), which adds the uid and the password.
QJsonObject setupMisbehaving(QJsonObject device, const QJsonObject& how)
{
    device.insert(
        QStringLiteral("misbehave"), QJsonObject { { QStringLiteral("firstSetup"), how } });
    return device;
}

// Content that can be made again from size and seed, so a test compares what the device stored
// without keeping a copy. With seed 3 it starts 3, 10, 17 and wraps at index 37, where 262 & 0xFF
// gives 6. As 7 is odd, all 256 byte values occur before the run repeats.
QByteArray pattern(int size, int seed)
{
    QByteArray b;
    b.reserve(size);
    for (int i = 0; i < size; ++i)
        b += char((i * 7 + seed) & 0xFF);
    return b;
}

// What the user types into either setup dialog.
struct NetInput
{
    // The IPv4 switch is on by default because NewDevSetup has none; there the value is never
    // read.
    bool v4 = true; // new6devsetup only
    bool dhcp = false;
    bool dnsFromDhcp = false;
    QString ip, mask, gateway, dns;
    bool v6 = false; // new6devsetup only, as are the IPv6 texts
    QString ip6, prefix, gateway6, dns6;
};

void setChecked(QDialog* d, const char* name, bool on)
{
    // QVERIFY2 returns only from this helper. A missing widget marks the test as failed and is not
    // dereferenced, but the dialog handler that called goes on with its next field.
    auto* b = d->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(b, name);
    b->setChecked(on);
}

void setText(QDialog* d, const char* name, const QString& text)
{
    auto* e = d->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(e, name);
    e->setText(text);
}

// The password dialog the window shows at start: the tool's password is the one configured.
bool passLogin(QDialog* d, int* result)
{
    // Each dialog handler of this file calls this first. For another dialog it returns false and
    // leaves *result untouched; without it the Login dialog would be noted in dialogsSeen and
    // answered like a setup dialog.
    if (d->objectName() != QLatin1String("Login"))
        return false;
    // The dialog lives in the calling thread, so the slot has finished when invokeMethod returns
    // and the result can be read at once.
    QMetaObject::invokeMethod(d, "btnOkClick");
    *result = d->result();
    return true;
}

} // namespace

// Needed for NetInput as a column type in addColumn and QFETCH. The macro specializes a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(NetInput)

class E2eFirstSetup : public QObject
{
    Q_OBJECT
private:
    // init() makes a new folder for every test, so no certificate file is carried over from the
    // test before.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    DevsimProcess sim;
    // Kept beyond the start because syncState() reloads the simulator with this same description.
    QJsonObject description;
    QStringList dialogsSeen; // object names of the dialogs run
    // Pairs of value and maximum, added by the slot that findDevice() connects. With a CA of two
    // blocks the first pairs are (0, 2) and (1, 2).
    QList<QPair<int, int>> progressAtAck; // the wait dialog's bar when each answer came

    QString certFile(const char* name) const { return dir->filePath(QLatin1String(name)); }

    void writeFile(const QString& path, const QByteArray& content)
    {
        // Truncate matters when a test writes a shorter file over an existing one. The file is
        // closed when f goes out of scope, so the content is on disk before a caller computes
        // digests from it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }

    // The tool's current certificate set, with a CA of caSize bytes; the digests are loaded.
    void writeCerts(int caSize)
    {
        // caSize decides how many CA blocks go out: 10 bytes make one, 1025 make two, 1024 and 1.
        // Tests build the expected content with the same seed 3. The other files fit into one
        // block each.
        writeFile(certFile("ca.pem"), pattern(caSize, 3));
        writeFile(certFile("svr.pem"), "server certificate");
        writeFile(certFile("svr.key"), "server key");
        writeFile(certFile("cli.pem"), "client certificate");
        writeFile(certFile("cli.key"), "client key");
        AppConfig& cfg = appConfig();
        cfg.caPath = certFile("ca.pem").toUtf8();
        cfg.svrCertPath = certFile("svr.pem").toUtf8();
        cfg.svrKeyPath = certFile("svr.key").toUtf8();
        cfg.cliCertPath = certFile("cli.pem").toUtf8();
        cfg.cliKeyPath = certFile("cli.key").toUtf8();
        // Comes last because it needs both the files and the paths in appConfig(). A test that
        // changes either one afterwards calls it again, or leaves it out on purpose to keep the
        // old digests.
        loadCertDigests();
    }

    // Starts the simulator with one device, builds the window and finds the device, selected.
    void findDevice(const QJsonObject& device)
    {
        // Call writeCerts() before this, so that the window and the search already find the
        // digests. Keep the order below: the simulator has to run before the search, and the
        // window has to exist before the slots are connected.
        description = oneDevice(device);
        QVERIFY2(sim.start(description, netns::device(0, 0).netns), qPrintable(sim.lastError));
        // The constructor runs the Login dialog, which the handler set in init() answers. Without
        // the recorder in place nothing would close that dialog.
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        // The search has finished when this returns, so the device is looked up directly
        // afterwards without waiting.
        w->searchClick();
        QVERIFY(entry());
        QCOMPARE(int(entry()->isNew), 1);
        // SetNewDevice() takes no argument and works on this device, so the tests need no click in
        // the table.
        w->currentDevice = entry();
        // Drops the prompts of the start and the search. The tests that count prompts rely on the
        // list holding only what the setup itself showed.
        rec->clear();
        // Read after the window's own slot, before the next block is sent.
        auto* bar = w->waitForm->findChild<QProgressBar*>();
        QVERIFY(bar);
        // Slots run in the order they were connected. The window connected its own in its
        // constructor, so this one sees the bar after the window handled the answer. The
        // connections end with the sockets, when cleanup() destroys the window.
        for (QUdpSocket* s : { &w->udpSocket4, &w->udpSocket6 })
            connect(s, &QUdpSocket::readyRead, this, [this, bar] {
                progressAtAck.append({ bar->value(), bar->maximum() });
            });
    }

    // Looks the device up anew on each call and gives nullptr when the search did not find it.
    // Tests fetch it again after a second search instead of keeping the pointer.
    DeviceEntry* entry()
    {
        auto it = w->devices.find(kUid);
        return it == w->devices.end() ? nullptr : &it->second;
    }

    void acceptDialogsWith(const NetInput& n)
    {
        // The input is captured by value, so the handler stays valid after the caller's NetInput
        // is gone. It presses OK once, so it fits only values the dialog accepts; refused values
        // need a handler of their own, as in refusedValueCorrectedInTheDialog().
        rec->dialogHandler = [this, n](QDialog* d) {
            int result = 0;
            if (passLogin(d, &result))
                return result;
            dialogsSeen << d->objectName();
            // The IPv6 widgets and the IPv4 switch are touched only in new6devsetup. In
            // NewDevSetup the lookup by name would find nothing and fail the test.
            const bool six = d->objectName() == QLatin1String("new6devsetup");
            if (six) {
                setChecked(d, "ckEnIPv4", n.v4);
                setChecked(d, "ckEnIPv6Manual", n.v6);
                setText(d, "edtIPv6", n.ip6);
                setText(d, "edtPrefixV6", n.prefix);
                setText(d, "edtGatewayV6", n.gateway6);
                setText(d, "edtDNSv6", n.dns6);
            }
            setChecked(d, n.dhcp ? "rbDhcp" : "rbManual", true);
            setChecked(d, "ckDhcpDNS", n.dnsFromDhcp);
            setText(d, "edtIP", n.ip);
            setText(d, "edtMask", n.mask);
            setText(d, "edtGateway", n.gateway);
            setText(d, "edtDNS", n.dns);
            QMetaObject::invokeMethod(d, "btn_accepted");
            return d->result();
        };
    }

    static NetInput dhcp()
    {
        // Sets both flags, as the address and the DNS server can be taken from DHCP independently.
        // The texts stay empty, and the address fields are then expected as zeros in the settings.
        NetInput n;
        n.dhcp = n.dnsFromDhcp = true;
        return n;
    }

    // The simulator answers a reload with a fresh state write, made after everything it received
    // before; a fixed wait would be too short on a busy machine. Devices keep their state.
    void syncState()
    {
        // A failed reload only warns and the test goes on with the log as it stands, so look for
        // this warning first when a count further down is too low.
        if (!sim.reload(description))
            qWarning("the simulator did not reload: %s", qPrintable(sim.lastError));
    }

    // Command 2 as the device logged it.
    QList<QJsonObject> setupLog()
    {
        // The sync has to come before the log is read, or the last datagrams could still be
        // missing. Entries keep the order in which they were received, and copies sent as retries
        // are included.
        syncState();
        QList<QJsonObject> out;
        for (const auto& v : sim.receivedLog()) {
            const QJsonObject o = v.toObject();
            if (o.value(QStringLiteral("type")).toInt() == 2)
                out << o;
        }
        return out;
    }
    // Payloads are hex text, two digits per byte. Retries are not folded here, so an empty list
    // means that not a single setup datagram arrived.
    QStringList setupPayloads()
    {
        QStringList out;
        for (const QJsonObject& o : setupLog())
            out << o.value(QStringLiteral("payload")).toString();
        return out;
    }
    // The first payload byte tells the parts of the setup apart: 00 is a CA block, 01 the
    // certificate, 02 the key and 03 the settings.
    static bool isSettings(const QString& payloadHex) { return payloadHex.startsWith("03"); }
    // The settings as sent; a copy right after its datagram (same sequence) is a retry after a
    // wait that ran out, as a busy machine may need, and counts once.
    QStringList settingsSent()
    {
        QStringList out;
        int lastSequence = -1;
        for (const QJsonObject& o : setupLog()) {
            const QString p = o.value(QStringLiteral("payload")).toString();
            const int sequence = o.value(QStringLiteral("sequence")).toInt();
            // Both the bytes and the sequence have to match. Settings logged with sequences 4, 4
            // count once; with 4, 5 they count twice even if the bytes agree, because a new
            // sequence means a second command and not a retry. lastSequence also follows the
            // blocks, so only a direct neighbour is taken for a copy.
            if (isSettings(p) && !(!out.isEmpty() && out.last() == p && sequence == lastSequence))
                out << p;
            lastSequence = sequence;
        }
        return out;
    }

    // Each call syncs first, so counters such as blockWrites and repeats include everything sent
    // so far.
    QJsonObject simDevice()
    {
        syncState();
        return sim.device(kUid);
    }
    // The index is the file id of the block header: 0 for the CA, 1 for the server certificate, 2
    // for the server key.
    QJsonObject simFile(int id) { return simDevice().value("files").toArray()[id].toObject(); }

    // The boxes of showInfoAndStatus, in order.
    QStringList infoTexts() const
    {
        // Only boxes of kind "info" count. The Yes/No confirmation has the kind "message" and the
        // setup dialogs are left out too, so an empty list means no error or notice even where the
        // user was asked something.
        QStringList out;
        for (const auto& p : rec->prompts)
            if (p.kind == QLatin1String("info"))
                out << p.text;
        return out;
    }
    // Filters like infoTexts() and keeps the same order, so title i belongs to text i.
    QStringList infoTitles() const
    {
        QStringList out;
        for (const auto& p : rec->prompts)
            if (p.kind == QLatin1String("info"))
                out << p.title;
        return out;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class. The simulator and the addresses
        // used in init() depend on the network namespaces, so nothing here can run outside them.
        QString why;
        if (!netns::inside(&why))
            QSKIP(qPrintable(why));
        // The tool's own timeouts: a retry must be answered within one, on a busy machine too.
    }

    void init()
    {
        // The configuration, the groups and the main window pointer are global to the process. The
        // reset comes first, and everything a test relies on is then set again, so tests can run
        // alone or in any order.
        resetProcessState();
        groupTable().clear();
        groupTable().addPair(-1, 0);
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        dir = std::make_unique<QTemporaryDir>();
        appDirectory = dir->path();
        const MachineIdValue id = computeMachineId();
        appConfig().MachineId = id.text;
        appConfig().rawMachineId = id.raw;
        appConfig().svrPort = 6104;
        // The bound address and the list of local addresses have to name the same link, the one on
        // which the window searches.
        appConfig().bindNIC = netns::link(0).ipv4.toUtf8();
        localIPv4List = { netns::link(0).ipv4 };
        appConfig().noAppPassword = false;
        // Has to equal the password oneDevice() gives the device.
        appConfig().password = "current-pw";
        dialogsSeen.clear();
        progressAtAck.clear();
        // The recorder has to exist before a test builds the window, since the Login dialog
        // already comes up in the constructor. Until a test sets its own handler, any other dialog
        // is noted and rejected.
        rec = std::make_unique<PromptRecorder>();
        rec->dialogHandler = [this](QDialog* d) {
            int result = 0;
            if (passLogin(d, &result))
                return result;
            dialogsSeen << d->objectName();
            return int(QDialog::Rejected);
        };
    }

    void cleanup()
    {
        // The window can be missing when a test ended before findDevice() built it. The wait
        // dialog has to be hidden however the setup ended, on success, refusal or timeout.
        if (w)
            QVERIFY(!w->waitForm->isVisible());
        // The window goes first, while the simulator and the recorder still exist. The global
        // pointer is cleared right after it, so nothing can reach the destroyed window through it.
        w.reset();
        mainWindow = nullptr;
        QCOMPARE(sim.stop(), 0);
        rec.reset();
    }

    void blocksOfTheCa_data()
    {
        QTest::addColumn<int>("caSize");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QString>("lastHeader"); // the last CA block's first 9 bytes
        // The nine header bytes are the file id, four bytes of block number and four of block
        // length, low byte first. 00 00000000 01000000 is file 0, block 0, length 1; a length of
        // 1024 is 0x400 and reads 00040000.
        QTest::newRow("1 byte") << 1 << QList<int> { 1 } << "000000000001000000";
        QTest::newRow("1024 bytes, one block")
            << 1024 << QList<int> { 1024 } << "000000000000040000";
        QTest::newRow("1025 bytes, 1024 + 1")
            << 1025 << QList<int> { 1024, 1 } << "000100000001000000";
        // The last header has block number 2, as numbers start at 0, and length 1, the rest after
        // 2 * 1024 bytes.
        QTest::newRow("2049 bytes") << 2049 << QList<int> { 1024, 1024, 1 } << "000200000001000000";
    }
    void blocksOfTheCa()
    {
        QFETCH(int, caSize);
        QFETCH(QList<int>, lengths);
        QFETCH(QString, lastHeader);
        writeCerts(caSize);
        findDevice({ { "version", 2 } });
        acceptDialogsWith(dhcp());
        // Returns only when the whole setup has ended, so the log and the stored files can be read
        // straight away.
        w->SetNewDevice();
        QCOMPARE(infoTexts(), QStringList());
        QCOMPARE(dialogsSeen, QStringList { QStringLiteral("NewDevSetup") });

        // The device put the CA together from exactly these blocks.
        const QJsonObject ca = simFile(0);
        // Comparing content and block lengths separately shows both that nothing was lost and that
        // the tool cut the file at 1024 bytes.
        QCOMPARE(ca.value("hex").toString().toLatin1(), pattern(caSize, 3).toHex());
        QJsonArray want;
        for (int l : lengths)
            want << l;
        QCOMPARE(ca.value("lengths").toArray(), want);
        QCOMPARE(simFile(1).value("hex").toString().toLatin1(),
            QByteArray("server certificate").toHex());
        QCOMPARE(simFile(2).value("hex").toString().toLatin1(), QByteArray("server key").toHex());

        // CA blocks, then the certificate, the key and the settings; one sequence each. A copy
        // right after its datagram is a retry after a wait that ran out, which a busy machine may
        // need: the device takes it as a repeat and stores nothing twice.
        QList<QJsonObject> log;
        // The retries folded here are counted, because the device's own count of repeats has to
        // give the same number further down.
        int retries = 0;
        for (const QJsonObject& o : setupLog()) {
            if (!log.isEmpty() && o.value("sequence") == log.last().value("sequence")
                && o.value("payload") == log.last().value("payload"))
                ++retries;
            else
                log << o;
        }
        const int n = int(lengths.size());
        // One datagram per CA block plus certificate, key and settings: 2049 bytes give n = 3 and
        // so 6 entries.
        QCOMPARE(log.size(), n + 3);
        for (int i = 0; i < log.size(); ++i) {
            const QString p = log[i].value("payload").toString();
            // With n = 3, entries 0 to 2 start with 00, and entries 3, 4 and 5 give i - n + 1 = 1,
            // 2 and 3, so 01, 02 and 03.
            QCOMPARE(
                p.left(2), i < n ? QStringLiteral("00") : QStringLiteral("0%1").arg(i - n + 1));
            if (i > 0)
                QCOMPARE(
                    log[i].value("sequence").toInt(), log[i - 1].value("sequence").toInt() + 1);
        }
        QCOMPARE(log[n - 1].value("payload").toString().left(18), lastHeader);
        // File 1, block 0, length 0x12 = 18, the size of the text "server certificate".
        QCOMPARE(log[n].value("payload").toString().left(18), QStringLiteral("010000000012000000"));
        QCOMPARE(simDevice().value("repeats").toInt(), retries);

        // The bar stood at k of n while block k was on its way (a retry's answer may come again
        // at the same or the next step).
        QList<QPair<int, int>> steps;
        // Equal neighbours are folded, so an answer that comes twice adds no step. Only the first
        // n steps are compared below, since the certificate, the key and the settings bring
        // further answers after the CA.
        for (const auto& at : std::as_const(progressAtAck))
            if (steps.isEmpty() || steps.last() != at)
                steps << at;
        QVERIFY(steps.size() >= n);
        for (int k = 0; k < n; ++k)
            QCOMPARE(steps[k], qMakePair(k, n));
        // The device entry is left alone: it is new until its next search answer.
        QCOMPARE(int(entry()->isNew), 1);
    }

    void settingsByDevice_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("features");
        QTest::addColumn<NetInput>("input");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("settings"); // without the time

        NetInput manual;
        manual.ip = "192.168.1.100";
        manual.mask = "255.255.255.0";
        manual.gateway = "192.168.1.1";
        manual.dns = "8.8.8.8";
        QTest::newRow("version 2, manual") << 2 << 0 << manual << "NewDevSetup"
                                           << "030000c0a80164ffffff00c0a8010108080808";
        QTest::newRow("version 2, DHCP") << 2 << 0 << dhcp() << "NewDevSetup"
                                         << "030101" + QString(32, '0');
        NetInput both = manual;
        both.v6 = true;
        both.ip6 = "2001:db8::10";
        both.prefix = "56";
        both.gateway6 = "2001:db8::1";
        both.dns6 = "2001:db8::53";
        // 01 switches IPv6 on and 38 is the prefix length 56 in hex. Address, gateway and DNS
        // server follow with 16 bytes each, the :: written out as zeros.
        const QString v6Part = QStringLiteral("0138"
                                              "20010db8000000000000000000000010"
                                              "20010db8000000000000000000000001"
                                              "20010db8000000000000000000000053");
        QTest::newRow("version 3, IPv4 and IPv6")
            << 3 << 0 << both << "new6devsetup"
            << "03010000c0a80164ffffff00c0a8010108080808" + v6Part;
        // The IPv4 texts are still typed into the dialog, but with IPv4 off the flags and all 16
        // address bytes are expected as zeros.
        NetInput v6only = both;
        v6only.v4 = false;
        QTest::newRow("version 3, IPv6 only") << 3 << 0 << v6only << "new6devsetup"
                                              << "03000000" + QString(32, '0') + v6Part;
        // The long form has an IPv4 flag before the two DHCP flags, hence 03010101. With IPv6 off
        // its part is 00, then 40, the prefix length 64, and 48 zero bytes.
        QTest::newRow("version 3, DHCP, no IPv6")
            << 3 << 0 << dhcp() << "new6devsetup"
            << "03010101" + QString(32, '0') + "0040" + QString(96, '0');
        // Feature bit 0: no dialog whatever the version, everything but the time is 0.
        QTest::newRow("no IP setup, version 3") << 3 << 3 << NetInput() << ""
                                                << "03" + QString(138, '0');
        // Features 1 and 3 both have bit 0 set. Even version 2 gets the long form here: 03 and 69
        // zero bytes, 70 bytes before the time.
        QTest::newRow("no IP setup, version 2") << 2 << 1 << NetInput() << ""
                                                << "03" + QString(138, '0');
    }
    void settingsByDevice()
    {
        QFETCH(int, version);
        QFETCH(int, features);
        QFETCH(NetInput, input);
        QFETCH(QString, dialog);
        QFETCH(QString, settings);
        writeCerts(100);
        findDevice({ { "version", version }, { "features", features } });
        acceptDialogsWith(input);
        // Used only by the rows without a dialog, where the window asks for a confirmation
        // instead.
        rec->buttonAnswers = { QMessageBox::Yes };
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        w->SetNewDevice();
        QCOMPARE(infoTexts(), QStringList());
        QCOMPARE(dialogsSeen, dialog.isEmpty() ? QStringList() : QStringList { dialog });
        if (dialog.isEmpty()) {
            QCOMPARE(rec->prompts.size(), 1);
            QCOMPARE(rec->prompts[0].kind, QStringLiteral("message"));
            QCOMPARE(rec->prompts[0].icon, QMessageBox::Information);
            QCOMPARE(rec->prompts[0].title, QStringLiteral("Confirm"));
            QCOMPARE(rec->prompts[0].text, kConfirmText);
            QCOMPARE(rec->prompts[0].buttons, QMessageBox::Yes | QMessageBox::No);
        }
        const QStringList sent = settingsSent();
        QCOMPARE(sent.size(), 1);
        // The time adds 8 bytes, 16 hex digits: the short form has 38 digits and 54 with the time.
        // Checking the length first makes sure that no byte stands between the known part and the
        // time.
        QCOMPARE(sent[0].size(), settings.size() + 16);
        QCOMPARE(sent[0].left(settings.size()), settings);
        QCOMPARE(simDevice().value("settings").toString(), sent[0]);
        // The time, i64 little-endian.
        const QByteArray time = QByteArray::fromHex(sent[0].right(16).toLatin1());
        const qint64 t = qFromLittleEndian<qint64>(time.constData());
        // The time has to lie between the start of the setup and now, both ends included, since
        // these are whole seconds.
        QVERIFY2(t >= before && t <= QDateTime::currentSecsSinceEpoch(), qPrintable(sent[0]));
    }

    // Each block is answered only after its third copy, so the settings go out long after the
    // dialog closed; they carry the time it closed. The copies repeat one sequence. The PC's clock
    // is the test's, and every answer that arrives moves it on by 100 s.
    void retriesAndTheSettingsTime()
    {
        writeCerts(10);
        // Two copies of each block stay unanswered and the third is acknowledged. "only" limits
        // this to the blocks, so the settings go out once.
        findDevice(setupMisbehaving({ { "version", 2 } }, { { "only", "blocks" }, { "drop", 2 } }));
        const qint64 closedAt = 1700000000;
        qint64 now = closedAt;
        // The window reads its time from this function, so the test decides how much time passes
        // while the blocks are under way.
        w->clock = [&now] { return now; };
        for (QUdpSocket* s : { &w->udpSocket4, &w->udpSocket6 })
            connect(s, &QUdpSocket::readyRead, this, [&now] { now += 100; });
        acceptDialogsWith(dhcp());
        w->SetNewDevice();
        // The clock refers to a local variable of this test, while the window lives on until
        // cleanup().
        w->clock = nullptr;
        QCOMPARE(infoTexts(), QStringList());
        const QList<QJsonObject> log = setupLog();
        // CA, certificate and key are one block each and are sent three times, then come the
        // settings: 10 entries. Block b takes the entries 3 * b to 3 * b + 2.
        QCOMPARE(log.size(), 3 * 3 + 1);
        for (int b = 0; b < 3; ++b)
            for (int c = 1; c < 3; ++c) {
                QCOMPARE(log[3 * b + c].value("sequence"), log[3 * b].value("sequence"));
                QCOMPARE(log[3 * b + c].value("payload"), log[3 * b].value("payload"));
            }
        QCOMPARE(simDevice().value("blockWrites").toInt(), 3);
        QVERIFY(simDevice().value("configured").toBool());
        const QByteArray time
            = QByteArray::fromHex(log.last().value("payload").toString().right(16).toLatin1());
        QCOMPARE(qFromLittleEndian<qint64>(time.constData()), closedAt);
        // Shows that the clock really moved. Without this check the comparison above would also
        // hold if the time were read just before sending.
        QVERIFY2(now >= closedAt + 3 * 100, "the three answers came before the settings went");
    }

    // Every block is answered only when its retry arrives, after the wait for it ended: the retry
    // is acknowledged again but not stored twice, and its own answer, which comes while the next
    // block is waiting, does not count for that block.
    void lateAnswersOfRetries()
    {
        writeCerts(1025);
        findDevice(setupMisbehaving(
            { { "version", 2 } }, { { "only", "blocks" }, { "holdUntilNext", true } }));
        acceptDialogsWith(dhcp());
        w->SetNewDevice();
        QCOMPARE(infoTexts(), QStringList());
        const QJsonObject d = simDevice();
        // The CA makes two blocks, the certificate and the key one each. Every block arrives
        // twice, so the device counts four writes and four repeats.
        QCOMPARE(d.value("blockWrites").toInt(), 4);
        QCOMPARE(d.value("repeats").toInt(), 4);
        QCOMPARE(simFile(0).value("hex").toString().toLatin1(), pattern(1025, 3).toHex());
        QCOMPARE(simFile(0).value("lengths").toArray(), (QJsonArray { 1024, 1 }));
        QCOMPARE(settingsSent().size(), 1);
        // Four blocks and the settings took five sequences.
        QCOMPARE(entry()->sequence, quint32(1 + 5));
    }

    void declinedSendsNothing_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("features");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("NewDevSetup cancelled") << 2 << 0 << "NewDevSetup";
        QTest::newRow("new6devsetup cancelled") << 3 << 0 << "new6devsetup";
        QTest::newRow("No to the confirmation") << 2 << 1 << "";
    }
    void declinedSendsNothing()
    {
        QFETCH(int, version);
        QFETCH(int, features);
        QFETCH(QString, dialog);
        writeCerts(10);
        findDevice({ { "version", version }, { "features", features } });
        rec->dialogHandler = [this](QDialog* d) {
            int result = 0;
            if (passLogin(d, &result))
                return result;
            dialogsSeen << d->objectName();
            // Cancels through the dialog's own slot, the way its button does, instead of setting a
            // result from outside.
            QMetaObject::invokeMethod(d, "btn_rejected");
            return d->result();
        };
        rec->buttonAnswers = { QMessageBox::No };
        w->SetNewDevice();
        QCOMPARE(dialogsSeen, dialog.isEmpty() ? QStringList() : QStringList { dialog });
        // The recorder also counts dialogs as prompts, so the one entry is the declined dialog or
        // the confirmation. A second box after declining would show up here.
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(infoTexts(), QStringList());
        QCOMPARE(setupLog().size(), 0);
    }

    // A refused value leaves the dialog open with everything typed; nothing reaches the device
    // until OK accepts, and then the corrected values go (a mend: a gateway outside the subnet or
    // a wrong DNS server used to end the first setup and lose what was typed).
    void refusedValueCorrectedInTheDialog_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("settings"); // without the time
        const QString v4 = QStringLiteral("c0a80164ffffff00c0a8010108080808");
        // The expected settings hold the corrected values, so every row of a version shares one
        // text. The long form has IPv4 on and IPv6 off, with the prefix length 64 (40 in hex) and
        // zeros.
        const QString shortForm = "030000" + v4;
        const QString longForm = "03010000" + v4 + "0040" + QString(96, '0');
        QTest::newRow("version 2, gateway outside the subnet")
            << 2 << "edtGateway"
            << "192.168.2.1"
            << "Wrong ip/gateway setting" << shortForm;
        QTest::newRow("version 2, DNS") << 2 << "edtDNS"
                                        << "8.8.8"
                                        << "Invalid DNS ip string" << shortForm;
        QTest::newRow("version 3, gateway outside the subnet")
            << 3 << "edtGateway"
            << "10.0.0.1"
            << "Wrong ip/gateway setting" << longForm;
        QTest::newRow("version 3, DNS") << 3 << "edtDNS"
                                        << ""
                                        << "Invalid DNS ip string" << longForm;
    }
    void refusedValueCorrectedInTheDialog()
    {
        QFETCH(int, version);
        QFETCH(QString, field);
        QFETCH(QString, wrong);
        QFETCH(QString, message);
        QFETCH(QString, settings);
        writeCerts(10);
        findDevice({ { "version", version } });
        const QList<std::pair<const char*, QString>> typed
            = { { "edtIP", "192.168.1.100" }, { "edtMask", "255.255.255.0" },
                  { "edtGateway", "192.168.1.1" }, { "edtDNS", "8.8.8.8" } };
        // The start values true and -1 make the checks fail if the dialog never comes up.
        bool closedByRefusal = true;
        int sentWhileOpen = -1;
        QStringList keptWhileOpen;
        rec->dialogHandler = [&](QDialog* d) {
            int result = 0;
            if (passLogin(d, &result))
                return result;
            dialogsSeen << d->objectName();
            int finished = 0;
            // Counts how often the dialog ends. A refused OK must not emit finished, so the count
            // read right after the first press has to be 0.
            connect(d, &QDialog::finished, d, [&finished] { ++finished; });
            setChecked(d, "rbManual", true);
            setChecked(d, "ckDhcpDNS", false);
            for (const auto& [name, text] : typed)
                setText(d, name, text);
            // Overwrites one of the four valid values, so only this field can be the reason for
            // the refusal.
            setText(d, field.toLatin1().constData(), wrong);
            QMetaObject::invokeMethod(d, "btn_accepted");
            closedByRefusal = finished > 0;
            // Asked while the dialog is still open, because after the second OK the log would hold
            // the regular setup.
            sentWhileOpen = setupPayloads().size();
            for (const auto& [name, text] : typed)
                keptWhileOpen << d->findChild<QLineEdit*>(QLatin1String(name))->text();
            // The user corrects the field and presses OK again.
            for (const auto& [name, text] : typed)
                if (field == QLatin1String(name))
                    setText(d, name, text);
            QMetaObject::invokeMethod(d, "btn_accepted");
            return d->result();
        };
        w->SetNewDevice();
        QVERIFY(!closedByRefusal);
        QCOMPARE(sentWhileOpen, 0);
        QStringList expectKept;
        for (const auto& [name, text] : typed)
            expectKept << (field == QLatin1String(name) ? wrong : text);
        QCOMPARE(keptWhileOpen, expectKept);
        // One entry means that the same dialog was corrected; closing it and opening a new one
        // would give two.
        QCOMPARE(dialogsSeen.size(), 1);
        QCOMPARE(infoTexts(), QStringList { message });
        QCOMPARE(infoTitles(), QStringList { "Error" });
        const QStringList sent = settingsSent();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].left(settings.size()), settings);
        QVERIFY(simDevice().value("configured").toBool());
    }

    // All three files are read before the first block: a device that got only some of them would
    // be neither new nor ours.
    void unusableFileSendsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty CA") << "ca.pem"
                                  << "empty" << kCaFailed;
        QTest::newRow("CA is a folder") << "ca.pem"
                                        << "folder" << kCaFailed;
        QTest::newRow("server certificate gone") << "svr.pem"
                                                 << "removed" << kCertFailed;
        QTest::newRow("server key gone") << "svr.key"
                                         << "removed" << kKeyFailed;
        QTest::newRow("empty server key") << "svr.key"
                                          << "empty" << kKeyFailed;
        // The limit itself is still allowed: 1048576 bytes is 1024 * 1024, and the test writes one
        // byte more. %1 is filled in by the test, as the temporary folder is known only at run
        // time.
        QTest::newRow("CA above 1 MiB")
            << "ca.pem"
            << "large"
            << "File %1 is too large for the device: 1048577 bytes, at most 1048576 bytes.";
        QTest::newRow("server key above 1 MiB")
            << "svr.key"
            << "large"
            << "File %1 is too large for the device: 1048577 bytes, at most 1048576 bytes.";
    }
    void unusableFileSendsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(QString, text);
        writeCerts(10);
        findDevice({ { "version", 2 } });
        // After the window took the digests, as when the files change while the tool runs.
        const QString path = dir->filePath(file);
        // The old file is removed in every row, as the folder needs its name and the empty and
        // large files are written anew.
        QVERIFY(QFile::remove(path));
        if (how == QLatin1String("empty"))
            writeFile(path, QByteArray());
        else if (how == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (how == QLatin1String("large"))
            writeFile(path, pattern(1024 * 1024 + 1, 5));
        // For a removed file the old digests stay loaded, so the set still counts as complete and
        // the setup gets as far as reading the file. With fresh digests a missing file can end
        // earlier with kNeedCerts, which needsTheWholeSet() covers.
        if (how != QLatin1String("removed"))
            loadCertDigests();
        if (text.contains(QLatin1String("%1")))
            text = text.arg(QDir::toNativeSeparators(path));
        acceptDialogsWith(dhcp());
        w->SetNewDevice();
        QCOMPARE(infoTexts(), QStringList { text });
        QCOMPARE(infoTitles(), QStringList { QStringLiteral("Information") });
        QCOMPARE(w->statusBar()->currentMessage(), text);
        // Nothing may have been sent even when only the key, the last of the three files, is
        // unusable.
        QCOMPARE(setupLog().size(), 0);
    }

    // Started from the device menu as a user does: the command waits for the device's answers
    // after the menu, which is deleted when it hides, has finished with the click.
    void fromTheDeviceMenu_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("First setup") << "First setup";
        QTest::newRow("Sync time") << "Sync time";
    }
    void fromTheDeviceMenu()
    {
        QFETCH(QString, command);
        const bool sync = command == QLatin1String("Sync time");
        writeCerts(10);
        findDevice({ { "version", 2 } });
        // Sets the entry by hand to a configured device whose clock is off, before the menu is
        // built from it.
        if (sync) {
            entry()->isNew = 0;
            entry()->timeOutOfSync = 1;
        }
        acceptDialogsWith(dhcp());
        QTableWidget* table = w->findChild<QTableWidget*>(QStringLiteral("tableDevice"));
        QVERIFY(table);
        w->showGroupDevices(w->currentGroup);
        QCOMPARE(table->rowCount(), 1);
        table->setCurrentCell(0, 3);
        w->dev_customContextMenuRequested(QPoint(5, 5));
        const QList<QMenu*> menus = table->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(menus.size(), 1);
        // Turns null when the menu is deleted, which the checks below wait for. A plain pointer
        // could not show that.
        QPointer<QMenu> menu = menus[0];
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == command)
                action = a;
        QVERIFY(action);
        bool boxShown = false;
        // Runs while a message box is up and holds it until the menu is gone or the time is over.
        // The menu's deletion therefore falls into the running command, the case this test is
        // about.
        rec->whileShown = [&] {
            boxShown = true;
            waitUntil([&] { return menu.isNull(); }, Timeouts::scaled(300));
        };

        const QPoint at = menu->actionGeometry(action).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
        // mouseClick returns when the menu has handled the click. Nothing may have run by then;
        // the command has to wait for the event loop, which the next line turns.
        QVERIFY2(!boxShown && dialogsSeen.isEmpty(), "the command ran inside the menu's click");
        // The whole command runs inside one turn of this loop.
        QTRY_VERIFY_WITH_TIMEOUT(boxShown || !dialogsSeen.isEmpty(), Timeouts::scaled(30000));
        QTRY_VERIFY(menu.isNull());
        if (sync) {
            QCOMPARE(infoTexts(),
                QStringList {
                    QStringLiteral("The local time has been synchronized to the device") });
        } else {
            QCOMPARE(dialogsSeen, QStringList { QStringLiteral("NewDevSetup") });
            QCOMPARE(infoTexts(), QStringList());
            QCOMPARE(settingsSent().size(), 1);
        }
    }

    // The client certificate and key are not uploaded, yet the setup needs them.
    void needsTheWholeSet_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("client certificate") << "cli.pem";
        QTest::newRow("client key") << "cli.key";
        QTest::newRow("CA") << "ca.pem";
    }
    void needsTheWholeSet()
    {
        QFETCH(QString, missing);
        writeCerts(10);
        QVERIFY(QFile::remove(dir->filePath(missing)));
        // With the digests loaded again the missing file is known before the setup starts, so the
        // user is not even asked for the network settings.
        loadCertDigests();
        findDevice({ { "version", 2 } });
        acceptDialogsWith(dhcp());
        w->SetNewDevice();
        QCOMPARE(dialogsSeen, QStringList());
        QCOMPARE(infoTexts(), QStringList { kNeedCerts });
        QCOMPARE(infoTitles(), QStringList { QStringLiteral("Information") });
        QCOMPARE(setupLog().size(), 0);
    }

    void troubleOnTheWay_data()
    {
        QTest::addColumn<QJsonObject>("how");
        QTest::addColumn<int>("caSize");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("blocksSent"); // per file id
        QTest::addColumn<int>("settingsCopies");
        const QStringList info { QStringLiteral("Information") };
        const QStringList errorThenInfo { QStringLiteral("Error"), QStringLiteral("Information") };
        // refuseFile and refuseBlock pick the block by file id and number, here the key's only
        // block. The user sees the device's code first and then which part failed. Each block was
        // sent once, as a refusal is an answer and causes no retry.
        QTest::newRow("key block refused")
            << QJsonObject { { "refuseBlock", 0 }, { "refuseFile", 2 }, { "refuseCode", 42 } } << 10
            << QStringList { QStringLiteral("Device return error code 42."), kKeyFailed }
            << errorThenInfo << QList<int> { 1, 1, 1 } << 0;
        // Block number 1 is the second one, as 1025 bytes make blocks 0 and 1. Neither the
        // certificate nor the key follows. Code 200 does not fit into a signed byte, where it
        // would read as -56.
        QTest::newRow("second CA block refused")
            << QJsonObject { { "refuseBlock", 1 }, { "refuseFile", 0 }, { "refuseCode", 200 } }
            << 1025 << QStringList { QStringLiteral("Device return error code 200."), kCaFailed }
            << errorThenInfo << QList<int> { 2, 0, 0 } << 0;
        // The refusal mark without its code byte is no refusal; the digest after it is no code.
        QTest::newRow("short acknowledgement")
            << QJsonObject { { "refuseBlock", 0 }, { "refuseFile", 2 }, { "length", 53 } } << 10
            << QStringList() << QStringList() << QList<int> { 1, 1, 1 } << 1;
        QTest::newRow("blocks not acknowledged")
            << QJsonObject { { "only", "blocks" }, { "ack", false } } << 10
            << QStringList { kCaFailed } << info << QList<int> { 3, 0, 0 } << 0;
        // All blocks arrive, then the settings are sent three times before the window gives up,
        // the same number of tries as for a block.
        QTest::newRow("settings not acknowledged")
            << QJsonObject { { "only", "settings" }, { "ack", false } } << 10
            << QStringList { kSettingsFailed } << info << QList<int> { 1, 1, 1 } << 3;
    }
    void troubleOnTheWay()
    {
        QFETCH(QJsonObject, how);
        QFETCH(int, caSize);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, blocksSent);
        QFETCH(int, settingsCopies);
        writeCerts(caSize);
        findDevice(setupMisbehaving({ { "version", 2 } }, how));
        acceptDialogsWith(dhcp());
        w->SetNewDevice();
        QCOMPARE(infoTexts(), texts);
        QCOMPARE(infoTitles(), titles);
        // The status bar holds one message, so it shows the last box: what failed, not the
        // device's code.
        if (!texts.isEmpty())
            QCOMPARE(w->statusBar()->currentMessage(), texts.last());
        QList<int> blocks { 0, 0, 0 };
        int settings = 0;
        QSet<int> settingsSequences;
        for (const QJsonObject& o : setupLog()) {
            const QString p = o.value("payload").toString();
            if (isSettings(p)) {
                ++settings;
                settingsSequences << o.value("sequence").toInt();
            } else {
                // The first byte is the file id and the index into the three counters. Settings
                // were sorted out above, so only 0 to 2 can come here.
                ++blocks[p.left(2).toInt()];
            }
        }
        QCOMPARE(blocks, blocksSent);
        QCOMPARE(settings, settingsCopies);
        // All copies of the settings carry one sequence. The set is empty in the rows where the
        // setup ended before the settings.
        QVERIFY(settingsSequences.size() <= 1);
    }

    // After the setup the next search finds the device configured; with the tool's current set
    // the digests agree, with the set replaced since then they agree with the previous one.
    void nextSearchShowsItConfigured_data()
    {
        QTest::addColumn<bool>("replaceSet");
        QTest::newRow("current set") << false;
        QTest::newRow("set replaced since") << true;
    }
    void nextSearchShowsItConfigured()
    {
        QFETCH(bool, replaceSet);
        writeCerts(1500);
        findDevice({ { "version", 3 } });
        acceptDialogsWith(dhcp());
        w->SetNewDevice();
        QCOMPARE(infoTexts(), QStringList());
        QCOMPARE(int(entry()->isNew), 1);
        QVERIFY(simDevice().value("configured").toBool());
        if (replaceSet) {
            AppConfig& cfg = appConfig();
            // The whole set moves to the old paths but only the CA gets new content. One differing
            // file is enough for the device not to agree with the current set, while all of it
            // agrees with the previous one.
            cfg.oldCaPath = cfg.caPath;
            cfg.oldSvrCertPath = cfg.svrCertPath;
            cfg.oldSvrKeyPath = cfg.svrKeyPath;
            cfg.oldCliCertPath = cfg.cliCertPath;
            cfg.oldCliKeyPath = cfg.cliKeyPath;
            writeFile(certFile("ca2.pem"), "another CA");
            cfg.caPath = certFile("ca2.pem").toUtf8();
            loadCertDigests();
        }
        // This search fills the device entry with what the simulator now reports. Until then isNew
        // stays 1, as checked above.
        w->searchClick();
        DeviceEntry* e = entry();
        QVERIFY(e);
        QCOMPARE(int(e->isNew), 0);
        QCOMPARE(int(e->sameWithCurrent), replaceSet ? 0 : 1);
        QCOMPARE(int(e->sameWithPrev), replaceSet ? 1 : 0);
        QCOMPARE(int(e->cfgCa.present), 1);
        QCOMPARE(int(e->cfgCert.present), 1);
        QCOMPARE(int(e->cfgKey.present), 1);
        // What the device reports is the MD5 of what it received, i.e. of the tool's files.
        QCOMPARE(e->cfgCa.md5.toHex(),
            QCryptographicHash::hash(pattern(1500, 3), QCryptographicHash::Md5).toHex());
        QCOMPARE(e->cfgKey.md5.toHex(),
            QCryptographicHash::hash("server key", QCryptographicHash::Md5).toHex());
    }
};

// Creates the application object the widgets need and runs the private slots as tests. The moc
// include below it is needed because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(E2eFirstSetup)
#include "e2e_firstsetup.moc"
