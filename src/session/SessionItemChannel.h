#pragma once
// The network session as the configuration pages' channel (class 'S' requests of group 00,
// items numbered from 0, a failed read stops its page with a box, pages committed after a clean
// write run), and the other device requests of the pages' buttons and the device files, as
// pure steps over a request function like the catalogue's.

#include "editors/ItemChannel.h"
#include "session/SessionCatalogue.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace session {

constexpr int kItemTimeoutMs = 1000;
constexpr int kSaveTimeoutMs = 1000;
constexpr int kBlinkTimeoutMs = 2000;
constexpr int kFileTimeoutMs = 1000;
constexpr int kFileBlockSize = 512;

QByteArray selectCategoryRequest(quint16 id);
// An item request: the 6-byte head on the main page (subPage 0), else the 7-byte head with the
// sub page and the class-type index after it.
QByteArray itemRequest(quint8 access, quint8 operation, const ItemAddress& at);
QByteArray saveRequest();
QByteArray saveAndRebootRequest();
QByteArray systemRebootRequest();
QByteArray blinkRequest(bool start);
QByteArray fileBlockReadRequest(quint16 category, quint16 fileId, quint32 block);
QByteArray fileBlockWriteRequest(
    quint16 category, quint16 fileId, quint32 block, const QByteArray& data);
QByteArray fileInfoRequest(quint16 category, quint16 fileId);

// Called with the bytes moved so far after each block.
using FileProgress = std::function<void(qint64 done)>;

// Reads a file of `size` bytes in 512-byte blocks into `out`. Every block before the last must
// be whole (a short one would shift every later byte); a short last block leaves the file
// shorter than the size, and bytes past the size are cut. False with the box text in `error`;
// `out` then holds the blocks read before the failure.
bool readFileBlocks(const SessionRequest& request, quint16 category, quint16 fileId, quint32 size,
    QByteArray& out, QString& error, const FileProgress& progress = {});
// Writes `content` in blocks of at most 512 bytes, stopping at the first failed one.
bool writeFileBlocks(const SessionRequest& request, quint16 category, quint16 fileId,
    const QByteArray& content, QString& error, const FileProgress& progress = {});
// The file's information text (UTF-8 or GBK).
bool readFileInfo(const SessionRequest& request, quint16 category, quint16 fileId, bool utf8,
    QString& text, QString& error);

} // namespace session

// A session reply as the pages take it: the data after a head of headSize bytes, a request not
// sent, or a wait the connection's end cut short.
ItemReply itemReplyOf(const SessionReply& reply, int headSize);

class SessionItemChannel : public ItemChannel
{
public:
    struct Hooks
    {
        SessionRequest request;
        // One device operation at a time: false while another one runs (nothing is sent then).
        std::function<bool()> begin;
        std::function<void()> end;
        std::function<void(const QString& text, const QString& title)> report;
    };

    explicit SessionItemChannel(Hooks hooks);

    static ItemChannelRules rules();

    bool beginSequence() override;
    void endSequence() override;
    ItemReply selectCategory(quint16 id) override;
    ItemReply readDescriptor(const ItemAddress& at) override;
    ItemReply readOptionPiece(const ItemAddress& at, quint8 language, quint8 piece) override;
    ItemReply readValue(const ItemAddress& at) override;
    ItemReply readFileInfo(const ItemAddress& at, quint16 fileId) override;
    ItemReply writeItem(const ItemAddress& at, const QByteArray& value) override;
    void report(const QString& text, const QString& title) override;

private:
    // The reply data after the echoed head of headSize bytes.
    ItemReply ask(const QByteArray& info, int headSize);

    const Hooks hooks;
};
