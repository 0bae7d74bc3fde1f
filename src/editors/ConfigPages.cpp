#include "editors/ConfigPages.h"

#include "core/AppConfig.h"
#include "core/ItemTranslations.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/WaitForm.h"
#include "editors/VEKOneConfig.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QTableWidget>

namespace {
constexpr int kMaxOptionPieces = 19;

// A name for a log line: a device may leave a name empty, the line still says which page.
QByteArray logName(const QByteArray& name, int subPage)
{
    return name.isEmpty() ? QByteArray("sub") + QByteArray::number(subPage) : name;
}
} // namespace

ItemChannel::~ItemChannel() = default;

QString ItemChannel::readFailureText(ItemReadStep, const ItemReply&, int)
{
    return QString();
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
};

QString ConfigPages::text(const char* source) const
{
    return QCoreApplication::translate(rules.textContext, source);
}

bool ConfigPages::enterSequence()
{
    if (sequenceDepth == 0 && !channel.beginSequence())
        return false;
    ++sequenceDepth;
    return true;
}

void ConfigPages::leaveSequence()
{
    if (--sequenceDepth == 0)
        channel.endSequence();
}

ItemAddress ConfigPages::address(int position, int n, int t) const
{
    return { quint16(position + rules.numberBase), quint16(n), quint8(t) };
}

void ConfigPages::showProgress(int pos, int total)
{
    // Each step repaints the wait dialog, which costs as much as a request on a fast link: the
    // bar moves at most every 50 ms, quicker than anyone reads it.
    constexpr qint64 kProgressIntervalMs = 50;
    if (!waitForm)
        return;
    if (pos > 0 && progressClock.isValid() && progressClock.elapsed() < kProgressIntervalMs)
        return;
    progressClock.start();
    waitForm->showNetProgress(pos, total);
}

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
}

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
        for (const ConfigClassType& t : category.subCategories.at(i).classTypes)
            if (t.present && !map.contains(t.id))
                map.insert(t.id,
                    uiLanguageFlag != 0 ? QString::fromUtf8(catalogueName(t.nameEn))
                                        : decodeDeviceText(t.name, utf8));
        add(new VEKOneConfig(false, QStringLiteral("sub%1").arg(i + 1), quint32(categoryId),
                quint32(i), map, owner),
            0);
    }
}

bool ConfigPages::selectCategory(quint16 id)
{
    if (!enterSequence())
        return false;
    const ItemReply r = channel.selectCategory(id);
    if (r.isOk()) {
        currentCategoryId = r.data.size() >= 2
            ? int(quint16(quint8(r.data.at(0)) | (quint8(r.data.at(1)) << 8)))
            : int(id);
    } else if (rules.failurePolicy == ItemChannelRules::StopWithBox) {
        channel.report(r.status == ItemReply::DeviceError
                ? text("Change device current category return error code %1.").arg(r.code)
                : text("Change device current category no return."),
            text("Error"));
    }
    leaveSequence();
    return r.isOk();
}

void ConfigPages::categoryClick(int row)
{
    QTableWidgetItem* idItem = table ? table->item(row, 0) : nullptr;
    if (!idItem || row < 0 || row >= categories.size())
        return;
    bool ok = false;
    int id = idItem->text().toInt(&ok);
    if (!ok)
        id = 0;
    if (id == currentCategoryId)
        return;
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
    // The event loop ran during the question and the writes: the catalogue may have changed.
    if (row >= categories.size())
        return;
    const ConfigCategory category = categories.at(row);
    build(id, category);
    logDetail("Origin category %d\r\n", currentCategoryId);
    const bool selected = selectCategory(quint16(id));
    logDetail("change to category %d\r\n", currentCategoryId);
    if (!selected) {
        // The device still has another category current: these pages must neither be filled
        // from it nor written into it.
        clear();
        return;
    }
    if (appConfig().debugLevel == 0 && readButton)
        QMetaObject::invokeMethod(readButton.data(), "click", Qt::QueuedConnection);
}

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
    if (const ConfigCategory* found = findCategory(categories, id)) {
        const ConfigCategory category = *found;
        if (QPointer<VEKOneConfig> main = page(0)) {
            readPageItems(main, category, 0);
            if (main)
                main->showItems();
        }
        for (int n = 1; n <= category.subCategoryCount && n < pages.size(); ++n) {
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
    if (waitForm)
        waitForm->hide();
}

void ConfigPages::readFailed(
    ItemReadStep step, const char* noReply, const char* refused, const ItemReply& reply, int i)
{
    QString message = channel.readFailureText(step, reply, i);
    if (message.isEmpty())
        message = reply.status == ItemReply::DeviceError ? text(refused).arg(i + 1).arg(reply.code)
                                                         : text(noReply).arg(i + 1);
    channel.report(message, text("Error"));
}

bool ConfigPages::readPageItems(VEKOneConfig* target, const ConfigCategory& category, int n)
{
    QPointer<VEKOneConfig> guard = target;
    if (!target)
        return false;
    int count = category.mainItemCount;
    int t = 0;
    if (n > 0) {
        if (n > category.subCategories.size())
            return false;
        const ConfigSubCategory& sub = category.subCategories.at(n - 1);
        VEKOneConfig* main = page(0);
        if (!sub.present || !main || sub.selectorIndex >= main->items.size()
            || isPlaceholderItem(main->items.at(sub.selectorIndex))) {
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
        target->classTypeId = int(value);
        target->itemCount = sub.classTypes.at(t).itemCount;
        count = target->itemCount;
    }

    const bool hold = rules.failurePolicy == ItemChannelRules::HoldPlace;
    const quint8 language = uiLanguageFlag == 0 ? 1 : 0;
    QList<ConfigItem> items;
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const int number = i + rules.numberBase;
        showProgress(number, count);
        const ItemAddress at = address(i, n, t);
        ConfigItem item;

        ItemReply r = channel.readDescriptor(at);
        if (!guard)
            return false;
        if (!r.isOk() || r.data.size() < kItemDescriptorSize + 1) {
            if (r.status == ItemReply::DeviceError)
                logDetail("Item%d read setting, device return error code %d\r\n", number, r.code);
            if (!hold) {
                complete = false;
                readFailed(ItemReadStep::Descriptor, "Read configure item%1 no return.",
                    "Read configure item%1 return error code %2.", r, i);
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
                    return false;
                if (!r.isOk() || r.data.size() < 2) {
                    if (r.status == ItemReply::DeviceError)
                        logDetail("Item%d read enum str, device return error code %d\r\n", number,
                            r.code);
                    good = false;
                    break;
                }
                item.options.append(r.data.mid(2));
                if (quint8(r.data.at(1)) == 1)
                    break;
            }
            if (!good) {
                if (!hold) {
                    complete = false;
                    readFailed(ItemReadStep::OptionText,
                        "Read configure item%1 enum string no return.",
                        "Read configure item%1 enum string return error code %2.", r, i);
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
        if (item.type == ItemInfo) {
            items.append(item);
            continue;
        }

        r = channel.readValue(at);
        if (!guard)
            return false;
        if (r.status == ItemReply::NoReply && hold) {
            // Shown in its place, but its value is unknown: nothing may be written over it.
            item.writable = 0;
            items.append(item);
            continue;
        }
        if (!r.isOk()) {
            if (r.status == ItemReply::DeviceError)
                logDetail("Item%d read value, device return error code %d\r\n", number, r.code);
            if (!hold) {
                complete = false;
                readFailed(ItemReadStep::Value, "Read configure item%1's value no return.",
                    "Read configure item%1 value return error code %2.", r, i);
                break;
            }
            items.append(placeholderItem());
            continue;
        }
        setReceivedValue(item, r.data);

        if (item.type == ItemFile && rules.readFileInfo) {
            const quint16 fileId = quint16(readLittleEndian(item.currentValue, 2));
            r = channel.readFileInfo(at, fileId);
            if (!guard)
                return false;
            if (!r.isOk()) {
                if (r.status == ItemReply::DeviceError)
                    logDetail("Item%d read file property, device return error code %d\r\n", number,
                        r.code);
                if (!hold) {
                    complete = false;
                    readFailed(ItemReadStep::FileInfo,
                        "Read configure item%1's file info no return.",
                        "Read configure item%1 file info return error code %2.", r, i);
                    break;
                }
                items.append(placeholderItem());
                continue;
            }
            item.newValue = r.data;
        }
        items.append(item);
    }
    if (!guard)
        return false;
    if (complete || rules.keepPartialRead)
        guard->items = items;
    return complete;
}

void ConfigPages::classTypeChanged(int, int)
{
    changeClassType(qobject_cast<VEKOneConfig*>(QObject::sender()));
}

void ConfigPages::changeClassType(VEKOneConfig* changed)
{
    // The signal's arguments are cut to 8 bits; the page's own members are not.
    QPointer<VEKOneConfig> sender = changed;
    if (!sender || sender->fixedType || !pages.contains(sender) || sender->categoryID > 0xFFFF)
        return;
    const ConfigCategory* found = findCategory(categories, quint16(sender->categoryID));
    QPointer<VEKOneConfig> main = page(0);
    if (!found || !main || sender->typeIndex >= quint32(found->subCategories.size()))
        return;
    const ConfigCategory category = *found;
    const int typeIndex = int(sender->typeIndex);
    const int selector = category.subCategories.at(typeIndex).selectorIndex;
    if (selector >= main->items.size() || isPlaceholderItem(main->items.at(selector)))
        return;
    if (!enterSequence())
        return;
    if (main && sender && selector < main->items.size()) {
        ConfigItem& item = main->items[selector];
        const int width = item.length == 2 || item.length == 4 ? item.length : 1;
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
        const int logType = p->fixedType ? 255 : t;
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
            ++writeFailCount;
            if (r.status == ItemReply::DeviceError)
                logDetail("Change configure type(%d) item%d return error code %d.\r\n", logType,
                    position, r.code);
            else
                logDetail("Change configure type(%d) item%d no return.\r\n", logType, position);
        }
        for (const int position : changed)
            logDetail("Change item %d\r\n", position);
        if (rules.commitAfterCleanWrite && writeFailCount == 0 && p)
            p->commitValues();
    }
    leaveSequence();
    if (waitForm)
        waitForm->hide();
}

void ConfigPages::applyWithSummary()
{
    apply();
    if (writeOkCount > 0 || writeFailCount > 0)
        channel.report(
            text("Update config %1 success,%2 failed.").arg(writeOkCount).arg(writeFailCount),
            text("Information"));
}
