#include "MainWindowFixture.h"

#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/MachineId.h"
#include "serial/SerialItemChannel.h"

#include <QUdpSocket>

quint16 freeUdpPort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QUdpSocket probe6;
        if (!probe6.bind(QHostAddress::AnyIPv6, 0, QAbstractSocket::DontShareAddress))
            continue;
        const quint16 port = probe6.localPort();
        QUdpSocket probe4;
        if (probe4.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress))
            return port;
    }
    return 0;
}

bool setUpMainWindowEnvironment(const QString& applicationDirectory)
{
    resetProcessState();
    groupTable().clear();
    groupTable().addPair(-1, 0);
    appDirectory = applicationDirectory;
    registerSerialChannel();
    const MachineIdValue id = computeMachineId();
    appConfig().MachineId = id.text;
    appConfig().rawMachineId = id.raw;
    appConfig().svrPort = freeUdpPort();
    return appConfig().svrPort != 0;
}
