// The device table: status notes and colours, the fill for a group, late row updates in a sorted
// table, the current device and its buttons, the device menu, removal, and the device drag.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/Wait.h"
#include "devicelist/DragTableWidget.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Column numbers of the device table, in display order. Cells are read by these numbers, so they
// must match the table's own order. ColTime is 9, which is why loops over a whole row run to 10;
// the row update test checks colours only up to ColUid, column 7.
enum {
    ColIPv4 = 0,
    ColIPv6,
    ColType,
    ColName,
    ColMac,
    ColSerial,
    ColVersion,
    ColUid,
    ColDate,
    ColTime
};

// Stands in for the current time. init() makes the window's clock return it and device() stamps it
// into lastHeard, so an entry's age is exact: subtracting 1198 from lastHeard makes it 1198
// seconds old however slowly the test runs.
const qint64 kNow = 1700000000;

// Answers the dialogs the recorder intercepts. The login dialog gets an empty password and a real
// click on OK, so its own acceptance code runs and decides the result; a dialog with another
// object name is rejected.
int acceptEmptyLogin(QDialog* dlg)
{
    if (dlg->objectName() != QLatin1String("Login"))
        return int(QDialog::Rejected);
    dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd1"))->setText(QString());
    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    return dlg->result();
}

// A configurable device of ours (current certificates, no other note) unless changed.
DeviceEntry device(int n, int group = 0)
{
    DeviceEntry e;
    e.UID = QByteArray(16, '\0');
    e.UID[15] = char(n);
    e.groupID = group;
    e.version = 2;
    e.sameWithCurrent = 1;
    e.mac = QByteArray::fromHex("0002030a0b0c");
    e.mac[5] = char(n);
    e.ipv4 = QStringLiteral("198.18.0.%1").arg(n);
    e.ipv6 = QStringLiteral("fe80::%1").arg(n);
    e.devName = QStringLiteral("dev%1").arg(n, 2, 10, QLatin1Char('0')).toUtf8();
    e.devSerial = QStringLiteral("SN%1").arg(n).toUtf8();
    e.dateText = QStringLiteral("2024-05-0%1").arg(n % 10);
    e.deviceTimeText = QStringLiteral("2024-05-01 10:00:0%1").arg(n % 10);
    e.lastHeard = kNow;
    return e;
}

QString uidOf(int n)
{
    // Takes the text from a throwaway entry, so it has exactly the form used as key in the
    // window's device map and shown in the UID column.
    return device(n).uidText();
}

QString cell(QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

QString colourOf(const QTableWidgetItem* item)
{
    // No brush means no colour was set, which callers test by comparing with an empty QString. A
    // missing item gives the same result, so check the cell's text as well where its presence
    // matters.
    if (!item || item->background().style() == Qt::NoBrush)
        return QString();
    const QColor c = item->background().color();
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    // The event is delivered synchronously, so its effects can be checked on the next line. For a
    // move, pass NoButton as the button that changed and give the held ones in buttons; a drag
    // depends on that second value.
    QMouseEvent ev(
        type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

// Records the drags the table would start instead of running them.
class RecordingTable : public DragTableWidget
{
public:
    using DragTableWidget::DragTableWidget;
    QStringList formats;
    QByteArray data;
    QPoint hotSpot;
    QSize pictureSize;
    int drags = 0;

protected:
    // Replaces the blocking drag loop. Everything the tests compare is copied out first, because
    // the drag and the mime data it owns are gone after the delete.
    Qt::DropAction execDrag(QDrag* drag) override
    {
        ++drags;
        formats = drag->mimeData()->formats();
        data = drag->mimeData()->data(QLatin1String(kMoveDevMimeType));
        hotSpot = drag->hotSpot();
        // The size is taken in device-independent pixels, the unit of the hot spot, so that half
        // of it can be compared with the hot spot on a scaled screen too.
        pictureSize = drag->pixmap().deviceIndependentSize().toSize();
        // The drag is never executed, so it is released here. IgnoreAction then tells the caller
        // that nothing was dropped.
        delete drag;
        return Qt::IgnoreAction;
    }
};

// A session dialog that is never shown: the prompt recorder stands in for its modal run.
struct QuietSession : QDialog, NetConfigSession
{
    using QDialog::QDialog;
    // The object is both the session and its dialog, so a launcher can return it where a real
    // session is expected. The device operations do nothing.
    QDialog* dialog() override { return this; }
    void setDeviceTextsUtf8(bool) override { }
    void readDeviceFile(quint16, quint32, QProgressBar*) override { }
    void writeDeviceFile(quint16, QProgressBar*) override { }
};

} // namespace

// Each test gets a fresh, logged-in main window showing group 0, with a fixed clock and recorded
// prompts. Tests put entries straight into the window's device map, fill the table with
// showGroupDevices() or updateDeviceRow(), call the slots directly, and compare cells, buttons and
// prompts with the map.
class TestDeviceTable : public QObject
{
    Q_OBJECT
private:
    // The members are destroyed in reverse order, so the window goes before the recorder that
    // answers its prompts and before the directory it was set up in.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;
    QTableWidget* table() const { return w->ui->tableDevice; }

    // Fills only the map; the table stays as it is until a fill or a row update. The key is the
    // UID text, so a second entry with the same UID replaces the first.
    void addDevices(std::initializer_list<DeviceEntry> list)
    {
        for (const DeviceEntry& e : list)
            w->devices[e.uidText()] = e;
    }
    // Every row's cells belong to the device its UID cell names.
    void verifyRowsWhole()
    {
        QTableWidget* t = table();
        for (int row = 0; row < t->rowCount(); ++row) {
            const QString uid = cell(t, row, ColUid);
            // Checked before at(), which would throw for an unknown UID. This also catches a row
            // left behind after its device was removed.
            QVERIFY2(w->devices.count(uid), qPrintable(uid));
            const DeviceEntry& e = w->devices.at(uid);
            QCOMPARE(cell(t, row, ColIPv4), e.ipv4);
            QCOMPARE(cell(t, row, ColIPv6), e.ipv6);
            QCOMPARE(cell(t, row, ColName), QString::fromUtf8(e.devName));
            QCOMPARE(cell(t, row, ColSerial), QString::fromUtf8(e.devSerial));
            QCOMPARE(cell(t, row, ColVersion), QString::number(e.version));
            // The fill writes zero-padded pairs, a row update plain ones; both name these bytes.
            const QStringList pairs = cell(t, row, ColMac).split(QLatin1Char(':'));
            QCOMPARE(pairs.size(), 6);
            // Comparing numbers makes "0a" and "a" equal, both 10. The cast to quint8 keeps bytes
            // from 0x80 up positive, as a plain char may be signed.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(pairs[i].toUInt(nullptr, 16), uint(quint8(e.mac.at(i))));
        }
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // The environment and the group name have to be in place before the window is constructed.
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        rec = std::make_unique<PromptRecorder>();
        // Set before the window exists, because the login runs during its construction; the check
        // of accepted right after it depends on this answer.
        rec->dialogHandler = acceptEmptyLogin;
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        QCOMPARE(w->currentGroup, 0);
        w->clock = [] { return kNow; };
        // Drops the record of the login, so tests can count prompts from zero.
        rec->clear();
    }
    void cleanup()
    {
        // The window goes while the recorder still exists. The launchers are global, so they are
        // put back to their defaults, or a stub set by one test would still be used in the next. A
        // test may already have reset the window; resetting it again does nothing.
        w.reset();
        dialogLaunchers() = DialogLaunchers();
        rec.reset();
    }

    void statusNote_data()
    {
        // Several rows set more flags than their note needs, to pin the order of precedence. A
        // version below 2 wins over new, new wins over the clock, and the clock wins over the
        // password and certificate notes.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("flags"); // n: new, t: time out of sync, c/p: same as the
                                            // current/previous set, f: factory, o: old password
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("colour");
        const QString notOurs = QStringLiteral("Configure certificate is not for us.");
        QTest::newRow("version 1") << 1 << "nc"
                                   << "Device version cannot configure by this tool."
                                   << "163,163,163";
        QTest::newRow("version 0") << 0 << ""
                                   << "Device version cannot configure by this tool."
                                   << "163,163,163";
        QTest::newRow("new") << 2 << "ntc"
                             << "New device."
                             << "158,255,93";
        QTest::newRow("time") << 2 << "tcf"
                              << "The device time difference is too large, the battery may be "
                                 "exhausted.\r\nReplace the battery, or synchronize time again "
                                 "before configure."
                              << "255,80,50";
        QTest::newRow("current, nothing to note") << 2 << "c"
                                                  << ""
                                                  << "";
        // Notes of this last kind are joined without a separator, in the order factory password,
        // previous certificates, previous password. The factory password decides the colour: with
        // it the row is 255,245,112, without it 101,255,255.
        QTest::newRow("factory and previous certificates")
            << 2 << "pf"
            << "Using factory default password.Using previous certificates."
            << "255,245,112";
        QTest::newRow("all three notes")
            << 3 << "cpfo"
            << "Using factory default password.Using previous certificates.Using previous "
               "password."
            << "255,245,112";
        QTest::newRow("previous certificates") << 2 << "p"
                                               << "Using previous certificates."
                                               << "101,255,255";
        QTest::newRow("previous password") << 2 << "co"
                                           << "Using previous password."
                                           << "101,255,255";
        // With neither the current nor the previous set matching, the certificate note replaces
        // the password notes, although both password flags are set here.
        QTest::newRow("not ours") << 2 << "fo" << notOurs << "218,218,218";
    }
    void statusNote()
    {
        QFETCH(int, version);
        QFETCH(QString, flags);
        QFETCH(QString, hint);
        QFETCH(QString, colour);
        DeviceEntry e;
        e.version = quint8(version);
        e.isNew = flags.contains('n');
        e.timeOutOfSync = flags.contains('t');
        e.sameWithCurrent = flags.contains('c');
        e.sameWithPrev = flags.contains('p');
        e.isFactoryPwd = flags.contains('f');
        e.isPrevPwd = flags.contains('o');
        // An old hint must be overwritten, even when there is nothing to note: the row with only
        // "c" expects an empty hint, not "stale".
        e.hint = QStringLiteral("stale");
        QColor c;
        const bool coloured = MainWindow::deviceStatusNote(e, c);
        QCOMPARE(e.hint, hint);
        // The return value tells whether a colour was chosen, so c is read only when it is true.
        QCOMPARE(coloured, !colour.isEmpty());
        if (coloured)
            QCOMPARE(QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()), colour);
    }

    void fillShowsTheGroupWithNotesAndColours()
    {
        // Only type 513 gets a name. The grey device therefore shows "Gateway,X2", name and
        // subtype, while type 77 has no name and falls back to its number.
        appConfig().DeviceTypeNames.insert(513, QStringLiteral("Gateway").toUtf8());
        DeviceEntry grey = device(1);
        grey.sameWithCurrent = 0;
        grey.devType = 513;
        grey.devSubType = "X2";
        DeviceEntry plain = device(2);
        plain.devType = 77;
        plain.devName = QStringLiteral("Pumpe Süd").toUtf8();
        plain.setFeatures(DeviceEntry::FeatureUtf8Texts);
        // The third device is in group 5 and must not appear, hence the two rows expected for
        // group 0.
        addDevices({ grey, plain, device(3, 5) });
        w->showGroupDevices(0);
        QTableWidget* t = table();
        QCOMPARE(t->rowCount(), 2);
        QVERIFY(t->isSortingEnabled());
        // Sorting by UID gives the rows fixed numbers: device 1 is row 0 and device 2 is row 1.
        t->sortByColumn(ColUid, Qt::AscendingOrder);

        QCOMPARE(cell(t, 0, ColUid), uidOf(1));
        QCOMPARE(cell(t, 0, ColType), QStringLiteral("Gateway,X2"));
        QCOMPARE(cell(t, 0, ColMac), QStringLiteral("00:02:03:0a:0b:01"));
        QCOMPARE(cell(t, 0, ColDate), QStringLiteral("2024-05-01"));
        QCOMPARE(cell(t, 0, ColTime), QStringLiteral("2024-05-01 10:00:01"));
        QCOMPARE(
            t->item(0, ColIPv4)->toolTip(), QStringLiteral("Configure certificate is not for us."));
        // A fill colours all ten columns, date and time included.
        for (int c = 0; c < 10; ++c)
            QCOMPARE(colourOf(t->item(0, c)), QStringLiteral("218,218,218"));

        QCOMPARE(cell(t, 1, ColType), QStringLiteral("77"));
        QCOMPARE(cell(t, 1, ColName), QStringLiteral("Pumpe Süd"));
        QVERIFY(t->item(1, ColIPv4)->toolTip().isEmpty());
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(colourOf(t->item(1, c)), QString());
            QVERIFY(!(t->item(1, c)->flags() & Qt::ItemIsEditable));
        }
        verifyRowsWhole();
    }

    // The name column, a late answer's row update and the removal question read the name bytes
    // by the entry's UTF-8 flag, as the session title does; the entry keeps the bytes it got.
    void deviceNameByTextFlag_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("shown");
        const QString name = QStringLiteral("旧型号控制器");
        // The first two rows hold the same six characters, as 12 bytes in GBK and 18 in UTF-8.
        // Both must show the same text, which works only if the flag picks the decoder.
        QTest::newRow("GBK") << QByteArray::fromHex("bec9d0cdbac5bfd8d6c6c6f7") << false << name;
        QTest::newRow("UTF-8") << QByteArray::fromHex("e697a7e59e8be58fb7e68ea7e588b6e599a8")
                               << true << name;
        QTest::newRow("ASCII, not UTF-8") << QByteArray("gw-01") << false << "gw-01";
    }
    void deviceNameByTextFlag()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        DeviceEntry e = device(1);
        e.devName = bytes;
        e.setFeatures(utf8 ? DeviceEntry::FeatureUtf8Texts : 0);
        addDevices({ e, device(2) });
        w->showGroupDevices(0);
        QTableWidget* t = table();
        t->sortByColumn(ColUid, Qt::AscendingOrder);
        QCOMPARE(cell(t, 0, ColName), shown);

        DeviceEntry& kept = w->devices.at(uidOf(1));
        // Without this the next check would pass on the text left by the fill, even if the row
        // update never wrote the name.
        t->item(0, ColName)->setText(QStringLiteral("stale"));
        w->updateDeviceRow(uidOf(1), kept);
        QCOMPARE(cell(t, 0, ColName), shown);
        QCOMPARE(kept.devName, bytes);

        t->setCurrentCell(0, 0);
        QCOMPARE(w->currentDevice, &kept);
        // Cancel keeps the entry in the map, so the reference kept is still valid for the last
        // comparison. The question alone is what matters here.
        rec->buttonAnswers = { QMessageBox::Cancel };
        w->btnRemoveClick();
        QCOMPARE(rec->texts(), QStringList { QStringLiteral("Delete device %1?").arg(shown) });
        QCOMPARE(kept.devName, bytes);
    }

    void selectionEnablesTheButtons_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("sync");
        // The three flags are the expected states of First setup, Configure and Sync time.
        // Configure needs version 2 or higher and a matching current or previous set; Sync time
        // shows for the device whose clock is off.
        QTest::newRow("new") << 2 << "n" << true << false << false;
        QTest::newRow("current set") << 2 << "c" << false << true << false;
        QTest::newRow("previous set, clock off") << 3 << "pt" << false << true << true;
        QTest::newRow("version 1 with our certificates") << 1 << "c" << false << false << false;
        QTest::newRow("not ours") << 2 << "" << false << false << false;
    }
    void selectionEnablesTheButtons()
    {
        QFETCH(int, version);
        QFETCH(QString, flags);
        QFETCH(bool, first);
        QFETCH(bool, configure);
        QFETCH(bool, sync);
        DeviceEntry e = device(4);
        e.version = quint8(version);
        e.isNew = flags.contains('n');
        e.sameWithCurrent = flags.contains('c');
        e.sameWithPrev = flags.contains('p');
        e.timeOutOfSync = flags.contains('t');
        addDevices({ device(1), e });
        w->showGroupDevices(0);
        // The test sets no sort order, so the row is looked up by UID instead of assumed.
        const int row = table()->item(0, ColUid)->text() == e.uidText() ? 0 : 1;
        table()->setCurrentCell(row, ColMac);
        QCOMPARE(w->currentUid, e.uidText());
        // The current device points into the map itself, not to a copy, so removing the entry
        // without refreshing the selection would leave the pointer dangling.
        QCOMPARE(w->currentDevice, &w->devices.at(e.uidText()));
        QCOMPARE(w->ui->btnFirst->isEnabled(), first);
        QCOMPARE(w->ui->btnDeviceConfigure->isEnabled(), configure);
        // The window is never shown here, so isVisible() would be false for every button.
        // isHidden() reports only whether the button itself was hidden.
        QCOMPARE(!w->ui->btnSyncTime->isHidden(), sync);

        // A row whose UID is no longer known leaves no device current.
        w->devices.erase(e.uidText());
        // The row is still in the table but its entry is gone. The slot has to look the UID up
        // again, find nothing, clear the pointer and turn the buttons off.
        w->devCellClicked(row, 0, -1, -1);
        QVERIFY(!w->currentDevice);
        QVERIFY(!w->ui->btnDeviceConfigure->isEnabled());
        QVERIFY(w->ui->btnSyncTime->isHidden());
        // No current cell: nothing changes.
        w->currentUid = QStringLiteral("kept");
        w->devCellClicked(-1, -1, row, 0);
        QCOMPARE(w->currentUid, QStringLiteral("kept"));
    }

    void groupClickShowsItsDevices()
    {
        QTreeWidgetItem* five = new QTreeWidgetItem(w->rootItem, QStringList { "five" });
        // The window maps tree items to groups and groups to tree items. Both directions are
        // filled, as for a group it had made itself.
        w->itemGroups.insert(five, 5);
        w->groupItems.insert(5, five);
        addDevices({ device(1), device(2, 5), device(3, 5) });
        w->devTreeItemClicked(five, 0);
        QCOMPARE(w->currentGroup, 5);
        QCOMPARE(table()->rowCount(), 2);
        QVERIFY(w->currentDevice);
        QCOMPARE(w->currentDevice->groupID, 5);
        // Clicking the shown group again does not refill.
        table()->setRowCount(1);
        // The table was cut to one row by hand; a refill would bring back the two devices of group
        // 5.
        w->devTreeItemClicked(five, 0);
        QCOMPARE(table()->rowCount(), 1);
    }

    void deviceMenu_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("outOfSync");
        QTest::addColumn<int>("heardAgo");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("blinkEnabled");
        const QStringList plain { "Configure", "Blink", "Stop blink" };
        // The clock is off as well, yet a new device is offered nothing but First setup. There is
        // no blink entry to check, so the last column has no effect in this row.
        QTest::newRow("new device")
            << 2 << true << true << 0 << QStringList { "First setup" } << false;
        // The two rows sit on either side of the limit: an entry heard 1198 seconds ago can still
        // blink, and one second later the blink entries are greyed but stay in the menu.
        QTest::newRow("heard 1198 s ago") << 2 << false << false << 1198 << plain << true;
        QTest::newRow("heard 1199 s ago") << 2 << false << false << 1199 << plain << false;
        QTest::newRow("clock off")
            << 2 << false << true << 10
            << QStringList { "Configure", "Sync time", "Blink", "Stop blink" } << true;
        // The menu differs from the button here, which stays disabled for version 1.
        QTest::newRow("version 1 still offers Configure")
            << 1 << false << false << 0 << plain << true;
    }
    void deviceMenu()
    {
        QFETCH(int, version);
        QFETCH(bool, isNew);
        QFETCH(bool, outOfSync);
        QFETCH(int, heardAgo);
        QFETCH(QStringList, actions);
        QFETCH(bool, blinkEnabled);
        DeviceEntry e = device(6);
        e.version = quint8(version);
        e.isNew = isNew;
        e.timeOutOfSync = outOfSync;
        e.lastHeard = kNow - heardAgo;
        addDevices({ e });
        w->showGroupDevices(0);
        table()->setCurrentCell(0, ColName);
        w->dev_customContextMenuRequested(QPoint(5, 5));
        const QList<QMenu*> menus = table()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(menus.size(), 1);
        QStringList texts;
        for (QAction* a : menus[0]->actions()) {
            texts << a->text();
            // Leaving out the first letter matches both "Blink" and "Stop blink", whatever its
            // case.
            if (a->text().contains(QLatin1String("link")))
                QCOMPARE(a->isEnabled(), blinkEnabled);
        }
        QCOMPARE(texts, actions);
        QCOMPARE(w->currentUid, e.uidText());
        menus[0]->hide();
        // Hiding only schedules the deletion, so the event loop has to run before the menu
        // disappears from the table's children.
        QTRY_VERIFY(table()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).isEmpty());
    }

    // The menu is deleted when it hides. A command chosen from it that waits (its box, its
    // dialog) runs once the menu has finished with the click, so the menu may go meanwhile.
    void menuCommandThatWaits_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("promptKind");
        QTest::addColumn<QString>("promptText");
        QTest::newRow("First setup shows its box")
            << true << "First setup"
            << "info"
            << "Certificates need be set before network configuration.";
        QTest::newRow("Configure runs the session dialog") << false << "Configure"
                                                           << "dialog" << QString();
    }
    void menuCommandThatWaits()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, entry);
        DeviceEntry e = device(6);
        e.isNew = isNew;
        addDevices({ e });
        w->showGroupDevices(0);
        table()->setCurrentCell(0, ColName);
        // Configure would otherwise open the real session. The stub belongs to the parent it is
        // given, so the test need not delete it.
        dialogLaunchers().netConfig = [](DeviceEntry*, QWidget* parent) -> NetConfigSession* {
            return new QuietSession(parent);
        };

        w->dev_customContextMenuRequested(QPoint(5, 5));
        const QList<QMenu*> menus = table()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(menus.size(), 1);
        // The pointer turns null when the menu is deleted, which makes the deletion observable
        // without touching freed memory.
        QPointer<QMenu> menu = menus[0];
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entry)
                action = a;
        QVERIFY(action);
        bool menuGoneWhileShown = false;
        // Runs while the prompt is up, the moment a real box or dialog would be spinning its own
        // event loop. The menu may be deleted in there, and the command must not depend on it any
        // more.
        rec->whileShown = [&] {
            // The modal widget's own loop, long enough for the menu's deferred deletion.
            waitUntil([&] { return menu.isNull(); }, Timeouts::scaled(300));
            menuGoneWhileShown = menu.isNull();
        };

        const QPoint at = menu->actionGeometry(action).center();
        // The pointer moves onto the entry before the click, so that the menu has it as its active
        // action.
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
        // Nothing may have been prompted when the click returns: the command is only queued at
        // this point and runs from the event loop, which the next line turns.
        QVERIFY2(rec->prompts.isEmpty(), "the command ran inside the menu's click");
        QTRY_COMPARE(rec->prompts.size(), 1);
        QTEST(rec->prompts[0].kind, "promptKind");
        QFETCH(QString, promptText);
        // A null text in the data row means that the prompt has no text to compare, as for the
        // session dialog.
        if (!promptText.isNull())
            QCOMPARE(rec->prompts[0].text, promptText);
        QVERIFY(menuGoneWhileShown || menu.isNull());
        QTRY_VERIFY(menu.isNull());
        QCOMPARE(w->currentUid, e.uidText());
    }

    void lateAnswerWhileSortedKeepsRowsWhole()
    {
        for (int n = 1; n <= 6; ++n)
            addDevices({ device(n) });
        w->showGroupDevices(0);
        QTableWidget* t = table();
        // Sorting by name is essential: writing the name cell is what can move the row in the
        // middle of the update.
        t->sortByColumn(ColName, Qt::AscendingOrder);
        QCOMPARE(cell(t, 0, ColUid), uidOf(1));
        QCOMPARE(cell(t, 0, ColMac), QStringLiteral("00:02:03:0a:0b:01"));

        // The answer renames the first device so that it sorts last, and changes the cells after
        // the name: with sorting on, those would land in another device's row.
        DeviceEntry& first = w->devices.at(uidOf(1));
        first.devName = "zz-renamed";
        first.mac = QByteArray::fromHex("0a0b0c0d0e0f");
        first.devSerial = "SN-new";
        first.version = 4;
        first.ipv4 = QStringLiteral("198.18.1.1");
        first.sameWithCurrent = 0; // now grey
        w->updateDeviceRow(uidOf(1), first);
        QCOMPARE(t->rowCount(), 6);
        QVERIFY(t->isSortingEnabled());
        // "zz-renamed" sorts after dev02 to dev06, so device 1 moves from row 0 to row 5, and the
        // cells written after the name must have gone with it.
        QCOMPARE(cell(t, 5, ColUid), uidOf(1));
        // A row update writes the MAC bytes without padding, so 0a appears as "a"; the fill wrote
        // 00:02:03:0a:0b:01 earlier.
        QCOMPARE(cell(t, 5, ColMac), QStringLiteral("a:b:c:d:e:f"));
        verifyRowsWhole();
        for (int c = 0; c <= ColUid; ++c)
            QCOMPARE(colourOf(t->item(5, c)), QStringLiteral("218,218,218"));
        // The fill's date cells are left alone.
        QCOMPARE(cell(t, 5, ColDate), QStringLiteral("2024-05-01"));

        // Back to our set: the grey goes again.
        first.sameWithCurrent = 1;
        // The update has to clear a colour that no longer applies, not merely set new ones.
        w->updateDeviceRow(uidOf(1), first);
        QCOMPARE(colourOf(t->item(t->rowCount() - 1, ColName)), QString());

        // An empty address keeps the cell as it was.
        first.ipv6.clear();
        w->updateDeviceRow(uidOf(1), first);
        QCOMPARE(cell(t, 5, ColIPv6), QStringLiteral("fe80::1"));
        // The entry gets its address back, so that it matches the kept cell again when whole rows
        // are verified at the end.
        first.ipv6 = QStringLiteral("fe80::1");

        // A device of another group gets no row here; one of this group gets a new row.
        DeviceEntry other = device(7, 9);
        w->devices[other.uidText()] = other;
        // The entry is in group 9 while group 0 is shown, so the count stays at six although the
        // device is in the map.
        w->updateDeviceRow(other.uidText(), w->devices.at(other.uidText()));
        QCOMPARE(t->rowCount(), 6);
        DeviceEntry fresh = device(8);
        fresh.devName = "aa-first";
        w->devices[fresh.uidText()] = fresh;
        w->updateDeviceRow(fresh.uidText(), w->devices.at(fresh.uidText()));
        QCOMPARE(t->rowCount(), 7);
        // "aa-first" sorts before the rest, so the new row has to move from where it was added to
        // row 0 with all its cells.
        QCOMPARE(cell(t, 0, ColUid), fresh.uidText());
        QCOMPARE(cell(t, 0, ColDate), QString());
        verifyRowsWhole();
    }

    void removeTheThirdOfFive()
    {
        for (int n = 1; n <= 5; ++n)
            addDevices({ device(n) });
        w->showGroupDevices(0);
        QTableWidget* t = table();
        t->sortByColumn(ColUid, Qt::AscendingOrder);
        // Row 2 is device 3, as the rows are sorted by UID and counted from 0.
        t->setCurrentCell(2, 0);
        QCOMPARE(w->currentUid, uidOf(3));
        rec->buttonAnswers = { QMessageBox::Yes };
        w->btnRemoveClick();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts[0].title, QStringLiteral("Confirm"));
        QCOMPARE(rec->prompts[0].text, QStringLiteral("Delete device dev03?"));
        QCOMPARE(rec->prompts[0].buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(t->rowCount(), 4);
        QVERIFY(!w->devices.count(uidOf(3)));
        // The selection moves to the row above the removed one, and the current UID and device
        // follow it, so no pointer to the erased entry remains.
        QCOMPARE(t->currentRow(), 1);
        QCOMPARE(w->currentUid, uidOf(2));
        QCOMPARE(w->currentDevice, &w->devices.at(uidOf(2)));
        verifyRowsWhole();
    }

    void removeFindsTheRowByUid()
    {
        for (int n = 1; n <= 4; ++n)
            addDevices({ device(n) });
        w->showGroupDevices(0);
        QTableWidget* t = table();
        t->sortByColumn(ColUid, Qt::AscendingOrder);
        t->setCurrentCell(0, 0);
        QCOMPARE(w->currentUid, uidOf(1));
        // Re-sorted since it was selected: the remembered row now holds another device.
        w->currentRow = 3;
        t->sortByColumn(ColUid, Qt::DescendingOrder);
        rec->buttonAnswers = { QMessageBox::Yes };
        w->btnRemoveClick();
        QVERIFY(!w->devices.count(uidOf(1)));
        QCOMPARE(w->devices.size(), size_t(3));
        QCOMPARE(t->rowCount(), 3);
        // Had another row been removed in place of device 1's, its row would still name a UID that
        // is no longer in the map, and this would fail.
        verifyRowsWhole();
    }

    void removeTheOnlyRow()
    {
        addDevices({ device(1) });
        w->showGroupDevices(0);
        table()->setCurrentCell(0, 0);
        // Shows that the button was on before, so finding it off afterwards is the effect of the
        // removal.
        QVERIFY(w->ui->btnDeviceConfigure->isEnabled());
        rec->buttonAnswers = { QMessageBox::Yes };
        w->btnRemoveClick();
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(w->devices.empty());
        // With no row left to move to, the current device must become null and the buttons that
        // act on it are disabled or hidden.
        QVERIFY(!w->currentDevice);
        QVERIFY(!w->ui->btnDeviceConfigure->isEnabled());
        QVERIFY(!w->ui->btnFirst->isEnabled());
        QVERIFY(w->ui->btnSyncTime->isHidden());
    }

    void removeIsHeldOffAndCancellable()
    {
        addDevices({ device(1), device(2) });
        w->showGroupDevices(0);
        table()->setCurrentCell(0, 0);
        // One answer for each question: the first for the single device, the second for the group.
        // Both leave the map and the table untouched.
        rec->buttonAnswers = { QMessageBox::Cancel, QMessageBox::Cancel };
        w->btnRemoveClick();
        w->btnRemoveAllClick();
        QCOMPARE(rec->prompts.size(), 2);
        QCOMPARE(rec->prompts[1].text, QStringLiteral("Delete all device in this group?"));
        QCOMPARE(w->devices.size(), size_t(2));
        QCOMPARE(table()->rowCount(), 2);

        // While a search or command may use the entries nothing is asked or removed.
        rec->clear();
        // Yes is queued on purpose: if a question slipped through, it would be confirmed and the
        // device count below would change.
        rec->buttonAnswers = { QMessageBox::Yes, QMessageBox::Yes };
        w->searching = true;
        w->btnRemoveClick();
        w->btnRemoveAllClick();
        w->searching = false;
        w->commandRunning = true;
        w->btnRemoveAllClick();
        w->commandRunning = false;
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(w->devices.size(), size_t(2));
        // The refusal is not silent; the status bar says something in place of the question.
        QVERIFY(!w->statusBar()->currentMessage().isEmpty());
    }

    void removeAllInGroup()
    {
        // Device 4 is in another group and has to survive, so one entry is left in the map while
        // the table is empty.
        addDevices({ device(1), device(2), device(3), device(4, 5) });
        w->showGroupDevices(0);
        table()->setCurrentCell(1, 0);
        QVERIFY(w->ui->btnDeviceConfigure->isEnabled());
        rec->buttonAnswers = { QMessageBox::Yes };
        w->btnRemoveAllClick();
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(w->devices.size(), size_t(1));
        QVERIFY(w->devices.count(uidOf(4)));
        QVERIFY(!w->currentDevice);
        QVERIFY(!w->ui->btnDeviceConfigure->isEnabled());
        // An empty table asks nothing.
        rec->clear();
        w->btnRemoveAllClick();
        w->btnRemoveClick();
        QVERIFY(rec->prompts.isEmpty());
    }

    void pressingARowMakesItsDeviceCurrent()
    {
        addDevices({ device(1), device(2) });
        w->showGroupDevices(0);
        QTableWidget* t = table();
        w->resize(900, 600);
        w->show();
        // The row rectangles are needed in their final layout, so the window has to be on screen
        // before a position is computed.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The rectangle is in viewport coordinates, so the events go to the viewport and not to
        // the table itself.
        const QPoint pos = t->visualItemRect(t->item(1, ColMac)).center();
        sendMouse(t->viewport(), QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        sendMouse(t->viewport(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->currentUid, cell(t, 1, ColUid));
        QCOMPARE(t->currentColumn(), int(ColMac));
    }

    void moveDevDataForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The form is a 32-bit big-endian byte count followed by big-endian UTF-16. "AB" gives
        // 00000004, then 0041 and 0042.
        QTest::newRow("ascii") << QStringLiteral("AB") << QByteArray::fromHex("0000000400410042");
        QTest::newRow("latin") << QStringLiteral("é") << QByteArray::fromHex("0000000200e9");
        // The count is in bytes, not characters: one character outside the basic plane takes two
        // UTF-16 units and so counts 4.
        QTest::newRow("surrogate pair")
            << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray::fromHex("00000004d83dde00");
        QTest::newRow("empty") << QStringLiteral("") << QByteArray::fromHex("00000000");
        // A null string is written as the count ffffffff with no data, an empty one as count 0, so
        // the two differ in the encoded form.
        QTest::newRow("null") << QString() << QByteArray::fromHex("ffffffff");
    }
    void moveDevDataForm()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeMoveDevData(text), bytes);
        QCOMPARE(decodeMoveDevData(bytes), text);
        // The caller owns the returned mime data, as no drag takes it over here.
        std::unique_ptr<QMimeData> mime(makeMoveDevMimeData(text));
        QCOMPARE(mime->formats(), QStringList { "Quorin/MoveDev" });
        QCOMPARE(mime->data("Quorin/MoveDev"), bytes);
    }

    void dragCarriesThePressedCell()
    {
        // This test works on a table of its own, so the main window is closed first.
        w.reset();
        RecordingTable t;
        t.setColumnCount(5);
        t.setRowCount(2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                t.setItem(r, c, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        t.resize(600, 400);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        t.setCurrentCell(0, 0);
        QSignalSpy clicked(&t, &QTableWidget::cellClicked);
        QWidget* vp = t.viewport();

        // Below the last row: swallowed, nothing selected or cleared.
        const QPoint empty(10, t.visualItemRect(t.item(1, 0)).bottom() + 40);
        QVERIFY(!t.itemAt(empty));
        sendMouse(vp, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(t.currentRow(), 0);
        QCOMPARE(t.selectedItems().size(), 1);
        QCOMPARE(clicked.count(), 0);
        // The press in the empty area recorded no cell, so even a move of 20 pixels with the
        // button held must not start a drag.
        sendMouse(vp, QEvent::MouseMove, empty + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(t.drags, 0);

        const QPoint press = t.visualItemRect(t.item(1, 3)).center();
        sendMouse(vp, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(t.currentRow(), 1);
        QCOMPARE(t.currentColumn(), 3);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), (QList<QVariant> { 1, 3 }));

        // Under the start distance (6 px, Manhattan), or without the button: no drag.
        QApplication::setStartDragDistance(6);
        // These offsets add up to 3 + 2 = 5, one short of the limit. The next move is 30 pixels
        // long but has no button held.
        sendMouse(vp, QEvent::MouseMove, press + QPoint(3, 2), Qt::NoButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseMove, press + QPoint(30, 0), Qt::NoButton, Qt::NoButton);
        QCOMPARE(t.drags, 0);
        // A move across other cells selects nothing more.
        sendMouse(vp, QEvent::MouseMove, press + QPoint(3, 3), Qt::NoButton, Qt::LeftButton);
        // The offsets of this move add up to 3 + 3 = 6, which reaches the limit, so the distance
        // itself already counts as a drag.
        QCOMPARE(t.drags, 1);
        QCOMPARE(t.formats, QStringList { "Quorin/MoveDev" });
        // The pressed cell's text "r1c3" has four UTF-16 units, hence a count of 8 followed by 72,
        // 31, 63 and 33 as two-byte values.
        QCOMPARE(t.data, QByteArray::fromHex("000000080072003100630033"));
        QCOMPARE(decodeMoveDevData(t.data), QStringLiteral("r1c3"));
        QVERIFY(!t.pictureSize.isEmpty());
        // The hot spot is the middle of the picture, so the picture is centred on the pointer.
        QCOMPARE(t.hotSpot, QPoint(t.pictureSize.width() / 2, t.pictureSize.height() / 2));
        QCOMPARE(t.selectedItems().size(), 1);

        // A refill between press and move leaves nothing to drag.
        sendMouse(vp, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        // Clearing the rows deletes the pressed item. The move that follows is long enough for a
        // drag, so it must find the cell gone rather than use the old item.
        t.setRowCount(0);
        sendMouse(vp, QEvent::MouseMove, press + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(t.drags, 1);
    }
};

QTEST_MAIN(TestDeviceTable)
#include "tst_devicetable.moc"
