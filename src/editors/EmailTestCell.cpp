#include "editors/EmailTestCell.h"

#include "core/PromptService.h"
#include "editors/VEKEmailTest.h"
#include "ui_VEKEmailTestPropertyForm.h"

#include <QPointer>

VEKEmailTestPropertyForm::VEKEmailTestPropertyForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VEKEmailTestPropertyForm)
{
    ui->setupUi(this);
    ui->emailTestPropShow->setText(tr("Click the button on the right to test sending an email."));
    connect(ui->btnTest, &QToolButton::clicked, this, &VEKEmailTestPropertyForm::btnTest_Clicked);
}

VEKEmailTestPropertyForm::~VEKEmailTestPropertyForm()
{
    delete ui;
}

void VEKEmailTestPropertyForm::btnTest_Clicked()
{
    if (networkMode == 0) {
        prompts().message(nullptr, QMessageBox::Information, tr("Tip"),
            tr("This function can only be executed in network configure mode."),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
        return;
    }
    QPointer<VEKEmailTest> dialog = new VEKEmailTest(this);
    dialog->networkMode = networkMode;
    dialog->session = session;
    prompts().execDialog(dialog);
    delete dialog;
}
