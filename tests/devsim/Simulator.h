#pragma once
// Plays the described devices on UDP: answers searches, password checks, first setups and time
// synchronisations, keeps blink state, and reports what it saw in a state file.

#include "SimDevice.h"
#include "SimTls.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>

class QNetworkDatagram;
class QUdpSocket;

class Simulator : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString configPath;
        QString statePath; // empty: no state file
        QList<QHostAddress> listen;
        quint16 port = 57799;
        bool verifyDigest = true;
        int searchSpreadMs = 0; // spread the answers of one search over this time
        int logLimit = 1000;
        bool verbose = false;
        bool udp = true; // false: only the TLS side listens
    };

    explicit Simulator(const Options& options, QObject* parent = nullptr);
    ~Simulator() override;

    // Loads the description and binds every listening address.
    bool start(QString& error);
    // Reads the description file again; devices keep their run-time state by UID.
    bool reload(QString& error);
    void writeStateNow();

private:
    enum class Path { IPv4, IPv6 };

    void readPending(QUdpSocket* socket);
    void handle(QUdpSocket* socket, const QNetworkDatagram& datagram);
    QString handleSearch(
        QUdpSocket* socket, const QNetworkDatagram& datagram, Path path, QJsonObject& entry);
    QString handleCommand(QUdpSocket* socket, const QNetworkDatagram& datagram, Path path);
    void send(QUdpSocket* socket, const QNetworkDatagram& request, quint16 port,
        const QByteArray& bytes, int delayMs, int copies, const DeviceDescription& device,
        bool hold = false);
    bool answersOn(const DeviceDescription& d, Path path) const;
    void addLog(QJsonObject entry);
    void stateChanged();
    QJsonObject stateJson() const;

    Options options;
    QList<DeviceDescription> devices;
    QHash<QByteArray, int> deviceIndex; // by UID
    QHash<QByteArray, DeviceRuntime> runtime; // by UID
    QList<QUdpSocket*> sockets;
    QList<QJsonObject> log;
    qint64 logDropped = 0;
    qint64 received = 0;
    qint64 sent = 0;
    int generation = 0;
    qint64 revision = 0;
    QElapsedTimer sinceStart;
    QTimer stateTimer;
    SimTls tls;
    bool started = false;
};
