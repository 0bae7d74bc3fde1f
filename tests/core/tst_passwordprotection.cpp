// Local password protection checked against the openssl command line as an independent cipher.
#include "core/MachineId.h"
#include "core/PasswordProtection.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Builds key records with buildCipherKey, encrypts through the program's own functions and
// compares the bytes with those of an openssl process given the same key and IV. Both sides read
// one record: bytes 0 to 31 are the key and bytes 32 to 47 the IV, which this helper cuts out as
// hex for the openssl arguments. The later tests change single IV bytes, shorten the cipher text
// or store bytes that are not UTF-8, to pin down which errors come back.
QByteArray hexOf(const CipherKey& k, int from, int count)
{
    return QByteArray(reinterpret_cast<const char*>(k.bytes.data()) + from, count).toHex();
}

// openssl enc with the key and IV of the record; returns empty with ok cleared on failure.
QByteArray opensslEnc(const CipherKey& k, const QByteArray& input, bool decrypt, bool* ok)
{
    // With -K and -iv given as hex, openssl derives nothing and writes no salt header, so its
    // output is bare cipher text that can be compared byte for byte.
    QProcess p;
    QStringList args { QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"),
        decrypt ? QStringLiteral("-d") : QStringLiteral("-e"), QStringLiteral("-K"),
        QString::fromLatin1(hexOf(k, 0, 32)), QStringLiteral("-iv"),
        QString::fromLatin1(hexOf(k, 32, 16)) };
    p.start(QStringLiteral("openssl"), args);
    p.waitForStarted();
    p.write(input);
    // Closing the channel is the end of input for openssl; without it the program would keep
    // waiting for data and never write the padded last block.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

// 16 bytes, exactly one IV, so no zero fill hides a mistake in the byte order.
const QByteArray kRawId = QByteArray::fromHex("0000000D756E65476C65746E49656E69");

} // namespace

class TestPasswordProtection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, including the tests that never start
        // openssl.
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("the openssl program is needed as the independent cipher");
    }

    void machineIdForm()
    {
        // Each register becomes eight hex digits, highest first and zero-filled: 0xD gives
        // 0000000D.
        const MachineIdValue v = machineIdFromRegisters(0xD, 0x756E6547, 0x6C65746E, 0x49656E69);
        QCOMPARE(v.text, QStringLiteral("0000000D756E65476C65746E49656E69"));
        QCOMPARE(v.raw, kRawId);
        // The id of the running machine is not known in advance, so only its form is checked, and
        // that text and raw bytes agree.
        const MachineIdValue host = computeMachineId();
        QCOMPARE(host.text.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(host.text).hasMatch());
        QCOMPARE(host.raw.toHex().toUpper(), host.text.toLatin1());
    }

    void keyLayout_data()
    {
        QTest::addColumn<QByteArray>("phrase");
        QTest::addColumn<QByteArray>("ivSource");
        QTest::addColumn<QByteArray>("keyHex");
        QTest::addColumn<QByteArray>("ivHex");
        // The 11 phrase bytes give 22 hex digits and 42 zeros fill the key to 32 bytes. The IV is
        // the source with every bit inverted: 0000000D becomes fffffff2.
        QTest::newRow("11 chars") << QByteArray("qorvatiblem") << kRawId
                                  << QByteArray("716f7276617469626c656d") + QByteArray(42, '0')
                                  << QByteArray("fffffff28a919ab8939a8b91b69a9196");
        QTest::newRow("40 chars cut to 32")
            << QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCD") << kRawId
            << QByteArray("0123456789abcdefghijklmnopqrstuv").toHex()
            << QByteArray("fffffff28a919ab8939a8b91b69a9196");
        // The explicit length 5 keeps the bytes after the zero in the input, so the test shows
        // that buildCipherKey itself stops there. Only the given IV bytes are inverted: 0ff0 gives
        // f00f, and the other 14 bytes stay 00, not ff.
        QTest::newRow("zero byte ends the phrase, short IV source")
            << QByteArray("ab\0cd", 5) << QByteArray("\x0f\xf0", 2)
            << QByteArray("6162") + QByteArray(60, '0') << QByteArray("f00f") + QByteArray(28, '0');
    }
    void keyLayout()
    {
        QFETCH(QByteArray, phrase);
        QFETCH(QByteArray, ivSource);
        QFETCH(QByteArray, keyHex);
        QFETCH(QByteArray, ivHex);
        const CipherKey k = buildCipherKey(phrase, ivSource);
        QCOMPARE(hexOf(k, 0, 32), keyHex);
        QCOMPARE(hexOf(k, 32, 16), ivHex);
    }

    void againstOpenssl_data()
    {
        QTest::addColumn<QByteArray>("phrase");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("base64Length");
        // Padding always adds 1 to 16 bytes: 15 bytes fill one block of 16, which is 24 Base64
        // characters, while 16 bytes need a second block, and 32 bytes make 44 characters.
        QTest::newRow("15 bytes") << QByteArray("qorvatiblem") << QByteArray("fifteen-bytes!!")
                                  << 24;
        QTest::newRow("16 bytes") << QByteArray("qorvatiblem") << QByteArray("sixteen-bytes!!!")
                                  << 44;
        QTest::newRow("40-char phrase, UTF-8")
            << QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCD")
            << QStringLiteral("Pässwört✓").toUtf8() << 24;
        // The phrase goes in as its 32 text characters, which fill the key exactly; it is not read
        // as hex.
        QTest::newRow("device uid phrase")
            << QByteArray("00112233445566778899aabbccddeeff") << QByteArray("admin") << 24;
    }
    void againstOpenssl()
    {
        QFETCH(QByteArray, phrase);
        QFETCH(QByteArray, plain);
        QFETCH(int, base64Length);
        const CipherKey k = buildCipherKey(phrase, kRawId);
        const QString stored = protectPassword(k, plain);
        QCOMPARE(stored.size(), base64Length);
        bool ok = false;
        // Checking both directions against openssl matters: an error made alike in encrypting and
        // decrypting would still pass the round trip at the end.
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1()), opensslEnc(k, plain, false, &ok));
        QVERIFY(ok);
        QCOMPARE(opensslEnc(k, QByteArray::fromBase64(stored.toLatin1()), true, &ok), plain);
        QVERIFY(ok);
        QCOMPARE(readProtectedPassword(k, stored), plain);
    }

    void emptyStaysEmpty()
    {
        const CipherKey k = buildCipherKey("qorvatiblem", kRawId);
        // Padding would turn empty input into a full block of 16 bytes. Here empty input gives
        // empty output both ways, so an empty stored text reads as an empty password and not as a
        // failed decryption.
        QVERIFY(aesEncrypt(k, QByteArray()).isEmpty());
        QVERIFY(aesDecrypt(k, QByteArray()).isEmpty());
        QCOMPARE(protectPassword(k, QByteArray()), QString());
        QVERIFY(readProtectedPassword(k, QString()).isEmpty());
    }

    void wrongMachineChangesOnlyTheIv()
    {
        const CipherKey mine = buildCipherKey("qorvatiblem", kRawId);
        QByteArray otherId = kRawId;
        // 0x0D becomes 0x57, so the inverted IV byte goes from 0xF2 to 0xA8. That is again a
        // difference of 0x5A, because inverting keeps the XOR between two values.
        otherId[3] = char(otherId[3] ^ 0x5A);
        const CipherKey other = buildCipherKey("qorvatiblem", otherId);
        const QByteArray plain = "first-block-16b!second block...."; // 32 bytes
        const QByteArray cipher = aesEncrypt(mine, plain);
        // The reference decryption without padding check shows what the other PC gets.
        QProcess p;
        p.start(QStringLiteral("openssl"),
            { QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-cbc"),
                QStringLiteral("-nopad"), QStringLiteral("-K"),
                QString::fromLatin1(hexOf(other, 0, 32)), QStringLiteral("-iv"),
                QString::fromLatin1(hexOf(other, 32, 16)) });
        p.waitForStarted();
        p.write(cipher);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
        const QByteArray garbled = p.readAllStandardOutput();
        // The 32 plain bytes fill two blocks, so padding takes a third one, which -nopad leaves in
        // the output.
        QCOMPARE(garbled.size(), 48);
        QCOMPARE(garbled.mid(16, 16), plain.mid(16, 16));
        // CBC XORs the IV into the first decrypted block only, so the same bits flip at the same
        // position: 's' (0x73) comes out as 0x29.
        QCOMPARE(quint8(garbled[3]), quint8(plain[3] ^ 0x5A));
        QCOMPARE(garbled.left(3), plain.left(3));

        // Only the first block changes, so the padding check still passes here...
        QCOMPARE(aesDecrypt(other, cipher).mid(16), plain.mid(16));
        // ...but a short value has its padding in the garbled block.
        const QByteArray shortCipher = aesEncrypt(mine, "pw");
        CipherKey flipped = mine;
        // "pw" is padded with 14 bytes of 0x0E. The flip makes the last one 0x0F, which asks for
        // 15 equal bytes, so the check must fail.
        flipped.bytes[32 + 15] ^= 0x01; // last byte of the block is the pad length
        QVERIFY_THROWS_EXCEPTION(CryptoError, aesDecrypt(flipped, shortCipher));
        // The macro above checks only the exception type; this second call checks its text.
        try {
            aesDecrypt(flipped, shortCipher);
        } catch (const CryptoError& e) {
            QCOMPARE(
                QString::fromLatin1(e.what()), QStringLiteral("Failed to finalize decryption"));
        }
        // Starts as true, so the check below fails if the call leaves the flag untouched.
        bool ok = true;
        const QByteArray read = tryReadProtectedPassword(flipped, protectPassword(mine, "pw"), &ok);
        QVERIFY(!ok);
        QVERIFY(read.isEmpty());
    }

    void lengthNotMultipleOf16()
    {
        const CipherKey k = buildCipherKey("qorvatiblem", kRawId);
        const QByteArray cipher = aesEncrypt(k, "some password");
        try {
            // The 13 characters encrypt to 16 bytes, so 15 bytes hold no complete block. The error
            // text is the same as for bad padding, so callers cannot tell the two cases apart by
            // it.
            aesDecrypt(k, cipher.left(15));
            QFAIL("no error");
        } catch (const CryptoError& e) {
            QCOMPARE(
                QString::fromLatin1(e.what()), QStringLiteral("Failed to finalize decryption"));
        }
    }

    void notUtf8ReadsAsEmpty()
    {
        const CipherKey k = buildCipherKey("qorvatiblem", kRawId);
        bool ok = true;
        // protectPassword takes these bytes without complaint and the key is the right one, so
        // decryption succeeds and only the UTF-8 check can clear the flag.
        const QString stored = protectPassword(k, QByteArray("\xff\xfe\x80", 3));
        QVERIFY(tryReadProtectedPassword(k, stored, &ok).isEmpty());
        QVERIFY(!ok);
        // Characters outside the Base64 alphabet are skipped.
        const QString good = protectPassword(k, "secret");
        // The flag is still false from the failed read, so this also shows that success sets it.
        QCOMPARE(tryReadProtectedPassword(k, good.left(4) + "\n*" + good.mid(4), &ok),
            QByteArray("secret"));
        QVERIFY(ok);
    }
};

QTEST_GUILESS_MAIN(TestPasswordProtection)
#include "tst_passwordprotection.moc"
