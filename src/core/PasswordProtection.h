#pragma once
// Local password protection: AES-256-CBC under a pass phrase, with the complement of the machine
// identifier as IV, so that stored passwords only decrypt on this PC.

#include <QByteArray>
#include <QString>
#include <array>
#include <stdexcept>

struct CipherKey
{
    std::array<quint8, 48> bytes {}; // 0-31 key, 32-47 IV
};

class CryptoError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

CipherKey buildCipherKey(const QByteArray& phrase, const QByteArray& ivSource);

// Both throw CryptoError; empty input gives empty output without touching the cipher.
QByteArray aesEncrypt(const CipherKey& key, const QByteArray& plain);
QByteArray aesDecrypt(const CipherKey& key, const QByteArray& cipher);

// The stored form: Base64 of the ciphertext. Throws CryptoError.
QString protectPassword(const CipherKey& key, const QByteArray& plainUtf8);
QByteArray readProtectedPassword(const CipherKey& key, const QString& stored);

// As above, but a value that does not decrypt, or decrypts to bytes that are not UTF-8, reads as
// empty with ok cleared. Never throws.
QByteArray tryReadProtectedPassword(const CipherKey& key, const QString& stored, bool* ok);
// Protects, or gives an empty text with ok cleared. Never throws.
QString tryProtectPassword(const CipherKey& key, const QByteArray& plainUtf8, bool* ok);

// The key record for values under the process pass phrase and this PC's identifier.
CipherKey appCipherKey();
// The key record for a device's password: its UID text as phrase.
CipherKey deviceCipherKey(const QString& uidText);
