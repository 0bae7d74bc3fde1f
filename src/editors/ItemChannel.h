#pragma once
// What the configuration pages need of a device channel (the serial console or the network
// session): the category selection, the item reads and the item write, each one request. The
// channel owns its framing and its numbering; the pages own the algorithm.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The outcome of one request.
struct ItemReply
{
    enum Status {
        Ok,
        NoReply,
        DeviceError,
        NotSent, // the request never left; `reason` says why
    };

    Status status = NoReply;
    int code = 0; // DeviceError: the device's code
    // Ok: the reply data after the channel's own head. A descriptor holds the 108 descriptor
    // bytes and the hidden flag; an option piece one byte not interpreted, the last-piece flag
    // and the text; a selection the confirmed category id (u16, little-endian).
    QByteArray data;
    // Ok: where the data begin in the reply the device sent (its echoed head) and, when the
    // reply was shorter than that head, its whole size; for the words of a reply too short.
    int dataOffset = 0;
    int replySize = -1;
    // NotSent: why nothing left. NoReply: why the wait ended early, when it did.
    QString reason;
    // The channel can carry nothing more now (the request was not sent, or the connection
    // ended during it): the running sequence stops.
    bool channelGone = false;

    static ItemReply ok(const QByteArray& data = QByteArray())
    {
        ItemReply r;
        r.status = Ok;
        r.data = data;
        return r;
    }
    static ItemReply noReply() { return ItemReply(); }
    static ItemReply refused(int code)
    {
        ItemReply r;
        r.status = DeviceError;
        r.code = code;
        return r;
    }
    static ItemReply notSent(const QString& why)
    {
        ItemReply r;
        r.status = NotSent;
        r.reason = why;
        r.channelGone = true;
        return r;
    }
    // No reply because the connection ended during the wait.
    static ItemReply cutOff(const QString& why)
    {
        ItemReply r;
        r.reason = why;
        r.channelGone = true;
        return r;
    }
    bool isOk() const { return status == Ok; }
    // Ok: the bytes of the whole reply.
    int receivedBytes() const { return replySize >= 0 ? replySize : dataOffset + int(data.size()); }
};

// Where an item is: its number (position plus the channel's numbering base), the sub page (0
// the main page, n the page of sub category n - 1) and the active class type's position.
struct ItemAddress
{
    quint16 item = 0;
    quint16 subPage = 0;
    quint8 classType = 0;
};

// How a channel's pages behave where the two channels differ.
struct ItemChannelRules
{
    enum FailurePolicy {
        // A failed read ends the page's reading with a box naming the request.
        StopWithBox,
        // A failed read leaves a place-holder in the item's place and goes on.
        HoldPlace,
    };

    int numberBase = 0; // item number of the first item of a page
    FailurePolicy failurePolicy = StopWithBox;
    bool commitAfterCleanWrite = false; // currentValue := newValue while no write has failed
    // Main-page titles: the translated English name and ", Main configure" through the text
    // context, or the English name as it is with the built-in text.
    bool translatedTitles = false;
    int networkMode = 0; // given to every page
    // The translation context of the pages' texts (their owner's).
    const char* textContext = "MainWindow";
    // File items: their file information is read after their value.
    bool readFileInfo = true;
    // A page whose reading stopped keeps the items read so far (else its previous items).
    bool keepPartialRead = true;
};

// The request of an item read that failed.
enum class ItemReadStep { Descriptor, OptionText, Value, FileInfo };

// How one read step names itself in its failure box: the phrase of the request (for a request
// not sent and a reply too short), its "no return" text and its "return error code" text with
// the code as its one argument left open.
struct ItemFailureTexts
{
    QString phrase;
    QString noReturn;
    QString errorCode;
};

class ItemChannel
{
public:
    virtual ~ItemChannel();

    // Brackets one command sequence (the serial setup mode). False: nothing may be sent, and the
    // channel has told the user why. endSequence follows only a true beginSequence.
    virtual bool beginSequence() = 0;
    virtual void endSequence() = 0;

    virtual ItemReply selectCategory(quint16 id) = 0;
    virtual ItemReply readDescriptor(const ItemAddress& at) = 0;
    virtual ItemReply readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece) = 0;
    virtual ItemReply readValue(const ItemAddress& at) = 0;
    virtual ItemReply readFileInfo(const ItemAddress& at, quint16 fileId) = 0;
    virtual ItemReply writeItem(const ItemAddress& at, const QByteArray& value) = 0;

    // A notice for the user (errors, the write summary).
    virtual void report(const QString& text, const QString& title) = 0;

    // The texts of a failed read of the item at position (from 0) when the channel words them
    // itself (phrase empty: the pages' own).
    virtual ItemFailureTexts readFailureTexts(ItemReadStep step, int position);
};
