#pragma once
// The pages of the shown category, one algorithm for both channels: building them, the category
// click, reading their items, the class-type change and writing the changes. Everything a
// channel does differently comes in through its ItemChannel and ItemChannelRules.

#include "editors/ConfigCatalogue.h"
#include "core/WaitForm.h"
#include "editors/ItemChannel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QBoxLayout;
class QTableWidget;
class VEKOneConfig;
class GridSession;

// The one box text of a read step that did not bring what it reads: its no-return or
// error-code text, or, for a request not sent or a reply (Ok) with fewer than `needed` bytes
// after the channel's head, its phrase with why.
QString itemFailureText(const ItemReply& reply, const ItemFailureTexts& texts, int needed);

class ConfigPages : public QObject
{
    Q_OBJECT
public:
    // The pages go into layout as children of owner (also their wheel filter); table is the
    // category table whose column 0 holds the ids; categories is the owner's catalogue.
    ConfigPages(ItemChannel& channel, const ItemChannelRules& rules,
        const ConfigCatalogue& categories, QWidget* owner, QBoxLayout* layout, QTableWidget* table);
    ~ConfigPages() override;

    // Index 0 the main page, n the page of sub category n - 1.
    int size() const { return int(pages.size()); }
    bool isEmpty() const { return pages.isEmpty(); }
    VEKOneConfig* page(int index) const;

    // Deletes every page (once control is back in the event loop: a page may be the sender of
    // the signal that is running).
    void clear();
    // Replaces the pages by empty pages of the category.
    void build(int categoryId, const ConfigCategory& category);
    // The click on a row of the category table. When the user keeps pending changes and a
    // write fails, the summary is shown and the shown category stays.
    void categoryClick(int row);
    // Selects the category on the device; true when the device confirmed it.
    bool selectCategory(quint16 id);
    // Reads every page of the category under the wait dialog.
    void readCategory(quint16 id);
    // Reads one page: n = 0 the main page, n the page of sub category n - 1. True when every
    // item was read.
    bool readPageItems(VEKOneConfig* page, const ConfigCategory& category, int n);
    // Collects every page's changes and returns their number.
    int countChangedItems();
    // Writes every changed item; the outcome is in writeOkCount and writeFailCount.
    void apply();
    // apply, then the summary box when anything was written.
    void applyWithSummary();

    // The category the device has confirmed, -1 for none.
    int currentCategoryId = -1;
    int writeOkCount = 0;
    int writeFailCount = 0;
    bool utf8 = false; // device texts are UTF-8
    GridSession* session = nullptr; // given to every page
    QPointer<WaitForm> waitForm;
    // Clicked (queued) after a category click at log level 0, to start the read.
    QPointer<QAbstractButton> readButton;

public slots:
    // From a sub page's class-type box: the sender's own category and sub-category index say
    // which selecting item takes its class type; the sender is then read again.
    void classTypeChanged(int categoryID, int typeIndex);

public:
    // The same for a page named by the caller (an owner that receives the signal itself).
    void changeClassType(VEKOneConfig* changed);

private:
    QString text(const char* source) const;
    void showProgress(int pos, int total);
    bool enterSequence();
    void leaveSequence();
    ItemAddress address(int position, int n, int t) const;
    // A read of item i failed (or its reply held fewer than `needed` bytes after the channel's
    // head): the box of the stopping policy.
    void readFailed(ItemReadStep step, const ItemReply& reply, int i, int needed);
    // The page being read was deleted during the request of item i (the pages go with the
    // connection): the box of a reply that says the channel went, once. Returns false.
    bool pageGone(ItemReadStep step, const ItemReply& reply, int i);
    // The main page's item at index can choose a sub page's class type: it was read.
    bool usableSelector(const VEKOneConfig* main, int index) const;
    // Puts the page's class-type box and classTypeId back to the class type of its items.
    void restoreClassType(VEKOneConfig* page);

    ItemChannel& channel;
    const ItemChannelRules rules;
    const ConfigCatalogue& categories;
    QWidget* const owner;
    QBoxLayout* const layout;
    QTableWidget* const table;
    QList<QPointer<VEKOneConfig>> pages;
    // The class type whose items each read sub page holds.
    QHash<const VEKOneConfig*, int> heldClassTypes;
    int sequenceDepth = 0;
    // A request of the running sequence was not sent, or the connection ended during one:
    // nothing more is asked in it.
    bool channelGone = false;
    // The bar of the running read or apply.
    ProgressThrottle progress;
};
