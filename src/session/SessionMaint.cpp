/*
 * Builds the maintenance requests, reads their replies and checks certificate files before a
 * renewal. The builders join a short command or a 6-byte head with little-endian numbers and fixed
 * or open-ended fields, and send nothing themselves. The renewal check loads three files into a
 * local record, parses them with OpenSSL and hands the record over only when the key fits the
 * certificate. Key bytes are wiped by the record that owns them, and OpenSSL's error queue is
 * emptied after each parse.
 */
#include "session/SessionMaint.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace maint {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray head(quint8 access, quint16 index, quint8 operation)
{
    QByteArray h;
    h.append(char(access));
    h.append(char(0x04));
    h.append(char(0x00));
    h += le16(index);
    h.append(char(operation));
    return h;
}

// A zero-filled field of `size` bytes holding at most size - 1 bytes of text.
QByteArray textField(const QByteArray& utf8, int size)
{
    // Cutting to size - 1 leaves room for at least one zero: a 70-byte subject keeps at most 63
    // bytes in its 64-byte field.
    QByteArray f = utf8Field(utf8, size - 1);
    f.append(QByteArray(size - f.size(), '\0'));
    return f;
}

// Never a prompt on the terminal for an encrypted key: such a key is not one a device can use.
int noPassphrase(char*, int, int, void*)
{
    return -1;
}

using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;
using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;
using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The BIO reads the array's own memory without copying it, so `data` must outlive the BIO and stay
// unchanged meanwhile.
BioPtr memoryBio(const QByteArray& data)
{
    return BioPtr(BIO_new_mem_buf(data.constData(), int(data.size())), &BIO_free);
}

// Null when the data holds no readable certificate. Only the first certificate in the data is
// parsed.
X509Ptr pemCertificate(const QByteArray& data)
{
    BioPtr bio = memoryBio(data);
    X509Ptr cert(
        bio ? PEM_read_bio_X509(bio.get(), nullptr, noPassphrase, nullptr) : nullptr, &X509_free);
    // A failed parse leaves entries in the thread's error queue, where a later OpenSSL call on
    // this thread could take them for its own.
    ERR_clear_error();
    return cert;
}

KeyPtr pemPrivateKey(const QByteArray& data)
{
    BioPtr bio = memoryBio(data);
    KeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr) : nullptr,
        &EVP_PKEY_free);
    ERR_clear_error();
    return key;
}

bool readWhole(const QString& path, QByteArray& out, QString& error)
{
    QFile f(path);
    // Unbuffered: the device's read buffer would keep a copy of the key that nobody wipes.
    if (path.isEmpty() || !QFileInfo(path).isFile()
        || !f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = Texts::tr("Cannot open certificate file %1.").arg(path);
        return false;
    }
    out = f.readAll();
    if (out.isEmpty()) {
        error = Texts::tr("Certificate file %1 is empty.").arg(path);
        return false;
    }
    return true;
}

} // namespace

void wipe(QByteArray& bytes)
{
    // data() on a shared array would detach first, and the zeros would land in a fresh copy.
    // OPENSSL_cleanse is used because a plain memset before a release may be optimized away.
    if (bytes.isDetached() && !bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

qint64 blockCount(qint64 n)
{
    // Works on n - 1 so that full blocks do not round up: 512 gives 1, 513 gives 2.
    return n > 0 ? ((n - 1) >> 9) + 1 : 0;
}

QByteArray utf8Field(const QByteArray& utf8, int maxBytes)
{
    QByteArray b = utf8;
    const qsizetype zero = b.indexOf('\0');
    if (zero >= 0)
        b.truncate(zero);
    if (b.size() <= maxBytes)
        return b;
    // b[n] is the first byte cut off; if it continues a character, that character began earlier
    // and goes too. With maxBytes 4, "abc" plus a two-byte character has its second byte at 4, so
    // n drops to 3 and "abc" remains.
    qsizetype n = qMax(0, maxBytes);
    // Back off to the first byte of the character that would be split.
    while (n > 0 && (quint8(b[n]) & 0xC0) == 0x80)
        --n;
    b.truncate(n);
    return b;
}

QByteArray snmpAddRequest(const QByteArray& record)
{
    return QByteArray(1, char(0x01)) + record;
}

QByteArray snmpClearRequest()
{
    return QByteArray(1, char(0x02));
}

// Both fields have fixed sizes, so the content starts at byte 64 and the request is 320 bytes long
// whatever the texts.
QByteArray mailRequest(const QString& subject, const QString& content)
{
    return textField(subject.toUtf8(), kSubjectField) + textField(content.toUtf8(), kContentField);
}

// The length takes 32 bits here but 16 in firmwareBlockRequest(), so the data starts at offset 14
// here and at 12 there.
QByteArray certBlockRequest(quint16 file, quint32 block, const QByteArray& data)
{
    return head(0x00, file, 0x05) + le32(block) + le32(quint32(data.size())) + data;
}

// Same operation as a file block, with index 3, the one after the three files, and no block
// fields.
QByteArray certApplyRequest()
{
    return head(0x00, 3, 0x05);
}

// The password is the rest of the request, with no length or final zero. kMaxPasswordBytes is not
// applied here; the bytes go in as given.
QByteArray passwordRequest(const QByteArray& passwordUtf8)
{
    return head(0x01, 0, 0x06) + passwordUtf8;
}

QByteArray firmwareBlockRequest(quint32 block, const QByteArray& data)
{
    return head(0x01, 0, 0x0C) + le32(block) + le16(quint16(data.size())) + data;
}

QByteArray firmwareVerifyRequest(const QByteArray& sha256Hex)
{
    return head(0x01, 1, 0x0C) + sha256Hex;
}

QByteArray updateQueryRequest(const QByteArray& siteUtf8)
{
    return QByteArray(1, char(0x01)) + textField(siteUtf8, kSiteField);
}

QByteArray updateDownloadRequest(quint16 part, const QByteArray& siteUtf8)
{
    return QByteArray(1, char(0x02)) + le16(part) + textField(siteUtf8, kSiteField);
}

QByteArray updateApplyRequest(bool allParts)
{
    QByteArray r(1, char(0x03));
    r.append(char(allParts ? 1 : 0));
    return r;
}

bool parseUpdateQuery(const QByteArray& info, quint16& parts, QString& vendor)
{
    if (info.size() < 2)
        return false;
    parts = qFromLittleEndian<quint16>(info.constData());
    vendor = QString::fromUtf8(info.mid(2));
    return true;
}

// Only the character '0' (0x30, not a zero byte) reports a failure; an empty reply counts as
// success. `failedFile` is set on failure alone.
bool downloadSucceeded(const QByteArray& info, QString& failedFile)
{
    if (info.isEmpty() || info[0] != '0')
        return true;
    QByteArray name = info.mid(1);
    const qsizetype zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    failedFile = QString::fromUtf8(name);
    return false;
}

// Keeps the OpenSSL type out of the header. If `md` could not be allocated, addData() does nothing
// and hexResult() returns an empty array.
struct Sha256::Context
{
    EVP_MD_CTX* md = nullptr;
};

Sha256::Sha256()
    : ctx(new Context)
{
    ctx->md = EVP_MD_CTX_new();
    if (ctx->md)
        EVP_DigestInit_ex(ctx->md, EVP_sha256(), nullptr);
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(ctx->md);
    delete ctx;
}

void Sha256::addData(const char* data, qsizetype size)
{
    if (ctx->md)
        EVP_DigestUpdate(ctx->md, data, size_t(size));
}

QByteArray Sha256::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!ctx->md || EVP_DigestFinal_ex(ctx->md, digest, &n) != 1 || n != 32)
        return QByteArray(); // the device then refuses the image
    return QByteArray(reinterpret_cast<const char*>(digest), int(n)).toHex();
}

bool readRenewalFiles(const QString& caPath, const QString& svrCertPath, const QString& svrKeyPath,
    RenewalFiles& out, QString& error)
{
    // Filled locally so that a failure leaves `out` as it was, while the destructor wipes a key
    // already read.
    RenewalFiles files;
    // Stops at the first file that fails, so `error` names that one.
    if (!readWhole(caPath, files.ca, error) || !readWhole(svrCertPath, files.svrCert, error)
        || !readWhole(svrKeyPath, files.svrKey, error))
        return false;
    if (!pemCertificate(files.ca)) {
        error = Texts::tr("%1 is not a PEM certificate.").arg(caPath);
        return false;
    }
    const X509Ptr cert = pemCertificate(files.svrCert);
    if (!cert) {
        error = Texts::tr("%1 is not a PEM certificate.").arg(svrCertPath);
        return false;
    }
    const KeyPtr key = pemPrivateKey(files.svrKey);
    if (!key) {
        error = Texts::tr("%1 is not a PEM private key.").arg(svrKeyPath);
        return false;
    }
    // Compares the certificate's public key with the one belonging to the private key.
    const bool match = X509_check_private_key(cert.get(), key.get()) == 1;
    ERR_clear_error();
    if (!match) {
        error = Texts::tr("The server key %1 does not belong to the server certificate %2.")
                    .arg(svrKeyPath, svrCertPath);
        return false;
    }
    // The move assignment wipes a key `out` held before taking over the new one.
    out = std::move(files);
    return true;
}

} // namespace maint
