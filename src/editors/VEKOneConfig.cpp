#include "editors/VEKOneConfig.h"

#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "ui_VEKOneConfig.h"

#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableWidget>

namespace {

QHash<quint8, ItemCellFactory>& cellFactories()
{
    static QHash<quint8, ItemCellFactory> factories;
    return factories;
}

void disableEntries(QComboBox* box)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    if (!model)
        return;
    for (int k = 0; k < model->rowCount(); ++k)
        model->item(k)->setFlags(Qt::NoItemFlags);
}

QTableWidgetItem* textCell(const QString& text, bool editable)
{
    auto* cell = new QTableWidgetItem(text);
    if (!editable)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

// The text a value cell showed when it was built: a cell still holding it was not edited.
constexpr int ShownTextRole = Qt::UserRole + 2;
// The entry a choice cell showed when it was built: left there, the item keeps its value.
constexpr char kShownIndex[] = "shownIndex";

} // namespace

void setItemCellFactory(quint8 type, ItemCellFactory factory)
{
    if (factory)
        cellFactories().insert(type, std::move(factory));
    else
        cellFactories().remove(type);
}

ItemCellFactory itemCellFactory(quint8 type)
{
    return cellFactories().value(type);
}

VEKOneConfig::VEKOneConfig(bool fixedType, const QString& className, quint32 categoryID,
    quint32 typeIndex, const ClassTypeMap& classTypes, QWidget* owner)
    : QWidget(owner)
    , fixedType(fixedType)
    , className(className)
    , categoryID(categoryID)
    , typeIndex(typeIndex)
    , owner(owner)
    , classTypes(classTypes)
    , ui(new Ui::VEKOneConfig)
{
    ui->setupUi(this);
    ui->remoteProp->setColumnHidden(2, true);
    ui->lbClassName->setText(QString());
    ui->lbReadState->hide();
    connect(ui->remoteProp, &QTableWidget::itemChanged, this, &VEKOneConfig::showConvertedValue);

    if (fixedType) {
        ui->widgetSubTitle->hide();
    } else {
        for (auto it = classTypes.cbegin(); it != classTypes.cend(); ++it)
            ui->cbClassType->addItem(it.value(), it.key());
    }
    // Connected only now, so filling the box does not signal.
    connect(ui->cbClassType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &VEKOneConfig::typeChanged);
    if (owner)
        ui->cbClassType->installEventFilter(owner);
}

VEKOneConfig::~VEKOneConfig()
{
    delete ui;
}

QTableWidget* VEKOneConfig::table() const
{
    return ui->remoteProp;
}
QComboBox* VEKOneConfig::classTypeBox() const
{
    return ui->cbClassType;
}

void VEKOneConfig::setClassName(const QString& name)
{
    className = name;
    ui->lbClassName->setText(name);
}

void VEKOneConfig::setReadState(const QString& text)
{
    ui->lbReadState->setText(text);
    ui->lbReadState->setVisible(!text.isEmpty());
}

QString VEKOneConfig::readState() const
{
    return ui->lbReadState->text();
}

QString VEKOneConfig::itemDisplayName(const ConfigItem& item) const
{
    if (!chineseFamily())
        return translateItemName(item.nameEnBytes());
    return decodeDeviceText(item.nameBytes(), utf8);
}

QComboBox* VEKOneConfig::newCombo()
{
    auto* box = new QComboBox(ui->remoteProp);
    if (owner)
        box->installEventFilter(owner);
    return box;
}

void VEKOneConfig::showItems()
{
    if (!fixedType && classTypes.contains(classTypeId)) {
        // By id: two class types may carry the same name.
        const int entry = ui->cbClassType->findData(classTypeId);
        if (entry >= 0 && entry != ui->cbClassType->currentIndex()) {
            QPointer<VEKOneConfig> self(this);
            ui->cbClassType->setCurrentIndex(entry);
            if (!self)
                return;
        }
    }

    QTableWidget* table = ui->remoteProp;
    table->setRowCount(0);
    int shown = 0;
    for (const ConfigItem& item : std::as_const(items))
        shown += item.hidden ? 0 : 1;
    table->setRowCount(shown);

    int row = 0;
    for (int i = 0; i < items.size(); ++i) {
        const ConfigItem& item = items.at(i);
        if (item.hidden)
            continue;
        table->setItem(row, 0, textCell(itemDisplayName(item), false));
        auto* key = textCell(QStringLiteral("%1,%2").arg(i).arg(item.type), false);
        key->setData(ItemIndexRole, i);
        table->setItem(row, 2, key);
        buildValueCell(row, i);
        ++row;
    }
    table->resizeColumnToContents(0);
}

void VEKOneConfig::buildValueCell(int row, int index)
{
    QTableWidget* table = ui->remoteProp;
    const ConfigItem& item = items.at(index);
    const bool writable = item.writable != 0;

    if (item.valueMissing) {
        // No number the device did not send: an empty cell that says why it is empty.
        QTableWidgetItem* cell = textCell(QString(), false);
        cell->setToolTip(tr("Not read from the device"));
        cell->setData(Qt::AccessibleDescriptionRole, cell->toolTip());
        cell->setBackground(QBrush(table->palette().color(QPalette::Mid), Qt::BDiagPattern));
        table->setItem(row, 1, cell);
        return;
    }

    switch (item.type) {
    case ItemBool: {
        QComboBox* box = newCombo();
        box->setFrame(false);
        if (chineseFamily())
            box->addItems({ QStringLiteral(u"\u5426"), QStringLiteral(u"\u662f") });
        else
            box->addItems({ tr("No"), tr("Yes") });
        // Any byte but 0 or 1 selects nothing; only a choice replaces the value.
        box->setCurrentIndex(item.currentValue.isEmpty() ? -1 : qint8(item.currentValue[0]));
        box->setProperty(kShownIndex, box->currentIndex());
        if (!writable)
            disableEntries(box);
        table->setCellWidget(row, 1, box);
        return;
    }
    case ItemEnum: {
        QComboBox* box = newCombo();
        const qint32 current = readLittleEndian(item.currentValue, enumValueWidth(item));
        int selected = -1;
        for (const EnumOption& option : enumOptions(item.options)) {
            if (selected < 0 && option.value == current)
                selected = box->count();
            box->addItem(decodeDeviceText(option.text, utf8), option.value);
        }
        // A value no option names shows no option rather than the first one.
        box->setCurrentIndex(selected);
        box->setProperty(kShownIndex, selected);
        if (!writable)
            disableEntries(box);
        table->setCellWidget(row, 1, box);
        return;
    }
    case ItemList: {
        QComboBox* box = newCombo();
        box->setEditable(writable);
        box->setInsertPolicy(QComboBox::NoInsert);
        for (const QByteArray& entry : splitOptionText(item.options))
            box->addItem(decodeDeviceText(entry, utf8));
        // Selecting the matching entry keeps the drop-down in step with an editable box's text.
        const QString current = decodeDeviceText(item.currentValue, utf8);
        const int entry = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0)
            box->setCurrentIndex(entry);
        else
            box->setCurrentText(current);
        if (!writable)
            disableEntries(box);
        table->setCellWidget(row, 1, box);
        return;
    }
    case ItemFile:
    case ItemManualIP:
    case ItemSnmpV3Users:
    case ItemEmailTest:
    case ItemTimeZone: {
        ItemCellContext context(item);
        context.index = index;
        context.grid = this;
        context.utf8 = utf8;
        context.networkMode = networkMode;
        context.session = session;
        context.wheelFilter = owner;
        if (item.type == ItemFile) {
            context.text = decodeDeviceText(item.newValue, utf8);
            context.fileId = quint16(readLittleEndian(item.currentValue, 2));
        } else if (item.type == ItemManualIP) {
            context.ipValue = item.currentValue.leftJustified(12, '\0', true);
        } else if (item.type != ItemEmailTest) {
            context.text = QString::fromUtf8(item.currentValue);
        }
        if (const ItemCellFactory factory = itemCellFactory(item.type)) {
            if (QWidget* cell = factory(table, context)) {
                table->setCellWidget(row, 1, cell);
                return;
            }
        }
        table->setItem(row, 1, textCell(QString(), false)); // start-up registers every cell
        return;
    }
    default:
        break;
    }

    // Text cells. Unknown types show nothing and have no editor.
    const bool known = item.type >= ItemU8 && item.type <= ItemIPv6;
    const QString text = itemValueText(item, utf8);
    QTableWidgetItem* cell = textCell(text, writable && known);
    cell->setData(ShownTextRole, text);
    table->setItem(row, 1, cell);
}

void VEKOneConfig::showConvertedValue(QTableWidgetItem* cell)
{
    if (!cell || cell->column() != 1 || !(cell->flags() & Qt::ItemIsEditable))
        return;
    const QTableWidgetItem* key = ui->remoteProp->item(cell->row(), 2);
    bool ok = false;
    const int index = key ? key->data(ItemIndexRole).toInt(&ok) : -1;
    if (!ok || index < 0 || index >= items.size())
        return;
    const ConfigItem& item = items.at(index);
    if (item.type < ItemU8 || item.type > ItemString || item.valueMissing)
        return;
    const QString typed = cell->text();
    if (typed == cell->data(ShownTextRole).toString())
        return;
    // The text of the value an apply would write: a number clamped into its limits, a string
    // cut to its length. Setting it signals again, with nothing left to change.
    ConfigItem written = item;
    written.currentValue = itemValueFromText(item, typed, utf8);
    const QString shown = itemValueText(written, utf8);
    if (shown != typed)
        cell->setText(shown);
}

void VEKOneConfig::collectRow(int row)
{
    QTableWidget* table = ui->remoteProp;
    const QTableWidgetItem* key = table->item(row, 2);
    bool ok = false;
    const int index = key ? key->data(ItemIndexRole).toInt(&ok) : -1;
    if (!ok || index < 0 || index >= items.size())
        return;
    ConfigItem& item = items[index];
    if (item.valueMissing)
        return;
    QWidget* widget = table->cellWidget(row, 1);
    const QTableWidgetItem* cell = table->item(row, 1);
    auto* box = qobject_cast<QComboBox*>(widget);
    const ItemCell* itemCell = dynamic_cast<const ItemCell*>(widget);

    switch (item.type) {
    case ItemBool:
        if (box && box->currentIndex() == box->property(kShownIndex).toInt())
            item.newValue = item.currentValue;
        else
            item.newValue = QByteArray(1, box && box->currentIndex() == 0 ? 0 : 1);
        break;
    case ItemU8:
    case ItemS8:
    case ItemU16:
    case ItemS16:
    case ItemU32:
    case ItemS32:
    case ItemFloat:
    case ItemString:
    case ItemIPv4:
    case ItemIPv6:
        // What the cell shows need not read back as the value it came from (NaN, infinity, a
        // number outside the item's limits, text the encoding cannot carry): only an edit
        // replaces the value.
        if (cell && cell->text() == cell->data(ShownTextRole).toString())
            item.newValue = item.currentValue;
        else
            item.newValue = itemValueFromText(item, cell ? cell->text() : QString(), utf8);
        break;
    case ItemEnum: {
        if (box && box->currentIndex() == box->property(kShownIndex).toInt()) {
            item.newValue = item.currentValue;
            break;
        }
        const qint32 v = box && box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
        item.newValue = writeLittleEndian(v, enumValueWidth(item));
        break;
    }
    case ItemList:
        item.newValue = encodeDeviceText(box ? box->currentText() : QString(), utf8);
        break;
    case ItemManualIP:
        item.newValue = itemCell ? itemCell->cellValue() : item.currentValue;
        break;
    case ItemSnmpV3Users:
    case ItemTimeZone:
        item.newValue = itemCell ? encodeDeviceText(QString::fromUtf8(itemCell->cellValue()), true)
                                 : item.currentValue;
        break;
    case ItemEmailTest:
        item.newValue = item.currentValue;
        break;
    default:
        break;
    }
}

void VEKOneConfig::collectChanges()
{
    const int rows = ui->remoteProp->rowCount();
    for (int row = 0; row < rows; ++row)
        collectRow(row);

    changedItems.clear();
    for (int i = 0; i < items.size(); ++i) {
        const ConfigItem& item = items.at(i);
        if (isWritableValueType(item.type) && item.writable && !item.valueMissing
            && item.newValue != item.currentValue)
            changedItems.append(i);
    }
}

void VEKOneConfig::commitValues()
{
    for (int i : std::as_const(changedItems)) {
        if (i < 0 || i >= items.size())
            continue;
        ConfigItem& item = items[i];
        if (isWritableValueType(item.type) && item.writable)
            item.currentValue = item.newValue;
    }
}

void VEKOneConfig::typeChanged(int index)
{
    if (index < 0)
        return;
    classTypeId = ui->cbClassType->itemData(index).toInt();
    emit SubTypeChanged(uint8_t(categoryID & 0xFF), uint8_t(typeIndex & 0xFF));
}
