#pragma once
// What every benchmark shares: sides run alternately and the spread of their ratio, and the floor
// of the session benchmarks, a bare QSslSocket client that replays the request frames the tool
// wrote and waits for each reply in an event loop, as a live interface must.
//
// Nothing here uses the tool's session transport or its waits: a floor that ran the code it
// measures would pay the cost being measured.

#include <QByteArray>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QSslSocket>
#include <QString>
#include <QTimer>

#include <functional>

namespace bench {

// Path of a file in the test certificate folder.
QString pki(const char* name);

// Minimum, median and maximum of a list of figures.
struct Spread
{
    double min = 0, median = 0, max = 0;
    static Spread of(QList<double> values);
};

// One side of a comparison: run once, returns false (with error set) when the step failed. The
// helper times the step, unless it is a timed step that reports its own figure in ms (a step
// whose set-up and tear-down must stay out of the figure).
struct Side
{
    QString label;
    std::function<bool(QString* error)> step;
    std::function<bool(QString* error, double* ms)> timedStep = {};
};

struct Comparison
{
    QList<QList<double>> ms; // per side, per round
    QList<Spread> ratio; // per side after the first, side 0 over it
};

// Runs the sides alternately for rounds rounds, the first side of each round going round the
// list, and prints each side's times and the ratio of side 0 (the measured step) over each
// other side. Side 1 is the floor; any further side is printed for information. False, with the
// reason printed on standard error, as soon as a step fails.
bool alternate(
    const QString& title, int rounds, const QList<Side>& sides, Comparison* out = nullptr);

// Counts from the command line: --rounds N (at least 5 unless smoke), the smoke flag, and
// --no-blocking, which leaves out the blocking floor (for information only) so that a profile of
// the run holds only the tool and the floor that counts.
struct Options
{
    bool smoke = false;
    int rounds = 5;
    bool blockingFloor = true;
    static Options parse(const QStringList& args);
};

// One request frame as the tool wrote it (CR included) and the number of replies it drew.
struct RecordedFrame
{
    QByteArray bytes;
    int replies = 1;
};
using Recording = QList<RecordedFrame>;

// INFO byte counts of the replies, in order of arrival.
using ReplySizes = QList<int>;

// Compares two reply lists; on a difference returns false with where in why.
bool sameReplies(const ReplySizes& expected, const ReplySizes& got, QString* why);

// The bare client: its own TLS socket, its own login, its own frame cutting.
class BareClient : public QObject
{
public:
    enum class Wait {
        EventLoop, // write, then a QEventLoop that readyRead quits: the floor that counts
        Blocking, // write, then waitForReadyRead: printed for information only
    };

    BareClient();
    ~BareClient() override;

    // Connects with the test client certificate and answers the challenge with password.
    bool connectTo(quint16 port, const QByteArray& password, QString* error);
    // Sends each frame once the replies of the one before have come; the reply sizes go to sizes.
    bool replay(const Recording& frames, Wait how, ReplySizes* sizes, QString* error);
    // Keep-alives of the device answered so far.
    int keepAlivesAnswered() const { return keepAlives; }

    // A frame with this header and INFO, CR included.
    static QByteArray frame(quint8 cid1, quint8 cid2, const QByteArray& info);

private:
    void onReadyRead();
    bool waitForReplies(Wait how, QString* error);
    void stop(const QString& why);

    QSslSocket sock;
    QEventLoop loop;
    QTimer watchdog;
    QByteArray buffer;
    ReplySizes* sizes = nullptr;
    int pending = 0; // replies the current frame still waits for
    bool inLoop = false;
    QString failure;
    quint64 progress = 0, progressAtTick = 0;
    int idleTicks = 0;
    int keepAlives = 0;
    QByteArray challengeSeed; // the 4 bytes of the challenge while logging in
    int loginResult = -1; // byte 0 of the login result once it came
};

// Prints "<tool>: <text>" on standard error.
void fail(const char* tool, const QString& text);

} // namespace bench
