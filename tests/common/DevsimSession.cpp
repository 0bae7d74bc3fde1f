#include "DevsimSession.h"

#include "core/AppConfig.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "session/SessionTransport.h"
#include "ui_DevNetConfig.h"

#include <QJsonArray>
#include <QPushButton>

const QString DevsimSession::uid = QStringLiteral("00112233445566778899aabbccddeeff");

QString DevsimSession::pki(const QString& name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + name;
}

QJsonObject DevsimSession::description(QJsonObject tls, QJsonObject device)
{
    const auto fill = [](QJsonObject& o, const char* key, const QJsonValue& value) {
        if (!o.contains(QLatin1String(key)))
            o.insert(QLatin1String(key), value);
    };
    fill(tls, "cert", pki(QStringLiteral("device.pem")));
    fill(tls, "key", pki(QStringLiteral("device.key")));
    fill(tls, "clientCa", pki(QStringLiteral("ca.pem")));
    fill(device, "uid", uid);
    fill(device, "configPort", 0);
    fill(device, "password", QStringLiteral("secret"));
    device.insert(QLatin1String("tls"), tls);
    return QJsonObject { { QStringLiteral("devices"), QJsonArray { device } } };
}

void DevsimSession::useTestCertificates()
{
    AppConfig& cfg = appConfig();
    cfg.caPath = pki(QStringLiteral("ca.pem")).toUtf8();
    cfg.cliCertPath = pki(QStringLiteral("client.pem")).toUtf8();
    cfg.cliKeyPath = pki(QStringLiteral("client.key")).toUtf8();
    cfg.svrCertPath = pki(QStringLiteral("svrcert.pem")).toUtf8();
    cfg.svrKeyPath = pki(QStringLiteral("svrcert.key")).toUtf8();
    cfg.connectTimeout = settleMs / 1000;
}

bool DevsimSession::startOnLoopback(const QJsonObject& description, Listen listen)
{
    QStringList args { QStringLiteral("--no-udp"), QStringLiteral("--listen"),
        QStringLiteral("127.0.0.1") };
    if (listen == Listen::IPv4AndIPv6)
        args << QStringLiteral("--listen") << QStringLiteral("::1");
    port = 0;
    if (!start(description, QString(), args, settleMs))
        return false;
    port = quint16(tls().value(QLatin1String("port")).toInt());
    if (port == 0)
        lastError = QStringLiteral("the simulator reports no TLS port");
    return port != 0;
}

QJsonObject DevsimSession::tls() const
{
    return device(uid).value(QLatin1String("tls")).toObject();
}

QJsonObject DevsimSession::tlsWhen(const std::function<bool(const QJsonObject&)>& done)
{
    // The very state that satisfied done (or the last one read): a second read could see a later
    // state, or none at all while the file is replaced.
    QJsonObject seen;
    waitFor(
        [&](const QJsonObject& s) {
            for (const QJsonValue d : s.value(QLatin1String("devices")).toArray())
                if (d.toObject().value(QLatin1String("uid")).toString() == uid) {
                    seen = d.toObject().value(QLatin1String("tls")).toObject();
                    return done(seen);
                }
            return false;
        },
        settleMs);
    return seen;
}

QJsonArray DevsimSession::requestsWhen(int count)
{
    return tlsWhen([count](const QJsonObject& t) {
        return t.value(QLatin1String("requests")).toArray().size() >= count;
    })
        .value(QLatin1String("requests"))
        .toArray();
}

QJsonArray DevsimSession::requestsSentBefore(SessionTransport* t)
{
    // A read of category 0xfefe, which no description has.
    const QByteArray probe = QByteArray::fromHex("0004fefe0000");
    const QString probeHex = QString::fromLatin1(probe.toHex());
    if (!t->sendOnly('S', probe))
        return QJsonArray();
    const auto probeAt = [&probeHex](const QJsonArray& requests) {
        for (int i = requests.size() - 1; i >= 0; --i)
            if (requests.at(i).toObject().value(QLatin1String("info")).toString() == probeHex)
                return i;
        return -1;
    };
    const QJsonArray requests = tlsWhen([&](const QJsonObject& s) {
        return probeAt(s.value(QLatin1String("requests")).toArray()) >= 0;
    })
                                    .value(QLatin1String("requests"))
                                    .toArray();
    QJsonArray before;
    for (int i = 0; i < probeAt(requests); ++i)
        if (requests.at(i).toObject().value(QLatin1String("info")).toString() != probeHex)
            before.append(requests.at(i));
    return before;
}

bool DevsimSession::connectDialog(
    std::unique_ptr<DevNetConfig>& dlg, DeviceEntry& entry, bool utf8Texts, const QString& password)
{
    entry.ConfigPort = port;
    dlg = std::make_unique<DevNetConfig>(&entry);
    dlg->setDeviceTextsUtf8(utf8Texts);
    dlg->ui->edtCurPwd->setText(password);
    dlg->ui->btnConnect->click();
    SessionTransport* t = dlg->transport;
    // Not waitForLogin: its bound is the tool's own (scaled) timeout, which tests shorten.
    waitUntil([t] { return t->isLoggedIn() || !t->isConnected(); }, settleMs);
    return t->isLoggedIn();
}
