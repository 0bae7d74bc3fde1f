#pragma once
// One simulated device with a TLS channel on loopback, and the session dialog logged in to it:
// what the session tests against quorin-devsim share. The description, the addresses it listens
// on and the certificates are the test's; the rest is the same everywhere.

#include "DevsimProcess.h"

#include <QJsonObject>
#include <functional>
#include <memory>

class DevNetConfig;
struct DeviceEntry;
class SessionTransport;

class DevsimSession : public DevsimProcess
{
public:
    // The device's UID in the description and in the state.
    static const QString uid;

    enum class Listen { IPv4, IPv4AndIPv6 }; // 127.0.0.1, or 127.0.0.1 and ::1

    // A file of the test PKI (tests/data/pki).
    static QString pki(const QString& name);

    // {"devices": [device]} with tls as the device's TLS channel. What the device and its tls
    // object do not set themselves: the UID, a free port, the password "secret", the device
    // certificate device.pem with its key, and clients of the test CA.
    static QJsonObject description(QJsonObject tls, QJsonObject device = QJsonObject());

    // The tool's current certificate set is the test PKI's client side, and a connection has
    // all the time a loaded machine needs (a test of the connect timeout sets its own).
    static void useTestCertificates();

    // Starts the simulator on loopback without UDP; false with lastError set unless it listens.
    bool startOnLoopback(const QJsonObject& description, Listen listen = Listen::IPv4);
    quint16 port = 0; // the device's TLS port once started

    // The device's TLS state: now, or once it satisfies done (at most settleMs).
    QJsonObject tls() const;
    QJsonObject tlsWhen(const std::function<bool(const QJsonObject&)>& done);
    // The requests the device logged (class and hex info), once there are at least count.
    QJsonArray requestsWhen(int count);
    // Every request sent over t so far, as the device logged them, without a fixed wait: a probe
    // follows them on the same connection, and the device logs in order, so once the probe is in
    // the log nothing sent before it is still on its way. The probe is not among them. Empty
    // when the probe could not be sent.
    QJsonArray requestsSentBefore(SessionTransport* t);

    // Builds the session dialog for entry at the device's port, types the password, clicks
    // Connect and waits for the login. False when the device did not accept it.
    bool connectDialog(std::unique_ptr<DevNetConfig>& dlg, DeviceEntry& entry,
        bool utf8Texts = false, const QString& password = QStringLiteral("secret"));
};
