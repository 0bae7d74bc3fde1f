#pragma once
// One configuration item, module setting or IO point setting as a device describes it, and the
// pure conversions between its value bytes and what the property grid shows. Both device channels
// (the network session and the serial console) fill the same record.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

enum ConfigItemType : quint8 {
    ItemNone = 0,
    ItemBool = 1,
    ItemU8 = 2,
    ItemS8 = 3,
    ItemU16 = 4,
    ItemS16 = 5,
    ItemU32 = 6,
    ItemS32 = 7,
    ItemFloat = 8,
    ItemString = 9,
    ItemIPv4 = 10,
    ItemIPv6 = 11,
    ItemEnum = 12,
    ItemInfo = 13,
    ItemFile = 14,
    ItemManualIP = 15,
    ItemList = 16,
    ItemSnmpV3Users = 17,
    ItemEmailTest = 18,
    ItemTimeZone = 19,
};

// The fixed item descriptor devices send, before the hidden-flag byte that follows it.
inline constexpr int kItemDescriptorSize = 108;
inline constexpr int kItemNameSize = 48;

// The most value bytes one item write can carry: a frame's INFO holds 2047 bytes, of which a
// sub-page write spends 7 on its head and 1 on the class-type index.
inline constexpr int kMaxItemValueBytes = 2039;

struct ConfigItem
{
    // The descriptor, byte for byte.
    char name[kItemNameSize] = {}; // device encoding, zero-terminated
    char nameEn[kItemNameSize] = {}; // English; the key of the item-name translations
    quint8 type = ItemNone;
    quint8 writable = 0;
    quint16 length = 0; // string: most value bytes; enum: value width (2 or 4, else 1)
    float minValue = 0;
    float maxValue = 0;

    QByteArray options; // enum and list: option entries; info: the text itself
    QByteArray currentValue; // as read from the device
    QByteArray newValue; // to write; filled by the grid when it collects the edits
    QString keyText; // IO point settings only
    quint8 hidden = 0;
    // The reader got no value, or fewer bytes than the type holds: the grid shows an empty cell
    // marked as not read, and the item is never listed as changed.
    bool valueMissing = false;

    QByteArray nameBytes() const; // up to the first zero byte (or all 48 bytes)
    QByteArray nameEnBytes() const;
};

// Fills the descriptor fields from the 108 descriptor bytes; a 109th byte, when present, is the
// hidden flag (any non-zero value hides the item). False when fewer than 108 bytes are given.
bool readItemDescriptor(ConfigItem& item, const QByteArray& bytes);
// The 108 descriptor bytes of an item.
QByteArray itemDescriptorBytes(const ConfigItem& item);

// Stores a value as the reader received it: text values end at their first zero byte, and a
// hidden item (which has no cell) takes the same bytes as its new value, so it counts as changed
// only when something sets another value.
void setReceivedValue(ConfigItem& item, const QByteArray& value);

// Width of an enumeration value: 2 or 4 bytes when `length` says so, else 1.
int enumValueWidth(const ConfigItem& item);

// The bytes a value of the item's type holds at least (0: any number, the text types).
int itemValueWidth(const ConfigItem& item);

// Option text entries: split at CR LF when the text holds one anywhere, else at ";". Empty
// entries count.
QList<QByteArray> splitOptionText(const QByteArray& options);

struct EnumOption
{
    qint32 value = 0;
    QByteArray text; // device encoding
};
// The entries of an enumeration's option text that hold exactly one comma; a value part that is
// no signed 32-bit decimal number counts as 0.
QList<EnumOption> enumOptions(const QByteArray& options);

// Device text: UTF-8 when the device says so, else GBK; ends at the first zero byte.
QString decodeDeviceText(const QByteArray& bytes, bool utf8);
// Encodes text for a device (UTF-8 or GBK), cut to at most maxBytes at a character boundary.
QByteArray encodeDeviceText(const QString& text, bool utf8, int maxBytes = kMaxItemValueBytes);

// Little-endian signed integer of `width` bytes (1, 2 or 4); missing bytes read as zero.
qint32 readLittleEndian(const QByteArray& bytes, int width);
QByteArray writeLittleEndian(qint64 value, int width);

// The shortest decimal text that reads back as the same single-precision value.
QString floatText(float value);

// What the grid shows in a text cell for the types that show their value as text (2 to 11, 13;
// 0 and unknown types show nothing). Values shorter than their width read as zero-padded.
QString itemValueText(const ConfigItem& item, bool utf8);

// The new value for text typed into the cell of a type 2 to 11 item. Numbers are clamped into
// the type's range and then into the item's limits, never wrapped; text that is no number gives
// 0 before clamping. An IPv4 or IPv6 text that is not an address keeps the current value.
QByteArray itemValueFromText(const ConfigItem& item, const QString& text, bool utf8);

// True for the types collectChanges may list: the known value types other than information and
// file, which are never written as items.
bool isWritableValueType(quint8 type);
