#pragma once
// Confirms the values a configuration template must not copy from device to device (host name,
// static IPv4 settings, BACnet device ID) and writes the confirmed ones into the template.

#include <QDialog>
#include <QJsonDocument>

namespace Ui {
class ConfirmJsonCfg;
}

class ConfirmJsonCfg : public QDialog
{
    Q_OBJECT
public:
    ConfirmJsonCfg(const QJsonDocument& deviceDoc, const QJsonDocument& templateDoc,
        QWidget* parent = nullptr);
    ~ConfirmJsonCfg() override;

    // The template with the confirmed values, once the dialog was accepted.
    const QJsonDocument& templateDocument() const { return templateDoc; }

    // The BACnet device ID range (22 bits, 4194303 being the "no device" value).
    static constexpr qint64 kMaxBacnetId = 4194302;

    Ui::ConfirmJsonCfg* ui = nullptr;

public slots:
    void btnKeepHostNameClick();
    void btnKeepHostIPClick();
    void btnKeepNetmaskClick();
    void btnKeepGatewayClick();
    void btnKeepBACnetIDClick();
    void btnOkClick();
    void btnCancelClick();

private:
    QJsonDocument deviceDoc;
    QJsonDocument templateDoc;
};
