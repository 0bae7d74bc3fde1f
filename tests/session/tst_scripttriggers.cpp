// The trigger page of the session dialog and "Apply to device" against an in-process device:
// the condition texts, trigger and condition slots, the order and numbering of the writes, the
// condition limit, failures, and a round trip through the device.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "ScriptedScriptDevice.h"
#include "core/AppConfig.h"
#include "editors/LuaScriptEditor.h"
#include "session/DevNetConfig.h"
#include "session/EditFixScript.h"
#include "session/EditTrigEvent.h"
#include "ui_DevNetConfig.h"
#include "ui_EditFixScript.h"
#include "ui_EditTrigEvent.h"

#include <QtTest>

namespace {

// The dialog is given a pointer to the entry, so the result is kept in a fixture member that
// outlives the dialog.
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

// The thresholds are passed high first, the reverse of their order on the wire: cond(1, 0, 7, 1,
// 1, 80, 20) has 80 as the high one. The module address keeps its default, which the tables show
// as 0.
TrigEvent cond(quint8 type, quint16 trigger, quint16 sp, quint8 f1 = 0, quint8 f2 = 0,
    double high = 0, double low = 0)
{
    TrigEvent e;
    e.spType = type;
    e.trigger = trigger;
    e.spIndex = sp;
    e.trigFlag1 = f1;
    e.trigFlag2 = f2;
    e.highThreshold = high;
    e.lowThreshold = low;
    return e;
}

QStringList row(QTableWidget* t, int r)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(r, c) ? t->item(r, c)->text() : QString("<none>"));
    return out;
}

QStringList column(QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, c) ? t->item(r, c)->text() : QString("<none>"));
    return out;
}

// Reads four bytes without a length check, so the caller has to know that the request reaches at +
// 4.
quint32 le32At(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The writes of a log in the protocol's terms: "thread p block b len n", "thread p stack s",
// "trigger q block b len n", "conditions start n [trigger fields]", "settings <hex>".
QStringList writes(const QStringList& log)
{
    QStringList out;
    for (const QString& hex : log) {
        const QByteArray info = QByteArray::fromHex(hex.toLatin1());
        // Reads start with 00 and are dropped here. The size check comes first because the
        // operation is taken from byte 5.
        if (info.size() < 6 || info[0] != char(0x01))
            continue;
        // The index is 16 bits wide, low byte first. For threads and triggers it is the position
        // on the device, not the number in the dialog.
        const int index = quint8(info[3]) | quint8(info[4]) << 8;
        const quint8 op = quint8(info[5]);
        // Behind the operation, a block write has the kind at byte 6, the block number at 7 and
        // the length at 11. 010507000001000100000058000000 thus becomes "thread 0 block 1 len 88".
        if (info[1] == char(0x05) && op == 0x01) {
            out << QString("%1 %2 block %3 len %4")
                       .arg(info[6] == char(0) ? "thread" : "trigger")
                       .arg(index)
                       .arg(le32At(info, 7))
                       .arg(le32At(info, 11));
        } else if (op == 0x02) {
            // The stack size follows the operation directly, at byte 6.
            out << QString("thread %1 stack %2").arg(index).arg(le32At(info, 6));
        } else if (op == 0x03) {
            // The records start at byte 11, behind the 32-bit start and the count byte, and are 25
            // bytes apart. The + 1 skips the type and picks the low byte of the trigger number,
            // which is enough for trigger positions below 256.
            QStringList fields;
            const int n = quint8(info[10]);
            for (int i = 0; i < n; ++i)
                fields << QString::number(quint8(info[11 + 25 * i + 1]));
            out << QString("conditions %1 %2 [%3]")
                       .arg(le32At(info, 6))
                       .arg(n)
                       .arg(fields.join(","));
        } else if (op == 0x00) {
            out << "settings " + QString::fromLatin1(info.mid(6).toHex());
        }
    }
    return out;
}

// Error boxes are recorded with the kind "info" as well, so the title is what separates "Error"
// from "Information".
QStringList boxes(const PromptRecorder& rec, const QString& title)
{
    QStringList out;
    for (const auto& p : rec.prompts)
        if (p.kind == QLatin1String("info") && p.title == title)
            out << p.text;
    return out;
}

} // namespace

// Drives the real dialog against a scripted device held in the fixture. A test sets the device's
// contents and counts, calls query() to log in and read them, changes the page through its widgets
// or its maps, and then compares the logged writes and the recorded prompts. init() gives each
// test a new recorder, entry and device. The dialog uses the entry and the device by reference, so
// both have to outlive it.
class TestScriptTriggers : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    ScriptedScriptDevice device;
    std::unique_ptr<DevNetConfig> dlg;

    // A dialog that has read the device.
    void query(bool utf8 = true)
    {
        // A new dialog each time, so state from an earlier query does not carry over.
        dlg = std::make_unique<DevNetConfig>(&entry);
        dlg->setDeviceTextsUtf8(utf8);
        // The two signals stand in for a connection and a login, so the dialog reaches its
        // logged-in state without a network.
        emit dlg->transport->tlsUp();
        DevInfo info;
        info.result = 1;
        info.features[0] = 1;
        emit dlg->transport->loginAccepted(info);
        // Requests go to the device member from here on. It is captured through this, so changes a
        // test makes to the device after query() still take effect.
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& i, int ms) { return device(i, ms); });
        dlg->QueryScript();
        QVERIFY(boxes(*rec, "Error").isEmpty());
        // The reads of the query are dropped, so what a test later finds in the log and among the
        // prompts comes from its own steps.
        device.log.clear();
        rec->clear();
    }
    // Fills the map behind the page but not the table; a test that clicks rows has to call
    // fillScriptTables() afterwards. With one-digit numbers the texts are two bytes long, hence
    // "len 2" in the expected writes.
    void triggers(const QList<int>& numbers)
    {
        dlg->trigScripts.clear();
        for (int n : numbers)
            dlg->trigScripts.insert(n, QString("t%1").arg(n));
    }
    // Answers the next dialogs: an accepted EditFixScript with this text.
    void acceptScript(const QString& text, int* shownIndex = nullptr)
    {
        // The handler stays in place until it is replaced, so it also answers later dialogs. It
        // keeps the shownIndex pointer, whose target has to live as long as the handler can run.
        rec->dialogHandler = [text, shownIndex](QDialog* d) {
            auto* e = qobject_cast<EditFixScript*>(d);
            // Any other kind of dialog is turned down, so a wrong one cannot store the text.
            if (!e)
                return int(QDialog::Rejected);
            if (shownIndex)
                *shownIndex = e->ui->lblIndex->text().toInt();
            // The text goes through the dialog's own accept slot, and the result is read back from
            // the dialog instead of being assumed to be Accepted.
            e->luaEditor->setText(text);
            e->btn_accepted();
            return e->result();
        };
    }

private slots:
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
        entry = makeEntry();
        device = ScriptedScriptDevice();
        // The three limits come first, then the three enabled counts, each in the order threads,
        // triggers, conditions. A test that puts scripts on the device has to raise the enabled
        // counts to match.
        device.setCounts(8, 8, 100, 0, 0, 0);
    }
    void cleanup()
    {
        // The dialog goes before the recorder, so a prompt raised while it closes would still find
        // one.
        dlg.reset();
        rec.reset();
    }

    void eventTexts_data()
    {
        QTest::addColumn<QByteArray>("record");
        // The cells are type, module, SP index and description.
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("DIO both flags")
            << cond(0, 0, 4, 1, 1).encode()
            << QStringList { "DIO", "0", "4", "Value change trig,Alarm change trig" };
        QTest::newRow("DIO flag 2")
            << cond(0, 0, 4, 0, 1).encode() << QStringList { "DIO", "0", "4", "Alarm change trig" };
        // A flag counts as set when it is exactly 1; the value 2 gives no text.
        QTest::newRow("DIO flag value 2 is not set")
            << cond(0, 0, 4, 2, 0).encode() << QStringList { "DIO", "0", "4", "" };
        // The flags mean different things by type. For DIO the first is the value change and the
        // second the alarm change; for AIO the first is the alarm change and the second the
        // threshold, which alone brings in the two limits.
        QTest::newRow("AIO both flags")
            << cond(1, 0, 7, 1, 1, 80, 20).encode()
            << QStringList { "AIO", "0", "7",
                   "Alarm change trig,Threshold trig, High threshold:80, Low threshold:20" };
        QTest::newRow("AIO flag 2")
            << cond(1, 0, 7, 0, 1, 0.5, -1.25).encode()
            << QStringList { "AIO", "0", "7",
                   "Threshold trig, High threshold:0.5, Low threshold:-1.25" };
        QTest::newRow("AIO flag 1") << cond(1, 0, 7, 1, 0, 9, 1).encode()
                                    << QStringList { "AIO", "0", "7", "Alarm change trig" };
        QTest::newRow("AIO no flag")
            << cond(1, 0, 7).encode() << QStringList { "AIO", "0", "7", "" };
        // Both flags are set here, yet the description stays empty: flags are put into words for
        // DIO and AIO, not for strings.
        QTest::newRow("Str") << cond(2, 0, 1, 1, 1).encode()
                             << QStringList { "String", "0", "1", "" };
        QTest::newRow("Enum") << cond(3, 0, 2).encode() << QStringList { "Enum", "0", "2", "" };
        // An unknown type leaves its cell empty but keeps the row, so the condition is still
        // visible.
        QTest::newRow("type 7") << cond(7, 0, 3).encode() << QStringList { "", "0", "3", "" };
        // As it travels: AIO, trigger 0, module 513, SP 2, flag 2, low 0, high 1e-05.
        QTest::newRow("module from the wire")
            << QByteArray::fromHex("01000001020200000100000000000000"
                                   "00f168e388b5f8e43e")
            << QStringList { "AIO", "513", "2",
                   "Threshold trig, High threshold:1e-05, Low threshold:0" };
    }
    void eventTexts()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, cells);
        dlg = std::make_unique<DevNetConfig>(&entry);
        TrigEvent e;
        QVERIFY(TrigEvent::decode(record, 0, e));
        // The list is put straight into the dialog's map, so this test needs no device and no
        // query.
        dlg->trigEvents[0] = { e };
        dlg->showTrigEvents(0);
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 1);
        QCOMPARE(row(dlg->ui->tableTrigEvent, 0), cells);
        // A trigger without a list has to clear the table, or the rows of the trigger shown before
        // would remain.
        dlg->showTrigEvents(1);
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 0);
    }

    void selectingATrigger()
    {
        device.triggers = { { 0, "zero" }, { 1, "one" } };
        // Both conditions belong to trigger 1, so the table is empty while trigger 0 is selected
        // after the query and fills on the click.
        device.conditions = { ScriptedScriptDevice::condition(0, 1, 0, 5),
            ScriptedScriptDevice::condition(1, 1, 0, 6) };
        device.setCounts(8, 8, 100, 0, 2, 2);
        query();
        QCOMPARE(dlg->curTrigIndex, 0);
        QCOMPARE(dlg->ui->edtTrigScript->toPlainText(), QStringLiteral("zero"));
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 0);
        dlg->trigScriptCellClick(1, 0);
        QCOMPARE(dlg->ui->edtTrigScript->toPlainText(), QStringLiteral("one"));
        QCOMPARE(column(dlg->ui->tableTrigEvent, 2), QStringList({ "5", "6" }));
        // Clicking the trigger that is already current does not reload its script, so text typed
        // into the box survives.
        dlg->ui->edtTrigScript->setPlainText("scribble");
        dlg->trigScriptCellClick(1, 0);
        QCOMPARE(dlg->ui->edtTrigScript->toPlainText(), QStringLiteral("scribble"));
    }

    void triggerNumbersAndConditions()
    {
        device.setCounts(8, 8, 100, 0, 0, 0);
        query();
        // Triggers 0, 1 and 5 with conditions on 5.
        for (int n : { 0, 1, 5 }) {
            // Map and table are filled by hand because the Add button numbers without gaps, and
            // this test needs the gap between 1 and 5.
            dlg->trigScripts.insert(n, "s");
            dlg->ui->tableTrigger->insertRow(dlg->ui->tableTrigger->rowCount());
            dlg->ui->tableTrigger->setItem(
                dlg->ui->tableTrigger->rowCount() - 1, 0, new QTableWidgetItem(QString::number(n)));
        }
        dlg->trigEvents[5] = { cond(0, 5, 1, 1) };
        int shown = -1;
        acceptScript("new", &shown);
        dlg->ui->btnAddTrigger->click();
        // The new number is the last one plus one, 5 + 1 = 6, and not the count of three, which
        // would fall into the gap.
        QCOMPARE(shown, 6);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Trigger script"));
        QCOMPARE(dlg->trigScripts.value(6), QStringLiteral("new"));
        // curTrigIndex holds the trigger's number and not its row: trigger 6 sits in row 3.
        QCOMPARE(dlg->curTrigIndex, 6);
        QCOMPARE(dlg->ui->edtTrigScript->toPlainText(), QStringLiteral("new"));

        // Delete 6, then 5 (the last rows): the next one added is 5, without 5's conditions.
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigger->click();
        QCOMPARE(rec->prompts.last().text, QStringLiteral("Delete trigger 6?"));
        // After the deletion the selection moves to the trigger before it, and the condition table
        // follows with that trigger's one condition.
        QCOMPARE(dlg->curTrigIndex, 5);
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 1);
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigger->click();
        QCOMPARE(column(dlg->ui->tableTrigger, 0), QStringList({ "0", "1" }));
        // Conditions go together with their trigger, so a later trigger with the same number
        // cannot inherit them.
        QVERIFY(!dlg->trigEvents.contains(5));
        acceptScript("again");
        dlg->ui->btnAddTrigger->click();
        // With 0 and 1 left, the next number is 1 + 1 = 2.
        QCOMPARE(column(dlg->ui->tableTrigger, 0), QStringList({ "0", "1", "2" }));
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 0);

        // Edit shows the number beside "Index:"; Cancel keeps the script.
        dlg->trigScriptCellClick(1, 0);
        acceptScript("edited", &shown);
        dlg->ui->btnEditTrigger->click();
        QCOMPARE(shown, 1);
        QCOMPARE(dlg->trigScripts.value(1), QStringLiteral("edited"));
        QCOMPARE(dlg->ui->edtTrigScript->toPlainText(), QStringLiteral("edited"));
        // The Edit dialog is now cancelled, so the text stored by the accepted edit has to stay.
        rec->dialogHandler = [](QDialog*) { return int(QDialog::Rejected); };
        dlg->ui->btnEditTrigger->click();
        QCOMPARE(dlg->trigScripts.value(1), QStringLiteral("edited"));

        // Cancel in the question keeps the trigger.
        rec->buttonAnswers = { QMessageBox::Cancel };
        dlg->ui->btnDelTrigger->click();
        QCOMPARE(dlg->trigScripts.size(), 3);
    }

    void deletingTheOnlyTrigger()
    {
        device.triggers = { { 0, "zero" } };
        device.conditions = { ScriptedScriptDevice::condition(0, 0, 0, 5) };
        device.setCounts(8, 8, 100, 0, 1, 1);
        query();
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 1);
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigger->click();
        QCOMPARE(dlg->ui->tableTrigger->rowCount(), 0);
        QVERIFY(dlg->ui->edtTrigScript->toPlainText().isEmpty());
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 0);
        QVERIFY(dlg->trigEvents.isEmpty());
        // The delete question is removed first, so the last check sees just the prompts of the
        // three clicks below. Without a current trigger, none of them may open anything.
        rec->clear();
        dlg->ui->btnAddTrigEvent->click();
        dlg->ui->btnEditTrigEvent->click();
        dlg->ui->btnDelTrigEvent->click();
        QVERIFY(rec->prompts.isEmpty());
    }

    void triggerLimit()
    {
        device.triggers = { { 0, "a" }, { 1, "b" } };
        // The limit of two triggers is already reached, so Add gives the message.
        device.setCounts(8, 2, 100, 0, 2, 0);
        query();
        dlg->ui->btnAddTrigger->click();
        QCOMPARE(boxes(*rec, "Information"),
            QStringList { "Reach max trigger limit, cannot add more trigger!" });
    }

    void conditionSlots()
    {
        device.triggers = { { 0, "a" } };
        // Row 0 is the string condition and row 1 the DIO one: the table keeps the device's order
        // and does not sort by type.
        device.conditions = { ScriptedScriptDevice::condition(2, 0, 3, 4, 1, 1),
            ScriptedScriptDevice::condition(0, 0, 0, 9, 1, 0) };
        device.setCounts(8, 8, 100, 0, 1, 2);
        query();
        QCOMPARE(dlg->ui->tableTrigEvent->rowCount(), 2);

        // No current condition: nothing.
        dlg->ui->btnEditTrigEvent->click();
        dlg->ui->btnDelTrigEvent->click();
        QVERIFY(rec->prompts.isEmpty());

        // A Str condition is kept as it is.
        dlg->ui->tableTrigEvent->setCurrentCell(0, 0);
        // The whole encoded record is compared, so a change in any field would be noticed, even
        // one that the table does not show.
        const QByteArray before = dlg->trigEvents.value(0).at(0).encode();
        dlg->ui->btnEditTrigEvent->click();
        QCOMPARE(boxes(*rec, "Information"),
            QStringList { "Only DIO and AIO conditions can be edited." });
        QCOMPARE(dlg->trigEvents.value(0).at(0).encode(), before);

        // Add an AIO condition.
        rec->clear();
        QString title;
        rec->dialogHandler = [&title](QDialog* d) {
            auto* e = qobject_cast<EditTrigEvent*>(d);
            title = e->windowTitle();
            // Entry 1 of the type box is AIO, in line with the type value on the wire.
            e->ui->cbSPType->setCurrentIndex(1);
            e->ui->edtSPIndex->setText("12");
            e->ui->ckAIOThresholdTrig->setChecked(true);
            e->ui->edtAIOHigh->setText("80");
            e->ui->edtAIOLow->setText("20");
            e->btn_accepted();
            return e->result();
        };
        dlg->ui->btnAddTrigEvent->click();
        QCOMPARE(title, QStringLiteral("Trig condition for trigger 0"));
        QCOMPARE(dlg->trigEvents.value(0).size(), 3);
        // A new condition is appended, so the rows above keep their places.
        QCOMPARE(row(dlg->ui->tableTrigEvent, 2),
            QStringList(
                { "AIO", "0", "12", "Threshold trig, High threshold:80, Low threshold:20" }));

        // Edit the DIO one: loaded, changed, replaced in place.
        dlg->ui->tableTrigEvent->setCurrentCell(1, 0);
        QString loaded;
        // The handler ticks the alarm box and leaves the value change box alone. Both texts appear
        // afterwards, so the dialog must have loaded the flag that was already set.
        rec->dialogHandler = [&loaded](QDialog* d) {
            auto* e = qobject_cast<EditTrigEvent*>(d);
            loaded = e->ui->edtSPIndex->text();
            e->ui->ckDIOWarnChgTrig->setChecked(true);
            e->btn_accepted();
            return e->result();
        };
        dlg->ui->btnEditTrigEvent->click();
        QCOMPARE(loaded, QStringLiteral("9"));
        QCOMPARE(row(dlg->ui->tableTrigEvent, 1).at(3),
            QStringLiteral("Value change trig,Alarm change trig"));

        // Delete the Str one after the question.
        dlg->ui->tableTrigEvent->setCurrentCell(0, 0);
        rec->buttonAnswers = { QMessageBox::Cancel };
        dlg->ui->btnDelTrigEvent->click();
        QCOMPARE(
            rec->prompts.last().text, QStringLiteral("Delete current selected trig0 condition?"));
        QCOMPARE(dlg->trigEvents.value(0).size(), 3);
        dlg->ui->tableTrigEvent->setCurrentCell(0, 0);
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigEvent->click();
        QCOMPARE(column(dlg->ui->tableTrigEvent, 0), QStringList({ "DIO", "AIO" }));
    }

    // Writing.

    void applyNeedsAQuery()
    {
        dlg = std::make_unique<DevNetConfig>(&entry);
        QVERIFY(!dlg->ui->btnApplyScripts->isEnabled());
        dlg->requestOverride
            = afterModalLoop([this](const QByteArray& i, int ms) { return device(i, ms); });
        // The slot is called directly, past the disabled button, so the method itself has to
        // refuse when nothing has been read yet.
        dlg->ApplyScript();
        QVERIFY(device.log.isEmpty());
    }

    void writeOrderAndNumbering()
    {
        device.setCounts(8, 8, 100, 0, 0, 0);
        // The leading byte of the settings has no field on the page. It has to come back unchanged
        // in the settings write, as the 5a below.
        device.settings[0] = char(0x5A);
        query();
        QVERIFY(dlg->ui->btnApplyScripts->isEnabled());
        // Scripts are sent by position, so numbers 0, 2 and 5 go out as threads 0, 1 and 2. 1300
        // bytes split into 512 + 512 + 276, exactly 512 make one block with no empty one after it,
        // and an empty script sends just its stack size.
        dlg->fixScripts = { { 0, FixScript { 100, QString(1300, 'a') } },
            { 2, FixScript { 200, QString(512, 'b') } }, { 5, FixScript { 300, QString() } } };
        triggers({ 0, 1, 5 });
        // An empty trigger sends no block but keeps its position. Trigger 5 therefore goes out as
        // trigger 2, and its two conditions are renumbered with it, giving [0,2,2].
        dlg->trigScripts[1] = QString();
        dlg->trigEvents[0] = { cond(0, 0, 1) };
        dlg->trigEvents[5] = { cond(0, 5, 2), cond(1, 5, 3, 0, 1, 2, 1) };
        // Text that is not a number is written as 0; 17 appears as 11000000. The last three values
        // of the settings count the scripts and conditions, empty scripts included, so each of
        // them is 3.
        dlg->ui->edtScripTimerNum->setText("abc");
        dlg->ui->edtScripVarNum->setText("17");
        dlg->ui->btnApplyScripts->click();
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(writes(device.log),
            QStringList({ "thread 0 block 0 len 512", "thread 0 block 1 len 512",
                "thread 0 block 2 len 276", "thread 0 stack 100", "thread 1 block 0 len 512",
                "thread 1 stack 200", "thread 2 stack 300", "trigger 0 block 0 len 2",
                "trigger 2 block 0 len 2", "conditions 0 3 [0,2,2]",
                "settings 5a"
                "00000000"
                "11000000"
                "08000000"
                "08000000"
                "64000000"
                "03000000"
                "03000000"
                "03000000" }));
        // The page is locked after the write. isEnabledTo() looks at the tab's state within the
        // dialog, whatever the state of the dialog itself.
        QVERIFY(!dlg->ui->tabScript->isEnabledTo(dlg.get()));
        QCOMPARE(dlg->scriptSetting.enabledTriggers, 3);
        QCOMPARE(dlg->scriptSetting.globalTimerNum, 0);
        // The tool's view stays as it was.
        QCOMPARE(dlg->fixScripts.size(), 3);
    }

    void conditionGroupsAndLimit_data()
    {
        QTest::addColumn<int>("maxConditions");
        // The position in the list is the trigger number, the value the number of conditions given
        // to it.
        QTest::addColumn<QList<int>>("lists"); // conditions on triggers 0, 1, ...
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("box");
        // A request takes at most ten conditions, and the start counts on over the groups: 0, 10,
        // 20.
        QTest::newRow("23 in three groups")
            << 100 << QList<int> { 23 }
            << QStringList { "conditions 0 10", "conditions 10 10", "conditions 20 3" } << "";
        // The total stays below the limit: a list that would reach it is not sent.
        QTest::newRow("4 and 6 would reach the limit of 10")
            << 10 << QList<int> { 4, 6 } << QStringList { "conditions 0 4" }
            << "The device takes at most 9 trigger conditions; not written: trigger 1 (6 "
               "conditions).";
        // 4 + 5 = 9 is still below 10, and the conditions of both triggers share one group.
        QTest::newRow("4 and 5 stay below the limit of 10")
            << 10 << QList<int> { 4, 5 } << QStringList { "conditions 0 9" } << "";
        // The first list that does not fit ends the sending: trigger 2 is left out as well,
        // although 4 + 1 would stay below the limit.
        QTest::newRow("4 and 7 pass the limit of 10")
            << 10 << QList<int> { 4, 7, 1 } << QStringList { "conditions 0 4" }
            << "The device takes at most 9 trigger conditions; not written: trigger 1 (7 "
               "conditions), trigger 2 (1 conditions).";
        QTest::newRow("limit 1") << 1 << QList<int> { 1 } << QStringList {}
                                 << "The device takes at most 0 trigger conditions; not "
                                    "written: trigger 0 (1 conditions).";
        // With a limit of 0 the message says 0 and not -1.
        QTest::newRow("limit 0") << 0 << QList<int> { 1 } << QStringList {}
                                 << "The device takes at most 0 trigger conditions; not "
                                    "written: trigger 0 (1 conditions).";
    }
    void conditionGroupsAndLimit()
    {
        QFETCH(int, maxConditions);
        QFETCH(QList<int>, lists);
        QFETCH(QStringList, groups);
        QFETCH(QString, box);
        device.setCounts(8, 8, maxConditions, 0, 0, 0);
        query();
        for (int t = 0; t < lists.size(); ++t) {
            // An empty script is enough to make the trigger exist. Without one its conditions
            // would be reported as belonging to no trigger.
            dlg->trigScripts.insert(t, QString());
            for (int i = 0; i < lists.at(t); ++i)
                dlg->trigEvents[t].append(cond(0, quint16(t), quint16(i + 1)));
        }
        dlg->ApplyScript();
        QStringList sent;
        for (const QString& w : writes(device.log))
            if (w.startsWith("conditions"))
                sent << w.section(' ', 0, 2);
        // The first three words are compared, so "conditions 0 4 [0,0,0,0]" counts as "conditions
        // 0 4".
        QCOMPARE(sent, groups);
        QCOMPARE(boxes(*rec, "Information"), box.isEmpty() ? QStringList() : QStringList { box });
        // Conditions left out because of the limit do not hold back the settings record, unlike a
        // group whose write failed.
        QVERIFY(writes(device.log).last().startsWith("settings"));
    }

    void conditionsFollowTheirTrigger()
    {
        query();
        triggers({ 0, 1, 5 });
        dlg->trigEvents[5] = { cond(0, 5, 8) };
        dlg->trigEvents[3] = { cond(0, 3, 9) }; // no trigger 3
        // The rows have to be built from the maps before the click, because row 1 stands for
        // trigger 1 here.
        dlg->fillScriptTables();
        dlg->trigScriptCellClick(1, 0);
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigger->click();
        dlg->ApplyScript();
        const QStringList w = writes(device.log);
        // With trigger 1 deleted, trigger 5 moves up to position 1, and its condition carries that
        // number.
        QVERIFY(w.contains("conditions 0 1 [1]"));
        QCOMPARE(boxes(*rec, "Information"),
            QStringList { "Conditions of triggers without a script were not written: trigger 3 "
                          "(1 conditions)." });
    }

    // A failure costs its own thread, trigger or the rest of the conditions; all of them are
    // named in one box. After a script block or a condition group failed, the settings record
    // is not written: its counts would enable what did not arrive whole.
    void failuresGoOn_data()
    {
        // The names stand for block 1 of thread 0, the stack size of thread 1, the second
        // condition group, the trigger's block and the settings record.
        QTest::addColumn<QStringList>("failing"); // block1, stack1, group2, trigger, settings
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("box");
        const QString notWritten = QStringLiteral(
            "The script settings were not written: the device keeps its previous counts.");
        const QStringList groups { "conditions 0 10 [0,0,0,0,0,0,0,0,0,0]",
            "conditions 10 2 [0,0]" };
        // The failed requests are still in the log. What is missing is the stack size of thread 0,
        // skipped after its block failed, and the settings. The messages count scripts from 1, so
        // "fixed script1" is thread 0.
        QTest::newRow("block, stack size, condition group")
            << QStringList { "block1", "stack1", "group2" }
            << QStringList { "thread 0 block 0 len 512", "thread 0 block 1 len 88",
                   "thread 1 block 0 len 1", "thread 1 stack 2", "trigger 0 block 0 len 2" }
                + groups
            << QStringList { "Write fixed script1 file block 1 return error code 6.",
                   "Write fixed script2 stack size no return.",
                   "Write trig condition(10,2) no return.", notWritten };
        QTest::newRow("trigger block")
            << QStringList { "trigger" }
            << QStringList { "thread 0 block 0 len 512", "thread 0 block 1 len 88",
                   "thread 0 stack 1", "thread 1 block 0 len 1", "thread 1 stack 2",
                   "trigger 0 block 0 len 2" }
                + groups
            << QStringList { "Write trigger script1 file block 0 return error code 7.",
                   notWritten };
        // A lost stack size does not hold back the settings, because the script itself arrived.
        // The record counts 2 threads, 1 trigger and 12 conditions (0c).
        QTest::newRow("stack size and settings")
            << QStringList { "stack1", "settings" }
            << QStringList { "thread 0 block 0 len 512", "thread 0 block 1 len 88",
                   "thread 0 stack 1", "thread 1 block 0 len 1", "thread 1 stack 2",
                   "trigger 0 block 0 len 2" }
                + groups
                + QStringList { "settings 00000000000000000008000000080000006400000002000000010"
                                "000000c000000" }
            << QStringList { "Write fixed script2 stack size no return.",
                   "Write script settings return error code 2." };
    }
    void failuresGoOn()
    {
        QFETCH(QStringList, failing);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, box);
        query();
        // 600 characters give blocks of 512 and 88 bytes, so block 1 can fail after block 0 has
        // arrived.
        dlg->fixScripts
            = { { 0, FixScript { 1, QString(600, 'a') } }, { 1, FixScript { 2, "b" } } };
        triggers({ 0 });
        // Twelve conditions make a group of ten and one of two, so the second group can fail
        // alone.
        dlg->trigEvents[0] = QList<TrigEvent>(12, cond(0, 0, 1));
        // The device matches failures by the hex text of the complete request, data included.
        // Changing a script or condition above means changing these keys too, or the failure is
        // not triggered.
        auto hex = [](const QByteArray& b) { return QString::fromLatin1(b.toHex()); };
        if (failing.contains("block1"))
            device.errorCodeOn[hex(
                QByteArray::fromHex("010507000001000100000058000000") + QByteArray(88, 'a'))]
                = 6;
        if (failing.contains("stack1"))
            device.silentOn << "01040701000202000000";
        // Start 10 (0a000000) and count 2, followed by the two encoded records.
        if (failing.contains("group2"))
            device.silentOn << hex(QByteArray::fromHex("0104070000030a00000002")
                + cond(0, 0, 1).encode() + cond(0, 0, 1).encode());
        if (failing.contains("trigger"))
            device.errorCodeOn["0105070000010100000000020000007430"] = 7;
        if (failing.contains("settings"))
            device.errorCodeOn["010407000000000000000000000000080000000800000064000000020000000100"
                               "00000c000000"]
                = 2;
        dlg->ApplyScript();
        // One box holds all messages in the order the failures occurred.
        QCOMPARE(boxes(*rec, "Error"), QStringList { box.join("\r\n") });
        QCOMPARE(writes(device.log), sent);
        QVERIFY(!dlg->ui->tabScript->isEnabledTo(dlg.get()));
    }

    void ansiScriptsAreEncoded()
    {
        // With UTF-8 switched off, the two Chinese characters have to reach the device as the GBK
        // bytes d6d0 and cec4.
        query(false);
        dlg->fixScripts = { { 0, FixScript { 1, QString::fromUtf8("--中文") } } };
        dlg->ApplyScript();
        QCOMPARE(device.threads.value(0).toHex(), QByteArray("2d2dd6d0cec4"));
    }

    void roundTrip()
    {
        device.setCounts(8, 8, 100, 0, 0, 0);
        query();
        // Threads, triggers and conditions set through the page's own slots.
        acceptScript(QString(700, 'x'));
        dlg->ui->btnAddScript->click();
        acceptScript("second");
        dlg->ui->btnAddScript->click();
        acceptScript("trig a");
        dlg->ui->btnAddTrigger->click();
        acceptScript("trig b");
        dlg->ui->btnAddTrigger->click();
        rec->dialogHandler = [](QDialog* d) {
            auto* e = qobject_cast<EditTrigEvent*>(d);
            e->ui->edtAddr->setText("3");
            e->ui->edtSPIndex->setText("44");
            e->ui->ckDIOChangeTrig->setChecked(true);
            e->btn_accepted();
            return e->result();
        };
        dlg->ui->btnAddTrigEvent->click(); // on trigger 1, the selected one
        // These two conditions go to trigger 0 and have to disappear with it, leaving the one on
        // trigger 1 to be written.
        dlg->trigScriptCellClick(0, 0);
        dlg->ui->btnAddTrigEvent->click();
        dlg->ui->btnAddTrigEvent->click();
        // Delete trigger 0: trigger 1 goes out at position 0 with its condition.
        rec->buttonAnswers = { QMessageBox::Yes };
        dlg->ui->btnDelTrigger->click();
        dlg->ui->edtScripTimerNum->setText("5");
        // Copies are taken before the write, as the query below replaces the dialog's maps.
        const auto threads = dlg->fixScripts;
        const QString trig = dlg->trigScripts.value(1);
        QCOMPARE(dlg->trigEvents.value(1).size(), 1);
        dlg->ApplyScript();
        QCOMPARE(boxes(*rec, "Error"), QStringList());

        // The same dialog reads again, not a new one from query(), so leftovers of the old trigger
        // 1 would show up in the keys below.
        dlg->QueryScript();
        QCOMPARE(boxes(*rec, "Error"), QStringList());
        QCOMPARE(dlg->fixScripts, threads);
        // Trigger 1 was written at position 0 and comes back under that number, with its
        // condition. The threads were already numbered 0 and 1, so their map compares equal as it
        // is.
        QCOMPARE(dlg->trigScripts.keys(), QList<int>({ 0 }));
        QCOMPARE(dlg->trigScripts.value(0), trig);
        QCOMPARE(dlg->trigEvents.keys(), QList<int>({ 0 }));
        const TrigEvent e = dlg->trigEvents.value(0).at(0);
        QCOMPARE(e.moduleAddr, quint16(3));
        QCOMPARE(e.spIndex, quint16(44));
        QCOMPARE(e.trigFlag1, quint8(1));
        QCOMPARE(dlg->ui->edtScripTimerNum->text(), QStringLiteral("5"));
        // Reading the device again unlocks the page that the write had locked.
        QVERIFY(dlg->ui->tabScript->isEnabledTo(dlg.get()));
    }
};

QTEST_MAIN(TestScriptTriggers)
#include "tst_scripttriggers.moc"
