// The wait dialog: its form, its progress and who may end it.
#include "core/WaitForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class TestWaitForm : public QObject
{
    Q_OBJECT
private:
    static QProgressBar* bar(WaitForm& w) { return w.findChild<QProgressBar*>("progressBar"); }
    static QLabel* label(WaitForm& w) { return w.findChild<QLabel*>("label"); }

private slots:
    void formAsBuilt()
    {
        QWidget owner;
        WaitForm w(&owner);
        QCOMPARE(w.objectName(), QStringLiteral("WaitForm"));
        QCOMPARE(w.parentWidget(), &owner);
        QCOMPARE(w.size(), QSize(236, 111));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tip"));
        QVERIFY(!w.isVisible());
        QVERIFY(label(w));
        QCOMPARE(label(w)->text(), QStringLiteral("Please wait..."));
        QVERIFY(bar(w));
        QCOMPARE(bar(w)->value(), 0);

        auto* layout = w.findChild<QVBoxLayout*>("verticalLayout");
        QVERIFY(layout);
        QCOMPARE(layout->count(), 4);
        QSpacerItem* top = layout->itemAt(0)->spacerItem();
        QSpacerItem* bottom = layout->itemAt(3)->spacerItem();
        QVERIFY(top && bottom);
        QCOMPARE(top->sizeHint(), QSize(20, 7));
        QCOMPARE(bottom->sizeHint(), QSize(20, 8));
        QCOMPARE(top->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(top->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(layout->itemAt(1)->widget(), label(w));
        QCOMPARE(layout->itemAt(2)->widget(), bar(w));
    }

    void progress_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 of 10") << 3 << 10 << 10 << 3 << "30%";
        QTest::newRow("bytes") << 1536 << 4096 << 4096 << 1536 << "37%";
        QTest::newRow("done") << 120000 << 120000 << 120000 << 120000 << "100%";
        // Out of range: a plain QProgressBar would ignore the value and keep the old one.
        QTest::newRow("past the total") << 12 << 10 << 10 << 10 << "100%";
        QTest::newRow("negative pos") << -5 << 10 << 10 << 0 << "0%";
        QTest::newRow("negative total") << 3 << -1 << 0 << 0 << "";
    }
    void progress()
    {
        QFETCH(int, pos);
        QFETCH(int, total);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, text);
        WaitForm w;
        w.showNetProgress(7, 9); // a previous operation's value must not linger
        w.showNetProgress(pos, total);
        QCOMPARE(bar(w)->minimum(), 0);
        QCOMPARE(bar(w)->maximum(), maximum);
        QCOMPARE(bar(w)->value(), value);
        if (!text.isEmpty())
            QCOMPARE(bar(w)->text(), text);

        w.resetProgress();
        QCOMPARE(bar(w)->minimum(), 0);
        QCOMPARE(bar(w)->maximum(), 100);
        QCOMPARE(bar(w)->value(), 0);
        QCOMPARE(bar(w)->text(), QStringLiteral("0%"));
    }

    void progressWhileHidden()
    {
        WaitForm w;
        w.showNetProgress(3, 10);
        QVERIFY(!w.isVisible());
        QCOMPARE(bar(w)->text(), QStringLiteral("30%"));
    }

    // Steps that come quicker than the throttle's interval are held back, and the last of them
    // is shown once the interval has passed: a bar left at an early step while a slow reply was
    // awaited told the user that nothing had arrived.
    void heldBackStepShownLater()
    {
        WaitForm w;
        auto throttle = std::make_unique<ProgressThrottle>(&w);
        throttle->show(0, 10);
        QCOMPARE(bar(w)->value(), 0);
        throttle->show(1, 10);
        throttle->show(2, 10);
        QTRY_COMPARE(bar(w)->value(), 2);

        // Once the operation's throttle is gone, a step it held back is not shown.
        throttle->show(0, 10);
        throttle->show(3, 10);
        const bool heldBack = bar(w)->value() == 0; // else the machine was slower than the interval
        throttle.reset();
        bool later = false;
        QTimer::singleShot(4 * ProgressThrottle::kIntervalMs, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        if (heldBack)
            QCOMPARE(bar(w)->value(), 0);
    }

    void messageAndTitle()
    {
        WaitForm w;
        w.setWindowTitle(QStringLiteral("Please wait..."));
        w.setMessage(QStringLiteral("Renew configure certificates..."));
        QCOMPARE(label(w)->text(), QStringLiteral("Renew configure certificates..."));
        QCOMPARE(w.windowTitle(), QStringLiteral("Please wait..."));
    }

    // The owner's sequence: application-modal, hidden; shown for an operation; only the
    // owner's hide() ends it, whatever the user presses meanwhile.
    void onlyTheOwnerEndsTheWait()
    {
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        WaitForm w(&owner);
        w.setWindowModality(Qt::ApplicationModal);
        w.hide();
        w.resetProgress();
        w.setMessage(QStringLiteral("Reading configure..."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(QApplication::activeModalWidget(), &w);

        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!w.close()); // the close button takes the same path
        QVERIFY(w.isVisible());
        w.reject();
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &w);

        // Reaching the maximum does not end it either, not even by a call it queued: one queued
        // after it has run.
        w.showNetProgress(10, 10);
        bool drained = false;
        QMetaObject::invokeMethod(
            &w, [&drained] { drained = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(drained);
        QVERIFY(w.isVisible());

        w.hide();
        QVERIFY(!w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        // Reusable for the next operation.
        w.resetProgress();
        w.show();
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.hide();
        QVERIFY(!w.isVisible());
    }

    void closingWhileHiddenIsHarmless()
    {
        WaitForm w;
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestWaitForm)
#include "tst_waitform.moc"
