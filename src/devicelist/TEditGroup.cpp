#include "devicelist/TEditGroup.h"

#include "core/PromptService.h"
#include "ui_TEditGroup.h"

TEditGroup::TEditGroup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::TEditGroup)
{
    ui->setupUi(this);
    // These two alone decide how the dialog ends.
    connect(ui->buttonBox, SIGNAL(rejected()), this, SLOT(btn_rejected()));
    connect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(btn_accepted()));
}

TEditGroup::~TEditGroup()
{
    delete ui;
}

void TEditGroup::showFields()
{
    ui->lbSSID->setText(tr("Device group id：") + QString::number(groupId));
    ui->edtSSName->setText(groupName);
    ui->lbAction->setText(actionText);
}

void TEditGroup::btn_accepted()
{
    const QString name = ui->edtSSName->text();
    if (name.isEmpty()) {
        showInfoBox(tr("Information"), tr("Device group name required!"));
        return;
    }
    groupName = name;
    accept();
}

void TEditGroup::btn_rejected()
{
    reject();
}
