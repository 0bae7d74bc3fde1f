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

    // The item count request: Ok with the u16 count (little-endian) in data.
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
    QString readFailureText(ItemReadStep step, const ItemReply& reply, int position) override;

private:
    // One request; a reply shorter than minSize counts as none. Ok carries the INFO from
    // dataFrom on.
    ItemReply exchange(const QByteArray& info, int minSize, int dataFrom);

    SessionRequest request;
};
