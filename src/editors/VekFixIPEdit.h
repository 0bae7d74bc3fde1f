#pragma once
// "Static IP": edits an IPv4 address, subnet mask and default gateway and checks them before
// handing them back.

#include <QByteArray>
#include <QDialog>

namespace Ui {
class VekFixIPEdit;
}

class VekFixIPEdit : public QDialog
{
    Q_OBJECT
public:
    // `value`: the 12 bytes address, mask, gateway in network order (zero-padded when shorter).
    explicit VekFixIPEdit(const QByteArray& value, QWidget* parent = nullptr);
    ~VekFixIPEdit() override;

    // The fields with the first number of the dotted text in the high byte; valid once the
    // dialog was accepted.
    quint32 ipAddress = 0;
    quint32 netMask = 0;
    quint32 gateway = 0;

    // The three fields as 12 bytes in network order.
    QByteArray value() const;

public slots:
    void btnOkClick();
    void btnCancelClick();

private:
    Ui::VekFixIPEdit* ui;
};
