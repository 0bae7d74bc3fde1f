#include "serial/SerialItemChannel.h"

#include "devicelist/Launchers.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigItem.h"
#include "serial/ModbusAscii.h"

namespace {
constexpr int kCommandWaitMs = 1000;
}

SerialItemChannel::SerialItemChannel(MainWindow* window)
    : window(window)
{ }

ItemChannelRules SerialItemChannel::rules()
{
    ItemChannelRules r;
    r.numberBase = 1;
    r.failurePolicy = ItemChannelRules::HoldPlace;
    r.commitAfterCleanWrite = false;
    r.translatedTitles = false;
    r.networkMode = 0;
    r.textContext = "MainWindow";
    return r;
}

bool SerialItemChannel::beginSequence()
{
    // Another sequence of the page (a save, a detection) is in the setup mode now: a second
    // one would interleave its frames with it.
    if (window->comSequenceDepth > 0)
        return false;
    window->beginComSequence();
    if (!window->enterSetupMode(true).isEmpty())
        return true;
    window->endComSequence();
    return false;
}

void SerialItemChannel::endSequence()
{
    window->leaveSetupMode();
    window->endComSequence();
}

ItemReply SerialItemChannel::command(const QByteArray& request)
{
    QByteArray reply;
    const int rc = window->comCommand(request, kCommandWaitMs, reply);
    if (rc == 1)
        return ItemReply::noReply();
    // An answer that does not decode is an answer, but not a usable one.
    if (rc != 0)
        return ItemReply::refused(rc);
    const ComItemAnswer answer = parseComItemAnswer(reply);
    return answer.done ? ItemReply::ok(answer.data) : ItemReply::refused(answer.error);
}

ItemReply SerialItemChannel::selectCategory(quint16 id)
{
    ItemReply r = command(comSelectCategoryRequest(id));
    if (r.isOk())
        r.data = writeLittleEndian(id, 2);
    return r;
}

ItemReply SerialItemChannel::readDescriptor(const ItemAddress& at)
{
    return command(
        comRequest(ComOperation::Read, at.item, SelDescriptor, at.subPage, at.classType));
}

ItemReply SerialItemChannel::readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece)
{
    return command(comOptionsRequest(at.item, at.subPage, at.classType, language, piece));
}

ItemReply SerialItemChannel::readValue(const ItemAddress& at)
{
    return command(comRequest(ComOperation::Read, at.item, SelValue, at.subPage, at.classType));
}

ItemReply SerialItemChannel::readFileInfo(const ItemAddress& at, quint16 fileId)
{
    return command(comItemFilePropertyRequest(at.item, at.subPage, at.classType, fileId));
}

ItemReply SerialItemChannel::writeItem(const ItemAddress& at, const QByteArray& value)
{
    return command(comWriteItemRequest(at.item, at.subPage, at.classType, value));
}

void SerialItemChannel::report(const QString& text, const QString& title)
{
    window->showInfoAndStatus(text, title);
}

void registerSerialChannel()
{
    dialogLaunchers().serialChannel = [](MainWindow* window) {
        return SerialChannel { std::make_unique<SerialItemChannel>(window),
            SerialItemChannel::rules() };
    };
}
