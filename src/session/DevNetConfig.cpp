#include "session/DevNetConfig.h"

#include "core/AppConfig.h"
#include "core/IconHelper.h"
#include "core/PromptService.h"
#include "core/TabWidgetPlus.h"
#include "core/TextCodec.h"
#include "core/WaitForm.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigItem.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "ui_DevNetConfig.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

constexpr int kScriptTab = 3;

// The name bytes are the device's own: UTF-8 or GBK by the entry's flag.
QString deviceName(const DeviceEntry& e)
{
    return decodeDeviceText(e.devName, e.utf8Names != 0);
}

// A fixed minimum width would let the splitter squeeze the panel's button rows: the layout's
// own minimum counts as well, once the buttons shown and their style are known.
void keepLayoutWidth(QWidget* panel, int fixedMinimum)
{
    panel->ensurePolished();
    panel->setMinimumWidth(qMax(fixedMinimum, panel->layout()->minimumSize().width()));
}

} // namespace

DevNetConfig::DevNetConfig(DeviceEntry* deviceEntry, QWidget* parent)
    : QDialog(parent)
    , entry(deviceEntry)
    , transport(new SessionTransport(this))
{
    password = QString::fromUtf8(entry->password);
    usingCurrentCerts = entry->sameWithCurrent != 0;
    configVersion = entry->version;
    if (entry->ipv6.isEmpty())
        skipIPv6 = true;
    else
        ipv6Text = entry->ipv6;
    ipv4Text = entry->ipv4;
    configPort = entry->ConfigPort;

    ui = new Ui::DevNetConfig;
    ui->setupUi(this);

    ui->V4Panel->setVisible(configVersion > 3);
    ui->btnCheckUpdate->hide();
    ui->tabWidget->hideTab(kScriptTab);
    // Nothing to write back before the device's script settings have been read.
    ui->btnApplyScripts->setEnabled(false);

    const QString name = deviceName(*entry);
    setWindowTitle(entry->utf8Names ? tr("Configure %1 via network").arg(name)
                                    : tr("Configure %1(GBK) via network").arg(name));

    ui->tabWidget->setEnabled(false);
    ui->edtCurPwd->setText(password);
    ui->panelSys->hide();
    if (usingCurrentCerts) {
        ui->btnRenewCert->hide();
        ui->rbCurrent->setChecked(true);
    } else {
        ui->btnRenewCert->show();
        ui->rbPrev->setChecked(true);
    }
    ui->btnChgPwd->setVisible(password.toUtf8() != appConfig().password);
    setNetSessionEnabled(false);

    waitForm = new WaitForm(this);
    waitForm->setWindowModality(Qt::ApplicationModal);
    waitForm->hide();

    IconHelper::setIcon(ui->btnViewPwd, IconHelper::GlyphViewPassword, 12);
    for (QPushButton* b : { ui->btnAddScript, ui->btnAddTrigger, ui->btnAddTrigEvent })
        IconHelper::setIcon(b, IconHelper::GlyphAdd, 12);
    for (QPushButton* b : { ui->btnEditScript, ui->btnEditTrigger, ui->btnEditTrigEvent })
        IconHelper::setIcon(b, IconHelper::GlyphEdit, 12);
    for (QPushButton* b : { ui->btnDelScript, ui->btnDelTrigger, ui->btnDelTrigEvent })
        IconHelper::setIcon(b, IconHelper::GlyphDelete, 12);

    // The glyphs say nothing to a screen reader.
    ui->btnViewPwd->setAccessibleName(tr("Show password"));
    for (QPushButton* b : { ui->btnAddScript, ui->btnEditScript, ui->btnDelScript,
             ui->btnAddTrigger, ui->btnEditTrigger, ui->btnDelTrigger, ui->btnAddTrigEvent,
             ui->btnEditTrigEvent, ui->btnDelTrigEvent })
        b->setAccessibleName(b->toolTip());

    ui->tableCategory->setColumnHidden(0, true);
    leftPanelMinimum = ui->comLeftPanel->minimumWidth();
    ui->splitter->setSizes({ 10000, 50000 });
    ui->splitter_2->setSizes({ 10000, 50000 });

    blinkTimer = new QTimer(this);
    blinkTimer->setSingleShot(true);

    connect(ui->btnViewPwd, &QPushButton::pressed, this, &DevNetConfig::viewPwdPressed);
    connect(ui->btnViewPwd, &QPushButton::released, this, &DevNetConfig::viewPwdReleased);
    connect(ui->btnQuit, &QPushButton::clicked, this, &DevNetConfig::btnQuitClick);
    connect(ui->btnConnect, &QPushButton::clicked, this, &DevNetConfig::btnConnectClick);
    connect(ui->btnDetect, &QPushButton::clicked, this, &DevNetConfig::devDetect);
    connect(ui->btnRead, &QPushButton::clicked, this, &DevNetConfig::btnReadConfig);
    connect(ui->btnWrite, &QPushButton::clicked, this, &DevNetConfig::btnWriteConfig);
    connect(ui->btnSave, &QPushButton::clicked, this, &DevNetConfig::SaveClick);
    connect(ui->btnReboot, &QPushButton::clicked, this, &DevNetConfig::RebootClick);
    connect(transport, &SessionTransport::tlsUp, this, &DevNetConfig::sslReady);
    connect(transport, &SessionTransport::loginAccepted, this, &DevNetConfig::loginAccepted);
    connect(transport, &SessionTransport::loginRefused, this, &DevNetConfig::loginRefused);
    connect(transport, &SessionTransport::disconnected, this, &DevNetConfig::sessionDisconnected);
    connect(ui->tableCategory, &QTableWidget::cellClicked, this, &DevNetConfig::categoryClick);
    connect(ui->tableModule, &QTableWidget::cellClicked, this, &DevNetConfig::moduleClick);
    connect(ui->btnModuleQuery, &QPushButton::clicked, this, &DevNetConfig::btnQueryModule);
    connect(ui->btnIORefresh, &QPushButton::clicked, this, &DevNetConfig::btnIORefresh);
    connect(ui->btnModReadCfg, &QPushButton::clicked, this, &DevNetConfig::ReadModuleCfg);
    connect(ui->btnModWriteCfg, &QPushButton::clicked, this, &DevNetConfig::WriteModuleCfg);
    connect(ui->btnModInit, &QPushButton::clicked, this, &DevNetConfig::RestoreInitModule);
    connect(ui->btnModRestart, &QPushButton::clicked, this, &DevNetConfig::RestartLuaModule);
    connect(ui->btnRenewCert, &QPushButton::clicked, this, &DevNetConfig::UpdateCerts);
    connect(ui->btnChgPwd, &QPushButton::clicked, this, &DevNetConfig::UpdatePassword);
    connect(ui->btnRunStateRefresh, &QPushButton::clicked, this, &DevNetConfig::RefreshRunState);
    connect(ui->btnIOAllCfg, &QPushButton::clicked, this, &DevNetConfig::ReadAllIOConfig);
    connect(ui->tableDIO, &QTableWidget::cellClicked, this, &DevNetConfig::dioCellClick);
    connect(ui->tableAIO, &QTableWidget::cellClicked, this, &DevNetConfig::aioCellClick);
    connect(ui->tableStr, &QTableWidget::cellClicked, this, &DevNetConfig::strCellClick);
    connect(ui->tableEnum, &QTableWidget::cellClicked, this, &DevNetConfig::enumCellClick);
    connect(ui->btnModifyIOConfig, &QPushButton::clicked, this, &DevNetConfig::ModifyIOClick);
    connect(ui->btnApplyIOCfg, &QPushButton::clicked, this, &DevNetConfig::ApplyIOCfgChanges);
    connect(ui->btnCopy, &QPushButton::clicked, this, &DevNetConfig::btnCopyClipboard);
    connect(ui->btnBlink, &QPushButton::clicked, this, &DevNetConfig::btnBlink);
    connect(blinkTimer, &QTimer::timeout, this, &DevNetConfig::blinkTimeout);
    connect(ui->btnSaveSPList, &QPushButton::clicked, this, &DevNetConfig::btnExportSpList);
    connect(ui->btnScriptQuery, &QPushButton::clicked, this, &DevNetConfig::QueryScript);
    connect(
        ui->tableFixScript, &QTableWidget::cellClicked, this, &DevNetConfig::fixScriptCellClick);
    connect(ui->tableTrigger, &QTableWidget::cellClicked, this, &DevNetConfig::trigScriptCellClick);
    connect(ui->btnAddScript, &QPushButton::clicked, this, &DevNetConfig::addScriptClick);
    connect(ui->btnEditScript, &QPushButton::clicked, this, &DevNetConfig::editScriptClick);
    connect(ui->btnDelScript, &QPushButton::clicked, this, &DevNetConfig::delScriptClick);
    connect(ui->btnAddTrigger, &QPushButton::clicked, this, &DevNetConfig::addTriggerClick);
    connect(ui->btnEditTrigger, &QPushButton::clicked, this, &DevNetConfig::editTriggerClick);
    connect(ui->btnDelTrigger, &QPushButton::clicked, this, &DevNetConfig::delTriggerClick);
    connect(ui->btnAddTrigEvent, &QPushButton::clicked, this, &DevNetConfig::addCondClick);
    connect(ui->btnEditTrigEvent, &QPushButton::clicked, this, &DevNetConfig::editCondClick);
    connect(ui->btnDelTrigEvent, &QPushButton::clicked, this, &DevNetConfig::delCondClick);
    connect(ui->btnApplyScripts, &QPushButton::clicked, this, &DevNetConfig::ApplyScript);
    connect(ui->btnRebootSys, &QPushButton::clicked, this, &DevNetConfig::btnRebootSysClick);
    connect(ui->btnUpgrade, &QPushButton::clicked, this, &DevNetConfig::btnUpgradeClick);
    connect(ui->btnCheckUpdate, &QPushButton::clicked, this, &DevNetConfig::btnCheckUpdateClick);

    if (configVersion > 3) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("jsonMenu"));
        jsonExportAction = menu->addAction(tr("Device configure export to template"));
        jsonImportAction = menu->addAction(tr("Import configure from a template"));
        connect(jsonExportAction, &QAction::triggered, this, &DevNetConfig::btnExportJsonClick);
        connect(jsonImportAction, &QAction::triggered, this, &DevNetConfig::btnImportJsonClick);
        ui->btnBatchCfg->setMenu(menu);
        ui->btnBatchCfg->adjustSize();
    }

    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->installEventFilter(this);

    moduleQuery = [this] { queryModules(); };
}

DevNetConfig::~DevNetConfig()
{
    // A wait cannot outlive the dialog: the main window deletes it only after exec() returned.
    clearConfigPages();
    clearModulePages();
    delete waitForm;
    waitForm = nullptr;
    delete ui;
}

void DevNetConfig::showEvent(QShowEvent* event)
{
    // The buttons' sizes are final only once the window is shown.
    keepLayoutWidth(ui->comLeftPanel, leftPanelMinimum);
    QDialog::showEvent(event);
}

bool DevNetConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (isValueWheelEvent(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DevNetConfig::setNetSessionEnabled(bool enabled)
{
    for (QWidget* w : { ui->widgetCommCfg, ui->CommOpPanel, ui->OtherOpPanel, ui->V4Panel,
             static_cast<QWidget*>(ui->tableCategory) })
        w->setEnabled(enabled);
    if (!enabled) {
        ui->tableCategory->setRowCount(0);
        clearConfigPages();
    }
}

void DevNetConfig::clearConfigPages()
{
    // A running operation may be using the pages, even from inside a page's own signal (a
    // class-type change). A deferred delete posted now, from a handler that runs within that
    // operation's wait, would run inside the wait: the pages go when the operation ends.
    if (operationRunning) {
        clearPagesPending = true;
        return;
    }
    if (pages)
        pages->clear();
    // A page may be the sender of the signal that runs this (a class-type change): let the
    // event loop delete it once that signal has returned.
    for (const QPointer<VEKOneConfig>& page : std::as_const(configPages)) {
        if (page) {
            page->hide();
            page->deleteLater();
        }
    }
    configPages.clear();
}

void DevNetConfig::clearModulePages()
{
    for (const QPointer<QWidget>& page : std::as_const(modulePages)) {
        if (page) {
            page->hide();
            page->deleteLater();
        }
    }
    modulePages.clear();
}

void DevNetConfig::done(int result)
{
    // Quit, the window's close button and Escape end here: the running sequence sends nothing
    // more, its wait returns at once, and the modal run can end.
    quitting = true;
    transport->stop();
    QDialog::done(result);
}

void DevNetConfig::viewPwdPressed()
{
    ui->edtCurPwd->setEchoMode(QLineEdit::Normal);
}

void DevNetConfig::viewPwdReleased()
{
    ui->edtCurPwd->setEchoMode(QLineEdit::Password);
}

void DevNetConfig::btnQuitClick()
{
    accept();
}

void DevNetConfig::btnConnectClick()
{
    if (transport->isConnected()) {
        transport->disconnectFromDevice();
        return;
    }
    if (transport->isConnecting())
        return;
    password = ui->edtCurPwd->text();
    const CertificateSet set = ui->rbCurrent->isChecked() ? CertificateSet::current(appConfig())
                                                          : CertificateSet::previous(appConfig());
    // The choice and the password are what the attempt uses: fixed until it ends.
    ui->widgetTry->setEnabled(false);
    ui->btnConnect->setEnabled(false);
    const SessionTransport::ConnectOutcome outcome = transport->connectToDevice(
        skipIPv6 ? QString() : ipv6Text, ipv4Text, configPort, set, password.toUtf8());
    ui->btnConnect->setEnabled(true);
    if (!transport->isConnected())
        ui->widgetTry->setEnabled(true);
    if (quitting)
        return;
    if (!outcome.up()) {
        if (outcome.result != SessionTransport::ConnectResult::Busy)
            showInfoBox(
                outcome.errorTitle.isEmpty() ? tr("Error") : outcome.errorTitle, outcome.errorText);
        return;
    }
    const QByteArray typed = password.toUtf8();
    if (entry->password != typed)
        entry->password = typed;
}

void DevNetConfig::sslReady()
{
    ui->panelSys->show();
    ui->widgetTry->setEnabled(false);
    ui->btnConnect->setText(tr("Disconnect"));
    // Until the login result the device refuses every request: Detect would read an empty
    // catalogue, and the other buttons would report requests that never went out.
    ui->panelSys->setEnabled(false);
    ui->tabWidget->setEnabled(false);
}

void DevNetConfig::loginAccepted(const DevInfo& info)
{
    devInfo = info;
    applyFeatureBytes(info);
    ui->panelSys->setEnabled(true);
    ui->tabWidget->setEnabled(true);
}

void DevNetConfig::applyFeatureBytes(const DevInfo& info)
{
    if (info.features[0] == 1)
        ui->tabWidget->showTab(kScriptTab);
    ui->btnBusScan->setVisible(info.features[1] == 1);
    ui->btnCheckUpdate->setVisible(info.features[2] == 1);
    keepLayoutWidth(ui->comLeftPanel, leftPanelMinimum);
}

void DevNetConfig::loginRefused(const QString& title, const QString& text)
{
    if (!quitting)
        showInfoBox(title, text);
}

void DevNetConfig::sessionDisconnected()
{
    setNetSessionEnabled(false);
    ui->widgetTry->setEnabled(true);
    ui->panelSys->hide();
    ui->btnConnect->setText(tr("Connect"));
    ui->tabWidget->setEnabled(false);
}

SessionReply DevNetConfig::request(const QByteArray& info, int timeoutMs)
{
    if (requestOverride)
        return requestOverride(info, timeoutMs);
    return toSessionReply(transport->sendAndWait(SessionTransport::kClassS, info, timeoutMs));
}

SessionReply toSessionReply(const SessionTransport::RequestOutcome& o)
{
    SessionReply r;
    switch (o.status) {
    case SessionTransport::RequestStatus::Ok:
        r.outcome = SessionReply::Success;
        break;
    case SessionTransport::RequestStatus::DeviceError:
        r.outcome = SessionReply::ErrorCode;
        break;
    case SessionTransport::RequestStatus::NoReply:
        r.outcome = SessionReply::NoReply;
        break;
    case SessionTransport::RequestStatus::Refused:
        r.outcome = SessionReply::Refused;
        break;
    }
    // Why nothing was sent, or why the wait ended early (the connection went).
    r.refusal = o.refusal;
    r.code = o.code;
    r.info = o.info;
    return r;
}

bool DevNetConfig::beginOperation()
{
    if (operationRunning || transport->isBusy())
        return false;
    operationRunning = true;
    return true;
}

void DevNetConfig::endOperation()
{
    operationRunning = false;
    if (std::exchange(clearPagesPending, false))
        clearConfigPages();
}

void DevNetConfig::devDetect()
{
    if (!beginOperation())
        return;
    const SessionRequest req = [this](const QByteArray& info, int ms) { return request(info, ms); };
    QString error;
    QList<ConfigCategory> fresh;
    if (!session::readCatalogue(req, devInfo.categoryCount, fresh, error)) {
        // The table and the pages stay as they were, and so does the catalogue they show.
        endOperation();
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return;
    }
    categories = std::move(fresh);
    fillNetCategoryTable();
    currentCategoryId = -1;
    setNetSessionEnabled(true);

    if (moduleQuery)
        moduleQuery();
    if (quitting) {
        endOperation();
        return;
    }

    QList<RunStateType> types = runStateTypes;
    bool countRead = false;
    const bool ok = session::readRunStateTypes(req, utf8Texts, types, countRead, error);
    if (countRead)
        runStateTypes = types;
    endOperation();
    if (!ok) {
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return;
    }
    if (!runStateTypes.isEmpty()) {
        ui->cbRunStateType->clear();
        for (const RunStateType& t : std::as_const(runStateTypes))
            ui->cbRunStateType->addItem(chineseFamily() ? t.name : t.nameEn);
        ui->cbRunStateType->setCurrentIndex(0);
    }
}

void DevNetConfig::fillNetCategoryTable()
{
    fillCategoryTable(ui->tableCategory, categories, utf8Texts);
}

const ConfigCategory* DevNetConfig::findCategory(quint16 id) const
{
    return ::findCategory(categories, id);
}

void DevNetConfig::RefreshRunState()
{
    // Without types read the combo's index is -1, which goes out as type 0xFFFF.
    const int type = ui->cbRunStateType->currentIndex();
    if (!beginOperation())
        return;
    const SessionRequest req = [this](const QByteArray& info, int ms) { return request(info, ms); };
    QString text, error;
    const bool ok = session::readRunStateText(req, quint16(type), utf8Texts, text, error);
    endOperation();
    if (!ok) {
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return;
    }
    // Device text, never markup.
    ui->runStateInfo->setPlainText(text);
}

void DevNetConfig::btnCopyClipboard()
{
    QApplication::clipboard()->setText(ui->runStateInfo->toPlainText(), QClipboard::Clipboard);
}

void registerNetConfigSession()
{
    dialogLaunchers().netConfig = [](DeviceEntry* device, QWidget* parent) -> NetConfigSession* {
        return new DevNetConfig(device, parent);
    };
}
