#include "devicelist/DeviceDatabase.h"

#include "core/AppConfig.h"
#include "core/HexDigit.h"
#include "core/IniFormat.h"
#include "core/Logging.h"
#include "core/PasswordProtection.h"
#include "editors/ConfigItem.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {

// The file holds texts. A name in GBK (a device without UTF-8 texts) is kept as the text it reads
// as, and encoded again on reading: taken as UTF-8 its bytes would become replacement characters.
QString deviceNameText(const QByteArray& name, quint8 utf8Names)
{
    return utf8Names ? QString::fromUtf8(name) : decodeDeviceText(name, false);
}

QByteArray storedDeviceName(const QString& text, quint8 utf8Names)
{
    return utf8Names ? text.toUtf8() : encodeDeviceText(text, false);
}

const QString kDeviceList = QStringLiteral("DeviceList");
const QString kGroupList = QStringLiteral("GroupList");

QString hexText(const QByteArray& bytes, int width)
{
    QByteArray fitted = bytes.left(width);
    fitted.append(QByteArray(width - fitted.size(), '\0'));
    return QString::fromLatin1(fitted.toHex());
}

QHostAddress addressOf(const QString& text, QAbstractSocket::NetworkLayerProtocol protocol)
{
    const QHostAddress a(text);
    return a.protocol() == protocol ? a : QHostAddress();
}

bool finish(QSettings& db, QString* error)
{
    db.sync();
    switch (db.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        if (error)
            *error = QStringLiteral("the file could not be written");
        break;
    case QSettings::FormatError:
        if (error)
            *error = QStringLiteral("the present file could not be parsed, left as it was");
        break;
    }
    logError("Saving %s failed: %s\r\n", db.fileName().toUtf8().constData(),
        db.status() == QSettings::AccessError ? "access error" : "format error");
    return false;
}

} // namespace

QString deviceDatabasePath()
{
    return appDirectory + QStringLiteral("/quorin.db");
}

QByteArray decodeHexField(const QString& text, int width)
{
    QByteArray out(width, '\0');
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size() && n < width; i += 2) {
        const int hi = hexDigitValue(text.at(i).unicode());
        const int lo = hexDigitValue(text.at(i + 1).unicode());
        if (hi < 0 || lo < 0)
            break;
        out[n++] = char((hi << 4) | lo);
    }
    return out;
}

DeviceListReadReport readDeviceList(
    const QString& path, const QByteArray& rawMachineId, std::map<QString, DeviceEntry>& devices)
{
    DeviceListReadReport report;
    if (!QFileInfo(path).isFile())
        return report;
    report.fileExists = true;

    QSettings db(path, iniFileFormat());
    const QList<int> elements = presentArrayElements(db, kDeviceList, QStringLiteral("UID"));
    db.beginReadArray(kDeviceList);
    for (const int n : elements) {
        db.setArrayIndex(n - 1);
        ++report.elements;
        const QString uid = db.value(QStringLiteral("UID")).toString();
        const auto place = devices.lower_bound(uid); // also where a new entry goes
        if (place != devices.end() && place->first == uid) {
            ++report.duplicates;
            continue;
        }
        DeviceEntry e;
        e.UID = decodeHexField(uid, 16);
        e.groupID = db.value(QStringLiteral("groupID")).toInt();
        e.version = quint8(db.value(QStringLiteral("version")).toInt());
        e.mac = decodeHexField(db.value(QStringLiteral("mac")).toString(), 6);
        e.devType = quint16(db.value(QStringLiteral("devType")).toInt());
        e.setFeatures(quint16(db.value(QStringLiteral("features")).toInt()));
        e.ipv4 = db.value(QStringLiteral("ipv4")).toString();
        e.ipv4Address = addressOf(e.ipv4, QAbstractSocket::IPv4Protocol);
        e.ipv6 = db.value(QStringLiteral("ipv6")).toString();
        e.ipv6Address = addressOf(e.ipv6, QAbstractSocket::IPv6Protocol);
        e.ipFlag = quint8(db.value(QStringLiteral("ipFlag")).toInt());
        e.devSerial = db.value(QStringLiteral("devSerial")).toString().toUtf8();
        e.devName = storedDeviceName(db.value(QStringLiteral("devName")).toString(), e.utf8Names);
        e.devSubType = db.value(QStringLiteral("devSubType")).toString().toUtf8();

        bool ok = true;
        e.password = tryReadProtectedPassword(buildCipherKey(uid.toUtf8(), rawMachineId),
            db.value(QStringLiteral("password")).toString(), &ok);
        if (!ok) {
            // Keep the device: only its password is lost, and a search finds it again.
            report.undecryptable << uid;
            logError("quorin.db: the password of device %s does not decrypt on this PC, read as "
                     "empty\r\n",
                uid.toUtf8().constData());
        }

        e.ConfigPort = quint16(db.value(QStringLiteral("ConfigPort")).toInt());
        e.cfgCa.present = db.value(QStringLiteral("CfgCAExist")).toBool() ? 1 : 0;
        e.cfgCa.md5 = decodeHexField(db.value(QStringLiteral("CADigest")).toString(), 16);
        e.cfgCert.present = db.value(QStringLiteral("CfgCertExist")).toBool() ? 1 : 0;
        e.cfgCert.md5 = decodeHexField(db.value(QStringLiteral("CertDigest")).toString(), 16);
        e.cfgKey.present = db.value(QStringLiteral("CfgKeyExist")).toBool() ? 1 : 0;
        e.cfgKey.md5 = decodeHexField(db.value(QStringLiteral("KeyDigest")).toString(), 16);
        e.isNew = db.value(QStringLiteral("isNew")).toBool() ? 1 : 0;
        e.isFactoryPwd = db.value(QStringLiteral("isFactoryPwd")).toBool() ? 1 : 0;
        e.isPrevPwd = db.value(QStringLiteral("isPrevPwd")).toBool() ? 1 : 0;
        e.sameWithCurrent = db.value(QStringLiteral("sameWithCurrent")).toBool() ? 1 : 0;
        e.sameWithPrev = db.value(QStringLiteral("sameWithPrev")).toBool() ? 1 : 0;
        e.hint = db.value(QStringLiteral("hint")).toString();
        devices.emplace_hint(place, uid, std::move(e));
    }
    db.endArray();
    return report;
}

bool writeDeviceList(const QString& path, const QByteArray& rawMachineId,
    const std::map<QString, DeviceEntry>& devices, QString* error)
{
    platform::OwnerOnlyFileCreation ownerOnly; // the file holds protected passwords
    QSettings db(path, iniFileFormat());
    db.setAtomicSyncRequired(true);
    // Elements of a longer earlier list would keep deleted devices' passwords in the file.
    db.remove(kDeviceList);
    db.beginWriteArray(kDeviceList);
    int n = 0;
    for (const auto& [uid, e] : devices) {
        if (e.version < 2)
            continue;
        db.setArrayIndex(n++);
        db.setValue(QStringLiteral("UID"), uid);
        db.setValue(QStringLiteral("groupID"), int(e.groupID));
        db.setValue(QStringLiteral("version"), int(e.version));
        db.setValue(QStringLiteral("mac"), hexText(e.mac, 6));
        db.setValue(QStringLiteral("devType"), int(e.devType));
        db.setValue(QStringLiteral("features"), int(e.features));
        db.setValue(QStringLiteral("ipv4"), e.ipv4);
        db.setValue(QStringLiteral("ipv6"), e.ipv6);
        db.setValue(QStringLiteral("ipFlag"), int(e.ipFlag));
        db.setValue(QStringLiteral("devSerial"), QString::fromUtf8(e.devSerial));
        db.setValue(QStringLiteral("devName"), deviceNameText(e.devName, e.utf8Names));
        db.setValue(QStringLiteral("devSubType"), QString::fromUtf8(e.devSubType));
        bool ok = true;
        QString stored
            = tryProtectPassword(buildCipherKey(uid.toUtf8(), rawMachineId), e.password, &ok);
        if (!ok) {
            // Never in clear: the device then asks for its password again.
            logError("quorin.db: the password of device %s could not be protected, written "
                     "empty\r\n",
                uid.toUtf8().constData());
            stored.clear();
        }
        db.setValue(QStringLiteral("password"), stored);
        db.setValue(QStringLiteral("ConfigPort"), int(e.ConfigPort));
        db.setValue(QStringLiteral("CfgCAExist"), e.cfgCa.present ? 1 : 0);
        db.setValue(QStringLiteral("CADigest"), hexText(e.cfgCa.md5, 16));
        db.setValue(QStringLiteral("CfgCertExist"), e.cfgCert.present ? 1 : 0);
        db.setValue(QStringLiteral("CertDigest"), hexText(e.cfgCert.md5, 16));
        db.setValue(QStringLiteral("CfgKeyExist"), e.cfgKey.present ? 1 : 0);
        db.setValue(QStringLiteral("KeyDigest"), hexText(e.cfgKey.md5, 16));
        db.setValue(QStringLiteral("isNew"), bool(e.isNew));
        db.setValue(QStringLiteral("isFactoryPwd"), bool(e.isFactoryPwd));
        db.setValue(QStringLiteral("isPrevPwd"), bool(e.isPrevPwd));
        db.setValue(QStringLiteral("sameWithCurrent"), bool(e.sameWithCurrent));
        db.setValue(QStringLiteral("sameWithPrev"), bool(e.sameWithPrev));
        db.setValue(QStringLiteral("hint"), e.hint);
    }
    db.endArray();
    return finish(db, error);
}

bool writeGroupList(
    const QString& path, const GroupTable& groups, const QString& emptyName, QString* error)
{
    platform::OwnerOnlyFileCreation ownerOnly;
    QSettings db(path, iniFileFormat());
    db.setAtomicSyncRequired(true);
    db.remove(kGroupList);
    db.beginWriteArray(kGroupList);
    int n = 0;
    for (auto it = groups.children.cbegin(); it != groups.children.cend(); ++it) {
        if (it.key() == -1)
            continue; // the root's place and name are built in
        for (const int child : it.value()) {
            db.setArrayIndex(n++);
            db.setValue(QStringLiteral("parentid"), it.key());
            db.setValue(QStringLiteral("id"), child);
            const auto name = groups.names.constFind(child);
            db.setValue(
                QStringLiteral("name"), name != groups.names.cend() ? name.value() : emptyName);
        }
    }
    db.endArray();
    return finish(db, error);
}

void readGroupList(const QString& path, GroupTable& groups)
{
    if (!QFileInfo(path).isFile())
        return;
    QSettings db(path, iniFileFormat());
    readGroupElements(db, groups);
}
