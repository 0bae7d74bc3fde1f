/*
 * Shows an address, mask and gateway as dotted text and takes them back only as a checked set. The
 * constructor unpacks 12 bytes into three numbers and fills the edits. OK parses the edits into
 * locals, tests them together and only then assigns the fields that value() packs again, so a
 * refused entry or Cancel leaves the fields untouched.
 */
#include "editors/VekFixIPEdit.h"

#include "core/AddressText.h"
#include "core/PromptService.h"
#include "ui_VekFixIPEdit.h"

#include <QtEndian>

namespace {

quint32 fieldAt(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// The top byte comes first: 0xC0A8010A becomes 192.168.1.10.
QString dottedText(quint32 v)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(v >> 24)
        .arg((v >> 16) & 0xFF)
        .arg((v >> 8) & 0xFF)
        .arg(v & 0xFF);
}

} // namespace

VekFixIPEdit::VekFixIPEdit(const QByteArray& value, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VekFixIPEdit)
{
    // Pads short input with zeros and, through the last argument, cuts long input, so the reads at
    // offsets 0, 4 and 8 stay inside the array.
    const QByteArray bytes = value.leftJustified(12, '\0', true);
    ipAddress = fieldAt(bytes, 0);
    netMask = fieldAt(bytes, 4);
    gateway = fieldAt(bytes, 8);

    ui->setupUi(this);
    ui->edtIP->setText(dottedText(ipAddress));
    ui->edtMask->setText(dottedText(netMask));
    ui->edtGateway->setText(dottedText(gateway));

    connect(ui->btnOk, &QPushButton::clicked, this, &VekFixIPEdit::btnOkClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &VekFixIPEdit::btnCancelClick);
}

VekFixIPEdit::~VekFixIPEdit()
{
    delete ui;
}

QByteArray VekFixIPEdit::value() const
{
    QByteArray out(12, '\0');
    qToBigEndian(ipAddress, out.data());
    qToBigEndian(netMask, out.data() + 4);
    qToBigEndian(gateway, out.data() + 8);
    return out;
}

void VekFixIPEdit::btnOkClick()
{
    // The setup dialogs' rule: four decimal parts, nothing else, and never 255.255.255.255.
    quint32 address = 0;
    quint32 mask = 0;
    quint32 gate = 0;
    if (!parseSetupIPv4(ui->edtIP->text(), &address)) {
        showInfoBox(tr("Warning"), tr("Invalid IP address."));
        return;
    }
    if (!parseSetupIPv4(ui->edtMask->text(), &mask)) {
        showInfoBox(tr("Warning"), tr("Invalid net mask."));
        return;
    }
    if (!parseSetupIPv4(ui->edtGateway->text(), &gate)) {
        showInfoBox(tr("Warning"), tr("Invalid gate way ip."));
        return;
    }
    if (((address ^ gate) & mask) != 0) {
        showInfoBox(tr("Warning"),
            tr("Invalid setting, IP address and gate way is not in the same network."));
        return;
    }
    ipAddress = address;
    netMask = mask;
    gateway = gate;
    accept();
}

void VekFixIPEdit::btnCancelClick()
{
    reject();
}
