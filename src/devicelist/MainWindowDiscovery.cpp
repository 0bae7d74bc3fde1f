// Discovery and command datagrams: sends, the one pending command, receiving, the search.
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/Wait.h"
#include "devicelist/Datagram.h"
#include "devicelist/MainWindow.h"
#include "platform/Multicast.h"
#include "ui_MainWindow.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QStatusBar>
#include <QtEndian>

namespace {

qint64 systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

void udpSendV6Multicast(const QByteArray& header, const QByteArray& payload)
{
    const QByteArray datagram = frameDatagram(header, payload);
    QUdpSocket socket;
    // An ephemeral port: the answers come to the port the payload announces.
    if (!socket.bind(QHostAddress::AnyIPv6, 0)) {
        logAlways("IPv6 Udp socket creation failed");
        return;
    }
    QList<platform::Ipv6Interface> interfaces;
    int error = 0;
    if (!platform::listIpv6Interfaces(interfaces, &error)) {
        logAlways("GetAdaptersAddresses() failed: %ld\r\n", long(error));
        return;
    }
    const QHostAddress group(QStringLiteral("ff02::1"));
    for (const auto& i : interfaces) {
        if (!i.up || !i.multicast)
            continue;
        const QByteArray name = i.friendlyName.toUtf8();
        logDetail("Found UDP6 interface: %s\n", name.constData());
        if (int e = platform::setIpv6MulticastInterface(socket.socketDescriptor(), i.index)) {
            logError("IF %s, setsockopt IPV6_MULTICAST_IF failed: %d\r\n", name.constData(), e);
            continue;
        }
        if (platform::setIpv6MulticastHops(socket.socketDescriptor(), 1)) {
            logError("IF %s Setsockopt ttl=1 failed\r\n", name.constData());
            continue;
        }
        if (socket.writeDatagram(datagram, group, kDevicePort) != datagram.size())
            logError("UDPv6 mulicast sendto() %s failed\r\n", name.constData());
    }
}

void MainWindow::udpSendV4(const QByteArray& header, const QByteArray& payload)
{
    udpSocket4.writeDatagram(frameDatagram(header, payload), QHostAddress::Broadcast, kDevicePort);
}

void MainWindow::udpSendV6(
    const DeviceEntry& device, const QByteArray& header, const QByteArray& payload)
{
    const QHostAddress address(device.ipv6);
    if (address.isNull())
        return; // the command then ends by its timeout
    udpSocket6.writeDatagram(frameDatagram(header, payload), address, kDevicePort);
}

void MainWindow::udpSendToDevice(
    const DeviceEntry& device, quint8 command, const QByteArray& payload)
{
    const QByteArray header
        = buildUdpHeader(command, sessionId, quint16(device.sequence), sessionTime, device.UID);
    if (device.ipFlag & DeviceEntry::HeardOnIPv6)
        udpSendV6(device, header, payload);
    else
        udpSendV4(header, payload);
}

bool MainWindow::udpCommand(
    DeviceEntry& device, quint8 command, const QByteArray& payload, int timeoutMs, int tries)
{
    // One pending slot: a second command would take over the first one's acknowledgement.
    if (commandRunning) {
        logError("Command %u refused: another command waits for its answer\r\n", unsigned(command));
        return false;
    }
    commandRunning = true;
    // Every try sends and awaits this one sequence, even if a search answer resets the entry's
    // counter while the wait runs.
    const quint16 sequence = quint16(device.sequence);
    const QByteArray header = buildUdpHeader(command, sessionId, sequence, sessionTime, device.UID);
    const QByteArray uid = device.UID;
    bool acknowledged = false;
    for (int attempt = 0; attempt < qMax(1, tries) && !acknowledged; ++attempt) {
        pendingSequence = sequence;
        pendingUid = uid;
        awaitingReply = true;
        if (device.ipFlag & DeviceEntry::HeardOnIPv6)
            udpSendV6(device, header, payload);
        else
            udpSendV4(header, payload);
        acknowledged = waitUntil([this] { return !awaitingReply; }, Timeouts::scaled(timeoutMs));
    }
    if (acknowledged)
        ++device.sequence;
    commandRunning = false;
    return acknowledged;
}

void MainWindow::markDeviceHeard(const QByteArray& uid)
{
    auto it = devices.find(DeviceEntry::uidTextOf(uid));
    if (it != devices.end())
        it->second.lastHeard = clock ? clock() : systemClock();
}

void MainWindow::udpDataArrive()
{
    receiveDatagrams(udpSocket4, false);
}

void MainWindow::udp6DataArrive()
{
    receiveDatagrams(udpSocket6, true);
}

void MainWindow::receiveDatagrams(QUdpSocket& socket, bool ipv6Path)
{
    const char* tag = ipv6Path ? "UDPv6" : "UDPv4";
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram dg = socket.receiveDatagram();
        // Nothing is taken before the password step has passed.
        if (!accepted)
            continue;
        const QByteArray data = dg.data();
        if (logEnabled(3))
            logTrace("%s data from %s, bytes:%lld\r\n", tag,
                dg.senderAddress().toString().toUtf8().constData(),
                static_cast<long long>(data.size()));
        if (!passesSessionFilter(data, sessionId, sessionTime)) {
            logDetail("%s recv not the same sectionID or SessionTime.\r\n", tag);
            continue;
        }
        markDeviceHeard(datagramUid(data));
        const quint8 type = datagramType(data);
        if (type == ReplyIgnored)
            continue;
        if (type == CmdSearch) {
            parseSearchReply(ipv6Path, dg.senderAddress(), data);
            continue;
        }
        if (datagramSequence(data) == pendingSequence && datagramUid(data) == pendingUid) {
            lastReply = data;
            awaitingReply = false;
            wakeWaits();
        }
    }
}

void MainWindow::sendSearch()
{
    ++sessionId;
    sessionTime
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
    const QByteArray header
        = buildUdpHeader(CmdSearch, sessionId, 0, sessionTime, QByteArray(16, '\xFF'));
    const QByteArray payload = buildSearchPayload(appConfig().svrPort, uiLanguageFlag);
    udpSendV6Multicast(header, payload);
    udpSendV4(header, payload);
}

void MainWindow::parseSearchReply(
    bool ipv6Path, const QHostAddress& source, const QByteArray& datagram)
{
    if (!passesSessionFilter(datagram, sessionId, sessionTime))
        return;
    std::optional<DeviceEntry> fresh = parseSearchAnswer(ipv6Path ? UdpPath::IPv6 : UdpPath::IPv4,
        source, datagram, appConfig().certDigests, clock ? clock() : systemClock());
    if (!fresh)
        return;
    const QString key = fresh->uidText();
    auto it = devices.find(key);
    if (it == devices.end()) {
        fresh->groupID = 0;
        it = devices.emplace(key, *fresh).first;
    } else {
        mergeSearchAnswer(it->second, *fresh);
    }
    if (!searching)
        updateDeviceRow(key, it->second);
}

void MainWindow::searchClick()
{
    if (udpBusy())
        return;
    // A rebind that failed earlier is tried again, so the search does not go out unheard.
    const QByteArray chosen = ui->cbNet->currentText().toUtf8();
    if (chosen != appConfig().bindNIC || udpSocket4.state() != QAbstractSocket::BoundState)
        ChangeBind(ui->cbNet->currentText());
    ui->btnSearch->setEnabled(false);
    searching = true;
    sendSearch();
    waitFor(Timeouts::scaled(2000));

    const PasswordCandidates candidates = passwordCandidates(appConfig());
    for (auto& [key, entry] : devices) {
        if (entry.version < 2 || !entry.password.isEmpty())
            continue;
        const QByteArray request = buildPasswordCheckRequest(entry.UID, candidates);
        if (!udpCommand(entry, CmdPasswordCheck, request, 1000, 1))
            continue;
        const QByteArray payload = datagramPayload(lastReply);
        if (payload.isEmpty() || quint8(payload[0]) != 1)
            continue;
        if (logEnabled(2)) {
            QByteArray results;
            for (int i = 1; i < payload.size(); ++i)
                results += QByteArray::number(int(qint8(payload[i])));
            logDetail("Device %s password check result:%s\r\n", entry.devName.constData(),
                results.constData());
        }
        applyPasswordCheckReply(entry, lastReply, candidates);
    }
    ui->btnSearch->setEnabled(true);
    searching = false;
    showGroupDevices(currentGroup);
}

void MainWindow::syncTimeClick()
{
    if (!currentDevice)
        return;
    if (commandRunning) {
        statusBar()->showMessage(tr("Wait until the search or the command has finished."), 5000);
        return;
    }
    QByteArray payload(8, '\0');
    qToLittleEndian<qint64>(
        clock ? clock() : systemClock(), reinterpret_cast<uchar*>(payload.data()));
    if (udpCommand(*currentDevice, CmdTimeSync, payload, 1000, 3))
        showInfoAndStatus(
            tr("The local time has been synchronized to the device"), tr("Information"));
    else
        showInfoAndStatus(
            tr("Synchronize time no return, search again or the device need upgrade."), tr("Fail"));
}

void MainWindow::udpDevBlink()
{
    if (currentDevice)
        udpSendToDevice(*currentDevice, CmdBlink, QByteArray("\x00\x01", 2));
}

void MainWindow::udpDevStopBlink()
{
    if (currentDevice)
        udpSendToDevice(*currentDevice, CmdBlink, QByteArray("\x00\x00", 2));
}

void MainWindow::ChangeBind(const QString& address)
{
    appConfig().bindNIC = address.toUtf8();
    udpSocket4.close();
    const QHostAddress host
        = address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(address);
    if (host.isNull()
        || !udpSocket4.bind(host, appConfig().svrPort, QAbstractSocket::DontShareAddress)) {
        logAlways(
            "Bind to %s:%u fail.\r\n", address.toUtf8().constData(), unsigned(appConfig().svrPort));
        statusBar()->showMessage(tr("Cannot listen on %1:%2; the next search tries again.")
                                     .arg(address, QString::number(appConfig().svrPort)),
            5000);
        return;
    }
    udpSocket4.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
}
