#include "core/Login.h"

#include "core/PromptService.h"

#include "ui_Login.h"

Login::Login(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Login)
{
    ui->setupUi(this);
    connect(ui->btnOk, &QPushButton::clicked, this, &Login::btnOkClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &Login::btnCancelClick);
}

Login::~Login()
{
    delete ui;
}

void Login::btnOkClick()
{
    // Byte-exact on purpose: no trimming, no case folding. Nothing here is logged, so the entry
    // never reaches the diagnostics.
    if (ui->edtPwd1->text().toUtf8() == storedPwd) {
        accept();
        return;
    }
    showInfoBox(tr("Error"), tr("Password error!"));
    ++wrongCount;
    if (wrongCount > 2)
        reject();
}

void Login::btnCancelClick()
{
    reject();
}
