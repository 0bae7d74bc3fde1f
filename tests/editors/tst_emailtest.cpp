// The e-mail test cell and dialog against a fake session: serial mode, the missing session,
// what is sent (cut at character boundaries), repeated sends, and the grid's collection.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "editors/EditorCells.h"
#include "editors/EmailTestCell.h"
#include "editors/VEKEmailTest.h"
#include "editors/VEKOneConfig.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

// Stands in for the device's mail request. Each call notes the texts, runs `during` inside the
// wait, then hands out the next entry of `results` with `ok` as the outcome. The two are
// independent, so a failed request can still carry a text.
class FakeSession : public GridSession
{
public:
    bool addSnmpV3User(const QByteArray&, QString&) override { return false; }
    bool clearSnmpV3Users(QString&) override { return false; }
    bool sendTestEmail(const QString& subject, const QString& content, QString& result) override
    {
        // Noted before the wait, so a second request started from `during` would show up as an
        // extra entry.
        subjects.append(subject);
        contents.append(content);
        runModalLoop(during); // the request's wait
        // Answers are used up in order. Once they run out the result is empty, so tests that don't
        // look at the result can leave the list alone.
        result = results.isEmpty() ? QString() : results.takeFirst();
        return ok;
    }

    QStringList subjects;
    QStringList contents;
    QStringList results;
    bool ok = true;
    std::function<void()> during;
};

// Builds the text from UTF-8 bytes, and n counts copies of the whole string: "\xe4\xb8\xad" with n
// = 2 is 2 characters but 6 bytes.
QString repeated(const char* utf8, int n)
{
    return QString::fromUtf8(utf8).repeated(n);
}

// Finds the button by object name, as the other helpers and tests do, so renaming a widget in the
// dialog breaks them. click() does nothing on a disabled button, which sendingDialogStays() relies
// on.
void pressSend(QDialog* dialog)
{
    dialog->findChild<QPushButton*>("btnSend")->click();
}

QString resultText(QDialog* dialog)
{
    return dialog->findChild<QPlainTextEdit*>("txtResult")->toPlainText();
}

} // namespace

class TestEmailTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. gridNeverChanges() needs the grid to build the e-mail cell
    // for its item.
    void initTestCase() { registerEditorCells(); }

    void serialModeShowsNotice();
    void dialogPresets();
    void noSessionRefusesSend();
    void sendsReplaceResult();
    void cutAtCharacter_data();
    void cutAtCharacter();
    void sentTextsAreCut();
    void sendingDialogStays();
    void gridNeverChanges();
};

// The session is set but networkMode keeps its initial value, so it is the mode and not a missing
// session that brings up the notice. The single prompt also shows that the dialog is not opened.
void TestEmailTest::serialModeShowsNotice()
{
    PromptRecorder recorder;
    FakeSession session;
    VEKEmailTestPropertyForm cell;
    cell.session = &session;
    cell.findChild<QToolButton*>("btnTest")->click();
    QCOMPARE(recorder.prompts.size(), 1);
    QCOMPARE(recorder.prompts.at(0).kind, QStringLiteral("message"));
    QCOMPARE(recorder.prompts.at(0).icon, QMessageBox::Information);
    QCOMPARE(recorder.prompts.at(0).title, QStringLiteral("Tip"));
    QCOMPARE(recorder.prompts.at(0).text,
        QStringLiteral("This function can only be executed in network configure mode."));
    QCOMPARE(recorder.prompts.at(0).buttons, QMessageBox::Yes | QMessageBox::Cancel);
    QVERIFY(session.subjects.isEmpty());
}

void TestEmailTest::dialogPresets()
{
    VEKEmailTestPropertyForm cell;
    QCOMPARE(cell.findChild<QLineEdit*>("emailTestPropShow")->text(),
        QStringLiteral("Click the button on the right to test sending an email."));
    QVERIFY(cell.findChild<QLineEdit*>("emailTestPropShow")->isReadOnly());

    VEKEmailTest dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Email test"));
    QCOMPARE(dialog.findChild<QLineEdit*>("edtSubject")->text(),
        QStringLiteral("This is a test email from a talvoran device"));
    QCOMPARE(dialog.findChild<QPlainTextEdit*>("edtContent")->toPlainText(),
        QStringLiteral("This is a test email.\nTo avoid being treated as spam, you may need to "
                       "increase the length of the email, but the maximum length is 256 "
                       "bytes."));
    QVERIFY(dialog.findChild<QPlainTextEdit*>("txtResult")->isReadOnly());
    // This limit counts UTF-16 units, not bytes: 63 three-byte characters still fit in the field,
    // which is why the text is cut again on sending.
    QCOMPARE(dialog.findChild<QLineEdit*>("edtSubject")->maxLength(), 63);
}

// Network mode is on but no session is set: the dialog opens, and only the press on Send is
// refused.
void TestEmailTest::noSessionRefusesSend()
{
    PromptRecorder recorder;
    VEKEmailTestPropertyForm cell;
    cell.networkMode = 1;
    QString afterSend;
    recorder.dialogHandler = [&](QDialog* dialog) {
        // A text from before, so the last check can tell that the refusal leaves the result box as
        // it was.
        dialog->findChild<QPlainTextEdit*>("txtResult")->setPlainText("earlier");
        pressSend(dialog);
        afterSend = resultText(dialog);
        return int(QDialog::Accepted);
    };
    cell.btnTest_Clicked();
    // The dialog is recorded first and the refusal second, because the refusal comes up while the
    // dialog is still running.
    QCOMPARE(recorder.titles(), QStringList({ "Email test", "Error" }));
    QCOMPARE(recorder.prompts.at(1).kind, QStringLiteral("info"));
    QCOMPARE(recorder.prompts.at(1).text, QStringLiteral("Not a network configure!"));
    QCOMPARE(afterSend, QStringLiteral("earlier"));
}

void TestEmailTest::sendsReplaceResult()
{
    PromptRecorder recorder;
    FakeSession session;
    session.results = { QStringLiteral("Send mail OK."),
        QStringLiteral("Send test email return error code 5") };
    VEKEmailTestPropertyForm cell;
    cell.networkMode = 1;
    cell.session = &session;
    QStringList shown;
    recorder.dialogHandler = [&](QDialog* dialog) {
        pressSend(dialog);
        shown << resultText(dialog);
        // The second request fails. Its text must replace the first one in the box, and the list
        // of titles below shows that no extra message comes up for the failure.
        session.ok = false;
        dialog->findChild<QLineEdit*>("edtSubject")->setText("second");
        pressSend(dialog);
        shown << resultText(dialog);
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
    cell.btnTest_Clicked();
    QCOMPARE(shown, QStringList({ "Send mail OK.", "Send test email return error code 5" }));
    QCOMPARE(
        session.subjects, QStringList({ "This is a test email from a talvoran device", "second" }));
    QCOMPARE(recorder.titles(), QStringList({ "Email test" }));
}

// The limit counts UTF-8 bytes, while QString counts UTF-16 units, so the rows use characters of
// one to four bytes around the limit.
void TestEmailTest::cutAtCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << "abc" << 3 << "abc";
    QTest::newRow("ASCII cut") << "abcd" << 3 << "abc";
    // 1 + 3 + 3 = 7 bytes against a limit of 6: the second three-byte character would end at 7, so
    // it goes as a whole and 4 bytes remain.
    QTest::newRow("three-byte character not split") << QString(u'a')
            + repeated("\xe4\xb8\xad", 2) << 6 << QString(u'a') + repeated("\xe4\xb8\xad", 1);
    // 128 characters are 256 bytes, one over the limit. Dropping one leaves 127 characters, or 254
    // bytes, and the odd last byte stays unused.
    QTest::newRow("two-byte characters")
        << repeated("\xc3\xa9", 128) << 255 << repeated("\xc3\xa9", 127);
    // A character outside the BMP: four UTF-8 bytes, two UTF-16 units, never split.
    QTest::newRow("surrogate pair") << QString::fromUtf8("ab\xf0\x9f\x98\x80") << 5 << "ab";
    QTest::newRow("zero") << "abc" << 0 << "";
}

void TestEmailTest::cutAtCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    QCOMPARE(cutToUtf8Bytes(text, maxBytes), expected);
}

// Shows the limits the dialog applies on sending, 63 bytes for the subject and 255 for the
// content, by reading what reached the session.
void TestEmailTest::sentTextsAreCut()
{
    PromptRecorder recorder;
    FakeSession session;
    VEKEmailTest dialog;
    dialog.session = &session;
    auto* subject = dialog.findChild<QLineEdit*>("edtSubject");
    auto* content = dialog.findChild<QPlainTextEdit*>("edtContent");

    // Exactly at the subject's limit, so nothing is cut, while the content loses 45 of its 300
    // characters.
    subject->setText(QString(63, u's'));
    content->setPlainText(QString(300, u'c'));
    pressSend(&dialog);
    QCOMPARE(session.subjects.last(), QString(63, u's'));
    QCOMPARE(session.contents.last(), QString(255, u'c'));

    // 63 three-byte characters are 189 bytes: 21 whole characters fit in 63.
    subject->setText(repeated("\xe4\xb8\xad", 63));
    // 254 + 2 = 256 bytes: the last character would cross the limit of 255, so only the 254
    // letters go out.
    content->setPlainText(QString(254, u'c') + repeated("\xc3\xa9", 1));
    pressSend(&dialog);
    QCOMPARE(session.subjects.last(), repeated("\xe4\xb8\xad", 21));
    QCOMPARE(session.contents.last(), QString(254, u'c'));

    // 62 + 3 = 65 bytes: one byte is still free at the limit, but no part of the character may
    // fill it.
    subject->setText(QString(62, u's') + repeated("\xe4\xb8\xad", 1));
    // Short enough to go uncut, so the line break must reach the session as a plain newline.
    content->setPlainText(QString::fromUtf8("line 1\nline 2"));
    pressSend(&dialog);
    QCOMPARE(session.subjects.last(), QString(62, u's'));
    QCOMPARE(session.contents.last(), QStringLiteral("line 1\nline 2"));
    QCOMPARE(session.subjects.last().toUtf8().size(), 62);
}

void TestEmailTest::sendingDialogStays()
{
    PromptRecorder recorder;
    FakeSession session;
    session.results = { QStringLiteral("done") };
    VEKEmailTest dialog;
    dialog.session = &session;
    dialog.show();
    // Starts false, so the test also fails if the hook is never run.
    bool sendOff = false;
    // Runs inside sendTestEmail(), while the dialog's send is still on the stack. Closing now must
    // have no effect, or the dialog would be gone before the answer arrives.
    session.during = [&] {
        sendOff = !dialog.findChild<QPushButton*>("btnSend")->isEnabled();
        dialog.reject();
        pressSend(&dialog); // disabled: no second request
        // Calling the slot directly passes by the button's disabled state, so the dialog itself
        // has to turn down a second send while one is running.
        dialog.btnSend();
    };
    pressSend(&dialog);
    QVERIFY(sendOff);
    QVERIFY(dialog.isVisible());
    QCOMPARE(session.subjects.size(), 1);
    QCOMPARE(resultText(&dialog), QStringLiteral("done"));
    // The request is over, so the same call that was ignored during it closes the dialog now.
    dialog.reject();
    QVERIFY(!dialog.isVisible());
}

// The cell only triggers an action and has no value to edit, so neither opening its dialog nor
// sending may mark the item as changed.
void TestEmailTest::gridNeverChanges()
{
    PromptRecorder recorder;
    FakeSession session;
    session.results = { QStringLiteral("sent") };
    QWidget owner;
    VEKOneConfig grid(true, QString(), 1, 0, {}, &owner);
    // Mode and session are set before showItems(), which builds the cell; the checks below show
    // that both were passed on to it.
    grid.networkMode = 1;
    grid.session = &session;
    ConfigItem item;
    item.type = ItemEmailTest;
    item.writable = 1;
    item.currentValue = QByteArray("\x01", 1);
    // Differs from the current value, so a plain comparison of the two would report a change.
    // collectChanges() has to put the current value back instead.
    item.newValue = QByteArray("stale");
    std::strcpy(item.nameEn, "Email test");
    grid.items = { item };
    grid.showItems();

    auto* cell = qobject_cast<VEKEmailTestPropertyForm*>(grid.table()->cellWidget(0, 1));
    QVERIFY(cell);
    QCOMPARE(cell->networkMode, 1);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(cell->session, static_cast<GridSession*>(&session));
    recorder.dialogHandler = [](QDialog* dialog) {
        pressSend(dialog);
        return int(QDialog::Accepted);
    };
    cell->btnTest_Clicked();
    QCOMPARE(session.subjects.size(), 1);

    grid.collectChanges();
    QCOMPARE(grid.items.at(0).newValue, QByteArray("\x01", 1));
    QVERIFY(grid.changedItems.isEmpty());
}

QTEST_MAIN(TestEmailTest)
#include "tst_emailtest.moc"
