/*
 * Carries a category's configuration items between a device, reached through an ItemChannel, and
 * the VEKOneConfig pages that show them. A category click builds a main page and one page per
 * sub-category, has the device switch category, and then queues a click on the read button.
 * Reading takes the main page first, because an item on it decides which class type, and so which
 * items, each sub page has. Category selection, reading, class type changes and writes run between
 * enterSequence and leaveSequence, which may nest and share channelGone to stop once the
 * connection is lost. Pages can be deleted while a request waits, so they are held by QPointer and
 * tested again after requests.
 */
#include "editors/ConfigPages.h"

#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/RequestFailure.h"
#include "core/WaitForm.h"
#include "editors/VEKOneConfig.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
// Pieces are requested by number from 1, so a device that never marks a last piece costs at most
// 19 requests; the text gathered by then is kept as the item's options.
constexpr int kMaxOptionPieces = 19;

// A name for a log line: a device may leave a name empty, the line still says which page.
QByteArray logName(const QByteArray& name, int subPage)
{
    // Callers pass the page number counted from 1, so an empty name on the second sub page logs as
    // "sub2", matching the page's own title.
    return name.isEmpty() ? QByteArray("sub") + QByteArray::number(subPage) : name;
}
} // namespace

ItemChannel::~ItemChannel() = default;

// An empty phrase tells readFailed to fill in the general texts. An override that wants its own
// wording must therefore set the phrase; with it empty, its other two texts are replaced as well.
ItemFailureTexts ItemChannel::readFailureTexts(ItemReadStep, int)
{
    return {};
}

// Meant for a reply already found unusable: a status of Ok leaves the switch and is described as
// too short.
QString itemFailureText(const ItemReply& reply, const ItemFailureTexts& texts, int needed)
{
    switch (reply.status) {
    case ItemReply::Ok:
        break;
    case ItemReply::NotSent:
        return requestNotSentText(texts.phrase, reply.reason);
    case ItemReply::DeviceError:
        return texts.errorCode.arg(reply.code);
    case ItemReply::NoReply:
        return noReturnText(texts.noReturn, reply.reason);
    }
    // The needed count covers only the data part, so the reply's head is added before comparing
    // with the bytes received: 2 data bytes behind an offset of 5 are reported as 7 needed.
    return replyTooShortText(texts.phrase, reply.receivedBytes(), reply.dataOffset + needed);
}

ConfigPages::ConfigPages(ItemChannel& channel, const ItemChannelRules& rules,
    const ConfigCatalogue& categories, QWidget* owner, QBoxLayout* layout, QTableWidget* table)
    : channel(channel)
    , rules(rules)
    , categories(categories)
    , owner(owner)
    , layout(layout)
    , table(table)
{ }

ConfigPages::~ConfigPages() = default;

// Index 0 is the main page and index n the n-th sub page. Null comes back for an index out of
// range and also for a page that has been deleted while its entry is still in the list, so callers
// test the result.
VEKOneConfig* ConfigPages::page(int index) const
{
    return index >= 0 && index < pages.size() ? pages.at(index).data() : nullptr;
}

// The page texts are translated in the channel's context (rules.textContext); these entries let
// lupdate list them under both owners.
[[maybe_unused]] const char* const kPageTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", ", Main configure"),
    QT_TRANSLATE_NOOP("MainWindow", "Change device current category return error code %1."),
    QT_TRANSLATE_NOOP("MainWindow", "Change device current category no return."),
    QT_TRANSLATE_NOOP("MainWindow", "Error"),
    QT_TRANSLATE_NOOP("MainWindow", "Confirm"),
    QT_TRANSLATE_NOOP("MainWindow", "Configure has changed. select Yes to save or No to discard."),
    QT_TRANSLATE_NOOP("MainWindow", "Update config %1 success,%2 failed."),
    QT_TRANSLATE_NOOP("MainWindow", "Information"),
    QT_TRANSLATE_NOOP("MainWindow", "Please wait..."),
    QT_TRANSLATE_NOOP("MainWindow", "Reading device configure..."),
    QT_TRANSLATE_NOOP("MainWindow", "Get string doesn't finish all."),
    QT_TRANSLATE_NOOP("MainWindow", "Applying configure changes..."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 no return."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 return error code %2."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 enum string no return."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 enum string return error code %2."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1's value no return."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 value return error code %2."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1's file info no return."),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 file info return error code %2."),
    QT_TRANSLATE_NOOP("MainWindow", "Change device current category"),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1"),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1 enum string"),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1's value"),
    QT_TRANSLATE_NOOP("MainWindow", "Read configure item%1's file info"),
    QT_TRANSLATE_NOOP("MainWindow", "Read %1 of %2 items."),
    QT_TRANSLATE_NOOP("DevNetConfig", ", Main configure"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Change device current category return error code %1."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Change device current category no return."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Error"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Confirm"),
    QT_TRANSLATE_NOOP(
        "DevNetConfig", "Configure has changed. select Yes to save or No to discard."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Update config %1 success,%2 failed."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Information"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Please wait..."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Reading device configure..."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Get string doesn't finish all."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Applying configure changes..."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 no return."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 return error code %2."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 enum string no return."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 enum string return error code %2."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1's value no return."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 value return error code %2."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1's file info no return."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 file info return error code %2."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Change device current category"),
    QT_TRANSLATE_NOOP("DevNetConfig",
        "Change device current category: the device confirmed category %1 instead of %2."),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1 enum string"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1's value"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read configure item%1's file info"),
    QT_TRANSLATE_NOOP("DevNetConfig", "Read %1 of %2 items."),
};

QString ConfigPages::text(const char* source) const
{
    return QCoreApplication::translate(rules.textContext, source);
}

// Only the outermost call opens the channel's sequence and resets channelGone; a nested call just
// counts, so a connection lost earlier in the outer sequence stays known. After a false result
// nothing was counted, and leaveSequence must not be called.
bool ConfigPages::enterSequence()
{
    if (sequenceDepth == 0) {
        if (!channel.beginSequence())
            return false;
        channelGone = false;
    }
    ++sequenceDepth;
    return true;
}

// Needs exactly one call for each enterSequence that returned true, on every way out. Going from
// depth 2 to 1 leaves the channel's sequence open; going from 1 to 0 ends it.
void ConfigPages::leaveSequence()
{
    if (--sequenceDepth == 0)
        channel.endSequence();
}

// Positions in this class count from 0, and only the item number is shifted to the device's
// counting: with a numberBase of 1, position 0 is sent as item 1. n is 0 for the main page and
// from 1 for sub pages; t is the position of the class type within its sub-category.
ItemAddress ConfigPages::address(int position, int n, int t) const
{
    return { quint16(position + rules.numberBase), quint16(n), quint8(t) };
}

void ConfigPages::showProgress(int pos, int total)
{
    progress.show(pos, total);
}

// Can run while a read or write further up the call stack still waits on the channel, which is why
// the pages are handed to deleteLater. Until the event loop deletes them they still exist, so they
// are hidden and taken out of the layout at once.
void ConfigPages::clear()
{
    for (const auto& p : pages) {
        if (!p)
            continue;
        p->hide();
        if (layout)
            layout->removeWidget(p.data());
        p->deleteLater();
    }
    pages.clear();
    // The map is keyed by page pointers; a leftover key could match a new page allocated at the
    // same address.
    heldClassTypes.clear();
}

// Sends no request: the pages start without items. Unsaved edits go with the old pages, so the
// question about them has to come before this call.
void ConfigPages::build(int categoryId, const ConfigCategory& category)
{
    clear();
    QString title;
    if (uiLanguageFlag == 0)
        title = decodeDeviceText(category.name, utf8) + QStringLiteral("的主要配置");
    else if (rules.translatedTitles)
        title = translateItemName(catalogueName(category.nameEn)) + text(", Main configure");
    else
        title = QString::fromUtf8(catalogueName(category.nameEn))
            + QStringLiteral(", Main configure");
    // Page order matters here: the main page is appended first, so sub-category i lands at index i
    // + 1, where page(n) and readPageItems look for it.
    auto add = [this](VEKOneConfig* p, quint16 itemCount) {
        p->networkMode = rules.networkMode;
        p->session = session;
        p->itemCount = itemCount;
        p->utf8 = utf8;
        if (layout)
            layout->addWidget(p);
        p->show();
        pages.append(p);
    };
    add(new VEKOneConfig(true, title, quint32(categoryId), 0, ClassTypeMap(), owner),
        category.mainItemCount);
    for (int i = 0; i < category.subCategories.size(); ++i) {
        ClassTypeMap map;
        // When two class types share an id, the first one present supplies the name shown for it.
        for (const ConfigClassType& t : category.subCategories.at(i).classTypes)
            if (t.present && !map.contains(t.id))
                map.insert(t.id,
                    uiLanguageFlag != 0 ? QString::fromUtf8(catalogueName(t.nameEn))
                                        : decodeDeviceText(t.name, utf8));
        // A sub-category that is not present gets a page too, which keeps the indexes in step. The
        // item count stays 0 because it depends on the class type, known only once the main page
        // has been read.
        add(new VEKOneConfig(false, QStringLiteral("sub%1").arg(i + 1), quint32(categoryId),
                quint32(i), map, owner),
            0);
    }
}

// True only when the device answered with the very id asked for. Without a usable answer
// currentCategoryId keeps its former value; with a different id it takes that one, since it
// records what the device holds and not what was requested.
bool ConfigPages::selectCategory(quint16 id)
{
    if (!enterSequence())
        return false;
    const ItemReply r = channel.selectCategory(id);
    const bool answered = r.isOk() && r.data.size() >= 2;
    int confirmed = -1;
    if (answered) {
        // The id arrives low byte first: the bytes 0x34 0x12 give 0x1234, which is 4660. The casts
        // to quint8 keep bytes from 0x80 up from being sign-extended into the result.
        confirmed = int(quint16(quint8(r.data.at(0)) | (quint8(r.data.at(1)) << 8)));
        currentCategoryId = confirmed;
    }
    // Under the other policy a failed selection shows no box, and the caller learns of it from the
    // return value alone.
    const bool stop = rules.failurePolicy == ItemChannelRules::StopWithBox;
    if (answered && confirmed != int(id)) {
        // The device holds another category than the pages would show: no page is filled from
        // it, as after a refusal.
        logDetail("Category %d selected, the device confirmed %d\r\n", int(id), confirmed);
        if (stop)
            channel.report(text("Change device current category: the device confirmed category "
                                "%1 instead of %2.")
                               .arg(confirmed)
                               .arg(id),
                text("Error"));
    } else if (!answered && stop) {
        channel.report(itemFailureText(r,
                           { text("Change device current category"),
                               text("Change device current category no return."),
                               text("Change device current category return error code %1.") },
                           2),
            text("Error"));
    }
    leaveSequence();
    return answered && confirmed == int(id);
}

// Order of work: settle unsaved edits, check that the row still stands, build the pages, select
// the category, queue the read. Leaving early before the build keeps the old pages and their
// edits.
void ConfigPages::categoryClick(int row)
{
    QTableWidgetItem* idItem = table ? table->item(row, 0) : nullptr;
    if (!idItem || row < 0 || row >= categories.size())
        return;
    // Kept as a copy of the text, because the table item may be deleted while the question is
    // open; the row is compared with it afterwards.
    const QString idText = idItem->text();
    bool ok = false;
    int id = idText.toInt(&ok);
    if (!ok)
        id = 0;
    // Pages exist only for the category the device confirmed. Once a selection failed they are
    // gone while the device keeps its category: a click on that category then builds and reads
    // them again.
    if (id == currentCategoryId && !pages.isEmpty())
        return;
    // With a debug level other than 0 there is neither this question nor the automatic read below.
    // Answering No needs no code of its own: the build that follows drops the edited pages.
    if (appConfig().debugLevel == 0 && countChangedItems() > 0
        && prompts().message(owner, QMessageBox::Information, text("Confirm"),
               text("Configure has changed. select Yes to save or No to discard."),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            == QMessageBox::Yes) {
        apply();
        // Changes the device did not take would go with the pages: stay, and say so.
        if (writeFailCount > 0) {
            channel.report(
                text("Update config %1 success,%2 failed.").arg(writeOkCount).arg(writeFailCount),
                text("Information"));
            return;
        }
    }
    // The event loop ran during the question and the writes: the catalogue may have changed,
    // or the table been emptied (a disconnect, the serial idle lock) with the pages it showed.
    const QTableWidgetItem* still = table ? table->item(row, 0) : nullptr;
    if (row >= categories.size() || !still || still->text() != idText)
        return;
    const ConfigCategory category = categories.at(row);
    build(id, category);
    logDetail("Origin category %d\r\n", currentCategoryId);
    const bool selected = selectCategory(quint16(id));
    logDetail("change to category %d\r\n", currentCategoryId);
    if (!selected) {
        // The device has another category current: these pages must neither be filled from it
        // nor written into it.
        clear();
        return;
    }
    // Queued, so the read starts from the event loop after this handler has returned, and not in
    // the middle of the click.
    if (appConfig().debugLevel == 0 && readButton)
        QMetaObject::invokeMethod(readButton.data(), "click", Qt::QueuedConnection);
}

// A page whose read fails does not end the run: the next pages are still tried, and only a lost
// channel stops the loop.
void ConfigPages::readCategory(quint16 id)
{
    if (!enterSequence())
        return;
    if (waitForm) {
        waitForm->setWindowTitle(text("Please wait..."));
        waitForm->resetProgress();
        waitForm->setMessage(text("Reading device configure..."));
        waitForm->show();
    }
    progress = ProgressThrottle(waitForm);
    if (const ConfigCategory* found = findCategory(categories, id)) {
        // A copy, since the catalogue may change while the requests below let the event loop run,
        // which would leave the found pointer dangling.
        const ConfigCategory category = *found;
        if (QPointer<VEKOneConfig> main = page(0)) {
            readPageItems(main, category, 0);
            if (main)
                main->showItems();
        }
        // The declared sub-category count and the number of pages built are separate figures, so
        // both bound the loop; n may equal the count but must stay below pages.size(), because
        // page 0 is the main page.
        for (int n = 1; n <= category.subCategoryCount && n < pages.size() && !channelGone; ++n) {
            QPointer<VEKOneConfig> p = page(n);
            if (!p)
                continue;
            readPageItems(p, category, n);
            if (!p)
                continue;
            connectClassTypeSlot(p.data(), this);
            p->showItems();
        }
    }
    leaveSequence();
    progress = ProgressThrottle();
    if (waitForm)
        waitForm->hide();
}

// The index i counts from 0 and the texts show i + 1, whatever numberBase is: a failure at i = 4
// is reported as item5.
void ConfigPages::readFailed(ItemReadStep step, const ItemReply& reply, int i, int needed)
{
    ItemFailureTexts t = channel.readFailureTexts(step, i);
    if (t.phrase.isEmpty()) {
        static const char* const kTexts[][3] = {
            { "Read configure item%1", "Read configure item%1 no return.",
                "Read configure item%1 return error code %2." },
            { "Read configure item%1 enum string", "Read configure item%1 enum string no return.",
                "Read configure item%1 enum string return error code %2." },
            { "Read configure item%1's value", "Read configure item%1's value no return.",
                "Read configure item%1 value return error code %2." },
            { "Read configure item%1's file info", "Read configure item%1's file info no return.",
                "Read configure item%1 file info return error code %2." },
        };
        // The row is picked by the numeric value of the step, so the rows above must stay in the
        // order of the ItemReadStep values.
        const auto& row = kTexts[int(step)];
        t.phrase = text(row[0]).arg(i + 1);
        t.noReturn = text(row[1]).arg(i + 1);
        // Only %1 is filled here. The %2 that remains takes the error code later, in
        // itemFailureText.
        t.errorCode = text(row[2]).arg(i + 1);
    }
    // Set before the report, so anything that runs while the report is up already sees the channel
    // as gone.
    if (reply.channelGone)
        channelGone = true;
    channel.report(itemFailureText(reply, t, needed), text("Error"));
}

// Reads the main page for n = 0, else sub page n. Items are gathered in a local list and handed to
// the page at the end, so the page never shows a half-built list during the requests. The result
// is true when the loop got through all items, which under HoldPlace includes reads with
// placeholders in them.
bool ConfigPages::readPageItems(VEKOneConfig* target, const ConfigCategory& category, int n)
{
    QPointer<VEKOneConfig> guard = target;
    if (sequenceDepth == 0)
        channelGone = false; // a read outside any sequence (a module page)
    if (!target || channelGone)
        return false;
    int count = category.mainItemCount;
    int t = 0;
    if (n > 0) {
        if (n > category.subCategories.size())
            return false;
        const ConfigSubCategory& sub = category.subCategories.at(n - 1);
        VEKOneConfig* main = page(0);
        // The main page must already hold its items, as the selecting item is looked up there;
        // read before it, a sub page ends here with a log line.
        if (!sub.present || !main || !usableSelector(main, sub.selectorIndex)) {
            logDetail("Sub page %d: no selecting item %u on the main page\r\n", n,
                unsigned(sub.selectorIndex));
            return false;
        }
        const ConfigItem& selecting = main->items.at(sub.selectorIndex);
        target->setClassName(uiLanguageFlag != 0 ? QString::fromUtf8(selecting.nameEnBytes())
                                                 : decodeDeviceText(selecting.nameBytes(), utf8));
        const qint64 value = selectorValue(selecting);
        t = classTypePosition(sub, value);
        if (t < 0) {
            logDetail("Setting of main configure \"%s\" out of range.\r\n",
                logName(selecting.nameEnBytes(), n).constData());
            return false;
        }
        // The page keeps the selecting value itself, while requests carry t, the position in
        // classTypes. The two need not be equal, so apply works the position out again from
        // classTypeId.
        target->classTypeId = int(value);
        target->itemCount = sub.classTypes.at(t).itemCount;
        count = target->itemCount;
    }

    // Holding the place matters because an item's index in the list is also its address for
    // writing, and the main page's selectors are indexes too. Leaving out a failed item 3 would
    // make item 4 be written as item 3.
    const bool hold = rules.failurePolicy == ItemChannelRules::HoldPlace;
    // Follows the same flag as the names: 1 asks for option text in the device's own language, 0
    // for the English text that goes with nameEn.
    const quint8 language = uiLanguageFlag == 0 ? 1 : 0;
    QList<ConfigItem> items;
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const int number = i + rules.numberBase;
        showProgress(number, count);
        const ItemAddress at = address(i, n, t);
        ConfigItem item;

        ItemReply r = channel.readDescriptor(at);
        // From here on the raw target pointer may dangle after a request, so the guard is tested
        // before anything else is done with the reply.
        if (!guard)
            return pageGone(ItemReadStep::Descriptor, r, i);
        // Asks for 109 bytes, the descriptor and its hidden flag, although readItemDescriptor
        // would accept 108: an item whose flag is unknown is treated as not read.
        if (!r.isOk() || r.data.size() < kItemDescriptorSize + 1) {
            if (r.status == ItemReply::DeviceError)
                logDetail("Item%d read setting, device return error code %d\r\n", number, r.code);
            if (!hold) {
                complete = false;
                readFailed(ItemReadStep::Descriptor, r, i, kItemDescriptorSize + 1);
                break;
            }
            items.append(placeholderItem());
            continue;
        }
        readItemDescriptor(item, r.data.left(kItemDescriptorSize + 1));

        if (item.type == ItemEnum || item.type == ItemInfo || item.type == ItemList) {
            bool good = true;
            for (int p = 1; p <= kMaxOptionPieces; ++p) {
                r = channel.readOptionPiece(at, language, quint8(p));
                if (!guard)
                    return pageGone(ItemReadStep::OptionText, r, i);
                if (!r.isOk() || r.data.size() < 2) {
                    if (r.status == ItemReply::DeviceError)
                        logDetail("Item%d read enum str, device return error code %d\r\n", number,
                            r.code);
                    good = false;
                    break;
                }
                // Each piece has two bytes ahead of its text, and the second is 1 on the last
                // piece. Pieces with 0, 0 and 1 there take three requests, and their texts are
                // joined in that order, so an entry may run across a piece border.
                item.options.append(r.data.mid(2));
                if (quint8(r.data.at(1)) == 1)
                    break;
            }
            // The break in the piece loop leaves only that loop; this flag carries the failure out
            // to where the whole item is given up or replaced.
            if (!good) {
                if (!hold) {
                    complete = false;
                    readFailed(ItemReadStep::OptionText, r, i, 2);
                    break;
                }
                logDetail("Enum string get error\r\n");
                channel.report(text("Get string doesn't finish all."), text("Error"));
                if (!guard)
                    return false;
                items.append(placeholderItem());
                continue;
            }
        }
        // An information item has its text in the options just read, so no value is requested for
        // it.
        if (item.type == ItemInfo) {
            items.append(item);
            continue;
        }

        r = channel.readValue(at);
        if (!guard)
            return pageGone(ItemReadStep::Value, r, i);
        // The width is 0 for text types, so an empty text is a valid value. For a U32 it is 4, and
        // a reply of 3 bytes counts as short.
        const int width = itemValueWidth(item);
        // A value shorter than its type is no value: it would show (and a hidden selecting item
        // would choose by) zero bytes the device never sent.
        const bool shortValue = r.isOk() && r.data.size() < width;
        // Under HoldPlace a missing or short value keeps the descriptor, so the name still shows.
        // A value request refused by the device or not sent falls to the branch below and becomes
        // a placeholder.
        if (hold && (r.status == ItemReply::NoReply || shortValue)) {
            // Shown in its place, marked as not read; nothing is written over it.
            item.valueMissing = true;
            items.append(item);
            continue;
        }
        if (!r.isOk() || shortValue) {
            if (r.status == ItemReply::DeviceError)
                logDetail("Item%d read value, device return error code %d\r\n", number, r.code);
            if (!hold) {
                complete = false;
                readFailed(ItemReadStep::Value, r, i, width);
                break;
            }
            items.append(placeholderItem());
            continue;
        }
        setReceivedValue(item, r.data);

        if (item.type == ItemFile && rules.readFileInfo) {
            // The first two value bytes, low byte first, are the file's id, with which its
            // properties are requested.
            const quint16 fileId = quint16(readLittleEndian(item.currentValue, 2));
            r = channel.readFileInfo(at, fileId);
            if (!guard)
                return pageGone(ItemReadStep::FileInfo, r, i);
            if (!r.isOk()) {
                if (r.status == ItemReply::DeviceError)
                    logDetail("Item%d read file property, device return error code %d\r\n", number,
                        r.code);
                if (!hold) {
                    complete = false;
                    readFailed(ItemReadStep::FileInfo, r, i, 0);
                    break;
                }
                items.append(placeholderItem());
                continue;
            }
            // For a file item newValue holds the properties and not a value to write. That does
            // not lead to a write, because file items are never listed as changed.
            item.newValue = r.data;
        }
        items.append(item);
    }
    if (!guard)
        return false;
    // When a read broke off and partial results are not kept, the page's former items and its
    // entry in heldClassTypes stay as they were.
    if (complete || rules.keepPartialRead) {
        guard->items = items;
        if (n > 0)
            heldClassTypes.insert(guard.data(), guard->classTypeId);
        // Placeholders and items without a value do not count as read: of 10 items with one of
        // each, the page says "Read 8 of 10 items." A full read passes an empty text, which clears
        // an earlier notice.
        int read = 0;
        for (const ConfigItem& item : std::as_const(items))
            read += isPlaceholderItem(item) || item.valueMissing ? 0 : 1;
        // The page says when it holds less than the device has.
        guard->setReadState(
            read < count ? text("Read %1 of %2 items.").arg(read).arg(count) : QString());
    }
    return complete;
}

// Ends a read whose page was deleted during a request. It reports only when the channel went too,
// and only if that was not known before; a page removed for another reason ends the read without a
// box. The constant false lets the caller return the call directly.
bool ConfigPages::pageGone(ItemReadStep step, const ItemReply& reply, int i)
{
    // The connection's end deletes the pages while the request waits: that is still the one
    // box that says why the read stopped.
    if (reply.channelGone && !channelGone)
        readFailed(step, reply, i, 0);
    channelGone = channelGone || reply.channelGone;
    return false;
}

// A placeholder or an unread item has no value to choose a class type by, and changeClassType must
// not put one into it either.
bool ConfigPages::usableSelector(const VEKOneConfig* main, int index) const
{
    if (!main || index < 0 || index >= main->items.size())
        return false;
    const ConfigItem& item = main->items.at(index);
    return !isPlaceholderItem(item) && !item.valueMissing;
}

void ConfigPages::restoreClassType(VEKOneConfig* page)
{
    // The items the page holds belong to this class type (a page never read holds none, and
    // its box shows its first entry).
    const auto held = heldClassTypes.constFind(page);
    const int id = held != heldClassTypes.cend() ? *held : 0;
    QComboBox* box = page->classTypeBox();
    const int entry = held != heldClassTypes.cend() ? box->findData(id) : 0;
    page->classTypeId = id;
    // Without the blocker, setting the index would signal another class type change and lead back
    // into changeClassType.
    const QSignalBlocker quiet(box);
    // findData gives -1 when the box has no entry for the held class type; the first entry is then
    // shown.
    box->setCurrentIndex(entry >= 0 ? entry : 0);
    logDetail("Class type change of sub%u not carried out now\r\n", unsigned(page->typeIndex) + 1);
}

// Works only as a slot, since sender() names the page just while its signal is being delivered. A
// sender of another type casts to null, which changeClassType ignores.
void ConfigPages::classTypeChanged(int, int)
{
    changeClassType(qobject_cast<VEKOneConfig*>(QObject::sender()));
}

// Expects the page's classTypeId to hold the new choice already. The choice goes into the main
// page's selecting item and the sub page is read again for it; the device's own setting changes
// only when that item is written by apply.
void ConfigPages::changeClassType(VEKOneConfig* changed)
{
    // The signal's arguments are cut to 8 bits; the page's own members are not.
    QPointer<VEKOneConfig> sender = changed;
    if (!sender || sender->fixedType || !pages.contains(sender))
        return;
    // The page's id is wider than the catalogue's 16 bits. Without the range test 0x10001 would be
    // cut to 1 and find the wrong category.
    const ConfigCategory* found = sender->categoryID <= 0xFFFF
        ? findCategory(categories, quint16(sender->categoryID))
        : nullptr;
    QPointer<VEKOneConfig> main = page(0);
    // A choice that cannot be carried out now goes back out of the box: the box, the class type
    // and the items (which an apply writes under the class type's index) stay together.
    if (!found || !main || sender->typeIndex >= quint32(found->subCategories.size())
        || !found->subCategories.at(int(sender->typeIndex)).present
        || !usableSelector(main, found->subCategories.at(int(sender->typeIndex)).selectorIndex)
        || !enterSequence()) {
        // enterSequence stands last in the condition and so is reached only when every other test
        // passed. On this way out no sequence was opened, and none may be left.
        restoreClassType(sender);
        return;
    }
    if (channelGone) {
        // Inside a sequence whose channel went: nothing more can be read.
        leaveSequence();
        restoreClassType(sender);
        return;
    }
    const ConfigCategory category = *found;
    const int typeIndex = int(sender->typeIndex);
    const int selector = category.subCategories.at(typeIndex).selectorIndex;
    if (main && sender && selector < main->items.size()) {
        ConfigItem& item = main->items[selector];
        // The bytes must have the width of the item: class type 258 becomes 02 01 at width 2.
        const int width = item.length == 2 || item.length == 4 ? item.length : 1;
        // Must come before the read: readPageItems is not told the class type but works it out
        // from this item.
        item.newValue = writeLittleEndian(sender->classTypeId, width);
        if (width == 1)
            logDetail(
                "sub type change to %d,in main index %d\r\n", sender->classTypeId & 0xFF, selector);
        readPageItems(sender, category, typeIndex + 1);
        if (sender)
            sender->showItems();
    }
    leaveSequence();
}

// Does more than count: collectChanges refreshes each page's changedItems, the list that apply
// then writes from. Pages already deleted are passed over.
int ConfigPages::countChangedItems()
{
    int changed = 0;
    for (const auto& p : pages)
        if (p) {
            p->collectChanges();
            changed += p->changedItems.size();
        }
    return changed;
}

void ConfigPages::apply()
{
    // Reset ahead of the early returns, so callers that look at the counts afterwards never see
    // those of an earlier run.
    writeOkCount = 0;
    writeFailCount = 0;
    if (countChangedItems() < 1)
        return;
    if (!enterSequence())
        return;
    if (waitForm) {
        waitForm->setWindowTitle(text("Please wait..."));
        waitForm->resetProgress();
        waitForm->setMessage(text("Applying configure changes..."));
        waitForm->show();
    }
    progress = ProgressThrottle(waitForm);
    // The loop runs over a copy, because clear() may empty the member list during a write; the
    // copied pointers turn null when their pages are deleted.
    const QList<QPointer<VEKOneConfig>> list = pages;
    for (const auto& p : list) {
        if (!p)
            continue;
        int n = 0;
        int t = 0;
        if (!p->fixedType) {
            const ConfigCategory* category = p->categoryID <= 0xFFFF
                ? findCategory(categories, quint16(p->categoryID))
                : nullptr;
            const int position = category && p->typeIndex < quint32(category->subCategories.size())
                ? classTypePosition(category->subCategories.at(int(p->typeIndex)), p->classTypeId)
                : -1;
            if (position < 0) {
                logDetail("Setting of main configure \"%s\" out of range.\r\n",
                    logName(p->className.toUtf8(), int(p->typeIndex) + 1).constData());
                continue;
            }
            n = int(p->typeIndex) + 1;
            t = position;
        }
        // In the log, 255 stands for the main page, which has no class type.
        const int logType = p->fixedType ? 255 : t;
        // Both lists are copied so that the writes can go on from them even if the page is deleted
        // during one.
        const QList<int> changed = p->changedItems;
        const QList<ConfigItem> items = p->items;
        for (int j = 0; j < changed.size(); ++j) {
            const int position = changed.at(j);
            if (position < 0 || position >= items.size())
                continue;
            showProgress(j, int(changed.size()));
            const ItemReply r
                = channel.writeItem(address(position, n, t), items.at(position).newValue);
            if (r.isOk()) {
                ++writeOkCount;
                continue;
            }
            // A failed write does not stop the rest; each remaining item is still tried and
            // counted.
            ++writeFailCount;
            if (r.status == ItemReply::DeviceError)
                logDetail("Change configure type(%d) item%d return error code %d.\r\n", logType,
                    position, r.code);
            else
                logDetail("Change configure type(%d) item%d no return.\r\n", logType, position);
        }
        for (const int position : changed)
            logDetail("Change item %d\r\n", position);
        // The failure count covers the whole run, not this page alone: after one failed write on
        // the main page, a sub page written without error is not committed either. The page is
        // tested again, as it may have gone during its writes.
        if (rules.commitAfterCleanWrite && writeFailCount == 0 && p)
            p->commitValues();
    }
    leaveSequence();
    progress = ProgressThrottle();
    if (waitForm)
        waitForm->hide();
}

void ConfigPages::applyWithSummary()
{
    apply();
    // Both counts are 0 when nothing had changed or the sequence could not be opened, and then no
    // summary appears.
    if (writeOkCount > 0 || writeFailCount > 0)
        channel.report(
            text("Update config %1 success,%2 failed.").arg(writeOkCount).arg(writeFailCount),
            text("Information"));
}
