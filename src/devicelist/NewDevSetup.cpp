#include "devicelist/NewDevSetup.h"

#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/Settings.h"

#include "ui_NewDevSetup.h"

#include <QDateTime>
#include <QLineEdit>

NewDevSetup::NewDevSetup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::NewDevSetup)
{
    ui->setupUi(this);
    const FirstSetupDefaults& d = firstSetupDefaults();
    ui->edtMask->setText(d.devnetmask);
    ui->edtGateway->setText(d.devgateway);
    ui->edtDNS->setText(d.devdns);
    // OK only runs the check; the check decides whether the dialog closes.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &NewDevSetup::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &NewDevSetup::btn_rejected);
}

NewDevSetup::~NewDevSetup()
{
    delete ui;
}

FirstSetupSettings NewDevSetup::settings() const
{
    FirstSetupSettings s;
    s.form = FirstSetupSettings::Short27;
    s.useDhcp = useDhcp;
    s.dnsFromDhcp = dnsFromDhcp;
    s.v4Address = v4Address;
    s.v4Mask = v4Mask;
    s.v4Gateway = v4Gateway;
    s.v4Dns = v4Dns;
    s.time = acceptedAt;
    return s;
}

QString NewDevSetup::settingsPath()
{
    return appDirectory + QStringLiteral("/quorin.ini");
}

void NewDevSetup::refuseField(QLineEdit* field, const QString& message)
{
    // Closing here would throw away what was typed, and the first setup would stop with it.
    showInfoBox(tr("Error"), message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

bool NewDevSetup::storeDefaults(const QList<QPair<QString, QVariant>>& values)
{
    // Nothing changed: the file is left alone, even when it could not be written.
    return values.isEmpty() || saveIniValues(settingsPath(), values);
}

bool NewDevSetup::storeIPv4Defaults(const QString& mask, const QString& gateway, const QString& dns)
{
    FirstSetupDefaults& d = firstSetupDefaults();
    QList<QPair<QString, QVariant>> changed;
    if (dns != d.devdns) {
        d.devdns = dns;
        changed.append({ QStringLiteral("Default/devdns"), dns });
    }
    if (mask != d.devnetmask) {
        d.devnetmask = mask;
        changed.append({ QStringLiteral("Default/devnetmask"), mask });
    }
    if (gateway != d.devgateway) {
        d.devgateway = gateway;
        changed.append({ QStringLiteral("Default/devgateway"), gateway });
    }
    return storeDefaults(changed);
}

void NewDevSetup::btn_accepted()
{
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
        refuseField(ui->edtIP, tr("Invalid IP string"));
        return;
    case SetupInputError::Mask:
        refuseField(ui->edtMask, tr("Invalid net mask string"));
        return;
    case SetupInputError::Gateway:
        refuseField(ui->edtGateway, tr("Invalid gate way ip string"));
        return;
    case SetupInputError::GatewayOutsideSubnet:
        refuseField(ui->edtGateway, tr("Wrong ip/gateway setting"));
        return;
    default:
        refuseField(ui->edtDNS, tr("Invalid DNS ip string"));
        return;
    }
    if (!in.dhcp && !storeIPv4Defaults(in.mask, in.gateway, in.dns))
        showInfoBox(tr("Error"),
            tr("Cannot save file %1, make sure you have write privilege int the directory.")
                .arg(settingsPath()));
    acceptedAt = clock ? clock() : QDateTime::currentSecsSinceEpoch();
    accept();
}

void NewDevSetup::btn_rejected()
{
    reject();
}
