#include "session/ManualAddDevice.h"

#include "core/AddressText.h"
#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/RequestFailure.h"
#include "core/TextCodec.h"
#include "core/Wait.h"
#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "session/SessionCatalogue.h"
#include "ui_ManualAddDevice.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>

namespace {

constexpr int kQueryTimeoutMs = 1000;
constexpr int kTextField = 40;

QByteArray fieldText(const QByteArray& d, int offset)
{
    const QByteArray f = d.mid(offset, kTextField);
    const qsizetype zero = f.indexOf('\0');
    return zero < 0 ? f : f.left(zero);
}

bool linkLocal(const Ipv6Bytes& a)
{
    return a[0] == 0xFE && (a[1] & 0xC0) == 0x80;
}

// A decimal port number; 0 (no connection can be made to it) for anything else, also for a
// number that does not fit 16 bits, which would otherwise wrap to another port.
quint16 portOf(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok && value <= 65535 ? quint16(value) : 0;
}

} // namespace

bool DeviceInfoReply::parse(const QByteArray& info, DeviceInfoReply* out)
{
    if (info.size() < kSize)
        return false;
    DeviceInfoReply r;
    r.version = quint8(info[6]);
    r.devType = quint8(info[7]);
    r.uid = info.mid(8, 16);
    r.mac = info.mid(24, 6);
    r.serial = fieldText(info, 30);
    r.subType = fieldText(info, 70);
    r.name = fieldText(info, 110);
    *out = r;
    return true;
}

ManualAddDevice::ManualAddDevice(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ManualAddDevice)
    , transport(new SessionTransport(this))
{
    ui->setupUi(this);
    connect(ui->btnConnect, &QPushButton::clicked, this, &ManualAddDevice::btnConnectClick);
    connect(ui->btnQuit, &QPushButton::clicked, this, &ManualAddDevice::btnQuitClick);
    connect(transport, &SessionTransport::loginAccepted, this, &ManualAddDevice::loginAccepted);
    connect(transport, &SessionTransport::loginRefused, this, &ManualAddDevice::loginRefused);
}

ManualAddDevice::~ManualAddDevice()
{
    delete ui;
}

void ManualAddDevice::done(int result)
{
    // Quit, the close button and Escape end here: the running wait returns at once, and the
    // transport refuses every later request and Connect, so that the closing attempt sends
    // nothing more and cannot accept the dialog after all.
    quitting = true;
    transport->stop();
    QDialog::done(result);
}

QByteArray ManualAddDevice::deviceInfoRequest()
{
    return QByteArray("\x00\x04\x00\x00\x00\x0A", 6);
}

void ManualAddDevice::loginAccepted(const DevInfo& info)
{
    featureBytes = info.features;
}

void ManualAddDevice::loginRefused(const QString& title, const QString& text)
{
    if (!quitting)
        showInfoBox(title, text);
}

void ManualAddDevice::btnQuitClick()
{
    reject();
}

void ManualAddDevice::btnConnectClick()
{
    // One attempt at a time: the buttons are off meanwhile, and a click queued before that
    // finds the attempt still running. A closed dialog starts none.
    if (attemptRunning || quitting)
        return;
    attemptRunning = true;
    ui->btnConnect->setEnabled(false);
    ui->btnQuit->setEnabled(false);
    runAttempt();
    attemptRunning = false;
    if (!quitting) {
        ui->btnConnect->setEnabled(true);
        ui->btnQuit->setEnabled(true);
    }
}

bool ManualAddDevice::checkAddresses()
{
    const QString v6 = ui->edtIPv6->text();
    const QString v4 = ui->edtIPv4->text();
    if (v6.isEmpty() && v4.isEmpty()) {
        showInfoBox(tr("Tip"), tr("Need an IP address!"));
        return false;
    }
    if (!v6.isEmpty()) {
        const qsizetype percent = v6.indexOf(u'%');
        const QString address = percent < 0 ? v6 : v6.left(percent);
        const QString scope = percent < 0 ? QString() : v6.mid(percent + 1);
        Ipv6Bytes bytes {};
        if (!parseStrictIPv6(address, &bytes) || (percent >= 0 && scope.isEmpty())) {
            showInfoBox(tr("Tip"), tr("Invalid IPv6 address %1.").arg(v6));
            return false;
        }
        if (linkLocal(bytes) && scope.isEmpty()) {
            showInfoBox(tr("Tip"),
                tr("The link-local address %1 needs its interface after \"%\", e.g. %1%eth0.")
                    .arg(v6));
            return false;
        }
    }
    quint32 unused = 0;
    if (!v4.isEmpty() && !parseStrictIPv4(v4, &unused)) {
        showInfoBox(tr("Tip"), tr("Invalid IPv4 address %1.").arg(v4));
        return false;
    }
    return true;
}

void ManualAddDevice::runAttempt()
{
    const bool currentSet = ui->rbCurrent->isChecked();
    const CertificateSet set
        = currentSet ? CertificateSet::current(appConfig()) : CertificateSet::previous(appConfig());
    // The certificate boxes come before the address ones; the transport loads the set again.
    QString certError;
    if (!LoadedCertificates().load(set, &certError)) {
        showInfoBox(tr("Error"), certError);
        return;
    }
    if (!checkAddresses())
        return;
    // A connection that an earlier failed attempt left open goes first.
    if (transport->socket()->state() != QAbstractSocket::UnconnectedState)
        transport->socket()->abort();
    featureBytes = {};

    addressText = ui->edtIPv6->text().isEmpty() ? ui->edtIPv4->text() : ui->edtIPv6->text();
    const quint16 port = portOf(ui->edtPort->text());
    const QByteArray password = ui->edtCurPwd->text().toUtf8();
    const SessionTransport::ConnectOutcome outcome
        = transport->connectToDevice(QString(), addressText, port, set, password);
    if (quitting)
        return;
    if (outcome.result == SessionTransport::ConnectResult::CertificateError) {
        showInfoBox(outcome.errorTitle, outcome.errorText);
        return;
    }
    if (!outcome.up()) {
        QString text = tr("Cannot connect to %1:%2.\r\n").arg(addressText).arg(port);
        if (!transport->lastError().isEmpty())
            text += tr("Error message:") + transport->lastError();
        showInfoBox(tr("Error"), text);
        return;
    }

    const bool loggedIn = transport->waitForLogin(qMax(1, appConfig().connectTimeout) * 1000);
    if (quitting)
        return;
    if (!loggedIn) {
        showInfoBox(tr("Error"),
            tr("Cannot login %1:%2 password may error!\r\n").arg(addressText).arg(port));
        return;
    }
    // The transport zero-fills a short login result; its own length tells.
    const int loginResultSize = transport->loginResultLength();
    if (loginResultSize < DevInfo::kSize) {
        showInfoBox(tr("Error"),
            tr("The device's login result is too short (%1 bytes, %2 expected).")
                .arg(qMax(loginResultSize, 0))
                .arg(DevInfo::kSize));
        return;
    }

    // The reply is not compared with the request: the first class 'S' reply that comes during
    // the wait ends it and is judged by its return code, whatever head it echoes.
    bool replied = false;
    const QMetaObject::Connection watch = connect(transport, &SessionTransport::frameReceived, this,
        [this, &replied](const CfgFrameHeader& h, const QByteArray& data) {
            if (h.CID1 != SessionTransport::kClassS || replied)
                return;
            replied = true;
            replyHeader = h;
            replyInfo = data;
            wakeWaits(); // the transport wakes only its own request waits
        });
    const QString phrase = tr("Query device information");
    QString refusal;
    if (!transport->sendOnly(SessionTransport::kClassS, deviceInfoRequest(), &refusal)) {
        disconnect(watch);
        showInfoBox(tr("Error"), requestNotSentText(phrase, refusal));
        return;
    }
    QPointer<ManualAddDevice> self(this);
    waitUntil([&] { return !self || replied || quitting || !transport->isConnected(); },
        Timeouts::scaled(kQueryTimeoutMs));
    if (!self)
        return;
    disconnect(watch);
    if (quitting)
        return;
    SessionReply reply;
    if (!replied) {
        reply.outcome = SessionReply::NoReply;
        if (!transport->isConnected())
            reply.refusal = QCoreApplication::translate(
                "SessionTransport", "The connection ended during the request.");
    } else {
        reply.outcome = replyHeader.CID2 == 0 ? SessionReply::Success : SessionReply::ErrorCode;
        reply.code = replyHeader.CID2;
        reply.info = replyInfo;
    }
    DeviceInfoReply info;
    if (reply.outcome != SessionReply::Success || !DeviceInfoReply::parse(reply.info, &info)) {
        showInfoBox(tr("Error"), requestFailureText(reply, phrase, DeviceInfoReply::kSize));
        return;
    }
    buildEntry(info, port, currentSet);
    accept();
}

void ManualAddDevice::buildEntry(const DeviceInfoReply& reply, quint16 port, bool currentSet)
{
    DeviceEntry e;
    const bool utf8 = featureBytes[3] == 1;
    // The UTF-8 flag lives in the feature word, so that it survives the device database.
    e.setFeatures(utf8 ? DeviceEntry::FeatureUtf8Texts : 0);
    e.version = reply.version;
    e.devType = reply.devType;
    e.UID = reply.uid;
    e.mac = reply.mac;
    e.devSerial = reply.serial;
    // As discovery stores them: the sub type as UTF-8, the name as the device's own bytes,
    // which the session decodes by the UTF-8 flag.
    e.devSubType = utf8 ? reply.subType : ansiToUtf8(reply.subType);
    e.devName = reply.name;
    e.ipv4 = ui->edtIPv4->text();
    e.ipv6 = ui->edtIPv6->text();
    if (!e.ipv4.isEmpty()) {
        e.ipFlag |= DeviceEntry::HeardOnIPv4;
        e.ipv4Address = QHostAddress(e.ipv4);
    }
    if (!e.ipv6.isEmpty()) {
        e.ipFlag |= DeviceEntry::HeardOnIPv6;
        e.ipv6Address = QHostAddress(e.ipv6);
    }
    e.ConfigPort = port;
    e.password = ui->edtCurPwd->text().toUtf8();
    const auto& digests = appConfig().certDigests;
    const int base = currentSet ? CertCa : CertOldCa;
    e.cfgCa = { 1, digests[size_t(base)].md5 };
    e.cfgCert = { 1, digests[size_t(base + 1)].md5 };
    e.cfgKey = { 1, digests[size_t(base + 2)].md5 };
    e.isNew = 0;
    e.sameWithCurrent = currentSet ? 1 : 0;
    e.sameWithPrev = currentSet ? 0 : 1;
    e.isPrevPwd = e.password == appConfig().prevPassword ? 1 : 0;
    e.isFactoryPwd = 0;
    for (const QString& factory : appConfig().factoryPasswords)
        if (e.password == factory.toUtf8())
            e.isFactoryPwd = 1;
    // The three notes of an added device, whatever its version: the device table's own rule
    // would also speak of versions and new devices.
    e.hint = MainWindow::credentialNotes(e);
    entry = e;
}

void registerManualAddDevice()
{
    dialogLaunchers().manualAdd = [](QWidget* parent) -> std::optional<DeviceEntry> {
        auto* dlg = new ManualAddDevice(parent);
        std::optional<DeviceEntry> added;
        if (prompts().execDialog(dlg) == QDialog::Accepted)
            added = dlg->entry;
        delete dlg;
        return added;
    };
}
