// The interface chooser: the list as given, the current entry on OK, nothing on Cancel.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/SelectNIC.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

QPushButton* boxButton(QWidget* dlg, QDialogButtonBox::StandardButton which)
{
    QPushButton* b = child<QDialogButtonBox>(dlg, "buttonBox")->button(which);
    if (!b)
        qFatal("button box lacks a button");
    return b;
}

enum CloseWay { ByCancel, ByEscape, ByCloseButton };

} // namespace

class TestSelectNic : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { resetProcessState(); }

    void form()
    {
        SelectNIC dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("SelectNIC"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select network interface"));
        QCOMPARE(dlg.size(), QSize(381, 103));
        QCOMPARE(child<QLabel>(&dlg, "label_4")->text(), QStringLiteral("Network interface"));
        auto* box = child<QDialogButtonBox>(&dlg, "buttonBox");
        QCOMPARE(box->orientation(), Qt::Horizontal);
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(dlg.selectedNic.isEmpty());
    }

    void okTakesCurrent_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("choose"); // -1: left as opened
        QTest::addColumn<QString>("expected");

        QTest::newRow("LAN then loopback, unchanged")
            << QStringList { "192.168.1.20", "127.0.0.1" } << -1 << "192.168.1.20";
        QTest::newRow("loopback chosen")
            << QStringList { "192.168.1.20", "127.0.0.1" } << 1 << "127.0.0.1";
        QTest::newRow("unsorted list keeps its order")
            << QStringList { "10.0.0.9", "10.0.0.1", "172.16.0.4" } << -1 << "10.0.0.9";
        QTest::newRow("empty list") << QStringList {} << -1 << "";
    }
    void okTakesCurrent()
    {
        QFETCH(QStringList, list);
        QFETCH(int, choose);
        QFETCH(QString, expected);

        localIPv4List = list;
        PromptRecorder rec;
        SelectNIC dlg;
        dlg.show();
        auto* cb = child<QComboBox>(&dlg, "cbNet");
        QStringList shown;
        for (int i = 0; i < cb->count(); ++i)
            shown << cb->itemText(i);
        QCOMPARE(shown, list); // as listed: nothing sorted, filtered or labelled
        QCOMPARE(cb->currentIndex(), list.isEmpty() ? -1 : 0);
        if (choose >= 0)
            cb->setCurrentIndex(choose);

        QSignalSpy finished(&dlg, &QDialog::finished);
        QTest::mouseClick(boxButton(&dlg, QDialogButtonBox::Ok), Qt::LeftButton);

        QCOMPARE(finished.size(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.selectedNic, expected);
        QVERIFY(rec.prompts.isEmpty());
        QCOMPARE(localIPv4List, list); // the dialog stores nothing
    }

    void rejectDropsChoice_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("chooseFirst");
        QTest::newRow("cancel") << int(ByCancel) << false;
        QTest::newRow("choose, then cancel") << int(ByCancel) << true;
        QTest::newRow("escape") << int(ByEscape) << false;
        QTest::newRow("choose, then escape") << int(ByEscape) << true;
        QTest::newRow("choose, then close button") << int(ByCloseButton) << true;
    }
    void rejectDropsChoice()
    {
        QFETCH(int, way);
        QFETCH(bool, chooseFirst);

        localIPv4List = QStringList { "192.168.1.20", "127.0.0.1" };
        PromptRecorder rec;
        SelectNIC dlg;
        dlg.show();
        auto* cb = child<QComboBox>(&dlg, "cbNet");
        if (chooseFirst)
            cb->setCurrentIndex(1);
        QSignalSpy finished(&dlg, &QDialog::finished);
        switch (way) {
        case ByCancel:
            QTest::mouseClick(boxButton(&dlg, QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        case ByEscape:
            QTest::keyClick(&dlg, Qt::Key_Escape);
            break;
        case ByCloseButton:
            dlg.close();
            break;
        }

        QCOMPARE(finished.size(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(dlg.selectedNic.isEmpty());
        QVERIFY(rec.prompts.isEmpty());
    }
};

QTEST_MAIN(TestSelectNic)
#include "tst_selectnic.moc"
