#pragma once
// The JSON configuration of a device (configure version 4 and above) moved over the session as
// pure steps over a request function: the size, the read and write blocks of 512 bytes and the
// apply request. Each step returns the box text of the request that failed; the dialog shows it.

#include "session/SessionCatalogue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QString>
#include <functional>

namespace session {

constexpr int kJsonTimeoutMs = 1000;
constexpr int kJsonBlockSize = 512;
// Larger documents are refused before any block is asked: a misread size would otherwise ask
// for millions of blocks and hold all of them in memory.
constexpr quint32 kMaxDeviceJsonSize = 16u * 1024 * 1024;
// A template file holds at most this many bytes.
constexpr qint64 kMaxTemplateFileSize = 1048576;

QByteArray jsonSizeRequest();
QByteArray jsonReadBlockRequest(quint32 block, quint32 length);
QByteArray jsonWriteBlockRequest(quint32 block, QByteArrayView data);
QByteArray jsonApplyRequest();

// Blocks for a document of size bytes (none for 0).
quint32 jsonBlockCount(quint32 size);

// Called before each block with its index and the block count.
using BlockProgress = std::function<void(quint32 block, quint32 blocks)>;
// Called once the size is known and blocks are about to move (the dialog shows its wait form).
using TransferStart = std::function<void()>;

// Reads the device's document: the size, then every block, each of which must carry exactly
// the length asked. False with the box text in error; true with out empty for size 0.
bool readJsonDocument(const SessionRequest& request, const TransferStart& start,
    const BlockProgress& progress, QByteArray& out, QString& error);

// Writes text in blocks; stops at the first failed block. The apply request is separate.
bool writeJsonDocument(const SessionRequest& request, const QByteArray& text,
    const BlockProgress& progress, QString& error);

// Asks the device to take the written document.
bool applyJsonDocument(const SessionRequest& request, QString& error);

// The device's document as the export writes it: exactly what QJsonDocument::toJson(Indented)
// makes of QJsonDocument::fromJson(bytes) (one member per line, four spaces per level, keys in
// order). False, with out empty, when the bytes are no JSON document. A document whose parts
// all go back as they stand is indented in one pass without building Qt's tree, which costs
// more than the whole transfer of its blocks.
bool indentJsonDocument(const QByteArray& bytes, QByteArray* out);

// A template read from a file, checked as the import takes it.
enum class TemplateError {
    None,
    CannotOpen, // "Cannot open the file!"
    TooLarge, // "File is too large, cannot process!"
    NotJson, // "File format error, not a valid JSON file" (also valid JSON that is no object)
    Empty, // "Parse the file is empty!"
};
// The size is checked before anything is read; at most kMaxTemplateFileSize bytes are read.
TemplateError readTemplateFile(const QString& path, QJsonDocument* doc);
// The untranslated box text of an error.
QString templateErrorText(TemplateError error);

} // namespace session
