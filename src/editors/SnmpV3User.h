#pragma once
// "Add SNMP v3 User": the name, rights, security level, hash, cipher and passwords of one user.
// OK checks the entries; a failed check shows why and ends the dialog as rejected.

#include "editors/SnmpV3UserRecord.h"

#include <QDialog>
#include <QString>

namespace Ui {
class SnmpV3User;
}

class SnmpV3User : public QDialog
{
    Q_OBJECT
public:
    explicit SnmpV3User(QWidget* parent = nullptr);
    ~SnmpV3User() override;

    // Valid once accepted. Passwords the security level does not use are empty.
    QString userName;
    QString authPassword;
    QString privPassword;
    int readWrite = 0;
    int secuLevel = SnmpAuthPriv;
    int hash = 0;
    int cipher = 0;

    SnmpV3UserRecord record() const;

public slots:
    void btn_accepted();
    void btn_rejected();
    void secuLevelChanged(int level);

private:
    void refuse(const QString& text);

    Ui::SnmpV3User* ui;
};
