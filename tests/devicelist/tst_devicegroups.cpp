// Device groups: the id a new group gets, the tree built from a damaged list, adding, renaming
// and deleting groups through TEditGroup, and the drop of a device onto a group.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/Logging.h"
#include "core/MachineId.h"
#include "devicelist/DeviceDatabase.h"
#include "devicelist/DragTableWidget.h"
#include "devicelist/DropTreeWidget.h"
#include "devicelist/MainWindow.h"
#include "devicelist/TEditGroup.h"
#include "ui_MainWindow.h"
#include "ui_TEditGroup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <cstdio>

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

DeviceEntry device(int n, int group)
{
    DeviceEntry e;
    e.UID[15] = char(n);
    e.groupID = group;
    e.version = 2;
    e.sameWithCurrent = 1;
    e.devName = QByteArray("dev") + QByteArray::number(n);
    return e;
}

// "parent:id:name" per element, in file order.
QStringList groupListInFile(const QString& path)
{
    QSettings s(path, QSettings::IniFormat);
    QStringList rows;
    const int n = s.beginReadArray(QStringLiteral("GroupList"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        rows << QStringLiteral("%1:%2:%3")
                    .arg(s.value("parentid").toString(), s.value("id").toString(),
                        s.value("name").toString());
    }
    s.endArray();
    return rows;
}

// Each group's path in the tree, depth first: "root/a/b".
void collectPaths(QTreeWidgetItem* item, const QString& prefix, QStringList& out)
{
    const QString path = prefix.isEmpty() ? item->text(0) : prefix + '/' + item->text(0);
    out << path;
    for (int i = 0; i < item->childCount(); ++i)
        collectPaths(item->child(i), path, out);
}

void sendDrag(
    QWidget* target, QEvent::Type type, const QPoint& pos, const QMimeData* mime, bool* accepted)
{
    if (type == QEvent::DragEnter) {
        QDragEnterEvent ev(
            pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        ev.setAccepted(false);
        QApplication::sendEvent(target, &ev);
        *accepted = ev.isAccepted();
    } else if (type == QEvent::DragMove) {
        QDragMoveEvent ev(
            pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        ev.setAccepted(false);
        QApplication::sendEvent(target, &ev);
        *accepted = ev.isAccepted();
    } else {
        // The toolkit delivers a drop only to a widget that accepted the drag's entry.
        QDragEnterEvent enter(
            pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent ev(
            QPointF(pos), Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        ev.setAccepted(false);
        QApplication::sendEvent(target, &ev);
        *accepted = ev.isAccepted();
    }
}

} // namespace

class TestDeviceGroups : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    // What the group-name dialog does when it runs: the name typed, or "<cancel>".
    QStringList typedNames;
    QStringList dialogTexts; // "id line|action line|name field" per run
    QString db() const { return dir->filePath(QStringLiteral("quorin.db")); }

    void addGroup(int parent, int id, const QString& name)
    {
        GroupTable& g = groupTable();
        g.addPair(parent, id);
        g.names.insert(id, name);
        g.highestId = qMax(g.highestId, id);
    }
    void makeWindow()
    {
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        rec->clear();
    }
    QTreeWidgetItem* item(int id) const { return w->groupItems.value(id); }
    void select(int id) { w->ui->treeDevGroup->setCurrentItem(item(id)); }
    QStringList treePaths() const
    {
        QStringList out;
        collectPaths(w->rootItem, QString(), out);
        return out;
    }
    int runDialog(QDialog* dlg)
    {
        if (dlg->objectName() == QLatin1String("Login")) {
            dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd1"))->setText(QString());
            dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return dlg->result();
        }
        auto* edit = qobject_cast<TEditGroup*>(dlg);
        if (!edit)
            return int(QDialog::Rejected);
        dialogTexts << edit->ui->lbSSID->text() + '|' + edit->ui->lbAction->text() + '|'
                + edit->ui->edtSSName->text();
        const QString typed
            = typedNames.isEmpty() ? QStringLiteral("<cancel>") : typedNames.takeFirst();
        if (typed == QLatin1String("<cancel>")) {
            edit->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        } else {
            edit->ui->edtSSName->setText(typed);
            edit->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        }
        return dlg->result();
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        rec = std::make_unique<PromptRecorder>();
        rec->dialogHandler = [this](QDialog* dlg) { return runDialog(dlg); };
        typedNames.clear();
        dialogTexts.clear();
    }
    void cleanup()
    {
        w.reset();
        rec.reset();
    }

    void nextId_data()
    {
        QTest::addColumn<QList<int>>("named"); // ids with a name besides the root
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("next");
        QTest::newRow("1,2,3") << QList<int> { 1, 2, 3 } << 3 << 4;
        QTest::newRow("2 deleted") << QList<int> { 1, 3 } << 3 << 2;
        QTest::newRow("3 deleted") << QList<int> { 1, 2 } << 2 << 3;
        QTest::newRow("none") << QList<int> {} << 0 << 1;
        QTest::newRow("only 2") << QList<int> { 2 } << 2 << 1;
        QTest::newRow("1,2,3 under highest 5") << QList<int> { 1, 2, 3 } << 5 << 4;
    }
    void nextId()
    {
        QFETCH(QList<int>, named);
        QFETCH(int, highest);
        QFETCH(int, next);
        GroupTable g;
        g.names.insert(0, "root");
        for (int id : named)
            g.names.insert(id, QString::number(id));
        g.highestId = highest;
        QCOMPARE(nextGroupId(g), next);
    }

    void damagedListBuildsAFiniteTree()
    {
        addGroup(0, 1, "one");
        addGroup(0, 2, "two");
        addGroup(1, 3, "three");
        groupTable().addPair(3, 1); // a cycle back to 1
        groupTable().addPair(2, 3); // 3 a second time, under another parent
        addGroup(7, 8, "eight"); // 7 is nowhere under the root
        groupTable().addPair(0, 4); // no name
        makeWindow();
        QCOMPARE(treePaths(),
            (QStringList { "Devices found", "Devices found/one", "Devices found/one/three",
                "Devices found/two", "Devices found/[Error]" }));
        QCOMPARE(w->groupItems.size(), 5);
        QCOMPARE(w->itemGroups.size(), 5);
        QVERIFY(!w->groupItems.contains(8));
        for (auto it = w->groupItems.cbegin(); it != w->groupItems.cend(); ++it)
            QCOMPARE(w->itemGroups.value(it.value()), it.key());
    }

    void addTakesTheLowestFreeId()
    {
        addGroup(0, 1, "one");
        addGroup(0, 2, "two");
        addGroup(0, 3, "three");
        makeWindow();
        select(1);
        typedNames = { "four" };
        w->devGroupAdd();
        QCOMPARE(dialogTexts.last(), QStringLiteral("Device group id：4|Add group under \"one\"|"));
        QVERIFY(item(4));
        QCOMPARE(item(4)->parent(), item(1));
        QCOMPARE(item(1)->child(item(1)->childCount() - 1), item(4));
        QCOMPARE(groupTable().highestId, 4);
        QCOMPARE(
            groupListInFile(db()), (QStringList { "0:1:one", "0:2:two", "0:3:three", "1:4:four" }));

        // Delete 2: the highest stays 4 and 2 is the next one given.
        select(2);
        rec->buttonAnswers = { QMessageBox::Yes };
        w->devGroupDel();
        QVERIFY(!item(2));
        QCOMPARE(groupTable().highestId, 4);
        select(0);
        typedNames = { "again" };
        w->devGroupAdd();
        QCOMPARE(dialogTexts.last(),
            QStringLiteral("Device group id：2|Add group under \"Devices found\"|"));
        QCOMPARE(item(2)->parent(), w->rootItem);
        // A new group goes last under its parent, in the tree and in the file.
        QCOMPARE(groupListInFile(db()),
            (QStringList { "0:1:one", "0:3:three", "0:2:again", "1:4:four" }));
    }

    void deletingTheHighestLowersIt()
    {
        addGroup(0, 1, "one");
        makeWindow();
        select(1);
        rec->buttonAnswers = { QMessageBox::Yes };
        w->devGroupDel();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts[0].title, QStringLiteral("Please confirm"));
        QCOMPARE(rec->prompts[0].text, QStringLiteral("Delete group one?"));
        QCOMPARE(groupTable().highestId, 0);
        QCOMPARE(groupListInFile(db()), QStringList());
        select(0);
        typedNames = { "new" };
        w->devGroupAdd();
        QVERIFY(dialogTexts.last().startsWith(QStringLiteral("Device group id：1|")));
    }

    void nameDialogRules()
    {
        makeWindow();
        auto* dlg = new TEditGroup(w.get());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Device group"));
        QCOMPARE(dlg->size(), QSize(271, 138));
        dlg->groupId = 9;
        dlg->groupName = QStringLiteral("old");
        dlg->actionText = QStringLiteral("Modify group old");
        dlg->showFields();
        QCOMPARE(dlg->ui->lbSSID->text(), QStringLiteral("Device group id：9"));
        QCOMPARE(dlg->ui->lbAction->text(), QStringLiteral("Modify group old"));
        QCOMPARE(dlg->ui->edtSSName->text(), QStringLiteral("old"));
        dlg->setResult(-1);
        dlg->ui->edtSSName->clear();
        dlg->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg->result(), -1); // still open
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts[0].title, QStringLiteral("Information"));
        QCOMPARE(rec->prompts[0].text, QStringLiteral("Device group name required!"));
        QCOMPARE(dlg->groupName, QStringLiteral("old"));
        dlg->ui->edtSSName->setText(QStringLiteral("new name"));
        dlg->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(dlg->groupName, QStringLiteral("new name"));
        delete dlg;

        // Empty name, then Cancel: nothing is added.
        select(0);
        rec->clear();
        typedNames = { "", "<cancel>" };
        rec->dialogHandler = [this](QDialog* d) {
            auto* edit = qobject_cast<TEditGroup*>(d);
            d->setResult(-1);
            while (d->result() == -1 && !typedNames.isEmpty()) {
                const QString typed = typedNames.takeFirst();
                if (typed == QLatin1String("<cancel>")) {
                    edit->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
                } else {
                    edit->ui->edtSSName->setText(typed);
                    edit->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
                }
            }
            return d->result();
        };
        w->devGroupAdd();
        QCOMPARE(rec->texts().count(QStringLiteral("Device group name required!")), 1);
        QCOMPARE(w->rootItem->childCount(), 0);
        QCOMPARE(groupTable().names.size(), 1);
        QVERIFY(!QFile::exists(db()));
    }

    void rename()
    {
        addGroup(0, 1, "Pumps");
        makeWindow();
        select(1);
        typedNames = { "Pumps" };
        w->devGroupEdit();
        QCOMPARE(dialogTexts.last(), QStringLiteral("Device group id：1|Modify group Pumps|Pumps"));
        QVERIFY(!QFile::exists(db())); // same text: nothing written

        typedNames = { "pumps" };
        w->devGroupEdit();
        QCOMPARE(item(1)->text(0), QStringLiteral("pumps"));
        QCOMPARE(groupTable().names.value(1), QStringLiteral("pumps"));
        QCOMPARE(groupListInFile(db()), QStringList { "0:1:pumps" });

        const QByteArray before = fileHash(db());
        typedNames = { "<cancel>" };
        w->devGroupEdit();
        QCOMPARE(item(1)->text(0), QStringLiteral("pumps"));
        QCOMPARE(fileHash(db()), before);

        // The root can be renamed for this run; it is never written.
        select(0);
        typedNames = { "All" };
        w->devGroupEdit();
        QCOMPARE(w->rootItem->text(0), QStringLiteral("All"));
        QCOMPARE(groupListInFile(db()), QStringList { "0:1:pumps" });
    }

    void deleteRefusals()
    {
        addGroup(0, 1, "parent");
        addGroup(1, 2, "child");
        addGroup(0, 3, "holds a device");
        addGroup(0, 4, "empty");
        makeWindow();
        w->devices[device(1, 3).uidText()] = device(1, 3);
        w->devices[device(2, 0).uidText()] = device(2, 0);

        // Root, or no selection: silently nothing.
        select(0);
        w->devGroupDel();
        w->ui->treeDevGroup->setCurrentItem(nullptr);
        w->devGroupDel();
        QVERIFY(rec->prompts.isEmpty());

        select(1);
        w->devGroupDel();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts[0].title, QStringLiteral("Tip"));
        QCOMPARE(rec->prompts[0].text, QStringLiteral("Has sub nodes, cannot delete!"));

        // The table shows the root's device, the group to delete holds another one: refused,
        // so the device is not left in a group that a later one could take over.
        w->devTreeItemClicked(item(4), 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 0);
        w->devTreeItemClicked(w->rootItem, 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 1);
        w->devTreeItemClicked(item(4), 0);
        rec->clear();
        select(3);
        rec->buttonAnswers = { QMessageBox::Yes };
        w->devGroupDel();
        QCOMPARE(
            rec->texts(), QStringList { "Device list of this group is not empty,cannot delete!" });
        QVERIFY(item(3));
        QVERIFY(groupTable().names.contains(3));

        // Cancel keeps the empty group.
        rec->clear();
        select(4);
        rec->buttonAnswers = { QMessageBox::Cancel };
        w->devGroupDel();
        QCOMPARE(rec->texts(), QStringList { "Delete group empty?" });
        QVERIFY(item(4));
        QVERIFY(!QFile::exists(db()));

        // Deleting the shown group shows its parent's devices, so a device added now lands in a
        // group that exists.
        rec->buttonAnswers = { QMessageBox::Yes };
        w->devGroupDel();
        QVERIFY(!item(4));
        QCOMPARE(w->currentGroup, 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 1);
        QCOMPARE(groupListInFile(db()),
            (QStringList { "0:1:parent", "0:3:holds a device", "1:2:child" }));
    }

    void deleteDropsEveryListingOfTheGroup()
    {
        addGroup(0, 1, "a");
        addGroup(0, 2, "b");
        addGroup(0, 3, "twice");
        groupTable().addPair(2, 3); // hand-edited: 3 also under 2
        makeWindow();
        QCOMPARE(item(2)->childCount(), 0);
        select(3);
        rec->buttonAnswers = { QMessageBox::Yes };
        w->devGroupDel();
        QCOMPARE(groupListInFile(db()), (QStringList { "0:1:a", "0:2:b" }));
        QCOMPARE(groupTable().highestId, 2);
    }

    void dropTreeAcceptsOnlyDeviceData()
    {
        DropTreeWidget tree;
        auto* a = new QTreeWidgetItem(&tree, QStringList { "Devices found" });
        auto* b = new QTreeWidgetItem(a, QStringList { "five" });
        tree.expandAll();
        tree.resize(300, 300);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QVERIFY(tree.acceptDrops());
        QVERIFY(tree.showDropIndicator());
        QSignalSpy spy(&tree, &DropTreeWidget::DeviceDropIn);
        QWidget* vp = tree.viewport();
        const QPoint onB = tree.visualItemRect(b).center();
        const QPoint below(10, tree.visualItemRect(b).bottom() + 60);

        QMimeData other;
        other.setText(QStringLiteral("r1c3"));
        bool accepted = true;
        sendDrag(vp, QEvent::DragEnter, onB, &other, &accepted);
        QVERIFY(!accepted);
        sendDrag(vp, QEvent::DragMove, onB, &other, &accepted);
        QVERIFY(!accepted);
        sendDrag(vp, QEvent::Drop, onB, &other, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(spy.count(), 0);

        std::unique_ptr<QMimeData> device(makeMoveDevMimeData(QStringLiteral("00:02:03:0a:0b:01")));
        sendDrag(vp, QEvent::DragEnter, onB, device.get(), &accepted);
        QVERIFY(accepted);
        sendDrag(vp, QEvent::DragMove, onB, device.get(), &accepted);
        QVERIFY(accepted);
        sendDrag(vp, QEvent::Drop, below, device.get(), &accepted);
        QVERIFY(!accepted);
        QCOMPARE(spy.count(), 0);

        FILE* log = std::tmpfile();
        QVERIFY(log);
        setDiagnosticStream(log);
        sendDrag(vp, QEvent::Drop, onB, device.get(), &accepted);
        setDiagnosticStream(nullptr);
        QVERIFY(accepted);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QTreeWidgetItem*>(), b);
        std::rewind(log);
        char line[256] = {};
        const size_t n = std::fread(line, 1, sizeof(line) - 1, log);
        std::fclose(log);
        // Printed whatever the log level.
        QCOMPARE(QByteArray(line, int(n)), QByteArray("Drop 00:02:03:0a:0b:01 into five\r\n"));
    }

    void dropMovesTheCurrentDevice()
    {
        addGroup(0, 5, "five");
        makeWindow();
        const DeviceEntry one = device(1, 0), two = device(2, 0);
        w->devices[one.uidText()] = one;
        w->devices[two.uidText()] = two;
        w->devTreeItemClicked(item(5), 0);
        w->devTreeItemClicked(w->rootItem, 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 2);
        const int row = w->findDeviceRow(two.uidText());
        w->ui->tableDevice->setCurrentCell(row, 4);
        QCOMPARE(w->currentUid, two.uidText());

        // Onto its own group: stays, the table is only refilled.
        w->devGroupChanged(w->rootItem);
        QCOMPARE(w->devices.at(two.uidText()).groupID, 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 2);

        w->devGroupChanged(item(5));
        QCOMPARE(w->devices.at(two.uidText()).groupID, 5);
        QCOMPARE(w->devices.at(one.uidText()).groupID, 0);
        QCOMPARE(w->ui->tableDevice->rowCount(), 1);
        QCOMPARE(w->findDeviceRow(two.uidText()), -1);
        w->devTreeItemClicked(item(5), 0);
        QCOMPARE(w->findDeviceRow(two.uidText()), 0);

        // An unknown target or device changes nothing.
        QTreeWidgetItem stray(QStringList { "stray" });
        w->devGroupChanged(&stray);
        w->currentUid = QStringLiteral("ffffffffffffffffffffffffffffffff");
        w->devGroupChanged(w->rootItem);
        QCOMPARE(w->devices.at(two.uidText()).groupID, 5);
        // Moves reach the file only with the device list at shutdown.
        QVERIFY(!QFile::exists(db()));
    }

    void dropThroughTheWindowsTree()
    {
        addGroup(0, 5, "five");
        makeWindow();
        const DeviceEntry one = device(1, 0);
        w->devices[one.uidText()] = one;
        w->devTreeItemClicked(item(5), 0);
        w->devTreeItemClicked(w->rootItem, 0);
        w->ui->tableDevice->setCurrentCell(0, 0);
        w->resize(900, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTreeWidget* tree = w->ui->treeDevGroup;
        std::unique_ptr<QMimeData> mime(makeMoveDevMimeData(w->currentUid));
        bool accepted = false;
        sendDrag(tree->viewport(), QEvent::Drop, tree->visualItemRect(item(5)).center(), mime.get(),
            &accepted);
        QVERIFY(accepted);
        QCOMPARE(w->devices.at(one.uidText()).groupID, 5);
        QCOMPARE(w->ui->tableDevice->rowCount(), 0);
    }

    void failedGroupSaveIsReported()
    {
        makeWindow();
        QVERIFY(QDir().mkpath(db()));
        select(0);
        typedNames = { "kept" };
        w->devGroupAdd();
        QCOMPARE(rec->titles().last(), QStringLiteral("Error"));
        QCOMPARE(rec->texts().last(),
            QStringLiteral("Cannot save file %1, make sure you have write privilege int "
                           "the directory.")
                .arg(db()));
        // The group stays for this run.
        QVERIFY(item(1));
        QCOMPARE(item(1)->text(0), QStringLiteral("kept"));
    }
};

QTEST_MAIN(TestDeviceGroups)
#include "tst_devicegroups.moc"
