// The start-up password dialogs, driven through their buttons without a modal loop.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/InitPassword.h"
#include "core/Logging.h"
#include "core/Login.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>

namespace {

// Also notes whether the dialog was still up when each box appeared.
class BoxWatch : public PromptRecorder
{
public:
    // Not owned. While it is null, boxes are noted as appearing with no dialog up.
    QDialog* dialog = nullptr;
    // One entry per box, in step with the prompts of the base class.
    QList<bool> dialogOpenAtBox;

    void infoBox(const QString& title, const QString& text) override
    {
        // Noted at the moment the box is asked for: isVisible() turns false once the dialog has
        // closed, which is how a box that came too late would show.
        dialogOpenAtBox << (dialog && dialog->isVisible());
        PromptRecorder::infoBox(title, text);
    }
};

// StaysOpen means no finished signal at all after the last entry.
enum Outcome { StaysOpen, Accepted, Rejected };

// Passed through the data tables as int, so it needs no metatype.
enum CloseWay { ByCancel, ByEscape, ByCloseButton };

// Finds a child by object name at any depth. A wrong name ends the run through qFatal(), so
// callers use the result without a null check.
template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// focusEdit matters for ByEscape alone. The three ways have to end alike, with the dialog
// finishing as Rejected, which loginClose() and initClose() check.
void closeBy(QDialog* dlg, int way, QLineEdit* focusEdit)
{
    switch (way) {
    case ByCancel:
        QTest::mouseClick(child<QPushButton>(dlg, "btnCancel"), Qt::LeftButton);
        break;
    case ByEscape:
        // From the edit, as a user would; the edit passes it up to the dialog.
        QTest::keyClick(focusEdit, Qt::Key_Escape);
        break;
    case ByCloseButton:
        // Raises the same close request as the window's own close button; QDialog answers it with
        // reject().
        dlg->close();
        break;
    }
}

// Global because a Qt message handler is a plain function and has no object to collect into.
QString capturedLog;
void captureHandler(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    capturedLog += msg + QLatin1Char('\n');
}

} // namespace

// Makes Outcome usable as a test data column. The macro has to stand outside any namespace, hence
// its place below the anonymous one.
Q_DECLARE_METATYPE(Outcome)

class TestPasswordDialogs : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, also when a check has failed.
    void cleanup() { resetProcessState(); }

    void loginForm()
    {
        Login dlg;
        // The object names matter to the tests below: child() finds the edits and buttons by such
        // names.
        QCOMPARE(dlg.objectName(), QStringLiteral("Login"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Login"));
        QCOMPARE(dlg.size(), QSize(400, 88));
        auto* edt = child<QLineEdit>(&dlg, "edtPwd1");
        QCOMPARE(edt->echoMode(), QLineEdit::Password);
        QCOMPARE(edt->maxLength(), 32767); // the toolkit's own limit, none of the form's
        QCOMPARE(child<QPushButton>(&dlg, "btnOk")->text(), QStringLiteral("Ok"));
        QCOMPARE(child<QPushButton>(&dlg, "btnCancel")->text(), QStringLiteral("Cancel"));
        // The caller has to fill storedPwd before the first click; left empty, it matches an empty
        // entry.
        QVERIFY(dlg.storedPwd.isEmpty());
    }

    void loginEntries_data()
    {
        // stored goes into the dialog as bytes, entries are confirmed one after another, boxes is
        // the number of error boxes in total, and outcome is the state after the last entry.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<Outcome>("outcome");

        QTest::newRow("empty stored, empty entry")
            << QByteArray() << QStringList { "" } << 0 << Accepted;
        QTest::newRow("empty stored, non-empty entry")
            << QByteArray() << QStringList { "x" } << 1 << StaysOpen;
        QTest::newRow("stored, empty entry")
            << QByteArray("secret") << QStringList { "" } << 1 << StaysOpen;
        QTest::newRow("right at once")
            << QByteArray("secret") << QStringList { "secret" } << 0 << Accepted;
        QTest::newRow("case differs")
            << QByteArray("Secret") << QStringList { "secret" } << 1 << StaysOpen;
        QTest::newRow("trailing blank not trimmed")
            << QByteArray("secret") << QStringList { "secret " } << 1 << StaysOpen;
        QTest::newRow("stored has leading blank")
            << QByteArray(" secret") << QStringList { " secret" } << 0 << Accepted;
        QTest::newRow("prefix of stored")
            << QByteArray("secret") << QStringList { "secre" } << 1 << StaysOpen;
        // Compared as UTF-8 bytes: C3 BC is the u with diaeresis, E5 AF 86 a CJK character.
        QTest::newRow("UTF-8 stored") << QByteArray("gr\xc3\xbc\xe5\xaf\x86")
                                      << QStringList { QStringLiteral(u"grü密") } << 0 << Accepted;
        // The typed ü becomes C3 BC while the stored one is the single byte FC, so the two do not
        // match.
        QTest::newRow("Latin-1 bytes are not UTF-8")
            << QByteArray("gr\xfc") << QStringList { QStringLiteral(u"grü") } << 1 << StaysOpen;
        // Two misses leave the third try open: two boxes, then Accepted.
        QTest::newRow("wrong, wrong, right")
            << QByteArray("secret") << QStringList { "a", "SECRET", "secret" } << 2 << Accepted;
        QTest::newRow("two wrong stay open")
            << QByteArray("secret") << QStringList { "a", "b" } << 2 << StaysOpen;
        // The third miss shows its box like the others and then rejects the dialog.
        QTest::newRow("three wrong")
            << QByteArray("secret") << QStringList { "a", "b", "c" } << 3 << Rejected;
        // Repeating the same wrong entry uses up a try each time.
        QTest::newRow("same wrong entry three times")
            << QByteArray("secret") << QStringList { "a", "a", "a" } << 3 << Rejected;
    }
    void loginEntries()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, entries);
        QFETCH(int, boxes);
        QFETCH(Outcome, outcome);

        BoxWatch rec;
        Login dlg;
        rec.dialog = &dlg;
        dlg.storedPwd = stored;
        // With show() instead of exec() no event loop blocks the test, and a simulated click has
        // been handled by the time mouseClick() returns.
        dlg.show();
        QSignalSpy finished(&dlg, &QDialog::finished);
        auto* edt = child<QLineEdit>(&dlg, "edtPwd1");
        auto* ok = child<QPushButton>(&dlg, "btnOk");

        for (int i = 0; i < entries.size(); ++i) {
            // Stops a row in which the dialog closed early, for example on the second miss instead
            // of the third.
            QVERIFY2(dlg.isVisible(), "closed before the last entry");
            edt->setText(entries.at(i));
            QTest::mouseClick(ok, Qt::LeftButton);
        }

        QCOMPARE(rec.prompts.size(), boxes);
        for (const auto& p : rec.prompts) {
            QCOMPARE(p.kind, QStringLiteral("info"));
            QCOMPARE(p.title, QStringLiteral("Error"));
            QCOMPARE(p.text, QStringLiteral("Password error!"));
        }
        // Every box, the third one included, comes while the dialog is still up.
        QCOMPARE(rec.dialogOpenAtBox, QList<bool>(boxes, true));

        switch (outcome) {
        case StaysOpen:
            QVERIFY(dlg.isVisible());
            QCOMPARE(finished.size(), 0);
            QCOMPARE(edt->text(), entries.last()); // left as typed, not cleared
            break;
        case Accepted:
        case Rejected:
            QVERIFY(!dlg.isVisible());
            QCOMPARE(finished.size(), 1);
            QCOMPARE(dlg.result(),
                outcome == Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
            break;
        }
    }

    // Each dialog gets its own three tries.
    void loginCountNotShared()
    {
        PromptRecorder rec;
        // If tries were counted across dialogs, the "a" of the second run would be the third miss
        // and close it with Rejected. Two misses in each of two runs give the four boxes below.
        for (int run = 0; run < 2; ++run) {
            Login dlg;
            dlg.storedPwd = "secret";
            dlg.show();
            auto* edt = child<QLineEdit>(&dlg, "edtPwd1");
            for (const char* e : { "a", "b", "secret" }) {
                edt->setText(QLatin1String(e));
                QTest::mouseClick(child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
            }
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QCOMPARE(rec.prompts.size(), 4);
    }

    void loginClose_data()
    {
        QTest::addColumn<int>("way");
        // At most 2, because a third miss would close the dialog by itself.
        QTest::addColumn<int>("wrongBefore");
        QTest::newRow("cancel") << int(ByCancel) << 0;
        QTest::newRow("cancel after one wrong") << int(ByCancel) << 1;
        QTest::newRow("cancel after two wrong") << int(ByCancel) << 2;
        QTest::newRow("escape") << int(ByEscape) << 0;
        QTest::newRow("close button after two wrong") << int(ByCloseButton) << 2;
    }
    void loginClose()
    {
        QFETCH(int, way);
        QFETCH(int, wrongBefore);

        PromptRecorder rec;
        Login dlg;
        dlg.storedPwd = "secret";
        dlg.show();
        QSignalSpy finished(&dlg, &QDialog::finished);
        auto* edt = child<QLineEdit>(&dlg, "edtPwd1");
        for (int i = 0; i < wrongBefore; ++i) {
            edt->setText(QStringLiteral("wrong"));
            QTest::mouseClick(child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        }
        // Even the right password typed but not confirmed changes nothing.
        edt->setText(QStringLiteral("secret"));
        closeBy(&dlg, way, edt);

        QCOMPARE(rec.prompts.size(), wrongBefore); // no box of its own
        QVERIFY(!dlg.isVisible());
        QCOMPARE(finished.size(), 1);
        // The argument of the signal is read, since result() is 0, the value of Rejected, even
        // before a dialog closes.
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    }

    // Nothing typed reaches the diagnostics, at the most verbose level either.
    void loginAndInitNeverLogPasswords()
    {
        // The level is raised first, as a low one could hide a line that prints a password.
        appConfig().debugLevel = 3;
        FILE* f = std::tmpfile();
        QVERIFY(f);
        // Two channels are caught: the program's own lines go to this stream, and Qt's messages go
        // to captureHandler().
        setDiagnosticStream(f);
        capturedLog.clear();
        // The earlier handler is kept and put back below, so that messages of later tests reach it
        // again.
        QtMessageHandler previous = qInstallMessageHandler(captureHandler);
        {
            // This scope ends before the handler is put back, so whatever the dialogs print while
            // being destroyed is caught too.
            PromptRecorder rec;
            Login login;
            login.storedPwd = "StoredPw1";
            login.show();
            auto* edt = child<QLineEdit>(&login, "edtPwd1");
            // Two misses and a hit, so the failing and the accepting path both run.
            for (const char* e : { "TypedPw1", "TypedPw2", "StoredPw1" }) {
                edt->setText(QLatin1String(e));
                QTest::mouseClick(child<QPushButton>(&login, "btnOk"), Qt::LeftButton);
            }
            QCOMPARE(login.result(), int(QDialog::Accepted));

            InitPassword init;
            init.show();
            // The first pair differs and the second agrees, which again covers both paths.
            child<QLineEdit>(&init, "edtPwd1")->setText(QStringLiteral("NewPw1"));
            child<QLineEdit>(&init, "edtPwd2")->setText(QStringLiteral("NewPw2"));
            QTest::mouseClick(child<QPushButton>(&init, "btnOk"), Qt::LeftButton);
            child<QLineEdit>(&init, "edtPwd2")->setText(QStringLiteral("NewPw1"));
            QTest::mouseClick(child<QPushButton>(&init, "btnOk"), Qt::LeftButton);
            QCOMPARE(init.result(), int(QDialog::Accepted));
        }
        qInstallMessageHandler(previous);
        setDiagnosticStream(stdout);
        std::rewind(f);
        QByteArray written;
        char buf[4096];
        size_t n;
        // Read in blocks until nothing is left, since the output may be longer than buf.
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            written.append(buf, qsizetype(n));
        std::fclose(f);
        written += capturedLog.toUtf8();
        // The common parts are searched: TypedPw covers both TypedPw1 and TypedPw2.
        for (const char* secret : { "StoredPw", "TypedPw", "NewPw" })
            QVERIFY2(!written.contains(secret), written.constData());
    }

    void initForm()
    {
        InitPassword dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("InitPassword"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Set security password"));
        QCOMPARE(dlg.size(), QSize(369, 124));
        for (const char* name : { "edtPwd1", "edtPwd2" }) {
            auto* edt = child<QLineEdit>(&dlg, name);
            // Unlike the mode of the Login edit, this one shows the characters while they are
            // typed and hides them afterwards.
            QCOMPARE(edt->echoMode(), QLineEdit::PasswordEchoOnEdit);
            QCOMPARE(edt->maxLength(), 32767);
        }
        QCOMPARE(child<QLabel>(&dlg, "label")->text(), QStringLiteral("Input password"));
        QCOMPARE(child<QLabel>(&dlg, "label_2")->text(), QStringLiteral("Repeat password"));
        QVERIFY(dlg.newPwd.isEmpty());
    }

    void initEntries_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("boxTitle"); // empty: no box, the dialog accepts
        QTest::addColumn<QString>("boxText");

        const QString tip = QStringLiteral("Tip"), required = QStringLiteral("Password required!");
        const QString warn = QStringLiteral("Warning"),
                      differ = QStringLiteral("Password input is different!");
        // The empty first edit is tested before the two are compared: these entries differ too,
        // yet the tip is expected and not the warning.
        QTest::newRow("first empty, second filled") << ""
                                                    << "abc" << tip << required;
        QTest::newRow("both empty") << ""
                                    << "" << tip << required;
        // An empty second edit counts as a mismatch, with no message of its own.
        QTest::newRow("second empty") << "abc"
                                      << "" << warn << differ;
        QTest::newRow("case differs") << "abc"
                                      << "aBc" << warn << differ;
        QTest::newRow("trailing blank differs") << "abc"
                                                << "abc " << warn << differ;
        QTest::newRow("different") << "abc"
                                   << "abd" << warn << differ;
        QTest::newRow("same") << "abc"
                              << "abc"
                              << ""
                              << "";
        QTest::newRow("leading blank kept") << " abc"
                                            << " abc"
                                            << ""
                                            << "";
        // Blanks are neither trimmed nor taken for empty, so two of them are a password.
        QTest::newRow("only blanks") << "  "
                                     << "  "
                                     << ""
                                     << "";
        QTest::newRow("one character") << "x"
                                       << "x"
                                       << ""
                                       << "";
        QTest::newRow("non-ASCII")
            << QStringLiteral(u"пароль密码") << QStringLiteral(u"пароль密码") << ""
            << "";
    }
    void initEntries()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxText);

        BoxWatch rec;
        InitPassword dlg;
        rec.dialog = &dlg;
        dlg.show();
        QSignalSpy finished(&dlg, &QDialog::finished);
        auto* edt1 = child<QLineEdit>(&dlg, "edtPwd1");
        auto* edt2 = child<QLineEdit>(&dlg, "edtPwd2");
        edt1->setText(first);
        edt2->setText(second);
        QTest::mouseClick(child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);

        if (boxTitle.isEmpty()) {
            QCOMPARE(rec.prompts.size(), 0);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.newPwd, first);
        } else {
            QCOMPARE(rec.prompts.size(), 1);
            QCOMPARE(rec.prompts.first().kind, QStringLiteral("info"));
            QCOMPARE(rec.prompts.first().title, boxTitle);
            QCOMPARE(rec.prompts.first().text, boxText);
            QCOMPARE(rec.dialogOpenAtBox, QList<bool> { true });
            QVERIFY(dlg.isVisible());
            QCOMPARE(finished.size(), 0);
            // newPwd is filled on success and stays empty after a refused attempt, so it tells the
            // two cases apart.
            QVERIFY(dlg.newPwd.isEmpty());
            QCOMPARE(edt1->text(), first);
            QCOMPARE(edt2->text(), second);
        }
    }

    // No limit on attempts; the edits keep what was typed between them.
    void initRetriesUntilMatching()
    {
        PromptRecorder rec;
        InitPassword dlg;
        dlg.show();
        auto* edt1 = child<QLineEdit>(&dlg, "edtPwd1");
        auto* edt2 = child<QLineEdit>(&dlg, "edtPwd2");
        auto* ok = child<QPushButton>(&dlg, "btnOk");
        edt1->setText(QStringLiteral("pw"));
        // pw0 to pw4 all differ from pw. Five misses go past the three at which Login gives up.
        for (int i = 0; i < 5; ++i) {
            edt2->setText(QStringLiteral("pw%1").arg(i));
            QTest::mouseClick(ok, Qt::LeftButton);
            QVERIFY(dlg.isVisible());
        }
        QCOMPARE(rec.prompts.size(), 5);
        edt2->setText(QStringLiteral("pw"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.newPwd, QStringLiteral("pw"));
        // Still 5: accepting shows no box.
        QCOMPARE(rec.prompts.size(), 5);
    }

    void initClose_data()
    {
        QTest::addColumn<int>("way");
        // True clicks Ok once with unequal entries before closing, so a failed attempt must not
        // change how the dialog ends.
        QTest::addColumn<bool>("failedFirst");
        QTest::newRow("cancel") << int(ByCancel) << false;
        QTest::newRow("cancel after a mismatch") << int(ByCancel) << true;
        QTest::newRow("escape") << int(ByEscape) << false;
        QTest::newRow("close button after a mismatch") << int(ByCloseButton) << true;
    }
    void initClose()
    {
        QFETCH(int, way);
        QFETCH(bool, failedFirst);

        PromptRecorder rec;
        InitPassword dlg;
        dlg.show();
        QSignalSpy finished(&dlg, &QDialog::finished);
        auto* edt1 = child<QLineEdit>(&dlg, "edtPwd1");
        auto* edt2 = child<QLineEdit>(&dlg, "edtPwd2");
        edt1->setText(QStringLiteral("pw"));
        if (failedFirst) {
            edt2->setText(QStringLiteral("other"));
            QTest::mouseClick(child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        }
        // A matching pair typed but never confirmed is not taken.
        edt2->setText(QStringLiteral("pw"));
        closeBy(&dlg, way, edt1);

        QCOMPARE(rec.prompts.size(), failedFirst ? 1 : 0);
        // This count shows that the dialog did finish: result() would be Rejected without any
        // closing as well.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Closing leaves newPwd empty, although both edits hold the same text.
        QVERIFY(dlg.newPwd.isEmpty());
    }
};

// Widgets need a QApplication, which the guiless variant of this macro does not create.
QTEST_MAIN(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
