#pragma once
// The simulated devices as the description file gives them, and what each keeps at run time.

#include "SimCatalogue.h"
#include "SimIo.h"
#include "SimItems.h"
#include "SimJson.h"
#include "SimMaint.h"
#include "SimModules.h"
#include "SimPageFaults.h"
#include "SimScripts.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

// How a device treats one kind of request when asked to misbehave. The defaults answer
// correctly.
struct Misbehaviour
{
    int drop = 0; // ignore the first k copies of each request; -1 ignores all
    int delayMs = 0; // answer this late
    // Answer only when the device's next request arrives, just before that one is handled: the
    // answer comes after the tool's wait whatever the speed of the machine.
    bool holdUntilNext = false;
    int type = -1; // reply type byte instead of the proper one (254: the ignored type)
    int length = -1; // answer of this many bytes, digest included (payload cut or zero-padded)
    int truncate = -1; // cut the finished datagram to this many bytes
    int copies = 1; // send the answer this many times
    bool badDigest = false; // spoil the digest
    bool ack = true; // answer at all (blink: false unless asked)
    int validity = 1; // password check: payload byte 0
    QList<int> results; // password check: result bytes instead of the computed ones
    // First setup: refuse block refuseBlock (of file refuseFile, or of any file when -1) with
    // the acknowledgement payload 1, refuseCode.
    int refuseBlock = -1;
    int refuseFile = -1;
    int refuseCode = 1;
    // First setup: which requests the misbehaviour touches; the others are answered correctly.
    enum class Only { All, Blocks, Settings } only = Only::All;
};

enum class RequestKind { Search, PasswordCheck, TimeSync, Blink, FirstSetup };

struct CertRecord
{
    quint8 present = 0;
    QByteArray md5 = QByteArray(16, '\0');
};

enum class AnswerPaths { Both, IPv4Only, IPv6Only };

// One row of the configuration channel's request table: a request of class cls whose INFO
// starts with match gets this reply, changed as the misbehaviour keys say.
struct TlsReply
{
    int cls = 'S';
    QByteArray match; // empty: any request of the class
    int code = 0; // return code (CID2 of the reply)
    QByteArray info; // data after the echoed head ('S'), or the whole INFO
    bool echo = true; // 'S': the request's head comes first; other classes: INFO = request INFO
    bool echoGiven = false;
    QList<QByteArray> pieces; // 'Z': one frame per piece, whole INFO each
    int drop = 0; // ignore the first k matching requests; -1 all
    bool pass = false; // after its drops, answer as if this row were not there (a lost reply)
    int delayMs = 0; // answer this late
    bool holdUntilNext = false; // answer when the next request comes, just before handling it
    int replyClass = -1; // CID1 of the reply instead of the request's class
    QByteArray head; // replaces the echoed head
    bool headGiven = false;
    int truncate = -1; // send only this many characters of the frame, then CR
    int split = 0; // write the frame in pieces of this many bytes, 5 ms apart
    int disconnectAfter = -1; // write this many characters of the reply, then close
    int keepAlivesBefore = 0; // write this many keep-alives in one go before the reply
};

// The TLS side of a device. Present only when the description has a "tls" object.
struct TlsDescription
{
    QString cert, key, clientCa; // PEM paths: own certificate and key, CA of client certs
    QByteArray seed = QByteArray::fromHex("01020304");
    QByteArray features = QByteArray(8, '\0');
    QByteArray loginResult; // whole result INFO instead of the computed one
    bool loginResultGiven = false;
    quint16 categories = 0, dio = 0, aio = 0, str = 0, enums = 0;
    quint8 dioItems = 0, aioItems = 0, strItems = 0, enumItems = 0;
    int keepAliveMs = 0; // keep-alive interval, 0 none
    bool challenge = true; // send the login challenge after the handshake
    int loginDelayMs = 0; // answer the login this late (requests meanwhile count as early)
    bool loginHeld = false; // answer the login only once a reload clears this
    bool refuseWithAlert = false; // a refused client certificate gets a TLS alert, not a close
    QList<TlsReply> replies;
    SimCatalogue catalogue; // answers reads that no row of replies matches
    SimModules modules; // likewise for the module requests
    SimIo io; // and for the IO point settings requests
    SimItems items; // configuration items and device files, after the catalogue
    SimPageFaults pageFaults; // what a faulty device makes of the item requests
    SimJsonDescription json; // the JSON configuration and the device-information answer
    SimMaint maint; // SNMP users, e-mail test, renewal, firmware, online update
    SimScripts scripts; // answers the scripts group that no row of replies matches
};

struct DeviceDescription
{
    QByteArray uid; // 16 bytes
    QByteArray mac; // 6 bytes
    quint16 devType = 1;
    quint16 features = 0;
    QByteArray serial, name, subType; // at most 40 bytes each
    QByteArray nameZh, subTypeZh; // used when the search asks for the Chinese text family
    bool hasNameZh = false, hasSubTypeZh = false;
    quint8 version = 2;
    quint16 configPort = 6104;
    CertRecord ca, cert, key;
    QByteArray date; // at most 10 bytes
    bool clockAbsolute = false;
    qint64 clock = 0; // absolute seconds since 1970 UTC, or an offset from the host clock
    bool clockFrozen = false;
    QByteArray password; // UTF-8
    AnswerPaths answerOn = AnswerPaths::Both;
    QHostAddress source4, source6; // answer from this address instead of the default one
    Misbehaviour search, passwordCheck, timeSync, blink, firstSetup;
    bool hasTls = false;
    TlsDescription tls;

    const Misbehaviour& misbehaviour(RequestKind kind) const;
};

// Parses the description file. Returns false and sets error when it is not usable.
bool loadDescriptions(const QJsonDocument& doc, QList<DeviceDescription>& out, QString& error);

// A certificate file as the first setup delivered it, block by block.
struct ReceivedFile
{
    QMap<quint32, QByteArray> blocks; // by block index; block 0 starts the file again

    QByteArray content() const; // the blocks in index order
    bool contiguous() const; // indexes 0 to n-1, nothing missing
};

// What a device remembers while the simulator runs; survives a reload for the same UID.
struct DeviceRuntime
{
    bool blink = false;
    int blinkCommands = 0;
    // The clock runs from clockBase at clockSince; clockBase is the host time at start plus the
    // description's offset, its absolute value, or the last time synchronisation.
    QElapsedTimer clockSince;
    qint64 clockBase = 0;
    bool clockSet = false;
    QList<qint64> timeSyncs;
    int searchAnswers = 0;
    int passwordChecks = 0;
    int lastCandidates = 0;
    QByteArray lastResults;
    // First setup: the three files (CA, server certificate, server key), the settings payload,
    // and once the settings came, the file records the search answers report from then on.
    ReceivedFile files[3];
    int blockWrites = 0;
    int refusals = 0;
    QByteArray settings;
    int settingsCount = 0;
    bool configured = false;
    CertRecord reported[3];
    int acks = 0;
    int repeats = 0;
    int dropped = 0;
    int sent = 0;
    // Requests already applied, by header (bytes 0-18) and payload, with the reply they got.
    QHash<QByteArray, QByteArray> applied;
    QList<QByteArray> appliedOrder;
    // Copies seen of each request, for the drop misbehaviour.
    QHash<QByteArray, int> copiesSeen;
    // The answer held by holdUntilNext, sent when the next request comes.
    std::function<void()> heldAnswer;

    void startClock(const DeviceDescription& d, qint64 hostNow);
    void setClock(qint64 value);
    qint64 deviceTime(const DeviceDescription& d) const;
    void remember(const QByteArray& key, const QByteArray& reply);
    int seeCopy(const QByteArray& key);
};
