#include "editors/TimeZoneCell.h"

#include "core/PromptService.h"
#include "editors/SelectTZ.h"
#include "ui_TimeZoneProperty.h"

#include <QPointer>

TimeZoneProperty::TimeZoneProperty(const QString& zone, QWidget* parent)
    : QWidget(parent)
    , timeZone(zone)
    , ui(new Ui::TimeZoneProperty)
{
    ui->setupUi(this);
    ui->timeZonePropShow->setText(zone);
    connect(ui->btnModify, &QToolButton::clicked, this, &TimeZoneProperty::btnModify_Clicked);
}

TimeZoneProperty::~TimeZoneProperty()
{
    delete ui;
}

void TimeZoneProperty::btnModify_Clicked()
{
    QPointer<TimeZoneProperty> self(this);
    QPointer<SelectTZ> dialog = new SelectTZ(timeZone, this);
    const int result = prompts().execDialog(dialog);
    if (!self || !dialog)
        return;
    if (result == QDialog::Accepted) {
        timeZone = dialog->selectedZone;
        ui->timeZonePropShow->setText(timeZone);
    }
    delete dialog;
}
