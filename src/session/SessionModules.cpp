/*
 * Builds the requests about the modules and decodes their information into ModuleInfo records.
 * Every request starts with head6() or head7(), which put the device in group 0x05. The main unit
 * gets its record from DevInfo instead of a module reply, so callers can treat it like any other
 * module.
 */
#include "session/SessionModules.h"

#include "core/TextCodec.h"
#include "session/SessionTransport.h"

namespace {

QByteArray head6(quint8 access, quint16 index, quint8 op)
{
    QByteArray h(6, '\0');
    h[0] = char(access);
    h[1] = char(0x04);
    h[2] = char(0x05);
    h[3] = char(index & 0xFF);
    h[4] = char(index >> 8);
    h[5] = char(op);
    return h;
}

// The head6() layout with byte 1 changed to 0x05 and `sub` added as byte 6.
QByteArray head7(quint8 access, quint16 index, quint8 op, quint8 sub)
{
    QByteArray h = head6(access, index, op);
    h[1] = char(0x05);
    h.append(char(sub));
    return h;
}

// The casts stop a byte above 0x7F from being sign-extended: 90 01 gives 0x0190 = 400. The caller
// must make sure that at + 1 lies inside the array.
quint16 u16At(const QByteArray& b, int at)
{
    return quint16(quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8));
}

} // namespace

// The kind order 0 DIO, 1 AIO, 2 Str, 3 Enum must match settingCount(). Any other kind has 0
// points.
quint16 ModuleInfo::pointCount(int kind) const
{
    switch (kind) {
    case 0:
        return dioCount;
    case 1:
        return aioCount;
    case 2:
        return strCount;
    case 3:
        return enumCount;
    }
    return 0;
}

quint8 ModuleInfo::settingCount(int kind) const
{
    switch (kind) {
    case 0:
        return dioItems;
    case 1:
        return aioItems;
    case 2:
        return strItems;
    case 3:
        return enumItems;
    }
    return 0;
}

namespace session {

QByteArray moduleListRequest()
{
    return head6(0x00, 0, 0x03);
}

// Same operation as moduleListRequest(), but the address goes into the sub byte and the index
// stays 0; the other module requests carry the address as index.
QByteArray moduleInfoRequest(quint8 address)
{
    return head7(0x00, 0, 0x03, address);
}

QByteArray moduleRestoreRequest(quint8 address)
{
    return head6(0x00, address, 0x04);
}

QByteArray moduleRestartRequest(quint8 address)
{
    return head6(0x00, address, 0x05);
}

QByteArray moduleItemCountRequest(quint8 address)
{
    return head6(0x00, address, 0x08);
}

QByteArray moduleDescriptorRequest(quint8 address, quint8 item)
{
    return head7(0x00, address, 0x01, item);
}

QByteArray moduleOptionRequest(quint8 address, quint8 item, quint8 language, quint8 piece)
{
    QByteArray r = head7(0x00, address, 0x02, item);
    r.append(char(language));
    r.append(char(piece));
    return r;
}

QByteArray moduleValueRequest(quint8 address, quint8 item)
{
    return head7(0x00, address, 0x00, item);
}

QByteArray moduleWriteRequest(quint8 address, quint8 item, const QByteArray& value)
{
    return head7(0x01, address, 0x00, item) + value;
}

// Appends kind, first point (low byte first) and count at offsets 6 to 9. One request can ask for
// at most 255 points.
QByteArray ioValueRequest(quint16 address, quint8 kind, quint16 first, quint8 count)
{
    QByteArray r = head6(0x00, address, 0x06);
    r.append(char(kind));
    r.append(char(first & 0xFF));
    r.append(char(first >> 8));
    r.append(char(count));
    return r;
}

ModuleInfo mainUnitRecord(const DevInfo& info, bool chineseTexts)
{
    ModuleInfo m;
    m.address = 0;
    m.running = 1;
    m.readAllSupported = 1;
    m.dioCount = info.dioCount;
    m.aioCount = info.aioCount;
    m.strCount = info.strCount;
    m.enumCount = info.enumCount;
    m.dioItems = info.dioItems;
    m.aioItems = info.aioItems;
    m.strItems = info.strItems;
    m.enumItems = info.enumItems;
    m.name = chineseTexts ? QString::fromUtf8("本机") : QStringLiteral("Device");
    return m;
}

bool decodeModuleInfo(const QByteArray& info, quint8 address, bool utf8Texts, ModuleInfo& out)
{
    // Byte 20 is the last fixed one read below and at() does not tolerate a short array, so this
    // check must come first. `out` stays untouched on false.
    if (info.size() < kModuleInfoMinSize)
        return false;
    ModuleInfo m;
    m.address = address;
    m.running = quint8(info.at(7));
    m.readAllSupported = quint8(info.at(8));
    // From here each kind takes three bytes, a 16-bit point count and a setting count: kind k
    // starts at 9 + 3k, so Enum (3) starts at 18.
    m.dioCount = u16At(info, 9);
    m.dioItems = quint8(info.at(11));
    m.aioCount = u16At(info, 12);
    m.aioItems = quint8(info.at(14));
    m.strCount = u16At(info, 15);
    m.strItems = quint8(info.at(17));
    m.enumCount = u16At(info, 18);
    m.enumItems = quint8(info.at(20));
    QByteArray name = info.mid(kModuleInfoMinSize);
    const qsizetype zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    m.name = utf8Texts ? QString::fromUtf8(name) : QString::fromUtf8(ansiToUtf8(name));
    out = m;
    return true;
}

// Unlike the module name above, the data is not cut at a zero byte here.
QString decodeIoText(const QByteArray& data, bool utf8Texts)
{
    return utf8Texts ? QString::fromUtf8(data) : QString::fromUtf8(ansiToUtf8(data));
}

} // namespace session
