#pragma once
// "SNMP v3 user manage": lists the users of an SNMP v3 users item, adds one user or clears all
// of them on the device at once through the session, and on OK turns its table back into the
// item's list text.

#include "editors/GridOwner.h"
#include "editors/SnmpV3UserRecord.h"

#include <QDialog>
#include <QString>

namespace Ui {
class VekSnmpV3UserMng;
}

class VekSnmpV3UserMng : public QDialog
{
    Q_OBJECT
public:
    explicit VekSnmpV3UserMng(const QString& list, QWidget* parent = nullptr);
    ~VekSnmpV3UserMng() override;

    int networkMode = 0; // kept for the caller; the manager works the same in both
    GridSession* session = nullptr; // null: Add and Clear are refused
    QString userList; // the list given; replaced by the table's list on OK
    SnmpV3UserMap users; // the table: name to read/write

    // The table as list text, as OK writes it.
    QString tableListText() const { return writeSnmpV3UserList(users); }
    // True once a user was added or the users were cleared on the device: the table then shows
    // the device's users, whatever way the dialog is closed.
    bool deviceChanged() const { return changedOnDevice; }

    // Ignored while a request waits for the device, so the dialog stays until it answers.
    void reject() override;

public slots:
    void btnAdd();
    void btnClear();
    void btn_accepted();

private:
    void fillTable();
    void setBusy(bool busy);

    Ui::VekSnmpV3UserMng* ui;
    bool busy = false;
    bool changedOnDevice = false;
};
