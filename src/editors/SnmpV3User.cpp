/*
 * Collects one user's settings and copies them from the widgets to the public fields only after
 * every check has passed, so a refused or cancelled dialog leaves the fields as they were.
 * record() then packs those fields, not the widgets, for the device. The chosen security level
 * decides which password group is enabled and which passwords are checked and kept.
 */
#include "editors/SnmpV3User.h"

#include "core/PromptService.h"
#include "ui_SnmpV3User.h"

namespace {

// Counted in QString's UTF-16 units, while the upper limit counts UTF-8 bytes: 22 three-byte
// characters pass this minimum but make 66 bytes, over 63.
constexpr int minPasswordChars = 8;

} // namespace

SnmpV3User::SnmpV3User(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SnmpV3User)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &SnmpV3User::btn_rejected);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &SnmpV3User::btn_accepted);
    connect(ui->cbSecuLevel, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SnmpV3User::secuLevelChanged);
}

SnmpV3User::~SnmpV3User()
{
    delete ui;
}

SnmpV3UserRecord SnmpV3User::record() const
{
    SnmpV3UserRecord r;
    r.name = userName;
    r.authPassword = authPassword;
    r.privacyPassword = privPassword;
    r.securityLevel = quint8(secuLevel);
    r.readWrite = quint8(readWrite);
    r.hash = quint8(hash);
    r.cipher = quint8(cipher);
    return r;
}

// The combo box index is used directly as the level, so the order of its rows must match the
// SnmpNoAuthNoPriv, SnmpAuthNoPriv and SnmpAuthPriv constants.
void SnmpV3User::secuLevelChanged(int level)
{
    ui->gbAuth->setEnabled(level == SnmpAuthNoPriv || level == SnmpAuthPriv);
    ui->gbPriv->setEnabled(level == SnmpAuthPriv);
}

void SnmpV3User::refuse(const QString& text)
{
    showInfoBox(tr("Error"), text);
    reject();
}

void SnmpV3User::btn_accepted()
{
    const QString name = ui->edtUsername->text();
    if (name.isEmpty())
        return refuse(tr("User name cannot be empty!"));
    // The device stores at most 31 name bytes; a longer name would be cut, possibly inside a
    // character, and the table would list a user the device does not know by that name.
    if (!snmpV3UserNameFits(name))
        return refuse(tr("User name is too long, at most 31 bytes in UTF-8!"));
    // "," and ";" separate the entries of the item's user list.
    if (snmpV3UserNameHasSeparator(name))
        return refuse(tr("User name cannot contain ',' or ';'!"));

    const int level = ui->cbSecuLevel->currentIndex();
    // Stays empty when the level needs no authentication, even if text remains in the disabled
    // field.
    QString auth;
    if (level != SnmpNoAuthNoPriv) {
        auth = ui->edtAuthPass->text();
        if (auth.size() < minPasswordChars)
            return refuse(tr("Authen password must have at least 8 chars!"));
        if (!snmpV3PasswordFits(auth))
            return refuse(tr("Authen password is too long, at most 63 bytes in UTF-8!"));
    }
    QString priv;
    if (level == SnmpAuthPriv) {
        priv = ui->edtPrivPass->text();
        if (priv.size() < minPasswordChars)
            return refuse(tr("Privacy password must have at least 8 chars!"));
        if (!snmpV3PasswordFits(priv))
            return refuse(tr("Privacy password is too long, at most 63 bytes in UTF-8!"));
    }

    userName = name;
    authPassword = auth;
    privPassword = priv;
    readWrite = ui->rbReadOnly->isChecked() ? 0 : 1;
    secuLevel = level;
    // Hash and cipher are stored at every level, including those that use neither.
    hash = ui->cbHash->currentIndex();
    cipher = ui->cbEncryption->currentIndex();
    accept();
}

void SnmpV3User::btn_rejected()
{
    reject();
}
