#include "editors/VEKEmailTest.h"

#include "core/PromptService.h"
#include "editors/ConfigItem.h"
#include "ui_VEKEmailTest.h"

#include <QPointer>

QString cutToUtf8Bytes(const QString& text, int maxBytes)
{
    return QString::fromUtf8(encodeDeviceText(text, true, maxBytes));
}

VEKEmailTest::VEKEmailTest(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VEKEmailTest)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &VEKEmailTest::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &VEKEmailTest::reject);
    connect(ui->btnSend, &QPushButton::clicked, this, &VEKEmailTest::btnSend);
}

VEKEmailTest::~VEKEmailTest()
{
    delete ui;
}

void VEKEmailTest::reject()
{
    if (!sending)
        QDialog::reject();
}

void VEKEmailTest::btnSend()
{
    if (sending)
        return;
    if (!session) {
        showInfoBox(tr("Error"), tr("Not a network configure!"));
        return;
    }
    // The request has fixed fields; cutting here keeps a multi-byte character whole instead of
    // leaving the device half of one.
    const QString subject = cutToUtf8Bytes(ui->edtSubject->text(), MaxSubjectBytes);
    const QString content = cutToUtf8Bytes(ui->edtContent->toPlainText(), MaxContentBytes);

    QPointer<VEKEmailTest> self(this);
    sending = true;
    ui->btnSend->setEnabled(false);
    ui->buttonBox->setEnabled(false);
    QString result;
    sendTestEmail(session, subject, content, result);
    if (!self)
        return;
    sending = false;
    ui->btnSend->setEnabled(true);
    ui->buttonBox->setEnabled(true);
    ui->txtResult->setPlainText(result);
}

void VEKEmailTest::btn_accepted()
{
    if (!sending)
        accept();
}
