// The script page over the real TLS session against the simulated device: the query of
// settings, threads, triggers and conditions, a device that never ends a script, and a
// re-query after the device changed.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QtEndian>
#include <QtTest>

namespace {

// Gives text of exactly size characters, the same on each call. Each 40th character is a line feed
// and the others run through seven letters from seed: 'a' gives a to g. One character is one byte
// in UTF-8 and in GBK, so a size here is also a byte count on the wire.
QString filler(int size, char seed)
{
    QString s;
    for (int i = 0; i < size; ++i)
        s.append(QChar(i % 40 == 39 ? '\n' : char(seed + i % 7)));
    return s;
}

QJsonObject description(const QJsonObject& scripts, const QJsonArray& replies = {})
{
    return DevsimSession::description({ { "features", QJsonArray { 1, 0, 0, 0, 0, 0, 0, 0 } },
        { "scripts", scripts }, { "replies", replies } });
}

// Boxes add up over a test because the recorder is not cleared between queries. A later check
// therefore repeats the boxes already seen, and an unchanged list means that no new error was
// shown.
QStringList errorTexts(const PromptRecorder& rec)
{
    QStringList out;
    for (const auto& p : rec.prompts)
        if (p.title == QLatin1String("Error"))
            out << p.text;
    return out;
}

} // namespace

class TestScriptDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;

    bool start(const QJsonObject& d) { return sim.startOnLoopback(d); }
    // utf8 has to agree with entry.utf8Names: the tests that pass false set that field to 0 first.
    bool connectDialog(bool utf8 = true) { return sim.connectDialog(dlg, entry, utf8); }
    // Compares hex text from the start of the request, so a longer prefix narrows the match:
    // "000507" takes block reads of threads and triggers, "00050700000101" those of trigger 0
    // alone. The logged order is kept.
    static QStringList matching(const QJsonObject& tls, const QString& prefix)
    {
        QStringList out;
        for (const QJsonValue r : tls.value("requests").toArray()) {
            const QString info = r.toObject().value("info").toString();
            if (info.startsWith(prefix))
                out << info;
        }
        return out;
    }
    // The requests the device logged that start with prefix, once it has written them all.
    QStringList scriptRequests(const QString& prefix, int expected)
    {
        // The wait ends at expected or more, and the full match is returned, so a surplus request
        // already logged makes the caller's comparison fail.
        return matching(sim.tlsWhen([&](const QJsonObject& t) {
            return matching(t, prefix).size() >= expected;
        }),
            prefix);
    }

    static QJsonObject scriptsOf(const QJsonObject& tls) { return tls.value("scripts").toObject(); }
    // This is a snapshot without waiting. Call it after waiting for a request that the device
    // handles later than the writes in question.
    QJsonObject heldScripts() const { return scriptsOf(sim.tls()); }
    // What the device holds once it has taken the settings record `writes` times.
    QJsonObject scriptsAfterSettingsWrites(int writes)
    {
        return scriptsOf(sim.tlsWhen([writes](const QJsonObject& t) {
            return scriptsOf(t).value("settingsWrites").toInt() == writes;
        }));
    }
    // The 'S' writes the device logged, once `count` requests with this prefix have come.
    QStringList writtenUpTo(const QString& prefix, int count = 1)
    {
        // The wait is on requests, the result is the whole list of writes. Pass the prefix of
        // something sent after the writes to be checked, or the list may still be short.
        scriptRequests(prefix, count);
        QStringList out;
        for (const QJsonValue w : sim.tls().value("written").toArray())
            out << w.toString();
        return out;
    }
    // Each script fits into one block, so applying this set takes 3 + 2 = 5 block writes. The one
    // condition belongs to trigger 1. The maxima 8, 8 and 30 come back in the settings record as
    // 08, 08 and 1e.
    static QJsonObject threeThreads()
    {
        return QJsonObject { { "maxThreads", 8 }, { "maxTriggers", 8 }, { "maxConditions", 30 },
            { "threads",
                QJsonArray { QJsonObject { { "stack", 10 }, { "script", "zero" } },
                    QJsonObject { { "stack", 11 }, { "script", "one" } },
                    QJsonObject { { "stack", 12 }, { "script", "two" } } } },
            { "triggers",
                QJsonArray {
                    QJsonObject { { "script", "t0" } }, QJsonObject { { "script", "t1" } } } },
            { "conditions",
                QJsonArray { QJsonObject { { "type", 0 }, { "trigger", 1 }, { "sp", 3 } } } } };
    }

private slots:
    void init()
    {
        resetProcessState();
        DevsimSession::useTestCertificates();
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.password = "secret";
        entry.sameWithCurrent = 1;
        entry.version = 4;
        entry.utf8Names = 1;
    }
    void cleanup()
    {
        // The dialog goes first, while the device it is connected to still runs and the recorder
        // can still take a prompt.
        dlg.reset();
        sim.stop();
        rec.reset();
        // The scale is shared by the whole process, so it is put back for the next test.
        Timeouts::setScalePercent(100);
    }

    void queryReadsEverything()
    {
        // The sizes pick the block cases: 1300 = 512 + 512 + 276, 512 fills one block exactly and
        // needs an empty second one to show its end, and 2000 = 3 * 512 + 464 makes four.
        const QString t0 = filler(1300, 'a'), t1 = filler(512, 'k'), g0 = filler(2000, 'p');
        QJsonArray conditions;
        // Conditions 0 to 11 go to trigger 0 and 12 to 24 to trigger 1, giving 12 and 13. The
        // first of trigger 1 is i = 12, so its sp is 13 and its type 12 % 2 = 0.
        for (int i = 0; i < 25; ++i)
            conditions.append(QJsonObject { { "type", i % 2 }, { "trigger", i < 12 ? 0 : 1 },
                { "addr", 2 }, { "sp", i + 1 }, { "flag1", 1 }, { "high", 80 }, { "low", 20 } });
        QVERIFY2(start(description(QJsonObject { { "timers", 12 }, { "vars", 34 },
                     { "maxThreads", 6 }, { "maxTriggers", 5 }, { "maxConditions", 40 },
                     { "threads",
                         QJsonArray { QJsonObject { { "stack", 4096 }, { "script", t0 } },
                             QJsonObject { { "stack", 8192 }, { "script", t1 } } } },
                     { "triggers",
                         QJsonArray {
                             QJsonObject { { "script", g0 } }, QJsonObject { { "script", "" } } } },
                     { "conditions", conditions } })),
            qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        QVERIFY(dlg->ui->tabScript->isEnabledTo(dlg.get()));
        QCOMPARE(dlg->fixScripts.value(0), (FixScript { 4096, t0 }));
        QCOMPARE(dlg->fixScripts.value(1), (FixScript { 8192, t1 }));
        QCOMPARE(dlg->trigScripts.value(0), g0);
        QCOMPARE(dlg->trigScripts.value(1), QString());
        QCOMPARE(dlg->trigEvents.value(0).size(), 12);
        QCOMPARE(dlg->trigEvents.value(1).size(), 13);
        const TrigEvent e = dlg->trigEvents.value(1).at(0);
        QCOMPARE(e.spIndex, quint16(13));
        QCOMPARE(e.spType, quint8(0));
        QCOMPARE(e.moduleAddr, quint16(2));
        QCOMPARE(e.highThreshold, 80.0);
        QCOMPARE(e.lowThreshold, 20.0);
        QCOMPARE(dlg->ui->edtScripTimerNum->text(), QStringLiteral("12"));
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), t0);
        // Blocks as the protocol has them: 1300 bytes in three, 512 bytes in two.
        QCOMPARE(scriptRequests("00050700000100", 3),
            QStringList(
                { "0005070000010000000000", "0005070000010001000000", "0005070000010002000000" }));
        QCOMPARE(scriptRequests("00050701000100", 2).size(), 2);
        QCOMPARE(scriptRequests("00050700000101", 4).size(), 4);
        // Conditions are read ten at a time: a little-endian start, then one byte for the count.
        // 25 conditions give start 0 count 10, start 10 (0a) count 10 and start 20 (14) count 5.
        QCOMPARE(scriptRequests("000407000003", 3),
            QStringList({ "000407000003"
                          "00000000"
                          "0a",
                "0004070000030a0000000a",
                "00040700000314000000"
                "05" }));

        // The device changes thread 0: the next query shows it.
        const QString changed = QStringLiteral("print('changed')");
        // The new description has no triggers and no conditions, so the second query also has to
        // clear what the first one left behind.
        QVERIFY(sim.reload(description(QJsonObject { { "maxThreads", 6 },
            { "threads",
                QJsonArray { QJsonObject { { "stack", 100 }, { "script", changed } } } } })));
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        QCOMPARE(dlg->ui->edtFixScript->toPlainText(), changed);
        QCOMPARE(dlg->ui->tableFixScript->rowCount(), 1);
        QCOMPARE(dlg->ui->tableTrigger->rowCount(), 0);
        QVERIFY(dlg->trigEvents.isEmpty());
    }

    void applyAndReadBack()
    {
        QJsonArray conditions;
        // Conditions 0 to 2 (sp 1 to 3) belong to trigger 0 and 3 to 6 (sp 4 to 7) to trigger 2.
        // Trigger 1 has none, so deleting it must not lose a condition.
        for (int i = 0; i < 7; ++i)
            conditions.append(QJsonObject { { "type", 1 }, { "trigger", i < 3 ? 0 : 2 },
                { "sp", i + 1 }, { "flag2", 1 }, { "high", 10 + i }, { "low", -i } });
        QVERIFY2(
            start(description(QJsonObject { { "firstByte", 9 }, { "maxThreads", 8 },
                { "maxTriggers", 8 }, { "maxConditions", 30 },
                { "threads",
                    QJsonArray { QJsonObject { { "stack", 10 }, { "script", filler(1300, 'a') } },
                        QJsonObject { { "stack", 11 }, { "script", "b" } } } },
                { "triggers",
                    QJsonArray { QJsonObject { { "script", "t0" } },
                        QJsonObject { { "script", "t1" } },
                        QJsonObject { { "script", filler(700, 'c') } } } },
                { "conditions", conditions } })),
            qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        QCOMPARE(dlg->trigEvents.value(2).size(), 4);

        // Threads under 0, 2 and 5; trigger 1 deleted, so trigger 2 goes out at position 1.
        dlg->fixScripts = { { 0, FixScript { 4096, filler(512, 'q') } },
            { 2, FixScript { 8192, QString() } }, { 5, FixScript { 1, QStringLiteral("five") } } };
        dlg->trigScriptCellClick(1, 0);
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigger->click();
        // After the deletion the dialog still files these events under key 2. The copy makes 3 + 5
        // = 8 conditions in all.
        dlg->trigEvents[2].append(dlg->trigEvents.value(0).first());
        dlg->ui->edtScripVarNum->setText("77");
        dlg->ui->btnApplyScripts->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        QVERIFY(!dlg->ui->tabScript->isEnabledTo(dlg.get()));
        const QJsonObject held = scriptsAfterSettingsWrites(1);
        QCOMPARE(held.value("settingsWrites").toInt(), 1);
        // The record is 1 + 8 * 4 = 33 bytes: the first byte 9 as it was read, 0 timers, 77 (4d)
        // variables, the maxima 8, 8 and 30, then 3 threads, 2 triggers and 8 conditions, in
        // little-endian order.
        QCOMPARE(held.value("settings").toString(),
            QStringLiteral("09"
                           "00000000"
                           "4d000000"
                           "08000000"
                           "08000000"
                           "1e000000"
                           "03000000"
                           "02000000"
                           "08000000"));
        // One write for the 512 bytes, one for "five", one for "t0" and two for 700 = 512 + 188.
        // The empty script sends no block, and a full block needs no empty one after it, unlike in
        // a read.
        QCOMPARE(held.value("blockWrites").toInt(), 1 + 1 + 1 + 2);
        QCOMPARE(held.value("refusedWrites").toInt(), 0);

        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        // The gaps are closed in key order: 0, 2 and 5 come back as 0, 1 and 2 with their stack
        // sizes and texts.
        QCOMPARE(dlg->fixScripts.keys(), QList<int>({ 0, 1, 2 }));
        QCOMPARE(dlg->fixScripts.value(0), (FixScript { 4096, filler(512, 'q') }));
        QCOMPARE(dlg->fixScripts.value(1), (FixScript { 8192, QString() }));
        QCOMPARE(dlg->fixScripts.value(2), (FixScript { 1, QStringLiteral("five") }));
        QCOMPARE(dlg->trigScripts.value(0), QStringLiteral("t0"));
        QCOMPARE(dlg->trigScripts.value(1), filler(700, 'c'));
        QCOMPARE(dlg->trigEvents.keys(), QList<int>({ 0, 1 }));
        QCOMPARE(dlg->trigEvents.value(0).size(), 3);
        QCOMPARE(dlg->trigEvents.value(1).size(), 5);
        // Trigger 1 is the former trigger 2: its first condition had i = 3, so sp 4; its fourth
        // had i = 6, so high 10 + 6 = 16; the fifth is the copy with sp 1.
        QCOMPARE(dlg->trigEvents.value(1).at(0).spIndex, quint16(4));
        QCOMPARE(dlg->trigEvents.value(1).at(3).highThreshold, 16.0);
        QCOMPARE(dlg->trigEvents.value(1).at(4).spIndex, quint16(1));
        QCOMPARE(dlg->ui->edtScripVarNum->text(), QStringLiteral("77"));
    }

    // The cap is 2048 blocks * 512 = 1048576 bytes. The box counts scripts from 1, so "script1" is
    // index 0. A script that hits the cap is left out whole, and the reading goes on with the next
    // thread and then the triggers.
    void endlessDeviceStopsAtTheCap()
    {
        QVERIFY2(start(description(QJsonObject {
                     { "threads",
                         QJsonArray { QJsonObject { { "endless", true } },
                             QJsonObject { { "stack", 1 }, { "script", "after" } } } },
                     { "triggers", QJsonArray { QJsonObject { { "endless", true } } } } })),
            qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec),
            QStringList({ "Read fixed script1 file block 2048 not read: a script holds at most "
                          "1048576 bytes.",
                "Read trigger script1 file block 2048 not read: a script holds at most 1048576 "
                "bytes." }));
        QCOMPARE(dlg->fixScripts.keys(), QList<int>({ 1 }));
        QCOMPARE(dlg->fixScripts.value(1).text, QStringLiteral("after"));
        QVERIFY(dlg->trigScripts.isEmpty());
    }

    // A Query that missed a thread, a trigger or the conditions cannot be applied: the device
    // would be told fewer scripts, each after the gap landing in the slot before its own.
    void partialQueryCannotBeApplied_data()
    {
        QTest::addColumn<QString>("lostRequest");
        QTest::addColumn<QString>("box");
        // The fourth byte of a block read is the slot, here 01, and the box counts from 1, so it
        // names script2. The seventh byte is 00 for a thread and 01 for a trigger.
        QTest::newRow("block of thread 1") << "0005070100010000000000"
                                           << "Read fixed script2 file block 0 no return.";
        QTest::newRow("stack size of thread 0") << "000407000002"
                                                << "Read fixed script1 stack size no return.";
        QTest::newRow("block of trigger 0") << "0005070000010100000000"
                                            << "Read trigger script1 file block 0 no return.";
        QTest::newRow("conditions") << "0004070000030000000001"
                                    << "Read trigger event(start0,1) no return.";
    }
    void partialQueryCannotBeApplied()
    {
        QFETCH(QString, lostRequest);
        QFETCH(QString, box);
        // The rule costs the first query one reply, while the second query gets it. Both halves of
        // the test depend on that.
        QVERIFY2(start(description(threeThreads(),
                     { QJsonObject { { "class", "S" }, { "match", lostRequest }, { "drop", 1 },
                         { "pass", true } } })),
            qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList { box });
        QVERIFY(dlg->ui->tabScript->isEnabledTo(dlg.get()));
        QVERIFY(!dlg->ui->btnApplyScripts->isEnabled());
        dlg->ui->edtScripTimerNum->setText("99");
        // A disabled button ignores click(), so the method is called directly. It has to refuse by
        // itself, without a further box.
        dlg->ApplyScript();
        QCOMPARE(errorTexts(*rec), QStringList { box });

        // A Query that reads everything makes Apply possible again.
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList { box });
        QVERIFY(dlg->ui->btnApplyScripts->isEnabled());
        dlg->ui->btnApplyScripts->click();
        // Nothing was written before that.
        const QJsonObject held = scriptsAfterSettingsWrites(1);
        // One settings write and 3 + 2 block writes: had the earlier ApplyScript sent its scripts,
        // these totals would be higher.
        QCOMPARE(held.value("settingsWrites").toInt(), 1);
        QCOMPARE(held.value("blockWrites").toInt(), 5);
    }

    // A refused block leaves the settings record as it was on the device, and one box says so.
    void failedBlockWriteKeepsTheSettings()
    {
        QVERIFY2(start(description(threeThreads(),
                     { QJsonObject {
                         { "class", "S" }, { "match", "01050701000100" }, { "code", 5 } } })),
            qPrintable(sim.lastError));
        QVERIFY(connectDialog());
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        dlg->ui->btnApplyScripts->click();
        QCOMPARE(errorTexts(*rec),
            QStringList { "Write fixed script2 file block 0 return error code 5.\r\nThe script "
                          "settings were not written: the device keeps its previous counts." });
        // Thread 2, the triggers and the conditions still went out; the settings did not.
        writtenUpTo("0104070000030000000001");
        // heldScripts does not wait. Without the wait for the condition write just above, a count
        // of 0 could simply mean that the device had not got that far.
        QCOMPARE(heldScripts().value("settingsWrites").toInt(), 0);
        QCOMPARE(heldScripts().value("settings").toString(),
            QStringLiteral("00"
                           "00000000"
                           "00000000"
                           "08000000"
                           "08000000"
                           "1e000000"
                           "03000000"
                           "02000000"
                           "01000000"));
    }

    // Scripts the user did not edit go back byte for byte, whatever their bytes decode to.
    void uneditedScriptsKeepTheirBytes_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("threadHex");
        QTest::addColumn<QString>("triggerHex");
        // ff cannot occur in UTF-8, and c3 opens a two-byte character that 28 cannot finish. Such
        // bytes do not survive decoding, so encoding the shown text again would send something
        // else.
        QTest::newRow("UTF-8 device, no UTF-8") << true << "2d2dff"
                                                << "c328";
        // 20 cannot follow the lead byte 81 in GBK, and the trigger ends on a lead byte with
        // nothing after it.
        QTest::newRow("GBK device, no GBK") << false << "2d2d8120"
                                            << "d6d081";
        // The shown text ends at a zero byte, so the bytes behind it can go back only if the bytes
        // read are kept beside the text.
        QTest::newRow("GBK device, after a zero byte") << false << "6100d6d0"
                                                       << "00ff";
    }
    void uneditedScriptsKeepTheirBytes()
    {
        QFETCH(bool, utf8);
        QFETCH(QString, threadHex);
        QFETCH(QString, triggerHex);
        entry.utf8Names = utf8 ? 1 : 0;
        QVERIFY2(start(description(QJsonObject { { "maxThreads", 8 }, { "maxTriggers", 8 },
                     { "threads",
                         QJsonArray { QJsonObject { { "stack", 1 }, { "scriptHex", threadHex } },
                             QJsonObject { { "stack", 2 }, { "script", "b" } } } },
                     { "triggers", QJsonArray { QJsonObject { { "scriptHex", triggerHex } } } } })),
            qPrintable(sim.lastError));
        QVERIFY(connectDialog(utf8));
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        // Only the timer count and thread 1 change.
        dlg->ui->edtScripTimerNum->setText("7");
        dlg->fixScripts[1].text = QStringLiteral("bb");
        dlg->ui->btnApplyScripts->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        auto le32 = [](int n) {
            QByteArray b(4, '\0');
            qToLittleEndian(quint32(n), b.data());
            return QString::fromLatin1(b.toHex());
        };
        // The settings write follows the scripts in an Apply, so once it is logged the block
        // writes are in the list.
        const QStringList written = writtenUpTo("010407000000");
        // A block write is the prefix, the block number, the byte count and the bytes. Two hex
        // digits make a byte, so "2d2dff" gives 6 / 2 = 3.
        QVERIFY2(
            written.contains("01050700000100" + le32(0) + le32(threadHex.size() / 2) + threadHex),
            qPrintable(written.join('|')));
        QVERIFY2(
            written.contains("01050700000101" + le32(0) + le32(triggerHex.size() / 2) + triggerHex),
            qPrintable(written.join('|')));
        QVERIFY(written.contains("01050701000100" + le32(0) + le32(2) + "6262"));
    }

    // An edited script whose characters the device's encoding cannot carry is refused whole:
    // it would otherwise arrive with question marks in their place.
    void unencodableEditIsRefused()
    {
        entry.utf8Names = 0;
        QVERIFY2(start(description(threeThreads())), qPrintable(sim.lastError));
        QVERIFY(connectDialog(false));
        dlg->ui->btnScriptQuery->click();
        QCOMPARE(errorTexts(*rec), QStringList());
        // This character takes four bytes in UTF-8 and has no place in GBK. The Chinese text put
        // into trigger 1 has one, so the box must name thread 2 alone.
        dlg->fixScripts[2].text = QString::fromUtf8("print('\xf0\x9f\x98\x80')");
        dlg->trigScripts[1] = QString::fromUtf8("-- \xe4\xb8\xad\xe6\x96\x87 fits");
        dlg->ui->btnApplyScripts->click();
        QCOMPARE(errorTexts(*rec),
            QStringList { "These scripts hold characters the device's text encoding cannot "
                          "carry: thread 2. Nothing was written." });
        // A request after it: the device has everything the tool sent before.
        dlg->ui->btnScriptQuery->click();
        // The first Query already logged one settings read, so waiting for 1 would return at once
        // and prove nothing.
        writtenUpTo("000407000000", 2);
        QCOMPARE(heldScripts().value("blockWrites").toInt(), 0);
        QCOMPARE(heldScripts().value("settingsWrites").toInt(), 0);
    }
};

QTEST_MAIN(TestScriptDevsim)
#include "tst_scriptdevsim.moc"
