#pragma once
// Shows the text form of one certificate file.

#include <QDialog>
#include <QString>

namespace Ui {
class CertInfo;
}

class CertInfo : public QDialog
{
    Q_OBJECT
public:
    explicit CertInfo(QWidget* parent = nullptr);
    ~CertInfo() override;

    Ui::CertInfo* ui;

    void setText(const QString& text);
    QString text() const { return shownText; }

    // The text for the first PEM certificate in data: its readable form, then "\r\nDigest:" and
    // the MD5 of its DER encoding in lower-case hex. False when data holds no PEM certificate.
    static bool describeCertificate(const QByteArray& data, QString* text);

private:
    QString shownText;
};
