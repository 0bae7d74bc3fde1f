// The device record: neutral start, the map key text, the derived UTF-8 flag and value copies.
#include "devicelist/DeviceEntry.h"

#include <QMap>
#include <QtTest>

class TestDeviceEntry : public QObject
{
    Q_OBJECT
private slots:
    void startsNeutral()
    {
        const DeviceEntry e;
        QCOMPARE(e.groupID, 0);
        QCOMPARE(e.version, quint8(0));
        QCOMPARE(e.UID, QByteArray(16, '\0'));
        QCOMPARE(e.mac, QByteArray(6, '\0'));
        QCOMPARE(e.features, quint16(0));
        QCOMPARE(e.utf8Names, quint8(0));
        QCOMPARE(e.ipFlag, quint8(0));
        QVERIFY(e.ipv4Address.isNull());
        QVERIFY(e.ipv6Address.isNull());
        QVERIFY(e.ipv4.isEmpty() && e.ipv6.isEmpty() && e.hint.isEmpty());
        QVERIFY(e.devSerial.isEmpty() && e.devName.isEmpty() && e.devSubType.isEmpty());
        QVERIFY(e.password.isEmpty());
        QCOMPARE(e.ConfigPort, quint16(0));
        for (const CertDigest* d : { &e.cfgCa, &e.cfgCert, &e.cfgKey }) {
            QCOMPARE(d->present, quint8(0));
            QCOMPARE(d->md5, QByteArray(16, '\0'));
        }
        QVERIFY(
            !e.isNew && !e.isFactoryPwd && !e.isPrevPwd && !e.sameWithCurrent && !e.sameWithPrev);
        QVERIFY(e.dateText.isEmpty() && e.deviceTimeText.isEmpty());
        QCOMPARE(e.deviceTime, qint64(0));
        QCOMPARE(e.timeOutOfSync, quint8(0));
        QCOMPARE(e.sequence, quint32(0));
        QCOMPARE(e.lastHeard, qint64(0));
    }

    void uidText_data()
    {
        QTest::addColumn<QByteArray>("uid");
        QTest::addColumn<QString>("text");
        QTest::newRow("zeros") << QByteArray(16, '\0') << QString(32, QLatin1Char('0'));
        QTest::newRow("letters are lower case")
            << QByteArray::fromHex("00112233445566778899AABBCCDDEEFF")
            << QStringLiteral("00112233445566778899aabbccddeeff");
        QTest::newRow("all ones") << QByteArray(16, '\xff') << QString(32, QLatin1Char('f'));
    }
    void uidText()
    {
        QFETCH(QByteArray, uid);
        QFETCH(QString, text);
        DeviceEntry e;
        e.UID = uid;
        QCOMPARE(e.uidText(), text);
        QCOMPARE(DeviceEntry::uidTextOf(uid), text);
    }

    // Equal UID bytes give one key, whatever else differs; the map then holds one device.
    void keyDependsOnUidOnly()
    {
        DeviceEntry a, b;
        a.UID = b.UID = QByteArray::fromHex("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
        a.devName = "left";
        b.devName = "right";
        a.groupID = 3;
        b.ipv4 = QStringLiteral("198.18.0.7");
        b.setFeatures(DeviceEntry::FeatureUtf8Texts);
        QCOMPARE(a.uidText(), b.uidText());
        QMap<QString, DeviceEntry> devices;
        devices.insert(a.uidText(), a);
        devices.insert(b.uidText(), b);
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().devName, QByteArray("right"));
    }

    void utf8NamesFollowsFeatures_data()
    {
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("utf8Names");
        QTest::newRow("none") << 0x0000 << 0;
        QTest::newRow("no IP setup only") << 0x0001 << 0;
        QTest::newRow("UTF-8 texts") << 0x0002 << 1;
        QTest::newRow("both") << 0x0003 << 1;
        QTest::newRow("every other bit") << 0xFFFD << 0;
        QTest::newRow("all bits") << 0xFFFF << 1;
    }
    void utf8NamesFollowsFeatures()
    {
        QFETCH(int, features);
        QFETCH(int, utf8Names);
        DeviceEntry e;
        e.setFeatures(0x0002); // a stale flag must be cleared as well as set
        e.setFeatures(quint16(features));
        QCOMPARE(int(e.features), features);
        QCOMPARE(int(e.utf8Names), utf8Names);
    }

    void copyIsIndependent()
    {
        DeviceEntry original;
        original.UID = QByteArray::fromHex("ffeeddccbbaa99887766554433221100");
        original.password = "secret";
        original.cfgCert.md5 = QByteArray(16, '\x5a');
        original.ipv6Address = QHostAddress(QStringLiteral("fe80::1"));

        DeviceEntry copy = original;
        copy.password = "changed";
        copy.UID[0] = 0;
        copy.cfgCert.md5[0] = 0;
        copy.ipv6Address.clear();
        QCOMPARE(original.password, QByteArray("secret"));
        QCOMPARE(original.uidText(), QStringLiteral("ffeeddccbbaa99887766554433221100"));
        QCOMPARE(original.cfgCert.md5, QByteArray(16, '\x5a'));
        QCOMPARE(original.ipv6Address, QHostAddress(QStringLiteral("fe80::1")));
    }
};

QTEST_GUILESS_MAIN(TestDeviceEntry)
#include "tst_deviceentry.moc"
