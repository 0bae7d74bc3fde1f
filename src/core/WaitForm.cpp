#include "core/WaitForm.h"

#include "ui_WaitForm.h"

#include <QCloseEvent>
#include <QTimer>

WaitForm::WaitForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::WaitForm)
{
    ui->setupUi(this);
    ui->progressBar->setValue(0);
}

WaitForm::~WaitForm()
{
    delete ui;
}

void WaitForm::resetProgress()
{
    // setRange, not setMaximum: a negative total may have lowered the minimum.
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
}

void WaitForm::setMessage(const QString& text)
{
    ui->label->setText(text);
}

void WaitForm::showNetProgress(int pos, int total)
{
    // QProgressBar drops a value outside its range and would keep showing the previous one;
    // a total of 0 shows the busy indicator.
    const int maximum = qMax(total, 0);
    ui->progressBar->setRange(0, maximum);
    ui->progressBar->setValue(qBound(0, pos, maximum));
}

void WaitForm::reject() { }

void ProgressThrottle::show(int pos, int total)
{
    if (!form)
        return;
    latest->pos = pos;
    latest->total = total;
    const qint64 since = clock.isValid() ? clock.elapsed() : kIntervalMs;
    if (pos == 0 || since >= kIntervalMs) {
        clock.start();
        form->showNetProgress(pos, total);
        return;
    }
    if (latest->due)
        return;
    latest->due = true;
    QTimer::singleShot(int(kIntervalMs - since), form,
        [form = form, weak = std::weak_ptr<Latest>(latest)] {
            const std::shared_ptr<Latest> l = weak.lock();
            if (!l || !form)
                return;
            l->due = false;
            form->showNetProgress(l->pos, l->total);
        });
}

void WaitForm::closeEvent(QCloseEvent* event)
{
    // The title bar's close button and close() are refused the same way as Escape.
    if (isVisible())
        event->ignore();
    else
        event->accept();
}
