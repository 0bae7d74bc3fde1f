#include "core/TabWidgetPlus.h"

TabWidgetPlus::TabWidgetPlus(QWidget* parent)
    : QTabWidget(parent)
{ }

TabWidgetPlus::~TabWidgetPlus() = default;

void TabWidgetPlus::snapshotTabs()
{
    initialTabs.clear();
    for (int i = 0; i < count(); ++i)
        initialTabs.append({ tabText(i), tabIcon(i), widget(i), true });
}

void TabWidgetPlus::firstUse()
{
    if (initialTabs.isEmpty())
        snapshotTabs();
    // QTabWidget drops the tab of a deleted page by itself; its record must stop counting as
    // visible, or every later position would be off by one.
    for (InitialTab& t : initialTabs) {
        if (t.tabPage.isNull())
            t.tabVisible = false;
    }
}

int TabWidgetPlus::visiblePosition(int initialIndex)
{
    firstUse();
    if (initialIndex == 0)
        return 0;
    if (initialIndex >= initialTabs.size())
        return -1;
    if (initialIndex < 0)
        return 0;
    int pos = 0;
    for (int i = 0; i < initialIndex; ++i) {
        if (initialTabs.at(i).tabVisible)
            ++pos;
    }
    return pos;
}

void TabWidgetPlus::hideTab(int initialIndex)
{
    firstUse();
    if (initialIndex < 0 || initialIndex >= initialTabs.size())
        return;
    InitialTab& t = initialTabs[initialIndex];
    if (!t.tabVisible)
        return;
    const int pos = visiblePosition(initialIndex);
    if (pos == -1)
        return;
    // The page found at pos is the record's own as long as callers keep to these two
    // operations; going by the page keeps a foreign change from removing a neighbour.
    const int current = widget(pos) == t.tabPage ? pos : indexOf(t.tabPage);
    if (current >= 0)
        removeTab(current);
    t.tabVisible = false;
}

void TabWidgetPlus::showTab(int initialIndex)
{
    firstUse();
    if (initialIndex < 0 || initialIndex >= initialTabs.size())
        return;
    InitialTab& t = initialTabs[initialIndex];
    if (t.tabVisible || t.tabPage.isNull())
        return;
    const int pos = visiblePosition(initialIndex);
    if (pos == -1)
        return;
    insertTab(pos, t.tabPage, t.tabIcon, t.tabText);
    t.tabVisible = true;
}
