#pragma once
// Network settings of a new device of configure version 2 or less (IPv4 only), asked for during
// its first setup. The values are read by the caller once the dialog has accepted.

#include "devicelist/FirstSetup.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

namespace Ui {
class NewDevSetup;
}
class QLineEdit;

class NewDevSetup : public QDialog
{
    Q_OBJECT
public:
    explicit NewDevSetup(QWidget* parent = nullptr);
    ~NewDevSetup() override;

    Ui::NewDevSetup* ui;

    // Addresses as numbers with the first dotted part in the high byte; 0 with DHCP.
    quint32 v4Address = 0;
    quint32 v4Mask = 0;
    quint32 v4Gateway = 0;
    quint32 v4Dns = 0;
    quint8 useDhcp = 0;
    quint8 dnsFromDhcp = 0;
    // When OK accepted, in seconds since 1970 UTC: the time the device is given.
    qint64 acceptedAt = 0;
    // The PC's clock for acceptedAt; empty: the system's.
    std::function<qint64()> clock;

    // The 27-byte settings record of these values.
    FirstSetupSettings settings() const;

    // Shared with new6devsetup. Stores the given "Default" keys in quorin.ini; false when the
    // file could not be written (the caller reports it).
    static bool storeDefaults(const QList<QPair<QString, QVariant>>& values);
    // The IPv4 part of both dialogs once its values are valid: remembers the mask, gateway and
    // DNS texts that differ from the current defaults, in memory and in the file.
    static bool storeIPv4Defaults(const QString& mask, const QString& gateway, const QString& dns);
    static QString settingsPath();
    // Shared with new6devsetup: the error box for a value that cannot be taken, then the field
    // holding it gets the focus. The dialog stays open with everything typed.
    static void refuseField(QLineEdit* field, const QString& message);

public slots:
    void btn_accepted();
    void btn_rejected();
};
