#pragma once
// The maintenance requests of the network session as pure functions: SNMP v3 users and the
// e-mail test, certificate and password renewal, firmware upload and the online update. Each
// builds one request INFO or reads one reply; the dialog sends them and shows the boxes.

#include <QByteArray>
#include <QString>
#include <utility>

namespace maint {

constexpr int kBlockBytes = 512;
constexpr int kSnmpUserRecordBytes = 164;
constexpr int kSubjectField = 64;
constexpr int kContentField = 256;
constexpr int kSiteField = 128;
// The login carries a 40-byte password field, of which 39 bytes count.
constexpr int kMaxPasswordBytes = 39;
// Far above any real image; a larger file is refused before it is read.
constexpr qint64 kMaxFirmwareBytes = qint64(256) * 1024 * 1024;
// What the e-mail test's streamed result may grow to.
constexpr qsizetype kMaxMailResultBytes = 64 * 1024;

constexpr int kSnmpTimeoutMs = 2000;
constexpr int kMailTimeoutMs = 120000;
constexpr int kRenewTimeoutMs = 5000;
constexpr int kFirmwareBlockTimeoutMs = 2000;
constexpr int kFirmwareVerifyTimeoutMs = 20000;
constexpr int kUpdateQueryTimeoutMs = 5000;
constexpr int kUpdateDownloadTimeoutMs = 300000;
constexpr int kUpdateApplyTimeoutMs = 30000;

// Blocks of at most 512 bytes for n bytes of data; none for none.
qint64 blockCount(qint64 n);

// The UTF-8 bytes of text up to its first zero byte, cut to maxBytes without splitting a
// character.
QByteArray utf8Field(const QByteArray& utf8, int maxBytes);

// Class 'Y'.
QByteArray snmpAddRequest(const QByteArray& record);
QByteArray snmpClearRequest();

// Class 'Z': 64-byte subject and 256-byte content fields, each ending in a zero.
QByteArray mailRequest(const QString& subject, const QString& content);

// Class 'S': certificate file block (file 0 CA, 1 server certificate, 2 server key), the apply,
// and the password change.
QByteArray certBlockRequest(quint16 file, quint32 block, const QByteArray& data);
QByteArray certApplyRequest();
QByteArray passwordRequest(const QByteArray& passwordUtf8);

// Class 'S': firmware block and the verify request with the lower-case hex SHA-256 digest.
QByteArray firmwareBlockRequest(quint32 block, const QByteArray& data);
QByteArray firmwareVerifyRequest(const QByteArray& sha256Hex);

// Class 'X'.
QByteArray updateQueryRequest(const QByteArray& siteUtf8);
QByteArray updateDownloadRequest(quint16 part, const QByteArray& siteUtf8);
QByteArray updateApplyRequest(bool allParts);

// The query reply: the part count and the vendor text. False when it is shorter than the count.
bool parseUpdateQuery(const QByteArray& info, quint16& parts, QString& vendor);
// The download reply: false with the failing file's name when byte 0 is '0'.
bool downloadSucceeded(const QByteArray& info, QString& failedFile);

// SHA-256 fed piece by piece (OpenSSL's, which uses the processor's SHA instructions).
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void addData(const char* data, qsizetype size);
    // The digest as 64 lower-case hexadecimal characters; ends the computation.
    QByteArray hexResult();

private:
    struct Context;
    Context* ctx;
};

// Overwrites the bytes with zeros before they are released. A buffer shared with another
// array is only let go: its last holder wipes it.
void wipe(QByteArray& bytes);

// The certificate set a renewal installs, read and checked before anything is sent. The server
// key is wiped when the record goes, on every path.
struct RenewalFiles
{
    RenewalFiles() = default;
    RenewalFiles(const RenewalFiles&) = delete;
    RenewalFiles& operator=(const RenewalFiles&) = delete;
    RenewalFiles(RenewalFiles&&) = default;
    RenewalFiles& operator=(RenewalFiles&& other) noexcept
    {
        wipe(svrKey);
        ca = std::move(other.ca);
        svrCert = std::move(other.svrCert);
        svrKey = std::move(other.svrKey);
        return *this;
    }
    ~RenewalFiles() { wipe(svrKey); }

    QByteArray ca, svrCert, svrKey;
};
// Reads the three files; each must exist and hold PEM (CA and server certificate as
// certificates, the key as a private key) and the key must belong to the server certificate.
// False with the "Error" box text naming the file otherwise.
bool readRenewalFiles(const QString& caPath, const QString& svrCertPath, const QString& svrKeyPath,
    RenewalFiles& out, QString& error);

} // namespace maint
