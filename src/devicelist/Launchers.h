#pragma once
// What the main window needs of the dialogs of other subsystems: the network session, the manual
// addition of a device and the two side tools. Each subsystem installs its factory here; until
// then a stand-in tells the user that the function is not part of this build.

#include "devicelist/DeviceEntry.h"

#include <QDialog>
#include <functional>
#include <optional>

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

struct DialogLaunchers
{
    // Builds the session dialog for the device; the caller runs it and deletes the session.
    std::function<NetConfigSession*(DeviceEntry* device, QWidget* parent)> netConfig;
    // Runs the manual addition; the entry it built when accepted.
    std::function<std::optional<DeviceEntry>(QWidget* parent)> manualAdd;
    std::function<void(QWidget* parent)> ascii2bin;
    std::function<void(QWidget* parent)> xoauth2;
};

DialogLaunchers& dialogLaunchers();

// The session dialog that ConfigDevice runs, for exactly the time it runs.
extern NetConfigSession* currentNetConfig;
