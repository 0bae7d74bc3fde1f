#include "ModalLoop.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Counts the events delivered in this thread while the loop runs, except its own rounds.
class ActivityCounter : public QObject
{
public:
    explicit ActivityCounter(const QObject* rounds)
        : rounds(rounds)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ActivityCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Events seen since the last call.
    int take()
    {
        const int n = count;
        count = 0;
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (watched != rounds)
            ++count;
        return false;
    }

private:
    const QObject* rounds;
    int count = 0;
};

} // namespace

void runModalLoop(const std::function<void()>& inside)
{
    // A source that never falls quiet (a flood on a socket, a zero timer) must not hold the box
    // open for ever; a real user would have pressed the button long before.
    constexpr int kMaxRounds = 2000;
    QEventLoop loop;
    QObject rounds;
    ActivityCounter activity(&rounds);
    bool insideRan = !inside;
    int round = 0;
    // Each round is a posted event: it runs after everything posted before it, so a round that
    // finds no other event delivered since the previous one finds the loop idle.
    std::function<void()> next;
    next = [&] {
        const bool idle = activity.take() == 0;
        if (idle && !insideRan) {
            insideRan = true;
            inside();
        } else if ((idle && insideRan) || ++round >= kMaxRounds) {
            loop.quit();
            return;
        }
        QMetaObject::invokeMethod(&rounds, next, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&rounds, next, Qt::QueuedConnection);
    loop.exec();
}

QMessageBox::StandardButton enterAnswer(
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (buttons & b)
            return QMessageBox::StandardButton(b);
    return QMessageBox::NoButton;
}
