// The property grid with a fake owner: value cells per type, what collecting makes of them, the
// changed list, committing, the class-type choice and the owner's re-read, cell plug-ins.
#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "editors/EditorCells.h"
#include "editors/FileCell.h"
#include "editors/GridOwner.h"
#include "editors/VEKOneConfig.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

// Numbers are written in stored byte order, low byte first, so "0102" for a 16-bit item is 0x0201,
// or 513. IPv4 and IPv6 addresses are written in their reading order.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The default limits of 0 and 0 are real limits, not "no limits": a number typed into such an item
// is clamped to 0. Rows that type a number therefore give their own range unless they test just
// that.
ConfigItem makeItem(quint8 type, bool writable, const QByteArray& current,
    const QByteArray& options = QByteArray(), quint16 length = 0, float minValue = 0,
    float maxValue = 0)
{
    ConfigItem item;
    item.type = type;
    item.writable = writable ? 1 : 0;
    item.currentValue = current;
    item.options = options;
    item.length = length;
    item.minValue = minValue;
    item.maxValue = maxValue;
    std::strcpy(item.nameEn, "Item");
    std::strcpy(item.name, "Item");
    return item;
}

// Works on a copy and returns it. The field is cleared first and at most its size less one is
// copied, so the name stays terminated and a longer one is cut.
ConfigItem named(ConfigItem item, const char* nameEn)
{
    std::memset(item.nameEn, 0, sizeof item.nameEn);
    std::strncpy(item.nameEn, nameEn, sizeof item.nameEn - 1);
    return item;
}

// The owner side: re-reads a sub page for its chosen class type, writes the id into the main
// page's selecting item, and swallows wheel events on value widgets like the session does.
class FakeOwner : public QWidget, public GridOwner
{
    Q_OBJECT
public:
    // One record for each signal received, with the class type the page held at that moment,
    // before the owner replaced its items.
    struct Call
    {
        int categoryID;
        int typeIndex;
        int classTypeId;
    };
    QList<Call> calls;
    // An id without an entry gives an empty list, which leaves the page without rows;
    // classTypeChange() uses this for id 5.
    QMap<int, QList<ConfigItem>> itemsByType;
    // Not owned. The selecting item is written only when this is set and selectingIndex is not
    // negative, so tests without a main page leave both at their defaults.
    VEKOneConfig* mainPage = nullptr;
    int selectingIndex = -1;
    int wheelsSwallowed = 0;

public slots:
    // Runs as a direct slot while the page may still be inside showItems, and calls showItems on
    // that same page again. The nested call ends there because the class-type box already stands
    // on the page's id and sends no second signal.
    void classTypeChanged(int categoryID, int typeIndex) override
    {
        // sender() gives the page only while the slot is run by a signal; called directly, the
        // slot would fail the check below.
        auto* page = qobject_cast<VEKOneConfig*>(sender());
        QVERIFY(page);
        calls.append({ categoryID, typeIndex, page->classTypeId });
        if (mainPage && selectingIndex >= 0) {
            ConfigItem& selecting = mainPage->items[selectingIndex];
            // Lengths 2 and 4 are taken as they are and any other counts as one byte, the same
            // rule the enum cells follow. Id 7 in an item of length 2 becomes 07 00.
            const int width = selecting.length == 2 || selecting.length == 4 ? selecting.length : 1;
            selecting.newValue = writeLittleEndian(page->classTypeId, width);
        }
        page->items = itemsByType.value(page->classTypeId);
        page->showItems();
    }

protected:
    // Returning true keeps the wheel event from the widget, so its value stays as it was; the
    // counter proves that the filter was installed on that widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isValueWheelEvent(watched, event)) {
            ++wheelsSwallowed;
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
};

// Each call reports success, but the tests only compare the address, to see that the grid hands
// its session on to the cells.
class FakeSession : public GridSession
{
public:
    bool addSnmpV3User(const QByteArray&, QString&) override { return true; }
    bool clearSnmpV3Users(QString&) override { return true; }
    bool sendTestEmail(const QString&, const QString&, QString&) override { return true; }
};

// A plug-in cell that hands back fixed bytes and remembers what it was given.
class FakeCell : public QWidget, public ItemCell
{
public:
    // The fields are copied from the context while the cell is built, so a test can look at them
    // after the factory call has returned. In the initializer list the name value means the
    // parameter, which is moved into the member.
    FakeCell(QWidget* parent, const ItemCellContext& context, QByteArray value)
        : QWidget(parent)
        , index(context.index)
        , grid(context.grid)
        , utf8(context.utf8)
        , networkMode(context.networkMode)
        , session(context.session)
        , wheelFilter(context.wheelFilter)
        , text(context.text)
        , fileId(context.fileId)
        , ipValue(context.ipValue)
        , value(std::move(value))
    { }
    // The answer never depends on the context, so a difference between these bytes and newValue
    // after collecting is the grid's own doing.
    QByteArray cellValue() const override { return value; }

    int index;
    VEKOneConfig* grid;
    bool utf8;
    int networkMode;
    GridSession* session;
    QObject* wheelFilter;
    QString text;
    quint16 fileId;
    QByteArray ipValue;
    QByteArray value;
};

// Null when the row has no widget in the value column or has one that is not a combo box, so tests
// also use it to check which kind of cell was made.
QComboBox* comboAt(VEKOneConfig& page, int row)
{
    return qobject_cast<QComboBox*>(page.table()->cellWidget(row, 1));
}

// A read-only box is locked through the flags of its entries, not by disabling the box itself. An
// empty box passes this check without saying anything, so comboCells() asks only when there are
// entries.
bool entriesDisabled(QComboBox* box)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    for (int k = 0; k < model->rowCount(); ++k) {
        if (model->item(k)->flags() != Qt::NoItemFlags)
            return false;
    }
    return true;
}

// sendEvent delivers at once and passes through the event filters of the target. A delta of -120
// is one notch down, which would move a combo box to its next entry if no filter stopped it.
void sendWheel(QWidget* target)
{
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// As limits, the two infinities let every finite value through, so a test can look at the shown
// digits without clamping.
const float fInf = std::numeric_limits<float>::infinity();

} // namespace

// Lets a whole ConfigItem travel in a QVariant as a column of test data. It has to stand at global
// scope, outside the unnamed namespace, and before the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(ConfigItem)

class TestVEKOneConfig : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The UI language and the translation table are global and some tests change them, so they
        // are put back before and after each test function and data row.
        resetProcessState();
        ItemTranslations.clear();
    }
    void cleanup()
    {
        // The factories set in pluggedCells() hold a reference to a local list of that test, so
        // they must not outlive it. cleanup() also runs after a failed check has left the test
        // early.
        for (quint8 t : { ItemFile, ItemManualIP, ItemSnmpV3Users, ItemEmailTest, ItemTimeZone })
            setItemCellFactory(t, {});
        resetProcessState();
        ItemTranslations.clear();
    }

    void form()
    {
        FakeOwner owner;
        // Given out of order on purpose: the box must list them by ascending id as 3, 5, 9,
        // whatever order they were written in.
        const ClassTypeMap types { { 9, "Nine" }, { 3, "Three" }, { 5, "Five" } };
        VEKOneConfig page(false, "Class", 1, 0, types, &owner);
        QCOMPARE(page.parent(), &owner);
        QCOMPARE(page.objectName(), QString("VEKOneConfig"));
        QCOMPARE(page.size(), QSize(628, 496));
        QTableWidget* table = page.table();
        QCOMPARE(table->objectName(), QString("remoteProp"));
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Property"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("Value"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("settype"));
        QVERIFY(table->isColumnHidden(2));
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 28);
        QCOMPARE(table->verticalHeader()->minimumSectionSize(), 23);
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QCOMPARE(table->editTriggers(),
            QAbstractItemView::EditTriggers(QAbstractItemView::DoubleClicked
                | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                | QAbstractItemView::AnyKeyPressed));

        auto* label = page.findChild<QLabel*>("lbClassName");
        QVERIFY(label);
        // The name given to the constructor is not shown by itself; the label stays empty until
        // setClassName is called.
        QCOMPARE(label->text(), QString());
        page.setClassName("Inputs");
        QCOMPARE(label->text(), QString("Inputs"));
        QCOMPARE(page.className, QString("Inputs"));

        // Ascending ids, id as data; filling did not run typeChanged.
        QComboBox* box = page.classTypeBox();
        QCOMPARE(box->objectName(), QString("cbClassType"));
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QString("Three"));
        QCOMPARE(box->itemData(0).toInt(), 3);
        QCOMPARE(box->itemData(2).toInt(), 9);
        QCOMPARE(page.classTypeId, 0);
        QVERIFY(owner.calls.isEmpty());
        // The page is never shown here, so isVisible() would be false in any case; isHidden()
        // tells whether the widget itself was hidden.
        QVERIFY(!page.findChild<QWidget*>("widgetSubTitle")->isHidden());

        // The owner filters the class-type box.
        sendWheel(box);
        // The box stands on the first of three entries, so an unfiltered notch down would have
        // moved it to index 1.
        QCOMPARE(owner.wheelsSwallowed, 1);
        QCOMPARE(box->currentIndex(), 0);

        // With true as the first argument the part under the title is hidden; a page that offers a
        // choice of class type passes false.
        VEKOneConfig fixed(true, "Main", 1, 0, {}, &owner);
        QVERIFY(fixed.findChild<QWidget*>("widgetSubTitle")->isHidden());
    }

    // Text cells: display, typed text to new value bytes, changed or not.
    void textCells_data()
    {
        QTest::addColumn<ConfigItem>("item");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("editable");
        // A null string means "do not touch the cell", while an empty one means that the user
        // cleared it. The two must stay apart, since the row "u8 empty gives min" depends on it.
        QTest::addColumn<QString>("typed"); // null: left as shown
        QTest::addColumn<QByteArray>("newValue");
        QTest::addColumn<bool>("changed");

        const QString untouched;
        const QString chinese = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
        QTest::newRow("u8 untouched") << makeItem(ItemU8, true, hex("20"), {}, 0, 0, 100) << true
                                      << "32" << true << untouched << hex("20") << false;
        // The limit is applied before the number is narrowed to its width: 300 gives 100, or 0x64,
        // whereas cutting it to one byte would give 44.
        QTest::newRow("u8 300 clamps to 100") << makeItem(ItemU8, true, hex("20"), {}, 0, 0, 100)
                                              << true << "32" << true << "300" << hex("64") << true;
        // Text that is no number counts as 0, and the clamp lifts that to the minimum of 10. The
        // current 5 already lies below the minimum and is shown all the same.
        QTest::newRow("u8 empty gives min") << makeItem(ItemU8, true, hex("05"), {}, 0, 10, 100)
                                            << true << "5" << true << "" << hex("0a") << true;
        QTest::newRow("s8 200 clamps to 100") << makeItem(ItemS8, true, hex("00"), {}, 0, -100, 100)
                                              << true << "0" << true << "200" << hex("64") << true;
        QTest::newRow("u16 typed") << makeItem(ItemU16, true, hex("0100"), {}, 0, 0, 65535) << true
                                   << "1" << true << "513" << hex("0102") << true;
        // -9 is clamped to -5, which is 0xfffb in 16 bits and is stored as fb ff.
        QTest::newRow("s16 negative") << makeItem(ItemS16, true, hex("ffff"), {}, 0, -5, 5) << true
                                      << "-1" << true << "-9" << hex("fbff") << true;
        // Unsigned 32-bit values are shown as signed, so all ones reads "-1". Untouched, the cell
        // must not be parsed, or -1 would be clamped to the minimum 0 and listed as a change.
        QTest::newRow("u32 all ones untouched")
            << makeItem(ItemU32, true, hex("ffffffff"), {}, 0, 0, 4294967295.0f) << true << "-1"
            << true << untouched << hex("ffffffff") << false;
        // A float cannot hold 4294967295; the limit rounds up to 4294967296, one more than 32 bits
        // can store. The largest value must still come out as all ones and not wrap to 0.
        QTest::newRow("u32 typed 4294967295")
            << makeItem(ItemU32, true, hex("00000000"), {}, 0, 0, 4294967295.0f) << true << "0"
            << true << "4294967295" << hex("ffffffff") << true;
        QTest::newRow("s32") << makeItem(ItemS32, true, hex("f6ffffff"), {}, 0, -100, 100) << true
                             << "-10" << true << "-10" << hex("f6ffffff") << false;
        QTest::newRow("float 0.1 untouched")
            << makeItem(ItemFloat, true, hex("cdcccc3d"), {}, 0, 0, 1) << true << "0.1" << true
            << untouched << hex("cdcccc3d") << false;
        // The cell shows enough digits to read back the very same float; 0.33333334 is needed
        // here, while 0.1 is enough for the bytes of the row above.
        QTest::newRow("float 1/3 untouched")
            << makeItem(ItemFloat, true, hex("abaaaa3e"), {}, 0, -fInf, fInf) << true
            << "0.33333334" << true << untouched << hex("abaaaa3e") << false;
        // A value the cell cannot show as a number, or one outside the item's limits, stays
        // until the user types over it; what is typed is clamped.
        QTest::newRow("float +inf untouched")
            << makeItem(ItemFloat, true, hex("0000807f"), {}, 0, 0, 10) << true << "inf" << true
            << untouched << hex("0000807f") << false;
        QTest::newRow("float -inf untouched")
            << makeItem(ItemFloat, true, hex("000080ff"), {}, 0, 0, 10) << true << "-inf" << true
            << untouched << hex("000080ff") << false;
        QTest::newRow("float nan untouched")
            << makeItem(ItemFloat, true, hex("0000c07f"), {}, 0, 0, 10) << true << "nan" << true
            << untouched << hex("0000c07f") << false;
        QTest::newRow("float nan typed over")
            << makeItem(ItemFloat, true, hex("0000c07f"), {}, 0, 0, 10) << true << "nan" << true
            << "2.5" << hex("00002040") << true;
        // "inf" is read as a number and then clamped to the maximum like any other: 10 is
        // 0x41200000, stored as 00 00 20 41.
        QTest::newRow("float +inf typed inf clamps")
            << makeItem(ItemFloat, true, hex("00000000"), {}, 0, 0, 10) << true << "0" << true
            << "inf" << hex("00002041") << true;
        QTest::newRow("u16 60 outside limits 0 and 0 untouched")
            << makeItem(ItemU16, true, hex("3c00"), {}, 0, 0, 0) << true << "60" << true
            << untouched << hex("3c00") << false;
        QTest::newRow("u16 60 outside limits 0 and 0 typed")
            << makeItem(ItemU16, true, hex("3c00"), {}, 0, 0, 0) << true << "60" << true << "61"
            << hex("0000") << true;
        // Typed text equal to what the cell showed counts as untouched, so 60 stays although the
        // limits would turn it into 0, as they do with 61 in the row above.
        QTest::newRow("u16 typed back to the shown text")
            << makeItem(ItemU16, true, hex("3c00"), {}, 0, 0, 0) << true << "60" << true << "60"
            << hex("3c00") << false;
        // Missing bytes are shown as 0, but the new value stays empty; writing one zero byte would
        // make an untouched item look changed.
        QTest::newRow("u8 short value untouched")
            << makeItem(ItemU8, true, QByteArray(), {}, 0, 0, 100) << true << "0" << true
            << untouched << QByteArray() << false;
        QTest::newRow("float 12.5 clamps")
            << makeItem(ItemFloat, true, hex("00002040"), {}, 0, 0, 10) << true << "2.5" << true
            << "12.5" << hex("00002041") << true;
        QTest::newRow("float garbage") << makeItem(ItemFloat, true, hex("00002040"), {}, 0, 0, 10)
                                       << true << "2.5" << true << "x" << hex("00000000") << true;
        // The length counts bytes: of the six typed, the first four are kept.
        QTest::newRow("string cut to length")
            << makeItem(ItemString, true, "ab", {}, 4) << true << "ab" << true << "abcdef"
            << QByteArray("abcd") << true;
        // With utf8 off the bytes are GBK, two for each of these characters; the same text takes
        // six bytes in the UTF-8 row further down.
        QTest::newRow("gbk string untouched")
            << makeItem(ItemString, true, hex("d6d0cec4"), {}, 16) << false << chinese << true
            << untouched << hex("d6d0cec4") << false;
        QTest::newRow("gbk string typed")
            << makeItem(ItemString, true, hex("d6d0cec4"), {}, 16) << false << chinese << true
            << chinese.left(1) << hex("d6d0") << true;
        QTest::newRow("utf8 string untouched")
            << makeItem(ItemString, true, hex("e4b8ade69687"), {}, 16) << true << chinese << true
            << untouched << hex("e4b8ade69687") << false;
        QTest::newRow("ipv4 typed")
            << makeItem(ItemIPv4, true, hex("c0a80001")) << true << "192.168.0.1" << true
            << "10.1.2.3" << hex("0a010203") << true;
        // An address that does not parse keeps the current bytes instead of turning into zeros, so
        // half-typed text is never listed as a change. The next row does the same for a part above
        // 255.
        QTest::newRow("ipv4 three numbers")
            << makeItem(ItemIPv4, true, hex("c0a80001")) << true << "192.168.0.1" << true
            << "10.1.2" << hex("c0a80001") << false;
        QTest::newRow("ipv4 300") << makeItem(ItemIPv4, true, hex("c0a80001")) << true
                                  << "192.168.0.1" << true << "300.1.1.1" << hex("c0a80001")
                                  << false;
        QTest::newRow("ipv6 typed")
            << makeItem(ItemIPv6, true, hex("fe800000000000000000000000000001")) << true
            << "fe80::1" << true << "fe80::2" << hex("fe800000000000000000000000000002") << true;
        QTest::newRow("ipv6 invalid keeps")
            << makeItem(ItemIPv6, true, hex("fe800000000000000000000000000001")) << true
            << "fe80::1" << true << "not an address" << hex("fe800000000000000000000000000001")
            << false;
        // An information item shows its options text, not its value. Nothing is collected from it,
        // so the new value stays empty and still does not count as a change.
        QTest::newRow("information")
            << makeItem(ItemInfo, true, {}, "Built in 2020") << true << "Built in 2020" << false
            << untouched << QByteArray() << false;
        QTest::newRow("none") << makeItem(ItemNone, true, hex("01")) << true << QString() << false
                              << untouched << QByteArray() << false;
        // A type the grid does not know behaves like ItemNone: the row is there with an empty cell
        // that cannot be edited, and its value is left alone.
        QTest::newRow("unknown type") << makeItem(42, true, hex("01")) << true << QString() << false
                                      << untouched << QByteArray() << false;
    }
    // Each row goes through the full path: showItems builds the cell from currentValue, setText
    // stands in for the user, and collectChanges fills newValue and changedItems.
    void textCells()
    {
        QFETCH(ConfigItem, item);
        QFETCH(bool, utf8);
        QFETCH(QString, typed);
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.utf8 = utf8;
        page.items = { item };
        page.showItems();
        QCOMPARE(page.table()->rowCount(), 1);
        QTableWidgetItem* cell = page.table()->item(0, 1);
        QVERIFY(cell);
        QTEST(cell->text(), "display");
        QTEST(bool(cell->flags() & Qt::ItemIsEditable), "editable");
        if (!typed.isNull())
            cell->setText(typed);
        page.collectChanges();
        QTEST(page.items[0].newValue, "newValue");
        QFETCH(bool, changed);
        QCOMPARE(page.changedItems, changed ? QList<int> { 0 } : QList<int> {});
    }

    // An edit, once committed, shows the value an apply writes: clamped into the limits, cut to
    // the length, and in the form the cell shows values in.
    void committedEditShowsWhatIsWritten_data()
    {
        QTest::addColumn<ConfigItem>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("newValue");
        // 9999 is cut to 3600, which is 0x0e10 and is stored as 10 0e.
        QTest::newRow("u16 9999 above 3600")
            << makeItem(ItemU16, true, hex("3c00"), {}, 0, 0, 3600) << "9999"
            << "3600" << hex("100e");
        // A value below the range is raised in the same way: 576 is 0x0240, stored as 40 02.
        QTest::newRow("MTU 100 below 576")
            << makeItem(ItemU16, true, hex("dc05"), {}, 0, 576, 1500) << "100"
            << "576" << hex("4002");
        QTest::newRow("u8 300 above 100")
            << makeItem(ItemU8, true, hex("20"), {}, 0, 0, 100) << "300"
            << "100" << hex("64");
        QTest::newRow("s8 -200 below -100")
            << makeItem(ItemS8, true, hex("00"), {}, 0, -100, 100) << "-200"
            << "-100" << hex("9c");
        QTest::newRow("float 12.5 above 10")
            << makeItem(ItemFloat, true, hex("00002040"), {}, 0, 0, 10) << "12.5"
            << "10" << hex("00002041");
        QTest::newRow("no number gives the minimum")
            << makeItem(ItemU16, true, hex("0a00"), {}, 0, 5, 100) << "abc"
            << "5" << hex("0500");
        // The corrected text uses the cell's own display form, so the largest unsigned value
        // changes to "-1" as soon as it is committed; its bytes are still those of 4294967295.
        QTest::newRow("u32 above the signed range shows as stored")
            << makeItem(ItemU32, true, hex("00000000"), {}, 0, 0, 4294967295.0f) << "4294967295"
            << "-1" << hex("ffffffff");
        QTest::newRow("string cut to its length")
            << makeItem(ItemString, true, "ab", {}, 4) << "abcdef"
            << "abcd" << QByteArray("abcd");
        QTest::newRow("in range stays as typed")
            << makeItem(ItemU16, true, hex("0a00"), {}, 0, 0, 100) << "42"
            << "42" << hex("2a00");
        // Back at the value it came with: nothing to write.
        QTest::newRow("clamped to the current value")
            << makeItem(ItemU16, true, hex("100e"), {}, 0, 0, 3600) << "9999"
            << "3600" << hex("100e");
    }
    void committedEditShowsWhatIsWritten()
    {
        QFETCH(ConfigItem, item);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, newValue);
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.utf8 = true;
        page.items = { item };
        page.showItems();
        QTableWidgetItem* cell = page.table()->item(0, 1);
        // What the cell editor's commit does.
        page.table()->model()->setData(page.table()->model()->index(0, 1), typed, Qt::EditRole);
        // Checked before collectChanges runs: the text is corrected by the commit itself, not by
        // the collecting.
        QCOMPARE(cell->text(), shown);
        page.collectChanges();
        QCOMPARE(page.items[0].newValue, newValue);
        // The expected list follows from the bytes. In the last data row 9999 becomes 3600, the
        // value the item already had, so nothing is listed in spite of the edit.
        QCOMPARE(
            page.changedItems, newValue == item.currentValue ? QList<int> {} : QList<int> { 0 });
    }

    // An item whose value was not read shows no value, not even the cell its type has, and is
    // never listed as changed.
    void valueNotReadShowsNothing_data()
    {
        QTest::addColumn<ConfigItem>("item");
        QTest::newRow("u16") << makeItem(ItemU16, true, QByteArray(), {}, 2, 0, 100);
        QTest::newRow("string") << makeItem(ItemString, true, QByteArray(), {}, 8);
        QTest::newRow("enum") << makeItem(ItemEnum, true, QByteArray(), "0,off;1,on", 1);
        QTest::newRow("bool") << makeItem(ItemBool, true, QByteArray());
    }
    void valueNotReadShowsNothing()
    {
        QFETCH(ConfigItem, item);
        // Set here for every data row. The empty value bytes alone do not have this effect: in
        // textCells() an empty u8 without the flag shows "0" and can be edited.
        item.valueMissing = true;
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.items = { item };
        page.showItems();
        // Enum and bool items normally get a combo box; without a value they too get a plain cell,
        // so that no entry looks like the device's setting.
        QVERIFY(!page.table()->cellWidget(0, 1));
        QTableWidgetItem* cell = page.table()->item(0, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(), QString());
        QCOMPARE(cell->toolTip(), QStringLiteral("Not read from the device"));
        QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
        // setText goes past the missing edit flag, so this shows that collecting itself skips the
        // item and does not merely rely on the locked cell.
        cell->setText(QStringLiteral("7"));
        page.collectChanges();
        QVERIFY(page.changedItems.isEmpty());
        QVERIFY(page.items[0].newValue.isEmpty());
    }

    // Combo cells: entries, the current entry, the chosen one to new value bytes.
    void comboCells_data()
    {
        QTest::addColumn<ConfigItem>("item");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");
        // -2 is the mark for "leave alone" because -1 is a real index in a combo box, the one for
        // no current entry.
        QTest::addColumn<int>("choose"); // -2: leave
        QTest::addColumn<QString>("editText"); // null: leave
        QTest::addColumn<QByteArray>("newValue");
        QTest::addColumn<bool>("changed");

        const QStringList noYes { "No", "Yes" };
        const QString leave;
        QTest::newRow("bool untouched") << makeItem(ItemBool, true, hex("01")) << true << noYes << 1
                                        << -2 << leave << hex("01") << false;
        QTest::newRow("bool chosen No") << makeItem(ItemBool, true, hex("01")) << true << noYes << 1
                                        << 0 << leave << hex("00") << true;
        // A value the cell cannot show is kept until the user chooses an entry.
        QTest::newRow("bool holding 2") << makeItem(ItemBool, true, hex("02")) << true << noYes
                                        << -1 << -2 << leave << hex("02") << false;
        // Choosing any entry ends the protection of the unknown value: 02 becomes 01.
        QTest::newRow("bool holding 2, chosen Yes")
            << makeItem(ItemBool, true, hex("02")) << true << noYes << -1 << 1 << leave << hex("01")
            << true;
        // setCurrentIndex works in code even though the entries are disabled. The choice reaches
        // newValue, but a read-only item is still not listed.
        QTest::newRow("bool read-only") << makeItem(ItemBool, false, hex("01")) << true << noYes
                                        << 1 << 0 << leave << hex("00") << false;
        // Enum options are pairs of number and text. The value is matched by the number and not by
        // the position, so 300, stored as 2c 01, selects the second entry.
        const QByteArray ab("100,A;300,B");
        QTest::newRow("enum 2 bytes holding 300")
            << makeItem(ItemEnum, true, hex("2c01"), ab, 2) << true << QStringList { "A", "B" } << 1
            << -2 << leave << hex("2c01") << false;
        QTest::newRow("enum without a match")
            << makeItem(ItemEnum, true, hex("0700"), ab, 2) << true << QStringList { "A", "B" }
            << -1 << -2 << leave << hex("0700") << false;
        QTest::newRow("enum without a match, then chosen")
            << makeItem(ItemEnum, true, hex("0700"), ab, 2) << true << QStringList { "A", "B" }
            << -1 << 0 << leave << hex("6400") << true;
        // A length other than 2 or 4 means one byte. ff is read as signed, so it matches the entry
        // for -1, and the semicolon at the end adds no empty entry.
        QTest::newRow("enum length 3 is 1 byte")
            << makeItem(ItemEnum, true, hex("ff"), "-1,Minus;1,One;", 3) << true
            << QStringList { "Minus", "One" } << 0 << 1 << leave << hex("01") << true;
        // Line breaks separate the pairs as semicolons do. 70000 is 0x00011170, stored in four
        // bytes as 70 11 01 00.
        QTest::newRow("enum 4 bytes")
            << makeItem(ItemEnum, true, hex("00000000"), "0,Off\r\n70000,Far", 4) << true
            << QStringList { "Off", "Far" } << 0 << 1 << leave << hex("70110100") << true;
        QTest::newRow("enum read-only without a match")
            << makeItem(ItemEnum, false, hex("07"), ab) << true << QStringList { "A", "B" } << -1
            << -2 << leave << hex("07") << false;
        QTest::newRow("enum without options")
            << makeItem(ItemEnum, true, hex("05"), "") << true << QStringList {} << -1 << -2
            << leave << hex("05") << false;
        QTest::newRow("enum gbk texts")
            << makeItem(ItemEnum, true, hex("01"), hex("302cd6d03b312ccec4")) << false
            << QStringList { QString::fromUtf8("\xe4\xb8\xad"), QString::fromUtf8("\xe6\x96\x87") }
            << 1 << -2 << leave << hex("01") << false;
        // List options are plain texts without numbers, and the value is the chosen text itself,
        // so a writable list also takes text that is not among the entries.
        const QByteArray abc("a;b;c");
        QTest::newRow("list untouched")
            << makeItem(ItemList, true, "b", abc) << true << QStringList { "a", "b", "c" } << 1
            << -2 << leave << QByteArray("b") << false;
        QTest::newRow("list free text")
            << makeItem(ItemList, true, "b", abc) << true << QStringList { "a", "b", "c" } << 1
            << -2 << "zz" << QByteArray("zz") << true;
        // A read-only list that does not know its value stands on the first entry, unlike an enum,
        // which shows none. Collecting then yields "a" in place of "x", and only the read-only
        // rule keeps the item off the list.
        QTest::newRow("list read-only unknown value")
            << makeItem(ItemList, false, "x", abc) << true << QStringList { "a", "b", "c" } << 0
            << -2 << leave << QByteArray("a") << false;
        // Unlike an enum, a list keeps the empty entry after the last semicolon and does not split
        // at commas. The empty value matches that entry, hence index 2.
        QTest::newRow("list trailing empty entry")
            << makeItem(ItemList, false, "", "1,On;0,Off;") << true
            << QStringList { "1,On", "0,Off", "" } << 2 << -2 << leave << QByteArray() << false;
        QTest::newRow("list gbk untouched")
            << makeItem(ItemList, true, hex("cec4"), hex("d6d03bcec4")) << false
            << QStringList { QString::fromUtf8("\xe4\xb8\xad"), QString::fromUtf8("\xe6\x96\x87") }
            << 1 << -2 << leave << hex("cec4") << false;
    }
    void comboCells()
    {
        QFETCH(ConfigItem, item);
        QFETCH(bool, utf8);
        QFETCH(int, choose);
        QFETCH(QString, editText);
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.utf8 = utf8;
        page.items = { item };
        page.showItems();
        QComboBox* box = comboAt(page, 0);
        QVERIFY(box);
        QStringList entries;
        for (int k = 0; k < box->count(); ++k)
            entries << box->itemText(k);
        QTEST(entries, "entries");
        QTEST(box->currentIndex(), "current");
        // Only a writable list takes free text; enum and bool boxes offer just their entries.
        QCOMPARE(box->isEditable(), item.type == ItemList && item.writable);
        if (box->count() > 0)
            QCOMPARE(entriesDisabled(box), !item.writable);
        if (item.type == ItemBool)
            QVERIFY(!box->hasFrame());

        // The owner filters every combo box the grid makes.
        sendWheel(box);
        QCOMPARE(owner.wheelsSwallowed, 1);

        // The choice comes before the free text, because choosing an entry in an editable box
        // would overwrite the text in its edit field.
        if (choose != -2)
            box->setCurrentIndex(choose);
        if (!editText.isNull())
            box->setEditText(editText);
        page.collectChanges();
        QTEST(page.items[0].newValue, "newValue");
        QFETCH(bool, changed);
        QCOMPARE(page.changedItems, changed ? QList<int> { 0 } : QList<int> {});
    }

    void chineseFamilyBoolTexts()
    {
        // Flag 0 selects the Chinese family of UI languages. It is set before the page is built,
        // so the entries are made in that language.
        uiLanguageFlag = 0;
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.items = { makeItem(ItemBool, true, hex("00")) };
        page.showItems();
        QCOMPARE(comboAt(page, 0)->itemText(0), QString::fromUtf8("\xe5\x90\xa6"));
        QCOMPARE(comboAt(page, 0)->itemText(1), QString::fromUtf8("\xe6\x98\xaf"));
    }

    void listTextCapped()
    {
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.utf8 = true;
        page.items = { makeItem(ItemList, true, "a", "a;b") };
        page.showItems();
        // 1000 characters are 3000 bytes in UTF-8. The cut falls between characters, since a
        // broken one at the end would not decode: 679 of them make 2037 bytes.
        comboAt(page, 0)->setEditText(QString(1000, QChar(0x4e2d)));
        page.collectChanges();
        QCOMPARE(page.items[0].newValue.size(), 2037); // 679 whole characters of 3 bytes
    }

    // Outside the Chinese family the English name is shown, or its entry in the translation table.
    // Within the family the item's own name is shown, decoded as GBK or UTF-8 by the page's utf8
    // setting.
    void names_data()
    {
        QTest::addColumn<int>("languageFlag");
        QTest::addColumn<QString>("languageCode");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");

        const QString chinese = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
        QTest::newRow("English") << 0xFFFF << "en" << false << hex("d6d0cec4") << "Host name";
        QTest::newRow("German table") << 0xFFFF << "de" << false << hex("d6d0cec4") << "Hostname";
        QTest::newRow("Chinese family, GBK") << 0 << "zh_CN" << false << hex("d6d0cec4") << chinese;
        QTest::newRow("Chinese family, UTF-8")
            << 0 << "zh_CN" << true << hex("e4b8ade69687") << chinese;
    }
    void names()
    {
        QFETCH(int, languageFlag);
        QFETCH(QString, languageCode);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, name);
        uiLanguageFlag = languageFlag;
        uiLanguageCode = languageCode;
        // The translation is present for every data row, so the English row also shows that the
        // table is not consulted for "en".
        ItemTranslations.insert("Host name", "Hostname");
        ConfigItem item = named(makeItem(ItemU8, true, hex("01")), "Host name");
        // The name is raw bytes in either encoding. Clearing the field first leaves zeros after
        // the copied bytes, so nothing of the earlier "Item" remains behind a shorter name.
        std::memset(item.name, 0, sizeof item.name);
        std::memcpy(item.name, name.constData(), size_t(name.size()));

        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.utf8 = utf8;
        page.items = { item };
        page.showItems();
        QTableWidgetItem* cell = page.table()->item(0, 0);
        QTEST(cell->text(), "shown");
        QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
    }

    // Hidden items have no row but are listed when their new value differs; the hidden column
    // names each row's item and type.
    void hiddenItems()
    {
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        ConfigItem shown = makeItem(ItemU8, true, hex("05"), {}, 0, 0, 255);
        ConfigItem hiddenChanged = makeItem(ItemEnum, true, hex("0100"), "1,a;2,b", 2);
        hiddenChanged.hidden = 1;
        // A hidden item has no cell to collect from, so its new value is set by other code, here
        // by the test, and collecting must leave it as it is.
        hiddenChanged.newValue = hex("0200");
        ConfigItem hiddenReadOnly = makeItem(ItemU8, false, hex("01"));
        hiddenReadOnly.hidden = 1;
        // This value differs too, but the item is read-only, so index 2 must be missing from the
        // list below.
        hiddenReadOnly.newValue = hex("02");
        ConfigItem ipv4 = makeItem(ItemIPv4, true, hex("01020304"));
        page.items = { shown, hiddenChanged, hiddenReadOnly, ipv4 };
        page.showItems();
        QTableWidget* table = page.table();
        QCOMPARE(table->rowCount(), 2);
        // The text is the index in items and then the type. The second row belongs to item 3,
        // since the two hidden items between take no row; a row number is therefore not an item
        // index.
        QCOMPARE(table->item(0, 2)->text(), QString("0,2"));
        QCOMPARE(table->item(1, 2)->text(), QString("3,10"));

        // The row's item comes from its data role, not from the text.
        table->item(1, 2)->setText("0,2");
        table->item(1, 1)->setText("9.9.9.9");
        page.collectChanges();
        // Item 0 keeps its value: had the altered text been used to find the item, the address
        // typed in the second row would have been collected into it.
        QCOMPARE(page.items[0].newValue, hex("05"));
        QCOMPARE(page.items[3].newValue, hex("09090909"));
        QCOMPARE(page.items[1].newValue, hex("0200"));
        // The hidden item 1 and the visible item 3 are listed together, in the order of items.
        QCOMPARE(page.changedItems, (QList<int> { 1, 3 }));
    }

    void readOnlyNeverListed_data()
    {
        QTest::addColumn<ConfigItem>("item");
        QTest::addColumn<QString>("forced");
        QTest::newRow("u8") << makeItem(ItemU8, false, hex("05"), {}, 0, 0, 255) << "7";
        QTest::newRow("float") << makeItem(ItemFloat, false, hex("00002040"), {}, 0, 0, 9) << "3";
        QTest::newRow("string") << makeItem(ItemString, false, "ab", {}, 8) << "cd";
        QTest::newRow("ipv4") << makeItem(ItemIPv4, false, hex("01020304")) << "4.3.2.1";
    }
    void readOnlyNeverListed()
    {
        QFETCH(ConfigItem, item);
        QFETCH(QString, forced);
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.items = { item };
        page.showItems();
        QTableWidgetItem* cell = page.table()->item(0, 1);
        QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
        // Changes the cell in code, past the missing edit flag, to reach the rule that lies behind
        // it.
        cell->setText(forced);
        page.collectChanges();
        // Shows that the forced text was really collected. Without this check the empty list could
        // just mean that the cell had not been read.
        QVERIFY(page.items[0].newValue != page.items[0].currentValue);
        QVERIFY(page.changedItems.isEmpty());
    }

    void commitOnlyChanged()
    {
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        ConfigItem typeNone = makeItem(ItemNone, true, hex("01")); // nothing collects into it
        // One item for each case: edited, nothing to collect, read-only but altered, and writable
        // but untouched. Only the first may be committed.
        page.items = { makeItem(ItemU8, true, hex("05"), {}, 0, 0, 255), typeNone,
            makeItem(ItemU16, false, hex("0100"), {}, 0, 0, 9),
            makeItem(ItemEnum, true, hex("01"), "1,a;2,b") };
        page.showItems();
        page.table()->item(0, 1)->setText("6");
        page.table()->item(2, 1)->setText("2");
        page.collectChanges();
        QCOMPARE(page.changedItems, QList<int> { 0 });
        // Only the listed items take over their new value. Copying all of them would replace the
        // 01 of the ItemNone item with an empty value and let the altered read-only one through.
        page.commitValues();
        QCOMPARE(page.items[0].currentValue, hex("06"));
        QCOMPARE(page.items[1].currentValue, hex("01"));
        QCOMPARE(page.items[2].currentValue, hex("0100"));
        QCOMPARE(page.items[3].currentValue, hex("01"));

        // The rows are built again from the committed values, so the 6 just written is now the
        // base and no longer a change.
        page.showItems();
        page.collectChanges();
        QVERIFY(page.changedItems.isEmpty());
    }

    // The owner's re-read runs inside showItems; the rows left are those of the new class type.
    void classTypeChange()
    {
        FakeOwner owner;
        // The ids are wider than a byte on purpose: the signal carries only the low byte of each,
        // so 0x1234 arrives as 0x34 and the 0x102 of the sub page as 0x02.
        VEKOneConfig mainPage(true, "", 0x1234, 0, {}, &owner);
        ConfigItem selecting = makeItem(ItemEnum, true, hex("0100"), "1,x;5,y;7,z", 2);
        selecting.hidden = 1;
        // Hidden items are compared as they stand, so an empty new value would look like a change
        // before any class type was chosen.
        selecting.newValue = selecting.currentValue;
        mainPage.items = { makeItem(ItemU8, true, hex("01"), {}, 0, 0, 9), selecting };
        mainPage.showItems();
        owner.mainPage = &mainPage;
        owner.selectingIndex = 1;

        // Two class types share a name; the id decides.
        const ClassTypeMap types { { 1, "Mode" }, { 5, "Other" }, { 7, "Mode" } };
        VEKOneConfig sub(false, "Sub", 0x1234, 0x102, types, &owner);
        connectClassTypeSlot(&sub, &owner);
        // A second connection would run the slot twice for one signal, and the count of one call
        // below would fail.
        connectClassTypeSlot(&sub, &owner); // once only
        owner.itemsByType[1] = { named(makeItem(ItemU8, true, hex("01"), {}, 0, 0, 9), "one") };
        owner.itemsByType[7] = { named(makeItem(ItemU8, true, hex("07"), {}, 0, 0, 9), "seven a"),
            named(makeItem(ItemBool, true, hex("01")), "seven b") };
        sub.items = owner.itemsByType[1];
        // The box still stands on its first entry, id 1. showItems has to move it to id 7, and
        // that move is what sends the signal.
        sub.classTypeId = 7;

        QSignalSpy spy(&sub, &VEKOneConfig::SubTypeChanged);
        // The call nests: the box moves, the signal runs the owner's slot, which replaces
        // sub.items with those of type 7 and calls showItems again. When the outer call goes on it
        // must not add rows from the old items.
        sub.showItems();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<uint8_t>(), uint8_t(0x34));
        QCOMPARE(spy.at(0).at(1).value<uint8_t>(), uint8_t(0x02));
        QCOMPARE(owner.calls.size(), 1);
        QCOMPARE(owner.calls[0].categoryID, 0x34);
        QCOMPARE(owner.calls[0].typeIndex, 2);
        QCOMPARE(owner.calls[0].classTypeId, 7);
        // Entries 0 and 2 are both named "Mode"; a search by text would have stopped at index 0.
        QCOMPARE(sub.classTypeBox()->currentIndex(), 2);
        QCOMPARE(sub.table()->rowCount(), 2);
        QCOMPARE(sub.table()->item(0, 0)->text(), QString("seven a"));
        QCOMPARE(sub.table()->item(1, 0)->text(), QString("seven b"));
        QVERIFY(comboAt(sub, 1));

        // The selecting item on the main page goes out with the other changes.
        mainPage.collectChanges();
        // The owner wrote 7 in the two bytes of the selecting item. As that item is hidden,
        // collecting leaves the bytes alone and lists index 1 because they differ from 01 00.
        QCOMPARE(mainPage.items[1].newValue, hex("0700"));
        QCOMPARE(mainPage.changedItems, QList<int> { 1 });

        // Showing again with the same class type does not signal.
        sub.showItems();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(sub.table()->rowCount(), 2);

        // The user's choice.
        sub.classTypeBox()->setCurrentIndex(1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(sub.classTypeId, 5);
        QCOMPARE(owner.calls.size(), 2);
        QCOMPARE(sub.table()->rowCount(), 0);
        mainPage.collectChanges();
        QCOMPARE(mainPage.items[1].newValue, hex("0500"));
    }

    // A class type the map does not hold leaves the box alone.
    void unknownClassTypeNoSignal()
    {
        FakeOwner owner;
        VEKOneConfig sub(false, "Sub", 1, 0, { { 1, "A" }, { 2, "B" } }, &owner);
        connectClassTypeSlot(&sub, &owner);
        // The map has only 1 and 2. With no entry to move to, the box stays on its first one, no
        // signal goes out, and the page shows the items it was given.
        sub.classTypeId = 9;
        sub.items = { makeItem(ItemU8, true, hex("01"), {}, 0, 0, 9) };
        QSignalSpy spy(&sub, &VEKOneConfig::SubTypeChanged);
        sub.showItems();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(sub.table()->rowCount(), 1);
        QCOMPARE(sub.classTypeBox()->currentIndex(), 0);
    }

    void pluggedCells()
    {
        FakeOwner owner;
        FakeSession session;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.networkMode = 1;
        page.session = &session;
        page.utf8 = true;

        // The cells belong to the widgets they are made in; the list only keeps pointers, in the
        // order of making.
        QList<FakeCell*> made;
        // Takes the bytes and returns the function that makes the cell. The bytes are captured by
        // copy because the parameter is gone by the time the grid calls that function; the list is
        // captured by reference so that the test sees the new cells.
        auto factory = [&made](QByteArray value) {
            return [&made, value](QWidget* parent, const ItemCellContext& context) -> QWidget* {
                auto* cell = new FakeCell(parent, context, value);
                made.append(cell);
                return cell;
            };
        };
        const QByteArray ip = hex("c0a80002ffffff00c0a80001");
        setItemCellFactory(ItemManualIP, factory(hex("0a0000020000ffff0a000001")));
        // Longer than an item value may be, to see that the grid cuts what a cell hands back.
        setItemCellFactory(ItemSnmpV3Users, factory(QByteArray(3000, 'u')));
        setItemCellFactory(ItemTimeZone, factory("UTC+8"));
        // File and e-mail test cells are made like the others, but what they return must not reach
        // the item; this text would show up if it did.
        setItemCellFactory(ItemFile, factory("ignored"));
        setItemCellFactory(ItemEmailTest, factory("ignored"));

        ConfigItem file = makeItem(ItemFile, true, hex("0203"));
        // A file item keeps its details in newValue and its id in currentValue. The cell gets the
        // first as text and the second as a number, with 02 03 read as 0x0302.
        file.newValue = R"({"size":3})";
        page.items = { makeItem(ItemU8, true, hex("01"), {}, 0, 0, 9),
            makeItem(ItemManualIP, true, ip), makeItem(ItemSnmpV3Users, true, "a,rw"),
            makeItem(ItemTimeZone, true, "UTC+8"), file, makeItem(ItemEmailTest, true, hex("00")) };
        page.showItems();
        QCOMPARE(made.size(), 5);
        // Row 0 is a plain number without a plug-in cell, so the cell of a row is one place
        // earlier in the list.
        for (int row = 1; row < 6; ++row)
            QCOMPARE(page.table()->cellWidget(row, 1), made[row - 1]);

        FakeCell* ipCell = made[0];
        QCOMPARE(ipCell->index, 1);
        QCOMPARE(ipCell->grid, &page);
        QCOMPARE(ipCell->ipValue, ip);
        QCOMPARE(ipCell->networkMode, 1);
        QCOMPARE(ipCell->session, &session);
        QCOMPARE(ipCell->wheelFilter, &owner);
        QVERIFY(ipCell->utf8);
        QCOMPARE(made[1]->text, QString("a,rw"));
        QCOMPARE(made[2]->text, QString("UTC+8"));
        QCOMPARE(made[3]->text, QString(R"({"size":3})"));
        QCOMPARE(made[3]->fileId, quint16(0x0302));

        page.collectChanges();
        QCOMPARE(page.items[1].newValue, hex("0a0000020000ffff0a000001"));
        QCOMPARE(page.items[2].newValue, QByteArray(kMaxItemValueBytes, 'u'));
        QCOMPARE(page.items[3].newValue, QByteArray("UTC+8"));
        // The file item keeps the text it came with. It differs from currentValue, yet the item is
        // not listed as changed, so file items are exempt from that comparison.
        QCOMPARE(page.items[4].newValue, QByteArray(R"({"size":3})"));
        QCOMPARE(page.items[5].newValue, hex("00"));
        // Only the address item and the user list changed; the time zone cell returned the text
        // the item already had.
        QCOMPARE(page.changedItems, (QList<int> { 1, 2 }));
    }

    // Start-up registers a widget for every type that has one; left alone, none of them changes
    // its item.
    void startupCells()
    {
        registerEditorCells();
        // The file cell has a registration of its own, apart from the other editor cells; without
        // it the row of the file item would have no widget.
        registerFileCell();
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        ConfigItem file = makeItem(ItemFile, true, hex("0100"));
        file.newValue = R"({"size":3})";
        page.items
            = { makeItem(ItemSnmpV3Users, true, "a,rw"), makeItem(ItemTimeZone, true, "UTC+8"),
                  makeItem(ItemManualIP, true, hex("c0a80002ffffff00c0a80001")), file,
                  makeItem(ItemEmailTest, true, hex("01")) };
        page.showItems();
        QTableWidget* table = page.table();
        for (int row = 0; row < table->rowCount(); ++row) {
            // On failure the message is the text of the hidden column, index and type, which tells
            // which type has no widget.
            QVERIFY2(table->cellWidget(row, 1), qPrintable(table->item(row, 2)->text()));
            // A row with a widget has no table item in the value column, so code that reads such
            // rows has to ask for the widget first.
            QVERIFY(!table->item(row, 1));
        }
        page.collectChanges();
        // Each cell must give back exactly the bytes it was built from; a mere change of form
        // would list the item as changed without an edit.
        QCOMPARE(page.items[0].newValue, QByteArray("a,rw"));
        QCOMPARE(page.items[1].newValue, QByteArray("UTC+8"));
        QCOMPARE(page.items[2].newValue, hex("c0a80002ffffff00c0a80001"));
        QCOMPARE(page.items[4].newValue, hex("01"));
        QCOMPARE(page.changedItems, QList<int> {});
    }

    // Rows and cell widgets come from items anew at every showing.
    void rowsRebuiltEachShow()
    {
        FakeOwner owner;
        VEKOneConfig page(true, "", 0, 0, {}, &owner);
        page.items = { makeItem(ItemBool, true, hex("00")), makeItem(ItemU8, true, hex("01")) };
        page.showItems();
        QVERIFY(comboAt(page, 0));
        // The number moves up into the row that held the bool's combo box, so a widget left over
        // from the first showing would now cover the wrong item.
        page.items.removeFirst();
        page.showItems();
        QCOMPARE(page.table()->rowCount(), 1);
        QVERIFY(!page.table()->cellWidget(0, 1));
        // The index is new as well: the number was item 1 and is item 0 after the removal.
        QCOMPARE(page.table()->item(0, 2)->text(), QString("0,2"));
    }
};

QTEST_MAIN(TestVEKOneConfig)
#include "tst_vekoneconfig.moc"
