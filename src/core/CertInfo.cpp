/*
 * Shows a text in a dialog and, independently of any dialog instance, turns PEM data into such a
 * text: the certificate's description followed by its MD5 digest.
 */
#include "core/CertInfo.h"

#include "ui_CertInfo.h"

#include <QCryptographicHash>
#include <QSslCertificate>

CertInfo::CertInfo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CertInfo)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CertInfo::~CertInfo()
{
    // The form object is no child of the dialog, so it is freed here.
    delete ui;
}

void CertInfo::setText(const QString& text)
{
    shownText = text;
    ui->plainTextEdit->setPlainText(text);
}

bool CertInfo::describeCertificate(const QByteArray& data, QString* text)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromData(data, QSsl::Pem);
    // Only the first certificate of a chain is described. On failure the caller's text stays
    // untouched.
    if (certs.isEmpty() || certs.first().isNull())
        return false;
    const QSslCertificate& cert = certs.first();
    // The digest of the certificate itself, not of the file: the file's own digest is what the
    // device search compares.
    const QByteArray md5 = QCryptographicHash::hash(cert.toDer(), QCryptographicHash::Md5);
    if (text)
        *text = cert.toText() + QStringLiteral("\r\nDigest:") + QString::fromLatin1(md5.toHex());
    return true;
}
