// The bus-module exchanges of the session with every request answered from the input: the
// module list and information records, the module item channel (count, descriptors, option
// pieces, values, writes) and the IO value texts. The first byte says whether the device's texts
// are UTF-8; the replies follow.
#include "SessionFeed.h"
#include "core/Logging.h"
#include "session/ModuleItemChannel.h"
#include "session/SessionModules.h"

#include <QCoreApplication>

namespace {

// Cuts the device's item count, so one input cannot ask for up to 65535 items per module.
constexpr int kMaxItemsRead = 16;
// Ends the piece loop even when no reply carries the last-piece mark.
constexpr int kMaxPieces = 19;

// Positions count from 0 here while item addresses count from 1, hence the i - 1 of the callers.
void checkFailureTexts(ModuleItemChannel& channel, ItemReadStep step, int position)
{
    const ItemFailureTexts t = channel.readFailureTexts(step, position);
    require(!t.phrase.isEmpty() && !t.noReturn.isEmpty() && !t.errorCode.isEmpty());
}

// Runs each item through descriptor, option pieces, value and write-back. A failed descriptor or
// value skips to the next item; a failed piece only ends the option text, and the value is still
// read.
void readModuleItems(SessionFeed& feed, quint8 address, bool utf8)
{
    ModuleItemChannel channel(feed.request());
    channel.address = address;
    const ItemReply count = channel.readItemCount();
    if (!count.isOk() || count.data.size() < 2) {
        checkFailureTexts(channel, ItemReadStep::Descriptor, 0);
        return;
    }
    // The mask keeps the count in 0 to 65535 before the cap: 20 becomes 16, and 0 skips the loop.
    const int items = std::min(readLittleEndian(count.data, 2) & 0xFFFF, kMaxItemsRead);
    for (int i = 1; i <= items; ++i) {
        const ItemAddress at { quint16(i), 0, 0 };
        ItemReply r = channel.readDescriptor(at);
        if (!r.isOk() || r.data.size() < kItemDescriptorSize + 1) {
            checkFailureTexts(channel, ItemReadStep::Descriptor, i - 1);
            continue;
        }
        // Exactly the descriptor and a hidden flag that never hides.
        require(r.data.size() == kItemDescriptorSize + 1 && r.data.back() == '\0');
        ConfigItem item;
        require(readItemDescriptor(item, r.data));
        require(item.hidden == 0);
        for (int piece = 1; piece <= kMaxPieces; ++piece) {
            r = channel.readOptionPiece(at, 0, quint8(piece));
            if (!r.isOk() || r.data.size() < 2)
                break;
            // Byte 1 equal to 1 marks the last piece and the text starts at byte 2, so 01 01 41 42
            // appends "AB" and ends the loop. A two-byte reply adds nothing.
            item.options += r.data.mid(2);
            if (quint8(r.data[1]) == 1)
                break;
        }
        (void)enumOptions(item.options);
        r = channel.readValue(at);
        if (!r.isOk()) {
            checkFailureTexts(channel, ItemReadStep::Value, i - 1);
            continue;
        }
        setReceivedValue(item, r.data);
        (void)itemValueText(item, utf8);
        channel.writeItem(at, item.currentValue);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return startCoreFuzzer(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    // Only the lowest bit counts: 0x03 selects UTF-8, 0x02 does not.
    const bool utf8 = feed.byte() & 1;

    // The list, then the record of every address on it.
    const SessionReply list = feed.answer(session::moduleListRequest());
    ModuleMap modules;
    // The addresses start at byte 6, so a reply of exactly six bytes is a valid empty list.
    if (list.outcome == SessionReply::Success && list.info.size() >= 6) {
        for (const char byte : list.info.mid(6)) {
            const quint8 address = quint8(byte);
            // Address 0 belongs to the main unit. A repeated address is skipped only once its
            // record was stored; after a failed decode it is requested again.
            if (address == 0 || modules.contains(address))
                continue;
            const SessionReply r = feed.answer(session::moduleInfoRequest(address));
            ModuleInfo m;
            const bool decoded = r.outcome == SessionReply::Success
                && session::decodeModuleInfo(r.info, address, utf8, m);
            // Holds in both directions: a long enough record must decode, and a shorter one must
            // be refused.
            require(decoded
                == (r.outcome == SessionReply::Success
                    && r.info.size() >= session::kModuleInfoMinSize));
            if (!decoded)
                continue;
            require(m.address == address && !m.name.contains(QChar::Null));
            for (int kind = 0; kind < 4; ++kind)
                (void)m.pointCount(kind);
            modules.insert(address, m);
        }
    }

    for (const ModuleInfo& m : std::as_const(modules)) {
        readModuleItems(feed, m.address, utf8);
        for (int kind = 0; kind < 4; ++kind) {
            // The point count is capped before it is narrowed to one byte.
            const SessionReply r = feed.answer(session::ioValueRequest(m.address, quint8(kind), 1,
                quint8(std::min<int>(m.pointCount(kind), session::kMaxIoPointsPerRequest))));
            if (r.outcome == SessionReply::Success)
                (void)session::decodeIoText(r.info.mid(6), utf8);
        }
        // Tested after the work, so the first module is exercised even when the input has run out.
        if (feed.atEnd())
            break;
    }
    return 0;
}
