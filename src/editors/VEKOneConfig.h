#pragma once
// The property grid: one page of configuration items as a three-column table (name, value, and a
// hidden column naming the item of the row). Owners fill `items`, call showItems, later
// collectChanges, write the items listed in `changedItems` themselves, and commit after a
// successful write. The grid never talks to a device.
//
// Value cells. Bool, enumeration and list items get a combo box; the numeric, string, address
// and information types a text cell. The types with their own cell widget (file 14, IP address
// with mask and gateway 15, SNMP v3 users 17, e-mail test 18, time zone 19) plug in through
// setItemCellFactory: a factory builds the widget for one row from an ItemCellContext, and the
// grid places it in the value column (the table owns it from then on). Widgets of types 15, 17
// and 19 implement ItemCell so that collectChanges can read them back:
//   15: cellValue() returns the 12 bytes address, mask, gateway (network order);
//   17: cellValue() returns the user list text as UTF-8;
//   19: cellValue() returns the time-zone text as UTF-8.
// The grid caps 17 and 19 at kMaxItemValueBytes on a character boundary. Types 14 and 18 are
// never read back (14 is not written as an item; 18 always collects its current value), so
// their widgets need not implement ItemCell. Factories are registered from code that runs
// anyway (start-up registers all five, a test its init): a self-registering static in a cell's
// own file would be dropped by the linker when nothing else uses that file. A type without a
// factory gets an empty read-only cell and keeps its current value.
//
// Text cells: a cell whose text is still the one it was built with collects the item's current
// value; only edited text is converted (and clamped) into a new value. An edit of a number or a
// string is shown, once committed, as the value it converts to, so that the cell says what an
// apply writes. An item whose value was not read (valueMissing) has an empty, read-only cell
// marked as not read.

#include "editors/ConfigItem.h"
#include "editors/GridOwner.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace Ui {
class VEKOneConfig;
}
class QComboBox;
class QTableWidget;
class QTableWidgetItem;
class VEKOneConfig;

// Class-type id to its display name, in ascending id order.
using ClassTypeMap = QMap<int, QString>;

// Everything a cell factory gets for the row it builds.
struct ItemCellContext
{
    explicit ItemCellContext(const ConfigItem& item)
        : item(item)
    { }

    const ConfigItem& item;
    int index = 0; // of the item in the grid's items
    VEKOneConfig* grid = nullptr;
    bool utf8 = false;
    int networkMode = 0;
    GridSession* session = nullptr; // null: the owner has no session
    QObject* wheelFilter = nullptr; // install on combo and spin boxes the cell creates
    // 14: the file information (device text of newValue); 17, 19: currentValue as UTF-8.
    QString text;
    quint16 fileId = 0; // 14: bytes 0 and 1 of currentValue
    QByteArray ipValue; // 15: the 12 bytes of currentValue
};

// Read-back side of a cell widget (see the header comment for what each type returns).
class ItemCell
{
public:
    virtual ~ItemCell() = default;
    virtual QByteArray cellValue() const = 0;
};

using ItemCellFactory = std::function<QWidget*(QWidget* parent, const ItemCellContext& context)>;

// Process-wide registry of cell widgets by item type; an empty factory removes the entry.
void setItemCellFactory(quint8 type, ItemCellFactory factory);
ItemCellFactory itemCellFactory(quint8 type);

class VEKOneConfig : public QWidget
{
    Q_OBJECT
public:
    // The role of the hidden column's cell that holds the row's item index.
    static constexpr int ItemIndexRole = Qt::UserRole + 1;

    VEKOneConfig(bool fixedType, const QString& className, quint32 categoryID, quint32 typeIndex,
        const ClassTypeMap& classTypes, QWidget* owner);
    ~VEKOneConfig() override;

    void setClassName(const QString& name);
    // A line above the table about the last reading of the page (how much of it was read);
    // empty hides it.
    void setReadState(const QString& text);
    QString readState() const;
    // Rebuilds the table from items. On a sub page it first selects classTypeId in the class
    // type box, which signals SubTypeChanged when that changes the entry; the owner's re-read
    // runs inside that call, and the rows are then built from the re-read items.
    void showItems();
    // Reads every row back into its item's newValue and lists the changed writable items.
    void collectChanges();
    // currentValue := newValue for the items the last collectChanges listed.
    void commitValues();

    QTableWidget* table() const;
    QComboBox* classTypeBox() const;

    int networkMode = 0;
    GridSession* session = nullptr;
    bool utf8 = false;
    const bool fixedType;
    QString className;
    int classTypeId = 0;
    const quint32 categoryID;
    const quint32 typeIndex;
    quint16 itemCount = 0; // the owners' item readers keep it; the grid does not use it
    QList<ConfigItem> items;
    QList<int> changedItems;
    QWidget* const owner;
    const ClassTypeMap classTypes;

public slots:
    void typeChanged(int index);

signals:
    void SubTypeChanged(uint8_t categoryID, uint8_t typeIndex);

private slots:
    void showConvertedValue(QTableWidgetItem* cell);

private:
    QString itemDisplayName(const ConfigItem& item) const;
    void buildValueCell(int row, int index);
    QComboBox* newCombo();
    void collectRow(int row);

    Ui::VEKOneConfig* ui;
};

// Connects a page's class-type signal to its owner's slot once, however often it is called (the
// serial page connects at every read).
template<class Owner> QMetaObject::Connection connectClassTypeSlot(VEKOneConfig* page, Owner* owner)
{
    return QObject::connect(
        page, &VEKOneConfig::SubTypeChanged, owner, &Owner::classTypeChanged, Qt::UniqueConnection);
}
