// Manual addition of a device against the simulated device on loopback: the login, the
// device-information query and the entry built from it, the address checks before any
// connection, and the failures that build no entry.
#include "DevsimSession.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/CfgFrame.h"
#include "core/Wait.h"
#include "session/DevNetConfig.h"
#include "session/ManualAddDevice.h"
#include "ui_ManualAddDevice.h"

#include <QJsonArray>
#include <QTimer>
#include <QtTest>

namespace {

QString pki(const QString& name)
{
    return DevsimSession::pki(name);
}

QJsonArray features(int utf8)
{
    return { 0, 0, 0, utf8, 0, 0, 0, 0 };
}

QJsonObject description(const QJsonObject& device, const QJsonObject& tlsExtra = {})
{
    QJsonObject tls { { "features", features(1) } };
    for (auto it = tlsExtra.begin(); it != tlsExtra.end(); ++it)
        tls.insert(it.key(), it.value());
    QJsonObject dev { { "version", 4 }, { "devType", 7 }, { "serial", "SN-42" }, { "name", "gate" },
        { "subType", "edge" } };
    for (auto it = device.begin(); it != device.end(); ++it)
        dev.insert(it.key(), it.value());
    return DevsimSession::description(tls, dev);
}

QByteArray md5Of(char c)
{
    return QByteArray(16, c);
}

} // namespace

class TestManualAdd : public QObject
{
    Q_OBJECT
private:
    DevsimSession sim;
    std::unique_ptr<PromptRecorder> rec;
    std::unique_ptr<ManualAddDevice> dlg;
    quint16 port = 0;

    bool start(const QJsonObject& d)
    {
        const bool up = sim.startOnLoopback(d, DevsimSession::Listen::IPv4AndIPv6);
        port = sim.port;
        return up;
    }
    QJsonObject tlsState() { return sim.tls(); }
    // The device's TLS state once it satisfies done (the state file trails the device a little).
    QJsonObject tlsStateWhen(const std::function<bool(const QJsonObject&)>& done)
    {
        return sim.tlsWhen(done);
    }
    // The dialog filled for loopback IPv4, the device's port and its password.
    void fill(const QString& v6 = QString(), const QString& v4 = QStringLiteral("127.0.0.1"),
        const QString& password = QStringLiteral("secret"))
    {
        dlg = std::make_unique<ManualAddDevice>();
        dlg->ui->edtIPv6->setText(v6);
        dlg->ui->edtIPv4->setText(v4);
        dlg->ui->edtPort->setText(QString::number(port));
        dlg->ui->edtCurPwd->setText(password);
    }

private slots:
    void init()
    {
        resetProcessState();
        auto& cfg = appConfig();
        DevsimSession::useTestCertificates();
        cfg.oldCaPath = cfg.caPath;
        cfg.oldCliCertPath = cfg.cliCertPath;
        cfg.oldCliKeyPath = cfg.cliKeyPath;
        cfg.oldSvrCertPath = cfg.svrCertPath;
        for (int i = 0; i < CertCount; ++i)
            cfg.certDigests[size_t(i)] = { 1, md5Of(char('a' + i)) };
        cfg.prevPassword = "previous";
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup()
    {
        dlg.reset();
        sim.stop();
        rec.reset();
        Timeouts::setScalePercent(100);
    }

    void queryFrame()
    {
        CfgFrameHeader h;
        h.CID2 = 0x53;
        QCOMPARE(h.encodeCfgFrame(ManualAddDevice::deviceInfoRequest()),
            QByteArray("~01000053400C00040000000AFB4B\r"));
    }

    void addsOverIPv4()
    {
        QVERIFY2(start(description({})), qPrintable(sim.lastError));
        fill();
        dlg->ui->btnConnect->click();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        const DeviceEntry& e = dlg->entry;
        QCOMPARE(e.version, quint8(4));
        QCOMPARE(e.devType, quint16(7));
        QCOMPARE(e.uidText(), DevsimSession::uid);
        QCOMPARE(e.mac.toHex(), QByteArray("020000ddeeff"));
        QCOMPARE(e.devSerial, QByteArray("SN-42"));
        QCOMPARE(e.devName, QByteArray("gate"));
        QCOMPARE(e.devSubType, QByteArray("edge"));
        QCOMPARE(e.utf8Names, quint8(1));
        QCOMPARE(e.ipv4, QStringLiteral("127.0.0.1"));
        QCOMPARE(e.ipv4Address, QHostAddress(QStringLiteral("127.0.0.1")));
        QCOMPARE(e.ipv6, QString());
        QCOMPARE(e.ipFlag, quint8(1));
        QCOMPARE(e.ConfigPort, port);
        QCOMPARE(e.password, QByteArray("secret"));
        QCOMPARE(e.cfgCa.present, quint8(1));
        QCOMPARE(e.cfgCa.md5, md5Of('a'));
        QCOMPARE(e.cfgCert.md5, md5Of('b'));
        QCOMPARE(e.cfgKey.md5, md5Of('c'));
        QCOMPARE(e.sameWithCurrent, quint8(1));
        QCOMPARE(e.sameWithPrev, quint8(0));
        QCOMPARE(e.isNew, quint8(0));
        QCOMPARE(e.hint, QString());
        QCOMPARE(e.groupID, 0);
        const QJsonArray requests = tlsStateWhen(
            [](const QJsonObject& t) { return !t.value("requests").toArray().isEmpty(); })
                                        .value("requests")
                                        .toArray();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(
            requests.at(0).toObject().value("info").toString(), QStringLiteral("00040000000a"));
    }

    void bothAddressesUseIPv6()
    {
        QVERIFY2(start(description({})), qPrintable(sim.lastError));
        // The IPv4 address is one that nothing answers: only IPv6 can bring the session up.
        fill(QStringLiteral("::1"), QStringLiteral("192.0.2.1"));
        dlg->ui->btnConnect->click();
        if (!rec->prompts.isEmpty() && rec->prompts.at(0).text.contains(QLatin1String("::1")))
            QSKIP("loopback IPv6 is not available here");
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(dlg->entry.ipFlag, quint8(3));
        QCOMPARE(dlg->entry.ipv6, QStringLiteral("::1"));
        QCOMPARE(dlg->entry.ipv4, QStringLiteral("192.0.2.1"));
        QCOMPARE(dlg->entry.ipv6Address, QHostAddress(QStringLiteral("::1")));
    }

    void namesByFeatureByte3_data()
    {
        QTest::addColumn<int>("utf8");
        QTest::addColumn<QString>("nameHex");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("subType");
        QTest::addColumn<QString>("title");
        // 网络 in GBK and in UTF-8. The name stays the device's own bytes, as discovery keeps
        // it; the sub type is stored as UTF-8.
        QTest::newRow("UTF-8 kept")
            << 1 << "e7bd91e7bb9c" << QByteArray("\xe7\xbd\x91\xe7\xbb\x9c")
            << QByteArray("\xe7\xbd\x91\xe7\xbb\x9c")
            << QString::fromUtf8("Configure \xe7\xbd\x91\xe7\xbb\x9c via network");
        QTest::newRow("GBK") << 0 << "cdf8c2e7" << QByteArray("\xcd\xf8\xc2\xe7")
                             << QByteArray("\xe7\xbd\x91\xe7\xbb\x9c")
                             << QString::fromUtf8(
                                    "Configure \xe7\xbd\x91\xe7\xbb\x9c(GBK) via network");
        QTest::newRow("40 bytes, no NUL")
            << 1 << QString(80, u'a') << QByteArray(40, '\xaa') << QByteArray(40, '\xaa')
            << QStringLiteral("Configure %1 via network")
                   .arg(QString::fromUtf8(QByteArray(40, '\xaa')));
    }
    void namesByFeatureByte3()
    {
        QFETCH(int, utf8);
        QFETCH(QString, nameHex);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, subType);
        QFETCH(QString, title);
        const QJsonObject dev { { "nameHex", nameHex }, { "subTypeHex", nameHex } };
        QJsonObject d = description(dev, { { "features", features(utf8) } });
        QJsonObject first = d["devices"].toArray().at(0).toObject();
        first.remove("name");
        first.remove("subType");
        d["devices"] = QJsonArray { first };
        QVERIFY2(start(d), qPrintable(sim.lastError));
        fill();
        dlg->ui->btnConnect->click();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(dlg->entry.devName.toHex(), name.toHex());
        QCOMPARE(dlg->entry.devSubType.toHex(), subType.toHex());
        QCOMPARE(dlg->entry.utf8Names, quint8(utf8));
        QCOMPARE(bool(dlg->entry.features & DeviceEntry::FeatureUtf8Texts), utf8 == 1);
        // The session with the added device names it as the device does.
        DevNetConfig session(&dlg->entry);
        QCOMPARE(session.windowTitle(), title);
    }

    void statusNote_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("previousSet");
        QTest::addColumn<QByteArray>("previousPassword");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("hint");
        const QByteArray prev = "previous";
        QTest::newRow("current set") << "secret" << false << prev << 4 << "";
        QTest::newRow("previous set")
            << "secret" << true << prev << 4 << "Using previous certificates.";
        QTest::newRow("factory, previous set")
            << "pelnarix" << true << prev << 4
            << "Using factory default password.Using previous certificates.";
        QTest::newRow("previous password")
            << "previous" << false << prev << 4 << "Using previous password.";
        QTest::newRow("both empty")
            << "" << false << QByteArray() << 4 << "Using previous password.";
        // The three notes only: no word of the device table's version rule.
        QTest::newRow("version 1, current set") << "secret" << false << prev << 1 << "";
        QTest::newRow("version 1, previous set")
            << "secret" << true << prev << 1 << "Using previous certificates.";
    }
    void statusNote()
    {
        QFETCH(QString, password);
        QFETCH(bool, previousSet);
        QFETCH(QByteArray, previousPassword);
        QFETCH(int, version);
        QFETCH(QString, hint);
        appConfig().prevPassword = previousPassword;
        QVERIFY2(start(description({ { "password", password }, { "version", version } })),
            qPrintable(sim.lastError));
        fill(QString(), QStringLiteral("127.0.0.1"), password);
        dlg->ui->rbPrev->setChecked(previousSet);
        dlg->ui->btnConnect->click();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        const DeviceEntry& e = dlg->entry;
        QCOMPARE(e.hint, hint);
        QCOMPARE(e.sameWithPrev, quint8(previousSet));
        QCOMPARE(e.sameWithCurrent, quint8(!previousSet));
        QCOMPARE(e.cfgCa.md5, md5Of(previousSet ? 'f' : 'a'));
        QCOMPARE(e.cfgKey.md5, md5Of(previousSet ? 'h' : 'c'));
    }

    void failuresBuildNoEntry_data()
    {
        QTest::addColumn<QJsonObject>("tlsExtra");
        QTest::addColumn<QString>("text");
        QTest::newRow("code 5") << QJsonObject { { "replies",
            QJsonArray {
                QJsonObject { { "class", "S" }, { "match", "00040000000a" }, { "code", 5 } } } } }
                                << "Query device information return error code 5.";
        // The reply head is not compared with the request: the code decides.
        QTest::newRow("foreign head, code 6") << QJsonObject { { "replies",
            QJsonArray { QJsonObject { { "class", "S" }, { "match", "00040000000a" },
                { "head", "000400000001" }, { "code", 6 } } } } }
                                              << "Query device information return error code 6.";
        QTest::newRow("reply of 149 bytes")
            << QJsonObject { { "json", QJsonObject { { "deviceInfoSize", 149 } } } }
            << "Query device information reply too short (149 bytes, 150 expected).";
        QTest::newRow("reply of the head only")
            << QJsonObject { { "json", QJsonObject { { "deviceInfoSize", 6 } } } }
            << "Query device information reply too short (6 bytes, 150 expected).";
        QTest::newRow("no reply") << QJsonObject {
            { "replies", QJsonArray { QJsonObject { { "class", "S" }, { "drop", -1 } } } }
        } << "Query device information no return.";
        QTest::newRow("short login result")
            << QJsonObject { { "loginResult", "0100020000000000000000000000000001" } }
            << "The device's login result is too short (17 bytes, 24 expected).";
    }
    void failuresBuildNoEntry()
    {
        QFETCH(QJsonObject, tlsExtra);
        QFETCH(QString, text);
        QVERIFY2(start(description({}, tlsExtra)), qPrintable(sim.lastError));
        fill();
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->texts(), QStringList { text });
        QCOMPARE(rec->titles(), QStringList { "Error" });
        QCOMPARE(dlg->result(), 0); // still open
        QVERIFY(dlg->entry.UID == QByteArray(16, '\0'));
        QVERIFY(dlg->ui->btnConnect->isEnabled());
        QVERIFY(dlg->ui->btnQuit->isEnabled());
    }

    // The query's wait ends with the reply's arrival, not on the wait's next tick: from the
    // reply on, no event-loop pass runs with the wait still open.
    void replyEndsTheQueryWait()
    {
        QVERIFY2(start(description({})), qPrintable(sim.lastError));
        fill();
        int passes = 0;
        std::function<void()> probe;
        QObject context; // first to go: takes a probe still posted with it
        probe = [&] {
            if (activeWaits() == 0)
                return;
            ++passes;
            QTimer::singleShot(0, &context, probe);
        };
        // Connected before the dialog's own watch, so the first probe is posted before its wake.
        connect(dlg->transport, &SessionTransport::frameReceived, &context,
            [&](const CfgFrameHeader& h, const QByteArray&) {
                if (h.CID1 == SessionTransport::kClassS)
                    QTimer::singleShot(0, &context, probe);
            });
        dlg->ui->btnConnect->click();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY2(passes <= 1, qPrintable(QString::number(passes)));
    }

    void wrongPassword()
    {
        QVERIFY2(start(description({})), qPrintable(sim.lastError));
        fill(QString(), QStringLiteral("127.0.0.1"), QStringLiteral("wrong"));
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->texts(),
            QStringList({ "Wrong password, connect fail!",
                QStringLiteral("Cannot login 127.0.0.1:%1 password may error!\r\n").arg(port) }));
        QCOMPARE(rec->titles(), QStringList({ "Info", "Error" }));
        QCOMPARE(dlg->result(), 0);
    }

    void refusedLoginBoxComesAfterTheReadHandler()
    {
        fill();
        // As the socket's read handler hands it over: the box must wait until that returns.
        dlg->transport->feedBytes(
            "~01000001D030000000000000000000000000000000000000000000000000F4A7\r");
        QVERIFY2(rec->prompts.isEmpty(), "the box was shown inside the read handler");
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rec->texts(), QStringList { "Wrong password, connect fail!" });
        QCOMPARE(rec->titles(), QStringList { "Info" });
    }

    void addressesCheckedBeforeConnecting_data()
    {
        QTest::addColumn<QString>("v6");
        QTest::addColumn<QString>("v4");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << ""
                              << ""
                              << "Need an IP address!";
        QTest::newRow("v4 10") << ""
                               << "10"
                               << "Invalid IPv4 address 10.";
        QTest::newRow("v4 1.2.3") << ""
                                  << "1.2.3"
                                  << "Invalid IPv4 address 1.2.3.";
        QTest::newRow("v4 leading zero") << ""
                                         << "010.0.0.1"
                                         << "Invalid IPv4 address 010.0.0.1.";
        QTest::newRow("v4 beside v6") << "::1"
                                      << "1.2.3.4.5"
                                      << "Invalid IPv4 address 1.2.3.4.5.";
        QTest::newRow("v6 garbage") << "::g"
                                    << ""
                                    << "Invalid IPv6 address ::g.";
        QTest::newRow("v6 empty scope") << "fe80::1%"
                                        << ""
                                        << "Invalid IPv6 address fe80::1%.";
        QTest::newRow("v6 link-local without scope")
            << "fe80::1"
            << ""
            << "The link-local address fe80::1 needs its interface after \"%\", e.g. "
               "fe80::1%eth0.";
    }
    void addressesCheckedBeforeConnecting()
    {
        QFETCH(QString, v6);
        QFETCH(QString, v4);
        QFETCH(QString, text);
        fill(v6, v4);
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->texts(), QStringList { text });
        QCOMPARE(rec->titles(), QStringList { "Tip" });
        QCOMPARE(dlg->transport->socket()->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(dlg->transport->frameStats().framesOut, quint32(0));
    }

    void certificateBoxesComeFirst()
    {
        appConfig().cliCertPath = pki("absent.pem").toUtf8();
        fill(QString(), QString());
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->texts(),
            QStringList { QStringLiteral("Certificate %1 not exists or cannot be open.")
                              .arg(pki("absent.pem")) });
    }

    void portWithoutNumberCannotConnect()
    {
        Timeouts::setScalePercent(20);
        fill();
        dlg->ui->edtPort->setText(QStringLiteral("70000")); // no 16-bit port: never wrapped
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->prompts.size(), 1);
        QVERIFY2(rec->prompts.at(0).text.startsWith(
                     QStringLiteral("Cannot connect to 127.0.0.1:0.\r\n")),
            qPrintable(rec->prompts.at(0).text));
    }

    void tryTwiceStartsOneAttempt()
    {
        QVERIFY2(start(description({})), qPrintable(sim.lastError));
        fill();
        bool disabledMeanwhile = false;
        QTimer::singleShot(0, dlg.get(), [&] {
            disabledMeanwhile = !dlg->ui->btnConnect->isEnabled() && !dlg->ui->btnQuit->isEnabled();
            dlg->ui->btnConnect->click();
            dlg->btnConnectClick();
        });
        dlg->ui->btnConnect->click();
        QVERIFY(disabledMeanwhile);
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        const QJsonObject t = tlsStateWhen(
            [](const QJsonObject& t) { return !t.value("requests").toArray().isEmpty(); });
        QCOMPARE(t.value("connections").toInt(), 1);
        QCOMPARE(t.value("requests").toArray().size(), 1);
    }

    void retryAbortsTheLeftConnection()
    {
        const QJsonObject failOnce { { "replies",
            QJsonArray {
                QJsonObject { { "class", "S" }, { "match", "00040000000a" }, { "code", 5 } } } } };
        QVERIFY2(start(description({}, failOnce)), qPrintable(sim.lastError));
        fill();
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->texts(), QStringList { "Query device information return error code 5." });
        QVERIFY(dlg->transport->isConnected());
        dlg->ui->btnConnect->click();
        QCOMPARE(rec->prompts.size(), 2);
        const QJsonObject t = tlsStateWhen(
            [](const QJsonObject& t) { return t.value("requests").toArray().size() == 2; });
        QCOMPARE(t.value("connections").toInt(), 2);
        QCOMPARE(t.value("handshakes").toInt(), 2);
    }

    // Closing the dialog while its attempt waits ends that wait at once and stops the attempt
    // for good: nothing more is sent, no box follows, and no later Try or request gets through,
    // so a closed dialog never comes back accepted.
    void closingEndsTheAttemptForGood_data()
    {
        QTest::addColumn<QJsonObject>("tlsExtra");
        QTest::addColumn<int>("closeOn"); // 0 TLS up, 1 Connect over, 2 query sent
        const QJsonObject slowLogin { { "loginDelayMs", 600000 } };
        const QJsonObject slowQuery { { "replies",
            QJsonArray { QJsonObject {
                { "class", "S" }, { "match", "00040000000a" }, { "delayMs", 600000 } } } } };
        QTest::newRow("while connecting") << slowLogin << 0;
        QTest::newRow("while logging in") << slowLogin << 1;
        QTest::newRow("while querying") << slowQuery << 2;
    }
    void closingEndsTheAttemptForGood()
    {
        QFETCH(QJsonObject, tlsExtra);
        QFETCH(int, closeOn);
        QVERIFY2(start(description({}, tlsExtra)), qPrintable(sim.lastError));
        fill();
        dlg->show();
        // Queued: the close lands in the wait that runs next, as a click on the title bar does.
        auto closeSoon = [this] { QTimer::singleShot(0, dlg.get(), [this] { dlg->close(); }); };
        SessionTransport* t = dlg->transport;
        if (closeOn == 0)
            connect(t, &SessionTransport::tlsUp, dlg.get(), closeSoon);
        else if (closeOn == 1)
            connect(t, &SessionTransport::connectingChanged, dlg.get(), [closeSoon](bool on) {
                if (!on)
                    closeSoon();
            });
        else
            t->setFrameSink([sock = t->socket(), closeSoon](const QByteArray& frame) {
                sock->write(frame);
                sock->flush();
                if (frame.mid(5, 2) == "00") // a request (CID1 00): the query
                    closeSoon();
            });
        dlg->ui->btnConnect->click();
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QVERIFY(!dlg->isVisible());
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));

        dlg->btnConnectClick();
        QVERIFY2(rec->prompts.isEmpty(), qPrintable(rec->prompts.value(0).text));
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QVERIFY(!t->sendOnly(SessionTransport::kClassS, ManualAddDevice::deviceInfoRequest()));
        QVERIFY(dlg->entry.UID == QByteArray(16, '\0'));
        // Once the dialog is gone the device has seen one connection and no further request.
        dlg.reset();
        tlsStateWhen([](const QJsonObject& s) {
            return s.value("open").toInt() == 0 && s.value("connections").toInt() > 0;
        });
        QVERIFY(sim.reload(description({}, tlsExtra))); // the state holds all the device saw
        const QJsonObject state = tlsState();
        QCOMPARE(state.value("open").toInt(), 0);
        QCOMPARE(state.value("connections").toInt(), 1);
        QCOMPARE(state.value("requests").toArray().size(), closeOn == 2 ? 1 : 0);
    }

    void formAndQuit()
    {
        ManualAddDevice d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Manual add device"));
        QCOMPARE(d.ui->edtPort->text(), QStringLiteral("6104"));
        QVERIFY(d.ui->rbCurrent->isChecked());
        QCOMPARE(d.ui->edtCurPwd->echoMode(), QLineEdit::Password);
        d.ui->btnQuit->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestManualAdd)
#include "tst_manualadd.moc"
