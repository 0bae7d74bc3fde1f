// The session dialog against a simulated device that misbehaves: one that refuses the client
// certificate, one slow to send its login result, one with thousands of categories that the
// user quits in the middle of, and the application's exit while that session runs.
#include "DevsimSession.h"
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/Wait.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"
#include "ui_MainWindow.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A device of categoryCount categories without sub categories and no run-state types.
QJsonObject description(int categoryCount, QJsonObject tlsExtra = {})
{
    QJsonArray categories;
    for (int i = 0; i < categoryCount; ++i)
        categories.append(QJsonObject { { "id", i + 1 },
            { "nameEn", QStringLiteral("Category %1").arg(i + 1) }, { "mainItems", 1 } });
    QJsonObject tls { { "categories", categoryCount },
        { "catalogue", QJsonObject { { "categories", categories } } } };
    for (auto it = tlsExtra.begin(); it != tlsExtra.end(); ++it)
        tls[it.key()] = it.value();
    return DevsimSession::description(tls);
}

// Every button of the dialog that sends a request when pressed.
QList<QPushButton*> sessionButtons(DevNetConfig& d)
{
    return { d.ui->btnDetect, d.ui->btnModuleQuery, d.ui->btnIORefresh, d.ui->btnRunStateRefresh,
        d.ui->btnScriptQuery, d.ui->btnRenewCert, d.ui->btnChgPwd };
}

} // namespace

class TestSessionFaultsDevsim : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;

    bool start(const QJsonObject& d)
    {
        if (!sim.startOnLoopback(d))
            return false;
        entry.ConfigPort = sim.port;
        return true;
    }

private slots:
    void init()
    {
        resetProcessState();
        DevsimSession::useTestCertificates();
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.password = "old";
        entry.sameWithCurrent = 1;
        entry.utf8Names = 1;
    }
    void cleanup()
    {
        sim.stop();
        rec.reset();
    }

    void refusedCertificateShownAtOnce()
    {
        // The device refuses the client certificate with an alert: the Connect box names the
        // reason as soon as the device has answered, and the dialog is ready for another try.
        QVERIFY2(
            start(description(1, { { "clientRefusal", "alert" } })), qPrintable(sim.lastError));
        appConfig().cliCertPath = DevsimSession::pki("expired-client.pem").toUtf8();
        appConfig().cliKeyPath = DevsimSession::pki("expired-client.key").toUtf8();
        DevNetConfig d(&entry);
        d.ui->edtCurPwd->setText(QStringLiteral("secret"));
        QElapsedTimer e;
        e.start();
        d.ui->btnConnect->click();
        QVERIFY2(e.elapsed() < 10000, qPrintable(QString::number(e.elapsed())));
        QCOMPARE(rec->titles(), QStringList { "Error" });
        QCOMPARE(rec->texts(),
            QStringList { QStringLiteral("Cannot connect to 127.0.0.1:%1\r\nError message:The "
                                         "device refused the connection: certificate expired")
                              .arg(entry.ConfigPort) });
        QVERIFY(d.ui->btnConnect->isEnabled());
        QCOMPARE(d.ui->btnConnect->text(), QStringLiteral("Connect"));
        QVERIFY(d.ui->widgetTry->isEnabled());
        QVERIFY(!d.ui->tabWidget->isEnabled());
        // A refused session never came up: the entry keeps its password.
        QCOMPARE(entry.password, QByteArray("old"));
    }

    void sessionButtonsWaitForTheLoginResult()
    {
        // Between the handshake and the login result the device refuses requests: nothing
        // that sends one can be pressed, and nothing reaches the device early. The device holds
        // the login result until the checks are done.
        QVERIFY2(start(description(2, { { "loginHeld", true } })), qPrintable(sim.lastError));
        DevNetConfig d(&entry);
        d.moduleQuery = [] {};
        d.ui->edtCurPwd->setText(QStringLiteral("secret"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.ui->btnConnect->click();
        QVERIFY(d.transport->isConnected());
        QVERIFY(!d.transport->isLoggedIn());
        QCOMPARE(d.ui->btnConnect->text(), QStringLiteral("Disconnect"));
        for (QPushButton* b : sessionButtons(d)) {
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            b->click();
        }
        QTest::mouseClick(d.ui->btnDetect, Qt::LeftButton);
        QVERIFY(rec->prompts.isEmpty());
        QCOMPARE(d.ui->tableCategory->rowCount(), 0);
        QVERIFY(!d.ui->widgetCommCfg->isEnabledTo(&d));

        QVERIFY(sim.reload(description(2))); // the login result goes out
        QTRY_VERIFY_WITH_TIMEOUT(d.ui->btnDetect->isEnabled(), DevsimSession::settleMs);
        QVERIFY(d.transport->isLoggedIn());
        QVERIFY(d.ui->panelSys->isEnabled());
        d.ui->btnDetect->click();
        QCOMPARE(d.ui->tableCategory->rowCount(), 2);
        QCOMPARE(rec->prompts.size(), 0);
        QVERIFY(!sim.requestsSentBefore(d.transport).isEmpty());
        QCOMPARE(sim.tls().value("requestsBeforeLogin").toInt(), 0);
    }

    void quitEndsALongDetect()
    {
        // Quit while Detect reads thousands of categories: the dialog ends its run and no
        // request goes out after Quit.
        QVERIFY2(start(description(3000)), qPrintable(sim.lastError));
        DevNetConfig d(&entry);
        d.ui->edtCurPwd->setText(QStringLiteral("secret"));
        d.ui->btnConnect->click();
        QTRY_VERIFY_WITH_TIMEOUT(d.transport->isLoggedIn(), DevsimSession::settleMs);
        int replies = 0;
        quint32 sentAtQuit = 0;
        connect(d.ui->btnQuit, &QPushButton::clicked, this,
            [&] { sentAtQuit = d.transport->frameStats().framesOut; });
        connect(d.transport, &SessionTransport::frameReceived, this, [&] {
            // The user's click, as the wait's event loop delivers it.
            if (++replies == 50)
                QMetaObject::invokeMethod(d.ui->btnQuit, "click", Qt::QueuedConnection);
        });
        d.ui->btnDetect->click();
        QVERIFY(sentAtQuit > 0);
        QCOMPARE(d.transport->frameStats().framesOut, sentAtQuit);
        QVERIFY2(replies <= 51, qPrintable(QString::number(replies)));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(rec->prompts.isEmpty());
    }

    void exitWhileASessionRuns()
    {
        // The whole road: the main window runs the session dialog modally, Detect reads a long
        // catalogue, Quit closes the dialog, System > Exit closes the main window: the
        // application's event loop returns, with no request sent after Quit.
        QVERIFY2(start(description(3000)), qPrintable(sim.lastError));
        QTemporaryDir dir;
        QVERIFY(setUpMainWindowEnvironment(dir.path()));
        DevsimSession::useTestCertificates();
        appConfig().noAppPassword = false;
        registerNetConfigSession();

        quint32 sentAtQuit = 0, sentAtEnd = 0;
        int replies = 0;
        MainWindow* window = nullptr;
        rec->dialogHandler = [&](QDialog* dialog) {
            if (dialog->objectName() == QLatin1String("Login")) {
                QMetaObject::invokeMethod(dialog, "btnOkClick");
                return dialog->result();
            }
            auto* d = qobject_cast<DevNetConfig*>(dialog);
            if (!d)
                return int(QDialog::Rejected);
            d->ui->edtCurPwd->setText(QStringLiteral("secret"));
            connect(d->transport, &SessionTransport::loginAccepted, d, [d] {
                QMetaObject::invokeMethod(d->ui->btnDetect, "click", Qt::QueuedConnection);
            });
            connect(d->ui->btnQuit, &QPushButton::clicked, d,
                [&, d] { sentAtQuit = d->transport->frameStats().framesOut; });
            connect(d->transport, &SessionTransport::frameReceived, d, [&, d] {
                if (++replies != 50)
                    return;
                // Quit, then System > Exit, each as a click the event loop delivers.
                QMetaObject::invokeMethod(d->ui->btnQuit, "click", Qt::QueuedConnection);
                QMetaObject::invokeMethod(window->ui->actionExit, "trigger", Qt::QueuedConnection);
            });
            QMetaObject::invokeMethod(d->ui->btnConnect, "click", Qt::QueuedConnection);
            const int result = d->exec();
            // The run ends only once the Detect under it has returned.
            sentAtEnd = d->transport->frameStats().framesOut;
            return result;
        };

        auto w = std::make_unique<MainWindow>();
        QVERIFY(w->accepted);
        window = w.get();
        mainWindow = window;
        DeviceEntry& e = w->devices[DevsimSession::uid];
        e = entry;
        w->currentDevice = &e;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        bool stuck = false;
        QTimer::singleShot(0, window, [window] { window->ConfigDevice(); });
        // Only when the application did not end by itself.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(60000);
        const int code = QApplication::exec();
        QVERIFY2(!stuck, "the application did not end after System > Exit");
        QCOMPARE(code, 0);
        QVERIFY(sentAtQuit > 0);
        QCOMPARE(sentAtEnd, sentAtQuit);
        QCOMPARE(currentNetConfig, nullptr);
        w.reset();
        mainWindow = nullptr;
        dialogLaunchers() = DialogLaunchers();
    }
};

QTEST_MAIN(TestSessionFaultsDevsim)
#include "tst_sessionfaultsdevsim.moc"
