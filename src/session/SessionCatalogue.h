#pragma once
// The catalogue and run-state exchanges of the network session as pure steps over a request
// function: each builds its class 'S' INFO, reads its reply by the reply's layout and never past
// its end, and returns the box text of the step that failed. The dialog runs them, fills its
// widgets and shows the box; tests drive them with a scripted device.

#include "editors/ConfigCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// The outcome of one request: a reply with return code 0 (its INFO in `info`), a reply with
// another code, none within the time limit, or not sent at all (`refusal` says why). A NoReply
// whose wait the connection's end cut short says so in `refusal` too.
struct SessionReply
{
    enum Outcome { Success, ErrorCode, NoReply, Refused };
    Outcome outcome = NoReply;
    int code = 0;
    QByteArray info;
    QString refusal;
};

// Sends one class 'S' INFO and waits up to timeoutMs for its reply.
using SessionRequest = std::function<SessionReply(const QByteArray& info, int timeoutMs)>;

// True for a reply with return code 0 whose INFO holds at least `needed` bytes.
bool replyHolds(const SessionReply& reply, qsizetype needed);

// The one box text of a request that did not bring what its step reads. noReturn and
// errorCode are the step's own texts (errorCode already filled with the code); phrase names
// the request when it was not sent or its reply (return code 0) held fewer than `needed` INFO
// bytes. A wait that the connection's end cut short says so after noReturn.
QString requestFailureText(const SessionReply& reply, const QString& phrase,
    const QString& noReturn, const QString& errorCode, qsizetype needed = 0);
// The same for a step whose texts are its phrase followed by " no return." and
// " return error code %1.".
QString requestFailureText(const SessionReply& reply, const QString& phrase, qsizetype needed = 0);

struct RunStateType
{
    QString name; // device language
    QString nameEn;
};

namespace session {

// The one-byte sub-category and class-type indices address this many entries at most.
constexpr int kMaxIndexedEntries = 256;
constexpr int kCatalogueTimeoutMs = 1000;
constexpr int kRunStateBlockTimeoutMs = 2000;
constexpr int kMaxRunStateBlocks = 128;
constexpr int kNameField = 48;

QByteArray categoryRequest(quint16 index);
QByteArray subCategoryRequest(quint16 category, quint8 sub);
QByteArray classTypeRequest(quint16 category, quint8 sub, quint8 type);
QByteArray runStateCountRequest();
QByteArray runStateTypeRequest(quint16 type);
QByteArray runStateBlockRequest(quint16 type, quint8 block);

// Reads categoryCount categories with their sub categories and class types into `out` (emptied
// first). False with the box text in `error` at the first failed request; `out` then holds what
// was read so far, which the caller may drop.
bool readCatalogue(
    const SessionRequest& request, int categoryCount, QList<ConfigCategory>& out, QString& error);

// Reads the run-state type list. False with the box text when a request failed; `countRead` is
// set once the count request succeeded, and `out` holds the types read so far.
bool readRunStateTypes(const SessionRequest& request, bool utf8Texts, QList<RunStateType>& out,
    bool& countRead, QString& error);

// Reads one run-state text block by block until a block flagged last or the 128th. Each block
// is decoded by itself (from the ANSI code page first when the device's texts are not UTF-8).
// `requests` counts the requests sent.
bool readRunStateText(const SessionRequest& request, quint16 type, bool utf8Texts, QString& text,
    QString& error, int* requests = nullptr);

} // namespace session
