#pragma once
// The tool's two certificate sets and the two device passwords it uses for every device:
// chosen and shown here, saved to the "Config" group of quorin.ini on OK.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace Ui {
class SystemConfig;
}

// What the login answer can carry of a password.
constexpr int kMaxDevicePasswordBytes = 39;

class SystemConfig : public QDialog
{
    Q_OBJECT
public:
    explicit SystemConfig(QWidget* parent = nullptr);
    ~SystemConfig() override;

    Ui::SystemConfig* ui;

    // Shows the first PEM certificate of the file in a CertInfo dialog, or a "Tip" box when the
    // file cannot be read or holds no certificate.
    void showCertInfo(const QString& path);

public slots:
    void btn_accepted();
    void btn_rejected();
    void selCA();
    void CAInfo();
    void selSvrCert();
    void SvrCertInfo();
    void selSvrKey();
    void selCliCert();
    void CliCertInfo();
    void selCliKey();
    void selOldCA();
    void oldCAInfo();
    void selOldSvrCert();
    void oldSvrCertInfo();
    void selOldSvrKey();
    void selOldCliCert();
    void oldCliCertInfo();
    void selOldCliKey();
    void btnObsoleteClick();
    void viewPwdPressed();
    void viewPwdReleased();
    void viewOldPwdPressed();
    void viewOldPwdReleased();

private:
    void choose(QLineEdit* edit, const QString& title, const QString& filter);
    void info(QLineEdit* edit);
    // The ten path edits in the order of the certificate records.
    QLineEdit* pathEdit(int index) const;
};
