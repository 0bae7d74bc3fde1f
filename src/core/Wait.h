#pragma once
// Waiting for a device without freezing: a local event loop that wakes on events, on
// wakeWaits() from a reply handler, or on a 50 ms tick, and never spins.

#include <functional>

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
