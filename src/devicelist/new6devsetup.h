#pragma once
// Network settings of a new device of configure version above 2: IPv4 and an optional manual
// IPv6 address, asked for during its first setup. The values are read by the caller once the
// dialog has accepted.

#include "devicelist/FirstSetup.h"

#include <QDialog>
#include <functional>

namespace Ui {
class new6devsetup;
}

class new6devsetup : public QDialog
{
    Q_OBJECT
public:
    explicit new6devsetup(QWidget* parent = nullptr);
    ~new6devsetup() override;

    Ui::new6devsetup* ui;

    quint8 v6Manual = 0;
    Ipv6Bytes v6Address {}; // all 0 without manual IPv6
    Ipv6Bytes v6Gateway {};
    Ipv6Bytes v6Dns {};
    qint32 v6Prefix = 64; // 64 without manual IPv6
    quint8 v4Enabled = 0;
    // Addresses as numbers with the first dotted part in the high byte; 0 with DHCP or with
    // IPv4 disabled, as are the two flags with IPv4 disabled.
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

    // The 78-byte settings record of these values.
    FirstSetupSettings settings() const;

public slots:
    void btn_accepted();
    void btn_rejected();
};
