// The two side tools as the program reaches them: installed at start-up, opened from the main
// window's "Tool" menu, run modally with the window as parent and deleted when closed.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "tools/SideTools.h"
#include "ui_MainWindow.h"

#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

quint16 freeUdpPort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QUdpSocket probe6;
        if (!probe6.bind(QHostAddress::AnyIPv6, 0, QAbstractSocket::DontShareAddress))
            continue;
        QUdpSocket probe4;
        if (probe4.bind(
                QHostAddress::AnyIPv4, probe6.localPort(), QAbstractSocket::DontShareAddress))
            return probe6.localPort();
    }
    return 0;
}

} // namespace

class TestSideTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<MainWindow> w;

private slots:
    void init()
    {
        resetProcessState();
        groupTable().clear();
        groupTable().addPair(-1, 0);
        dir = std::make_unique<QTemporaryDir>();
        appDirectory = dir->path();
        const MachineIdValue id = computeMachineId();
        appConfig().MachineId = id.text;
        appConfig().rawMachineId = id.raw;
        appConfig().svrPort = freeUdpPort();
        appConfig().noAppPassword = false;
        rec = std::make_unique<PromptRecorder>();
        rec->dialogHandler = [](QDialog* d) {
            if (d->objectName() == QLatin1String("Login")) {
                QMetaObject::invokeMethod(d, "btnOkClick");
                return d->result();
            }
            return int(QDialog::Rejected);
        };
        // As the program's entry does before the window exists.
        registerSideTools();
        w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        mainWindow = w.get();
        rec->clear();
    }
    void cleanup()
    {
        w.reset();
        mainWindow = nullptr;
        dialogLaunchers() = DialogLaunchers();
        rec.reset();
    }

    void toolMenuOpensTheTools_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::newRow("hex converter") << "actionAscii2bin"
                                       << "Ascii2bin"
                                       << "ASCII text to bin file";
        QTest::newRow("token utility") << "actionXOAUTH2_token_utility"
                                       << "XOAUTH2_Token"
                                       << "OAUTH2 token util";
    }
    void toolMenuOpensTheTools()
    {
        QFETCH(QString, action);
        QFETCH(QString, className);
        QFETCH(QString, title);
        QAction* entry = w->findChild<QAction*>(action);
        QVERIFY(entry);
        QVERIFY(w->ui->menuTool->actions().contains(entry));

        QList<QPointer<QDialog>> seen;
        rec->dialogHandler = [&](QDialog* d) {
            seen << d;
            [&] {
                QCOMPARE(QString::fromLatin1(d->metaObject()->className()), className);
                QCOMPARE(d->parentWidget(), w.get());
            }();
            return int(QDialog::Accepted);
        };
        entry->trigger();
        QCOMPARE(rec->titles(), QStringList { title });
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].isNull()); // deleted once closed
        QVERIFY(!QTest::currentTestFailed());
    }
};

QTEST_MAIN(TestSideTools)
#include "tst_sidetools.moc"
