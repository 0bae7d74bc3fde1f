#include "tools/XOAUTH2_Token.h"

#include "core/PromptService.h"
#include "core/SafeSaver.h"
#include "tools/OAuthHandler.h"

#include "ui_XOAUTH2_Token.h"

XOAUTH2_Token::XOAUTH2_Token(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::XOAUTH2_Token)
{
    ui->setupUi(this);
    ui->rbOutlookGraph->hide();
    connect(ui->btnGetToken, SIGNAL(clicked()), this, SLOT(btnGetClicked()));
    connect(ui->btnSave, SIGNAL(clicked()), this, SLOT(saveToFile()));
}

XOAUTH2_Token::~XOAUTH2_Token()
{
    delete ui;
}

void XOAUTH2_Token::btnGetClicked()
{
    // The old flow goes first, so that its listener frees the port for the new one.
    delete handler.data();
    handler = new OAuthHandler(this);
    handler->redirectUrl = ui->edtRedirectUrl->text();
    connect(
        handler, SIGNAL(tokensReady(QString, QString)), this, SLOT(tokenReady(QString, QString)));
    connect(handler, SIGNAL(errorOccurred(QString)), this, SLOT(showErr(QString)));

    OAuthProvider provider = OAuthProvider::Gmail;
    QString tenant;
    if (!ui->rbGmail->isChecked()) {
        provider
            = ui->rbOutlookSMTP->isChecked() ? OAuthProvider::Outlook : OAuthProvider::OutlookGraph;
        tenant = ui->edtTenantID->text();
    }
    handler->startAuth(provider, ui->edtClientID->text(), ui->edtClientSecret->text(), tenant);
}

void XOAUTH2_Token::tokenReady(QString token, QString /*email*/)
{
    token.remove(QLatin1Char('\n'));
    token.remove(QLatin1Char('\r'));
    refreshToken = token;
    ui->tokenTxt->setPlainText(refreshToken);
}

void XOAUTH2_Token::showErr(QString text)
{
    showInfoBox(tr("Error"), text);
}

bool XOAUTH2_Token::writeTokenFile(const QString& fileName, const QString& token, QString* error)
{
    // The token grants mail access: the file is the owner's alone from its first byte on.
    const SaveResult result = SafeSaver::save(
        fileName, token.toUtf8(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (result.stage == SaveResult::OpenFailed)
        *error = tr("Cannot write to file: ") + result.reason;
    else if (!result.ok())
        *error = tr("File write incomplete!");
    return result.ok();
}

void XOAUTH2_Token::saveToFile()
{
    if (refreshToken.isEmpty())
        return;
    const QString fileName
        = prompts().saveFileName(nullptr, tr("Save to file"), QString(), tr("All Files (*)"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (!writeTokenFile(fileName, refreshToken, &error))
        prompts().message(
            nullptr, QMessageBox::Critical, tr("Error"), error, QMessageBox::Ok, QMessageBox::Ok);
}
