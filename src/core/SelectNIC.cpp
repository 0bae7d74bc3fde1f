#include "core/SelectNIC.h"

#include "core/AppConfig.h"

#include "ui_SelectNIC.h"

SelectNIC::SelectNIC(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SelectNIC)
{
    ui->setupUi(this);
    // Listed as the address table gives them, loopback included; the first one stays current.
    ui->cbNet->addItems(localIPv4List);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &SelectNIC::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &SelectNIC::btn_rejected);
}

SelectNIC::~SelectNIC()
{
    delete ui;
}

void SelectNIC::btn_accepted()
{
    selectedNic = ui->cbNet->currentText();
    accept();
}

void SelectNIC::btn_rejected()
{
    reject();
}
