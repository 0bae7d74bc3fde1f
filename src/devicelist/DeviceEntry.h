#pragma once
// One known device. The main window keeps every entry by value in its device map, keyed by
// uidText(); the search refreshes entries in place, the device database stores most fields.

#include "core/AppConfig.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

struct DeviceEntry
{
    enum Feature : quint16 {
        FeatureNoIpSetup = 0x0001, // needs no IP configuration at its first setup
        FeatureUtf8Texts = 0x0002, // the device's texts are UTF-8, not GBK
    };
    enum HeardOn : quint8 {
        HeardOnIPv4 = 0x01,
        HeardOnIPv6 = 0x02, // commands then go over IPv6
    };

    qint32 groupID = 0;
    quint8 version = 0; // configure version; 2 or more can be configured
    QByteArray UID = QByteArray(16, '\0');
    QByteArray mac = QByteArray(6, '\0');
    quint16 devType = 0;
    quint16 features = 0;
    quint8 utf8Names = 0; // features bit 1; keep in step through setFeatures()
    quint8 ipFlag = 0;
    QHostAddress ipv4Address; // source of the newest answer over IPv4, else null
    QHostAddress ipv6Address;
    QString ipv4;
    QString ipv6; // a link-local address carries its zone after "%"
    QByteArray devSerial; // at most 40 bytes, as the device sent them
    QByteArray devName; // at most 40 bytes, as the device sent them
    QByteArray devSubType; // UTF-8
    QByteArray password; // UTF-8, plain in memory; empty until known
    quint16 ConfigPort = 0;
    CertDigest cfgCa;
    CertDigest cfgCert;
    CertDigest cfgKey;
    quint8 isNew = 0;
    quint8 isFactoryPwd = 0;
    quint8 isPrevPwd = 0;
    quint8 sameWithCurrent = 0;
    quint8 sameWithPrev = 0;
    QString hint;
    QString dateText; // 10 characters, the "IOS date" column
    QString deviceTimeText; // "yyyy-MM-dd hh:mm:ss", local time
    qint64 deviceTime = 0; // seconds since 1970 UTC; 0 when not reported
    quint8 timeOutOfSync = 0;
    quint32 sequence = 0;
    qint64 lastHeard = 0; // seconds since 1970 UTC

    // The map key: the UID bytes as lower-case hex, two digits per byte.
    QString uidText() const { return uidTextOf(UID); }
    static QString uidTextOf(const QByteArray& uid) { return QString::fromLatin1(uid.toHex()); }

    // Sets features and the UTF-8 flag derived from it.
    void setFeatures(quint16 value)
    {
        features = value;
        utf8Names = (value & FeatureUtf8Texts) ? 1 : 0;
    }
};
