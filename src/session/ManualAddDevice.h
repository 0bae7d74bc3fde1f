#pragma once
// Adds a device by its address: one short session of its own on the configuration channel
// (the session transport's TLS set-up, certificate rule and login), one device-information
// query, and the device entry built from the reply.

#include "devicelist/DeviceEntry.h"
#include "session/SessionTransport.h"

#include <QDialog>
#include <array>

namespace Ui {
class ManualAddDevice;
}

// The 150-byte INFO of the device-information reply, read into the entry's fields.
struct DeviceInfoReply
{
    static constexpr int kSize = 150;
    quint8 version = 0;
    quint8 devType = 0;
    QByteArray uid; // 16 bytes
    QByteArray mac; // 6 bytes
    QByteArray serial, subType, name; // each cut at its first NUL, at most 40 bytes

    // False when info holds fewer than kSize bytes.
    static bool parse(const QByteArray& info, DeviceInfoReply* out);
};

class ManualAddDevice : public QDialog
{
    Q_OBJECT
public:
    explicit ManualAddDevice(QWidget* parent = nullptr);
    ~ManualAddDevice() override;

    // Ends a running wait first, so that the modal run returns promptly, and stops the
    // transport for good.
    void done(int result) override;

    static QByteArray deviceInfoRequest();

    DeviceEntry entry;
    Ui::ManualAddDevice* ui = nullptr;
    QString addressText; // the address of the current attempt
    SessionTransport* const transport;
    std::array<quint8, 8> featureBytes {}; // of the last accepted login result
    CfgFrameHeader replyHeader; // of the last device-information reply
    QByteArray replyInfo;

public slots:
    void btnConnectClick();
    void btnQuitClick();

private:
    void runAttempt();
    bool checkAddresses();
    void buildEntry(const DeviceInfoReply& reply, quint16 port, bool currentSet);
    void loginAccepted(const DevInfo& info);
    void loginRefused(const QString& title, const QString& text);

    bool attemptRunning = false;
    bool quitting = false;
};

// Installs the manual addition as the main window's "Add" launcher.
void registerManualAddDevice();
