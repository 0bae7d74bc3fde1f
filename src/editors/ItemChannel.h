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
    enum Status { Ok, NoReply, DeviceError };

    Status status = NoReply;
    int code = 0; // DeviceError: the device's code
    // Ok: the reply data after the channel's own head. A descriptor holds the 108 descriptor
    // bytes and the hidden flag; an option piece one byte not interpreted, the last-piece flag
    // and the text; a selection the confirmed category id (u16, little-endian).
    QByteArray data;

    static ItemReply ok(const QByteArray& data = QByteArray()) { return { Ok, 0, data }; }
    static ItemReply noReply() { return { NoReply, 0, {} }; }
    static ItemReply refused(int code) { return { DeviceError, code, {} }; }
    bool isOk() const { return status == Ok; }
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

    // The box text for a failed read of the item at position (from 0) when the channel words it
    // itself; empty for the pages' own text.
    virtual QString readFailureText(ItemReadStep step, const ItemReply& reply, int position);
};
