#include "session/ModuleItemChannel.h"

#include "core/PromptService.h"
#include "editors/ConfigItem.h"
#include "session/SessionModules.h"

#include <QCoreApplication>

namespace {

QString tr(const char* source)
{
    return QCoreApplication::translate("DevNetConfig", source);
}

constexpr int kCountReplySize = 8;
constexpr int kDescriptorReplySize = 7 + kItemDescriptorSize;
constexpr int kPieceReplySize = 9;
constexpr int kValueReplySize = 7;

} // namespace

ModuleItemChannel::ModuleItemChannel(SessionRequest request)
    : request(std::move(request))
{ }

ItemChannelRules ModuleItemChannel::rules()
{
    ItemChannelRules r;
    r.numberBase = 1;
    r.failurePolicy = ItemChannelRules::StopWithBox;
    r.commitAfterCleanWrite = false;
    r.translatedTitles = true;
    r.networkMode = 1;
    r.textContext = "DevNetConfig";
    r.readFileInfo = false;
    r.keepPartialRead = false;
    return r;
}

ItemReply ModuleItemChannel::exchange(const QByteArray& info, int minSize, int dataFrom)
{
    const SessionReply r = request(info, session::kModuleItemTimeoutMs);
    switch (r.outcome) {
    case SessionReply::Success:
        if (r.info.size() < minSize)
            return ItemReply::noReply();
        return ItemReply::ok(r.info.mid(dataFrom));
    case SessionReply::ErrorCode:
        return ItemReply::refused(r.code);
    case SessionReply::NoReply:
    case SessionReply::Refused:
        break;
    }
    return ItemReply::noReply();
}

ItemReply ModuleItemChannel::readItemCount()
{
    return exchange(session::moduleItemCountRequest(address), kCountReplySize, 6);
}

ItemReply ModuleItemChannel::selectCategory(quint16 id)
{
    // A module has no categories.
    return ItemReply::ok(QByteArray(1, char(id & 0xFF)) + char(id >> 8));
}

ItemReply ModuleItemChannel::readDescriptor(const ItemAddress& at)
{
    ItemReply r = exchange(
        session::moduleDescriptorRequest(address, quint8(at.item)), kDescriptorReplySize, 7);
    if (r.isOk()) {
        // The hidden flag the pages expect after the descriptor: module items are never hidden.
        r.data.truncate(kItemDescriptorSize);
        r.data.append('\0');
    }
    return r;
}

ItemReply ModuleItemChannel::readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece)
{
    return exchange(session::moduleOptionRequest(address, quint8(at.item), language, piece),
        kPieceReplySize, 7);
}

ItemReply ModuleItemChannel::readValue(const ItemAddress& at)
{
    return exchange(session::moduleValueRequest(address, quint8(at.item)), kValueReplySize, 7);
}

ItemReply ModuleItemChannel::readFileInfo(const ItemAddress&, quint16)
{
    return ItemReply::noReply();
}

ItemReply ModuleItemChannel::writeItem(const ItemAddress& at, const QByteArray& value)
{
    return exchange(session::moduleWriteRequest(address, quint8(at.item), value), 0, 0);
}

void ModuleItemChannel::report(const QString& text, const QString& title)
{
    showInfoBox(title, text);
}

QString ModuleItemChannel::readFailureText(ItemReadStep step, const ItemReply& reply, int position)
{
    const bool code = reply.status == ItemReply::DeviceError;
    const char* source = nullptr;
    switch (step) {
    case ItemReadStep::Descriptor:
        source = code
            ? QT_TRANSLATE_NOOP(
                "DevNetConfig", "Read module%1 configure item%2 return error code %3.")
            : QT_TRANSLATE_NOOP("DevNetConfig", "Read module%1 configure item%2 no return.");
        break;
    case ItemReadStep::OptionText:
        source = code ? QT_TRANSLATE_NOOP("DevNetConfig",
                     "Read module%1 configure item%2 enum string return error code %3.")
                      : QT_TRANSLATE_NOOP(
                          "DevNetConfig", "Read module%1 configure item%2 enum string no return.");
        break;
    case ItemReadStep::Value:
    case ItemReadStep::FileInfo:
        source = code ? QT_TRANSLATE_NOOP(
                     "DevNetConfig", "Read module%1 configure item%2 value return error code %3.")
                      : QT_TRANSLATE_NOOP(
                          "DevNetConfig", "Read module%1 configure item%2's value no return.");
        break;
    }
    QString text = tr(source).arg(address).arg(position + 1);
    return code ? text.arg(reply.code) : text;
}
