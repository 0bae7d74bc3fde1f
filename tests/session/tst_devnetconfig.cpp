// The session dialog as the device entry and the session state shape it: construction, the
// feature bytes of a login, the panels across connection states, the wheel filter, the
// password view and Quit.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "ScriptedCatalogueDevice.h"
#include "core/AppConfig.h"
#include "core/TabWidgetPlus.h"
#include "core/Wait.h"
#include "core/WaitForm.h"
#include "devicelist/Launchers.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QMenu>
#include <QWheelEvent>
#include <QtTest>

namespace {

DeviceEntry makeEntry(
    int version, int sameWithCurrent, const QByteArray& password, const QByteArray& name, bool utf8)
{
    DeviceEntry e;
    e.version = quint8(version);
    e.sameWithCurrent = quint8(sameWithCurrent);
    e.password = password;
    e.devName = name;
    e.utf8Names = utf8 ? 1 : 0;
    e.ipv4 = QStringLiteral("127.0.0.1");
    e.ConfigPort = 6104;
    return e;
}

DevInfo withFeatures(quint8 f0, quint8 f1, quint8 f2)
{
    DevInfo info;
    info.result = 1;
    info.features = { f0, f1, f2, 0, 0, 0, 0, 0 };
    return info;
}

QStringList tabTexts(QTabWidget* t)
{
    QStringList texts;
    for (int i = 0; i < t->count(); ++i)
        texts << t->tabText(i);
    return texts;
}

bool wheelOver(QWidget* w)
{
    QWheelEvent ev(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    return QCoreApplication::sendEvent(w, &ev);
}

} // namespace

class TestDevNetConfig : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;

private slots:
    void init()
    {
        resetProcessState();
        appConfig().password = "current-pw";
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup()
    {
        rec.reset();
        dialogLaunchers() = DialogLaunchers();
    }

    void construction_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("sameWithCurrent");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("v4");
        QTest::addColumn<bool>("changePassword");
        QTest::newRow("version 3, previous certificates")
            << 3 << 0 << QByteArray("other") << QByteArray("Alpha") << true
            << "Configure Alpha via network" << false << true;
        QTest::newRow("version 4, current certificates, current password")
            << 4 << 1 << QByteArray("current-pw") << QByteArray("Beta") << true
            << "Configure Beta via network" << true << false;
        // 网关 in GBK: decoded, not read as UTF-8.
        QTest::newRow("GBK name") << 4 << 1 << QByteArray("other")
                                  << QByteArray::fromHex("cdf8b9d8") << false
                                  << QString::fromUtf8("Configure 网关(GBK) via network") << true
                                  << true;
        QTest::newRow("GBK ASCII name") << 3 << 0 << QByteArray("") << QByteArray("gw") << false
                                        << "Configure gw(GBK) via network" << false << true;
    }
    void construction()
    {
        QFETCH(int, version);
        QFETCH(int, sameWithCurrent);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, name);
        QFETCH(bool, utf8);
        QFETCH(QString, title);
        QFETCH(bool, v4);
        QFETCH(bool, changePassword);
        DeviceEntry e = makeEntry(version, sameWithCurrent, password, name, utf8);
        DevNetConfig d(&e);
        QCOMPARE(d.objectName(), QStringLiteral("DevNetConfig"));
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(d.configVersion, quint32(version));
        QCOMPARE(d.usingCurrentCerts, sameWithCurrent != 0);
        QCOMPARE(d.currentCategoryId, -1);
        QVERIFY(d.skipIPv6);
        QCOMPARE(d.ipv4Text, QStringLiteral("127.0.0.1"));
        QCOMPARE(d.configPort, quint16(6104));
        QCOMPARE(d.ui->edtCurPwd->text(), QString::fromUtf8(password));
        QCOMPARE(d.ui->edtCurPwd->echoMode(), QLineEdit::Password);
        QCOMPARE(d.ui->V4Panel->isHidden(), !v4);
        QMenu* menu = d.ui->btnBatchCfg->menu();
        QCOMPARE(menu != nullptr, v4);
        if (menu) {
            QCOMPARE(menu->objectName(), QStringLiteral("jsonMenu"));
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions().at(0)->text(),
                QStringLiteral("Device configure export to template"));
            QCOMPARE(
                menu->actions().at(1)->text(), QStringLiteral("Import configure from a template"));
        }
        QCOMPARE(d.ui->rbCurrent->isChecked(), sameWithCurrent != 0);
        QCOMPARE(d.ui->rbPrev->isChecked(), sameWithCurrent == 0);
        QCOMPARE(d.ui->btnRenewCert->isHidden(), sameWithCurrent != 0);
        QCOMPARE(d.ui->btnChgPwd->isHidden(), !changePassword);
        QVERIFY(d.ui->panelSys->isHidden());
        QVERIFY(d.ui->btnCheckUpdate->isHidden());
        QVERIFY(!d.ui->tabWidget->isEnabled());
        QCOMPARE(tabTexts(d.ui->tabWidget),
            QStringList({ "Device configure", "IO state", "Technical support information" }));
        QVERIFY(d.ui->tableCategory->isColumnHidden(0));
        for (QWidget* w : { d.ui->widgetCommCfg, d.ui->CommOpPanel, d.ui->OtherOpPanel,
                 d.ui->V4Panel, static_cast<QWidget*>(d.ui->tableCategory) })
            QVERIFY2(!w->isEnabledTo(d.ui->tabWidget), qPrintable(w->objectName()));
        QVERIFY(d.waitForm && d.waitForm->isHidden());
        QCOMPARE(d.waitForm->windowModality(), Qt::ApplicationModal);

        // Once the session is up, panelSys shows the buttons that construction left visible.
        emit d.transport->tlsUp();
        QCOMPARE(d.ui->btnRenewCert->isVisibleTo(&d), sameWithCurrent == 0);
        QCOMPARE(d.ui->btnChgPwd->isVisibleTo(&d), changePassword);
    }

    void formLayoutAndFocusOrder()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        QCOMPARE(d.size(), QSize(1024, 640));
        QVERIFY(qobject_cast<TabWidgetPlus*>(d.ui->tabWidget));
        QVERIFY(qobject_cast<TabWidgetPlus*>(d.ui->tabIO));
        QCOMPARE(tabTexts(d.ui->tabIO), QStringList({ "DIO", "AIO", "String", "Enum" }));
        QCOMPARE(tabTexts(d.ui->tabState),
            QStringList({ "IO values", "Module configure", "IO configure" }));
        QCOMPARE(tabTexts(d.ui->tabScript),
            QStringList({ "Basic configure", "Script threads", "Triggers" }));
        QCOMPARE(d.ui->tabScript->currentIndex(), 1);
        QVERIFY(!d.ui->tabScript->isEnabled());
        QCOMPARE(d.ui->btnRenewCert->toolTip(),
            QStringLiteral(
                "Using previous certificates set, need renew to current certificates set."));
        QCOMPARE(d.ui->btnRebootSys->toolTip(),
            QStringLiteral("Reboot system, slow and need half a minute"));
        QCOMPARE(d.ui->btnViewPwd->focusPolicy(), Qt::NoFocus);
        QCOMPARE(d.ui->btnViewPwd->text(), QString(QChar(0xF06E)));
        QCOMPARE(d.ui->btnAddTrigEvent->text(), QString(QChar(0xF067)));
        QCOMPARE(d.ui->btnEditScript->text(), QString(QChar(0xF044)));
        QCOMPARE(d.ui->btnDelTrigger->text(), QString(QChar(0xF00D)));
        QWidget* expected[] = { d.ui->btnConnect, d.ui->rbPrev, d.ui->btnQuit, d.ui->tabWidget,
            d.ui->btnDetect, d.ui->btnSave, d.ui->btnReboot, d.ui->tableCategory, d.ui->btnRead,
            d.ui->btnWrite, d.ui->rbCurrent };
        // Among the named widgets, each one's successor in the focus chain is the next.
        const QSet<QWidget*> named(std::begin(expected), std::end(expected));
        for (size_t i = 0; i + 1 < std::size(expected); ++i) {
            QWidget* next = expected[i]->nextInFocusChain();
            while (!named.contains(next))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), expected[i + 1]->objectName());
        }
    }

    // At the dialog's default size every button of the left panel shows its whole text, also
    // once a login has shown "Online Update".
    void leftPanelButtonsKeepTheirText_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("update");
        QTest::newRow("version 4") << 4 << false;
        QTest::newRow("version 4, online update") << 4 << true;
        QTest::newRow("version 2") << 2 << false;
    }
    void leftPanelButtonsKeepTheirText()
    {
        QFETCH(int, version);
        QFETCH(bool, update);
        DeviceEntry e = makeEntry(version, 1, "x", "n", true);
        DevNetConfig d(&e);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (update) {
            emit d.transport->tlsUp();
            emit d.transport->loginAccepted(withFeatures(0, 0, 1));
        }
        const QList<QPushButton*> buttons = d.ui->comLeftPanel->findChildren<QPushButton*>();
        QVERIFY(buttons.size() >= 8);
        auto clipped = [&buttons] {
            QStringList names;
            for (QPushButton* b : buttons)
                if (b->isVisible() && b->width() < b->sizeHint().width())
                    names << QStringLiteral("%1 %2<%3")
                                 .arg(b->objectName())
                                 .arg(b->width())
                                 .arg(b->sizeHint().width());
            return names;
        };
        waitUntil([&clipped] { return clipped().isEmpty(); }, 30000);
        QVERIFY2(clipped().isEmpty(), qPrintable(clipped().join(QStringLiteral(", "))));
        QCOMPARE(d.size(), QSize(1024, 640));
        QCOMPARE(d.ui->btnCheckUpdate->isVisible(), update);
        QCOMPARE(d.ui->V4Panel->isVisible(), version > 3);
    }

    void featureBytes()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        emit d.transport->tlsUp();
        emit d.transport->loginAccepted(withFeatures(1, 1, 0));
        QCOMPARE(tabTexts(d.ui->tabWidget).value(3), QStringLiteral("Script in device"));
        QVERIFY(!d.ui->btnBusScan->isHidden());
        QVERIFY(d.ui->btnCheckUpdate->isHidden());
        emit d.transport->disconnected();
        emit d.transport->tlsUp();
        emit d.transport->loginAccepted(withFeatures(0, 0, 1));
        // The script tab stays once offered.
        QCOMPARE(d.ui->tabWidget->count(), 4);
        QVERIFY(d.ui->btnBusScan->isHidden());
        QVERIFY(!d.ui->btnCheckUpdate->isHidden());
        emit d.transport->loginAccepted(withFeatures(2, 0, 2));
        QCOMPARE(d.ui->tabWidget->count(), 4);
        QVERIFY(d.ui->btnCheckUpdate->isHidden());
    }

    void connectionStates()
    {
        DeviceEntry e = makeEntry(4, 0, "x", "n", true);
        DevNetConfig d(&e);
        auto sessionPanels = [&d] {
            QList<bool> states;
            for (QWidget* w : { d.ui->widgetCommCfg, d.ui->CommOpPanel, d.ui->OtherOpPanel,
                     d.ui->V4Panel, static_cast<QWidget*>(d.ui->tableCategory) })
                states << w->isEnabledTo(d.ui->tabWidget);
            return states;
        };
        const QList<bool> off(5, false), on(5, true);
        QVERIFY(d.ui->widgetTry->isEnabled());
        QCOMPARE(sessionPanels(), off);

        emit d.transport->tlsUp();
        QVERIFY(!d.ui->widgetTry->isEnabled());
        QCOMPARE(d.ui->btnConnect->text(), QStringLiteral("Disconnect"));
        QVERIFY(!d.ui->panelSys->isHidden());
        QCOMPARE(sessionPanels(), off);
        // Mended: the device refuses requests until its login result, so Detect and every
        // other session button wait for it (the form enabled them with the handshake).
        QVERIFY(!d.ui->tabWidget->isEnabled());
        QVERIFY(!d.ui->panelSys->isEnabled());
        emit d.transport->loginAccepted(DevInfo());
        QVERIFY(d.ui->tabWidget->isEnabled());
        QVERIFY(d.ui->panelSys->isEnabled());
        QCOMPARE(sessionPanels(), off);

        ScriptedCatalogueDevice device;
        ModelCategory c;
        c.id = 4;
        c.nameEn = "Network";
        device.categories = { c };
        d.devInfo.categoryCount = 1;
        d.requestOverride = afterModalLoop(
            [&device](const QByteArray& info, int ms) { return device(info, ms); });
        d.moduleQuery = [] {};
        d.devDetect();
        QCOMPARE(sessionPanels(), on);
        QCOMPARE(d.ui->tableCategory->rowCount(), 1);

        emit d.transport->disconnected();
        QVERIFY(d.ui->widgetTry->isEnabled());
        QCOMPARE(d.ui->btnConnect->text(), QStringLiteral("Connect"));
        QVERIFY(d.ui->panelSys->isHidden());
        QVERIFY(!d.ui->tabWidget->isEnabled());
        QCOMPARE(sessionPanels(), off);
        QCOMPARE(d.ui->tableCategory->rowCount(), 0);
        QCOMPARE(d.categories.size(), 1); // kept for the next Detect to replace
    }

    void refusedLoginBoxComesAfterTheReadHandler_data()
    {
        QTest::addColumn<int>("then"); // 0 stays open, 1 quits, 2 is deleted
        QTest::addColumn<bool>("shown");
        QTest::newRow("dialog open") << 0 << true;
        QTest::newRow("dialog quit first") << 1 << false;
        QTest::newRow("dialog deleted first") << 2 << false;
    }
    void refusedLoginBoxComesAfterTheReadHandler()
    {
        QFETCH(int, then);
        QFETCH(bool, shown);
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        auto d = std::make_unique<DevNetConfig>(&e);
        // The refusal arrives in the socket's read handler: a box opened there would run its
        // event loop inside that handler, under a socket the loop may free.
        d->transport->feedBytes(
            "~01000001D030000000000000000000000000000000000000000000000000F4A7\r");
        QVERIFY2(rec->prompts.isEmpty(), "the box was shown inside the read handler");
        if (then == 1)
            d->ui->btnQuit->click();
        else if (then == 2)
            d.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(
            rec->texts(), shown ? QStringList { "Wrong password, connect fail!" } : QStringList());
        if (shown)
            QCOMPARE(rec->titles(), QStringList { "Info" });
    }

    void wheelLeavesValues()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        d.ui->cbRunStateType->addItems({ "a", "b", "c" });
        d.ui->cbRunStateType->setCurrentIndex(1);
        wheelOver(d.ui->cbRunStateType);
        QCOMPARE(d.ui->cbRunStateType->currentIndex(), 1);

        // A page's combo box gets the dialog as its filter.
        ConfigItem item;
        item.type = 1; // bool: a combo box
        item.writable = 1;
        item.length = 1;
        item.currentValue = QByteArray(1, '\x01');
        std::memcpy(item.nameEn, "Enable", 7);
        auto* page = new VEKOneConfig(true, QString(), 1, 0, ClassTypeMap(), &d);
        page->networkMode = 1;
        page->session = &d;
        page->utf8 = true;
        page->items = { item };
        page->showItems();
        auto* combo = qobject_cast<QComboBox*>(page->table()->cellWidget(0, 1));
        QVERIFY(combo);
        const int before = combo->currentIndex();
        wheelOver(combo);
        QCOMPARE(combo->currentIndex(), before);
        d.configPages.append(page);
        d.clearConfigPages();
        QVERIFY(d.configPages.isEmpty());
    }

    void passwordShownOnlyWhileHeld()
    {
        DeviceEntry e = makeEntry(4, 1, "secret", "n", true);
        DevNetConfig d(&e);
        QTest::mousePress(d.ui->btnViewPwd, Qt::LeftButton);
        QCOMPARE(d.ui->edtCurPwd->echoMode(), QLineEdit::Normal);
        QTest::mouseRelease(d.ui->btnViewPwd, Qt::LeftButton);
        QCOMPARE(d.ui->edtCurPwd->echoMode(), QLineEdit::Password);
    }

    void quitAccepts()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        d.ui->btnQuit->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void laterCellsAndActionsSaySo()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        d.jsonExportAction->trigger();
        d.jsonImportAction->trigger();
        QCOMPARE(rec->prompts.size(), 2);
        // Without a session the cells' operations say why nothing was sent.
        QString error;
        QVERIFY(!d.addSnmpV3User(QByteArray(164, '\0'), error));
        QCOMPARE(
            error, QStringLiteral("Add snmp v3 user was not sent. The session is not connected."));
        QVERIFY(!d.clearSnmpV3Users(error));
        QCOMPARE(error,
            QStringLiteral("Clear snmp v3 user was not sent. The session is not connected."));
        QString result;
        QVERIFY(!d.sendTestEmail("s", "c", result));
        QCOMPARE(
            result, QStringLiteral("Send test email was not sent. The session is not connected."));
        QVERIFY(d.waitForm->isHidden());
    }

    void detectWithoutSessionSaysWhy()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        d.devInfo.categoryCount = 1;
        d.devDetect();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).text,
            QStringLiteral("Query device categorys was not sent. The session is not connected."));
        QVERIFY(!d.ui->tableCategory->isEnabledTo(d.ui->tabWidget));
    }

    void busScanAndModuleUpgradeHaveNoAction()
    {
        DeviceEntry e = makeEntry(4, 1, "x", "n", true);
        DevNetConfig d(&e);
        emit d.transport->tlsUp();
        d.setNetSessionEnabled(true);
        d.ui->btnBusScan->click();
        d.ui->btnModUpgrade->click();
        QVERIFY(rec->prompts.isEmpty());
    }

    void launcherBuildsTheSession()
    {
        registerNetConfigSession();
        QVERIFY(dialogLaunchers().netConfig);
        DeviceEntry e = makeEntry(4, 1, "x", "Gamma", true);
        QWidget parent;
        NetConfigSession* s = dialogLaunchers().netConfig(&e, &parent);
        auto* d = dynamic_cast<DevNetConfig*>(s);
        QVERIFY(d);
        QCOMPARE(s->dialog(), static_cast<QDialog*>(d));
        QCOMPARE(d->parentWidget(), &parent);
        QCOMPARE(d->entry, &e);
        s->setDeviceTextsUtf8(true);
        QVERIFY(d->utf8Texts);
        delete s;
    }
};

QTEST_MAIN(TestDevNetConfig)
#include "tst_devnetconfig.moc"
