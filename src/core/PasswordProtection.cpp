#include "core/PasswordProtection.h"

#include "core/AppConfig.h"

#include <QStringDecoder>
#include <openssl/evp.h>

#include <memory>

namespace {
struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Fetched once: handing EVP_aes_256_cbc() to every initialisation looks the cipher up each time.
const EVP_CIPHER* aes256Cbc()
{
    static const struct Fetched
    {
        EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
        ~Fetched() { EVP_CIPHER_free(cipher); }
    } fetched;
    return fetched.cipher ? fetched.cipher : EVP_aes_256_cbc();
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = dec.decode(bytes); // the decoder runs only when converted
    Q_UNUSED(text);
    return !dec.hasError();
}
} // namespace

CipherKey buildCipherKey(const QByteArray& phrase, const QByteArray& ivSource)
{
    CipherKey k;
    for (int i = 0; i < 32 && i < phrase.size() && phrase.at(i) != '\0'; ++i)
        k.bytes[size_t(i)] = quint8(phrase.at(i));
    for (int i = 0; i < 16 && i < ivSource.size(); ++i)
        k.bytes[size_t(32 + i)] = quint8(~quint8(ivSource.at(i)));
    return k;
}

QByteArray aesEncrypt(const CipherKey& key, const QByteArray& plain)
{
    if (plain.isEmpty())
        return QByteArray();
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw CryptoError("Failed to create cipher context");
    if (EVP_EncryptInit_ex(ctx.get(), aes256Cbc(), nullptr, key.bytes.data(), key.bytes.data() + 32)
        != 1)
        throw CryptoError("Failed to initialize encryption");
    QByteArray out(plain.size() + 16, '\0');
    int len1 = 0;
    if (EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len1,
            reinterpret_cast<const unsigned char*>(plain.constData()), plain.size())
        != 1)
        throw CryptoError("Failed to encrypt data");
    int len2 = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len1, &len2)
        != 1)
        throw CryptoError("Failed to finalize encryption");
    out.resize(len1 + len2);
    return out;
}

QByteArray aesDecrypt(const CipherKey& key, const QByteArray& cipher)
{
    if (cipher.isEmpty())
        return QByteArray();
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw CryptoError("Failed to create cipher context");
    if (EVP_DecryptInit_ex(ctx.get(), aes256Cbc(), nullptr, key.bytes.data(), key.bytes.data() + 32)
        != 1)
        throw CryptoError("Failed to initialize decryption");
    // One spare block: the update call may hold back a block it has not yet released.
    QByteArray out(cipher.size() + 16, '\0');
    int len1 = 0;
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len1,
            reinterpret_cast<const unsigned char*>(cipher.constData()), cipher.size())
        != 1)
        throw CryptoError("Failed to decrypt data");
    int len2 = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len1, &len2)
        != 1)
        throw CryptoError("Failed to finalize decryption");
    out.resize(len1 + len2);
    return out;
}

QString protectPassword(const CipherKey& key, const QByteArray& plainUtf8)
{
    return QString::fromLatin1(aesEncrypt(key, plainUtf8).toBase64());
}

QByteArray readProtectedPassword(const CipherKey& key, const QString& stored)
{
    // Characters outside the Base64 alphabet are skipped by the default decoding.
    return aesDecrypt(key, QByteArray::fromBase64(stored.toLatin1()));
}

QByteArray tryReadProtectedPassword(const CipherKey& key, const QString& stored, bool* ok)
{
    try {
        QByteArray plain = readProtectedPassword(key, stored);
        if (!isValidUtf8(plain)) {
            if (ok)
                *ok = false;
            return QByteArray();
        }
        if (ok)
            *ok = true;
        return plain;
    } catch (const CryptoError&) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
}

QString tryProtectPassword(const CipherKey& key, const QByteArray& plainUtf8, bool* ok)
{
    try {
        QString s = protectPassword(key, plainUtf8);
        if (ok)
            *ok = true;
        return s;
    } catch (const CryptoError&) {
        if (ok)
            *ok = false;
        return QString();
    }
}

CipherKey appCipherKey()
{
    return buildCipherKey(appConfig().passPhrase.toUtf8(), appConfig().rawMachineId);
}

CipherKey deviceCipherKey(const QString& uidText)
{
    return buildCipherKey(uidText.toLatin1(), appConfig().rawMachineId);
}
