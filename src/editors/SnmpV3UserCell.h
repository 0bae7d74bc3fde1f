#pragma once
// The value cell of an SNMP v3 users item (type 17): the user list text on a read-only line and a
// button that opens the user manager (VekSnmpV3UserMng). Network mode only.

#include "editors/VEKOneConfig.h"

#include <QString>
#include <QWidget>

namespace Ui {
class VekSnmpV3UserProperty;
}

class VekSnmpV3UserProperty : public QWidget, public ItemCell
{
    Q_OBJECT
public:
    explicit VekSnmpV3UserProperty(const QString& list, QWidget* parent = nullptr);
    ~VekSnmpV3UserProperty() override;

    // The list text as UTF-8.
    QByteArray cellValue() const override { return userList.toUtf8(); }

    void setUserList(const QString& list);

    int networkMode = 0; // 0: serial mode, where the users cannot be managed
    GridSession* session = nullptr;
    QString userList;

public slots:
    void btnEdit_Clicked();

private:
    Ui::VekSnmpV3UserProperty* ui;
};
