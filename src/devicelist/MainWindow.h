#pragma once
// The program's only top-level window: known devices, the discovery sockets, the group tree,
// the device-file transfer state and the serial configuration page.

#include "devicelist/DeviceEntry.h"
#include "editors/ConfigCatalogue.h"
#include "editors/FileTransferChannel.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>
#include <functional>
#include <map>
#include <memory>

namespace Ui {
class MainWindow;
}
class QAction;
class QColor;
class QActionGroup;
class QMenu;
class QProgressBar;
class QTreeWidgetItem;
class WaitForm;
class VEKOneConfig;
class ConfigPages;
class ItemChannel;

namespace platform {
class SerialPort;
}

class MainWindow : public QMainWindow, public DeviceFileRoute
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Every known device keyed by its UID text. A std::map hands out references that stay valid
    // while other entries come and go, so a wait never works on a copy.
    std::map<QString, DeviceEntry> devices;

    // Serial device information.
    QList<ConfigCategory> comCategories;
    int comDioCount = 0, comAioCount = 0, comStrCount = 0, comEnumCount = 0;
    int comItemCount = 0;
    int comDioItems = 0, comAioItems = 0, comStrItems = 0, comEnumItems = 0;
    int comCategoryCount = 0;
    bool comUtf8 = false;

    QByteArray transferBuffer;
    QString transferInfo;
    bool transferOk = false;

    DeviceEntry* currentDevice = nullptr;
    int currentRow = -1;
    QString currentUid;
    bool accepted = false;

    Ui::MainWindow* ui = nullptr;
    WaitForm* waitForm = nullptr;
    QAction* actDeleteSelected = nullptr;
    QAction* actDeleteAllInGroup = nullptr;
    QMenu* deleteMenu = nullptr;
    // The "Language" menu, only with Config/showLanguageMenu 1; one checkable action per language.
    QMenu* languageMenu = nullptr;
    QActionGroup* languageGroup = nullptr;
    QList<QAction*> languageActions;

    QMap<int, QTreeWidgetItem*> groupItems;
    QMap<QTreeWidgetItem*, int> itemGroups;
    QTreeWidgetItem* rootItem = nullptr;
    int currentGroup = -1;

    // Serial port state.
    bool comPortOpen = false;
    QTimer idleTimer;
    int idleCountdown = 0;
    platform::SerialPort* comPort = nullptr; // child of the window; open while comPortOpen
    bool inSetupMode = false; // the device answered 0x02 in the running command sequence
    int comSequenceDepth = 0; // running serial sequences: the idle lock defers page deletion
    bool comLockPending = false;
    // The console host name of the login and shell prompts ("Default/COMMHOST").
    QString consoleHostName;

    QUdpSocket udpSocket4;
    QUdpSocket udpSocket6;

    // Search state.
    bool searching = false;
    quint16 sessionId = 0;
    QByteArray sessionTime; // "yyyyMMddhhmmss" of the newest search; empty before the first

    // Serial pages: the pages of the shown category, the confirmed category and the write
    // counts; the serial console is their item channel. Both null when no serial channel is
    // installed (dialogLaunchers().serialChannel).
    std::unique_ptr<ItemChannel> comChannel;
    ConfigPages* comPages = nullptr; // child of the window

    // The command waiting for its acknowledgement. One at a time: commandRunning guards the slot.
    QByteArray pendingUid;
    quint16 pendingSequence = 0;
    bool awaitingReply = false;
    QByteArray lastReply;
    bool commandRunning = false;

    // Discovery and commands.
    void udpSendV4(const QByteArray& header, const QByteArray& payload);
    void udpSendV6(const DeviceEntry& device, const QByteArray& header, const QByteArray& payload);
    void udpSendToDevice(const DeviceEntry& device, quint8 command, const QByteArray& payload);
    bool udpCommand(
        DeviceEntry& device, quint8 command, const QByteArray& payload, int timeoutMs, int tries);
    void markDeviceHeard(const QByteArray& uid);
    void sendSearch();
    void parseSearchReply(bool ipv6Path, const QHostAddress& source, const QByteArray& datagram);
    // True while the search or a command may be using a device entry.
    bool udpBusy() const { return searching || commandRunning; }
    // The PC's clock in seconds since 1970 UTC; tests may replace it.
    std::function<qint64()> clock;
    // Protects the serial password written at shutdown (plain UTF-8 in, stored text out, ok
    // false on failure); tests may replace it.
    std::function<QString(const QByteArray&, bool*)> protectCommPassword;

    // First setup: one certificate file in acknowledged blocks.
    bool uploadSetupFile(quint8 fileId, const QByteArray& content);

    // Device table.
    void showGroupDevices(int group);
    void updateDeviceRow(const QString& key, DeviceEntry& entry);
    // Sets the entry's hint; true with the row colour when the row gets one.
    static bool deviceStatusNote(DeviceEntry& entry, QColor& colour);
    // The factory-password, previous-certificates and previous-password notes, joined.
    static QString credentialNotes(const DeviceEntry& entry);
    // The row whose UID cell holds uid, or -1. Rows move when the table sorts: find, never keep.
    int findDeviceRow(const QString& uid) const;
    void clearCurrentDevice();
    // True, with a status-bar note, while a search or command may be using a device entry.
    bool refuseWhileBusy();
    // A menu entry whose command runs once the menu has finished handling the click.
    QAction* addMenuCommand(QMenu* menu, const QString& text, void (MainWindow::*command)());

    // A modal box whose text is echoed in the status bar for 5000 ms.
    void showInfoAndStatus(const QString& text, const QString& title) override;

    // Device-file transfers, routed to the open session or the serial page.
    void readFileFromDevice(quint16 fileId, quint32 size, QProgressBar* bar) override;
    void writeFileToDevice(quint16 fileId, QProgressBar* bar) override;
    QByteArray& routeBuffer() override { return transferBuffer; }
    bool routeOk() const override { return transferOk; }
    QString& routeInfo() override { return transferInfo; }

    void closeComPort();
    void clearComEditors();
    void comReadDeviceFile(quint16 fileId, quint32 size, QProgressBar* bar);
    void comWriteDeviceFile(quint16 fileId, QProgressBar* bar);

    // Serial console and setup-mode commands (src/devicelist/MainWindowSerial.cpp).
    void comWrite(const QByteArray& text, bool secret = false);
    QByteArray comReadUntil(char terminator, int waitMs);
    QByteArray comReadTimed(int firstMs, int gapMs);
    // One framed command: 0 with the decoded reply, 1 when nothing arrived, else the decoder's
    // negative result.
    int comCommand(const QByteArray& request, int waitMs, QByteArray& reply);
    void setComLoggedIn(bool enabled);
    QByteArray enterSetupMode(bool warn);
    void leaveSetupMode();
    void comReadDeviceModel();
    void fillCategoryTable();
    const ConfigCategory* findCategory(quint16 id) const
    {
        return ::findCategory(comCategories, id);
    }
    // Builds the serial page's channel and pages through dialogLaunchers().serialChannel.
    void initSerialPages();
    // The stand-in of a function whose subsystem installed no launcher.
    void notInThisBuild();
    // Empties the catalogue, the category table and the pages.
    void forgetComDevice();
    // Brackets a running serial sequence: the buttons that would start another are disabled,
    // and an idle lock inside it waits for its end.
    void beginComSequence();
    void endComSequence();
    void setSequenceButtonsEnabled(bool enabled);
    QString comReadFileProperty(quint16 fileId);

    void retranslateMainWindow();
    void refreshIcons();
    void createLanguageMenu();
    void retranslateLanguageMenu();
    void loadItemTranslations();
    void loadDeviceList();
    void saveDeviceList();
    void buildGroupTree();
    void saveGroupList();
    // Whether any known device, shown or not, belongs to the group.
    bool groupHoldsDevices(int id) const;

public slots:
    void cfgNetworkClick();
    void cfgCommClick();
    void showAbout();

    // Discovery.
    void udpDataArrive();
    void udp6DataArrive();
    void searchClick();
    void syncTimeClick();
    void udpDevBlink();
    void udpDevStopBlink();

    // Launchers.
    void ChangeBind(const QString& address);
    void SetNewDevice();
    void ConfigDevice();
    void btnManualAddClick();
    void configClick();
    void toolAscii2Bin();
    void toolXoauth2();

    // Device table.
    void devCellClicked(int row, int column, int previousRow, int previousColumn);
    void devTreeItemClicked(QTreeWidgetItem* item, int column);
    void dev_customContextMenuRequested(const QPoint& pos);
    void btnRemoveClick();
    void btnRemoveAllClick();

    // Groups.
    void devGroupAdd();
    void devGroupEdit();
    void devGroupDel();
    void devGroupChanged(QTreeWidgetItem* item);

    // Serial page.
    void idleTimeout();
    void comConnect();
    void comDetect();
    void viewPwdPressed();
    void viewPwdReleased();
    void categoryClick(int row, int column);
    void ReadCommCfg_clicked();
    void WriteCommCfg_clicked();
    void SaveClick();
    void RebootClick();

    void onLanguageChanged();
    void switchToEnglish();
    void switchToGerman();
    void switchToFrench();
    void switchToItalian();
    void switchToSpain();
    void switchToPortugus();
    void switchToRomanian();
    void switchToJapenese();
    void switchToKorean();
    void switchToChinese();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void receiveDatagrams(QUdpSocket& socket, bool ipv6Path);
    bool bindSockets();
    void runPasswordStep();
    void writeShutdownSettings();
};

// Sends the framed datagram to ff02::1 on every IPv6 interface that is up and allows multicast,
// with a hop limit of 1.
void udpSendV6Multicast(const QByteArray& header, const QByteArray& payload);

struct GroupTable;
// The id a new group gets: the lowest id freed by a deletion, else one above the highest.
int nextGroupId(const GroupTable& groups);

// Builds the window, shows it and runs the event loop when the password step passed.
int runMainWindow();
