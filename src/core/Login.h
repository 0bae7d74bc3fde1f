#pragma once
// The application password asked at every start once one is stored: three tries per run.

#include <QByteArray>
#include <QDialog>

namespace Ui {
class Login;
}

class Login : public QDialog
{
    Q_OBJECT
public:
    explicit Login(QWidget* parent = nullptr);
    ~Login() override;

    Ui::Login* ui;
    // The stored application password (UTF-8), set by the caller before exec().
    QByteArray storedPwd;

public slots:
    void btnOkClick();
    void btnCancelClick();

private:
    qint32 wrongCount = 0;
};
