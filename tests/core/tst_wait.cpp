// The wait helper: wakes on the condition, respects its timeout, never spins.
#include "core/Wait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <ctime>

class TestWait : public QObject
{
    Q_OBJECT
private slots:
    void wakesEarlyWhenDone()
    {
        bool done = false;
        QTimer::singleShot(30, [&] {
            done = true;
            wakeWaits();
        });
        QElapsedTimer t;
        t.start();
        QVERIFY(waitUntil([&] { return done; }, 60000));
        QVERIFY(t.elapsed() < 30000); // woken by the event, not by the time
        QCOMPARE(activeWaits(), 0);
    }

    void timesOutWithoutSpinning()
    {
        const std::clock_t cpu0 = std::clock();
        QElapsedTimer t;
        t.start();
        int checks = 0;
        QVERIFY(!waitUntil(
            [&] {
                ++checks;
                return false;
            },
            400));
        const qint64 elapsed = t.elapsed();
        // Not before its time; after it only as late as a busy machine runs the timer.
        QVERIFY2(elapsed >= 390 && elapsed < 10000, qPrintable(QString::number(elapsed)));
        // A 50 ms tick gives a handful of checks, not thousands.
        QVERIFY2(checks < 50, qPrintable(QString::number(checks)));
        const double cpuMs = double(std::clock() - cpu0) * 1000.0 / CLOCKS_PER_SEC;
        QVERIFY2(cpuMs < 200, qPrintable(QString::number(cpuMs)));
    }

    void nestedWaits()
    {
        bool inner = false, outer = false;
        int depthSeen = 0;
        QTimer::singleShot(20, [&] {
            depthSeen = activeWaits();
            waitUntil([&] { return inner; }, 100);
            outer = true;
        });
        QTimer::singleShot(40, [&] { inner = true; });
        QVERIFY(waitUntil([&] { return outer; }, 3000));
        QCOMPARE(depthSeen, 1);
    }

    void waitForKeepsItsTime()
    {
        QElapsedTimer t;
        t.start();
        waitFor(120);
        QVERIFY(t.elapsed() >= 115);
    }

    // One SequenceWait serves a sequence of waits of different limits: each is woken at once
    // by wake(), and one that runs out does so at its own limit, never at the limit the timer
    // was armed for by an earlier wait (sooner or later).
    void sequenceOfWaits_data()
    {
        QTest::addColumn<QList<int>>("limits");
        QTest::addColumn<QList<int>>("wakeAfter"); // -1: runs out
        QTest::newRow("long woken, then short runs out")
            << QList<int> { 5000, 300 } << QList<int> { 10, -1 };
        QTest::newRow("short woken, then long runs out")
            << QList<int> { 300, 1200 } << QList<int> { 10, -1 };
        QTest::newRow("same limit, woken twice, then runs out")
            << QList<int> { 500, 500, 500 } << QList<int> { 10, 10, -1 };
        QTest::newRow("runs out, then woken") << QList<int> { 200, 5000 } << QList<int> { -1, 10 };
    }
    void sequenceOfWaits()
    {
        QFETCH(QList<int>, limits);
        QFETCH(QList<int>, wakeAfter);
        SequenceWait w;
        for (int i = 0; i < limits.size(); ++i) {
            if (wakeAfter[i] >= 0)
                QTimer::singleShot(wakeAfter[i], &w, [&w] { w.wake(); });
            QElapsedTimer t;
            t.start();
            const bool woken = w.wait(limits[i]);
            const qint64 ms = t.elapsed();
            QCOMPARE(woken, wakeAfter[i] >= 0);
            QVERIFY(!w.isWaiting());
            if (!woken) {
                QVERIFY2(ms >= limits[i], qPrintable(QString::number(ms)));
                // Near its own limit, not at the one the timer was armed for by another wait.
                QVERIFY2(ms < limits[i] + 3500, qPrintable(QString::number(ms)));
            }
        }
    }

    void sequenceWaitEdgeCases()
    {
        // Deleted by a handler during its wait: the wait returns and touches nothing freed.
        auto* doomed = new SequenceWait;
        QTimer::singleShot(20, [doomed] { delete doomed; });
        QVERIFY(!doomed->wait(10000));

        // A wait started while one runs is refused at once; the running one goes on.
        SequenceWait w;
        bool nestedResult = true;
        QTimer::singleShot(20, &w, [&] {
            nestedResult = w.wait(5000);
            w.wake();
        });
        QVERIFY(w.wait(10000));
        QVERIFY(!nestedResult);

        // wake() with no wait running is nothing: the next wait still runs out.
        w.wake();
        QVERIFY(!w.wait(50));
        QVERIFY(!w.wait(0));
    }

    void scaledTimeouts()
    {
        Timeouts::setScalePercent(10);
        QCOMPARE(Timeouts::scaled(2000), 200);
        Timeouts::setScalePercent(100);
        QCOMPARE(Timeouts::scaled(2000), 2000);
    }
};

QTEST_MAIN(TestWait)
#include "tst_wait.moc"
