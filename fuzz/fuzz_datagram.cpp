// Received discovery datagrams: the session filter, the field readers, search-answer parsing and
// the password-check result, on arbitrary bytes. Every buffer has its exact size so that
// AddressSanitizer sees any read past the datagram.
#include "devicelist/Datagram.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

// The same bytes serve in turn as datagram, search answer, password source and password-check
// reply, so an input needs no layout of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray d(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray sessionTime = d.mid(5, 14);
    // The expected session and time are cut from the datagram itself, since random bytes would
    // hardly ever match separate values. Bytes 34 12 give session 0x1234.
    const quint16 session = d.size() >= 3 ? quint16(quint8(d[1]) | quint8(d[2]) << 8) : 0;
    const bool passes = passesSessionFilter(d, session, sessionTime);
    // One-way check: a datagram of sufficient length may still be refused.
    require(!passes || d.size() >= kMinDatagramSize);

    (void)datagramType(d);
    (void)datagramSequence(d);
    const QByteArray payload = datagramPayload(d);
    require(payload.size() == (d.size() >= kMinDatagramSize ? d.size() - kMinDatagramSize : 0));

    std::array<CertDigest, CertCount> local;
    for (int path = 0; path < 2; ++path) {
        // Fixed address and time keep a failing input reproducible.
        const auto e = parseSearchAnswer(path ? UdpPath::IPv6 : UdpPath::IPv4,
            QHostAddress(QStringLiteral("198.18.0.2")), d, local, 1700000000);
        require(bool(e) == (d.size() >= kMinDatagramSize));
        if (e) {
            require(e->devName.size() <= 40 && e->devSerial.size() <= 40);
            require(e->UID.size() == 16);
            // A 250-byte answer may carry a date text but must leave the device time at 0.
            require(d.size() >= 254 || e->deviceTime == 0);
            require(d.size() >= 246 || e->dateText.isEmpty());
            DeviceEntry stored;
            mergeSearchAnswer(stored, *e);
        }
    }

    AppConfig cfg;
    cfg.password = d.left(50);
    cfg.prevPassword = d.mid(50, 3);
    const PasswordCandidates c = passwordCandidates(cfg);
    DeviceEntry entry;
    // An accepted reply may leave the password empty.
    if (applyPasswordCheckReply(entry, d, c))
        require(entry.password.isEmpty() || c.passwords.contains(entry.password));
    // Must hold even when the input gives fewer than 16 bytes; two candidates make 32.
    require(buildPasswordCheckRequest(d.left(16), c).size() == 16 * c.passwords.size());
    return 0;
}
