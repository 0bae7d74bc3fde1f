#include "core/SystemConfig.h"

#include "core/AppConfig.h"
#include "core/CertInfo.h"
#include "core/HostEnvironment.h"
#include "core/IconHelper.h"
#include "core/PasswordProtection.h"
#include "core/PromptService.h"
#include "core/Settings.h"

#include "ui_SystemConfig.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QValidator>
#include <QVariant>

namespace {

// Certificates are a few kilobytes; anything far bigger was picked by mistake.
constexpr qint64 kMaxCertFileSize = 1024 * 1024;

// Refuses an edit that would make the password longer than the device can take. Counting
// characters is not enough: a non-ASCII character takes up to four bytes.
class PasswordBytesValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return input.toUtf8().size() > kMaxDevicePasswordBytes ? Invalid : Acceptable;
    }
};

const char* const kPathKeys[CertCount] = { "Config/CA", "Config/SvrCert", "Config/SvrKey",
    "Config/CliCert", "Config/CliKey", "Config/oldCA", "Config/oldSvrCert", "Config/oldSvrKey",
    "Config/oldCliCert", "Config/oldCliKey" };

} // namespace

SystemConfig::SystemConfig(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SystemConfig)
{
    ui->setupUi(this);

    for (QPushButton* b : { ui->btnCA, ui->btnSvrCert, ui->btnSvrKey, ui->btnClientCert,
             ui->btnClientKey, ui->btnOldCA, ui->btnOldSvrCert, ui->btnOldSvrKey,
             ui->btnOldClientCert, ui->btnOldClientKey }) {
        IconHelper::setIcon(b, IconHelper::GlyphSelectFile, 12);
        b->setAccessibleName(tr("Choose file"));
    }
    for (QPushButton* b : { ui->btnCAInfo, ui->btnSvrCertInfo, ui->btnClientCertInfo,
             ui->btnOldCAInfo, ui->btnOldSvrCertInfo, ui->btnOldClientCertInfo }) {
        IconHelper::setIcon(b, IconHelper::GlyphCertInfo, 12);
        b->setAccessibleName(tr("Certificate information"));
    }
    for (QPushButton* b : { ui->btnViewPwd, ui->btnViewOldPwd }) {
        IconHelper::setIcon(b, IconHelper::GlyphViewPassword, 12);
        b->setAccessibleName(tr("Show password"));
    }

    const AppConfig& cfg = appConfig();
    for (int i = 0; i < CertCount; ++i)
        pathEdit(i)->setText(QString::fromUtf8(cfg.certPath(i)));
    ui->edtCurPwd->setText(QString::fromUtf8(cfg.password));
    ui->edtPrevPwd->setText(QString::fromUtf8(cfg.prevPassword));
    ui->edtCurPwd->setValidator(new PasswordBytesValidator(ui->edtCurPwd));
    ui->edtPrevPwd->setValidator(new PasswordBytesValidator(ui->edtPrevPwd));

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &SystemConfig::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &SystemConfig::btn_rejected);
    connect(ui->btnCA, &QPushButton::clicked, this, &SystemConfig::selCA);
    connect(ui->btnCAInfo, &QPushButton::clicked, this, &SystemConfig::CAInfo);
    connect(ui->btnSvrCert, &QPushButton::clicked, this, &SystemConfig::selSvrCert);
    connect(ui->btnSvrCertInfo, &QPushButton::clicked, this, &SystemConfig::SvrCertInfo);
    connect(ui->btnSvrKey, &QPushButton::clicked, this, &SystemConfig::selSvrKey);
    connect(ui->btnClientCert, &QPushButton::clicked, this, &SystemConfig::selCliCert);
    connect(ui->btnClientCertInfo, &QPushButton::clicked, this, &SystemConfig::CliCertInfo);
    connect(ui->btnClientKey, &QPushButton::clicked, this, &SystemConfig::selCliKey);
    connect(ui->btnOldCA, &QPushButton::clicked, this, &SystemConfig::selOldCA);
    connect(ui->btnOldCAInfo, &QPushButton::clicked, this, &SystemConfig::oldCAInfo);
    connect(ui->btnOldSvrCert, &QPushButton::clicked, this, &SystemConfig::selOldSvrCert);
    connect(ui->btnOldSvrCertInfo, &QPushButton::clicked, this, &SystemConfig::oldSvrCertInfo);
    connect(ui->btnOldSvrKey, &QPushButton::clicked, this, &SystemConfig::selOldSvrKey);
    connect(ui->btnOldClientCert, &QPushButton::clicked, this, &SystemConfig::selOldCliCert);
    connect(ui->btnOldClientCertInfo, &QPushButton::clicked, this, &SystemConfig::oldCliCertInfo);
    connect(ui->btnOldClientKey, &QPushButton::clicked, this, &SystemConfig::selOldCliKey);
    connect(ui->btnObsolete, &QPushButton::clicked, this, &SystemConfig::btnObsoleteClick);
    connect(ui->btnViewPwd, &QPushButton::pressed, this, &SystemConfig::viewPwdPressed);
    connect(ui->btnViewPwd, &QPushButton::released, this, &SystemConfig::viewPwdReleased);
    connect(ui->btnViewOldPwd, &QPushButton::pressed, this, &SystemConfig::viewOldPwdPressed);
    connect(ui->btnViewOldPwd, &QPushButton::released, this, &SystemConfig::viewOldPwdReleased);
}

SystemConfig::~SystemConfig()
{
    delete ui;
}

QLineEdit* SystemConfig::pathEdit(int index) const
{
    QLineEdit* const edits[CertCount] = { ui->edtRootCA, ui->edtSvrCert, ui->edtSvrKey,
        ui->edtClientCert, ui->edtClientKey, ui->edtOldRootCA, ui->edtOldSvrCert, ui->edtOldSvrKey,
        ui->edtOldClientCert, ui->edtOldClientKey };
    return edits[index];
}

void SystemConfig::btn_accepted()
{
    const QString current = ui->edtCurPwd->text();
    const QString previous = ui->edtPrevPwd->text();
    AppConfig& cfg = appConfig();

    // Left open, so that the certificate paths just chosen are not lost with the refusal.
    if (cfg.factoryPasswords.contains(current)) {
        showInfoBox(tr("Error"),
            tr("For security reasons, you should not continue to use the "
               "factory password of the device"));
        return;
    }
    const QByteArray currentUtf8 = current.toUtf8();
    const QByteArray previousUtf8 = previous.toUtf8();
    // A stored value can be longer than the edits let anyone type.
    if (currentUtf8.size() > kMaxDevicePasswordBytes
        || previousUtf8.size() > kMaxDevicePasswordBytes) {
        showInfoBox(tr("Error"),
            tr("A device password can have at most %1 bytes in UTF-8.")
                .arg(kMaxDevicePasswordBytes));
        return;
    }

    // Protect both before anything changes: a failure leaves file and settings as they were.
    QString storedCurrent;
    QString storedPrevious;
    try {
        const CipherKey key = appCipherKey();
        storedCurrent = protectPassword(key, currentUtf8);
        storedPrevious = protectPassword(key, previousUtf8);
    } catch (const CryptoError& e) {
        showInfoBox(tr("Error"), QString::fromLatin1(e.what()));
        return;
    }

    QList<QPair<QString, QVariant>> values;
    for (int i = 0; i < CertCount; ++i)
        values.append({ QLatin1String(kPathKeys[i]), pathEdit(i)->text() });
    values.append({ QStringLiteral("Config/Password"), storedCurrent });
    values.append({ QStringLiteral("Config/PrevPassword"), storedPrevious });
    const QString path = appDirectory + QStringLiteral("/quorin.ini");
    // The new values serve this run even when the file could not take them.
    if (!saveIniValues(path, values))
        showInfoBox(tr("Error"),
            tr("Cannot save file %1, make sure you have write privilege int the directory.")
                .arg(path));

    for (int i = 0; i < CertCount; ++i)
        cfg.setCertPath(i, pathEdit(i)->text().toUtf8());
    cfg.password = currentUtf8;
    cfg.prevPassword = previousUtf8;
    loadCertDigests();
    accept();
}

void SystemConfig::btn_rejected()
{
    reject();
}

void SystemConfig::choose(QLineEdit* edit, const QString& title, const QString& filter)
{
    // A cancelled chooser gives an empty path: the one way to clear a single row.
    edit->setText(prompts().openFileName(this, title, QString(), filter));
}

void SystemConfig::info(QLineEdit* edit)
{
    if (!edit->text().isEmpty())
        showCertInfo(edit->text());
}

void SystemConfig::showCertInfo(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        prompts().message(this, QMessageBox::Information, tr("Tip"),
            tr("Certificate file %1 not exists or open fail").arg(path), QMessageBox::Ok,
            QMessageBox::Ok);
        return;
    }
    const QByteArray data = file.read(kMaxCertFileSize + 1);
    file.close();
    QString text;
    if (data.size() > kMaxCertFileSize || !CertInfo::describeCertificate(data, &text)) {
        prompts().message(this, QMessageBox::Information, tr("Tip"), tr("Certificate file invalid"),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    auto* dlg = new CertInfo(this);
    dlg->setText(text);
    prompts().execDialog(dlg);
    delete dlg;
}

void SystemConfig::selCA()
{
    choose(ui->edtRootCA, tr("Please select CA file"), tr("certificates(*pem);;All file(*)"));
}

void SystemConfig::CAInfo()
{
    info(ui->edtRootCA);
}

void SystemConfig::selSvrCert()
{
    choose(ui->edtSvrCert, tr("Please select certificate file"),
        tr("certificates(*pem);;All file(*)"));
}

void SystemConfig::SvrCertInfo()
{
    info(ui->edtSvrCert);
}

void SystemConfig::selSvrKey()
{
    choose(ui->edtSvrKey, tr("Please select key file"), tr("Key file(*key);;All file(*)"));
}

void SystemConfig::selCliCert()
{
    choose(ui->edtClientCert, tr("Please select certificate file"),
        tr("Certificate(*pem);;All file(*)"));
}

void SystemConfig::CliCertInfo()
{
    info(ui->edtClientCert);
}

void SystemConfig::selCliKey()
{
    choose(ui->edtClientKey, tr("Please select key file"), tr("Key file(*key);;All file(*)"));
}

void SystemConfig::selOldCA()
{
    choose(ui->edtOldRootCA, tr("Please select CA file"), tr("CA file(*pem);;All file(*)"));
}

void SystemConfig::oldCAInfo()
{
    info(ui->edtOldRootCA);
}

void SystemConfig::selOldSvrCert()
{
    choose(ui->edtOldSvrCert, tr("Please select certificate file"),
        tr("Certificate(*pem);;All file(*)"));
}

void SystemConfig::oldSvrCertInfo()
{
    info(ui->edtOldSvrCert);
}

void SystemConfig::selOldSvrKey()
{
    choose(ui->edtOldSvrKey, tr("Please select key file"), tr("Key file(*key);;All file(*)"));
}

void SystemConfig::selOldCliCert()
{
    choose(ui->edtOldClientCert, tr("Please select certificate file"),
        tr("Certificate(*pem);;All file(*)"));
}

void SystemConfig::oldCliCertInfo()
{
    info(ui->edtOldClientCert);
}

void SystemConfig::selOldCliKey()
{
    choose(ui->edtOldClientKey, tr("Please select key file"), tr("Key file(*key);;All file(*)"));
}

void SystemConfig::btnObsoleteClick()
{
    for (int i = 0; i < 5; ++i) {
        QLineEdit* cur = pathEdit(CertCa + i);
        if (!cur->text().isEmpty())
            pathEdit(CertOldCa + i)->setText(cur->text());
        cur->clear();
    }
}

void SystemConfig::viewPwdPressed()
{
    ui->edtCurPwd->setEchoMode(QLineEdit::Normal);
}

void SystemConfig::viewPwdReleased()
{
    ui->edtCurPwd->setEchoMode(QLineEdit::Password);
}

void SystemConfig::viewOldPwdPressed()
{
    ui->edtPrevPwd->setEchoMode(QLineEdit::Normal);
}

void SystemConfig::viewOldPwdReleased()
{
    ui->edtPrevPwd->setEchoMode(QLineEdit::Password);
}
