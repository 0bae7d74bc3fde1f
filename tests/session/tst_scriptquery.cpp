// The script query of the session dialog against an in-process device: the settings record,
// thread blocks, the block cap, stack sizes, trigger scripts, condition groups, the tables it
// fills, and the thread slots around the script editor.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "ScriptedScriptDevice.h"
#include "core/AppConfig.h"
#include "core/WaitForm.h"
#include "editors/LuaScriptEditor.h"
#include "session/DevNetConfig.h"
#include "session/EditFixScript.h"
#include "ui_DevNetConfig.h"
#include "ui_EditFixScript.h"

#include <Qsci/qsciscintilla.h>

#include <QtTest>

namespace {

DeviceEntry makeEntry()
{
    DeviceEntry e;
    e.version = 4;
    e.utf8Names = 1;
    e.password = "x";
    e.devName = "n";
    e.ipv4 = QStringLiteral("127.0.0.1");
    return e;
}

// Builds the hex of one block read: 000507, the slot, 00, 01, then 01 for a trigger or 00 for a
// thread, then the block number as four little-endian bytes. blockHex(2, 1) gives
// "0005070200010001000000".
QString blockHex(int thread, int block, bool trigger = false)
{
    return QString::fromLatin1(QByteArray::fromHex("000507")
                                   .append(char(thread))
                                   .append('\0')
                                   .append(char(0x01))
                                   .append(char(trigger ? 1 : 0))
                                   .append(ScriptedScriptDevice::le32(block))
                                   .toHex());
}

QStringList column(QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, c) ? t->item(r, c)->text() : QString("<none>"));
    return out;
}

QStringList errorTexts(const PromptRecorder& rec)
{
    QStringList out;
    for (const auto& p : rec.prompts)
        if (p.kind == QLatin1String("info") && p.title == QLatin1String("Error"))
            out << p.text;
    return out;
}

} // namespace

class TestScriptQuery : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    // The dialog's requests are answered from this object at the moment they arrive, so a test may
    // change it between two queries without making a new dialog.
    ScriptedScriptDevice device;
    std::unique_ptr<DevNetConfig> dlg;

    // The two signals stand in for a connection and a login, so no network is involved. tlsUp
    // comes before loginAccepted, as a login follows a connection.
    void makeDialog(bool utf8 = true)
    {
        dlg = std::make_unique<DevNetConfig>(&entry);
        dlg->setDeviceTextsUtf8(utf8);
        emit dlg->transport->tlsUp();
        DevInfo info;
        info.result = 1;
        info.features[0] = 1;
        emit dlg->transport->loginAccepted(info);
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& info, int ms) { return device(info, ms); });
    }
    // Threads 0..n-1 with the given scripts and stack sizes 1000 + m.
    void threads(const QList<QByteArray>& scripts)
    {
        // The stack size 1000 + m marks which thread a table row came from. The number of threads
        // the device reports is separate and comes from setCounts, so both have to be set.
        for (int m = 0; m < scripts.size(); ++m) {
            device.stacks[m] = quint32(1000 + m);
            device.threads[m] = scripts.at(m);
        }
    }

private slots:
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
        entry = makeEntry();
        device = ScriptedScriptDevice();
        // The arguments are the maxima for threads, triggers and conditions, then the numbers in
        // use of the same three.
        device.setCounts(8, 8, 100, 0, 0, 0);
    }
    void cleanup()
    {
        dlg.reset();
        rec.reset();
    }

    void blocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blocks");
        // A script ends at the first block shorter than 512 bytes. 1024 bytes therefore take 512 +
        // 512 + 0, three reads, and an empty script still takes one.
        QTest::newRow("1300 bytes: 512 + 512 + 276") << 1300 << 3;
        QTest::newRow("exactly 512 needs the empty block") << 512 << 2;
        QTest::newRow("1024") << 1024 << 3;
        QTest::newRow("511") << 511 << 1;
        QTest::newRow("empty") << 0 << 1;
    }
    void blocks()
    {
        QFETCH(int, size);
        QFETCH(int, blocks);
        QByteArray script;
        for (int i = 0; i < size; ++i)
            script.append(char('a' + i % 26));
        threads({ script });
        device.setCounts(8, 8, 100, 1, 0, 0);
        makeDialog();
        dlg->QueryScript();
        QVERIFY(errorTexts(*rec).isEmpty());
        QStringList expected;
        for (int b = 0; b < blocks; ++b)
            expected << blockHex(0, b);
        // The list is compared in full and in order, so a read past the last block or a repeated
        // one fails.
        QCOMPARE(device.requestsStartingWith("00050700"), expected);
        QCOMPARE(dlg->fixScripts.value(0).text, QString::fromLatin1(script));
        QCOMPARE(dlg->fixScripts.value(0).stackSize, 1000);
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QString::fromLatin1(script));
        QVERIFY(dlg->ui->tabScript->isEnabled());
    }

    void endlessScriptStopsAtTheCap()
    {
        // Thread 0 is marked endless just below, so its text "a" does not end it. The second
        // thread and the trigger show that the query goes on after the cap.
        threads({ "a", "second" });
        device.endlessThreads = { 0 };
        device.triggers[0] = "t";
        device.setCounts(8, 8, 100, 2, 1, 0);
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(errorTexts(*rec),
            QStringList { "Read fixed script1 file block 2048 not read: a script holds at most "
                          "1048576 bytes." });
        // Blocks 0 to 2047 are asked, and 2048 * 512 bytes is the cap of 1048576. Block 2048 is
        // named in the box but not requested.
        QCOMPARE(device.requestsStartingWith("00050700000100").size(), 2048);
        QCOMPARE(dlg->fixScripts.keys(), QList<int>({ 1 }));
        QCOMPARE(dlg->fixScripts.value(1).text, QStringLiteral("second"));
        QCOMPARE(dlg->trigScripts.value(0), QStringLiteral("t"));
        QCOMPARE(column(dlg->ui->tableFixScript, 0), QStringList({ "1" }));
    }

    // All scripts of one query hold at most 64 MiB: the script that passes it, and every one
    // after it, is not read, with one box; nothing of them is asked.
    void queryStopsAtItsTotalCap()
    {
        // 64 threads of 1 MiB less a byte reach 64 MiB less 64 bytes; thread 64 passes it.
        const QByteArray big(1048575, 'x');
        // One byte below the script cap, each text is 2047 full blocks and one of 511, so it ends
        // by itself and the cap per script stays out of play. 64 * 1048575 = 67108800 leaves 64
        // bytes, too few for the 512 in block 0 of thread 64.
        for (int m = 0; m < 66; ++m) {
            device.stacks[m] = 1;
            device.threads[m] = big;
        }
        device.triggers[0] = "t";
        device.setCounts(100, 8, 100, 66, 1, 0);
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(errorTexts(*rec),
            QStringList { "Read fixed script65 file block 0 not read: the scripts of one query "
                          "hold at most 67108864 bytes in all, and no later script was read." });
        QCOMPARE(dlg->fixScripts.size(), 64);
        QVERIFY(dlg->trigScripts.isEmpty());
        QCOMPARE(device.requestsStartingWith("000407410002").size(), 0); // thread 65's stack size
        QCOMPARE(device.requestsStartingWith("00050700000101").size(), 0);
        // An incomplete query must not be applied, or the device would be told fewer scripts than
        // it holds.
        QVERIFY(!dlg->ui->btnApplyScripts->isEnabled());
    }

    void failuresSkipTheirThread_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("how"); // silent, code, short
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("listed");
        // The box counts threads from 1 while the request and the table count from 0: 000407010002
        // is thread 1, shown as script2, and 1 is the number missing from the list.
        QTest::newRow("stack size of thread 1, no reply")
            << "000407010002"
            << "silent"
            << "Read fixed script2 stack size no return." << QStringList { "0", "2", "3" };
        QTest::newRow("stack size of thread 1, code 4")
            << "000407010002"
            << "code"
            << "Read fixed script2 stack size return error code 4."
            << QStringList { "0", "2", "3" };
        // Six bytes come before the data in a reply, and a stack size takes four more, hence 10
        // expected.
        QTest::newRow("stack size reply too short")
            << "000407010002"
            << "short"
            << "Read fixed script2 stack size reply too short (6 bytes, 10 expected)."
            << QStringList { "0", "2", "3" };
        // Block 0 of thread 2 is read before block 1 fails. That part is dropped, so half a script
        // does not show up in the table as if it were whole.
        QTest::newRow("block 1 of thread 2") << blockHex(2, 1) << "code"
                                             << "Read fixed script3 file block 1 return error "
                                                "code 4."
                                             << QStringList { "0", "1", "3" };
        QTest::newRow("block 0 of thread 0 cut before its head")
            << blockHex(0, 0) << "short"
            << "Read fixed script1 file block 0 reply too short (6 bytes, 7 expected)."
            << QStringList { "1", "2", "3" };
    }
    void failuresSkipTheirThread()
    {
        QFETCH(QString, request);
        QFETCH(QString, how);
        QFETCH(QString, box);
        QFETCH(QStringList, listed);
        threads({ "zero", QByteArray(600, 'x'), QByteArray(700, 'y'), "three" });
        device.setCounts(8, 8, 100, 4, 0, 0);
        if (how == "silent")
            device.silentOn << request;
        else if (how == "code")
            device.errorCodeOn[request] = 4;
        else
            device.cutReplyTo[request] = 6;
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(errorTexts(*rec), QStringList { box });
        QCOMPARE(column(dlg->ui->tableFixScript, 0), listed);
        QCOMPARE(dlg->fixScripts.size(), 3);
        // Where thread 0 failed, the first row has to show 1001: stack sizes stay with their own
        // thread and do not slide up.
        QCOMPARE(
            column(dlg->ui->tableFixScript, 1).first(), QString::number(1000 + listed[0].toInt()));
    }

    void conditionGroups()
    {
        // 25 conditions over triggers 0, 1 and 4: the trigger field files each record.
        for (int i = 0; i < 25; ++i)
            device.conditions << ScriptedScriptDevice::condition(
                0, quint16(i % 3 == 2 ? 4 : i % 3), 0, quint16(i + 1));
        // The trigger count is 0 here while the conditions name triggers 0, 1 and 4, so a
        // condition is filed by its own field whatever that count says.
        device.setCounts(8, 8, 100, 0, 0, 25);
        makeDialog();
        dlg->QueryScript();
        QVERIFY(errorTexts(*rec).isEmpty());
        QCOMPARE(device.requestsStartingWith("000407000003"),
            QStringList({ "00040700000300000000"
                          "0a",
                "0004070000030a000000"
                "0a",
                "00040700000314000000"
                "05" }));
        // The remainders of i by 3 are 0, 1 and 2, with 2 sent to trigger 4. From 0 to 24 that
        // makes 9, 8 and 8, and trigger 4 gets sp 3, 6 and so on up to 24.
        QCOMPARE(dlg->trigEvents.keys(), QList<int>({ 0, 1, 4 }));
        QCOMPARE(dlg->trigEvents.value(0).size(), 9);
        QCOMPARE(dlg->trigEvents.value(1).size(), 8);
        QCOMPARE(dlg->trigEvents.value(4).size(), 8);
        // In the order read.
        QCOMPARE(dlg->trigEvents.value(4).at(0).spIndex, quint16(3));
        QCOMPARE(dlg->trigEvents.value(4).at(7).spIndex, quint16(24));
    }

    void failedConditionGroupKeepsTheFirst()
    {
        for (int i = 0; i < 25; ++i)
            device.conditions << ScriptedScriptDevice::condition(1, 2, 3, quint16(i + 1));
        device.setCounts(8, 8, 100, 0, 0, 25);
        device.errorCodeOn["0004070000030a0000000a"] = 3;
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(errorTexts(*rec),
            QStringList { "Read trigger event(start10,10) return error code 3." });
        // After the failure at start 10 the group at start 20 is not asked, and the ten conditions
        // of the first group stay.
        QCOMPARE(device.requestsStartingWith("000407000003").size(), 2);
        QCOMPARE(dlg->trigEvents.value(2).size(), 10);
        QCOMPARE(dlg->trigEvents.value(2).last().spIndex, quint16(10));
        QCOMPARE(dlg->trigEvents.value(2).first().moduleAddr, quint16(3));
    }

    void shortConditionReplyFails()
    {
        for (int i = 0; i < 3; ++i)
            device.conditions << ScriptedScriptDevice::condition(0, 0, 0, 1);
        device.setCounts(8, 8, 100, 0, 0, 3);
        // A condition takes 25 bytes, so the full reply is 6 + 3 * 25 = 81. The cut at 80 leaves
        // two whole records and 24 bytes of the third.
        device.cutReplyTo["00040700000300000000"
                          "03"]
            = 6 + 2 * 25 + 24;
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(errorTexts(*rec),
            QStringList {
                "Read trigger event(start0,3) reply too short (80 bytes, 81 expected)." });
        // The two whole records are not kept either: a group counts entirely or not at all.
        QVERIFY(dlg->trigEvents.isEmpty());
    }

    void countsAreClamped_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("stackReads");
        QTest::newRow("negative") << -1 << 0;
        // The count comes from the device, so a limit keeps a wrong number from turning into two
        // billion requests. At most 1024 threads are asked for.
        QTest::newRow("absurd") << 2000000000 << 1024;
    }
    void countsAreClamped()
    {
        QFETCH(int, threads);
        QFETCH(int, stackReads);
        device.setCounts(8, 8, 100, threads, -5, 2000000000);
        // The first condition group is made to fail, which ends the reading of conditions at once
        // although the count given is two billion.
        device.errorCodeOn["00040700000300000000"
                           "0a"]
            = 1;
        makeDialog();
        dlg->QueryScript();
        int stacks = 0;
        // A stack size read is six bytes, twelve hex digits, ending in 02. A condition read is
        // longer, and the settings read ends in 00.
        for (const QString& l : device.log)
            stacks += l.size() == 12 && l.endsWith("02") ? 1 : 0;
        QCOMPARE(stacks, stackReads);
        QCOMPARE(device.requestsStartingWith("00050700").size(), 0);
        QCOMPARE(device.requestsStartingWith("000407000003").size(), 1);
        QVERIFY(dlg->ui->tabScript->isEnabled());
    }

    void settingsFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box");
        QTest::newRow("no reply") << "silent"
                                  << "Read device script setting no return.";
        QTest::newRow("code") << "code"
                              << "Read device script setting return error code 4.";
        // The settings record is 33 bytes behind the six that open a reply, so 39 are expected;
        // the cut at 6 + 32 loses its last byte.
        QTest::newRow("32 of 33 bytes")
            << "short"
            << "Read device script setting reply too short (38 bytes, 39 expected).";
    }
    void settingsFailureChangesNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, box);
        threads({ "old" });
        device.setCounts(8, 8, 100, 1, 0, 0);
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(dlg->ui->tableFixScript->rowCount(), 1);
        const QString before = dlg->ui->txtScriptState->toPlainText();
        // The device text changes and the log is cleared after a good query, so the checks below
        // see the second query alone: "old" must remain and one request is logged.
        device.threads[0] = "new";
        device.log.clear();
        if (how == "silent")
            device.silentOn << "000407000000";
        else if (how == "code")
            device.errorCodeOn["000407000000"] = 4;
        else
            device.cutReplyTo["000407000000"] = 6 + 32;
        dlg->QueryScript();
        QCOMPARE(errorTexts(*rec), QStringList { box });
        // The settings request comes first, and its failure ends the query before anything held is
        // replaced.
        QCOMPARE(device.log, QStringList { "000407000000" });
        QCOMPARE(dlg->fixScripts.value(0).text, QStringLiteral("old"));
        QCOMPARE(dlg->ui->txtScriptState->toPlainText(), before);
        QVERIFY(dlg->ui->tabScript->isEnabled());
    }

    void firstFailureLeavesThePageDisabled()
    {
        device.silentOn << "000407000000";
        makeDialog();
        dlg->QueryScript();
        QVERIFY(!dlg->ui->tabScript->isEnabled());
        // The Query button must not be a child of the disabled page, or Qt would disable it too
        // and there would be no second try.
        QVERIFY(dlg->ui->btnScriptQuery->isEnabled());
    }

    void fillsTheWidgets()
    {
        threads({ "t0", "t1" });
        device.triggers[0] = "g0";
        device.triggers[1] = "g1";
        // The nine bytes are the first byte 1, 12 timers (0c) and 34 variables (22). setCounts
        // follows because this assignment replaces the whole record.
        device.settings = QByteArray::fromHex("01"
                                              "0c000000"
                                              "22000000");
        device.setCounts(6, 5, 40, 2, 2, 0);
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(dlg->ui->edtScripTimerNum->text(), QStringLiteral("12"));
        QCOMPARE(dlg->ui->edtScripVarNum->text(), QStringLiteral("34"));
        QCOMPARE(dlg->ui->txtScriptState->toPlainText(),
            QStringLiteral("Max fixed lua threads 6\nMax triggers 5\nMax condition numbers "
                           "40\nEnabled lua threads 2\nEnabled triggers 2\nEnabled trig "
                           "conditions 0\n"));
        QCOMPARE(column(dlg->ui->tableFixScript, 0), QStringList({ "0", "1" }));
        QCOMPARE(column(dlg->ui->tableFixScript, 1), QStringList({ "1000", "1001" }));
        QCOMPARE(column(dlg->ui->tableTrigger, 0), QStringList({ "0", "1" }));
        // A query selects the first row by itself and shows its script, without a click.
        QCOMPARE(dlg->ui->tableFixScript->currentRow(), 0);
        QCOMPARE(dlg->curFixIndex, 0);
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("t0"));
        QCOMPARE(dlg->scriptSetting.firstByte, quint8(1));
        QCOMPARE(dlg->trigScripts.value(1), QStringLiteral("g1"));
    }

    void requeryShowsTheNewScript()
    {
        threads({ "first" });
        device.setCounts(8, 8, 100, 1, 0, 0);
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("first"));
        // Row 0 is already the current one, and a click on the current row changes nothing, so the
        // query has to load the editor itself.
        device.threads[0] = "changed";
        dlg->QueryScript();
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("changed"));
    }

    void requeryOfAnEmptiedDeviceEmptiesTheViews()
    {
        threads({ "first" });
        device.triggers[0] = "trig";
        device.conditions = { ScriptedScriptDevice::condition(0, 0, 0, 1) };
        device.setCounts(8, 8, 100, 1, 1, 1);
        makeDialog();
        dlg->QueryScript();
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 1);
        // Just the counts go to 0; the device still holds the texts. No script is read then, and
        // the views must be emptied instead of keeping the last one.
        device.setCounts(8, 8, 100, 0, 0, 0);
        dlg->QueryScript();
        QVERIFY(dlg->ui->edtFixScript->toPlainText().isEmpty());
        QVERIFY(dlg->ui->edtTrigScript->toPlainText().isEmpty());
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 0);
    }

    void oneScriptOperationAtATime()
    {
        threads({ "a", "b" });
        device.setCounts(8, 8, 100, 2, 0, 0);
        makeDialog();
        // -1 means the nested calls did not run, so the comparison with 0 also proves that they
        // did.
        int nestedRequests = -1;
        bool buttonsEnabled = true;
        dlg->requestOverride = afterModalLoop([&](const QByteArray& info, int ms) {
            // Query and Apply are called again while the outer query waits for the stack size of
            // thread 1. The check on nestedRequests keeps a later request from repeating this.
            if (nestedRequests < 0 && info.toHex() == "000407010002") {
                // A second Query or Apply while this one waits sends nothing.
                const int before = int(device.log.size());
                buttonsEnabled
                    = dlg->ui->btnScriptQuery->isEnabled() || dlg->ui->btnApplyScripts->isEnabled();
                // Both are called directly, past the disabled buttons, so the dialog's own guard
                // is what is tested.
                dlg->QueryScript();
                dlg->ApplyScript();
                nestedRequests = int(device.log.size()) - before;
            }
            return device(info, ms);
        });
        dlg->QueryScript();
        QCOMPARE(nestedRequests, 0);
        QVERIFY(!buttonsEnabled);
        QCOMPARE(dlg->fixScripts.size(), 2);
        QVERIFY(dlg->ui->btnScriptQuery->isEnabled());
        QVERIFY(dlg->ui->btnApplyScripts->isEnabled());
        // The refused calls must neither leave the wait form open nor keep the buttons locked once
        // the outer query is done.
        QVERIFY(dlg->waitForm->isHidden());
    }

    void ansiDevice_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("text");
        // The text ends at the zero byte although more bytes follow it.
        QTest::newRow("zero byte") << QByteArray::fromHex("7072696e7400414243") << "print";
        // In GBK the last four bytes are the two Chinese characters; as UTF-8 they would not be
        // valid.
        QTest::newRow("Chinese") << QByteArray::fromHex("2d2dd6d0cec4")
                                 << QString::fromUtf8("--中文");
    }
    void ansiDevice()
    {
        QFETCH(QByteArray, wire);
        QFETCH(QString, text);
        threads({ wire });
        device.setCounts(8, 8, 100, 1, 0, 0);
        makeDialog(false);
        dlg->QueryScript();
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), text);
    }

    // The thread slots.

    void newThreadNumbers_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("expected");
        // A new thread gets the highest number plus one, here 4, and not the free number 2.
        QTest::newRow("0, 1, 3") << QList<int> { 0, 1, 3 } << 4;
        QTest::newRow("none") << QList<int> {} << 0;
    }
    void newThreadNumbers()
    {
        QFETCH(QList<int>, held);
        QFETCH(int, expected);
        for (int m : held) {
            device.stacks[m] = 5;
            device.threads[m] = "x";
        }
        // Thread 2 fails, so threads 0, 1 and 3 are held.
        device.setCounts(8, 8, 100, held.isEmpty() ? 0 : held.last() + 1, 0, 0);
        makeDialog();
        dlg->QueryScript();
        // The failed thread 2 left a box behind. Clearing it makes the editor dialog the first
        // prompt that is checked below.
        rec->clear();
        QCOMPARE(dlg->fixScripts.keys(), held);
        int shownIndex = -1;
        QString shownStack;
        bool stackVisible = false;
        // The recorder runs this in place of a user: it notes what the dialog shows before typing,
        // then accepts, and returns the dialog's result to the caller.
        rec->dialogHandler = [&](QDialog* d) {
            auto* e = qobject_cast<EditFixScript*>(d);
            shownIndex = e->ui->lblIndex->text().toInt();
            shownStack = e->ui->edtStack->text();
            // isHidden tells whether the field itself was hidden, whether or not the dialog is on
            // the screen.
            stackVisible = !e->ui->edtStack->isHidden();
            e->luaEditor->setText("print(1)");
            e->ui->edtStack->setText("4096");
            e->btn_accepted();
            return e->result();
        };
        dlg->ui->btnAddScript->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        QCOMPARE(shownIndex, expected);
        QCOMPARE(shownStack, QStringLiteral("1048576"));
        QVERIFY(stackVisible);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Fix thread script"));
        QCOMPARE(dlg->fixScripts.value(expected), (FixScript { 4096, "print(1)" }));
        QCOMPARE(column(dlg->ui->tableFixScript, 0).last(), QString::number(expected));
        QCOMPARE(column(dlg->ui->tableFixScript, 1).last(), QStringLiteral("4096"));
        QCOMPARE(dlg->curFixIndex, expected);
        // The row is a position, the index a thread number: with 0, 1 and 3 held, the new thread
        // has index 4 in row 3.
        QCOMPARE(dlg->curFixRow, held.size());
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("print(1)"));
    }

    void threadLimit_data()
    {
        QTest::addColumn<int>("maxThreads");
        QTest::addColumn<int>("held");
        QTest::newRow("at the limit") << 2 << 2;
        QTest::newRow("limit 0") << 0 << 0;
        // A limit below 0 acts like 0: no thread can be added.
        QTest::newRow("negative limit") << -1 << 0;
    }
    void threadLimit()
    {
        QFETCH(int, maxThreads);
        QFETCH(int, held);
        threads(QList<QByteArray>(held, "x"));
        device.setCounts(maxThreads, 8, 100, held, 0, 0);
        makeDialog();
        dlg->QueryScript();
        rec->clear();
        dlg->ui->btnAddScript->click();
        // One prompt in all: the limit is checked before the editor would open.
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Information"));
        QCOMPARE(rec->prompts.at(0).text,
            QStringLiteral("Reach max script limit, cannot add more script!"));
    }

    void editAndCancel()
    {
        threads({ "zero", "one" });
        device.setCounts(8, 8, 100, 2, 0, 0);
        makeDialog();
        dlg->QueryScript();
        dlg->fixScriptCellClick(1, 0);
        // Cancel follows real edits to both fields, so a dialog that stored them too early would
        // be caught.
        rec->dialogHandler = [&](QDialog* d) {
            auto* e = qobject_cast<EditFixScript*>(d);
            e->luaEditor->setText("edited");
            e->ui->edtStack->setText("77");
            e->btn_rejected();
            return e->result();
        };
        dlg->ui->btnEditScript->click();
        QCOMPARE(dlg->fixScripts.value(1), (FixScript { 1001, "one" }));
        QString loaded;
        rec->dialogHandler = [&](QDialog* d) {
            auto* e = qobject_cast<EditFixScript*>(d);
            loaded = e->luaEditor->text() + "/" + e->ui->edtStack->text() + "/"
                + e->ui->lblIndex->text();
            e->luaEditor->setText("edited");
            e->ui->edtStack->setText("77");
            e->btn_accepted();
            return e->result();
        };
        dlg->ui->btnEditScript->click();
        // The second opening shows the stored values again: the cancelled edit left nothing
        // behind.
        QCOMPARE(loaded, QStringLiteral("one/1001/1"));
        QCOMPARE(dlg->fixScripts.value(1), (FixScript { 77, "edited" }));
        QCOMPARE(column(dlg->ui->tableFixScript, 1), QStringList({ "1000", "77" }));
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("edited"));
    }

    void sameRowClickChangesNothing()
    {
        threads({ "zero", "one" });
        device.setCounts(8, 8, 100, 2, 0, 0);
        makeDialog();
        dlg->QueryScript();
        // "scribble" is in neither script, so its survival shows that the editor was not loaded
        // again. The click goes to another column of the same row, which makes no difference.
        dlg->ui->edtFixScript->setPlainText("scribble");
        dlg->fixScriptCellClick(0, 1);
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("scribble"));
        // A row outside the table is ignored, and the current row stays 0.
        dlg->fixScriptCellClick(5, 0); // no such row
        QCOMPARE(dlg->curFixRow, 0);
        dlg->fixScriptCellClick(1, 0);
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("one"));
    }

    void deleting()
    {
        threads({ "zero", "one", "two" });
        device.setCounts(8, 8, 100, 3, 0, 0);
        makeDialog();
        dlg->QueryScript();
        dlg->fixScriptCellClick(2, 0);

        rec->buttonAnswers = { QMessageBox::Cancel };
        dlg->ui->btnDelScript->click();
        QCOMPARE(rec->prompts.last().text, QStringLiteral("Delete script 2?"));
        QCOMPARE(rec->prompts.last().title, QStringLiteral("Confirm"));
        QCOMPARE(rec->prompts.last().icon, QMessageBox::Information);
        QCOMPARE(rec->prompts.last().buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(dlg->fixScripts.size(), 3);

        // The last row: the one before it becomes the selected one.
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelScript->click();
        QCOMPARE(column(dlg->ui->tableFixScript, 0), QStringList({ "0", "1" }));
        QCOMPARE(dlg->curFixIndex, 1);
        QCOMPARE(dlg->curFixRow, 1);
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("one"));

        // A row in the middle: the next one moves up into its place.
        dlg->fixScriptCellClick(0, 0);
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelScript->click();
        // Thread 1 keeps its number when it moves up to row 0: deleting does not renumber the
        // slots.
        QCOMPARE(column(dlg->ui->tableFixScript, 0), QStringList({ "1" }));
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), QStringLiteral("one"));

        // The only row: the view empties.
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelScript->click();
        QCOMPARE(dlg->ui->tableFixScript->rowCount(), 0);
        QVERIFY(dlg->fixScripts.isEmpty());
        QVERIFY(dlg->ui->edtFixScript->toPlainText().isEmpty());

        // Nothing left: no question.
        rec->clear();
        dlg->ui->btnDelScript->click();
        dlg->ui->btnEditScript->click();
        QVERIFY(rec->prompts.isEmpty());
    }
};

// QTEST_MAIN creates the application object that the widgets need. The moc file is included after
// it because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestScriptQuery)
#include "tst_scriptquery.moc"
