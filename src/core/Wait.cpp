#include "core/Wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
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
