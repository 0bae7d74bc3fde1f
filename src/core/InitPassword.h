#pragma once
// Asks twice for a new application password when none is stored for this PC yet.

#include <QDialog>
#include <QString>

namespace Ui {
class InitPassword;
}

class InitPassword : public QDialog
{
    Q_OBJECT
public:
    explicit InitPassword(QWidget* parent = nullptr);
    ~InitPassword() override;

    Ui::InitPassword* ui;
    // The new password once the dialog has accepted; empty otherwise.
    QString newPwd;

public slots:
    void btnOkClick();
    void btnCancelClick();
};
