#pragma once
// The wait dialog shown while a long device operation runs: a title, one line of text and a
// progress bar. Its owner shows and hides it; nothing else may end it.

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>

namespace Ui {
class WaitForm;
}

class WaitForm : public QDialog
{
    Q_OBJECT
public:
    explicit WaitForm(QWidget* parent = nullptr);
    ~WaitForm() override;

    void resetProgress();
    void setMessage(const QString& text);

public slots:
    void showNetProgress(int pos, int total);

    // Escape lands here. While the dialog is up an operation is running, and hiding it would
    // unblock the owner's window in the middle of that operation, so only hide() ends it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::WaitForm* ui;
};

// Moves a wait form's bar at most every kIntervalMs, and always at a transfer's start (step 0):
// each move repaints the form, which costs more than a request's round trip on a fast link. A
// step held back is shown once the interval has passed, so that the bar does not stand still
// while a slow reply is awaited; nothing is shown once the throttle (every copy) is gone.
class ProgressThrottle
{
public:
    static constexpr int kIntervalMs = 50;

    explicit ProgressThrottle(WaitForm* form = nullptr)
        : form(form)
    { }
    void show(int pos, int total);

private:
    struct Latest
    {
        int pos = 0;
        int total = 0;
        bool due = false; // a timer will show pos and total
    };
    QPointer<WaitForm> form;
    QElapsedTimer clock;
    std::shared_ptr<Latest> latest = std::make_shared<Latest>();
};
