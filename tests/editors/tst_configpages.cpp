// The pages of a category against a fake item channel: what is requested with which numbers,
// what the pages hold after failures under each policy, the class-type choice through the
// selecting item, the category click and the apply with its counts and commits.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>

namespace {

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

struct FakeItem
{
    QByteArray nameEn;
    quint8 type = ItemU8;
    quint16 length = 1;
    quint8 hidden = 0;
    QByteArray value;
    QList<QByteArray> pieces; // option pieces; the last one is flagged last
};

// A device with one category: its main items and, per class-type position, the items of sub
// page 1. Requests can be made to fail at one item position.
class FakeChannel : public ItemChannel
{
public:
    int base = 0;
    QList<FakeItem> mainItems;
    QList<QList<FakeItem>> subItems; // by class-type position
    QString failRequest; // "descriptor", "value", "options" or "file"
    int failPosition = -1;
    ItemReply::Status failStatus = ItemReply::NoReply;
    QSet<int> failWrites; // item numbers
    bool beginOk = true;
    bool selectOk = true;

    QStringList calls;
    QStringList boxes;
    struct Write
    {
        ItemAddress at;
        QByteArray value;
    };
    QList<Write> writes;
    int depth = 0;

    bool beginSequence() override
    {
        calls << QStringLiteral("begin");
        if (!beginOk)
            return false;
        ++depth;
        return true;
    }
    void endSequence() override
    {
        calls << QStringLiteral("end");
        --depth;
    }
    ItemReply selectCategory(quint16 id) override
    {
        calls << QStringLiteral("select %1").arg(id);
        runModalLoop(); // every request waits for its reply
        return selectOk ? ItemReply::ok(QByteArray::fromHex("2c01")) : ItemReply::refused(-5);
    }
    ItemReply readDescriptor(const ItemAddress& at) override
    {
        const FakeItem* item = find(at, "descriptor");
        if (!item)
            return failure();
        QByteArray d(kItemDescriptorSize + 1, '\0');
        std::memcpy(d.data() + 48, item->nameEn.constData(), size_t(item->nameEn.size()));
        d[96] = char(item->type);
        d[97] = 1;
        d[98] = char(item->length & 0xFF);
        d[99] = char(item->length >> 8);
        const float hi = 65535;
        std::memcpy(d.data() + 104, &hi, 4);
        d[108] = char(item->hidden);
        return ItemReply::ok(d);
    }
    ItemReply readOptionPiece(const ItemAddress& at, quint8, quint8 piece) override
    {
        const FakeItem* item = find(at, "options");
        if (!item || piece < 1 || piece > item->pieces.size())
            return failure();
        QByteArray d(1, '\0');
        d.append(piece == item->pieces.size() ? '\x01' : '\0');
        return ItemReply::ok(d + item->pieces.at(piece - 1));
    }
    ItemReply readValue(const ItemAddress& at) override
    {
        const FakeItem* item = find(at, "value");
        return item ? ItemReply::ok(item->value) : failure();
    }
    ItemReply readFileInfo(const ItemAddress& at, quint16 fileId) override
    {
        const FakeItem* item = find(at, "file");
        return item ? ItemReply::ok("{\"file\":" + QByteArray::number(fileId) + "}") : failure();
    }
    ItemReply writeItem(const ItemAddress& at, const QByteArray& value) override
    {
        writes.append({ at, value });
        runModalLoop();
        return failWrites.contains(at.item) ? ItemReply::noReply() : ItemReply::ok();
    }
    void report(const QString& text, const QString& title) override
    {
        boxes << title + QStringLiteral(": ") + text;
        runModalLoop(); // as the box does
    }

private:
    const FakeItem* find(const ItemAddress& at, const char* request)
    {
        calls << QStringLiteral("%1 %2/%3/%4")
                     .arg(QLatin1String(request))
                     .arg(at.item)
                     .arg(at.subPage)
                     .arg(at.classType);
        runModalLoop();
        const int position = int(at.item) - base;
        if (failRequest == QLatin1String(request) && position == failPosition && at.subPage == 0)
            return nullptr;
        const QList<FakeItem>* list = &mainItems;
        if (at.subPage == 1) {
            if (at.classType >= subItems.size())
                return nullptr;
            list = &subItems[at.classType];
        }
        return position >= 0 && position < list->size() ? &list->at(position) : nullptr;
    }
    ItemReply failure() const
    {
        return failStatus == ItemReply::DeviceError ? ItemReply::refused(-123)
                                                    : ItemReply::noReply();
    }
};

FakeItem fakeItem(
    const char* name, quint8 type, quint16 length, const QByteArray& value, quint8 hidden = 0)
{
    FakeItem i;
    i.nameEn = name;
    i.type = type;
    i.length = length;
    i.value = value;
    i.hidden = hidden;
    return i;
}

ConfigClassType classType(qint32 id, const char* name, quint16 items)
{
    ConfigClassType t;
    t.id = id;
    t.nameEn = name;
    t.name = name;
    t.itemCount = items;
    return t;
}

} // namespace

class TestConfigPages : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QWidget> owner;
    QVBoxLayout* layout = nullptr;
    QTableWidget* table = nullptr;
    ConfigCatalogue catalogue;
    FakeChannel channel;
    std::unique_ptr<ConfigPages> pages;
    std::unique_ptr<PromptRecorder> rec;

    // Category 300 (above 8 bits): main items selector (u16, hidden, 0x0102), a u8, a hidden
    // string and a u16; sub category 1 chooses through item 0 among class types 1, 258 and 7.
    void makeDevice(const QByteArray& selector = QByteArray::fromHex("0201"))
    {
        channel.mainItems = { fakeItem("Mode", ItemU16, 2, selector, 1),
            fakeItem("A", ItemU8, 1, QByteArray::fromHex("05")),
            fakeItem("Hidden", ItemString, 8, QByteArray("ab\0\0", 4), 1),
            fakeItem("C", ItemU16, 2, QByteArray::fromHex("0900")) };
        channel.subItems = { { fakeItem("T1", ItemU8, 1, QByteArray::fromHex("01")) },
            { fakeItem("T258a", ItemU8, 1, QByteArray::fromHex("02")),
                fakeItem("T258b", ItemU8, 1, QByteArray::fromHex("03")) },
            { fakeItem("T7", ItemU8, 1, QByteArray::fromHex("04")) } };
        ConfigCategory c;
        c.id = 300;
        c.nameEn = "Net";
        c.mainItemCount = 4;
        c.subCategoryCount = 1;
        ConfigSubCategory sub;
        sub.selectorIndex = 0;
        sub.classTypeCount = 3;
        sub.classTypes
            = { classType(1, "One", 1), classType(258, "Big", 2), classType(7, "Seven", 1) };
        c.subCategories = { sub };
        catalogue = { c };
        fillCategoryTable(table, catalogue, true);
    }
    void makePages(int base, ItemChannelRules::FailurePolicy policy, bool commit)
    {
        ItemChannelRules rules;
        rules.numberBase = base;
        rules.failurePolicy = policy;
        rules.commitAfterCleanWrite = commit;
        channel.base = base;
        pages
            = std::make_unique<ConfigPages>(channel, rules, catalogue, owner.get(), layout, table);
        pages->build(300, catalogue.first());
    }
    VEKOneConfig* page(int i) const { return pages->page(i); }
    QStringList callsOf(const QString& prefix) const
    {
        QStringList l;
        for (const QString& c : channel.calls)
            if (c.startsWith(prefix))
                l << c;
        return l;
    }

private slots:
    void init()
    {
        resetProcessState();
        uiLanguageFlag = 1;
        appConfig().debugLevel = 1;
        owner = std::make_unique<QWidget>();
        layout = new QVBoxLayout(owner.get());
        table = new QTableWidget(0, 2, owner.get());
        channel = FakeChannel();
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup()
    {
        pages.reset();
        owner.reset();
        rec.reset();
    }

    void readFailures_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("failRequest");
        QTest::addColumn<int>("failStatus");
        QTest::addColumn<int>("mainItems"); // entries of the main page's list
        QTest::addColumn<int>("placeholder"); // list position of a place-holder, or -1
        QTest::addColumn<QStringList>("boxes");
        const int stop = ItemChannelRules::StopWithBox;
        const int hold = ItemChannelRules::HoldPlace;
        const int none = ItemReply::NoReply;
        const int refused = ItemReply::DeviceError;
        for (const int base : { 0, 1 }) {
            const QByteArray b = QByteArray::number(base);
            QTest::newRow("clean, base " + b)
                << base << stop << QString() << none << 4 << -1 << QStringList();
            QTest::newRow("descriptor silent at item 1, stop, base " + b)
                << base << stop << "descriptor" << none << 1 << -1
                << QStringList { "Error: Read configure item2 no return." };
            QTest::newRow("descriptor refused at item 1, stop, base " + b)
                << base << stop << "descriptor" << refused << 1 << -1
                << QStringList { "Error: Read configure item2 return error code -123." };
            QTest::newRow("value silent at item 1, stop, base " + b)
                << base << stop << "value" << none << 1 << -1
                << QStringList { "Error: Read configure item2's value no return." };
            QTest::newRow("descriptor silent at item 1, hold, base " + b)
                << base << hold << "descriptor" << none << 4 << 1 << QStringList();
            QTest::newRow("value refused at item 1, hold, base " + b)
                << base << hold << "value" << refused << 4 << 1 << QStringList();
        }
    }
    void readFailures()
    {
        QFETCH(int, base);
        QFETCH(int, policy);
        QFETCH(QString, failRequest);
        QFETCH(int, failStatus);
        QFETCH(int, mainItems);
        QFETCH(int, placeholder);
        QFETCH(QStringList, boxes);
        makeDevice();
        makePages(base, ItemChannelRules::FailurePolicy(policy), false);
        channel.failRequest = failRequest;
        channel.failPosition = 1;
        channel.failStatus = ItemReply::Status(failStatus);
        pages->readCategory(300);
        QCOMPARE(channel.boxes, boxes);
        QCOMPARE(page(0)->items.size(), mainItems);
        for (int i = 0; i < page(0)->items.size(); ++i)
            QCOMPARE(isPlaceholderItem(page(0)->items[i]), i == placeholder);
        // Every descriptor is asked for with its position plus the base; items after a
        // place-holder keep their numbers.
        QStringList expected;
        for (int i = 0; i < (mainItems == 4 ? 4 : 2); ++i)
            expected << QStringLiteral("descriptor %1/0/0").arg(i + base);
        QCOMPARE(callsOf(QStringLiteral("descriptor ")).mid(0, expected.size()), expected);
        // One bracket around the whole read, nested reads included.
        QCOMPARE(channel.calls.first(), QStringLiteral("begin"));
        QCOMPARE(channel.calls.last(), QStringLiteral("end"));
        QCOMPARE(channel.calls.count(QStringLiteral("begin")), 1);
        QCOMPARE(channel.depth, 0);
    }

    void unansweredValueIsNeverWritten()
    {
        makeDevice();
        makePages(1, ItemChannelRules::HoldPlace, false);
        channel.failRequest = QStringLiteral("value");
        channel.failPosition = 3; // "C"
        pages->readCategory(300);
        const ConfigItem& c = page(0)->items.at(3);
        QVERIFY(!isPlaceholderItem(c));
        QVERIFY(c.currentValue.isEmpty());
        QCOMPARE(pages->countChangedItems(), 0);
        pages->apply();
        QVERIFY(channel.writes.isEmpty());
    }

    void selectorChoosesClassType_data()
    {
        QTest::addColumn<QByteArray>("selector");
        QTest::addColumn<int>("classTypeId");
        QTest::addColumn<int>("subItems");
        QTest::newRow("0x0102 is 258") << QByteArray::fromHex("0201") << 258 << 2;
        QTest::newRow("7") << QByteArray::fromHex("0700") << 7 << 1;
        // No class type has id 3: the sub page stays as it was, nothing is asked for it.
        QTest::newRow("no matching id") << QByteArray::fromHex("0300") << 0 << 0;
    }
    void selectorChoosesClassType()
    {
        QFETCH(QByteArray, selector);
        QFETCH(int, classTypeId);
        QFETCH(int, subItems);
        makeDevice(selector);
        makePages(0, ItemChannelRules::StopWithBox, true);
        pages->readCategory(300);
        QCOMPARE(page(1)->classTypeId, classTypeId);
        QCOMPARE(page(1)->items.size(), subItems);
        // Showing the page moves its combo off the first entry (id 1), which reads it once more.
        QCOMPARE(callsOf(QStringLiteral("descriptor 0/1/")).size(), subItems ? 2 : 0);
        QVERIFY(channel.boxes.isEmpty());
    }

    void classTypeChangeUsesThePagesOwnIds()
    {
        // Category 300 does not fit the signal's 8 bits; the page's own members find it.
        makeDevice();
        makePages(0, ItemChannelRules::StopWithBox, true);
        pages->readCategory(300);
        channel.calls.clear();
        QComboBox* box = page(1)->classTypeBox();
        box->setCurrentIndex(box->findData(7));
        QCOMPARE(page(0)->items[0].newValue, QByteArray::fromHex("0700"));
        QCOMPARE(page(1)->classTypeId, 7);
        QCOMPARE(page(1)->items.size(), 1);
        QCOMPARE(callsOf(QStringLiteral("descriptor ")),
            QStringList { "descriptor 0/1/2" }); // class type 7 is the third
        QCOMPARE(channel.calls.first(), QStringLiteral("begin"));
        QCOMPARE(channel.calls.last(), QStringLiteral("end"));

        // A page that is not one of these pages changes nothing.
        channel.calls.clear();
        VEKOneConfig stranger(false, QStringLiteral("sub1"), 300, 0, { { 1, "One" } }, owner.get());
        connectClassTypeSlot(&stranger, pages.get());
        stranger.classTypeId = 1;
        emit stranger.SubTypeChanged(44, 0);
        QVERIFY(channel.calls.isEmpty());
        QCOMPARE(page(0)->items[0].newValue, QByteArray::fromHex("0700"));
    }

    // A class-type choice that cannot be carried out now goes back out of the box: the box,
    // classTypeId and the items (which an apply writes under the class type's index) stay
    // together.
    void classTypeChoiceNotCarriedOut_data()
    {
        QTest::addColumn<bool>("refuseSequence");
        QTest::addColumn<int>("heldClassType");
        QTest::addColumn<int>("heldItems");
        // The channel takes no sequence now (another one runs, or setup mode is refused).
        QTest::newRow("no sequence") << true << 258 << 2;
        // The selecting item's value was not read: there is nothing to write the choice into.
        QTest::newRow("selecting item not read") << false << 0 << 0;
    }
    void classTypeChoiceNotCarriedOut()
    {
        QFETCH(bool, refuseSequence);
        QFETCH(int, heldClassType);
        QFETCH(int, heldItems);
        makeDevice();
        makePages(1, ItemChannelRules::HoldPlace, false);
        if (!refuseSequence) {
            channel.failRequest = QStringLiteral("value");
            channel.failPosition = 0;
        }
        pages->readCategory(300);
        QCOMPARE(page(1)->classTypeId, heldClassType);
        QCOMPARE(page(1)->items.size(), heldItems);
        QComboBox* box = page(1)->classTypeBox();
        const int heldEntry = box->currentIndex();
        channel.beginOk = !refuseSequence;
        channel.calls.clear();
        box->setCurrentIndex(box->findData(7));
        QCOMPARE(box->currentIndex(), heldEntry);
        QCOMPARE(page(1)->classTypeId, heldClassType);
        QCOMPARE(page(1)->items.size(), heldItems);
        QVERIFY(callsOf(QStringLiteral("descriptor ")).isEmpty());
        QVERIFY(page(0)->items[0].newValue.isEmpty() || page(0)->items[0].newValue == hex("0201"));

        // An edit of the held items is written under their own class type's index.
        channel.beginOk = true;
        if (heldItems > 0) {
            page(1)->table()->item(1, 1)->setText(QStringLiteral("9"));
            pages->apply();
            QCOMPARE(channel.writes.size(), 1);
            QCOMPARE(channel.writes[0].at.subPage, quint16(1));
            QCOMPARE(channel.writes[0].at.classType, quint8(1));
        }
    }

    void hiddenTextIsNotRewritten()
    {
        makeDevice();
        makePages(0, ItemChannelRules::StopWithBox, true);
        pages->readCategory(300);
        QCOMPARE(page(0)->items[2].currentValue, QByteArray("ab"));
        QCOMPARE(page(0)->items[2].newValue, QByteArray("ab"));
        QCOMPARE(pages->countChangedItems(), 0);
    }

    void apply_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("failSecond");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("committed");
        QTest::newRow("commit, clean")
            << 0 << true << false << "Information: Update config 2 success,0 failed." << true;
        QTest::newRow("commit, second fails")
            << 0 << true << true << "Information: Update config 1 success,1 failed." << false;
        QTest::newRow("never commit, base 1")
            << 1 << false << false << "Information: Update config 2 success,0 failed." << false;
    }
    void apply()
    {
        QFETCH(int, base);
        QFETCH(bool, commit);
        QFETCH(bool, failSecond);
        QFETCH(QString, summary);
        QFETCH(bool, committed);
        makeDevice();
        makePages(base, ItemChannelRules::StopWithBox, commit);
        pages->readCategory(300);
        // Two edits on the main page: A (position 1) and C (position 3).
        QTableWidget* t = page(0)->table();
        for (int r = 0; r < t->rowCount(); ++r) {
            const QString name = t->item(r, 0)->text();
            if (name.startsWith(QLatin1Char('A')))
                t->item(r, 1)->setText(QStringLiteral("6"));
            if (name.startsWith(QLatin1Char('C')))
                t->item(r, 1)->setText(QStringLiteral("10"));
        }
        if (failSecond)
            channel.failWrites = { quint16(3 + base) };
        channel.calls.clear();
        pages->applyWithSummary();
        QCOMPARE(channel.boxes, QStringList { summary });
        QCOMPARE(channel.writes.size(), 2);
        QCOMPARE(channel.writes[0].at.item, quint16(1 + base));
        QCOMPARE(channel.writes[0].at.subPage, quint16(0));
        QCOMPARE(channel.writes[0].value, QByteArray::fromHex("06"));
        QCOMPARE(channel.writes[1].at.item, quint16(3 + base));
        QCOMPARE(channel.writes[1].value, QByteArray::fromHex("0a00"));
        QCOMPARE(channel.calls.first(), QStringLiteral("begin"));
        QCOMPARE(channel.calls.last(), QStringLiteral("end"));
        QCOMPARE(page(0)->items[1].currentValue,
            committed ? QByteArray::fromHex("06") : QByteArray::fromHex("05"));
        // Uncommitted values are written again by the next apply.
        channel.writes.clear();
        channel.boxes.clear();
        pages->apply();
        QCOMPARE(channel.writes.size(), committed ? 0 : 2);
    }

    void failedSelectionDropsThePages_data()
    {
        QTest::addColumn<bool>("selectOk");
        QTest::newRow("confirmed") << true;
        QTest::newRow("refused") << false;
    }
    void failedSelectionDropsThePages()
    {
        QFETCH(bool, selectOk);
        makeDevice();
        makePages(0, ItemChannelRules::StopWithBox, true);
        QPushButton read;
        int reads = 0;
        connect(&read, &QPushButton::clicked, [&] { ++reads; });
        pages->readButton = &read;
        appConfig().debugLevel = 0;
        channel.selectOk = selectOk;
        pages->currentCategoryId = -1;
        pages->categoryClick(0);
        QCoreApplication::processEvents(); // the queued read click, if any
        QCOMPARE(pages->currentCategoryId, selectOk ? 300 : -1);
        QCOMPARE(pages->size(), selectOk ? 2 : 0);
        QCOMPARE(reads, selectOk ? 1 : 0);
        QCOMPARE(channel.boxes,
            selectOk ? QStringList()
                     : QStringList { "Error: Change device current category return error code "
                                     "-5." });
    }

    // The question about pending changes runs an event loop: a disconnect or an idle lock
    // in it empties the category table, and the click must not build pages over nothing.
    void tableEmptiedDuringTheQuestion()
    {
        makeDevice();
        makePages(0, ItemChannelRules::StopWithBox, true);
        pages->readCategory(300);
        QTableWidget* t = page(0)->table();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text().startsWith(QLatin1String("A")))
                t->item(r, 1)->setText(QStringLiteral("6"));
        QVERIFY(pages->countChangedItems() > 0);
        appConfig().debugLevel = 0;
        pages->currentCategoryId = -1;
        rec->buttonAnswers = { QMessageBox::No };
        rec->whileShown = [this] { table->setRowCount(0); };
        channel.calls.clear();
        pages->categoryClick(0);
        QCOMPARE(rec->prompts.size(), 1);
        QVERIFY(callsOf(QStringLiteral("select")).isEmpty());
        QCOMPARE(page(0)->items.size(), 4); // not rebuilt as empty pages
    }

    void sequenceRefusedSendsNothing()
    {
        makeDevice();
        makePages(1, ItemChannelRules::HoldPlace, false);
        channel.beginOk = false;
        pages->readCategory(300);
        QCOMPARE(channel.calls, QStringList { "begin" });
        QVERIFY(page(0)->items.isEmpty());
    }
};

QTEST_MAIN(TestConfigPages)
#include "tst_configpages.moc"
