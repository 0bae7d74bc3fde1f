/*
 * Checks two typed passwords against each other and closes the dialog with success only when the
 * first is filled and both match.
 */
#include "core/InitPassword.h"

#include "core/PromptService.h"

#include "ui_InitPassword.h"

InitPassword::InitPassword(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::InitPassword)
{
    ui->setupUi(this);
    connect(ui->btnOk, &QPushButton::clicked, this, &InitPassword::btnOkClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &InitPassword::btnCancelClick);
}

InitPassword::~InitPassword()
{
    delete ui;
}

void InitPassword::btnOkClick()
{
    const QString first = ui->edtPwd1->text();
    if (first.isEmpty()) {
        showInfoBox(tr("Tip"), tr("Password required!"));
        return;
    }
    // Taken exactly as typed: blanks are part of the password.
    if (ui->edtPwd2->text() != first) {
        showInfoBox(tr("Warning"), tr("Password input is different!"));
        return;
    }
    // Stored before accept(), whose accepted() signal may run code that reads newPwd; failed
    // checks return earlier and leave it untouched.
    newPwd = first;
    accept();
}

void InitPassword::btnCancelClick()
{
    reject();
}
