// Frame checker and hex decoder on arbitrary received lines, plus the encoder on arbitrary INFO.
// Every buffer is allocated at its exact size so that AddressSanitizer sees any read or write
// past the line.
#include "core/CfgFrame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// An independent digit table for the decoder's results.
int referenceNibble(unsigned char c)
{
    static const char lower[] = "0123456789abcdef";
    static const char upper[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        if (c == static_cast<unsigned char>(lower[i]) || c == static_cast<unsigned char>(upper[i]))
            return i;
    }
    return 0;
}

bool isUpperHex(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

std::unique_ptr<char[]> copyOf(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> p(new char[size ? size : 1]);
    if (size)
        std::memcpy(p.get(), data, size);
    return p;
}

quint32 refusals(const CfgFrameStats& s)
{
    return s.checksumErrors + s.badStart + s.lengthChecksumErrors + s.unclassifiedReplies;
}

void fuzzDecoder(const uint8_t* data, size_t size)
{
    auto buffer = copyOf(data, size);
    hexToBin(buffer.get(), quint16(size));
    for (size_t i = 0; i < size / 2; ++i) {
        const int want = (referenceNibble(data[2 * i]) << 4) | referenceNibble(data[2 * i + 1]);
        require(static_cast<unsigned char>(buffer[i]) == want);
    }
    if (size % 2)
        require(buffer[size - 1] == char(data[size - 1]));
}

void fuzzChecker(const uint8_t* data, size_t size)
{
    auto line = copyOf(data, size);
    CfgFrameStats stats;
    const int n = checkCfgFrame(line.get(), quint16(size), stats);
    if (n < 0) {
        require(refusals(stats) == 1 && stats.unclassifiedReplies == 0);
        return;
    }
    require(refusals(stats) == 0);
    require(n <= kCfgFrameMaxInfo && size == size_t(2 * n + kCfgFrameMinLine));
    hexToBin(line.get() + 13, quint16(2 * n));

    // Upper-case hex decodes losslessly, so encoding what was read must give the line back.
    bool canonical = true;
    for (size_t i = 1; i < size; ++i)
        canonical = canonical && isUpperHex(data[i]);
    if (!canonical)
        return;
    CfgFrameHeader h;
    h.VER = quint8(line[1]);
    h.ADR = quint8(line[2]);
    h.CID1 = quint8(line[3]);
    h.CID2 = quint8(line[4]);
    const size_t frameSize = size + 1;
    std::unique_ptr<char[]> frame(new char[frameSize + 1]);
    require(h.encodeCfgFrame(line.get() + 13, quint16(n), frame.get(), qsizetype(frameSize + 1))
        == int(frameSize));
    require(std::memcmp(frame.get(), data, size) == 0 && frame[size] == '\r');
    require(h.LENGTH == ((quint8(line[5]) << 8) | quint8(line[6])));
}

// The first four bytes are the header, the rest INFO.
void fuzzEncoder(const uint8_t* data, size_t size)
{
    if (size < 4)
        return;
    CfgFrameHeader h;
    h.VER = data[0];
    h.ADR = data[1];
    h.CID1 = data[2];
    h.CID2 = data[3];
    const size_t n = size - 4;
    const size_t bufferSize = 2 * n + kCfgFrameOverhead + 1;
    std::unique_ptr<char[]> frame(new char[bufferSize]);
    const int sent = h.encodeCfgFrame(data + 4, quint16(n), frame.get(), qsizetype(bufferSize));
    if (n > kCfgFrameMaxInfo) {
        require(sent == -1);
        return;
    }
    require(sent == int(bufferSize - 1) && frame[sent] == '\0' && frame[sent - 1] == '\r');

    CfgFrameStats stats;
    require(checkCfgFrame(frame.get(), quint16(sent - 1), stats) == int(n));
    hexToBin(frame.get() + 13, quint16(2 * n));
    require(quint8(frame[1]) == h.VER && quint8(frame[2]) == h.ADR && quint8(frame[3]) == h.CID1
        && quint8(frame[4]) == h.CID2);
    require(n == 0 || std::memcmp(frame.get() + 13, data + 4, n) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The checker's count is 16-bit; no real line comes near that.
    if (size > 0xFFFF)
        return -1;
    fuzzDecoder(data, size);
    fuzzChecker(data, size);
    fuzzEncoder(data, size);
    return 0;
}
