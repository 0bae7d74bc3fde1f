// The test prompt recorder runs the nested event loop a real modal box runs, with Qt's rules for
// deferred deletes: what the real box frees while it is up, the recorder frees too, and no more.
#include "PromptRecorder.h"
#include "core/PromptService.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>
#include <memory>

namespace {

enum Service { RealBox, Recorder };
enum Kind { InfoBox, Question, OpenFile, Dialog };
enum Caller {
    TestFunction, // no event loop runs: a test that calls the code directly
    Slot, // a handler of the running event loop, as in the tool
};
enum Deletion {
    BeforeTheBox, // the code that opens the box called deleteLater first
    WhileTheBoxIsUp, // an event still pending when the box opened does it (a socket's disconnect)
};

QMessageBox* shownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// Closes the real box from inside its own loop, after enough rounds for everything pending to
// have run, as a user's click would come long after.
void closeRealBoxLater(int roundsLeft, bool* closed)
{
    QMetaObject::invokeMethod(
        qApp,
        [roundsLeft, closed] {
            QMessageBox* box = shownBox();
            if (roundsLeft > 0 || !box) {
                closeRealBoxLater(roundsLeft - 1, closed);
                return;
            }
            *closed = true;
            box->done(QMessageBox::Yes);
        },
        Qt::QueuedConnection);
}

void open(Kind kind)
{
    switch (kind) {
    case InfoBox:
        showInfoBox(QStringLiteral("Title"), QStringLiteral("Text"));
        break;
    case Question:
        askQuestion(nullptr, QStringLiteral("Title"), QStringLiteral("Text"));
        break;
    case OpenFile:
        prompts().openFileName(nullptr, QStringLiteral("Caption"), QString(), QString());
        break;
    case Dialog: {
        QDialog dialog;
        prompts().execDialog(&dialog);
        break;
    }
    }
}

} // namespace

class TestPromptRecorder : public QObject
{
    Q_OBJECT
private slots:
    void deferredDeletesAsTheRealBox_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("caller");
        QTest::addColumn<int>("deletion");
        QTest::addColumn<bool>("freedWhileUp");

        // Qt runs a deferred delete only once control is back in a loop at most as deep as the
        // one that was running when deleteLater was called; with no loop running, any loop may.
        const struct
        {
            const char* name;
            Caller caller;
            Deletion deletion;
            bool freed;
        } situations[] = {
            { "test function, deleteLater before the box", TestFunction, BeforeTheBox, true },
            { "slot, deleteLater before the box", Slot, BeforeTheBox, false },
            { "test function, deleted while the box is up", TestFunction, WhileTheBoxIsUp, true },
            { "slot, deleted while the box is up", Slot, WhileTheBoxIsUp, true },
        };
        for (const auto& s : situations) {
            QTest::addRow("real box: %s", s.name)
                << int(RealBox) << int(InfoBox) << int(s.caller) << int(s.deletion) << s.freed;
            QTest::addRow("recorder: %s", s.name)
                << int(Recorder) << int(InfoBox) << int(s.caller) << int(s.deletion) << s.freed;
        }
        const struct
        {
            const char* name;
            Kind kind;
        } kinds[]
            = { { "question", Question }, { "file chooser", OpenFile }, { "dialog", Dialog } };
        for (const auto& k : kinds)
            for (const auto& s : situations)
                if (s.caller == Slot)
                    QTest::addRow("recorder, %s: %s", k.name, s.name)
                        << int(Recorder) << int(k.kind) << int(s.caller) << int(s.deletion)
                        << s.freed;
    }

    void deferredDeletesAsTheRealBox()
    {
        QFETCH(int, service);
        QFETCH(int, kind);
        QFETCH(int, caller);
        QFETCH(int, deletion);
        QFETCH(bool, freedWhileUp);

        std::unique_ptr<PromptRecorder> recorder;
        bool realBoxClosed = false;
        if (service == Recorder)
            recorder = std::make_unique<PromptRecorder>();
        else
            closeRealBoxLater(20, &realBoxClosed);

        QPointer<QObject> victim = new QObject;
        bool freedBeforeAnswer = false;
        auto handler = [&] {
            if (deletion == BeforeTheBox) {
                victim->deleteLater();
            } else {
                QObject* v = victim;
                QMetaObject::invokeMethod(
                    v, [v] { v->deleteLater(); }, Qt::QueuedConnection);
            }
            open(Kind(kind));
            freedBeforeAnswer = victim.isNull();
        };
        if (caller == Slot) {
            QEventLoop running;
            QMetaObject::invokeMethod(
                &running,
                [&] {
                    handler();
                    running.quit();
                },
                Qt::QueuedConnection);
            running.exec();
        } else {
            handler();
        }

        if (service == RealBox)
            QVERIFY(realBoxClosed);
        else
            QCOMPARE(recorder->prompts.size(), 1);
        QCOMPARE(freedBeforeAnswer, freedWhileUp);
        // Back in the outer loop it goes in every case.
        QTRY_VERIFY(victim.isNull());
    }

    void dialogFreedInItsLoopIsRejected()
    {
        // QDialog::exec() returns Rejected for a dialog deleted while it runs; a handler must
        // not be handed the freed dialog.
        PromptRecorder recorder;
        bool handled = false;
        recorder.dialogHandler = [&](QDialog*) {
            handled = true;
            return int(QDialog::Accepted);
        };
        int result = -1;
        QEventLoop running;
        QMetaObject::invokeMethod(
            &running,
            [&] {
                auto* dialog = new QDialog;
                QMetaObject::invokeMethod(
                    dialog, [dialog] { dialog->deleteLater(); }, Qt::QueuedConnection);
                result = prompts().execDialog(dialog);
                running.quit();
            },
            Qt::QueuedConnection);
        running.exec();
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!handled);
    }
};

QTEST_MAIN(TestPromptRecorder)
#include "tst_promptrecorder.moc"
