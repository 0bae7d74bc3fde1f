#pragma once
// A tab widget whose tabs can be hidden and shown again at the place they first had. The
// tabs present at the first hideTab/showTab/visiblePosition call are recorded; tabs are
// addressed by their index in that record from then on.

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTabWidget>

class TabWidgetPlus : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabWidgetPlus(QWidget* parent = nullptr);
    ~TabWidgetPlus() override;

    void hideTab(int initialIndex);
    void showTab(int initialIndex);

    // Records the current tabs, all visible.
    void snapshotTabs();
    // Current index the tab has, or would have when shown; -1 past the recorded tabs.
    int visiblePosition(int initialIndex);

private:
    struct InitialTab
    {
        QString tabText;
        QIcon tabIcon;
        // Pages belong to the tab widget (or its parent); a page deleted by its owner must
        // not leave a dangling pointer behind for showTab to insert.
        QPointer<QWidget> tabPage;
        bool tabVisible = true;
    };

    void firstUse();

    QList<InitialTab> initialTabs;
};
