#pragma once
// Waiting for a device without freezing: a local event loop that wakes on events, on
// wakeWaits() from a reply handler, or on a 50 ms tick, and never spins.

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QEventLoop;

// Timeouts of synchronous requests, in one place. Tests may scale them down.
struct Timeouts
{
    static int scaled(int nominalMs);
    static void setScalePercent(int percent); // 100 by default
    static int scalePercent();
};

// Runs the event loop until done() is true or timeoutMs have passed; returns done()'s last value.
// A negative timeout waits without limit.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the event loop for the given time, never returning earlier.
void waitFor(int ms);

// Lets every running wait check its condition now (call it after setting a reply flag).
void wakeWaits();

// Number of waits currently running (nested waits count once each).
int activeWaits();

// The wait of a channel whose requests go out one at a time: one event loop and one deadline
// timer serve the whole sequence. A wait ends when the handler that stores its reply calls
// wake(), or when its time runs out; starting a wait neither creates a loop nor restarts the
// timer unless this wait's limit is the nearer one, and waking it posts nothing.
class SequenceWait : public QObject
{
    Q_OBJECT
public:
    explicit SequenceWait(QObject* parent = nullptr);
    ~SequenceWait() override; // a running wait returns

    // Runs the event loop until wake() or timeoutMs have passed (negative: no limit). True when
    // woken; false when the time ran out or this object was deleted meanwhile. A wait started
    // while one runs returns false at once.
    bool wait(int timeoutMs);
    // Ends the running wait; nothing when none runs.
    void wake();
    bool isWaiting() const { return waiting; }

private:
    void timerFired();

    // Shared with the running wait, which may outlive this object (its owner deleted meanwhile).
    std::shared_ptr<QEventLoop> loop;
    QTimer timer;
    QDeadlineTimer deadline; // of the running wait
    QDeadlineTimer armedFor; // when the timer fires, if active
    bool waiting = false;
    bool woken = false;
};
