// The trigger condition dialog: title, the two tabs behind the kind box, the checks on OK, and
// records loaded and built again.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/TabWidgetPlus.h"
#include "session/EditTrigEvent.h"
#include "ui_EditTrigEvent.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Lists the tabs the widget holds, in order. count() includes tabs that are only made invisible,
// so a list of one means the other page is really out of the widget.
QStringList tabTexts(QTabWidget* t)
{
    QStringList texts;
    for (int i = 0; i < t->count(); ++i)
        texts << t->tabText(i);
    return texts;
}

} // namespace

// The form is tested in both directions: setEvent() fills the widgets from a TrigEvent, and
// accepting builds the event from the widgets and the trigger index given to the constructor.
// After a refusal or Cancel, event still equals a default TrigEvent.
class TestEditTrigEvent : public QObject
{
    Q_OBJECT
private:
    // Made anew for each data row, so the checks on the number of prompts never see those of an
    // earlier row.
    std::unique_ptr<PromptRecorder> rec;

private slots:
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup() { rec.reset(); }

    void initialState()
    {
        EditTrigEvent d(3);
        QCOMPARE(d.objectName(), QStringLiteral("EditTrigEvent"));
        QCOMPARE(d.size(), QSize(335, 224));
        QCOMPARE(d.windowTitle(), QStringLiteral("Trig condition for trigger 3"));
        QCOMPARE(d.triggerIndex, 3);
        // The form has to create the derived class, because kindSwitchesTabs() calls showTab() on
        // this widget.
        QVERIFY(qobject_cast<TabWidgetPlus*>(d.ui->tabWidget));
        QCOMPARE(tabTexts(d.ui->tabWidget), QStringList { "DIO trig condition" });
        QCOMPARE(d.ui->cbSPType->count(), 2);
        QCOMPARE(d.ui->cbSPType->itemText(1), QStringLiteral("AIO"));
        QCOMPARE(d.ui->edtAddr->text(), QStringLiteral("0"));
        QCOMPARE(d.ui->edtSPIndex->text(), QStringLiteral("1"));
    }

    void kindSwitchesTabs()
    {
        EditTrigEvent d(0);
        d.ui->cbSPType->setCurrentIndex(1);
        QCOMPARE(tabTexts(d.ui->tabWidget), QStringList { "AIO trig condition" });
        d.ui->cbSPType->setCurrentIndex(0);
        QCOMPARE(tabTexts(d.ui->tabWidget), QStringList { "DIO trig condition" });
        // Compares the page pointer as well as the title: the page that returns is the form's own
        // tbDIO, not a new one with the same text.
        QCOMPARE(d.ui->tabWidget->widget(0), d.ui->tbDIO);
        // The slot is called directly from here on, since the box has two entries and could not
        // deliver a 7.
        d.sptypeChanged(1);
        d.sptypeChanged(7); // changes nothing
        QCOMPARE(tabTexts(d.ui->tabWidget), QStringList { "AIO trig condition" });
        d.sptypeChanged(0);
        // At this point only the DIO page is in. Showing page 1 must put AIO behind it, although
        // both pages have been out of the widget in between.
        d.ui->tabWidget->showTab(1);
        // Each tab is back at the place it first had.
        QCOMPARE(
            tabTexts(d.ui->tabWidget), QStringList({ "DIO trig condition", "AIO trig condition" }));
    }

    // Kind 0 rows leave the thresholds empty and may still pass, while the same empty texts are
    // refused for kind 1: thresholds are checked for AIO only. Apart from the thresholds, a
    // refused row has one wrong field, so the expected box is unambiguous.
    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("sp");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("box"); // empty: taken
        const QString addrBox = "Module address should be a whole number from 0 to 65535.";
        const QString spBox = "SP index should be a whole number from 1 to 65535.";
        const QString numberBox = "Threshold values should be finite numbers.";
        const QString orderBox = "Threshold high value should great than low value!";
        QTest::newRow("DIO") << 0 << "0"
                             << "1"
                             << ""
                             << ""
                             << "";
        // The highest value both fields take, as each is stored in 16 bits.
        QTest::newRow("address 65535") << 0 << "65535"
                                       << "65535"
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("address 70000") << 0 << "70000"
                                       << "1"
                                       << ""
                                       << "" << addrBox;
        QTest::newRow("address -1") << 0 << "-1"
                                    << "1"
                                    << ""
                                    << "" << addrBox;
        QTest::newRow("address abc") << 0 << "abc"
                                     << "1"
                                     << ""
                                     << "" << addrBox;
        // Zero is a valid address but not a valid SP index, whose range starts at 1.
        QTest::newRow("SP 0") << 0 << "0"
                              << "0"
                              << ""
                              << "" << spBox;
        // One above the 16-bit limit; stored unchecked it would wrap to 0. The thresholds are in
        // order, so only the SP index can be refused.
        QTest::newRow("SP 65536") << 1 << "0"
                                  << "65536"
                                  << "2"
                                  << "1" << spBox;
        QTest::newRow("AIO empty thresholds") << 1 << "0"
                                              << "1"
                                              << ""
                                              << "" << numberBox;
        // Equal values are refused too: high has to be strictly above low.
        QTest::newRow("AIO 10 and 10") << 1 << "0"
                                       << "1"
                                       << "10"
                                       << "10" << orderBox;
        QTest::newRow("AIO low above high") << 1 << "0"
                                            << "1"
                                            << "1"
                                            << "2" << orderBox;
        // The two differ only in the fraction. Read as whole numbers both would be 10, and the row
        // would be refused like the one with 10 and 10.
        QTest::newRow("AIO 10 and 10.5") << 1 << "0"
                                         << "1"
                                         << "10.5"
                                         << "10"
                                         << "";
        QTest::newRow("AIO nan") << 1 << "0"
                                 << "1"
                                 << "nan"
                                 << "1" << numberBox;
        QTest::newRow("AIO inf") << 1 << "0"
                                 << "1"
                                 << "inf"
                                 << "1" << numberBox;
        // The order is right here, since minus infinity is below 5, which leaves the finiteness
        // check as the only reason to refuse.
        QTest::newRow("AIO -inf low") << 1 << "0"
                                      << "1"
                                      << "5"
                                      << "-inf" << numberBox;
        // Negative limits are allowed, and -1 is above -2.5 although its magnitude is smaller.
        QTest::newRow("AIO negative") << 1 << "0"
                                      << "1"
                                      << "-1"
                                      << "-2.5"
                                      << "";
    }
    void checks()
    {
        QFETCH(int, kind);
        QFETCH(QString, addr);
        QFETCH(QString, sp);
        QFETCH(QString, high);
        QFETCH(QString, low);
        QFETCH(QString, box);
        EditTrigEvent d(2);
        d.ui->cbSPType->setCurrentIndex(kind);
        d.ui->edtAddr->setText(addr);
        d.ui->edtSPIndex->setText(sp);
        d.ui->edtAIOHigh->setText(high);
        d.ui->edtAIOLow->setText(low);
        d.ui->ckAIOWarnChgTrig->setChecked(true); // the check runs whatever is checked
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        if (box.isEmpty()) {
            QVERIFY(rec->prompts.isEmpty());
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // The accepted rows stay within 0 to 65535, so the cast to quint16 loses nothing.
            QCOMPARE(d.event.moduleAddr, quint16(addr.toInt()));
            QCOMPARE(d.event.spIndex, quint16(sp.toInt()));
            // The trigger number is the constructor's argument 2; no widget supplies it.
            QCOMPARE(d.event.trigger, quint16(2));
            if (kind == 1) {
                QCOMPARE(d.event.highThreshold, high.toDouble());
                QCOMPARE(d.event.lowThreshold, low.toDouble());
            }
            return;
        }
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Error"));
        QCOMPARE(rec->prompts.at(0).text, box);
        // Nothing is taken over in part: in the threshold rows the address and SP index are valid,
        // yet event keeps its default for them too.
        QCOMPARE(d.event, TrigEvent());
    }

    // Numbers in the records are little-endian, so trigger 4 is written 04 00, and the low
    // threshold stands before the high one.
    void recordsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("record");
        // DIO, trigger 4, module 2, SP 9, both flags, thresholds 1.5 and 3 kept from the record.
        QTest::newRow("DIO") << QByteArray::fromHex("00040002000900010100000000"
                                                    "0000f83f0000000000000840");
        // AIO, trigger 4, module 0, SP 300, flag 2 only, low -1.25, high 80.
        QTest::newRow("AIO") << QByteArray::fromHex("0004000000"
                                                    "2c01"
                                                    "0001"
                                                    "000000000000f4bf"
                                                    "0000000000005440");
    }
    // Takes a record through decode(), setEvent(), btn_accepted() and encode(), and expects the
    // same bytes at the end.
    void recordsRoundTrip()
    {
        QFETCH(QByteArray, record);
        TrigEvent e;
        QVERIFY(TrigEvent::decode(record, 0, e));
        // Must be the trigger number stored in the records, because the event built on OK takes
        // its trigger from the dialog.
        EditTrigEvent d(4);
        d.setEvent(e);
        QCOMPARE(d.ui->cbSPType->currentIndex(), int(e.spType));
        QCOMPARE(d.ui->edtSPIndex->text(), QString::number(e.spIndex));
        d.btn_accepted();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The whole record is compared, so values the form only carries along, such as the
        // thresholds of a DIO record, have to survive as well. Hex makes a mismatch readable.
        QCOMPARE(d.event.encode().toHex(), record.toHex());
    }

    void aioFieldsShowSixDigits()
    {
        TrigEvent e;
        e.spType = TrigEvent::Aio;
        // Seven digits, one more than the field shows: the text becomes 1.23457e+06, which stands
        // for 1234570.
        e.highThreshold = 1234567.0;
        e.lowThreshold = 0.1;
        e.trigFlag1 = 2; // only 1 counts as set
        EditTrigEvent d(0);
        d.setEvent(e);
        QCOMPARE(d.ui->edtAIOHigh->text(), QStringLiteral("1.23457e+06"));
        QCOMPARE(d.ui->edtAIOLow->text(), QStringLiteral("0.1"));
        QVERIFY(!d.ui->ckAIOWarnChgTrig->isChecked());
        QCOMPARE(tabTexts(d.ui->tabWidget), QStringList { "AIO trig condition" });
    }

    // The dialog never gets a setEvent(), so the record is made from the form's defaults, address
    // 0 and SP index 1, with the constructor's trigger 1. The last 16 bytes are the two
    // thresholds, which must be zero.
    void newDioHasZeroThresholds()
    {
        EditTrigEvent d(1);
        d.ui->ckDIOChangeTrig->setChecked(true);
        d.btn_accepted();
        QCOMPARE(d.event.encode().toHex(),
            QByteArray("00010000000100010000000000000000000000000000000000"));
    }

    // The kind box offers only DIO and AIO, so a Str event has no entry to select. Address 5 and
    // SP index 6 differ from the defaults 0 and 1, which would reveal a form filled in part.
    void otherKindsLeaveTheForm()
    {
        TrigEvent e;
        e.spType = TrigEvent::Str;
        e.moduleAddr = 5;
        e.spIndex = 6;
        EditTrigEvent d(1);
        d.setEvent(e);
        QCOMPARE(d.ui->cbSPType->currentIndex(), 0);
        QCOMPARE(d.ui->edtAddr->text(), QStringLiteral("0"));
        QCOMPARE(d.ui->edtSPIndex->text(), QStringLiteral("1"));
    }

    void cancelTakesNothing()
    {
        EditTrigEvent d(1);
        // 12 is a valid address that OK would take, so only Cancel keeps it out of event.
        d.ui->edtAddr->setText("12");
        d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.event, TrigEvent());
    }
};

QTEST_MAIN(TestEditTrigEvent)
#include "tst_edittrigevent.moc"
