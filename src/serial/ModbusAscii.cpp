#include "serial/ModbusAscii.h"

#include "core/HexDigit.h"

namespace {
const char kHex[] = "0123456789ABCDEF";

// A character that is no digit still gives its low four bits.
int nibble(char c)
{
    const int value = hexDigitValue(char16_t(quint8(c)));
    return value >= 0 ? value : quint8(c) & 0x0F;
}

void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}
quint16 get16(const QByteArray& b, int at)
{
    return quint16(quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8));
}

QByteArray head(ComOperation op)
{
    QByteArray b;
    b.append(char(0x00));
    b.append(char(0x43));
    b.append(char(op));
    return b;
}
// Address, function, operation, the two constants and the object number.
QByteArray head7(ComOperation op, quint16 object)
{
    QByteArray b = head(op);
    b.append(char(0x03));
    b.append(char(0x00));
    put16(b, object);
    return b;
}

QByteArray field(const QByteArray& reply, int at, int size)
{
    return reply.mid(at, size);
}
} // namespace

quint8 modbusLrc(const char* bytes, int length)
{
    quint8 sum = 0;
    for (int i = 0; i < length; ++i)
        sum = quint8(sum + quint8(bytes[i]));
    return quint8(-sum);
}

QByteArray modbusAsciiEncode(const char* bytes, quint16 length)
{
    QByteArray out;
    out.reserve(2 * length + 5);
    out.append(':');
    auto hex = [&out](quint8 v) {
        out.append(kHex[v >> 4]);
        out.append(kHex[v & 0x0F]);
    };
    for (int i = 0; i < length; ++i)
        hex(quint8(bytes[i]));
    hex(modbusLrc(bytes, length));
    out.append("\r\n");
    return out;
}

int hexToBytes(char* buffer, int length)
{
    const int n = length / 2;
    for (int i = 0; i < n; ++i)
        buffer[i] = char((nibble(buffer[2 * i]) << 4) | nibble(buffer[2 * i + 1]));
    return n;
}

int modbusAsciiDecode(QByteArray& line)
{
    const qsizetype len = line.size();
    if (len <= 5 || len % 2 == 0)
        return -1;
    if (line.at(0) != ':' || line.at(len - 2) != '\r' || line.at(len - 1) != '\n')
        return -2;
    QByteArray hex = line.mid(1, len - 3);
    const int k = hexToBytes(hex.data(), int(hex.size()));
    quint8 sum = 0;
    for (int i = 0; i < k; ++i)
        sum = quint8(sum + quint8(hex.at(i)));
    if (sum != 0)
        return -3;
    hex.truncate(k - 1);
    line = hex;
    return 0;
}

QByteArray comConfigHeaderRequest()
{
    return head7(ComOperation::Read, 0);
}

QByteArray comCategoryRequest(quint16 category)
{
    QByteArray b = head7(ComOperation::Read, category);
    b.append(char(SelCategory));
    return b;
}

QByteArray comRequest(ComOperation op, quint16 object, quint8 selector, quint16 subPage,
    quint8 index, const QByteArray& parameters)
{
    QByteArray b = head7(op, object);
    b.append(char(selector));
    put16(b, subPage);
    b.append(char(index));
    b.append(parameters);
    return b;
}

QByteArray comSubCategoryRequest(quint16 position, quint16 sub)
{
    return comRequest(ComOperation::Read, position, SelSubCategory, sub, 0);
}

QByteArray comClassTypeRequest(quint16 position, quint16 sub, quint8 classType)
{
    return comRequest(ComOperation::Read, position, SelSubCategory, sub, classType);
}

QByteArray comSelectCategoryRequest(quint16 categoryId)
{
    return comRequest(ComOperation::Write, categoryId, SelSelectCategory, 0, 0);
}

QByteArray comOptionsRequest(
    quint16 item, quint16 subPage, quint8 index, quint8 language, quint8 piece)
{
    QByteArray p;
    p.append(char(language));
    p.append(char(piece));
    return comRequest(ComOperation::Read, item, SelOptions, subPage, index, p);
}

QByteArray comItemFilePropertyRequest(quint16 item, quint16 subPage, quint8 index, quint16 fileId)
{
    QByteArray p;
    put16(p, fileId);
    return comRequest(ComOperation::Read, item, SelFileProperty, subPage, index, p);
}

QByteArray comWriteItemRequest(quint16 item, quint16 subPage, quint8 index, const QByteArray& value)
{
    return comRequest(ComOperation::Write, item, SelValue, subPage, index, value);
}

QByteArray comFileBlockReadRequest(quint16 category, quint16 fileId, quint32 block)
{
    QByteArray p;
    put16(p, fileId);
    put32(p, block);
    return comRequest(ComOperation::Read, category, SelFileBlock, 0, 0, p);
}

QByteArray comFileBlockWriteRequest(
    quint16 category, quint16 fileId, quint32 block, const QByteArray& data)
{
    QByteArray p;
    put16(p, fileId);
    put32(p, block);
    put16(p, quint16(data.size()));
    p.append(data);
    return comRequest(ComOperation::Write, category, SelFileBlock, 0, 0, p);
}

QByteArray comFilePropertyRequest(quint16 category, quint16 fileId)
{
    QByteArray p;
    put16(p, fileId);
    return comRequest(ComOperation::Read, category, SelFileProperty, 0, 0, p);
}

QByteArray comSaveRequest(bool reboot)
{
    return head(reboot ? ComOperation::SaveReboot : ComOperation::Save);
}

bool parseSetupModeAnswer(const QByteArray& reply, SetupModeAnswer& out)
{
    if (reply.size() < 10 || quint8(reply.at(1)) != 0x11)
        return false;
    out.configVersion = quint8(reply.at(2));
    out.deviceType = quint8(reply.at(3));
    out.mac = reply.mid(4, 6);
    QByteArray name = reply.mid(10);
    const qsizetype nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    out.typeName = name;
    return true;
}

bool parseComConfigHeader(const QByteArray& reply, ComConfigHeader& out)
{
    if (reply.size() != 22)
        return false;
    out.categoryCount = get16(reply, 7);
    out.dioCount = get16(reply, 9);
    out.aioCount = get16(reply, 11);
    out.strCount = get16(reply, 13);
    out.enumCount = get16(reply, 15);
    out.dioItems = quint8(reply.at(17));
    out.aioItems = quint8(reply.at(18));
    out.strItems = quint8(reply.at(19));
    out.enumItems = quint8(reply.at(20));
    out.utf8 = (quint8(reply.at(21)) & 0x80) != 0;
    return true;
}

bool parseComCategory(const QByteArray& reply, ComCategoryReply& out)
{
    if (reply.size() < 115)
        return false;
    out.reserved = get16(reply, 11);
    out.id = get16(reply, 13);
    out.name = field(reply, 15, 48);
    out.nameEn = field(reply, 63, 48);
    out.mainItemCount = get16(reply, 111);
    out.subCategoryCount = get16(reply, 113);
    return true;
}

bool parseComSubCategory(const QByteArray& reply, ComSubCategoryReply& out)
{
    if (reply.size() < 15)
        return false;
    out.classTypeCount = get16(reply, 11);
    out.selectorIndex = get16(reply, 13);
    return true;
}

bool parseComClassType(const QByteArray& reply, ComClassTypeReply& out)
{
    if (reply.size() < 113)
        return false;
    out.itemCount = get16(reply, 11);
    out.id = qint32(quint32(quint8(reply.at(13))) | (quint32(quint8(reply.at(14))) << 8)
        | (quint32(quint8(reply.at(15))) << 16) | (quint32(quint8(reply.at(16))) << 24));
    out.name = field(reply, 17, 48);
    out.nameEn = field(reply, 65, 48);
    return true;
}

ComItemAnswer parseComItemAnswer(const QByteArray& reply)
{
    ComItemAnswer out;
    out.done = comReplyOk(reply);
    out.error = out.done ? 0 : comReplyError(reply);
    if (out.done)
        out.data = comReplyData(reply);
    return out;
}
