#pragma once
// The serial configuration channel: Modbus-ASCII frames (":" hex bytes, LRC, CR LF) carrying
// function 0x43 requests, and the parsers of the device's replies. Pure functions from bytes to
// records and back; nothing here knows the port.

#include <QByteArray>
#include <QtGlobal>

// The frame of n message bytes: ":" + 2n upper-case hex digits + 2 LRC digits + CR LF.
QByteArray modbusAsciiEncode(const char* bytes, quint16 length);
inline QByteArray modbusAsciiEncode(const QByteArray& message)
{
    return modbusAsciiEncode(message.constData(), quint16(qMin<qsizetype>(message.size(), 0xFFFF)));
}
// 0 with `line` replaced by the message bytes (LRC dropped); -1 for a line of 5 characters or
// fewer or of even length; -2 without the leading ":" or the final CR LF; -3 on an LRC mismatch.
// A negative result leaves `line` as it was.
int modbusAsciiDecode(QByteArray& line);
// Converts length / 2 character pairs in place into bytes at the start of buffer. Non-hex
// characters give the low four bits of their code. Returns length / 2.
int hexToBytes(char* buffer, int length);

// The LRC: two's complement of the 8-bit sum.
quint8 modbusLrc(const char* bytes, int length);

enum class ComOperation : quint8 { Read = 0, Write = 1, SaveReboot = 2, Save = 3 };

enum ComSelector : quint8 {
    SelValue = 0x00,
    SelDescriptor = 0x01,
    SelOptions = 0x02,
    SelFileProperty = 0x03,
    SelFileBlock = 0x04,
    SelSubCategory = 0xFD,
    SelSelectCategory = 0xFE,
    SelCategory = 0xFF,
};

// Request message bytes (before framing). Numbers are little-endian.
QByteArray comConfigHeaderRequest(); // 7 bytes
QByteArray comCategoryRequest(quint16 category); // 8 bytes
QByteArray comSubCategoryRequest(quint16 position, quint16 sub);
QByteArray comClassTypeRequest(quint16 position, quint16 sub, quint8 classType);
QByteArray comSelectCategoryRequest(quint16 categoryId);
// An 11-byte head with op/object/selector/sub page/index, then the parameters.
QByteArray comRequest(ComOperation op, quint16 object, quint8 selector, quint16 subPage,
    quint8 index, const QByteArray& parameters = QByteArray());
QByteArray comOptionsRequest(
    quint16 item, quint16 subPage, quint8 index, quint8 language, quint8 piece);
QByteArray comItemFilePropertyRequest(quint16 item, quint16 subPage, quint8 index, quint16 fileId);
QByteArray comWriteItemRequest(
    quint16 item, quint16 subPage, quint8 index, const QByteArray& value);
QByteArray comFileBlockReadRequest(quint16 category, quint16 fileId, quint32 block);
QByteArray comFileBlockWriteRequest(
    quint16 category, quint16 fileId, quint32 block, const QByteArray& data);
QByteArray comFilePropertyRequest(quint16 category, quint16 fileId);
QByteArray comSaveRequest(bool reboot); // 3 bytes

// Reply records. Each parser returns false when the reply is too short for its layout.
struct SetupModeAnswer
{
    quint8 configVersion = 0;
    quint8 deviceType = 0;
    QByteArray mac; // 6 bytes
    QByteArray typeName; // up to the first NUL
};
// A setup answer: at least 10 bytes with function byte 0x11.
bool parseSetupModeAnswer(const QByteArray& reply, SetupModeAnswer& out);

struct ComConfigHeader
{
    quint16 categoryCount = 0;
    quint16 dioCount = 0, aioCount = 0, strCount = 0, enumCount = 0;
    quint8 dioItems = 0, aioItems = 0, strItems = 0, enumItems = 0;
    bool utf8 = false;
};
// Exactly 22 bytes.
bool parseComConfigHeader(const QByteArray& reply, ComConfigHeader& out);

struct ComCategoryReply
{
    quint16 reserved = 0;
    quint16 id = 0;
    QByteArray name, nameEn; // 48 bytes each, NUL-padded
    quint16 mainItemCount = 0;
    quint16 subCategoryCount = 0;
};
bool parseComCategory(const QByteArray& reply, ComCategoryReply& out); // >= 115 bytes

struct ComSubCategoryReply
{
    quint16 classTypeCount = 0;
    quint16 selectorIndex = 0;
};
bool parseComSubCategory(const QByteArray& reply, ComSubCategoryReply& out); // >= 15 bytes

struct ComClassTypeReply
{
    quint16 itemCount = 0;
    qint32 id = 0;
    QByteArray name, nameEn;
};
bool parseComClassType(const QByteArray& reply, ComClassTypeReply& out); // >= 113 bytes

// An answer to an item, selection, write, save or file command: function byte 0x43 says the
// device did it (otherwise byte 2 is its error code, signed); the data start at byte 11.
struct ComItemAnswer
{
    bool done = false;
    int error = 0;
    QByteArray data;
};
ComItemAnswer parseComItemAnswer(const QByteArray& reply);

// Function byte 0x43: the device reports success.
inline bool comReplyOk(const QByteArray& reply)
{
    return reply.size() > 1 && quint8(reply.at(1)) == 0x43;
}
// The device's error code (byte 2, signed).
inline int comReplyError(const QByteArray& reply)
{
    return reply.size() > 2 ? int(qint8(reply.at(2))) : 0;
}
// Reply data from offset 11 (empty for a shorter reply).
inline QByteArray comReplyData(const QByteArray& reply)
{
    return reply.mid(11);
}
