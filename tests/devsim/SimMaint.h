#pragma once
// The maintenance side of a simulated device, from the "maint" object of its "tls" description:
// SNMP v3 users ('Y'), the e-mail test and its streamed result ('Z'), certificate files and
// their apply, the device password, the firmware image and its SHA-256 check, and the online
// update ('X'). It keeps what the tool sent so that a test can read it back.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

struct SimMailPiece
{
    int code = 0; // CID2 of the piece's frame
    QByteArray info; // whole INFO: result byte, last byte, text (or raw bytes)
};

struct SimMaint
{
    bool present = false;
    int snmpAddCode = 0, snmpClearCode = 0;
    QList<SimMailPiece> mail; // the e-mail result, one frame per piece
    int mailGapMs = 10; // between two pieces, so they arrive as separate reads
    QList<QString> certFiles; // fixtures the received files are compared with (CA, cert, key)
    int certRefuseFile = -1, certRefuseBlock = -1, certRefuseCode = 1;
    int certApplyCode = -1; // -1: 0 once all three files came (and match), 1 before
    int passwordCode = 0;
    int firmwareRefuseBlock = -1, firmwareRefuseCode = 1;
    int verifyCode = -1; // -1: 0 when the digest is that of the image, 8 otherwise
    int updateParts = 0;
    QByteArray updateVendor;
    int updateFailPart = -1;
    QByteArray updateFailFile;
    QByteArray updateQueryReply; // whole query reply instead of the computed one
    bool updateQueryReplyGiven = false;
    int updateApplyCode = 0;
};

struct SimMaintState
{
    QList<QByteArray> snmpUsers; // 164-byte records, in the order added
    int snmpAdds = 0, snmpClears = 0;
    QList<QByteArray> mailRequests; // 320-byte INFOs
    QMap<quint32, QByteArray> certBlocks[3]; // by block number; block 0 starts a file again
    int certBlocksReceived = 0, certRefusals = 0;
    int certApplies = 0, certApplyRefusals = 0;
    QByteArray password; // UTF-8, the last one set
    int passwordChanges = 0;
    QMap<quint32, QByteArray> firmware;
    int firmwareBlocks = 0;
    QByteArray firmwareSha256; // hex, of the image as it stood at the last verify
    QList<int> verifyCodes;
    int updateQueries = 0;
    QList<QByteArray> updateSites; // the 128-byte fields of every 'X' query and download
    QList<int> updateDownloads; // part numbers asked for
    QList<int> updateApplyFlags;
};

// One frame of a reply.
struct SimMaintFrame
{
    quint8 cls = 0;
    quint8 code = 0;
    QByteArray info;
};

bool parseSimMaint(const QJsonValue& v, SimMaint& out, const QString& at, QString& error);

// Handles a maintenance request; false when info is none. frames get the reply (several for the
// e-mail stream, gapMs apart), violation a broken request's reason.
bool simMaintAnswer(const SimMaint& m, SimMaintState& s, quint8 cls, const QByteArray& info,
    QList<SimMaintFrame>& frames, int& gapMs, QString& violation);

QJsonObject simMaintState(const SimMaint& m, const SimMaintState& s);
