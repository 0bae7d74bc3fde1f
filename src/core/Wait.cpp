#include "core/Wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {
int g_scalePercent = 100;

struct ActiveWait
{
    QEventLoop* loop;
    const std::function<bool()>* done;
};
std::vector<ActiveWait> g_waits;
} // namespace

int Timeouts::scaled(int nominalMs)
{
    if (nominalMs <= 0)
        return nominalMs;
    return std::max(1, int(qint64(nominalMs) * g_scalePercent / 100));
}

void Timeouts::setScalePercent(int percent)
{
    g_scalePercent = percent > 0 ? percent : 100;
}

int Timeouts::scalePercent()
{
    return g_scalePercent;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    if (timeoutMs == 0)
        return false;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer tick;
    tick.setInterval(50);
    bool result = false;
    auto check = [&]() {
        if (done()) {
            result = true;
            loop.quit();
        } else if (timeoutMs > 0 && elapsed.elapsed() >= timeoutMs) {
            loop.quit();
        }
    };
    QObject::connect(&tick, &QTimer::timeout, &loop, check);
    tick.start();
    // A last short timer lands the timeout exactly instead of on the next tick.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% late
    if (timeoutMs > 0) {
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&]() {
            result = done();
            loop.quit();
        });
        deadline.start(timeoutMs);
    }
    g_waits.push_back({ &loop, &done });
    loop.exec();
    g_waits.erase(std::remove_if(g_waits.begin(), g_waits.end(),
                      [&](const ActiveWait& w) { return w.loop == &loop; }),
        g_waits.end());
    return result || done();
}

void waitFor(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    waitUntil([&] { return elapsed.elapsed() >= ms; }, ms);
}

void wakeWaits()
{
    // A queued call: the waiting loop re-checks as soon as control returns to it.
    for (const ActiveWait& w : g_waits) {
        QEventLoop* loop = w.loop;
        const std::function<bool()>* done = w.done;
        QTimer::singleShot(0, loop, [loop, done]() {
            if ((*done)())
                loop->quit();
        });
    }
}

int activeWaits()
{
    return int(g_waits.size());
}

SequenceWait::SequenceWait(QObject* parent)
    : QObject(parent)
    , loop(std::make_shared<QEventLoop>())
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% late
    connect(&timer, &QTimer::timeout, this, &SequenceWait::timerFired);
}

SequenceWait::~SequenceWait()
{
    if (waiting)
        loop->quit();
}

bool SequenceWait::wait(int timeoutMs)
{
    if (waiting || timeoutMs == 0)
        return false;
    woken = false;
    if (timeoutMs > 0) {
        deadline = QDeadlineTimer(timeoutMs, Qt::PreciseTimer);
        // Most waits end long before the timer fires; a timer armed for an earlier wait is
        // moved on when it fires, not restarted for each wait.
        if (!timer.isActive() || armedFor.deadlineNSecs() > deadline.deadlineNSecs()) {
            timer.start(timeoutMs);
            armedFor = deadline;
        }
    } else {
        deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    }
    waiting = true;
    const std::shared_ptr<QEventLoop> running = loop;
    QPointer<SequenceWait> self(this);
    running->exec();
    if (!self)
        return false;
    waiting = false;
    return woken;
}

void SequenceWait::wake()
{
    if (!waiting || woken)
        return;
    woken = true;
    loop->quit();
}

void SequenceWait::timerFired()
{
    if (!waiting)
        return; // the wait it was armed for has ended; the next one arms it again
    if (deadline.isForever())
        return;
    const qint64 leftNs = deadline.remainingTimeNSecs();
    if (leftNs <= 0) {
        loop->quit();
        return;
    }
    // Armed for an earlier wait: on to this one's limit, never short of it.
    const int leftMs = int((leftNs + 999999) / 1000000);
    timer.start(leftMs);
    armedFor = deadline;
}
