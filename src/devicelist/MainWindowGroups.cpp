// The group tree: building it from the group table, adding, renaming and deleting groups, and
// moving the current device into the group it is dropped on.
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "devicelist/DeviceDatabase.h"
#include "devicelist/MainWindow.h"
#include "devicelist/TEditGroup.h"
#include "ui_MainWindow.h"

#include <QQueue>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

QString groupNameOr(const GroupTable& groups, int id)
{
    const auto it = groups.names.constFind(id);
    return it != groups.names.cend() ? it.value() : QStringLiteral("[Error]");
}

} // namespace

int nextGroupId(const GroupTable& groups)
{
    const int m = groups.highestId;
    const int n = int(groups.names.size());
    // Ids freed by deletions are used again, lowest first.
    if (m >= n && m > 0) {
        for (int i = 1; i <= m; ++i)
            if (!groups.names.contains(i))
                return i;
    }
    return m + 1;
}

void MainWindow::buildGroupTree()
{
    QTreeWidget* tree = ui->treeDevGroup;
    tree->clear();
    groupItems.clear();
    itemGroups.clear();
    tree->setColumnCount(1);

    const GroupTable& groups = groupTable();
    rootItem = new QTreeWidgetItem(tree, QStringList { groupNameOr(groups, 0) });
    groupItems.insert(0, rootItem);
    itemGroups.insert(rootItem, 0);

    QQueue<int> queue;
    queue.enqueue(0);
    while (!queue.isEmpty()) {
        const int id = queue.dequeue();
        QTreeWidgetItem* parent = groupItems.value(id);
        if (!parent)
            continue;
        for (const int child : groups.children.value(id)) {
            // A hand-edited list may name a group under two parents or close a cycle: each group
            // gets one item, at its first place in the walk, so the walk ends.
            if (groupItems.contains(child))
                continue;
            auto* item = new QTreeWidgetItem(parent, QStringList { groupNameOr(groups, child) });
            groupItems.insert(child, item);
            itemGroups.insert(item, child);
            queue.enqueue(child);
        }
    }
}

void MainWindow::saveGroupList()
{
    const QString path = deviceDatabasePath();
    if (!writeGroupList(path, groupTable(), tr("(empty)")))
        showInfoAndStatus(
            tr("Cannot save file %1, make sure you have write privilege int the directory.")
                .arg(path),
            tr("Error"));
}

void MainWindow::devGroupAdd()
{
    QTreeWidgetItem* current = ui->treeDevGroup->currentItem();
    if (!current)
        return;
    const QString text = current->text(0);
    const auto found = itemGroups.constFind(current);
    if (found == itemGroups.cend())
        return;
    const int parent = found.value();
    GroupTable& groups = groupTable();
    const int id = nextGroupId(groups);

    auto* dlg = new TEditGroup(this);
    dlg->groupId = id;
    dlg->groupName.clear();
    dlg->actionText = tr("Add group under \"%1\"").arg(text);
    dlg->showFields();
    if (prompts().execDialog(dlg) == QDialog::Accepted) {
        const QString name = dlg->groupName;
        groups.highestId = qMax(groups.highestId, id);
        groups.addPair(parent, id);
        groups.nameIfUnnamed(id, name);
        auto* item = new QTreeWidgetItem(current, QStringList { name });
        if (!groupItems.contains(id))
            groupItems.insert(id, item);
        if (!itemGroups.contains(item))
            itemGroups.insert(item, id);
        current->setExpanded(true);
        saveGroupList();
    }
    delete dlg;
}

void MainWindow::devGroupEdit()
{
    QTreeWidgetItem* current = ui->treeDevGroup->currentItem();
    if (!current)
        return;
    const QString text = current->text(0);
    const auto found = itemGroups.constFind(current);
    if (found == itemGroups.cend())
        return;
    const int id = found.value();

    auto* dlg = new TEditGroup(this);
    dlg->groupId = id;
    dlg->groupName = text;
    dlg->actionText = tr("Modify group ") + text;
    dlg->showFields();
    if (prompts().execDialog(dlg) == QDialog::Accepted && dlg->groupName != text) {
        current->setText(0, dlg->groupName);
        GroupTable& groups = groupTable();
        if (groups.names.contains(id))
            groups.names[id] = dlg->groupName;
        saveGroupList();
    }
    delete dlg;
}

bool MainWindow::groupHoldsDevices(int id) const
{
    return std::any_of(
        devices.cbegin(), devices.cend(), [id](const auto& kv) { return kv.second.groupID == id; });
}

void MainWindow::devGroupDel()
{
    QTreeWidgetItem* current = ui->treeDevGroup->currentItem();
    if (!current || current == rootItem)
        return;
    if (current->childCount() > 0) {
        showInfoAndStatus(tr("Has sub nodes, cannot delete!"), tr("Tip"));
        return;
    }
    // Every known device counts, not only the rows shown: the table may show another group, and a
    // device left with a deleted id would turn up in the next group that gets the id.
    const auto found = itemGroups.constFind(current);
    if (found != itemGroups.cend() && groupHoldsDevices(found.value())) {
        showInfoAndStatus(tr("Device list of this group is not empty,cannot delete!"), tr("Tip"));
        return;
    }
    const QString text = current->text(0);
    if (prompts().message(nullptr, QMessageBox::Information, tr("Please confirm"),
            tr("Delete group %1?").arg(text), QMessageBox::Yes | QMessageBox::Cancel,
            QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    const auto again = itemGroups.constFind(current);
    if (again == itemGroups.cend())
        return;
    const int id = again.value();
    if (groupHoldsDevices(id)) {
        showInfoAndStatus(tr("Device list of this group is not empty,cannot delete!"), tr("Tip"));
        return;
    }
    QTreeWidgetItem* parentItem = current->parent();
    itemGroups.remove(current);
    groupItems.remove(id);
    delete current;

    GroupTable& groups = groupTable();
    groups.names.remove(id);
    // Every pair of the id goes: a second listing of it (hand-edited file) would otherwise bring
    // the group back nameless at the next start. Pairs under it can only be such second listings
    // of groups shown elsewhere, since the item had no children.
    groups.children.remove(id);
    for (auto it = groups.children.begin(); it != groups.children.end();) {
        it.value().removeAll(id);
        if (it.value().isEmpty())
            it = groups.children.erase(it);
        else
            ++it;
    }
    int highest = 0;
    for (const QList<int>& kids : std::as_const(groups.children))
        for (const int child : kids)
            highest = qMax(highest, child);
    groups.highestId = highest;
    saveGroupList();

    // A device added by address goes into the shown group, which must not be a deleted one.
    if (currentGroup == id && parentItem)
        devTreeItemClicked(parentItem, 0);
}

void MainWindow::devGroupChanged(QTreeWidgetItem* item)
{
    const auto target = itemGroups.constFind(item);
    if (target == itemGroups.cend()) {
        logDetail("Drop tree item no found.\r\n");
        return;
    }
    // The device that moves is the current one: pressing its row to start the drag made it so.
    const auto it = devices.find(currentUid);
    if (it == devices.end()) {
        logDetail("UID %s not found in device list.\r\n", currentUid.toUtf8().constData());
        return;
    }
    it->second.groupID = target.value();
    showGroupDevices(currentGroup);
}
