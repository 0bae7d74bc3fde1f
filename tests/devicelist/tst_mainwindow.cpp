// The main window's construction and shutdown, run in-process with scripted dialogs.
#include "MainWindowFixture.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "core/PasswordProtection.h"
#include "devicelist/MainWindow.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Types the entries into a password dialog and presses Ok for each; returns the result.
int answerPasswordDialog(QDialog* dlg, const QStringList& entries, bool twice)
{
    auto* e1 = dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd1"));
    auto* e2 = dlg->findChild<QLineEdit*>(QStringLiteral("edtPwd2"));
    auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* cancel = dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    dlg->setResult(-1);
    for (const QString& entry : entries) {
        if (entry == QLatin1String("<cancel>")) {
            cancel->click();
            break;
        }
        e1->setText(entry);
        if (twice && e2)
            e2->setText(entry);
        ok->click();
        if (dlg->result() != -1)
            break;
    }
    return dlg->result() == -1 ? int(QDialog::Rejected) : dlg->result();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptRecorder> rec;
    QStringList passwordEntries;
    QString db() const { return dir->filePath(QStringLiteral("quorin.db")); }
    QString ini() const { return dir->filePath(QStringLiteral("quorin.ini")); }

    QStringList boxesAfterNotice() const
    {
        QStringList l;
        for (const auto& p : rec->prompts)
            if (p.kind != QLatin1String("dialog")
                && !p.text.startsWith(QLatin1String("Certificates need be set")))
                l << p.title + QStringLiteral(": ") + p.text;
        return l;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpMainWindowEnvironment(dir->path()));
        groupTable().names.insert(0, QStringLiteral("Devices found"));
        rec = std::make_unique<PromptRecorder>();
        passwordEntries.clear();
        rec->dialogHandler = [this](QDialog* dlg) {
            return answerPasswordDialog(
                dlg, passwordEntries, dlg->objectName() == QLatin1String("InitPassword"));
        };
    }
    void cleanup() { rec.reset(); }

    void firstRunStoresProtectedPassword()
    {
        appConfig().noAppPassword = true;
        passwordEntries = { QStringLiteral("n3w Pässword") };
        {
            MainWindow w;
            QVERIFY(w.accepted);
            QCOMPARE(rec->prompts.first().text,
                QStringLiteral("Certificates need be set before network configuration."));
            QCOMPARE(rec->prompts.at(1).title, QStringLiteral("Set security password"));
        }
        QSettings s(db(), QSettings::IniFormat);
        QCOMPARE(s.value("Config/cpuid").toString(), appConfig().MachineId);
        const QString stored = s.value("Config/password").toString();
        QVERIFY(!stored.contains(QStringLiteral("n3w")));
        QCOMPARE(
            readProtectedPassword(appCipherKey(), stored), QStringLiteral("n3w Pässword").toUtf8());
        QCOMPARE(
            QFile::permissions(db()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QVERIFY(boxesAfterNotice().isEmpty());
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("right at once") << QByteArray("pw") << QStringList { "pw" } << true << 0;
        QTest::newRow("wrong, wrong, right")
            << QByteArray("pw") << QStringList { "a", "PW", "pw" } << true << 2;
        QTest::newRow("three wrong")
            << QByteArray("pw") << QStringList { "a", "b", "c", "pw" } << false << 3;
        QTest::newRow("cancel") << QByteArray("pw") << QStringList { "<cancel>" } << false << 0;
        QTest::newRow("empty stored, empty entry")
            << QByteArray() << QStringList { "" } << true << 0;
    }
    void login()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, entries);
        QFETCH(bool, accepted);
        QFETCH(int, errorBoxes);
        appConfig().noAppPassword = false;
        appConfig().appPassword = stored;
        passwordEntries = entries;
        const QByteArray iniBefore = fileHash(ini());
        {
            MainWindow w;
            QCOMPARE(w.accepted, accepted);
        }
        QCOMPARE(boxesAfterNotice().size(), errorBoxes);
        for (const QString& b : boxesAfterNotice())
            QCOMPARE(b, QStringLiteral("Error: Password error!"));
        if (!accepted)
            QCOMPARE(fileHash(ini()), iniBefore);
    }

    void cancelledFirstRunWritesNothing()
    {
        appConfig().noAppPassword = true;
        passwordEntries = { QStringLiteral("<cancel>") };
        {
            MainWindow w;
            QVERIFY(!w.accepted);
        }
        QVERIFY(!QFile::exists(db()));
        QVERIFY(!QFile::exists(ini()));
    }

    void ipv6PortHeld()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(
            QHostAddress::AnyIPv6, appConfig().svrPort, QAbstractSocket::DontShareAddress));
        appConfig().noAppPassword = true;
        passwordEntries = { QStringLiteral("x") };
        {
            MainWindow w;
            QVERIFY(!w.accepted);
            QCOMPARE(w.udpSocket4.state(), QAbstractSocket::UnconnectedState);
        }
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts[0].title, QStringLiteral("Error"));
        QCOMPARE(rec->prompts[0].text,
            QStringLiteral("Cannot bind to IPv6/UDP in port %1, may another instance exists.")
                .arg(appConfig().svrPort));
        QVERIFY(!QFile::exists(db()));
        QVERIFY(!QFile::exists(ini()));
    }

    void ipv4BindFailureOffersInterfaceChoice_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chooserAccepts");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes, chooser accepted") << int(QMessageBox::Yes) << true << "127.0.0.1";
        QTest::newRow("yes, chooser cancelled") << int(QMessageBox::Yes) << false << "";
        QTest::newRow("no") << int(QMessageBox::No) << true << "";
    }
    void ipv4BindFailureOffersInterfaceChoice()
    {
        QFETCH(int, answer);
        QFETCH(bool, chooserAccepts);
        QFETCH(QString, stored);
        appConfig().bindNIC = "203.0.113.77"; // an address this PC does not have
        localIPv4List = { QStringLiteral("127.0.0.1") };
        rec->buttonAnswers = { QMessageBox::StandardButton(answer) };
        rec->dialogHandler = [chooserAccepts](QDialog* dlg) {
            if (dlg->objectName() != QLatin1String("SelectNIC"))
                return int(QDialog::Rejected);
            if (chooserAccepts)
                QMetaObject::invokeMethod(dlg, "btn_accepted");
            else
                QMetaObject::invokeMethod(dlg, "btn_rejected");
            return dlg->result();
        };
        {
            MainWindow w;
            QVERIFY(!w.accepted);
        }
        QCOMPARE(rec->prompts[0].title, QStringLiteral("Confirm"));
        QVERIFY(rec->prompts[0].text.startsWith(
            QStringLiteral("Bind UDP to 203.0.113.77:%1 fail").arg(appConfig().svrPort)));
        QSettings s(ini(), QSettings::IniFormat);
        QCOMPARE(s.value("Default/BindNIC").toString(), stored);
        QCOMPARE(rec->titles().contains(QStringLiteral("Information")), !stored.isEmpty());
        QVERIFY(!QFile::exists(db()));
    }

    void shutdownWritesDefaultsProtected_data()
    {
        QTest::addColumn<bool>("protectionFails");
        QTest::newRow("protected") << false;
        // The window still goes away normally; the password is never written in clear.
        QTest::newRow("protection fails, written empty") << true;
    }
    void shutdownWritesDefaultsProtected()
    {
        QFETCH(bool, protectionFails);
        appConfig().noAppPassword = false;
        appConfig().appPassword = "pw";
        appConfig().bindNIC = "";
        passwordEntries = { QStringLiteral("pw") };
        {
            MainWindow w;
            QVERIFY(w.accepted);
            w.ui->edtCommUser->setText(QStringLiteral("admin"));
            w.ui->edtCommPwd->setText(QStringLiteral("serial-secret"));
            if (protectionFails)
                w.protectCommPassword = [](const QByteArray&, bool* ok) {
                    *ok = false;
                    return QString();
                };
        }
        QSettings s(ini(), QSettings::IniFormat);
        QCOMPARE(s.value("Default/COMMUSER").toString(), QStringLiteral("admin"));
        QVERIFY(s.contains("Default/BindNIC"));
        QVERIFY(s.contains("Default/COMMPWD"));
        const QString pwd = s.value("Default/COMMPWD").toString();
        if (protectionFails) {
            QCOMPARE(pwd, QString());
        } else {
            QVERIFY(!pwd.isEmpty() && !pwd.contains(QStringLiteral("secret")));
            QCOMPARE(readProtectedPassword(appCipherKey(), pwd), QByteArray("serial-secret"));
        }
    }

    void formAndMenus()
    {
        appConfig().noAppPassword = false;
        passwordEntries = { QString() };
        appConfig().showLanguageMenu = 0;
        MainWindow w;
        QVERIFY(w.accepted);
        QCOMPARE(w.windowTitle(), QStringLiteral("Device configuration tool"));
        QCOMPARE(w.ui->menuSystem->title(), QStringLiteral("System"));
        QVERIFY(w.ui->btnSyncTime->isHidden());
        QVERIFY(!w.ui->btnFirst->isEnabled());
        QVERIFY(!w.ui->btnDeviceConfigure->isEnabled());
        QVERIFY(!w.ui->widget_2->isEnabled());
        QCOMPARE(w.idleTimer.interval(), 1000);
        QVERIFY(!w.idleTimer.isActive());
        QCOMPARE(w.ui->tableDevice->columnCount(), 10);
        QCOMPARE(w.ui->tableDevice->horizontalHeaderItem(8)->text(), QStringLiteral("IOS date"));
        QCOMPARE(w.ui->cbBaud->currentText(), QStringLiteral("115200"));
        QCOMPARE(w.ui->actionExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(w.ui->btnRemove->menu());
        QCOMPARE(w.ui->btnRemove->menu()->objectName(), QStringLiteral("deleteMenu"));
        QCOMPARE(w.ui->btnRemove->menu()->actions().size(), 2);
        // Glyphs of the shipped icon font: eye, plus, pencil, cross.
        QCOMPARE(w.ui->btnViewPwd->text(), QString(QChar(0xF06E)));
        QCOMPARE(w.ui->btnAddGroup->text(), QString(QChar(0xF067)));
        QCOMPARE(w.ui->btnEditGroup->text(), QString(QChar(0xF044)));
        QCOMPARE(w.ui->btnDelGroup->text(), QString(QChar(0xF00D)));
        QCOMPARE(w.ui->stackedWidget->currentWidget(), w.ui->pgNetwork);
        w.cfgCommClick();
        QCOMPARE(w.ui->stackedWidget->currentWidget(), w.ui->pgCOMM);
        w.comPortOpen = true;
        w.retranslateMainWindow();
        QCOMPARE(w.ui->btnCommCon->text(), QStringLiteral("Disconnect"));
        w.cfgNetworkClick();
        QVERIFY(!w.comPortOpen);
        QCOMPARE(w.ui->stackedWidget->currentWidget(), w.ui->pgNetwork);
        w.showAbout();
        QCOMPARE(rec->prompts.last().text, QStringLiteral("Talvoran device configure tool V3.3.3"));
        QCOMPARE(rec->prompts.last().title, QStringLiteral("Version"));
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Talvoran device configure tool V3.3.3"));
        QTRY_VERIFY_WITH_TIMEOUT(w.statusBar()->currentMessage().isEmpty(), 8000);
    }

    void wheelIsSwallowedOverCombos()
    {
        appConfig().noAppPassword = false;
        passwordEntries = { QString() };
        localIPv4List = { "198.18.0.1", "198.18.0.2", "127.0.0.1" };
        MainWindow w;
        QVERIFY(w.accepted);
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto wheel = [](QWidget* target) {
            const QPointF pos(target->width() / 2.0, target->height() / 2.0);
            QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &ev);
        };
        const int before = w.ui->cbNet->currentIndex();
        wheel(w.ui->cbNet);
        wheel(w.ui->cbBaud);
        QCOMPARE(w.ui->cbNet->currentIndex(), before);
        QCOMPARE(w.ui->cbBaud->currentIndex(), 0);
        // The device table is not filtered: it still scrolls.
        w.ui->tableDevice->setRowCount(300);
        QApplication::processEvents();
        QScrollBar* bar = w.ui->tableDevice->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        wheel(w.ui->tableDevice->viewport());
        QVERIFY(bar->value() > 0);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
