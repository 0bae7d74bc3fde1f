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
