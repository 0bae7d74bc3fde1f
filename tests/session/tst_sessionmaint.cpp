// The maintenance requests byte for byte, the replies they read, and the check of a certificate
// set before a renewal.
#include "session/SessionMaint.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString pki(const QString& name)
{
    return QStringLiteral(QUORIN_TEST_DATA_DIR "/pki/") + name;
}

} // namespace

class TestSessionMaint : public QObject
{
    Q_OBJECT
private slots:
    void blockCounts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("blocks");
        QTest::newRow("none") << qint64(0) << qint64(0);
        QTest::newRow("one byte") << qint64(1) << qint64(1);
        QTest::newRow("512") << qint64(512) << qint64(1);
        QTest::newRow("513") << qint64(513) << qint64(2);
        QTest::newRow("1025") << qint64(1025) << qint64(3);
        QTest::newRow("1300") << qint64(1300) << qint64(3);
        QTest::newRow("256 MiB") << qint64(256) * 1024 * 1024 << qint64(524288);
    }
    void blockCounts()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, blocks);
        QCOMPARE(maint::blockCount(bytes), blocks);
    }

    void requests_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("SNMP clear") << maint::snmpClearRequest() << QByteArray("02");
        QTest::newRow("certificate block") << maint::certBlockRequest(1, 2, "xyz")
                                           << QByteArray("00040001000502000000030000007879"
                                                         "7a");
        QTest::newRow("key block") << maint::certBlockRequest(2, 0, "k")
                                   << QByteArray("0004000200050000000001000000"
                                                 "6b");
        QTest::newRow("apply") << maint::certApplyRequest() << QByteArray("000400030005");
        QTest::newRow("password abc")
            << maint::passwordRequest("abc") << QByteArray("010400000006616263");
        QTest::newRow("firmware block 3")
            << maint::firmwareBlockRequest(3, "\x01") << QByteArray("01040000000c03000000010001");
        QTest::newRow("firmware block 0x10203") << maint::firmwareBlockRequest(0x10203, "ab")
                                                << QByteArray("01040000000c030201000200"
                                                              "6162");
        QTest::newRow("update apply, all") << maint::updateApplyRequest(true) << QByteArray("0301");
        QTest::newRow("update apply, stopped")
            << maint::updateApplyRequest(false) << QByteArray("0300");
    }
    void requests()
    {
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, hex);
        QCOMPARE(info.toHex(), hex);
    }

    void snmpAddCarriesTheRecord()
    {
        QByteArray record(164, '\0');
        record.replace(0, 5, "user1");
        record[163] = 2;
        const QByteArray info = maint::snmpAddRequest(record);
        QCOMPARE(info.size(), 165);
        QCOMPARE(info.left(6).toHex(), QByteArray("017573657231"));
        QCOMPARE(info.mid(1), record);
    }

    void verifyRequest()
    {
        const QByteArray digest
            = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        const QByteArray info = maint::firmwareVerifyRequest(digest);
        QCOMPARE(info.size(), 70);
        QCOMPARE(info.left(6).toHex(), QByteArray("01040001000c"));
        QCOMPARE(info.mid(6), digest);
    }

    void sha256InPieces()
    {
        maint::Sha256 none;
        QCOMPARE(none.hexResult(),
            QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        // sha256sum of the 1025 bytes i % 251, fed as 512, 512 and 1.
        QByteArray image(1025, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i % 251);
        maint::Sha256 blocks;
        for (int at = 0; at < image.size(); at += 512)
            blocks.addData(image.constData() + at, qMin(512, int(image.size()) - at));
        QCOMPARE(blocks.hexResult(),
            QByteArray("bc0b6b10b89b9487a12fda2a8cc13194e7091c217aabf8b92846274026f4bcd0"));
    }

    void mailFields_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("subjectField"); // the used bytes; zeros follow
        QTest::newRow("70 ASCII characters")
            << QString(70, QLatin1Char('s')) << QByteArray(63, 's');
        QTest::newRow("63 ASCII characters")
            << QString(63, QLatin1Char('s')) << QByteArray(63, 's');
        // U+20AC takes bytes 62 to 64: left out whole.
        QTest::newRow("3-byte character across byte 63")
            << QString(61, QLatin1Char('s')) + QChar(0x20AC) << QByteArray(61, 's');
        QTest::newRow("3-byte character ending at byte 63") << QString(60, QLatin1Char('s'))
                + QChar(0x20AC) << QByteArray(60, 's') + QByteArray::fromHex("e282ac");
        QTest::newRow("zero byte ends the text")
            << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << QByteArray("ab");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void mailFields()
    {
        QFETCH(QString, subject);
        QFETCH(QByteArray, subjectField);
        const QByteArray content(255, 'c');
        const QByteArray info = maint::mailRequest(subject, QString::fromLatin1(content));
        QCOMPARE(info.size(), 320);
        QCOMPARE(info.left(subjectField.size()), subjectField);
        QCOMPARE(info.mid(subjectField.size(), 64 - subjectField.size()),
            QByteArray(64 - subjectField.size(), '\0'));
        // 255 content bytes go whole; the field's last byte stays 0.
        QCOMPARE(info.mid(64, 255), content);
        QCOMPARE(info.at(319), '\0');
    }

    void updateSiteField_data()
    {
        QTest::addColumn<QByteArray>("site");
        QTest::addColumn<QByteArray>("used");
        const QByteArray longSite = "https://" + QByteArray(140, 'u');
        QTest::newRow("short") << QByteArray("https://u.example/")
                               << QByteArray("https://u.example/");
        QTest::newRow("127 bytes") << longSite.left(127) << longSite.left(127);
        QTest::newRow("148 bytes, cut") << longSite << longSite.left(127);
    }
    void updateSiteField()
    {
        QFETCH(QByteArray, site);
        QFETCH(QByteArray, used);
        const QByteArray field = used + QByteArray(128 - used.size(), '\0');
        const QByteArray query = maint::updateQueryRequest(site);
        QCOMPARE(query.size(), 129);
        QCOMPARE(query.at(0), '\x01');
        QCOMPARE(query.mid(1), field);
        const QByteArray download = maint::updateDownloadRequest(0x0102, site);
        QCOMPARE(download.size(), 131);
        QCOMPARE(download.left(3).toHex(), QByteArray("020201"));
        QCOMPARE(download.mid(3), field);
    }

    void updateReplies_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("vendor");
        QTest::newRow("empty") << QByteArray() << false << 0 << QString();
        QTest::newRow("one byte") << QByteArray::fromHex("01") << false << 0 << QString();
        QTest::newRow("no parts") << QByteArray::fromHex("0000") << true << 0 << QString();
        QTest::newRow("258 parts, vendor text") << QByteArray::fromHex("0201") + "Vend\xc3\xb6r"
                                                << true << 258 << QString::fromUtf8("Vendör");
    }
    void updateReplies()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, read);
        QFETCH(int, parts);
        QFETCH(QString, vendor);
        quint16 count = 0xFFFF;
        QString text;
        QCOMPARE(maint::parseUpdateQuery(info, count, text), read);
        if (read) {
            QCOMPARE(int(count), parts);
            QCOMPARE(text, vendor);
        }
    }

    void downloadReplies_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("file");
        QTest::newRow("no INFO") << QByteArray() << true << QString();
        QTest::newRow("'1'") << QByteArray("1") << true << QString();
        QTest::newRow("'0' and fw.bin") << QByteArray("0fw.bin") << false << "fw.bin";
        QTest::newRow("'0', name up to a zero")
            << QByteArray("0fw.bin\0junk", 12) << false << "fw.bin";
        QTest::newRow("'0' alone") << QByteArray("0") << false << QString();
    }
    void downloadReplies()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, ok);
        QFETCH(QString, file);
        QString failed;
        QCOMPARE(maint::downloadSucceeded(info, failed), ok);
        QCOMPARE(failed, file);
    }

    void renewalFiles_data()
    {
        QTest::addColumn<QString>("ca");
        QTest::addColumn<QString>("cert");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("error"); // empty: accepted
        const QString ca = pki("ca.pem"), cert = pki("svrcert.pem"), key = pki("svrcert.key");
        QTest::newRow("the current set") << ca << cert << key << QString();
        QTest::newRow("EC certificate and key")
            << ca << pki("ec-client.pem") << pki("ec-client.key") << QString();
        QTest::newRow("CA missing") << pki("missing.pem") << cert << key
                                    << "Cannot open certificate file " + pki("missing.pem") + ".";
        QTest::newRow("CA path empty")
            << QString() << cert << key << QStringLiteral("Cannot open certificate file .");
        QTest::newRow("key is a folder")
            << ca << cert << pki("") << "Cannot open certificate file " + pki("") + ".";
        QTest::newRow("CA not PEM")
            << pki("notpem.pem") << cert << key << pki("notpem.pem") + " is not a PEM certificate.";
        QTest::newRow("CA is a key")
            << pki("ca.key") << cert << key << pki("ca.key") + " is not a PEM certificate.";
        QTest::newRow("certificate not PEM")
            << ca << pki("notpem.pem") << key << pki("notpem.pem") + " is not a PEM certificate.";
        QTest::newRow("key is a certificate")
            << ca << cert << cert << cert + " is not a PEM private key.";
        QTest::newRow("key of another certificate") << ca << cert << pki("lookalike.key")
                                                    << "The server key " + pki("lookalike.key")
                + " does not belong to the server certificate " + cert + ".";
    }
    void renewalFiles()
    {
        QFETCH(QString, ca);
        QFETCH(QString, cert);
        QFETCH(QString, key);
        QFETCH(QString, error);
        maint::RenewalFiles files;
        QString why;
        QCOMPARE(maint::readRenewalFiles(ca, cert, key, files, why), error.isEmpty());
        QCOMPARE(why, error);
        if (error.isEmpty()) {
            QFile f(key);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(files.svrKey, f.readAll());
            QVERIFY(files.ca.startsWith("-----BEGIN CERTIFICATE-----"));
        }
    }

    void emptyRenewalFileRefused()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty.pem");
        QFile f(empty);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        maint::RenewalFiles files;
        QString why;
        QVERIFY(!maint::readRenewalFiles(pki("ca.pem"), empty, pki("svrcert.key"), files, why));
        QCOMPARE(why, "Certificate file " + empty + " is empty.");
        QVERIFY(files.ca.isEmpty());
    }
};

QTEST_MAIN(TestSessionMaint)
#include "tst_sessionmaint.moc"
