#include "session/JsonConfigTransfer.h"

#include "core/RequestFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonParseError>
#include <QtEndian>

#include <algorithm>

namespace session {

namespace {

// The texts belong to the session dialog's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};

constexpr quint8 kJsonOperation = 0x0D;

// The characters QByteArray::trimmed() takes away.
bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr int kHeadSize = 6;

QByteArray jsonHead(quint16 index)
{
    QByteArray info(kHeadSize, '\0');
    info[1] = char(0x04);
    info[3] = char(index & 0xFF);
    info[4] = char(index >> 8);
    info[5] = char(kJsonOperation);
    return info;
}

void appendLe32(QByteArray& d, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    d.append(b, 4);
}

QString failureText(const QString& phrase, const SessionReply& reply)
{
    return requestFailureText(reply, phrase);
}

QString shortText(const QString& phrase, qsizetype got, qsizetype needed)
{
    return replyTooShortText(phrase, got, needed);
}

} // namespace

QByteArray jsonSizeRequest()
{
    return jsonHead(0);
}

QByteArray jsonReadBlockRequest(quint32 block, quint32 length)
{
    QByteArray info = jsonHead(1);
    appendLe32(info, block);
    appendLe32(info, length);
    return info;
}

QByteArray jsonWriteBlockRequest(quint32 block, QByteArrayView data)
{
    QByteArray info = jsonHead(2);
    info.reserve(kHeadSize + 8 + data.size());
    appendLe32(info, block);
    appendLe32(info, quint32(data.size()));
    info += data;
    return info;
}

QByteArray jsonApplyRequest()
{
    return jsonHead(3);
}

quint32 jsonBlockCount(quint32 size)
{
    return size == 0 ? 0 : ((size - 1) >> 9) + 1;
}

bool readJsonDocument(const SessionRequest& request, const TransferStart& start,
    const BlockProgress& progress, QByteArray& out, QString& error)
{
    out.clear();
    const QString sizePhrase = Texts::tr("Query device json configure");
    const SessionReply sizeReply = request(jsonSizeRequest(), kJsonTimeoutMs);
    if (sizeReply.outcome != SessionReply::Success) {
        error = failureText(sizePhrase, sizeReply);
        return false;
    }
    if (sizeReply.info.size() < kHeadSize + 4) {
        error = shortText(sizePhrase, sizeReply.info.size(), kHeadSize + 4);
        return false;
    }
    const quint32 size = qFromLittleEndian<quint32>(sizeReply.info.constData() + kHeadSize);
    if (size > kMaxDeviceJsonSize) {
        error = Texts::tr("The device reports a configuration of %1 bytes, more than the %2 "
                          "bytes this tool reads.")
                    .arg(size)
                    .arg(kMaxDeviceJsonSize);
        return false;
    }
    const quint32 blocks = jsonBlockCount(size);
    if (blocks == 0)
        return true;
    if (start)
        start();
    QByteArray data;
    data.reserve(qsizetype(size));
    for (quint32 b = 0; b < blocks; ++b) {
        if (progress)
            progress(b, blocks);
        const quint32 length = qMin<quint32>(kJsonBlockSize, size - kJsonBlockSize * b);
        // Built only for a box: a translation lookup per block costs more than its decoding.
        auto phrase = [b] { return Texts::tr("Read device json configure block %1").arg(b + 1); };
        const SessionReply reply = request(jsonReadBlockRequest(b, length), kJsonTimeoutMs);
        if (reply.outcome != SessionReply::Success) {
            error = failureText(phrase(), reply);
            return false;
        }
        // A block of another length would shift every byte after it.
        const qsizetype got = reply.info.size() - kHeadSize;
        if (got != qsizetype(length)) {
            error = phrase()
                + Texts::tr(" returned %1 data bytes, %2 asked.")
                      .arg(qMax<qsizetype>(got, 0))
                      .arg(length);
            return false;
        }
        data.append(reply.info.constData() + kHeadSize, got);
    }
    out = data;
    return true;
}

bool writeJsonDocument(const SessionRequest& request, const QByteArray& text,
    const BlockProgress& progress, QString& error)
{
    const quint32 size = quint32(text.size());
    const quint32 blocks = jsonBlockCount(size);
    for (quint32 b = 0; b < blocks; ++b) {
        if (progress)
            progress(b, blocks);
        const qsizetype at = qsizetype(b) * kJsonBlockSize;
        const QByteArrayView data(
            text.constData() + at, qMin<qsizetype>(kJsonBlockSize, text.size() - at));
        const SessionReply reply = request(jsonWriteBlockRequest(b, data), kJsonTimeoutMs);
        if (reply.outcome != SessionReply::Success) {
            error = failureText(Texts::tr("Send device json configure block %1").arg(b + 1), reply);
            return false;
        }
    }
    return true;
}

bool applyJsonDocument(const SessionRequest& request, QString& error)
{
    const SessionReply reply = request(jsonApplyRequest(), kJsonTimeoutMs);
    if (reply.outcome != SessionReply::Success) {
        error = failureText(Texts::tr("Apply device json configure"), reply);
        return false;
    }
    return true;
}

TemplateError readTemplateFile(const QString& path, QJsonDocument* doc)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return TemplateError::CannotOpen;
    // The size first: a huge file is never read. A file that grows meanwhile is cut at one byte
    // past the limit, which the second check catches.
    if (f.size() > kMaxTemplateFileSize)
        return TemplateError::TooLarge;
    const QByteArray content = f.read(kMaxTemplateFileSize + 1);
    if (content.size() > kMaxTemplateFileSize)
        return TemplateError::TooLarge;
    // Blanks only (trimmed() would copy the whole file to tell).
    if (std::all_of(content.cbegin(), content.cend(), [](char c) { return isAsciiBlank(c); }))
        return TemplateError::Empty;
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return TemplateError::NotJson;
    if (parsed.isNull())
        return TemplateError::Empty;
    // The configuration is an object; an array would reach the device as its whole
    // configuration.
    if (!parsed.isObject())
        return TemplateError::NotJson;
    *doc = parsed;
    return TemplateError::None;
}

QString templateErrorText(TemplateError error)
{
    switch (error) {
    case TemplateError::CannotOpen:
        return QStringLiteral("Cannot open the file!");
    case TemplateError::TooLarge:
        return QStringLiteral("File is too large, cannot process!");
    case TemplateError::NotJson:
        return QStringLiteral("File format error, not a valid JSON file");
    case TemplateError::Empty:
        return QStringLiteral("Parse the file is empty!");
    case TemplateError::None:
        break;
    }
    return QString();
}

} // namespace session
