#include "session/ModuleItemChannel.h"

#include "core/PromptService.h"
#include "editors/ConfigItem.h"
#include "session/SessionItemChannel.h"
#include "session/SessionModules.h"

#include <QCoreApplication>

namespace {

QString tr(const char* source)
{
    return QCoreApplication::translate("DevNetConfig", source);
}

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

ItemReply ModuleItemChannel::exchange(const QByteArray& info, int dataFrom)
{
    return itemReplyOf(request(info, session::kModuleItemTimeoutMs), dataFrom);
}

ItemReply ModuleItemChannel::readItemCount()
{
    return exchange(session::moduleItemCountRequest(address), 6);
}

ItemReply ModuleItemChannel::selectCategory(quint16 id)
{
    // A module has no categories.
    return ItemReply::ok(QByteArray(1, char(id & 0xFF)) + char(id >> 8));
}

ItemReply ModuleItemChannel::readDescriptor(const ItemAddress& at)
{
    ItemReply r = exchange(session::moduleDescriptorRequest(address, quint8(at.item)), 7);
    if (r.isOk() && r.data.size() >= kItemDescriptorSize) {
        // The hidden flag the pages expect after the descriptor: module items are never hidden.
        r.data.truncate(kItemDescriptorSize);
        r.data.append('\0');
    } else if (r.isOk()) {
        // Too short: counted against the descriptor alone, which is all a module sends.
        r.dataOffset -= 1;
        if (r.replySize < 0)
            r.replySize = 7 + int(r.data.size());
    }
    return r;
}

ItemReply ModuleItemChannel::readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece)
{
    return exchange(session::moduleOptionRequest(address, quint8(at.item), language, piece), 7);
}

ItemReply ModuleItemChannel::readValue(const ItemAddress& at)
{
    return exchange(session::moduleValueRequest(address, quint8(at.item)), 7);
}

ItemReply ModuleItemChannel::readFileInfo(const ItemAddress&, quint16)
{
    return ItemReply::noReply();
}

ItemReply ModuleItemChannel::writeItem(const ItemAddress& at, const QByteArray& value)
{
    return exchange(session::moduleWriteRequest(address, quint8(at.item), value), 0);
}

void ModuleItemChannel::report(const QString& text, const QString& title)
{
    showInfoBox(title, text);
}

ItemFailureTexts ModuleItemChannel::readFailureTexts(ItemReadStep step, int position)
{
    const char* phrase = nullptr;
    const char* noReturn = nullptr;
    const char* errorCode = nullptr;
    switch (step) {
    case ItemReadStep::Descriptor:
        phrase = QT_TRANSLATE_NOOP("DevNetConfig", "Read module%1 configure item%2");
        noReturn = QT_TRANSLATE_NOOP("DevNetConfig", "Read module%1 configure item%2 no return.");
        errorCode = QT_TRANSLATE_NOOP(
            "DevNetConfig", "Read module%1 configure item%2 return error code %3.");
        break;
    case ItemReadStep::OptionText:
        phrase = QT_TRANSLATE_NOOP("DevNetConfig", "Read module%1 configure item%2 enum string");
        noReturn = QT_TRANSLATE_NOOP(
            "DevNetConfig", "Read module%1 configure item%2 enum string no return.");
        errorCode = QT_TRANSLATE_NOOP(
            "DevNetConfig", "Read module%1 configure item%2 enum string return error code %3.");
        break;
    case ItemReadStep::Value:
    case ItemReadStep::FileInfo:
        phrase = QT_TRANSLATE_NOOP("DevNetConfig", "Read module%1 configure item%2's value");
        noReturn = QT_TRANSLATE_NOOP(
            "DevNetConfig", "Read module%1 configure item%2's value no return.");
        errorCode = QT_TRANSLATE_NOOP(
            "DevNetConfig", "Read module%1 configure item%2 value return error code %3.");
        break;
    }
    const auto fill = [&](const char* source) { return tr(source).arg(address).arg(position + 1); };
    return { fill(phrase), fill(noReturn), fill(errorCode) };
}
