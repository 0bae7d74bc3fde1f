#include "session/SessionCatalogue.h"

#include "core/Logging.h"
#include "core/RequestFailure.h"
#include "core/TextCodec.h"

#include <QtEndian>

#include <QCoreApplication>

namespace {
// The texts belong to the session dialog's translation context.
struct ReplyTexts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};
} // namespace

bool replyHolds(const SessionReply& reply, qsizetype needed)
{
    return reply.outcome == SessionReply::Success && reply.info.size() >= needed;
}

QString requestFailureText(const SessionReply& reply, const QString& phrase,
    const QString& noReturn, const QString& errorCode, qsizetype needed)
{
    switch (reply.outcome) {
    case SessionReply::NoReply:
        return noReturnText(noReturn, reply.refusal);
    case SessionReply::ErrorCode:
        return errorCode;
    case SessionReply::Refused:
        return requestNotSentText(phrase, reply.refusal);
    case SessionReply::Success:
        break;
    }
    return replyTooShortText(phrase, reply.info.size(), needed);
}

QString requestFailureText(const SessionReply& reply, const QString& phrase, qsizetype needed)
{
    return requestFailureText(reply, phrase, phrase + ReplyTexts::tr(" no return."),
        phrase + ReplyTexts::tr(" return error code %1.").arg(reply.code), needed);
}

namespace session {

namespace {

// The texts belong to the session dialog's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};

QByteArray head(quint8 form, quint8 group, quint16 index, quint8 operation)
{
    QByteArray info;
    info.append(char(0x00)); // read
    info.append(char(form));
    info.append(char(group));
    info.append(char(index & 0xFF));
    info.append(char(index >> 8));
    info.append(char(operation));
    return info;
}

quint16 u16At(const QByteArray& info, int offset)
{
    return qFromLittleEndian<quint16>(info.constData() + offset);
}

// A request whose reply is long enough for its layout.
bool ask(const SessionRequest& request, const QByteArray& info, int timeoutMs, int needed,
    SessionReply& reply)
{
    reply = request(info, timeoutMs);
    return replyHolds(reply, needed);
}

// A NUL-padded name field of the reply.
QByteArray nameField(const QByteArray& info, int offset)
{
    return catalogueName(info.mid(offset, kNameField));
}

int capped(int count, const char* what, int category, int sub)
{
    if (count <= kMaxIndexedEntries)
        return count;
    logError("Category%d sub%d: %d %s reported, only %d can be addressed\r\n", category, sub, count,
        what, kMaxIndexedEntries);
    return kMaxIndexedEntries;
}

QString runStateName(const QByteArray& bytes, bool utf8Texts)
{
    return QString::fromUtf8(utf8Texts ? bytes : ansiToUtf8(bytes));
}

} // namespace

QByteArray categoryRequest(quint16 index)
{
    return head(0x04, 0x00, index, 0x09);
}

QByteArray subCategoryRequest(quint16 category, quint8 sub)
{
    QByteArray info = head(0x05, 0x00, category, 0x09);
    info.append(char(sub));
    info.append(char(0x00));
    return info;
}

QByteArray classTypeRequest(quint16 category, quint8 sub, quint8 type)
{
    QByteArray info = head(0x05, 0x00, category, 0x09);
    info.append(char(sub));
    info.append(char(0x01));
    info.append(char(type));
    return info;
}

QByteArray runStateCountRequest()
{
    return head(0x04, 0x06, 0, 0x08);
}

QByteArray runStateTypeRequest(quint16 type)
{
    return head(0x04, 0x06, type, 0x00);
}

QByteArray runStateBlockRequest(quint16 type, quint8 block)
{
    QByteArray info = head(0x05, 0x06, type, 0x01);
    info.append(char(block));
    return info;
}

bool readCatalogue(
    const SessionRequest& request, int categoryCount, QList<ConfigCategory>& out, QString& error)
{
    out.clear();
    SessionReply reply;
    for (int i = 0; i < categoryCount; ++i) {
        if (!ask(request, categoryRequest(quint16(i)), kCatalogueTimeoutMs, 110, reply)) {
            error = requestFailureText(reply, Texts::tr("Query device categorys"), 110);
            return false;
        }
        ConfigCategory c;
        c.reserved = u16At(reply.info, 6);
        c.id = u16At(reply.info, 8);
        c.name = nameField(reply.info, 10);
        c.nameEn = nameField(reply.info, 58);
        c.mainItemCount = u16At(reply.info, 106);
        c.subCategoryCount = u16At(reply.info, 108);
        logDetail("Category%d:%s,%s;Main count %u, sub categories %u\r\n", i + 1,
            c.nameEn.constData(), c.name.constData(), c.mainItemCount, c.subCategoryCount);
        out.append(c);
    }
    for (int k = 0; k < out.size(); ++k) {
        ConfigCategory& c = out[k];
        const int subs = capped(c.subCategoryCount, "sub categories", k + 1, 0);
        for (int j = 0; j < subs; ++j) {
            const QString subPhrase = Texts::tr("Query category%1 sub%2").arg(k + 1).arg(j + 1);
            if (!ask(request, subCategoryRequest(quint16(k), quint8(j)), kCatalogueTimeoutMs, 11,
                    reply)) {
                error = requestFailureText(reply, subPhrase, 11);
                return false;
            }
            ConfigSubCategory sub;
            sub.classTypeCount = u16At(reply.info, 7);
            sub.selectorIndex = u16At(reply.info, 9);
            logDetail("Category%llu sub%d types count=%d, main index:%u\r\n",
                (unsigned long long)(k + 1), j + 1, int(sub.classTypeCount), sub.selectorIndex);
            const int types = capped(sub.classTypeCount, "class types", k + 1, j + 1);
            for (int t = 0; t < types; ++t) {
                if (!ask(request, classTypeRequest(quint16(k), quint8(j), quint8(t)),
                        kCatalogueTimeoutMs, 109, reply)) {
                    error = requestFailureText(reply,
                        Texts::tr("Query category%1 sub%2 type%3").arg(k + 1).arg(j + 1).arg(t + 1),
                        109);
                    return false;
                }
                ConfigClassType type;
                type.itemCount = u16At(reply.info, 7);
                type.id = qFromLittleEndian<qint32>(reply.info.constData() + 9);
                type.name = nameField(reply.info, 13);
                type.nameEn = nameField(reply.info, 61);
                logDetail("Category%llu  sub%d type%d:%s,%s; config items:%u\r\n",
                    (unsigned long long)(k + 1), j + 1, t + 1, type.nameEn.constData(),
                    type.name.constData(), type.itemCount);
                sub.classTypes.append(type);
            }
            c.subCategories.append(sub);
        }
    }
    return true;
}

bool readRunStateTypes(const SessionRequest& request, bool utf8Texts, QList<RunStateType>& out,
    bool& countRead, QString& error)
{
    countRead = false;
    const QString phrase = Texts::tr("Query run state number");
    SessionReply reply;
    if (!ask(request, runStateCountRequest(), kCatalogueTimeoutMs, 8, reply)) {
        error = requestFailureText(reply, phrase, 8);
        return false;
    }
    countRead = true;
    const int count = u16At(reply.info, 6);
    out.clear();
    for (int k = 0; k < count; ++k) {
        if (!ask(request, runStateTypeRequest(quint16(k)), kCatalogueTimeoutMs, 102, reply)) {
            error = requestFailureText(reply, phrase, 102);
            return false;
        }
        out.append({ runStateName(nameField(reply.info, 6), utf8Texts),
            QString::fromUtf8(nameField(reply.info, 54)) });
    }
    return true;
}

bool readRunStateText(const SessionRequest& request, quint16 type, bool utf8Texts, QString& text,
    QString& error, int* requests)
{
    QString collected;
    SessionReply reply;
    for (int b = 0; b < kMaxRunStateBlocks; ++b) {
        if (requests)
            ++*requests;
        if (!ask(request, runStateBlockRequest(type, quint8(b)), kRunStateBlockTimeoutMs, 8,
                reply)) {
            error = requestFailureText(reply, Texts::tr("Read run state"), 8);
            return false;
        }
        const QByteArray bytes = reply.info.mid(8);
        collected += QString::fromUtf8(utf8Texts ? bytes : ansiToUtf8(bytes));
        if (quint8(reply.info.at(7)) == 1)
            break;
    }
    text = collected;
    return true;
}

} // namespace session
