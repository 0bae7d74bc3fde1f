// Hiding and showing tabs by the index they first had.
#include "core/TabWidgetPlus.h"

#include <QPixmap>
#include <QtTest>

namespace {

// Tabs A, B, C, D whose pages are named after their texts.
void addTabs(TabWidgetPlus& w, const QStringList& names = { "A", "B", "C", "D" })
{
    for (const QString& n : names) {
        auto* page = new QWidget;
        page->setObjectName(n);
        w.addTab(page, n);
    }
}

// The tab bar as "A,C,D"; a tab whose page does not carry its text shows as "text/page".
QString tabs(const TabWidgetPlus& w)
{
    QStringList out;
    for (int i = 0; i < w.count(); ++i) {
        const QString page = w.widget(i) ? w.widget(i)->objectName() : QStringLiteral("null");
        out << (w.tabText(i) == page ? page : w.tabText(i) + '/' + page);
    }
    return out.join(',');
}

} // namespace

class TestTabWidgetPlus : public QObject
{
    Q_OBJECT
private slots:
    // Each operation is "h<i>" or "s<i>"; after each the tab bar must read as given.
    void sequences_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("states");
        QTest::newRow("hide middle two, show back") << "h1 h2 s2 s1"
                                                    << "ACD AD ACD ABCD";
        QTest::newRow("hide ends, show back") << "h3 h0 s3 s0"
                                              << "ABC BC BCD ABCD";
        QTest::newRow("hide hidden") << "h1 h1"
                                     << "ACD ACD";
        QTest::newRow("show visible") << "s2 s0"
                                      << "ABCD ABCD";
        QTest::newRow("out of range") << "h4 h-1 s4 s-1 h100 s-100"
                                      << "ABCD ABCD ABCD ABCD ABCD ABCD";
        QTest::newRow("out of range while hidden") << "h2 s4 s-1 h4"
                                                   << "ABD ABD ABD ABD";
        QTest::newRow("all hidden, shown out of order") << "h0 h1 h2 h3 s3 s1 s0 s2"
                                                        << "BCD CD D - D BD ABD ABCD";
        QTest::newRow("hide from the end") << "h3 h2 h1 h0 s0 s1"
                                           << "ABC AB A - A AB";
        QTest::newRow("interleaved") << "h2 h0 s2 h3 s0 s3"
                                     << "ABD BD BCD BC ABC ABCD";
        QTest::newRow("show first of all") << "s1 h1 s1"
                                           << "ABCD ACD ABCD";
    }
    void sequences()
    {
        QFETCH(QString, ops);
        QFETCH(QString, states);
        TabWidgetPlus w;
        addTabs(w);
        const QStringList opList = ops.split(' ');
        const QStringList stateList = states.split(' ');
        QCOMPARE(opList.size(), stateList.size());
        for (int k = 0; k < opList.size(); ++k) {
            const QString& op = opList.at(k);
            const int index = op.mid(1).toInt();
            if (op.startsWith('h'))
                w.hideTab(index);
            else
                w.showTab(index);
            QString expected = stateList.at(k) == "-" ? QString() : stateList.at(k);
            expected = QStringList(expected.split(QString(), Qt::SkipEmptyParts)).join(',');
            QCOMPARE(tabs(w), expected);
            // Every visible tab sits where visiblePosition says.
            for (int i = 0; i < 4; ++i) {
                const int at = w.indexOf(w.findChild<QWidget*>(QString(QChar('A' + i))));
                if (at >= 0)
                    QCOMPARE(w.visiblePosition(i), at);
            }
        }
    }

    void visiblePosition_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::newRow("last, all visible") << QList<int> {} << 3 << 3;
        QTest::newRow("last, all before hidden") << QList<int> { 0, 1, 2 } << 3 << 0;
        QTest::newRow("own flag does not count") << QList<int> { 1 } << 1 << 1;
        QTest::newRow("after a hidden one") << QList<int> { 1 } << 2 << 1;
        QTest::newRow("first, hidden") << QList<int> { 0 } << 0 << 0;
        QTest::newRow("past the end") << QList<int> {} << 4 << -1;
        QTest::newRow("below zero") << QList<int> { 2 } << -1 << 0;
    }
    void visiblePosition()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(int, index);
        QFETCH(int, position);
        TabWidgetPlus w;
        addTabs(w);
        for (int h : hidden)
            w.hideTab(h);
        QCOMPARE(w.visiblePosition(index), position);
    }

    void emptyWidget()
    {
        TabWidgetPlus w;
        QCOMPARE(w.visiblePosition(0), 0);
        QCOMPARE(w.visiblePosition(1), -1);
        w.hideTab(0);
        w.showTab(0);
        QCOMPARE(w.count(), 0);
        // Nothing was recorded, so tabs added now are taken at the next call.
        addTabs(w, { "A", "B" });
        w.hideTab(0);
        QCOMPARE(tabs(w), QStringLiteral("B"));
        w.showTab(0);
        QCOMPARE(tabs(w), QStringLiteral("A,B"));
    }

    void snapshotAtFirstUse()
    {
        TabWidgetPlus w;
        addTabs(w);
        w.setTabText(1, QStringLiteral("b1")); // before the first call: recorded
        w.hideTab(3);
        w.setTabText(1, QStringLiteral("b2")); // after it: lost on the next hide/show
        QCOMPARE(w.tabText(1), QStringLiteral("b2"));
        w.hideTab(1);
        w.showTab(1);
        QCOMPARE(tabs(w), QStringLiteral("A,b1/B,C"));
        // Tabs added behind its back are not recorded.
        auto* extra = new QWidget;
        extra->setObjectName("E");
        w.addTab(extra, "E");
        w.showTab(3);
        QCOMPARE(tabs(w), QStringLiteral("A,b1/B,C,D,E"));
        w.hideTab(4);
        QCOMPARE(tabs(w), QStringLiteral("A,b1/B,C,D,E"));
    }

    void iconAndPageKept()
    {
        TabWidgetPlus w;
        addTabs(w);
        QPixmap pm(8, 8);
        pm.fill(Qt::red);
        const QIcon icon(pm);
        w.setTabIcon(2, icon);
        QWidget* page = w.widget(2);
        w.hideTab(2);
        QCOMPARE(w.indexOf(page), -1);
        QCOMPARE(page->parent() != nullptr, true); // removed from view, not deleted
        w.showTab(2);
        QCOMPARE(w.widget(2), page);
        QCOMPARE(w.tabIcon(2).cacheKey(), icon.cacheKey());
        QVERIFY(w.tabIcon(1).isNull());
    }

    // Pages belong to their owners, who may delete them; the widget must neither insert a
    // dangling page nor miscount positions for the tabs after it.
    void deletedPages()
    {
        TabWidgetPlus w;
        addTabs(w);
        w.hideTab(3);
        delete w.findChild<QWidget*>("B"); // visible when deleted: Qt drops its tab
        QCOMPARE(tabs(w), QStringLiteral("A,C"));
        QCOMPARE(w.visiblePosition(2), 1);
        w.showTab(3);
        QCOMPARE(tabs(w), QStringLiteral("A,C,D"));
        w.hideTab(2);
        QCOMPARE(tabs(w), QStringLiteral("A,D"));
        w.showTab(1); // its page is gone: nothing to show
        QCOMPARE(tabs(w), QStringLiteral("A,D"));

        delete w.findChild<QWidget*>("C"); // hidden when deleted
        w.showTab(2);
        QCOMPARE(tabs(w), QStringLiteral("A,D"));
        w.hideTab(3);
        w.showTab(3);
        w.hideTab(0);
        QCOMPARE(tabs(w), QStringLiteral("D"));
        w.showTab(0);
        QCOMPARE(tabs(w), QStringLiteral("A,D"));
    }

    void hiddenPagesDieWithTheWidget()
    {
        QPointer<QWidget> page;
        {
            TabWidgetPlus w;
            addTabs(w);
            page = w.widget(1);
            w.hideTab(1);
            QVERIFY(page);
        }
        QVERIFY(page.isNull());
    }
};

QTEST_MAIN(TestTabWidgetPlus)
#include "tst_tabwidgetplus.moc"
