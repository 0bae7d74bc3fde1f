#pragma once
// The tool's side of a session benchmark: the request frames SessionTransport writes for one
// operation are recorded in a first run, then the operation and the bare client's replay of the
// same frames (BenchFloor.h) run alternately, their reply sizes checked equal every round.

#include "BenchFloor.h"

#include <QMetaObject>

class SessionTransport;

namespace bench {

class SessionComparison
{
public:
    // transport is the measured session, already logged in to the device at port.
    SessionComparison(const char* tool, SessionTransport* transport, quint16 port,
        const QByteArray& password, const Options& options);
    ~SessionComparison();
    SessionComparison(const SessionComparison&) = delete;
    SessionComparison& operator=(const SessionComparison&) = delete;

    // Logs the bare client in on a connection of its own.
    bool connectFloor();

    // Runs op once to warm up and once with its frames recorded, then op, the event-loop replay
    // and the blocking replay alternately for the rounds of the options. op returns false with the
    // reason when the operation itself failed. False, with the reason printed, on any failure
    // or when a side's replies differ from the recording.
    bool compare(const QString& title, const std::function<bool(QString* error)>& op,
        Comparison* out = nullptr);

    // Requests of the last recording.
    int lastRequestCount() const { return int(recording.size()); }

private:
    bool runMeasured(const std::function<bool(QString*)>& op, QString* error);

    const char* tool;
    SessionTransport* transport;
    quint16 port;
    QByteArray password;
    Options options;
    BareClient client;
    Recording recording;
    ReplySizes recordedSizes;
    ReplySizes* replySink = nullptr; // where the tool's replies go while a step runs
    bool recordingFrames = false;
    QMetaObject::Connection replies;
};

} // namespace bench
