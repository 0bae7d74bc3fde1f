// The serial page of the main window against a simulated device console on a pty: login,
// setup mode, catalogue, item reads, writes, save and reboot, and device-file transfers.
#include "ConsoleSim.h"
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/Logging.h"
#include "core/MachineId.h"
#include "core/Wait.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "platform/SerialPort.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Plays the user at a password dialog. The -1 is a marker: QDialog::Rejected is 0 and a fresh
// dialog's result is 0 too, so the marker shows whether the click set a result. If it set none,
// the dialog counts as rejected, where an interactive user would be left in it.
int typePassword(QDialog* dlg)
{
    auto* e1 = dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd1"));
    auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("btnOk"));
    dlg->setResult(-1);
    e1->setText(QStringLiteral("pw"));
    ok->click();
    return dlg->result() == -1 ? int(QDialog::Rejected) : dlg->result();
}

// Fills the common fields of a simulated item. Option pieces are left empty, so callers add them
// afterwards, as fillCatalogue() does for Mode and Info.
SimItem item(
    const QByteArray& name, quint8 type, quint16 length, const QByteArray& value, quint8 hidden = 0)
{
    SimItem i;
    i.name = name;
    i.type = type;
    i.length = length;
    i.value = value;
    i.hidden = hidden;
    return i;
}

// Category 10: a hidden selecting enum, a u16, a string, an info text, a file item, and one
// sub category with class types 1 (one item) and 2 (two items). Category 20: one u32.
void fillCatalogue(ConsoleSim& sim)
{
    // Tests rely on the order here. Items are numbered from 1 towards the device, so Mode is
    // object 1 and Port object 2, while the window's lists count from 0. Adding or moving an item
    // shifts the numbers used in silentWrites, silentValues and the write checks.
    SimCategory net;
    net.id = 10;
    net.name = "Net";
    // Values are little-endian bytes: 01 00 is 1, the id of class type TA, which is why the sub
    // page first shows TA's single item.
    SimItem mode = item("Mode", 12, 2, QByteArray::fromHex("0100"), 1);
    // The option text is cut in the middle of an entry on purpose. Joined, the pieces give
    // "1,A;2,B", so a reader that treated each piece as complete would fail readCategory().
    mode.optionPieces = { "1,A", ";2,", "B" };
    SimItem info = item("Info", 13, 0, QByteArray());
    // Port is 90 1f, that is 0x1f90 or 8080. Name gives its length of 5 explicitly because the
    // plain text constructor would stop at the first zero byte, and the padding is what the read
    // has to strip. Cfg holds 3, the key of its entry in fileInfo.
    info.optionPieces = { "hello" };
    net.items = { mode, item("Port", 4, 2, QByteArray::fromHex("901f")),
        item("Name", 9, 16, QByteArray("ab\0\0\0", 5)), info,
        item("Cfg", 14, 2, QByteArray::fromHex("0300")) };
    SimSub sub;
    // Position, counted from 0, of the selecting item in net.items: Mode. Its value picks one of
    // the class types below by id.
    sub.selectorIndex = 0;
    sub.types = { SimClassType { 1, "TA", { item("A1", 2, 1, QByteArray::fromHex("05")) } },
        SimClassType { 2, "TB",
            { item("B1", 4, 2, QByteArray::fromHex("0700")),
                item("B2", 1, 1, QByteArray::fromHex("01")) } } };
    net.subs = { sub };
    SimCategory sys;
    sys.id = 20;
    sys.name = "Sys";
    sys.items = { item("Uptime", 6, 4, QByteArray::fromHex("01000000")) };
    sim.categories = { net, sys };
    sim.fileInfo[3] = R"({"time":"2026-01-01","size":4})";
}

// What is wrong with a console trace (see ConsoleSim::trace), or nothing: every frame inside an
// answered 0x02 ... 0x03, no 0x03 after an unanswered 0x02, no sequence left open.
QString traceFault(const QByteArray& trace)
{
    // The trace holds one letter for each event: E an answered 0x02, e an unanswered one, F a
    // frame, L a 0x03. "EFFL" gives no fault, "eL" is a 0x03 after an unanswered 0x02, and "EFF"
    // is a sequence left open.
    bool inside = false;
    char previous = 0;
    for (const char c : trace) {
        if (c == 'E' && inside)
            return QStringLiteral("0x02 inside a sequence");
        if (c == 'E')
            inside = true;
        else if (c == 'e')
            inside = false;
        else if (c == 'F' && !inside)
            return QStringLiteral("frame outside a sequence");
        else if (c == 'L' && previous == 'e')
            return QStringLiteral("0x03 after an unanswered 0x02");
        else if (c == 'L')
            inside = false;
        // Kept for the next round, because an L is judged by the letter directly before it.
        previous = c;
    }
    // While the console is still taking bytes, a good sequence also looks open here, so callers
    // repeat the check until the closing 0x03 has arrived.
    return inside ? QStringLiteral("sequence left open") : QString();
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after every data row,
// so no row sees the window or simulator of another. A slot ending in _data supplies the rows for
// the slot of the same name. Tests set the simulator's fields before open() starts it; later
// changes to them are made under sim->lock.
class TestSerialPage : public QObject
{
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the window goes before the simulator whose port
    // it uses, and the recorder outlives both. cleanup() resets them in the same sequence.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<ConsoleSim> sim;
    std::unique_ptr<MainWindow> w;

    // The recorded prompts as "title: text", in the order they appeared. Comparing the whole list
    // also catches a box that was not expected.
    QStringList boxes() const
    {
        QStringList l;
        for (const auto& p : rec->prompts)
            l << p.title + QStringLiteral(": ") + p.text;
        return l;
    }
    // Builds the window and connects it to the simulator's port.
    void open(ConsoleSim::Start start)
    {
        // The start state has to be in place before run() sets the console going.
        sim->start = start;
        sim->run();
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        w->cfgCommClick();
        w->ui->cbComPort->setEditText(sim->slavePath());
        w->ui->cbBaud->setCurrentIndex(0);
        w->ui->edtCommUser->setText(QStringLiteral("admin"));
        w->ui->edtCommPwd->setText(QString::fromUtf8(sim->password));
        w->comConnect();
        QVERIFY(w->comPortOpen);
        QCOMPARE(w->ui->btnCommCon->text(), QStringLiteral("Disconnect"));
        QVERIFY(w->ui->widget_2->isEnabled());
        // Drops whatever was prompted while the window was built and connected, so boxes() later
        // shows just what the test itself caused.
        rec->clear();
    }
    // Page 0 holds the category's own items and page 1 its first sub category.
    VEKOneConfig* page(int i) const { return w->comPages->page(i); }
    // Takes the lock itself. A caller must not hold it already, since std::mutex is not recursive
    // and the thread would block on itself.
    int leaves() const
    {
        std::lock_guard<std::mutex> g(sim->lock);
        return sim->setupLeaves;
    }
    // Detects, clicks the first category and reads it.
    void detectAndRead()
    {
        w->comDetect();
        QCOMPARE(w->ui->tableCategory->rowCount(), 2);
        // With debug level 1 the click selects the category but queues no read, so the read is
        // called directly and has finished when the call returns.
        w->categoryClick(0, 1);
        QCOMPARE(w->comPages->currentCategoryId, 10);
        w->ReadCommCfg_clicked();
        QVERIFY(page(0));
        rec->clear();
    }

private slots:
    void init()
    {
        // A new directory for every row. The previous one is removed by this assignment, as
        // cleanup() leaves dir alone.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        appConfig().noAppPassword = false;
        // Has to equal the text typePassword() enters, or the window would not be accepted in
        // open().
        appConfig().appPassword = "pw";
        appConfig().debugLevel = 1; // no question and no queued read on a category click
        uiLanguageFlag = 1;
        // The device's own waits: the console's answers must come within them on a busy machine
        // too.
        rec = std::make_unique<PromptRecorder>();
        rec->dialogHandler = typePassword;
        sim = std::make_unique<ConsoleSim>();
        // An empty path means that no pty could be had; stopping here gives a clearer failure than
        // a connection error in the test.
        QVERIFY(!sim->slavePath().isEmpty());
        fillCatalogue(*sim);
    }
    // Besides tidying up, this checks the trace of every test: whatever a test is about, it must
    // also leave the console with well-formed sequences.
    void cleanup()
    {
        // The console takes the last bytes in its own time.
        auto fault = [this] {
            // Locked for one look at a time, so the console can go on taking bytes between two
            // polls.
            std::lock_guard<std::mutex> g(sim->lock);
            return traceFault(sim->trace);
        };
        // Has to come before the resets, because the lambda reads the simulator. Polling ends as
        // soon as the trace is in order; the 30 seconds are just the limit.
        QTRY_COMPARE_WITH_TIMEOUT(fault(), QString(), 30000);
        w.reset();
        sim.reset();
        rec.reset();
        // The wait scale and the diagnostic stream belong to the process, not to the window, so
        // without this a change would carry over into the next test.
        Timeouts::setScalePercent(100);
        setDiagnosticStream(stdout);
    }

    void portOpenAndClose()
    {
        // A dead console is enough here, since opening and closing the port needs no answer from
        // the device.
        open(ConsoleSim::Dead);
        // A second window cannot take the port while this one holds it.
        platform::SerialPort* held = w->comPort;
        QVERIFY(held && held->isOpen());
        // comConnect() is a toggle: with the port open it closes it, and the button text and the
        // panel below follow the state.
        w->comConnect();
        QVERIFY(!w->comPortOpen);
        QCOMPARE(w->ui->btnCommCon->text(), QStringLiteral("Connect"));
        QVERIFY(!w->ui->widget_2->isEnabled());
        w->ui->cbComPort->setEditText(QStringLiteral("/nonexistent/ttyS9"));
        w->comConnect();
        QVERIFY(!w->comPortOpen);
        // A single box for the whole test: closing the port reports nothing, and the failed open
        // reports once. The text is compared as the program spells it.
        QCOMPARE(
            boxes(), QStringList { "Error: Cannot open COM port, may used by other programe!" });
    }

    void detect_data()
    {
        // The start state travels as int and is cast back in detect(). An empty password means
        // that the simulator's own one stays in the field.
        QTest::addColumn<int>("start");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("askPassword");
        QTest::addColumn<bool>("answerSetup");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("categories");
        QTest::addColumn<QString>("user");
        QTest::newRow("login") << int(ConsoleSim::Login) << QByteArray() << true << true
                               << QStringList() << 2 << "admin";
        QTest::newRow("wrong password")
            << int(ConsoleSim::Login) << QByteArray("other") << true << true
            << QStringList { "Warn: Login name or password error!" } << 0 << "admin";
        // An empty name matters only when the console asks for one. This row gets the warning,
        // while the next, on a console already at its shell, detects normally with the same empty
        // field.
        QTest::newRow("empty login")
            << int(ConsoleSim::Login) << QByteArray() << true << true
            << QStringList { "Warn: The device asks for a login: fill in the Login name!" } << 0
            << "";
        QTest::newRow("empty login, none asked")
            << int(ConsoleSim::Shell) << QByteArray() << true << true << QStringList() << 2 << "";
        // Here the console takes the name but never asks for a password. Detection ends with no
        // categories and without a box.
        QTest::newRow("no password prompt") << int(ConsoleSim::Login) << QByteArray() << false
                                            << true << QStringList() << 0 << "admin";
        QTest::newRow("shell without login") << int(ConsoleSim::Shell) << QByteArray() << true
                                             << true << QStringList() << 2 << "admin";
        QTest::newRow("already in command mode") << int(ConsoleSim::Command) << QByteArray() << true
                                                 << true << QStringList() << 2 << "admin";
        QTest::newRow("silent console, setup answers")
            << int(ConsoleSim::SilentCommand) << QByteArray() << true << true << QStringList() << 2
            << "admin";
        // This row and the next lack the same setup answer but expect different warnings. A silent
        // console gives no sign of a device at all, while one that showed its command mode is
        // known to be there and merely refuses setup.
        QTest::newRow("silent console, no setup")
            << int(ConsoleSim::SilentCommand) << QByteArray() << true << false
            << QStringList { "Warn: Cannot detect valid device!" } << 0 << "admin";
        QTest::newRow("command mode, no setup")
            << int(ConsoleSim::Command) << QByteArray() << true << false
            << QStringList { "Warn: Cannot enter setup mode." } << 0 << "admin";
    }
    void detect()
    {
        QFETCH(QString, user);
        QFETCH(int, start);
        QFETCH(QByteArray, password);
        QFETCH(bool, askPassword);
        QFETCH(bool, answerSetup);
        QFETCH(QStringList, boxes);
        QFETCH(int, categories);
        // Both flags must be set before open(), which starts the console.
        sim->askPassword = askPassword;
        sim->answerSetup = answerSetup;
        open(ConsoleSim::Start(start));
        // open() has filled in valid credentials, so the row's own values are put in after it.
        if (!password.isEmpty())
            w->ui->edtCommPwd->setText(QString::fromUtf8(password));
        w->ui->edtCommUser->setText(user);
        w->comDetect();
        // The local variable from the data row hides the method of the same name, hence this->.
        QCOMPARE(this->boxes(), boxes);
        QCOMPARE(w->ui->tableCategory->rowCount(), categories);
        // A failed detection stops at zero rows; there is no device text or catalogue to compare
        // then.
        if (categories) {
            QCOMPARE(w->ui->tableCategory->item(0, 0)->text(), QStringLiteral("10"));
            // The catalogue name is "Sys"; the names arrive in the window with "-en" at the end.
            QCOMPARE(w->ui->tableCategory->item(1, 1)->text(), QStringLiteral("Sys-en"));
            QCOMPARE(w->ui->lbComDevType->text(),
                QStringLiteral("Type 7, SIM-1\r\nMAC:a1-b2-c3-d4-e5-f6"));
            QVERIFY(w->comUtf8);
            // Detection lists the categories but selects none, and -1 stands for no selection.
            QCOMPARE(w->comPages->currentCategoryId, -1);
            QCOMPARE(w->idleCountdown, 1199);
            QVERIFY(!w->inSetupMode);
            std::lock_guard<std::mutex> g(sim->lock);
            QCOMPARE(sim->categories.size(), w->comCategories.size());
            QCOMPARE(w->comCategories[0].subCategories.size(), 1);
            QCOMPARE(w->comCategories[0].subCategories[0].classTypes.size(), 2);
            // QCOMPARE needs the same type on both sides, hence the cast of the literal.
            QCOMPARE(w->comCategories[0].subCategories[0].classTypes[1].itemCount, quint16(2));
        }
    }

    // The refusal has to come before any catalogue request, yet setup mode must still be left:
    // exactly one 0x03 and an empty request list.
    void oldVersionRefused()
    {
        sim->configVersion = 2;
        open(ConsoleSim::Command);
        w->comDetect();
        QCOMPARE(
            boxes(), QStringList { "Warn: Device verison cannot be configured by this tool." });
        // 0x03 is the last byte sent; the simulator takes it in its own time.
        QTRY_VERIFY(leaves() == 1);
        // Taken after the wait above, because leaves() locks the same mutex.
        std::lock_guard<std::mutex> g(sim->lock);
        QVERIFY(sim->requests.isEmpty());
    }

    void passwordNeverLogged()
    {
        QTemporaryFile log;
        QVERIFY(log.open());
        FILE* f = fopen(log.fileName().toLocal8Bit().constData(), "w");
        QVERIFY(f);
        // Starts at the login prompt so that the password really goes over the line; in the other
        // start states it would not be sent and the test would show nothing.
        open(ConsoleSim::Login);
        appConfig().debugLevel = 3;
        setDiagnosticStream(f);
        w->comDetect();
        // The stream goes back to stdout before fclose(), otherwise a later message would be
        // written to a closed FILE. Closing also flushes the buffer, which readAll() below depends
        // on.
        setDiagnosticStream(stdout);
        appConfig().debugLevel = 1;
        fclose(f);
        QCOMPARE(w->ui->tableCategory->rowCount(), 2);
        const QByteArray text = log.readAll();
        // These two checks show that sent text and control bytes were logged at this level.
        // Without them an empty log would pass the password check.
        QVERIFY(text.contains("Comm send:\r\nadmin\r\n"));
        QVERIFY(text.contains("Comm send char:0x02"));
        QVERIFY(!text.contains(sim->password));
    }

    void oneSequenceAtATime()
    {
        // Clicks that arrive while detection waits for the console are ignored: a second
        // sequence would interleave its frames and rebuild the catalogue under the first.
        sim->replyDelayMs = 5;
        open(ConsoleSim::Command);
        bool fired = false;
        QTimer poll;
        poll.setInterval(1);
        // Fires while the catalogue is being filled, between two category requests.
        bool buttonsOff = false;
        connect(&poll, &QTimer::timeout, w.get(), [&] {
            if (fired || w->comCategories.isEmpty())
                return;
            // Set before the calls below, since any of them could run an event loop and let the
            // timer enter this lambda again.
            fired = true;
            // Recorded here and checked after detection, because a QVERIFY inside the lambda would
            // return from the lambda alone.
            buttonsOff = !w->ui->btnCommCon->isEnabled() && !w->ui->btnDetect->isEnabled()
                && !w->ui->btnCommRead->isEnabled() && !w->ui->btnCommWrite->isEnabled()
                && !w->ui->btnCommSave->isEnabled() && !w->ui->btnCommReboot->isEnabled();
            w->comDetect();
            w->SaveClick();
            w->WriteCommCfg_clicked();
            w->comConnect(); // would close the port and empty the catalogue being read
            w->cfgNetworkClick(); // would close the port under the running read
        });
        poll.start();
        w->comDetect();
        poll.stop();
        // If the timer never met a partly filled catalogue, the checks below would pass without
        // having tested anything.
        QVERIFY(fired);
        // Disabled while the sequence ran, usable again after it.
        QVERIFY(buttonsOff);
        QVERIFY(w->comPortOpen);
        QCOMPARE(w->ui->stackedWidget->currentWidget(), w->ui->pgCOMM);
        QVERIFY(w->ui->btnCommCon->isEnabled());
        QVERIFY(w->ui->btnDetect->isEnabled());
        QVERIFY(w->ui->btnCommRead->isEnabled());
        // The clicks are dropped silently, with no box to tell the user about them.
        QVERIFY(boxes().isEmpty());
        QCOMPARE(w->ui->tableCategory->rowCount(), 2);
        std::lock_guard<std::mutex> g(sim->lock);
        // One entry for each simulated category: a second detection running inside the first would
        // have emptied or doubled the list.
        QCOMPARE(w->comCategories.size(), sim->categories.size());
        QCOMPARE(w->comCategories[0].subCategories.size(), 1);
    }

    void readCategory()
    {
        open(ConsoleSim::Command);
        detectAndRead();
        // One page for the category itself and one for its single sub category.
        QCOMPARE(w->comPages->size(), 2);
        VEKOneConfig* main = page(0);
        QCOMPARE(main->className, QStringLiteral("Net-en, Main configure"));
        QCOMPARE(main->items.size(), 5);
        // The three pieces joined in order, with nothing put between them.
        QCOMPARE(main->items[0].options, QByteArray("1,A;2,B"));
        QCOMPARE(main->items[0].newValue, QByteArray::fromHex("0100")); // hidden: kept as read
        QCOMPARE(main->items[1].currentValue, QByteArray::fromHex("901f"));
        // Five bytes were sent, and the text ends at the first zero.
        QCOMPARE(main->items[2].currentValue, QByteArray("ab"));
        QCOMPARE(main->items[3].options, QByteArray("hello"));
        QVERIFY(main->items[3].currentValue.isEmpty());
        // For a file item the new value is the device's description of the file whose number the
        // item holds, here file 3, and not the number itself.
        QCOMPARE(main->items[4].newValue, sim->fileInfo[3]);
        VEKOneConfig* sub = page(1);
        // Follows from Mode's value of 1. The page also takes its name from that selecting item,
        // not from the class type.
        QCOMPARE(sub->classTypeId, 1);
        QCOMPARE(sub->itemCount, quint16(1));
        QCOMPARE(sub->items.size(), 1);
        QCOMPARE(sub->className, QStringLiteral("Mode-en"));
        int optionRequests = 0;
        {
            // The block gives the lock back before the class type is changed below, since reading
            // the new items needs the console to answer.
            std::lock_guard<std::mutex> g(sim->lock);
            // Byte 7 tells the kind of request, 0x02 for option text, and byte 5 is the item
            // number here. The size is tested first so that a short frame is not read past its
            // end. Mode has three pieces, so three requests are expected.
            for (const QByteArray& r : sim->requests)
                if (r.size() > 7 && quint8(r[7]) == 0x02 && quint8(r[5]) == 1)
                    ++optionRequests;
        }
        QCOMPARE(optionRequests, 3);
        QVERIFY(boxes().isEmpty());

        // Another class type: the selecting item takes its id and the sub page its items.
        sub->classTypeBox()->setCurrentIndex(sub->classTypeBox()->findData(2));
        // Choosing class type 2 changes Mode's pending value to 02 00. It reaches the device only
        // with the next write.
        QCOMPARE(main->items[0].newValue, QByteArray::fromHex("0200"));
        QCOMPARE(sub->classTypeId, 2);
        QCOMPARE(sub->items.size(), 2);
        QCOMPARE(sub->items[0].currentValue, QByteArray::fromHex("0700"));
        QVERIFY(!w->inSetupMode);
    }

    void writeChanges_data()
    {
        QTest::addColumn<bool>("silentPort");
        QTest::addColumn<bool>("refusedPort");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all answered")
            << false << false << "Information: Update config 2 success,0 failed.";
        // The 2 put into silentWrites or refusedWrites is Port's item number. Mode, item 1, is
        // still written, so one failure neither stops nor undoes the other write.
        QTest::newRow("second without answer")
            << true << false << "Information: Update config 1 success,1 failed.";
        QTest::newRow("second refused by the device")
            << false << true << "Information: Update config 1 success,1 failed.";
    }
    void writeChanges()
    {
        QFETCH(bool, silentPort);
        QFETCH(bool, refusedPort);
        QFETCH(QString, summary);
        if (silentPort)
            sim->silentWrites = { 2 };
        if (refusedPort)
            sim->refusedWrites = { 2 };
        open(ConsoleSim::Command);
        detectAndRead();
        // Nothing changed: nothing sent, nothing shown.
        w->WriteCommCfg_clicked();
        QVERIFY(boxes().isEmpty());
        QVERIFY(sim->writes.isEmpty());

        VEKOneConfig* main = page(0);
        QTableWidget* t = main->table();
        int portRow = -1;
        // The row is looked up by its label, since a table row need not match an item number when
        // an item such as Mode is hidden. A cell can be null, so it is tested first.
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text().startsWith(QLatin1String("Port")))
                portRow = r;
        QVERIFY(portRow >= 0);
        t->item(portRow, 1)->setText(QStringLiteral("9090"));
        // The class-type change puts a new id into the hidden selecting item (item 1).
        page(1)->classTypeBox()->setCurrentIndex(page(1)->classTypeBox()->findData(2));
        w->WriteCommCfg_clicked();
        // The sub page's items were freshly read for class type 2 and not edited, so they add
        // nothing to the count.
        QCOMPARE(boxes(), QStringList { summary });
        std::lock_guard<std::mutex> g(sim->lock);
        // The simulator records a write only when it accepts it, so the silent and the refused one
        // are both absent.
        QCOMPARE(sim->writes.size(), silentPort || refusedPort ? 1 : 2);
        QCOMPARE(sim->writes[0].object, 1);
        QCOMPARE(sim->writes[0].subPage, 0);
        // Mode goes first, in item order, with the new class type id 2 in little-endian.
        QCOMPARE(sim->writes[0].value.toHex(), QByteArray("0200"));
        if (!silentPort && !refusedPort) {
            QCOMPARE(sim->writes[1].object, 2);
            // 9090 is 0x2382, sent low byte first as 82 23.
            QCOMPARE(sim->writes[1].value.toHex(), QByteArray("8223"));
        }
    }

    void writeSubPage()
    {
        open(ConsoleSim::Command);
        detectAndRead();
        VEKOneConfig* sub = page(1);
        sub->classTypeBox()->setCurrentIndex(sub->classTypeBox()->findData(2));
        // Row 0 is B1, which held 7. The edit makes it 8, expected below as 08 00.
        sub->table()->item(0, 1)->setText(QStringLiteral("8"));
        rec->clear();
        w->WriteCommCfg_clicked();
        std::lock_guard<std::mutex> g(sim->lock);
        bool found = false;
        // The list also holds the write of Mode with subPage 0, caused by the class type change,
        // so the entry is searched for rather than taken by position.
        for (const SimWrite& wr : sim->writes)
            if (wr.subPage == 1) {
                // Two ways of counting meet here: object starts at 1, while index, the place of
                // the class type within its sub category, starts at 0.
                QCOMPARE(wr.object, 1);
                QCOMPARE(wr.index, 1); // class type 2 is the second of its sub category
                QCOMPARE(wr.value.toHex(), QByteArray("0800"));
                found = true;
            }
        QVERIFY(found);
    }

    void saveAndReboot_data()
    {
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("box");
        QTest::newRow("save") << false << false << "Information: Device configure saved.";
        QTest::newRow("reboot") << true << false
                                << "Information: Device configure saved and rebooting!";
        QTest::newRow("save unanswered")
            << false << true << "Warn: No response for save configure command!";
        QTest::newRow("reboot unanswered")
            << true << true << "Warn: No response for device reboot command!";
    }
    void saveAndReboot()
    {
        QFETCH(bool, reboot);
        QFETCH(bool, silent);
        QFETCH(QString, box);
        // Silences the reboot answer as well as the save answer, so one flag serves both
        // unanswered rows.
        sim->silentSave = silent;
        open(ConsoleSim::Command);
        detectAndRead();
        if (reboot)
            w->RebootClick();
        else
            w->SaveClick();
        QCOMPARE(boxes(), QStringList { box });
        // An answered reboot empties and disables the page, since the device is going away. An
        // unanswered one changes nothing, and a save never locks. The port stays open in each
        // case.
        const bool locked = reboot && !silent;
        QCOMPARE(w->ui->widgetCommCfg->isEnabled(), !locked);
        QCOMPARE(w->ui->CommOpPanel->isEnabled(), !locked);
        QCOMPARE(w->comPages->isEmpty(), locked);
        QCOMPARE(w->ui->tableCategory->rowCount(), locked ? 0 : 2);
        QVERIFY(w->comPortOpen);
        std::lock_guard<std::mutex> g(sim->lock);
        // The reboot is one command of its own: although its box speaks of saving, the console
        // counts no save for it.
        QCOMPARE(sim->saves, !reboot && !silent ? 1 : 0);
        QCOMPARE(sim->reboots, reboot && !silent ? 1 : 0);
    }

    void fileTransfer_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blocks");
        // Blocks hold 512 bytes. 1000 needs one full block and one of 488; 1024 is exactly two,
        // with no empty block after them; an empty file needs none.
        QTest::newRow("1000") << 1000 << 2;
        QTest::newRow("1024") << 1024 << 2;
        QTest::newRow("512") << 512 << 1;
        QTest::newRow("empty") << 0 << 0;
    }
    void fileTransfer()
    {
        QFETCH(int, size);
        QFETCH(int, blocks);
        open(ConsoleSim::Command);
        detectAndRead();
        QByteArray content(size, '\0');
        // Steps of 7 cut to 8 bits pass through all 256 values, so the non-empty sizes also carry
        // zeros and the bytes 0x02 and 0x03, which must arrive as plain data.
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 7 + 1);
        w->transferBuffer = content;
        QProgressBar bar;
        w->writeFileToDevice(3, &bar);
        QVERIFY(w->transferOk);
        QCOMPARE(w->transferInfo, QString::fromUtf8(sim->fileInfo[3]));
        QVERIFY(bar.isHidden());
        int blockRequests = 0;
        {
            std::lock_guard<std::mutex> g(sim->lock);
            QCOMPARE(sim->files.value(3), content);
            // Requests with 0x04 in byte 7 carry file blocks. They are counted apart because the
            // write may send other requests too.
            for (const QByteArray& r : sim->requests)
                if (r.size() > 7 && quint8(r[7]) == 0x04) {
                    QCOMPARE(int(quint8(r[5])), 10); // the current category
                    ++blockRequests;
                }
            // Emptied so that the count at the end covers the read alone.
            sim->requests.clear();
        }
        QCOMPARE(blockRequests, blocks);

        // Old content that the read has to replace, also for the empty file, where no block
        // arrives to overwrite it.
        w->transferBuffer = "stale";
        w->readFileFromDevice(3, quint32(size), &bar);
        QVERIFY(w->transferOk);
        QCOMPARE(w->transferBuffer, content);
        std::lock_guard<std::mutex> g(sim->lock);
        // All requests are counted this time: reading sends nothing besides the block requests.
        QCOMPARE(sim->requests.size(), blocks);
    }

    void fileReadWithoutSetup()
    {
        sim->answerSetup = true;
        open(ConsoleSim::Command);
        detectAndRead();
        {
            std::lock_guard<std::mutex> g(sim->lock);
            // Switched off only now, because the detection and the read before it need setup mode.
            sim->answerSetup = false;
        }
        // Preset to the opposite of the expected result, so the failing read has to clear it
        // itself. The null pointer also covers a transfer without a progress bar.
        w->transferOk = true;
        w->readFileFromDevice(3, 100, nullptr);
        QVERIFY(!w->transferOk);
        QCOMPARE(boxes(), QStringList { "Warn: Cannot enter setup mode." });
    }

    void idleLockDuringRead()
    {
        // Every answer takes a moment, so the read surely waits (and the timer fires) in it.
        sim->replyDelayMs = 2;
        open(ConsoleSim::Command);
        detectAndRead();
        // The countdown runs out while the read waits for the device: the pages it is filling
        // go only when it has finished.
        w->idleCountdown = 1;
        // Queued before the read, as the zero timer can fire only once an event loop runs, and the
        // next one to run is the read's own wait.
        QTimer::singleShot(0, w.get(), &MainWindow::idleTimeout);
        w->ReadCommCfg_clicked();
        // By the time the read returns, the postponed lock must have been carried out.
        QVERIFY(w->comPages->isEmpty());
        QCOMPARE(w->ui->tableCategory->rowCount(), 0);
        QVERIFY(!w->ui->widgetCommCfg->isEnabled());
        // A new detection unlocks the page.
        w->comDetect();
        QVERIFY(w->ui->widgetCommCfg->isEnabled());
        QCOMPARE(w->ui->tableCategory->rowCount(), 2);
    }

    void pendingChangesOnCategoryClick_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("writes");
        QTest::newRow("yes writes") << int(QMessageBox::Yes) << 1;
        QTest::newRow("no discards") << int(QMessageBox::No) << 0;
    }
    void pendingChangesOnCategoryClick()
    {
        QFETCH(int, answer);
        QFETCH(int, writes);
        open(ConsoleSim::Command);
        detectAndRead();
        // Level 0 turns on the question and the queued read. It is set after detectAndRead(),
        // which counts on neither happening.
        appConfig().debugLevel = 0;
        QTableWidget* t = page(0)->table();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text().startsWith(QLatin1String("Port")))
                t->item(r, 1)->setText(QStringLiteral("1"));
        // The answer is prepared beforehand, because the box appears inside categoryClick() and
        // has to be answered there.
        rec->buttonAnswers = { QMessageBox::StandardButton(answer) };
        w->categoryClick(0, 1); // the current category: nothing happens
        QVERIFY(rec->prompts.isEmpty());
        w->categoryClick(1, 1);
        QCOMPARE(boxes(),
            QStringList { "Confirm: Configure has changed. select Yes to save or No "
                          "to discard." });
        QCOMPARE(w->comPages->currentCategoryId, 20);
        // Sys has no sub category, so a single page is left, still without items at this point.
        QCOMPARE(w->comPages->size(), 1);
        // The read of the new category follows once the event loop runs.
        QTRY_COMPARE(page(0)->items.size(), 1);
        QCOMPARE(page(0)->items[0].currentValue, QByteArray::fromHex("01000000"));
        std::lock_guard<std::mutex> g(sim->lock);
        // Yes sends the one changed Port value before the pages go; No leaves the device
        // untouched.
        QCOMPARE(sim->writes.size(), writes);
    }

    void failedDetectionForgetsTheDevice_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("refused version")
            << "version"
            << QStringList { "Warn: Device verison cannot be configured by this tool." };
        QTest::newRow("no setup answer on a silent console")
            << "silent" << QStringList { "Warn: Cannot detect valid device!" };
        QTest::newRow("another connection") << "reconnect" << QStringList();
    }
    void failedDetectionForgetsTheDevice()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, boxes);
        // The silent row has to start on a silent console: with a command prompt seen, the same
        // missing setup answer would bring the other warning.
        open(change == QLatin1String("silent") ? ConsoleSim::SilentCommand : ConsoleSim::Command);
        detectAndRead();
        QVERIFY(!w->comPages->isEmpty());
        {
            std::lock_guard<std::mutex> g(sim->lock);
            if (change == QLatin1String("version"))
                sim->configVersion = 2;
            if (change == QLatin1String("silent"))
                sim->answerSetup = false;
        }
        // The first call closes the port and the second opens it again. No detection follows, so
        // the old catalogue must be gone through reconnecting alone.
        if (change == QLatin1String("reconnect")) {
            w->comConnect();
            w->comConnect();
            QVERIFY(w->comPortOpen);
        } else {
            w->comDetect();
        }
        QCOMPARE(this->boxes(), boxes);
        QVERIFY(w->comCategories.isEmpty());
        QCOMPARE(w->ui->tableCategory->rowCount(), 0);
        // Stale pages would otherwise let values read from one device be written to another.
        QVERIFY(w->comPages->isEmpty());
        QCOMPARE(w->comPages->currentCategoryId, -1);
    }

    void refusedSelectionDropsThePages()
    {
        sim->refuseSelect = true;
        open(ConsoleSim::Command);
        w->comDetect();
        // At level 0 a click normally queues a read, which is what must not happen after the
        // refusal.
        appConfig().debugLevel = 0;
        w->categoryClick(0, 1);
        QCOMPARE(w->comPages->currentCategoryId, -1);
        QVERIFY(w->comPages->isEmpty());
        // No read follows, not even the queued one: a call queued after it has run, and a read
        // waits for its answer, so the console would have it by now.
        bool drained = false;
        QMetaObject::invokeMethod(
            w.get(), [&drained] { drained = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(drained);
        std::lock_guard<std::mutex> g(sim->lock);
        // 0x01 in byte 7 marks an item read. Frames shorter than 8 bytes have no such byte and
        // pass.
        for (const QByteArray& r : sim->requests)
            QVERIFY(r.size() < 8 || quint8(r[7]) != 0x01);
    }

    void leftOutClassTypeKeepsItsNumber()
    {
        // The first class type does not answer: the second keeps index 1 on the device.
        sim->silentClassTypes = { 1 };
        open(ConsoleSim::Command);
        w->comDetect();
        const ConfigSubCategory& sub = w->comCategories[0].subCategories[0];
        QCOMPARE(sub.classTypes.size(), 2);
        // The silent class type stays in the list as a placeholder, so the position of the next
        // one still matches the device's index.
        QVERIFY(!sub.classTypes[0].present);
        QCOMPARE(sub.classTypes[1].id, 2);
        w->categoryClick(0, 1);
        w->ReadCommCfg_clicked();
        VEKOneConfig* p = page(1);
        // The box offers only class types that are present, so a box index and a class type index
        // can differ: type 2 is entry 0 here but index 1 on the device.
        QCOMPARE(p->classTypeBox()->count(), 1);
        // The selecting value 1 names the missing class type: the page stays empty.
        QVERIFY(p->items.isEmpty());
        // Going through -1 makes the next line a real change even if the only entry was already
        // current; QComboBox sends no change signal when the same index is set again.
        p->classTypeBox()->setCurrentIndex(-1);
        p->classTypeBox()->setCurrentIndex(p->classTypeBox()->findData(2));
        QCOMPARE(p->items.size(), 2);
        p->table()->item(0, 1)->setText(QStringLiteral("8"));
        w->WriteCommCfg_clicked();
        std::lock_guard<std::mutex> g(sim->lock);
        bool found = false;
        for (const SimWrite& wr : sim->writes)
            if (wr.subPage == 1) {
                // An index taken from the box would be 0 and would address the class type that did
                // not answer.
                QCOMPARE(wr.index, 1);
                found = true;
            }
        QVERIFY(found);
    }

    // An unanswered value keeps the item in its place with empty values (as the read says); its
    // cell then shows no number but is marked as not read (where "0" was shown), the page says
    // how much of it was read, and nothing is ever written over it.
    void unansweredValueIsNotShownNorWritten()
    {
        sim->silentValues = { 2 }; // Port
        open(ConsoleSim::Command);
        detectAndRead();
        const ConfigItem& port = page(0)->items.at(1);
        QVERIFY(port.currentValue.isEmpty());
        // The flag tells a value that was not read from one that is really empty, such as that of
        // the Info item.
        QVERIFY(port.valueMissing);
        QTableWidget* t = page(0)->table();
        QTableWidgetItem* cell = nullptr;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text().startsWith(QLatin1String("Port")))
                cell = t->item(r, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(), QString());
        QCOMPARE(cell->toolTip(), QStringLiteral("Not read from the device"));
        QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
        // Info counts as read although it has no value, so only Port is missing from the five.
        QCOMPARE(page(0)->readState(), QStringLiteral("Read 4 of 5 items."));
        // Item 3 keeps its number although item 2 has no value.
        QCOMPARE(page(0)->items.at(2).currentValue, QByteArray("ab"));
        // Setting the text from code gets past the missing edit flag, which stops only the user.
        // The write itself must therefore skip the item, as the empty write list shows.
        cell->setText(QStringLiteral("8080"));
        w->WriteCommCfg_clicked();
        QVERIFY(boxes().isEmpty());
        std::lock_guard<std::mutex> g(sim->lock);
        QVERIFY(sim->writes.isEmpty());
    }

    // A class type chosen while another sequence (a save here) holds the setup mode cannot be
    // carried out then: the box goes back to the class type of the items, and no second 0x02
    // goes out inside the first sequence.
    void classTypeChoiceDuringASave()
    {
        open(ConsoleSim::Command);
        detectAndRead();
        VEKOneConfig* p = page(1);
        QComboBox* box = p->classTypeBox();
        QCOMPARE(p->classTypeId, 1);
        const int held = box->currentIndex();
        const int other = box->findData(2);
        // The zero timer fires in the event loop in which SaveClick() waits for its answer, so the
        // choice falls inside the save's sequence.
        QTimer::singleShot(0, box, [box, other] { box->setCurrentIndex(other); });
        w->SaveClick();
        QCOMPARE(box->currentIndex(), held);
        QCOMPARE(p->classTypeId, 1);
        // The items must match the class type shown; a box left on type 2 above type 1's item
        // would mislead the user.
        QCOMPARE(p->items.size(), 1);
        // The console takes the last bytes in its own time.
        auto fault = [this] {
            std::lock_guard<std::mutex> g(sim->lock);
            return traceFault(sim->trace);
        };
        QTRY_COMPARE_WITH_TIMEOUT(fault(), QString(), 30000);
    }

    void refusedSaveIsNoSave()
    {
        // A refusal is reported just like silence, for the save and for the reboot, and the
        // refused reboot must not lock the page.
        sim->refuseSave = true;
        open(ConsoleSim::Command);
        detectAndRead();
        w->SaveClick();
        w->RebootClick();
        QCOMPARE(boxes(),
            (QStringList { "Warn: No response for save configure command!",
                "Warn: No response for device reboot command!" }));
        QVERIFY(!w->comPages->isEmpty());
    }

    void fileReadLength_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("ok");
        // 520 bytes need two blocks, which together can bring more than was asked for; the surplus
        // is dropped. With 100 bytes stored the requested length cannot be reached, so the
        // transfer fails instead of returning a short file.
        QTest::newRow("longer on the device is cut") << 600 << 520 << true;
        QTest::newRow("shorter on the device fails") << 100 << 520 << false;
    }
    void fileReadLength()
    {
        QFETCH(int, stored);
        QFETCH(int, asked);
        QFETCH(bool, ok);
        sim->files[3] = QByteArray(stored, 'z');
        open(ConsoleSim::Command);
        detectAndRead();
        QProgressBar bar;
        w->readFileFromDevice(3, quint32(asked), &bar);
        QCOMPARE(w->transferOk, ok);
        if (ok)
            QCOMPARE(w->transferBuffer, QByteArray(asked, 'z'));
        // The bar must not run past its end, whether the file is longer or shorter than announced.
        QVERIFY(bar.value() <= bar.maximum());
    }

    void pageLayoutAndNames()
    {
        open(ConsoleSim::Dead);
        QCOMPARE(w->ui->btnViewPwd->accessibleName(), QStringLiteral("Show password"));
        QVERIFY(!w->ui->btnAddGroup->accessibleName().isEmpty());
        w->resize(1024, 768);
        w->show();
        // The heights checked below are settled only once the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The settings group takes its own row's height; the rest is the grid's.
        QVERIFY(w->ui->gbComm->height() <= w->ui->gbComm->sizeHint().height());
        QVERIFY(w->ui->widget_2->height() > 4 * w->ui->gbComm->height());
    }

    void idleLock()
    {
        open(ConsoleSim::Command);
        detectAndRead();
        QCOMPARE(w->idleCountdown, 1199);
        QVERIFY(w->idleTimer.isActive());
        // Calling the timeout by hand with one step left reaches zero at once, without waiting for
        // the real timer.
        w->idleCountdown = 1;
        w->idleTimeout();
        QCOMPARE(w->ui->lbIdle->text(), QStringLiteral("0"));
        QVERIFY(!w->ui->widgetCommCfg->isEnabled());
        QVERIFY(!w->ui->tableCategory->isEnabled());
        QCOMPARE(w->ui->tableCategory->rowCount(), 0);
        QVERIFY(w->comPages->isEmpty());
        // The lock covers the configuration, not the connection: the port stays open and Detect
        // stays usable, as a new detection is what unlocks the page.
        QVERIFY(w->comPortOpen);
        QVERIFY(w->ui->btnDetect->isEnabled());
        // A further timeout with the countdown already at zero hides the label.
        w->idleTimeout();
        QVERIFY(w->ui->lbIdle->isHidden());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included after it for
// its meta-object code to be compiled.
QTEST_MAIN(TestSerialPage)
#include "tst_serialpage.moc"
