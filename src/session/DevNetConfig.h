#pragma once
// The network configuration session dialog: one device, one TLS session at a time (any number
// of connects and disconnects within a run), the catalogue read by Detect, the run-state texts,
// and the pages of the chosen category. The transport below it owns the socket and the
// request rule; this class owns what the user sees.

#include "devicelist/DeviceEntry.h"
#include "devicelist/Launchers.h"
#include "editors/GridOwner.h"
#include "session/ModuleItemChannel.h"
#include "session/ScriptRecords.h"
#include "session/ScriptSession.h"
#include "session/SessionCatalogue.h"
#include "session/SessionIo.h"
#include "session/SessionItemChannel.h"
#include "session/SessionModules.h"
#include "session/SessionTransport.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class DevNetConfig;
}
class ConfigPages;
class QAction;
class QTableWidget;
class QTimer;
class VEKOneConfig;
class WaitForm;

class DevNetConfig : public QDialog, public NetConfigSession, public GridSession, public GridOwner
{
    Q_OBJECT
public:
    DevNetConfig(DeviceEntry* entry, QWidget* parent = nullptr);
    ~DevNetConfig() override;

    // NetConfigSession
    QDialog* dialog() override { return this; }
    void setDeviceTextsUtf8(bool utf8) override { utf8Texts = utf8; }
    void readDeviceFile(quint16 fileId, quint32 size, QProgressBar* bar) override;
    void writeDeviceFile(quint16 fileId, QProgressBar* bar) override;

    // GridSession
    bool addSnmpV3User(const QByteArray& record, QString& error) override;
    bool clearSnmpV3Users(QString& error) override;
    bool sendTestEmail(const QString& subject, const QString& content, QString& result) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void setNetSessionEnabled(bool enabled);
    void clearConfigPages();
    void clearModulePages();
    void fillNetCategoryTable();
    const ConfigCategory* findCategory(quint16 id) const;

    // Ends a running wait first, so that the modal run returns promptly.
    void done(int result) override;

    Ui::DevNetConfig* ui = nullptr;
    DeviceEntry* const entry;
    QString ipv6Text;
    QString ipv4Text;
    quint16 configPort = 0;
    bool skipIPv6 = false;
    quint32 configVersion = 0;
    bool usingCurrentCerts = false;
    bool utf8Texts = false;
    QString password;
    DevInfo devInfo;
    SessionTransport* const transport;
    WaitForm* waitForm = nullptr;
    QList<QPointer<VEKOneConfig>> configPages;
    QList<QPointer<QWidget>> modulePages;
    int currentCategoryId = -1;
    QList<ConfigCategory> categories;
    QList<RunStateType> runStateTypes;
    QTimer* blinkTimer = nullptr;
    QAction* jsonExportAction = nullptr;
    QAction* jsonImportAction = nullptr;

    // The bus-module query that Detect runs after the catalogue (queryModules); tests replace it
    // to watch it.
    std::function<void()> moduleQuery;
    // When set, class 'S' requests go here instead of the transport (tests, benchmarks).
    SessionRequest requestOverride;

public slots:
    void viewPwdPressed();
    void viewPwdReleased();
    void btnQuitClick();
    void btnConnectClick();
    void devDetect();
    void btnReadConfig();
    void btnWriteConfig();
    void SaveClick();
    void RebootClick();
    void categoryClick(int row, int column);
    void classTypeChanged(int categoryID, int typeIndex) override;
    void moduleClick(int row, int column);
    void btnQueryModule();
    void btnIORefresh();
    void ReadModuleCfg();
    void WriteModuleCfg();
    void RestoreInitModule();
    void RestartLuaModule();
    void UpdateCerts();
    void UpdatePassword();
    void RefreshRunState();
    void ReadAllIOConfig();
    void dioCellClick(int row, int column);
    void aioCellClick(int row, int column);
    void strCellClick(int row, int column);
    void enumCellClick(int row, int column);
    void ModifyIOClick();
    void ApplyIOCfgChanges();
    void btnCopyClipboard();
    void btnBlink();
    void blinkTimeout();
    void btnExportSpList();
    void QueryScript();
    void fixScriptCellClick(int row, int column);
    void trigScriptCellClick(int row, int column);
    void addScriptClick();
    void editScriptClick();
    void delScriptClick();
    void addTriggerClick();
    void editTriggerClick();
    void delTriggerClick();
    void addCondClick();
    void editCondClick();
    void delCondClick();
    void ApplyScript();
    void btnRebootSysClick();
    void btnUpgradeClick();
    void btnCheckUpdateClick();
    void btnExportJsonClick();
    void btnImportJsonClick();

    // Transport signals.
    void sslReady();
    void loginAccepted(const DevInfo& info);
    void loginRefused(const QString& title, const QString& text);
    void sessionDisconnected();

private:
    // One class 'S' request through the transport, as the catalogue steps take it.
    SessionReply request(const QByteArray& info, int timeoutMs);
    void applyFeatureBytes(const DevInfo& info);
    // A device operation that sends requests; a second one is not started while one runs.
    bool beginOperation();
    void endOperation();

    bool operationRunning = false;
    bool clearPagesPending = false; // the pages go when the running operation ends
    bool quitting = false;
    int leftPanelMinimum = 0; // the form's own minimum width of comLeftPanel

    // Bus modules, module items and IO values.
public:
    ModuleMap modules; // one record per address, ascending
    quint8 currentModuleAddress = 0;
    // One IO value request; the reply's data after the head, empty after a failure (reported).
    QByteArray readModuleIoValues(quint16 address, quint8 kind, quint16 first, quint8 count);
    VEKOneConfig* modulePage() const;

private:
    void queryModules();
    void ensureModuleReader();
    void fillPointTable(int kind, const ModuleInfo& module);
    // The IO settings store's changed flag of point (from 1) of a kind at an address.
    bool ioPointChanged(quint8 address, int kind, int point) const;
    std::unique_ptr<ModuleItemChannel> moduleChannel;
    ConfigPages* moduleReader = nullptr;
    ConfigCatalogue moduleCatalogue; // none: module pages are fixed pages

    // IO point settings.
public:
    IoSettingsStore ioSettings;
    // How one request about a point's settings ended.
    enum class IoRead { Ok, Failed, Silent };
    IoRead readIoSettingDescriptors(
        quint8 address, int kind, int sp, int count, QList<ConfigItem>& out);
    IoRead readIoAllSettings(quint8 address, int kind, int sp, QList<ConfigItem>& settings);
    IoRead readIoSettingValues(quint8 address, int kind, int sp, QList<ConfigItem>& settings);
    void fillItemTable(QTableWidget* table, const QList<ConfigItem>& settings, bool readOnly);
    // Writes the settings of one point whose current value differs from its new value; true
    // when every write succeeded. A written setting's new value becomes its current value.
    bool writeIoSetting(int kind, int sp, QList<ConfigItem>& settings);

private:
    // One request of "Read all", counting the requests in a row that got no reply.
    SessionReply ioRequest(const QByteArray& info);
    int ioUnansweredInRow = 0;
    QString ioReadFailure; // the text of the last failed settings read
    // The text of a failed settings request: its phrase, noReply or refused (which takes the code
    // last), with the address, kind and SP (and the setting, when above 0) as the first
    // arguments; a reply of fewer than `needed` INFO bytes is too short.
    static QString ioReadFailureText(const QString& phrase, const QString& noReply,
        const QString& refused, quint8 address, int kind, int sp, const SessionReply& reply,
        int setting = 0, int needed = 0);
    void ioCellClick(int kind, int row);
    void refreshPointMarks();

    // JSON configuration templates.
public:
    // The device's JSON document as received; empty after a failure (its box shown) or when
    // the device reports size 0.
    QByteArray readJsonConfig();
    // Reads the pages of the shown category again (after an applied template). The pages' own
    // code installs it; without it nothing is re-read.
    std::function<void()> rereadCategoryPages;

    // Maintenance: SNMP v3 users, e-mail test, renewal, firmware upload, online update.
public:
    // Uploads one file of the certificate set (0 CA, 1 server certificate, 2 server key) in
    // acknowledged blocks; false after the box of the block that failed.
    bool sendCertFile(quint16 file, const QByteArray& data);

private:
    // One request of any class but 'Z'; secret keeps its INFO out of the log.
    SessionReply maintRequest(
        quint8 cls, const QByteArray& info, int timeoutMs, bool secret = false);
    // A box, unless the dialog is closing.
    void maintBox(const QString& title, const QString& text);
    void showWait(const QString& message);

    // Lua scripts: the settings record, fixed threads, trigger scripts and their conditions.
public:
    ScriptSetting scriptSetting;
    // The last Query read every thread, trigger and condition it announced: only then can the
    // held scripts go back without shifting one into another's slot.
    bool scriptsComplete = false;
    QMap<int, FixScript> fixScripts;
    QMap<int, QString> trigScripts;
    QMap<int, QList<TrigEvent>> trigEvents;
    // Each script as it was read, by number (see ScriptMaps).
    QMap<int, ReadScript> fixScriptsRead;
    QMap<int, ReadScript> trigScriptsRead;
    int curFixIndex = -1;
    int curFixRow = 0;
    int curTrigIndex = -1;
    int curTrigRow = 0;

    void showTrigEvents(int trigger);
    // Refills the thread and trigger tables from the held maps and selects their first rows.
    void fillScriptTables();

private:
    SessionRequest scriptRequest();
    // The current row of the condition table when it names a held condition of curTrigIndex.
    bool currentCondition(int& row) const;

    // Configuration pages, writing, save, reboot, blink and device files.
public:
    // The page layer of the shown category, made at first use.
    ConfigPages* pageLayer();
    // The file's information text; empty after a failure, which it has reported in a box.
    QString readDeviceFileInfo(quint16 fileId);
    bool blinking = false;

private:
    // Hands the dialog's state to the page layer before one of its steps and takes it back.
    void pagesIn();
    void pagesOut();
    // A request without a wait (the two reboots); false with the box naming phrase shown when
    // not sent.
    bool sendWithoutWait(const QByteArray& info, const QString& phrase);
    SessionRequest sessionRequest();
    std::unique_ptr<SessionItemChannel> itemChannel;
    ConfigPages* pages = nullptr;
};

// The transport's outcome of one request in the form the session's steps take.
SessionReply toSessionReply(const SessionTransport::RequestOutcome& o);

// Installs the session dialog as the main window's network configuration launcher.
void registerNetConfigSession();
