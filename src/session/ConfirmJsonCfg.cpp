#include "session/ConfirmJsonCfg.h"

#include "core/AddressText.h"
#include "core/PromptService.h"
#include "ui_ConfirmJsonCfg.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

const QString kConfig = QStringLiteral("config");
const QString kSection = QStringLiteral("section_Config");
const QString kHostName = QStringLiteral("host name");
const QString kHostIp = QStringLiteral("host ip");
const QString kNetMask = QStringLiteral("net mask");
const QString kGateway = QStringLiteral("gate way");
const QString kDhcp = QStringLiteral("DHCP");
const QString kBacnetId = QStringLiteral("BacnetID");
const QString kEnableBacnet = QStringLiteral("EnableBacnet");

// "config" / "section_Config" of a document, when both are objects.
bool sectionOf(const QJsonDocument& doc, QJsonObject* section)
{
    if (!doc.isObject())
        return false;
    const QJsonValue config = doc.object().value(kConfig);
    if (!config.isObject())
        return false;
    const QJsonValue s = config.toObject().value(kSection);
    if (!s.isObject())
        return false;
    *section = s.toObject();
    return true;
}

QString stringMember(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}

// A number read as a whole number; one with a fraction, or of another type, reads as 0.
qint64 wholeNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return 0;
    return qint64(d);
}

QString numberText(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? QString::number(wholeNumber(v)) : QString();
}

// Decimal digits only (no sign or blanks), within the BACnet range.
bool parseBacnetId(const QString& text, qint64* id)
{
    if (text.isEmpty() || text.size() > 12)
        return false;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > ConfirmJsonCfg::kMaxBacnetId)
        return false;
    *id = value;
    return true;
}

} // namespace

ConfirmJsonCfg::ConfirmJsonCfg(
    const QJsonDocument& device, const QJsonDocument& templ, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ConfirmJsonCfg)
    , deviceDoc(device)
    , templateDoc(templ)
{
    ui->setupUi(this);
    // A device document without the structure shows nothing: the form's placeholder text must
    // never reach a template.
    for (QLabel* l : { ui->lbHostName, ui->lbHostIP, ui->lbNetmask, ui->lbGateway, ui->lbBACnetID })
        l->clear();

    QJsonObject dev;
    if (sectionOf(deviceDoc, &dev)) {
        ui->lbHostName->setText(stringMember(dev, kHostName));
        ui->lbHostIP->setText(stringMember(dev, kHostIp));
        ui->lbNetmask->setText(stringMember(dev, kNetMask));
        ui->lbGateway->setText(stringMember(dev, kGateway));
        ui->lbBACnetID->setText(numberText(dev, kBacnetId));
    }

    QJsonObject tpl;
    if (sectionOf(templateDoc, &tpl)) {
        ui->edtHostName->setText(stringMember(tpl, kHostName));
        ui->edtHostIP->setText(stringMember(tpl, kHostIp));
        ui->edtNetmask->setText(stringMember(tpl, kNetMask));
        ui->edtGateway->setText(stringMember(tpl, kGateway));
        ui->edtBACnetID->setText(numberText(tpl, kBacnetId));
        if (ui->edtHostName->text().isEmpty())
            ui->edtHostName->setText(ui->lbHostName->text());
        const bool staticIp = tpl.contains(kDhcp) && wholeNumber(tpl.value(kDhcp)) == 0;
        ui->gbIPv4->setVisible(staticIp);
        if (staticIp) {
            for (auto [edit, label] : { std::pair { ui->edtHostIP, ui->lbHostIP },
                     std::pair { ui->edtNetmask, ui->lbNetmask },
                     std::pair { ui->edtGateway, ui->lbGateway } }) {
                if (edit->text().isEmpty())
                    edit->setText(label->text());
            }
        }
        const bool bacnet
            = tpl.contains(kEnableBacnet) && wholeNumber(tpl.value(kEnableBacnet)) == 1;
        ui->gbBACnetID->setVisible(bacnet);
        if (bacnet && ui->edtBACnetID->text().isEmpty())
            ui->edtBACnetID->setText(ui->lbBACnetID->text());
    }

    connect(
        ui->btnKeepHostName, &QPushButton::clicked, this, &ConfirmJsonCfg::btnKeepHostNameClick);
    connect(ui->btnKeepHostIP, &QPushButton::clicked, this, &ConfirmJsonCfg::btnKeepHostIPClick);
    connect(ui->btnKeepNetmask, &QPushButton::clicked, this, &ConfirmJsonCfg::btnKeepNetmaskClick);
    connect(ui->btnKeepGateway, &QPushButton::clicked, this, &ConfirmJsonCfg::btnKeepGatewayClick);
    connect(
        ui->btnKeepBACnetID, &QPushButton::clicked, this, &ConfirmJsonCfg::btnKeepBACnetIDClick);
    connect(ui->btnOk, &QPushButton::clicked, this, &ConfirmJsonCfg::btnOkClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &ConfirmJsonCfg::btnCancelClick);
}

ConfirmJsonCfg::~ConfirmJsonCfg()
{
    delete ui;
}

void ConfirmJsonCfg::btnKeepHostNameClick()
{
    ui->edtHostName->setText(ui->lbHostName->text());
}

void ConfirmJsonCfg::btnKeepHostIPClick()
{
    ui->edtHostIP->setText(ui->lbHostIP->text());
}

void ConfirmJsonCfg::btnKeepNetmaskClick()
{
    ui->edtNetmask->setText(ui->lbNetmask->text());
}

void ConfirmJsonCfg::btnKeepGatewayClick()
{
    ui->edtGateway->setText(ui->lbGateway->text());
}

void ConfirmJsonCfg::btnKeepBACnetIDClick()
{
    ui->edtBACnetID->setText(ui->lbBACnetID->text());
}

void ConfirmJsonCfg::btnOkClick()
{
    if (ui->edtHostName->text().isEmpty()) {
        showInfoBox(tr("Tip"), tr("Host name cannot be empty!"));
        return;
    }
    // Shown as the constructor decided; the dialog itself need not be on screen.
    const bool ipShown = !ui->gbIPv4->isHidden();
    const bool bacnetShown = !ui->gbBACnetID->isHidden();
    if (ipShown) {
        quint32 address = 0, mask = 0, gateway = 0;
        if (!parseSetupIPv4(ui->edtHostIP->text(), &address)) {
            showInfoBox(tr("Error"), tr("Invalid IP string"));
            return;
        }
        if (!parseSetupIPv4(ui->edtNetmask->text(), &mask)) {
            showInfoBox(tr("Error"), tr("Invalid net mask string"));
            return;
        }
        if (!parseSetupIPv4(ui->edtGateway->text(), &gateway)) {
            showInfoBox(tr("Error"), tr("Invalid gate way ip string"));
            return;
        }
        if ((mask & (address ^ gateway)) != 0) {
            showInfoBox(tr("Error"), tr("Wrong ip/gateway setting"));
            return;
        }
    }
    qint64 bacnetId = 0;
    if (bacnetShown) {
        if (ui->edtBACnetID->text().isEmpty()) {
            showInfoBox(tr("Tip"), tr("Must assign a unique BACnet device ID number!"));
            return;
        }
        if (!parseBacnetId(ui->edtBACnetID->text(), &bacnetId)) {
            showInfoBox(tr("Error"),
                tr("Invalid BACnet device ID, it must be a whole number from 0 to %1!")
                    .arg(kMaxBacnetId));
            return;
        }
    }

    QJsonObject section;
    if (sectionOf(templateDoc, &section)) {
        // The confirmed name is written even when it is the device's own, so that a template
        // naming another host never renames this one.
        section.insert(kHostName, ui->edtHostName->text());
        if (ipShown) {
            section.insert(kHostIp, ui->edtHostIP->text());
            section.insert(kNetMask, ui->edtNetmask->text());
            section.insert(kGateway, ui->edtGateway->text());
        }
        if (bacnetShown)
            section.insert(kBacnetId, bacnetId);
        QJsonObject root = templateDoc.object();
        QJsonObject config = root.value(kConfig).toObject();
        config.insert(kSection, section);
        root.insert(kConfig, config);
        templateDoc.setObject(root);
    }
    accept();
}

void ConfirmJsonCfg::btnCancelClick()
{
    reject();
}
