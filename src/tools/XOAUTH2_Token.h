#pragma once
// Obtains an OAuth2 refresh token for a device's mail account and saves it to a file.

#include <QDialog>
#include <QPointer>
#include <QString>

class OAuthHandler;

namespace Ui {
class XOAUTH2_Token;
}

class XOAUTH2_Token : public QDialog
{
    Q_OBJECT
public:
    explicit XOAUTH2_Token(QWidget* parent = nullptr);
    ~XOAUTH2_Token() override;

    // Writes the token's UTF-8 bytes, nothing else, readable by the owner only; replaces the file
    // only once every byte is on disk. On failure the box text is left in error.
    static bool writeTokenFile(const QString& fileName, const QString& token, QString* error);

    Ui::XOAUTH2_Token* ui;
    QString refreshToken;
    QPointer<OAuthHandler> handler;

public slots:
    void btnGetClicked();
    void tokenReady(QString token, QString email);
    void showErr(QString text);
    void saveToFile();
};
