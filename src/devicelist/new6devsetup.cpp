#include "devicelist/new6devsetup.h"

#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "devicelist/NewDevSetup.h"

#include "ui_new6devsetup.h"

#include <QDateTime>

new6devsetup::new6devsetup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::new6devsetup)
{
    ui->setupUi(this);
    const FirstSetupDefaults& d = firstSetupDefaults();
    ui->edtPrefixV6->setText(QString::number(d.devprefixv6));
    ui->edtGatewayV6->setText(d.devgatewayv6);
    ui->edtDNSv6->setText(d.devdnsv6);
    ui->edtMask->setText(d.devnetmask);
    ui->edtGateway->setText(d.devgateway);
    ui->edtDNS->setText(d.devdns);
    // OK only runs the check; the check decides whether the dialog closes.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &new6devsetup::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &new6devsetup::btn_rejected);
}

new6devsetup::~new6devsetup()
{
    delete ui;
}

FirstSetupSettings new6devsetup::settings() const
{
    FirstSetupSettings s;
    s.form = FirstSetupSettings::Long78;
    s.ipv4Enabled = v4Enabled;
    s.useDhcp = useDhcp;
    s.dnsFromDhcp = dnsFromDhcp;
    s.v4Address = v4Address;
    s.v4Mask = v4Mask;
    s.v4Gateway = v4Gateway;
    s.v4Dns = v4Dns;
    s.v6Manual = v6Manual;
    s.v6Prefix = v6Prefix;
    s.v6Address = v6Address;
    s.v6Gateway = v6Gateway;
    s.v6Dns = v6Dns;
    s.time = acceptedAt;
    return s;
}

void new6devsetup::btn_accepted()
{
    // A press of OK starts from nothing: values of an earlier press do not linger.
    v6Manual = ui->ckEnIPv6Manual->isChecked() ? 1 : 0;
    v6Prefix = 64;
    v6Address = v6Gateway = v6Dns = Ipv6Bytes {};
    v4Enabled = 0;
    useDhcp = dnsFromDhcp = 0;
    v4Address = v4Mask = v4Gateway = v4Dns = 0;

    auto saveFailed = [this] {
        showInfoBox(tr("Error"),
            tr("Cannot save file %1, make sure you have write privilege int the directory.")
                .arg(NewDevSetup::settingsPath()));
    };

    if (v6Manual) {
        IPv6SetupInput in;
        in.prefix = ui->edtPrefixV6->text();
        in.address = ui->edtIPv6->text();
        in.gateway = ui->edtGatewayV6->text();
        in.dns = ui->edtDNSv6->text();
        IPv6SetupValues v;
        const SetupInputError error = checkIPv6Setup(in, &v);
        switch (error) {
        case SetupInputError::None:
            break;
        case SetupInputError::PrefixV6:
            NewDevSetup::refuseField(ui->edtPrefixV6, tr("Invalid IPv6 prefix length"));
            return;
        case SetupInputError::IPv6:
            NewDevSetup::refuseField(ui->edtIPv6, tr("Invalid IPv6 string"));
            return;
        case SetupInputError::GatewayV6:
            NewDevSetup::refuseField(ui->edtGatewayV6, tr("Invalid gateway ipv6 string"));
            return;
        default:
            NewDevSetup::refuseField(ui->edtDNSv6, tr("Invalid DNS ipv6 string"));
            return;
        }
        v6Prefix = v.prefix;
        v6Address = v.address;
        v6Gateway = v.gateway;
        v6Dns = v.dns;

        FirstSetupDefaults& d = firstSetupDefaults();
        QList<QPair<QString, QVariant>> changed;
        if (in.dns != d.devdnsv6) {
            d.devdnsv6 = in.dns;
            changed.append({ QStringLiteral("Default/devdnsv6"), in.dns });
        }
        if (v6Prefix != d.devprefixv6) {
            d.devprefixv6 = v6Prefix;
            changed.append({ QStringLiteral("Default/devprefixv6"), v6Prefix });
        }
        if (in.gateway != d.devgatewayv6) {
            d.devgatewayv6 = in.gateway;
            changed.append({ QStringLiteral("Default/devgatewayv6"), in.gateway });
        }
        if (!NewDevSetup::storeDefaults(changed))
            saveFailed();
    }

    v4Enabled = ui->ckEnIPv4->isChecked() ? 1 : 0;
    if (v4Enabled) {
        IPv4SetupInput in;
        in.dhcp = ui->rbDhcp->isChecked();
        in.dnsFromDhcp = ui->ckDhcpDNS->isChecked();
        in.ip = ui->edtIP->text();
        in.mask = ui->edtMask->text();
        in.gateway = ui->edtGateway->text();
        in.dns = ui->edtDNS->text();
        IPv4SetupValues v;
        const SetupInputError error = checkIPv4Setup(in, &v);
        useDhcp = v.useDhcp;
        dnsFromDhcp = v.dnsFromDhcp;
        v4Address = v.address;
        v4Mask = v.mask;
        v4Gateway = v.gateway;
        v4Dns = v.dns;
        switch (error) {
        case SetupInputError::None:
            break;
        case SetupInputError::Ip:
            NewDevSetup::refuseField(ui->edtIP, tr("Invalid IP string"));
            return;
        case SetupInputError::Mask:
            NewDevSetup::refuseField(ui->edtMask, tr("Invalid net mask string"));
            return;
        case SetupInputError::Gateway:
            NewDevSetup::refuseField(ui->edtGateway, tr("Invalid gate way ip string"));
            return;
        case SetupInputError::GatewayOutsideSubnet:
            NewDevSetup::refuseField(ui->edtGateway, tr("Wrong ip/gateway setting"));
            return;
        default:
            NewDevSetup::refuseField(ui->edtDNS, tr("Invalid DNS ip string"));
            return;
        }
        if (!in.dhcp && !NewDevSetup::storeIPv4Defaults(in.mask, in.gateway, in.dns))
            saveFailed();
    }
    acceptedAt = clock ? clock() : QDateTime::currentSecsSinceEpoch();
    accept();
}

void new6devsetup::btn_rejected()
{
    reject();
}
