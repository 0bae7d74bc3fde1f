#include "editors/SnmpV3UserCell.h"

#include "core/PromptService.h"
#include "editors/VekSnmpV3UserMng.h"
#include "ui_VekSnmpV3UserProperty.h"

#include <QPointer>

VekSnmpV3UserProperty::VekSnmpV3UserProperty(const QString& list, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VekSnmpV3UserProperty)
{
    ui->setupUi(this);
    setUserList(list);
    connect(ui->btnModify, &QToolButton::clicked, this, &VekSnmpV3UserProperty::btnEdit_Clicked);
}

VekSnmpV3UserProperty::~VekSnmpV3UserProperty()
{
    delete ui;
}

void VekSnmpV3UserProperty::setUserList(const QString& list)
{
    userList = list;
    ui->snmpV3UserPropShow->setText(list);
}

void VekSnmpV3UserProperty::btnEdit_Clicked()
{
    if (networkMode == 0) {
        prompts().message(nullptr, QMessageBox::Information, tr("Tip"),
            tr("This property can only be modified in network configure mode."),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
        return;
    }
    QPointer<VekSnmpV3UserProperty> self(this);
    QPointer<VekSnmpV3UserMng> manager = new VekSnmpV3UserMng(userList, this);
    manager->networkMode = networkMode;
    manager->session = session;
    const int result = prompts().execDialog(manager);
    if (!self || !manager)
        return;
    // Users added or cleared are already on the device, so the cell follows the manager's table
    // even when it was closed without OK; the old text would name users the device no longer
    // has, or miss the new one.
    if (result == QDialog::Accepted)
        setUserList(manager->userList);
    else if (manager->deviceChanged())
        setUserList(manager->tableListText());
    delete manager;
}
