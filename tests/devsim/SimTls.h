#pragma once
// The TLS configuration channel of the simulated devices: one server per device at its
// configure port, the login challenge and result, keep-alives, and replies from the request
// table of the description. It checks every frame the tool sends and keeps what is written.

#include "SimDevice.h"
#include "SimJson.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QSslSocket;
class QTcpServer;

class SimTls : public QObject
{
    Q_OBJECT
public:
    explicit SimTls(std::function<void()> changed, QObject* parent = nullptr);
    ~SimTls() override;

    // Listens for every device with a "tls" object; a configure port of 0 picks a free one.
    bool start(
        const QList<DeviceDescription>& devices, const QList<QHostAddress>& listen, QString& error);
    // Takes a reloaded description; servers and run-time state stay by UID.
    void update(const QList<DeviceDescription>& devices);
    // The "tls" object of a device's state entry; empty for a device without TLS.
    QJsonObject deviceState(const QByteArray& uid) const;

private:
    struct Runtime
    {
        quint16 port = 0;
        QList<QTcpServer*> servers;
        int connections = 0, handshakes = 0, handshakeFailures = 0;
        int loginOk = 0, loginRefused = 0, keepAliveAnswers = 0;
        int framesReceived = 0, requestsBeforeLogin = 0;
        int saves = 0, reboots = 0;
        QJsonArray requests; // {class, info} of the last requests
        QJsonArray written; // INFO of 'S' writes (access byte 1)
        QJsonArray violations; // frames that break the request rule
        QHash<int, int> rowSeen; // matching requests per table row, for drop
        std::function<void()> heldReply; // of a holdUntilNext row, sent with the next request
        SimModuleWrites moduleWrites;
        SimIoState io;
        SimItemsState items;
        SimMaintState maint;
        SimScriptState scripts;
    };
    struct Connection
    {
        QByteArray uid;
        QByteArray buffer;
        bool loggedIn = false;
    };

    void accept(const QByteArray& uid, qintptr descriptor);
    void readFrom(QSslSocket* s);
    void handleLine(QSslSocket* s, const QByteArray& line);
    void handleRequest(QSslSocket* s, quint8 cls, const QByteArray& info);
    void reply(QSslSocket* s, const TlsReply* row, quint8 cls, const QByteArray& request);
    void writeMaintFrames(QSslSocket* s, const QList<SimMaintFrame>& frames, int gapMs);
    bool scriptAnswer(const QByteArray& uid, const DeviceDescription& d, const QByteArray& request,
        quint8& code, QByteArray& data);
    void violation(Runtime& rt, const QString& why, const QByteArray& line);
    const DeviceDescription* describe(const QByteArray& uid) const;

    std::function<void()> changed;
    QList<DeviceDescription> devices;
    QHash<QByteArray, Runtime> runtime;
    QHash<QSslSocket*, Connection> connections;
    struct HeldLogin
    {
        QPointer<QSslSocket> socket;
        QByteArray result; // the whole frame
        bool ok = false;
    };
    QList<HeldLogin> heldLogins; // of devices with loginHeld, sent when a reload clears it
    void sendLoginResult(QSslSocket* s, const QByteArray& result, bool ok);
    SimJson json; // the JSON configuration and device-information requests
};
