/*
 * Builds the main window, runs it and saves its state at the end. The constructor works through
 * numbered steps, from the form through sockets, connections and stored lists to the password, and
 * returns early when a socket cannot be bound or the password step is not passed. The accepted
 * flag, set by runPasswordStep, links the parts: runMainWindow shows the window and enters the
 * event loop only with it, and the destructor writes settings and devices only with it. A language
 * change goes through retranslateMainWindow, which keeps texts that were set at run time.
 */
#include "devicelist/MainWindow.h"

#include "core/AppConfig.h"
#include "core/HostEnvironment.h"
#include "core/IconHelper.h"
#include "core/InitPassword.h"
#include "core/Logging.h"
#include "core/Login.h"
#include "core/PasswordProtection.h"
#include "core/PromptService.h"
#include "core/SelectNIC.h"
#include "core/Settings.h"
#include "core/WaitForm.h"
#include "devicelist/Launchers.h"
#include "editors/ConfigPages.h"
#include "ui_MainWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QNetworkProxy>
#include <QStatusBar>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setDeviceFileRoute(this);
    // 2: the form.
    ui = new Ui::MainWindow;
    ui->setupUi(this);
    ui->btnSyncTime->hide();
    ui->btnFirst->setEnabled(false);
    ui->btnDeviceConfigure->setEnabled(false);

    // 3: wait dialog, idle timer, serial panel.
    waitForm = new WaitForm(this);
    waitForm->setWindowModality(Qt::ApplicationModal);
    waitForm->hide();
    idleTimer.setInterval(1000);
    ui->widget_2->setEnabled(false);
    ui->tableCategory->hideColumn(0);
    initSerialPages();

    // 4
    ui->splitter->setSizes({ 10000, 50000 });
    // The splitter scales these numbers to the space it has, so they act as ratios: 1 to 20 here,
    // 1 to 5 above.
    ui->splitterDevGroup->setSizes({ 10000, 200000 });

    // 5: before the connections, so choosing the stored interface does not rebind.
    ui->cbNet->addItems(localIPv4List);
    // When the stored interface is no longer present, the result is -1 and the selection stays as
    // it is. bindSockets reads the stored value, not this box.
    const int nic = ui->cbNet->findText(QString::fromUtf8(appConfig().bindNIC));
    if (nic >= 0)
        ui->cbNet->setCurrentIndex(nic);

    // 6, 7
    if (!bindSockets())
        return;

    // 8
    ui->cbComPort->addItems(comPortNames);
    ui->edtCommUser->setText(appConfig().commUser);
    consoleHostName = appConfig().commHost;
    ui->edtCommPwd->setText(appConfig().commPwd);

    // 9
    connect(&idleTimer, SIGNAL(timeout()), this, SLOT(idleTimeout()));
    // The string form is resolved at run time: a renamed slot still compiles, and the connection
    // then fails with no more than a warning.
    connect(&udpSocket4, SIGNAL(readyRead()), this, SLOT(udpDataArrive()));
    connect(&udpSocket6, SIGNAL(readyRead()), this, SLOT(udp6DataArrive()));
    connect(ui->btnSearch, SIGNAL(clicked()), this, SLOT(searchClick()));
    connect(ui->cbNet, SIGNAL(currentTextChanged(QString)), this, SLOT(ChangeBind(QString)));
    connect(ui->btnCommCon, SIGNAL(clicked()), this, SLOT(comConnect()));
    connect(ui->btnDetect, SIGNAL(clicked()), this, SLOT(comDetect()));
    connect(ui->btnCommRead, SIGNAL(clicked()), this, SLOT(ReadCommCfg_clicked()));
    connect(ui->btnCommWrite, SIGNAL(clicked()), this, SLOT(WriteCommCfg_clicked()));
    connect(ui->btnCommSave, SIGNAL(clicked()), this, SLOT(SaveClick()));
    connect(ui->btnCommReboot, SIGNAL(clicked()), this, SLOT(RebootClick()));
    connect(ui->btnFirst, SIGNAL(clicked()), this, SLOT(SetNewDevice()));
    connect(ui->btnDeviceConfigure, SIGNAL(clicked()), this, SLOT(ConfigDevice()));
    connect(ui->btnSyncTime, SIGNAL(clicked()), this, SLOT(syncTimeClick()));
    connect(ui->btnManualAdd, SIGNAL(clicked()), this, SLOT(btnManualAddClick()));
    ui->menuSystem->setTitle(tr("System"));
    // On macOS these roles move the actions into the application menu.
    ui->actionAbout->setMenuRole(QAction::AboutRole);
    ui->actionExit->setMenuRole(QAction::QuitRole);
    ui->actionExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    ui->actionConfigure->setMenuRole(QAction::PreferencesRole);
    ui->actionConfigure->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(showAbout()));
    connect(ui->actionExit, SIGNAL(triggered()), this, SLOT(close()));
    connect(ui->actionConfigure, SIGNAL(triggered()), this, SLOT(configClick()));
    connect(ui->actionConfigure_via_COM, SIGNAL(triggered()), this, SLOT(cfgCommClick()));
    connect(ui->actionConfigure_via_network, SIGNAL(triggered()), this, SLOT(cfgNetworkClick()));
    connect(ui->actionAscii2bin, SIGNAL(triggered()), this, SLOT(toolAscii2Bin()));
    connect(ui->actionXOAUTH2_token_utility, SIGNAL(triggered()), this, SLOT(toolXoauth2()));
    connect(ui->btnViewPwd, SIGNAL(pressed()), this, SLOT(viewPwdPressed()));
    connect(ui->btnViewPwd, SIGNAL(released()), this, SLOT(viewPwdReleased()));
    // Follows the current cell rather than the mouse, so keyboard moves count too. The connection
    // already exists when loadDeviceList runs below.
    connect(ui->tableDevice, SIGNAL(currentCellChanged(int, int, int, int)), this,
        SLOT(devCellClicked(int, int, int, int)));
    connect(ui->tableCategory, SIGNAL(cellClicked(int, int)), this, SLOT(categoryClick(int, int)));
    connect(ui->treeDevGroup, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this,
        SLOT(devTreeItemClicked(QTreeWidgetItem*, int)));
    connect(ui->btnAddGroup, SIGNAL(clicked()), this, SLOT(devGroupAdd()));
    connect(ui->btnEditGroup, SIGNAL(clicked()), this, SLOT(devGroupEdit()));
    connect(ui->btnDelGroup, SIGNAL(clicked()), this, SLOT(devGroupDel()));
    connect(ui->treeDevGroup, SIGNAL(DeviceDropIn(QTreeWidgetItem*)), this,
        SLOT(devGroupChanged(QTreeWidgetItem*)));
    connect(ui->tableDevice, SIGNAL(customContextMenuRequested(QPoint)), this,
        SLOT(dev_customContextMenuRequested(QPoint)));

    // 10
    deleteMenu = new QMenu(ui->btnRemove);
    deleteMenu->setWindowFlags(deleteMenu->windowFlags() | Qt::FramelessWindowHint);
    deleteMenu->setAttribute(Qt::WA_TranslucentBackground);
    deleteMenu->setObjectName(QStringLiteral("deleteMenu"));
    // Kept in a member because the menu is not part of the form: retranslateUi does not reach its
    // texts, so retranslateMainWindow sets them itself.
    actDeleteSelected
        = addMenuCommand(deleteMenu, tr("Delete selected"), &MainWindow::btnRemoveClick);
    actDeleteAllInGroup
        = addMenuCommand(deleteMenu, tr("Delete all in group"), &MainWindow::btnRemoveAllClick);
    ui->btnRemove->setMenu(deleteMenu);

    // 11
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->installEventFilter(this);

    // 12
    loadItemTranslations();
    loadDeviceList();
    // expandAll only affects items that exist, so the tree has to be built first.
    buildGroupTree();
    ui->treeDevGroup->expandAll();
    ui->tableDevice->setSelectionMode(QAbstractItemView::SingleSelection);

    // 13
    loadCertDigests();
    // One missing digest is enough for the message, and the break keeps it from appearing once per
    // certificate. The start goes on afterwards.
    for (int i = CertCa; i <= CertCliKey; ++i) {
        if (!appConfig().certDigests[i].present) {
            showInfoAndStatus(
                tr("Certificates need be set before network configuration."), tr("Information"));
            break;
        }
    }

    // 14
    runPasswordStep();
    // The device list is loaded by now, but without this flag runMainWindow never shows the
    // window.
    if (!accepted)
        return;

    // 15
    devTreeItemClicked(rootItem, 0);

    // 16
    if (appConfig().showLanguageMenu == 1) {
        createLanguageMenu();
        retranslateMainWindow();
    }

    // 17
    refreshIcons();
}

namespace {
constexpr int kReceiveBuffer = 4 * 1024 * 1024;
}

// Binds the IPv6 and the IPv4 socket to the same port. A failure on IPv6 ends the start at once. A
// failure on IPv4 first offers another interface, but that choice only counts from the next start,
// so each failure path closes the window and returns false.
bool MainWindow::bindSockets()
{
    const quint16 port = appConfig().svrPort;
    // Not shared: a second instance must fail here rather than split the answers with us.
    udpSocket6.setProxy(QNetworkProxy::NoProxy);
    // AnyIPv6 takes IPv6 traffic only, unlike Any, so the same port stays free for the IPv4 socket
    // below.
    if (!udpSocket6.bind(QHostAddress::AnyIPv6, port, QAbstractSocket::DontShareAddress)) {
        logError("IPv6 bind to port %u failed: %s\r\n", unsigned(port),
            udpSocket6.errorString().toUtf8().constData());
        showInfoAndStatus(
            tr("Cannot bind to IPv6/UDP in port %1, may another instance exists.").arg(port),
            tr("Error"));
        close();
        return false;
    }

    // Many devices answer a search at once; a larger queue keeps their answers (the kernel
    // caps the request at its own limit).
    udpSocket6.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBuffer);

    udpSocket4.setProxy(QNetworkProxy::NoProxy);
    const QString nic = QString::fromUtf8(appConfig().bindNIC);
    // An empty setting means all interfaces. Text that is no address gives a null address, and an
    // IPv6 address fails the protocol test; both then take the same path as a failed bind.
    const QHostAddress address
        = nic.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(nic);
    if (!address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol
        && udpSocket4.bind(address, port, QAbstractSocket::DontShareAddress)) {
        udpSocket4.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBuffer);
        return true;
    }

    logError("IPv4 bind to %s:%u failed: %s\r\n", nic.toUtf8().constData(), unsigned(port),
        udpSocket4.errorString().toUtf8().constData());
    const QMessageBox::StandardButton answer = prompts().message(nullptr, QMessageBox::Information,
        tr("Confirm"),
        tr("Bind UDP to %1:%2 fail, another instance may exists or IP changed.\r\nIf ip changed, "
           "select yes to change network interface.Otherwise select no to quit.")
            .arg(nic)
            .arg(port),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // The chosen interface goes into the ini file only, not into appConfig or the socket, hence
    // the message about running again.
    if (answer == QMessageBox::Yes) {
        auto* dlg = new SelectNIC(this);
        if (prompts().execDialog(dlg) == QDialog::Accepted) {
            QString error;
            const QString ini = appDirectory + QStringLiteral("/quorin.ini");
            if (saveIniValues(
                    ini, { { QStringLiteral("Default/BindNIC"), dlg->selectedNic } }, &error))
                showInfoAndStatus(
                    tr("The new configuration takes effect after the re-run."), tr("Information"));
            else
                showInfoAndStatus(
                    tr("Cannot save file %1, make sure you have write privilege int the "
                       "directory.")
                        .arg(ini),
                    tr("Error"));
        }
        delete dlg;
    }
    // close() returns to this method, so it is the false result that makes the constructor stop.
    close();
    return false;
}

// Decides accepted. Without an application password the user has to choose one, which is stored
// protected together with the machine id; otherwise the result of the Login dialog decides.
void MainWindow::runPasswordStep()
{
    AppConfig& cfg = appConfig();
    if (cfg.noAppPassword) {
        auto* dlg = new InitPassword(this);
        const int result = prompts().execDialog(dlg);
        // Copied out because the dialog that holds it is deleted on the next line.
        const QString newPwd = dlg->newPwd;
        delete dlg;
        if (result != QDialog::Accepted) {
            close();
            return;
        }
        const QString db = appDirectory + QStringLiteral("/quorin.db");
        bool ok = false;
        const QString stored = tryProtectPassword(appCipherKey(), newPwd.toUtf8(), &ok);
        // The short circuit skips the write when the protection failed, so a useless value never
        // replaces what the file holds. Either failure brings the message, and accepted is set
        // after it.
        if (!ok
            || !saveIniValues(db,
                { { QStringLiteral("Config/cpuid"), cfg.MachineId },
                    { QStringLiteral("Config/password"), stored } }))
            showInfoAndStatus(
                tr("Cannot save file %1, make sure you have write privilege int the directory.")
                    .arg(db),
                tr("Error"));
        accepted = true;
        return;
    }
    auto* dlg = new Login(this);
    dlg->storedPwd = cfg.appPassword;
    accepted = prompts().execDialog(dlg) == QDialog::Accepted;
    delete dlg;
}

MainWindow::~MainWindow()
{
    // When bindSockets failed, the console fields were not filled and the device list was not
    // loaded, so writing then would replace stored data with blanks. The call reads the form's
    // fields and therefore has to come before ui is deleted.
    if (accepted)
        writeShutdownSettings();
    clearComEditors();
    delete waitForm;
    waitForm = nullptr;
    delete ui;
    // Another object may have become the route since the constructor ran; only this window's own
    // registration is removed.
    if (deviceFileRoute() == this)
        setDeviceFileRoute(nullptr);
}

void MainWindow::writeShutdownSettings()
{
    AppConfig& cfg = appConfig();
    cfg.commUser = ui->edtCommUser->text();
    cfg.commPwd = ui->edtCommPwd->text();
    bool ok = true;
    // An installed protectCommPassword takes the place of the default protection. Both report
    // failure through ok.
    QString commPwd = protectCommPassword
        ? protectCommPassword(cfg.commPwd.toUtf8(), &ok)
        : tryProtectPassword(appCipherKey(), cfg.commPwd.toUtf8(), &ok);
    if (!ok) {
        // Never write the password in clear; an empty value asks for it again.
        logError("Cannot protect Default/COMMPWD, written empty\r\n");
        // Only the local copy is emptied: cfg.commPwd keeps the typed text, and the user name and
        // interface are still written.
        commPwd.clear();
    }
    saveIniValues(appDirectory + QStringLiteral("/quorin.ini"),
        { { QStringLiteral("Default/BindNIC"), QString::fromUtf8(cfg.bindNIC) },
            { QStringLiteral("Default/COMMUSER"), cfg.commUser },
            { QStringLiteral("Default/COMMPWD"), commPwd } });
    saveDeviceList();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Swallows the wheel, so scrolling with the pointer over a box does not change its value. The
    // constructor installs this filter on the combo boxes that exist at that time; boxes created
    // later need their own installEventFilter call.
    if (event->type() == QEvent::Wheel
        && (watched->inherits("QAbstractSpinBox") || watched->inherits("QComboBox")))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    // retranslateMainWindow dereferences ui, so it must not run without a form. The base class
    // gets the event in either case.
    if (event->type() == QEvent::LanguageChange && ui)
        retranslateMainWindow();
    QMainWindow::changeEvent(event);
}

void MainWindow::cfgNetworkClick()
{
    // A running serial sequence still reads from the port that leaving the page closes.
    if (comSequenceDepth > 0) {
        statusBar()->showMessage(tr("Wait until the search or the command has finished."), 5000);
        return;
    }
    // Gives the port up with the page; otherwise it would stay held while the network page is
    // shown.
    if (comPortOpen)
        closeComPort();
    ui->stackedWidget->setCurrentWidget(ui->pgNetwork);
}

void MainWindow::showAbout()
{
    showInfoAndStatus(
        tr("Talvoran device configure tool V") + QStringLiteral("3.3.3"), tr("Version"));
}

void MainWindow::showInfoAndStatus(const QString& text, const QString& title)
{
    statusBar()->showMessage(text, 5000);
    // Mind the order: infoBox takes the title first, this method the text first.
    prompts().infoBox(title, text);
}

// Runs at start and again after each language change, because the accessible names are translated
// texts.
void MainWindow::refreshIcons()
{
    IconHelper::setIcon(ui->btnViewPwd, IconHelper::GlyphViewPassword, 12);
    IconHelper::setIcon(ui->btnAddGroup, IconHelper::GlyphAdd, 12);
    IconHelper::setIcon(ui->btnEditGroup, IconHelper::GlyphEdit, 12);
    IconHelper::setIcon(ui->btnDelGroup, IconHelper::GlyphDelete, 12);
    // The glyphs say nothing to a screen reader.
    ui->btnViewPwd->setAccessibleName(tr("Show password"));
    ui->btnAddGroup->setAccessibleName(tr("Add group"));
    ui->btnEditGroup->setAccessibleName(tr("Edit group"));
    ui->btnDelGroup->setAccessibleName(tr("Delete group"));
}

void MainWindow::retranslateMainWindow()
{
    retranslateLanguageMenu();
    // The typed console user survives a language switch.
    const QString user = ui->edtCommUser->text();
    const QString deviceLine = ui->lbComDevType->text();
    const QString idleText = ui->lbIdle->text();
    // Resets every translatable text to the form's wording, which is why three are saved above and
    // put back below. Another widget of the form whose text is set at run time needs the same
    // treatment.
    ui->retranslateUi(this);
    ui->edtCommUser->setText(user);
    ui->lbComDevType->setText(deviceLine);
    ui->lbIdle->setText(idleText);
    // The form says "Connect"; an open port keeps its "Disconnect".
    if (comPortOpen)
        ui->btnCommCon->setText(tr("Disconnect"));
    // A language change can arrive before the constructor has created the menu; the tests rely on
    // both pointers being null until then.
    if (actDeleteSelected)
        actDeleteSelected->setText(tr("Delete selected"));
    if (actDeleteAllInGroup)
        actDeleteAllInGroup->setText(tr("Delete all in group"));
    // Has to follow retranslateUi, which could otherwise overwrite what is set here with the
    // form's own texts.
    refreshIcons();
    loadItemTranslations();
}

void MainWindow::onLanguageChanged()
{
    // A LanguageChange event may bring the same call for one switch. Running twice gives the same
    // result, since the run-time texts are read and put back each time.
    retranslateMainWindow();
}

int runMainWindow()
{
    int exitCode = 0;
    {
        // The inner block destroys the window, and so writes the shutdown settings, while
        // mainWindow still points to it. The pointer is cleared only after that.
        MainWindow window;
        // Set once the constructor has returned, so code that runs during construction, the
        // password dialogs included, cannot reach this window through the pointer.
        mainWindow = &window;
        // A refused start skips the event loop and returns 0, like a normal exit.
        if (window.accepted) {
            window.show();
            exitCode = QApplication::exec();
        }
    }
    mainWindow = nullptr;
    return exitCode;
}
