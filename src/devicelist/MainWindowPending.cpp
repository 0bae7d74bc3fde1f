// Main-window operations whose own parts are still to come: each keeps the window usable and
// does nothing harmful until its real implementation replaces it here.
#include "devicelist/MainWindow.h"

#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/Logging.h"
#include "ui_MainWindow.h"

#include <QProgressBar>
#include <QNetworkDatagram>
#include <QTreeWidgetItem>

void MainWindow::SetNewDevice() {}
void MainWindow::ConfigDevice() {}
void MainWindow::btnManualAddClick() {}
void MainWindow::configClick() {}
void MainWindow::toolAscii2Bin() {}
void MainWindow::toolXoauth2() {}

void MainWindow::readFileFromDevice(quint16, quint32, QProgressBar* bar)
{
    transferBuffer.clear();
    transferOk = false;
    if (bar)
        bar->hide();
}

void MainWindow::writeFileToDevice(quint16, QProgressBar* bar)
{
    transferOk = false;
    if (bar)
        bar->hide();
}

void MainWindow::showGroupDevices(int) {}
void MainWindow::updateDeviceRow(const QString&, DeviceEntry&) {}

void MainWindow::devCellClicked(int, int, int, int) {}
void MainWindow::devTreeItemClicked(QTreeWidgetItem* item, int)
{
    currentGroup = itemGroups.value(item, 0);
}
void MainWindow::dev_customContextMenuRequested(const QPoint&) {}
void MainWindow::btnRemoveClick() {}
void MainWindow::btnRemoveAllClick() {}

void MainWindow::devGroupAdd() {}
void MainWindow::devGroupEdit() {}
void MainWindow::devGroupDel() {}
void MainWindow::devGroupChanged(QTreeWidgetItem*) {}

void MainWindow::createLanguageMenu() {}
void MainWindow::loadItemTranslations() {}
void MainWindow::loadDeviceList() {}
void MainWindow::saveDeviceList() {}

void MainWindow::buildGroupTree()
{
    ui->treeDevGroup->clear();
    groupItems.clear();
    itemGroups.clear();
    rootItem = new QTreeWidgetItem(ui->treeDevGroup, QStringList{groupTable().names.value(0)});
    groupItems.insert(0, rootItem);
    itemGroups.insert(rootItem, 0);
}
