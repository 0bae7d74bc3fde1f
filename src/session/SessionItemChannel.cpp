/*
 * Builds the device's item, file and control requests and turns session replies into what the
 * configuration pages take. Request builders start from one shared 6-byte head and append their
 * own fields, low byte first. The file functions loop over the request function handed to them and
 * stop at the first failure with a text for the user. SessionItemChannel handles single items: a
 * method builds a request, ask() sends it through hooks.request and itemReplyOf() drops the head
 * in front of the data. The channel keeps no state but its hooks.
 */
#include "session/SessionItemChannel.h"

#include "core/Logging.h"
#include "core/TextCodec.h"
#include "editors/ConfigItem.h"

#include <QCoreApplication>

namespace session {

namespace {

// The texts belong to the session dialog's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};

constexpr quint8 kRead = 0x00;
constexpr quint8 kWrite = 0x01;
constexpr quint8 kOpFileInfo = 0x03;
constexpr quint8 kOpFileBlock = 0x04;
// Length of what head() builds; the data of the file replies is taken from this offset too.
constexpr int kHead = 6;

// Byte order: access, 0x04, group, index low, index high, operation. Index 0x0102 goes out as 02
// 01. itemRequest() overwrites byte 1, so that position must not move.
QByteArray head(quint8 access, quint16 index, quint8 operation)
{
    QByteArray info;
    info.append(char(access));
    info.append(char(0x04));
    info.append(char(0x00)); // group: the device
    info.append(char(index & 0xFF));
    info.append(char(index >> 8));
    info.append(char(operation));
    return info;
}

void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// The low half goes first: 0x00012345 becomes 45 23 01 00.
void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A file request's failure; %1 the file id.
QString fileFailure(
    const char* phrase, const char* noReply, const char* refused, const SessionReply& r, quint16 id)
{
    // tr() gets variables here, so callers mark their literals with QT_TRANSLATE_NOOP for the
    // translation tools to find. Each arg() fills the lowest placeholder left: the id becomes %1,
    // then the code %2.
    return requestFailureText(r, Texts::tr(phrase).arg(id), Texts::tr(noReply).arg(id),
        Texts::tr(refused).arg(id).arg(r.code), kHead);
}

} // namespace

QByteArray selectCategoryRequest(quint16 id)
{
    return head(kWrite, id, 0x09);
}

QByteArray itemRequest(quint8 access, quint8 operation, const ItemAddress& at)
{
    QByteArray info = head(access, at.item, operation);
    // A sub page changes byte 1 and adds two bytes, so fields a caller appends start at offset 8
    // instead of 6.
    if (at.subPage > 0) {
        info[1] = char(0x05);
        info.append(char(quint8(at.subPage)));
        info.append(char(at.classType));
    }
    return info;
}

// Differs from saveAndRebootRequest() in the access byte alone: 3 here, 2 there.
QByteArray saveRequest()
{
    return head(0x03, 0, 0x00);
}

QByteArray saveAndRebootRequest()
{
    return head(0x02, 0, 0x00);
}

QByteArray systemRebootRequest()
{
    return head(kWrite, 0, 0x0B);
}

QByteArray blinkRequest(bool start)
{
    QByteArray info = head(kWrite, 0, 0x07);
    info.append(char(start ? 1 : 0));
    return info;
}

QByteArray fileBlockReadRequest(quint16 category, quint16 fileId, quint32 block)
{
    QByteArray info = head(kRead, category, kOpFileBlock);
    put16(info, fileId);
    put32(info, block);
    return info;
}

// The data starts at offset 14: head 6, file id 2, block number 4, length 2. The length field has
// 16 bits, so one block must stay below 65536 bytes.
QByteArray fileBlockWriteRequest(
    quint16 category, quint16 fileId, quint32 block, const QByteArray& data)
{
    QByteArray info = head(kWrite, category, kOpFileBlock);
    put16(info, fileId);
    put32(info, block);
    put16(info, quint32(data.size()));
    info.append(data);
    return info;
}

QByteArray fileInfoRequest(quint16 category, quint16 fileId)
{
    QByteArray info = head(kRead, category, kOpFileInfo);
    put16(info, fileId);
    return info;
}

bool readFileBlocks(const SessionRequest& request, quint16 category, quint16 fileId, quint32 size,
    QByteArray& out, QString& error, const FileProgress& progress)
{
    out.clear();
    error.clear();
    // Must come before the block count: size - 1 would wrap for 0 and ask for 8388608 blocks.
    if (size == 0)
        return true;
    // Rounds up to 512-byte blocks: 1024 bytes give (1023 >> 9) + 1 = 2, 1025 bytes give 3.
    const quint32 blocks = ((size - 1) >> 9) + 1;
    for (quint32 b = 0; b < blocks; ++b) {
        const SessionReply r = request(fileBlockReadRequest(category, fileId, b), kFileTimeoutMs);
        if (!replyHolds(r, kHead)) {
            error = fileFailure(QT_TRANSLATE_NOOP("DevNetConfig", "Read configure file(%1)"),
                QT_TRANSLATE_NOOP("DevNetConfig", "Read configure file(%1) no return."),
                QT_TRANSLATE_NOOP("DevNetConfig", "Read configure file(%1) return error code %2."),
                r, fileId);
            return false;
        }
        const QByteArray data = r.info.mid(kHead);
        // Appended before the length check below, so after that failure `out` ends with the short
        // block.
        out.append(data);
        // Counts whole blocks, so the last call can pass the file size: 1300 bytes end at 1536.
        // The cast comes before the product because 8388608 blocks of 512 bytes no longer fit in
        // 32 bits.
        if (progress)
            progress(qint64(b + 1) * kFileBlockSize);
        // A short block before the last would shift every later one: the file is not whole.
        if (b + 1 < blocks && data.size() < kFileBlockSize) {
            error = Texts::tr("Read configure file(%1) block %2 holds %3 bytes, 512 expected.")
                        .arg(fileId)
                        .arg(b)
                        .arg(data.size());
            return false;
        }
    }
    // A device may hold less than the item says: what arrived is the file, and the file
    // dialog says how much of the size it is.
    out.truncate(qsizetype(size));
    return true;
}

bool writeFileBlocks(const SessionRequest& request, quint16 category, quint16 fileId,
    const QByteArray& content, QString& error, const FileProgress& progress)
{
    error.clear();
    quint32 block = 0;
    // Offset and block number advance together, and mid() hands out just the rest at the end: 1300
    // bytes go as 512, 512 and 276. Empty content sends nothing and succeeds.
    for (qsizetype at = 0; at < content.size(); at += kFileBlockSize, ++block) {
        const SessionReply r = request(
            fileBlockWriteRequest(category, fileId, block, content.mid(at, kFileBlockSize)),
            kFileTimeoutMs);
        // Success alone is enough here; unlike the reads, nothing is taken from the reply's bytes.
        if (r.outcome != SessionReply::Success) {
            error = fileFailure(QT_TRANSLATE_NOOP("DevNetConfig", "Read configure file(%1)"),
                QT_TRANSLATE_NOOP("DevNetConfig", "Read configure file(%1) no return."),
                QT_TRANSLATE_NOOP("DevNetConfig", "Read configure file(%1) return error code %2."),
                r, fileId);
            return false;
        }
        if (progress)
            progress(qint64(block + 1) * kFileBlockSize);
    }
    return true;
}

bool readFileInfo(const SessionRequest& request, quint16 category, quint16 fileId, bool utf8,
    QString& text, QString& error)
{
    text.clear();
    error.clear();
    const SessionReply r = request(fileInfoRequest(category, fileId), kFileTimeoutMs);
    if (!replyHolds(r, kHead)) {
        error = fileFailure(QT_TRANSLATE_NOOP("DevNetConfig", "Read file(%1) info"),
            QT_TRANSLATE_NOOP("DevNetConfig", "Read file(%1) info no return."),
            QT_TRANSLATE_NOOP("DevNetConfig", "Read file(%1) info return error code %2."), r,
            fileId);
        return false;
    }
    const QByteArray bytes = r.info.mid(kHead);
    text = utf8 ? QString::fromUtf8(bytes) : gbkToQString(bytes);
    return true;
}

} // namespace session

SessionItemChannel::SessionItemChannel(Hooks h)
    : hooks(std::move(h))
{ }

ItemChannelRules SessionItemChannel::rules()
{
    ItemChannelRules r;
    r.numberBase = 0;
    r.failurePolicy = ItemChannelRules::StopWithBox;
    r.commitAfterCleanWrite = true;
    r.translatedTitles = true;
    r.networkMode = 1;
    r.textContext = "DevNetConfig";
    return r;
}

bool SessionItemChannel::beginSequence()
{
    return !hooks.begin || hooks.begin();
}

void SessionItemChannel::endSequence()
{
    if (hooks.end)
        hooks.end();
}

// hooks.request is called without a check and must be set; the other three hooks may be empty.
ItemReply SessionItemChannel::ask(const QByteArray& info, int headSize)
{
    return itemReplyOf(hooks.request(info, session::kItemTimeoutMs), headSize);
}

ItemReply itemReplyOf(const SessionReply& r, int headSize)
{
    switch (r.outcome) {
    case SessionReply::Success: {
        // A reply too short for what the pages read is theirs to word; so is one without even
        // the head (its data then empty).
        ItemReply out = ItemReply::ok(r.info.mid(headSize));
        out.dataOffset = headSize;
        // Tells a reply cut inside its head from one that merely has no data: 4 bytes with a
        // 7-byte head give empty data and replySize 4.
        if (r.info.size() < headSize)
            out.replySize = int(r.info.size());
        return out;
    }
    case SessionReply::ErrorCode:
        return ItemReply::refused(r.code);
    case SessionReply::Refused:
        return ItemReply::notSent(r.refusal);
    case SessionReply::NoReply:
        break;
    }
    // A refusal text on a NoReply outcome marks a wait that was cut short; without one the time
    // simply ran out.
    return r.refusal.isEmpty() ? ItemReply::noReply() : ItemReply::cutOff(r.refusal);
}

ItemReply SessionItemChannel::selectCategory(quint16 id)
{
    // The confirmed id is the reply's (u16 after the head); the pages judge a short one.
    return ask(session::selectCategoryRequest(id), 6);
}

// The reply's head is one byte longer on a sub page, so a wrong head size would shift every field
// the pages read.
ItemReply SessionItemChannel::readDescriptor(const ItemAddress& at)
{
    return ask(session::itemRequest(0x00, 0x01, at), at.subPage > 0 ? 7 : 6);
}

ItemReply SessionItemChannel::readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece)
{
    QByteArray info = session::itemRequest(0x00, 0x02, at);
    info.append(char(language));
    info.append(char(piece));
    return ask(info, at.subPage > 0 ? 7 : 6);
}

ItemReply SessionItemChannel::readValue(const ItemAddress& at)
{
    return ask(session::itemRequest(0x00, 0x00, at), at.subPage > 0 ? 7 : 6);
}

ItemReply SessionItemChannel::readFileInfo(const ItemAddress& at, quint16 fileId)
{
    QByteArray info = session::itemRequest(0x00, 0x03, at);
    info.append(char(fileId & 0xFF));
    info.append(char(fileId >> 8));
    return ask(info, at.subPage > 0 ? 7 : 6);
}

// Head size 0 hands the whole reply on as data, and no reply can then count as shorter than its
// head.
ItemReply SessionItemChannel::writeItem(const ItemAddress& at, const QByteArray& value)
{
    return ask(session::itemRequest(0x01, 0x00, at) + value, 0);
}

void SessionItemChannel::report(const QString& text, const QString& title)
{
    if (hooks.report)
        hooks.report(text, title);
}
