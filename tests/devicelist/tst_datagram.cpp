// Datagram framing, the session filter, password checks and search answers, byte by byte.
#include "core/DigestMarker.h"
#include "devicelist/Datagram.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <QtTest>

namespace {

const QByteArray kTime = "20261229160530";
const QByteArray kUid = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// The digest rule on its own: MD5 of what precedes it, followed by the marker.
QByteArray withDigest(const QByteArray& body)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(body);
    h.addData(QByteArray(reinterpret_cast<const char*>(kDigestMarker.data()), 3));
    return body + h.result();
}

// A search answer of the given length: header, the fixed fields, then the digest.
QByteArray answer(int length, quint16 session = 7, const QByteArray& time = kTime)
{
    QByteArray d(qMax(0, length - 16), '\0');
    d[0] = char(0xFF);
    qToLittleEndian<quint16>(session, reinterpret_cast<uchar*>(d.data()) + 1);
    d.replace(5, 14, time);
    d.replace(20, 16, kUid);
    auto put = [&](int at, const QByteArray& bytes) {
        for (int i = 0; i < bytes.size() && at + i < d.size(); ++i)
            d[at + i] = bytes[i];
    };
    put(36, QByteArray::fromHex("3412")); // devType 0x1234
    put(38, QByteArray::fromHex("0200")); // features: UTF-8 texts
    put(40, QByteArray::fromHex("a0b0c0d0e0f0"));
    put(46, "SN-0001");
    put(86, "Pump house");
    put(126, "RTU");
    put(166, QByteArray::fromHex("03")); // version
    put(167, QByteArray::fromHex("e815")); // ConfigPort 5608
    put(169, QByteArray::fromHex("01") + QByteArray(16, '\xA1'));
    put(186, QByteArray::fromHex("01") + QByteArray(16, '\xB2'));
    put(203, QByteArray::fromHex("01") + QByteArray(16, '\xC3'));
    put(220, "2026-12-01");
    put(230, QByteArray::fromHex("00e1f50500000000")); // 100000000 s
    return withDigest(d);
}

std::array<CertDigest, CertCount> localDigests()
{
    std::array<CertDigest, CertCount> l;
    l[CertCa].md5 = QByteArray(16, '\xA1');
    l[CertSvrCert].md5 = QByteArray(16, '\xB2');
    l[CertSvrKey].md5 = QByteArray(16, '\xC3');
    return l;
}

} // namespace

class TestDatagram : public QObject
{
    Q_OBJECT
private slots:
    void goldenDatagrams_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expectedBody");
        const QByteArray timeHex = kTime.toHex();
        QTest::newRow("search, 55 bytes")
            << frameDatagram(buildUdpHeader(0xFF, 0x0102, 0, kTime, QByteArray(16, '\xFF')),
                   buildSearchPayload(6104, 0xFFFF))
            << QByteArray::fromHex("ff02010000" + timeHex + "00" + QByteArray(32, 'f') + "17d8ff");
        QTest::newRow("search, Chinese family")
            << frameDatagram(buildUdpHeader(0xFF, 1, 0, kTime, QByteArray(16, '\xFF')),
                   buildSearchPayload(57000, 0))
            << QByteArray::fromHex("ff01000000" + timeHex + "00" + QByteArray(32, 'f') + "dea800");
        QTest::newRow("blink, 54 bytes")
            << frameDatagram(buildUdpHeader(4, 9, 0x0105, kTime, kUid), QByteArray("\x00\x01", 2))
            << QByteArray::fromHex("0409000501" + timeHex + "00" + kUid.toHex() + "0001");
        QTest::newRow("time sync, 60 bytes") << frameDatagram(
            buildUdpHeader(3, 9, 2, kTime, kUid), QByteArray::fromHex("80d5ab6700000000"))
                                             << QByteArray::fromHex("0309000200" + timeHex + "00"
                                                    + kUid.toHex() + "80d5ab6700000000");
        QTest::newRow("before the first search the time is zero")
            << frameDatagram(buildUdpHeader(3, 0, 0, QByteArray(), kUid), QByteArray())
            << QByteArray::fromHex("0300000000" + QByteArray(30, '0') + kUid.toHex());
    }
    void goldenDatagrams()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expectedBody);
        QCOMPARE(built.size(), expectedBody.size() + 16);
        QCOMPARE(built.toHex(), withDigest(expectedBody).toHex());
    }

    void sessionFilter_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("session");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<bool>("passes");
        QTest::newRow("same") << answer(254, 7) << 7 << kTime << true;
        QTest::newRow("other time") << answer(254, 7, "20261229160531") << 7 << kTime << false;
        QTest::newRow("other number") << answer(254, 8) << 7 << kTime << false;
        QTest::newRow("number past 255") << answer(254, 0x0107) << 7 << kTime << false;
        QTest::newRow("wrapped to 0") << answer(254, 0) << 0 << kTime << true;
        QTest::newRow("65535 is not 0") << answer(254, 65535) << 0 << kTime << false;
        QTest::newRow("before the first search") << answer(254, 0) << 0 << QByteArray() << false;
        QTest::newRow("51 bytes") << answer(254).left(51) << 7 << kTime << false;
        QTest::newRow("52 bytes") << answer(254).left(52) << 7 << kTime << true;
    }
    void sessionFilter()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, session);
        QFETCH(QByteArray, time);
        QFETCH(bool, passes);
        QCOMPARE(passesSessionFilter(datagram, quint16(session), time), passes);
    }

    void passwordCheckRequest_data()
    {
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<int>("size");
        QTest::newRow("no previous password") << QByteArray() << 48;
        QTest::newRow("with previous password") << QByteArray("older") << 64;
    }
    void passwordCheckRequest()
    {
        QFETCH(QByteArray, previous);
        QFETCH(int, size);
        AppConfig cfg;
        cfg.password = QByteArray("0123456789012345678901234567890123456789XYZ"); // 43 bytes
        cfg.prevPassword = previous;
        const PasswordCandidates c = passwordCandidates(cfg);
        const QByteArray req = buildPasswordCheckRequest(kUid, c);
        QCOMPARE(req.size(), size);
        auto md5 = [](const QByteArray& b) {
            return QCryptographicHash::hash(b, QCryptographicHash::Md5);
        };
        QCOMPARE(req.mid(0, 16), md5(kUid + "quendrax" + QByteArray(32, '\0')));
        QCOMPARE(req.mid(16, 16), md5(kUid + "pelnarix" + QByteArray(32, '\0')));
        // At most 39 bytes of the password, then a zero.
        QCOMPARE(req.mid(32, 16),
            md5(kUid + "012345678901234567890123456789012345678" + QByteArray(1, '\0')));
        if (size == 64)
            QCOMPARE(req.mid(48, 16), md5(kUid + "older" + QByteArray(35, '\0')));
    }

    void passwordCheckReply_data()
    {
        QTest::addColumn<bool>("fourSent");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("factory");
        QTest::addColumn<int>("prev");
        QTest::addColumn<bool>("valid");
        QTest::newRow("old factory")
            << false << QByteArray::fromHex("01010000") << QByteArray("quendrax") << 1 << 5 << true;
        QTest::newRow("new factory")
            << false << QByteArray::fromHex("01000100") << QByteArray("pelnarix") << 1 << 5 << true;
        QTest::newRow("both factory")
            << false << QByteArray::fromHex("01010100") << QByteArray("pelnarix") << 1 << 5 << true;
        QTest::newRow("current") << false << QByteArray::fromHex("01000001") << QByteArray("cur")
                                 << 0 << 0 << true;
        QTest::newRow("previous") << true << QByteArray::fromHex("0100000001") << QByteArray("old")
                                  << 0 << 1 << true;
        QTest::newRow("current and previous")
            << true << QByteArray::fromHex("0100000101") << QByteArray("old") << 0 << 1 << true;
        QTest::newRow("byte 4 ignored with three sent")
            << false << QByteArray::fromHex("0100000001") << QByteArray() << 0 << 5 << true;
        QTest::newRow("none matches")
            << false << QByteArray::fromHex("01000000") << QByteArray() << 0 << 5 << true;
        QTest::newRow("not compared")
            << false << QByteArray::fromHex("02010000") << QByteArray() << 9 << 5 << false;
        QTest::newRow("short answer")
            << false << QByteArray::fromHex("01") << QByteArray() << 0 << 5 << true;
        QTest::newRow("empty answer") << false << QByteArray() << QByteArray() << 9 << 5 << false;
    }
    void passwordCheckReply()
    {
        QFETCH(bool, fourSent);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, password);
        QFETCH(int, factory);
        QFETCH(int, prev);
        QFETCH(bool, valid);
        AppConfig cfg;
        cfg.password = "cur";
        cfg.prevPassword = fourSent ? QByteArray("old") : QByteArray();
        const PasswordCandidates c = passwordCandidates(cfg);
        DeviceEntry e;
        e.isFactoryPwd = 9;
        e.isPrevPwd = 5;
        const QByteArray reply = frameDatagram(buildUdpHeader(1, 7, 0, kTime, kUid), payload);
        QCOMPARE(applyPasswordCheckReply(e, reply, c), valid);
        QCOMPARE(e.password, password);
        QCOMPARE(int(e.isFactoryPwd), factory);
        QCOMPARE(int(e.isPrevPwd), prev);
    }

    void answerLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("time");
        QTest::newRow("182") << 182 << 0 << 0 << true << "" << qint64(0);
        QTest::newRow("183") << 183 << 0 << 0 << true << "" << qint64(0);
        QTest::newRow("184") << 184 << 3 << 0 << true << "" << qint64(0);
        QTest::newRow("185") << 185 << 3 << 5608 << true << "" << qint64(0);
        QTest::newRow("236") << 236 << 3 << 5608 << false << "" << qint64(0);
        QTest::newRow("237: date would be digest bytes")
            << 237 << 3 << 5608 << false << "" << qint64(0);
        QTest::newRow("246") << 246 << 3 << 5608 << false << "2026-12-01" << qint64(0);
        QTest::newRow("247: clock would be digest bytes")
            << 247 << 3 << 5608 << false << "2026-12-01" << qint64(0);
        QTest::newRow("254") << 254 << 3 << 5608 << false << "2026-12-01" << qint64(100000000);
    }
    void answerLengths()
    {
        QFETCH(int, length);
        QFETCH(int, version);
        QFETCH(int, port);
        QFETCH(bool, isNew);
        QFETCH(QString, date);
        QFETCH(qint64, time);
        const QByteArray d = answer(length);
        QCOMPARE(d.size(), length);
        const auto e = parseSearchAnswer(
            UdpPath::IPv4, QHostAddress("198.18.0.5"), d, localDigests(), 100000000);
        QVERIFY(e);
        QCOMPARE(int(e->version), version);
        QCOMPARE(int(e->ConfigPort), port);
        QCOMPARE(bool(e->isNew), isNew);
        QCOMPARE(e->dateText, date);
        QCOMPARE(e->deviceTime, time);
        QCOMPARE(e->deviceTimeText.isEmpty(), time == 0);
        QCOMPARE(e->uidText(), QStringLiteral("00112233445566778899aabbccddeeff"));
        QCOMPARE(e->devName, QByteArray("Pump house"));
        QCOMPARE(e->devSerial, QByteArray("SN-0001"));
        QCOMPARE(e->devSubType, QByteArray("RTU"));
        QCOMPARE(int(e->devType), 0x1234);
        QCOMPARE(int(e->utf8Names), 1);
        QCOMPARE(e->mac, QByteArray::fromHex("a0b0c0d0e0f0"));
        QCOMPARE(e->ipv4, QStringLiteral("198.18.0.5"));
        QCOMPARE(int(e->ipFlag), 1);
        QCOMPARE(e->lastHeard, qint64(100000000));
    }

    void shortAnswers()
    {
        for (int n : { 0, 1, 36, 51 })
            QVERIFY(!parseSearchAnswer(
                UdpPath::IPv4, QHostAddress(), answer(254).left(n), localDigests(), 0));
        // Ends inside the fixed part: only whole fields before the digest are taken.
        const auto e = parseSearchAnswer(
            UdpPath::IPv6, QHostAddress("fe80::1%lo"), answer(100), localDigests(), 0);
        QVERIFY(e);
        QCOMPARE(e->devSerial, QByteArray("SN-0001"));
        QCOMPARE(e->devName, QByteArray()); // 86..126 lies past 100 - 16
        QCOMPARE(int(e->ipFlag), 2);
        QCOMPARE(e->ipv6, QStringLiteral("fe80::1%lo"));
    }

    void clockTolerance_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("outOfSync");
        QTest::newRow("172800 ahead") << qint64(100000000 + 172800) << 0;
        QTest::newRow("172801 ahead") << qint64(100000000 + 172801) << 1;
        QTest::newRow("172800 behind") << qint64(100000000 - 172800) << 0;
        QTest::newRow("172801 behind") << qint64(100000000 - 172801) << 1;
    }
    void clockTolerance()
    {
        QFETCH(qint64, now);
        QFETCH(int, outOfSync);
        const auto e = parseSearchAnswer(
            UdpPath::IPv4, QHostAddress("198.18.0.5"), answer(254), localDigests(), now);
        QCOMPARE(int(e->timeOutOfSync), outOfSync);
    }

    void certificateFlags_data()
    {
        QTest::addColumn<QByteArray>("ca");
        QTest::addColumn<bool>("prevSameAsCurrent");
        QTest::addColumn<int>("isNew");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("previous");
        QTest::newRow("current set") << QByteArray("01") << false << 0 << 1 << 0;
        QTest::newRow("both sets the same files") << QByteArray("01") << true << 0 << 1 << 1;
        QTest::newRow("no files: new") << QByteArray("00") << false << 1 << 0 << 0;
    }
    void certificateFlags()
    {
        QFETCH(QByteArray, ca);
        QFETCH(bool, prevSameAsCurrent);
        QFETCH(int, isNew);
        QFETCH(int, current);
        QFETCH(int, previous);
        QByteArray d = answer(254).left(238);
        d[169] = char(ca.toInt());
        d[186] = d[169];
        d[203] = d[169];
        d = withDigest(d);
        auto local = localDigests();
        if (prevSameAsCurrent) {
            local[CertOldCa] = local[CertCa];
            local[CertOldSvrCert] = local[CertSvrCert];
            local[CertOldSvrKey] = local[CertSvrKey];
        }
        const auto e = parseSearchAnswer(UdpPath::IPv4, QHostAddress("198.18.0.5"), d, local, 0);
        QCOMPARE(int(e->isNew), isNew);
        QCOMPARE(int(e->sameWithCurrent), current);
        QCOMPARE(int(e->sameWithPrev), previous);

        // Only a CA reported: not new.
        QByteArray onlyCa = answer(254).left(238);
        onlyCa[186] = 0;
        onlyCa[203] = 0;
        const auto e2 = parseSearchAnswer(
            UdpPath::IPv4, QHostAddress("198.18.0.5"), withDigest(onlyCa), local, 0);
        QCOMPARE(int(e2->isNew), 0);
    }

    void gbkSubType()
    {
        QByteArray d = answer(254).left(238);
        d[38] = 0; // features: no UTF-8
        const QByteArray gbk = QByteArray::fromHex("d6d0cec4"); // "中文"
        d.replace(126, 40, gbk + QByteArray(36, '\0'));
        // A 40-byte name without a zero takes the whole field.
        d.replace(86, 40, QByteArray(40, 'N'));
        const auto e = parseSearchAnswer(
            UdpPath::IPv4, QHostAddress("198.18.0.5"), withDigest(d), localDigests(), 0);
        QCOMPARE(QString::fromUtf8(e->devSubType), QStringLiteral("中文"));
        QCOMPARE(e->devName, QByteArray(40, 'N'));
    }

    void merge()
    {
        DeviceEntry stored;
        stored.groupID = 4;
        stored.password = "known";
        stored.ipFlag = 2;
        stored.ipv6 = "fe80::5%veth0";
        stored.ipv6Address = QHostAddress(stored.ipv6);
        stored.isFactoryPwd = 1;
        stored.isPrevPwd = 1;
        stored.hint = "note";
        stored.sequence = 12;
        stored.devName = "old name";
        const auto fresh = parseSearchAnswer(
            UdpPath::IPv4, QHostAddress("198.18.0.5"), answer(254), localDigests(), 77);
        mergeSearchAnswer(stored, *fresh);
        QCOMPARE(stored.groupID, 4);
        QCOMPARE(stored.password, QByteArray("known"));
        QCOMPARE(int(stored.ipFlag), 3);
        QCOMPARE(stored.ipv6, QStringLiteral("fe80::5%veth0"));
        QCOMPARE(stored.ipv4, QStringLiteral("198.18.0.5"));
        QVERIFY(stored.ipv6Address.isNull()); // the path not heard this time
        QCOMPARE(int(stored.isFactoryPwd), 1);
        QCOMPARE(int(stored.isPrevPwd), 1);
        QCOMPARE(stored.hint, QStringLiteral("note"));
        QCOMPARE(stored.sequence, quint32(0));
        QCOMPARE(stored.devName, QByteArray("Pump house"));
        QCOMPARE(stored.lastHeard, qint64(77));
    }
};

QTEST_GUILESS_MAIN(TestDatagram)
#include "tst_datagram.moc"
