#include "core/HostEnvironment.h"

#include "core/PromptService.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QString comPortDescription(const QString& friendlyName)
{
    const int cut = friendlyName.indexOf(QLatin1String("(COM"));
    return cut < 0 ? friendlyName : friendlyName.left(cut);
}

bool enumComPorts(QList<ComPortInfo>& ports)
{
    QList<platform::SerialPortEntry> entries;
    const bool complete = platform::listSerialPorts(entries);
    for (const auto& e : entries)
        ports.append({ e.portName, comPortDescription(e.friendlyName) });
    return complete;
}

void listLocalIPv4()
{
    localIPv4List.clear();
    QStringList addresses;
    int code = 0;
    if (!platform::listIPv4Addresses(addresses, &code)) {
        prompts().message(nullptr, QMessageBox::Information, QStringLiteral("error"),
            QStringLiteral("GetIpAddrTable call failed with code %1").arg(code), QMessageBox::Ok,
            QMessageBox::Ok);
        return;
    }
    localIPv4List = addresses;
}

void loadStyleSheet(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        return;
    }
    prompts().message(nullptr, QMessageBox::Information, QStringLiteral("tip"),
        QStringLiteral("cannot find style file ") + path, QMessageBox::Ok, QMessageBox::Ok);
}

CertDigest fileDigest(const QByteArray& pathUtf8)
{
    CertDigest d;
    const QString path = QString::fromUtf8(pathUtf8);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return d;
    d.present = 1;
    QCryptographicHash md5(QCryptographicHash::Md5);
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        md5.addData(&file);
    d.md5 = md5.result();
    return d;
}

void loadCertDigests()
{
    AppConfig& cfg = appConfig();
    for (int i = 0; i < CertCount; ++i)
        cfg.certDigests[i] = fileDigest(cfg.certPath(i));
}
