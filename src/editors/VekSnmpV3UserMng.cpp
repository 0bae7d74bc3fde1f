/*
 * Keeps a map of user names and access rights in step with a device and shows it as a table. Add
 * and Clear send their request through the session first and change the map only after it
 * succeeded, then rebuild the table from the map. While a request runs, the busy flag blocks
 * further requests and closing. The list text is rewritten only on OK, whereas changes on the
 * device are already made by then.
 */
#include "editors/VekSnmpV3UserMng.h"

#include "core/PromptService.h"
#include "editors/SnmpV3User.h"
#include "ui_VekSnmpV3UserMng.h"

#include <QPointer>

namespace {

constexpr int maxUsers = 5;

} // namespace

VekSnmpV3UserMng::VekSnmpV3UserMng(const QString& list, QWidget* parent)
    : QDialog(parent)
    , userList(list)
    , ui(new Ui::VekSnmpV3UserMng)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &VekSnmpV3UserMng::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &VekSnmpV3UserMng::reject);
    connect(ui->btnAddSnmpV3User, &QPushButton::clicked, this, &VekSnmpV3UserMng::btnAdd);
    connect(ui->btnClearSnmpV3User, &QPushButton::clicked, this, &VekSnmpV3UserMng::btnClear);
    users = readSnmpV3UserList(list);
    fillTable();
}

VekSnmpV3UserMng::~VekSnmpV3UserMng()
{
    delete ui;
}

// Rebuilds the table from the map, so each change to the map needs a call here. Dropping to zero
// rows first deletes the old items; the table owns the new ones.
void VekSnmpV3UserMng::fillTable()
{
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(0);
    table->setRowCount(int(users.size()));
    int row = 0;
    for (auto it = users.cbegin(); it != users.cend(); ++it, ++row) {
        table->setItem(row, 0, new QTableWidgetItem(it.value() ? tr("ReadWrite") : tr("ReadOnly")));
        table->setItem(row, 1, new QTableWidgetItem(it.key()));
    }
}

// Disabling the buttons is not enough, because Escape and the window's close button reach reject()
// without them; that is why the flag is kept as well.
void VekSnmpV3UserMng::setBusy(bool on)
{
    busy = on;
    ui->btnAddSnmpV3User->setEnabled(!on);
    ui->btnClearSnmpV3User->setEnabled(!on);
    ui->buttonBox->setEnabled(!on);
}

void VekSnmpV3UserMng::reject()
{
    if (!busy)
        QDialog::reject();
}

void VekSnmpV3UserMng::btnAdd()
{
    if (busy)
        return;
    // Counted by rows, so a user already listed is refused too: the device holds five at most.
    if (ui->tableWidget->rowCount() >= maxUsers) {
        showInfoBox(tr("Tip"), tr("Cannot add more than 5 users!"));
        return;
    }
    if (!session) {
        showInfoBox(tr("Error"), tr("Not a network configure!"));
        return;
    }

    // Both objects can be destroyed while the nested dialog runs, so guarded pointers are tested
    // before either is touched again.
    QPointer<VekSnmpV3UserMng> self(this);
    QPointer<SnmpV3User> dialog = new SnmpV3User(this);
    const int result = prompts().execDialog(dialog);
    if (!self || !dialog)
        return;
    if (result != QDialog::Accepted) {
        delete dialog;
        return;
    }
    QByteArray record = dialog->record().toBytes();
    delete dialog;
    // The key is what the device got: the record's name field.
    const QString name = snmpV3RecordName(record);
    // Read before the send, since the record is zeroed afterwards. A 1 in this byte is listed as
    // ReadWrite, other values as ReadOnly.
    const bool readWrite = record.at(161) == 1;

    QString error;
    setBusy(true);
    const bool ok = addSnmpV3User(session, record, error);
    // The record is a local, so it is wiped before the check for a destroyed dialog and on failure
    // too.
    record.fill('\0'); // holds the passwords
    if (!self)
        return;
    setBusy(false);
    if (!ok) {
        showInfoBox(tr("Error"), tr("Device add SNMP v3 user fail. ") + error);
        return;
    }
    changedOnDevice = true;
    users.insert(name, readWrite);
    fillTable();
}

void VekSnmpV3UserMng::btnClear()
{
    if (busy)
        return;
    if (!session) {
        showInfoBox(tr("Error"), tr("Not a network configure!"));
        return;
    }
    const QMessageBox::StandardButton answer = prompts().message(nullptr, QMessageBox::Information,
        tr("Confirm"), tr("Delete all SNMP v3 users? this operation cannot be undo."),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
    // Closing the question without an answer counts as a refusal, as Cancel does.
    if (answer != QMessageBox::Yes)
        return;

    QPointer<VekSnmpV3UserMng> self(this);
    QString error;
    setBusy(true);
    const bool ok = clearSnmpV3Users(session, error);
    // The dialog may be gone once the request returns; from here on members are used only if it
    // still exists.
    if (!self)
        return;
    setBusy(false);
    if (!ok) {
        showInfoBox(tr("Error"), tr("Device clear SNMP v3 user fail. ") + error);
        return;
    }
    changedOnDevice = true;
    users.clear();
    fillTable();
}

void VekSnmpV3UserMng::btn_accepted()
{
    userList = tableListText();
    accept();
}
