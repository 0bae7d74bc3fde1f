#include "session/EditTrigEvent.h"

#include "core/PromptService.h"
#include "ui_EditTrigEvent.h"

#include <QtMath>

namespace {

constexpr int kDioTab = 0;
constexpr int kAioTab = 1;

// A whole decimal number from lo to hi.
bool wholeNumber(const QString& text, int lo, int hi, quint16& out)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < lo || v > hi)
        return false;
    out = quint16(v);
    return true;
}

bool finiteNumber(const QString& text, double& out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(v))
        return false;
    out = v;
    return true;
}

} // namespace

EditTrigEvent::EditTrigEvent(int triggerNumber, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::EditTrigEvent)
    , triggerIndex(triggerNumber)
{
    ui->setupUi(this);
    setWindowTitle(tr("Trig condition for trigger %1").arg(triggerIndex));
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &EditTrigEvent::btn_rejected);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &EditTrigEvent::btn_accepted);
    connect(ui->cbSPType, &QComboBox::currentIndexChanged, this, &EditTrigEvent::sptypeChanged);
    ui->tabWidget->showTab(kDioTab);
    ui->tabWidget->hideTab(kAioTab);
}

EditTrigEvent::~EditTrigEvent()
{
    delete ui;
}

void EditTrigEvent::sptypeChanged(int index)
{
    if (index == 0) {
        ui->tabWidget->showTab(kDioTab);
        ui->tabWidget->hideTab(kAioTab);
    } else if (index == 1) {
        ui->tabWidget->showTab(kAioTab);
        ui->tabWidget->hideTab(kDioTab);
    }
}

void EditTrigEvent::setEvent(const TrigEvent& record)
{
    if (record.spType != TrigEvent::Dio && record.spType != TrigEvent::Aio)
        return;
    event = record;
    ui->edtAddr->setText(QString::number(record.moduleAddr));
    ui->edtSPIndex->setText(QString::number(record.spIndex));
    if (record.spType == TrigEvent::Dio) {
        ui->cbSPType->setCurrentIndex(0);
        ui->ckDIOChangeTrig->setChecked(record.trigFlag1 == 1);
        ui->ckDIOWarnChgTrig->setChecked(record.trigFlag2 == 1);
        return;
    }
    ui->cbSPType->setCurrentIndex(1);
    ui->ckAIOWarnChgTrig->setChecked(record.trigFlag1 == 1);
    ui->ckAIOThresholdTrig->setChecked(record.trigFlag2 == 1);
    ui->edtAIOHigh->setText(QString::number(record.highThreshold, 'g', 6));
    ui->edtAIOLow->setText(QString::number(record.lowThreshold, 'g', 6));
}

void EditTrigEvent::btn_accepted()
{
    const int kind = ui->cbSPType->currentIndex();
    if (kind != 0 && kind != 1)
        return;
    TrigEvent e;
    e.trigger = quint16(triggerIndex);
    // The device takes 16-bit fields: a larger number would arrive as another SP.
    if (!wholeNumber(ui->edtAddr->text(), 0, 65535, e.moduleAddr)) {
        showInfoBox(tr("Error"), tr("Module address should be a whole number from 0 to 65535."));
        return;
    }
    if (!wholeNumber(ui->edtSPIndex->text(), 1, 65535, e.spIndex)) {
        showInfoBox(tr("Error"), tr("SP index should be a whole number from 1 to 65535."));
        return;
    }
    if (kind == 0) {
        e.spType = TrigEvent::Dio;
        e.trigFlag1 = ui->ckDIOChangeTrig->isChecked() ? 1 : 0;
        e.trigFlag2 = ui->ckDIOWarnChgTrig->isChecked() ? 1 : 0;
        // The dialog does not show them: a loaded DIO record keeps its own.
        if (event.spType == TrigEvent::Dio) {
            e.lowThreshold = event.lowThreshold;
            e.highThreshold = event.highThreshold;
        }
    } else {
        e.spType = TrigEvent::Aio;
        e.trigFlag1 = ui->ckAIOWarnChgTrig->isChecked() ? 1 : 0;
        e.trigFlag2 = ui->ckAIOThresholdTrig->isChecked() ? 1 : 0;
        if (!finiteNumber(ui->edtAIOHigh->text(), e.highThreshold)
            || !finiteNumber(ui->edtAIOLow->text(), e.lowThreshold)) {
            showInfoBox(tr("Error"), tr("Threshold values should be finite numbers."));
            return;
        }
        if (e.lowThreshold >= e.highThreshold) {
            showInfoBox(tr("Error"), tr("Threshold high value should great than low value!"));
            return;
        }
    }
    event = e;
    accept();
}

void EditTrigEvent::btn_rejected()
{
    reject();
}
