// The device table: fill and row updates, status notes, the current device, the device menu,
// removal, and the device list's load and save.
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "devicelist/DeviceDatabase.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigItem.h"
#include "ui_MainWindow.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QDateTime>
#include <QHeaderView>
#include <QMenu>
#include <QStatusBar>
#include <QTableWidgetItem>
#include <vector>

namespace {

constexpr int kColumnFitRows = 50;

enum DeviceColumn {
    ColIPv4 = 0,
    ColIPv6,
    ColType,
    ColName,
    ColMac,
    ColSerial,
    ColVersion,
    ColUid,
    ColDate,
    ColTime,
    ColumnCount
};

// A device last heard longer ago than this no longer answers blink commands.
constexpr qint64 kBlinkWindowSecs = 1198;

QString macText(const QByteArray& mac)
{
    QByteArray six = mac.left(6);
    six.append(6 - six.size(), '\0');
    return QString::fromLatin1(six.toHex(':'));
}

// The row update of a late answer writes the pairs without leading zeros.
QString plainMacText(const QByteArray& mac)
{
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts << QString::number(i < mac.size() ? quint8(mac.at(i)) : 0, 16);
    return parts.join(QLatin1Char(':'));
}

QString deviceTypeText(const DeviceEntry& e)
{
    const auto& names = appConfig().DeviceTypeNames;
    const auto it = names.constFind(e.devType);
    QString text = it != names.cend() ? QString::fromUtf8(it.value()) : QString::number(e.devType);
    if (!e.devSubType.isEmpty())
        text += QLatin1Char(',') + QString::fromUtf8(e.devSubType);
    return text;
}

// The name bytes are the device's own, UTF-8 or GBK by the entry's flag, as the session reads
// them; the entry keeps the bytes as they came.
QString deviceNameText(const DeviceEntry& e)
{
    return decodeDeviceText(e.devName, e.utf8Names != 0);
}

QTableWidgetItem* newCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Rows are written with sorting off: a sorted table moves a row as soon as its sort cell changes,
// and the next cell would land in another device's row.
class SortingPause
{
public:
    explicit SortingPause(QTableWidget* table)
        : m_table(table)
        , m_was(table->isSortingEnabled())
    {
        m_table->setSortingEnabled(false);
    }
    ~SortingPause() { m_table->setSortingEnabled(m_was); }

private:
    QTableWidget* m_table;
    bool m_was;
};

} // namespace

QString MainWindow::credentialNotes(const DeviceEntry& e)
{
    QString notes;
    if (e.isFactoryPwd)
        notes += tr("Using factory default password.");
    if (e.sameWithPrev)
        notes += tr("Using previous certificates.");
    if (e.isPrevPwd)
        notes += tr("Using previous password.");
    return notes;
}

bool MainWindow::deviceStatusNote(DeviceEntry& e, QColor& colour)
{
    if (e.version < 2) {
        e.hint = tr("Device version cannot configure by this tool.");
        colour = QColor(163, 163, 163);
        return true;
    }
    if (e.isNew) {
        e.hint = tr("New device.");
        colour = QColor(158, 255, 93);
        return true;
    }
    if (e.timeOutOfSync) {
        e.hint = tr("The device time difference is too large, the battery may be exhausted.\r\n"
                    "Replace the battery, or synchronize time again before configure.");
        colour = QColor(255, 80, 50);
        return true;
    }
    if (e.sameWithCurrent || e.sameWithPrev) {
        e.hint = credentialNotes(e);
        if (e.isFactoryPwd) {
            colour = QColor(255, 245, 112);
            return true;
        }
        if (e.sameWithPrev || e.isPrevPwd) {
            colour = QColor(101, 255, 255);
            return true;
        }
        return false;
    }
    e.hint = tr("Configure certificate is not for us.");
    colour = QColor(218, 218, 218);
    return true;
}

int MainWindow::findDeviceRow(const QString& uid) const
{
    const QTableWidget* t = ui->tableDevice;
    for (int row = 0; row < t->rowCount(); ++row) {
        const QTableWidgetItem* item = t->item(row, ColUid);
        if (item && item->text() == uid)
            return row;
    }
    return -1;
}

void MainWindow::clearCurrentDevice()
{
    currentDevice = nullptr;
    currentRow = -1;
    currentUid.clear();
    ui->btnFirst->setEnabled(false);
    ui->btnDeviceConfigure->setEnabled(false);
    ui->btnSyncTime->hide();
}

void MainWindow::showGroupDevices(int group)
{
    QTableWidget* t = ui->tableDevice;
    {
        SortingPause pause(t);
        t->setRowCount(0);

        // New and configurable devices go first, the others after them in key order; the rows
        // are placed in one pass rather than inserted one by one.
        std::vector<std::pair<const QString*, DeviceEntry*>> first, rest;
        for (auto& [key, e] : devices) {
            if (e.groupID != group)
                continue;
            const bool ahead = e.isNew || (e.version >= 2 && (e.sameWithCurrent || e.sameWithPrev));
            (ahead ? first : rest).emplace_back(&key, &e);
        }
        const int rows = int(first.size() + rest.size());
        t->setRowCount(rows);
        int row = 0;
        auto place = [&](const QString& key, DeviceEntry& e) {
            QColor colour;
            const bool coloured = deviceStatusNote(e, colour);
            const QBrush background(colour); // one for the row's cells, not one per cell
            const QString texts[ColumnCount] = { e.ipv4, e.ipv6, deviceTypeText(e),
                deviceNameText(e), macText(e.mac), QString::fromUtf8(e.devSerial),
                QString::number(e.version), key, e.dateText, e.deviceTimeText };
            for (int c = 0; c < ColumnCount; ++c) {
                QTableWidgetItem* item = newCell(texts[c]);
                if (coloured)
                    item->setBackground(background);
                if (c == ColIPv4 && !e.hint.isEmpty())
                    item->setToolTip(e.hint);
                t->setItem(row, c, item);
            }
            ++row;
        };
        // Each of these went to row 0 in its turn, so the last one ends on top.
        for (auto it = first.rbegin(); it != first.rend(); ++it)
            place(*it->first, *it->second);
        for (const auto& [key, e] : rest)
            place(*key, *e);
        if (rows > 0) {
            // Measuring every cell of a big group costs more than filling it; the rows around
            // the visible ones decide the widths, and the columns stay resizable.
            t->horizontalHeader()->setResizeContentsPrecision(kColumnFitRows);
            t->resizeColumnsToContents();
        }
    } // sorting back on re-sorts by the header's indicator
}

void MainWindow::updateDeviceRow(const QString& key, DeviceEntry& entry)
{
    // The table shows one group; a late answer of another group's device has no row here.
    if (entry.groupID != currentGroup)
        return;
    QTableWidget* t = ui->tableDevice;
    SortingPause pause(t);
    int row = findDeviceRow(key);
    if (row < 0) {
        row = t->rowCount();
        t->insertRow(row);
        for (int c = 0; c < ColumnCount; ++c)
            t->setItem(row, c, newCell(QString()));
    }
    QColor colour;
    const bool coloured = deviceStatusNote(entry, colour);
    auto write = [&](int column, const QString& text) {
        QTableWidgetItem* item = t->item(row, column);
        if (!item) {
            item = newCell(QString());
            t->setItem(row, column, item);
        }
        item->setText(text);
        // An entry whose note lost its colour must not keep the old one.
        item->setBackground(coloured ? QBrush(colour) : QBrush());
        return item;
    };
    if (!entry.ipv4.isEmpty()) {
        write(ColIPv4, entry.ipv4)->setToolTip(entry.hint);
    }
    if (!entry.ipv6.isEmpty())
        write(ColIPv6, entry.ipv6);
    write(ColType, deviceTypeText(entry));
    write(ColName, deviceNameText(entry));
    write(ColMac, plainMacText(entry.mac));
    write(ColSerial, QString::fromUtf8(entry.devSerial));
    write(ColVersion, QString::number(entry.version));
    write(ColUid, key);
}

void MainWindow::devCellClicked(int row, int, int, int)
{
    const QTableWidgetItem* uidItem = row >= 0 ? ui->tableDevice->item(row, ColUid) : nullptr;
    if (!uidItem)
        return;
    currentRow = row;
    currentUid = uidItem->text();
    const auto it = devices.find(currentUid);
    if (it == devices.end()) {
        currentDevice = nullptr;
        ui->btnFirst->setEnabled(false);
        ui->btnDeviceConfigure->setEnabled(false);
        ui->btnSyncTime->hide();
        return;
    }
    currentDevice = &it->second;
    const DeviceEntry& e = it->second;
    ui->btnFirst->setEnabled(e.isNew);
    ui->btnDeviceConfigure->setEnabled(e.version >= 2 && (e.sameWithCurrent || e.sameWithPrev));
    ui->btnSyncTime->setVisible(e.timeOutOfSync);
}

void MainWindow::devTreeItemClicked(QTreeWidgetItem* item, int)
{
    const auto it = itemGroups.constFind(item);
    if (it == itemGroups.cend() || it.value() == currentGroup)
        return;
    currentGroup = it.value();
    showGroupDevices(currentGroup);
    if (ui->tableDevice->rowCount() > 0)
        devCellClicked(0, 0, -1, -1);
}

QAction* MainWindow::addMenuCommand(QMenu* menu, const QString& text, void (MainWindow::*command)())
{
    QAction* action = menu->addAction(text);
    // Queued: the command may wait for an answer or a box, and the menu, which is still inside
    // its click handling when the action triggers, may be deleted while that wait runs.
    connect(action, &QAction::triggered, this, command, Qt::QueuedConnection);
    return action;
}

void MainWindow::dev_customContextMenuRequested(const QPoint&)
{
    QTableWidget* t = ui->tableDevice;
    const int row = t->currentRow();
    if (row < 0 || !t->item(row, ColIPv4))
        return;
    devCellClicked(row, 0, -1, -1);
    if (!currentDevice)
        return;

    auto* menu = new QMenu(t);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    if (currentDevice->isNew) {
        addMenuCommand(menu, tr("First setup"), &MainWindow::SetNewDevice);
    } else {
        addMenuCommand(menu, tr("Configure"), &MainWindow::ConfigDevice);
        if (currentDevice->timeOutOfSync)
            addMenuCommand(menu, tr("Sync time"), &MainWindow::syncTimeClick);
        const qint64 now = clock ? clock() : QDateTime::currentSecsSinceEpoch();
        const bool heard = !(currentDevice->lastHeard + kBlinkWindowSecs < now);
        QAction* blink = addMenuCommand(menu, tr("Blink"), &MainWindow::udpDevBlink);
        QAction* stop = addMenuCommand(menu, tr("Stop blink"), &MainWindow::udpDevStopBlink);
        blink->setEnabled(heard);
        stop->setEnabled(heard);
    }
    menu->popup(QCursor::pos());
}

bool MainWindow::refuseWhileBusy()
{
    if (!udpBusy())
        return false;
    // A search or command may hold a reference to the entry that would go.
    statusBar()->showMessage(tr("Wait until the search or the command has finished."), 5000);
    return true;
}

void MainWindow::btnRemoveClick()
{
    QTableWidget* t = ui->tableDevice;
    if (t->rowCount() == 0 || currentUid.isEmpty() || !currentDevice)
        return;
    if (refuseWhileBusy())
        return;
    // By UID, not by the remembered row: sorting moves rows under it.
    const QString uid = currentUid;
    if (findDeviceRow(uid) < 0)
        return; // the current device is not one of the rows shown
    const QString name = deviceNameText(*currentDevice);
    if (prompts().message(nullptr, QMessageBox::Information, tr("Confirm"),
            tr("Delete device %1?").arg(name), QMessageBox::Yes | QMessageBox::Cancel,
            QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (refuseWhileBusy())
        return; // started while the question was open
    const auto it = devices.find(uid);
    if (it == devices.end())
        return;
    const int row = findDeviceRow(uid);
    currentDevice = nullptr;
    devices.erase(it);
    if (row >= 0)
        t->removeRow(row);
    if (t->rowCount() > 0) {
        const int next = qMax(0, row - 1);
        t->setCurrentCell(next, 0);
        devCellClicked(next, 0, -1, -1);
    } else {
        clearCurrentDevice();
    }
}

void MainWindow::btnRemoveAllClick()
{
    QTableWidget* t = ui->tableDevice;
    if (t->rowCount() == 0)
        return;
    if (refuseWhileBusy())
        return;
    if (prompts().message(nullptr, QMessageBox::Information, tr("Confirm"),
            tr("Delete all device in this group?"), QMessageBox::Yes | QMessageBox::Cancel,
            QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (refuseWhileBusy())
        return;
    QStringList shown;
    for (int row = 0; row < t->rowCount(); ++row)
        if (const QTableWidgetItem* item = t->item(row, ColUid))
            shown << item->text();
    // Rows first: removing them one by one would make each next one's device current just
    // before it is erased.
    clearCurrentDevice();
    t->setRowCount(0);
    for (const QString& uid : shown)
        devices.erase(uid);
    clearCurrentDevice();
}

void MainWindow::loadDeviceList()
{
    if (udpBusy())
        return; // only the constructor loads, before any search
    readDeviceList(deviceDatabasePath(), appConfig().rawMachineId, devices);
}

void MainWindow::saveDeviceList()
{
    const QString path = deviceDatabasePath();
    if (!writeDeviceList(path, appConfig().rawMachineId, devices))
        showInfoAndStatus(
            tr("Cannot save file %1, make sure you have write privilege int the directory.")
                .arg(path),
            tr("Error"));
}
