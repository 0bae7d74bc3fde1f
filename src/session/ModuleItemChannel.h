#pragma once
// The module item requests as the page layer's item channel: a module page is one fixed grid
// page read by the pages' item-read loop. Items are numbered from 1 and travel as the sub index;
// there are no sub pages, no file information and no hidden items.

#include "editors/ItemChannel.h"
#include "session/SessionCatalogue.h"

class ModuleItemChannel : public ItemChannel
{
public:
    explicit ModuleItemChannel(SessionRequest request);

    static ItemChannelRules rules();

    // The module the requests address.
    quint8 address = 0;

    // The item count request: Ok with the u16 count (little-endian) in data, which a reply too
    // short leaves shorter than 2 bytes.
    ItemReply readItemCount();

    bool beginSequence() override { return true; }
    void endSequence() override { }
    ItemReply selectCategory(quint16 id) override;
    ItemReply readDescriptor(const ItemAddress& at) override;
    ItemReply readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece) override;
    ItemReply readValue(const ItemAddress& at) override;
    ItemReply readFileInfo(const ItemAddress& at, quint16 fileId) override;
    ItemReply writeItem(const ItemAddress& at, const QByteArray& value) override;
    void report(const QString& text, const QString& title) override;
    ItemFailureTexts readFailureTexts(ItemReadStep step, int position) override;

private:
    // One request. Ok carries the INFO from dataFrom on (what is there of it: the pages judge a
    // reply too short for what they read).
    ItemReply exchange(const QByteArray& info, int dataFrom);

    SessionRequest request;
};
