#pragma once
// What the main window needs of other subsystems: the network session, the manual addition of a
// device, the two side tools and the serial console behind the serial page. Each subsystem
// installs its factory here; where none is installed a stand-in tells the user that the function
// is not part of this build.

#include "devicelist/DeviceEntry.h"
#include "editors/ItemChannel.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class MainWindow;
class QProgressBar;

// A transport for device files: fills or sends mainWindow's transfer state.
class DeviceFileTransport
{
public:
    virtual ~DeviceFileTransport() = default;
    virtual void readDeviceFile(quint16 fileId, quint32 size, QProgressBar* bar) = 0;
    virtual void writeDeviceFile(quint16 fileId, QProgressBar* bar) = 0;
};

// The network configuration session dialog (DevNetConfig): the object is the dialog, and
// deleting it deletes the dialog.
class NetConfigSession : public DeviceFileTransport
{
public:
    virtual QDialog* dialog() = 0;
    // Device texts are UTF-8 when set, GBK otherwise.
    virtual void setDeviceTextsUtf8(bool utf8) = 0;
};

// The serial console as the item channel of the main window's serial page, with its rules.
struct SerialChannel
{
    std::unique_ptr<ItemChannel> channel;
    ItemChannelRules rules;
};

struct DialogLaunchers
{
    // Builds the session dialog for the device; the caller runs it and deletes the session.
    std::function<NetConfigSession*(DeviceEntry* device, QWidget* parent)> netConfig;
    // Runs the manual addition; the entry it built when accepted.
    std::function<std::optional<DeviceEntry>(QWidget* parent)> manualAdd;
    std::function<void(QWidget* parent)> ascii2bin;
    std::function<void(QWidget* parent)> xoauth2;
    // Builds the channel of the window's serial page; the window owns it.
    std::function<SerialChannel(MainWindow* window)> serialChannel;
};

DialogLaunchers& dialogLaunchers();

// The session dialog that ConfigDevice runs, for exactly the time it runs.
extern NetConfigSession* currentNetConfig;
