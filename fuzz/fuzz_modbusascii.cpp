// The Modbus-ASCII line decoder and the serial reply parsers on arbitrary bytes: the input once as
// a received line, once as the message of a frame encoded and decoded again, and once as a reply
// handed straight to every parser. Every buffer has its exact size so that AddressSanitizer sees
// any read past it.
#include "serial/ModbusAscii.h"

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

bool isUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Detached copy: QByteArray::fromRawData would share the fuzzer's buffer.
QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void parseAll(const QByteArray& reply)
{
    SetupModeAnswer setup;
    if (parseSetupModeAnswer(reply, setup)) {
        require(reply.size() >= 10 && setup.mac.size() == 6);
        require(!setup.typeName.contains('\0') && setup.typeName.size() <= reply.size() - 10);
    }
    ComConfigHeader header;
    require(parseComConfigHeader(reply, header) == (reply.size() == 22));
    ComCategoryReply category;
    if (parseComCategory(reply, category))
        require(category.name.size() == 48 && category.nameEn.size() == 48);
    ComSubCategoryReply sub;
    require(parseComSubCategory(reply, sub) == (reply.size() >= 15));
    ComClassTypeReply classType;
    if (parseComClassType(reply, classType))
        require(classType.name.size() == 48 && classType.nameEn.size() == 48);
    require(comReplyOk(reply) == (reply.size() > 1 && quint8(reply.at(1)) == 0x43));
    const int error = comReplyError(reply);
    require(error >= -128 && error <= 127);
    require(comReplyData(reply).size() == qMax<qsizetype>(0, reply.size() - 11));
}

void fuzzLine(const uint8_t* data, size_t size)
{
    QByteArray line = bytesOf(data, size);
    const int result = modbusAsciiDecode(line);
    if (result < 0) {
        require(result >= -3 && line == bytesOf(data, size));
        return;
    }
    require(result == 0 && size >= 7 && size % 2 == 1);
    require(line.size() == qsizetype((size - 3) / 2 - 1));
    parseAll(line);

    // Upper-case digits decode losslessly, so encoding what was read gives the line back.
    for (size_t i = 1; i + 2 < size; ++i)
        if (!isUpperHex(char(data[i])))
            return;
    require(modbusAsciiEncode(line) == bytesOf(data, size));
}

void fuzzMessage(const uint8_t* data, size_t size)
{
    if (size > 0xFFFF)
        return;
    QByteArray frame = modbusAsciiEncode(reinterpret_cast<const char*>(data), quint16(size));
    require(frame.size() == qsizetype(2 * size + 5));
    if (size == 0)
        return; // the LRC alone is a line of 5 characters, which the decoder refuses
    require(modbusAsciiDecode(frame) == 0 && frame == bytesOf(data, size));
}

void fuzzHexPairs(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> buffer(new char[size ? size : 1]);
    if (size)
        std::memcpy(buffer.get(), data, size);
    require(hexToBytes(buffer.get(), int(size)) == int(size / 2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0xFFFF)
        return -1;
    fuzzLine(data, size);
    fuzzMessage(data, size);
    fuzzHexPairs(data, size);
    parseAll(bytesOf(data, size));
    return 0;
}
