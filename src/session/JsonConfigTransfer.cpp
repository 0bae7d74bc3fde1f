#include "session/JsonConfigTransfer.h"

#include "core/RequestFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonParseError>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace session {

namespace {

// The texts belong to the session dialog's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DevNetConfig)
};

constexpr quint8 kJsonOperation = 0x0D;
constexpr int kHeadSize = 6;

// The characters QByteArray::trimmed() takes away.
bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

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

// The device's document written the way QJsonDocument::toJson(Indented) writes it after
// QJsonDocument::fromJson, for the documents whose every part is written back as it stands:
// objects with plain ASCII keys and no key twice, strings of printable ASCII, integers of up to
// 15 digits, true, false, null. Such a document goes through in one pass over its bytes and one
// over its tree; anything else (the only exits are "not handled here") is left to Qt, which also
// decides every document that is no JSON.
class PlainJsonIndenter
{
public:
    explicit PlainJsonIndenter(const QByteArray& text)
        : begin(text.constData())
        , p(text.constData())
        , end(text.constData() + text.size())
    { }

    bool run(QByteArray* out)
    {
        skipBlanks();
        if (p == end || (*p != '{' && *p != '['))
            return false;
        nodes.reserve(size_t((end - p) / 8) + 16);
        if (parseValue(0) != 0)
            return false;
        skipBlanks();
        if (p != end)
            return false;
        out->clear();
        out->reserve(qsizetype((end - begin) * 3 / 2) + 64);
        write(0, 0, *out);
        *out += '\n';
        return true;
    }

private:
    enum Kind : quint8 { Object, Array, Scalar };
    struct Node
    {
        Kind kind;
        const char* key = nullptr; // the member's key with its quotes, in an object
        int keySize = 0;
        const char* text = nullptr; // a scalar as written
        int textSize = 0;
        int firstChild = -1;
        int next = -1;
    };

    // Nesting that deep is left to Qt and its own limit.
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxIntegerDigits = 15;

    void skipBlanks()
    {
        while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }

    // A string at p, quotes included, when it is written back unchanged: printable ASCII and
    // the escapes \" \\ \b \f \n \r \t, which Qt writes the same way.
    bool plainString(const char** from, int* size, bool escapesAllowed)
    {
        const char* s = p;
        ++p; // the opening quote
        while (p != end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                ++p;
                *from = s;
                *size = int(p - s);
                return true;
            }
            if (c == '\\') {
                if (!escapesAllowed || end - p < 2)
                    return false;
                const char e = p[1];
                if (e != '"' && e != '\\' && e != 'b' && e != 'f' && e != 'n' && e != 'r'
                    && e != 't')
                    return false;
                p += 2;
                continue;
            }
            if (c < 0x20 || c > 0x7E)
                return false;
            ++p;
        }
        return false;
    }

    // -?(0|[1-9][0-9]*), not "-0", of at most kMaxIntegerDigits digits, and nothing of a number
    // after it: Qt keeps such a number as an integer and writes its digits back.
    bool plainInteger(const char** from, int* size)
    {
        const char* s = p;
        if (*p == '-')
            ++p;
        const char* digits = p;
        while (p != end && *p >= '0' && *p <= '9')
            ++p;
        const qsizetype n = p - digits;
        if (n == 0 || n > kMaxIntegerDigits || (digits[0] == '0' && (n > 1 || digits != s)))
            return false;
        if (p != end && (*p == '.' || *p == 'e' || *p == 'E'))
            return false;
        *from = s;
        *size = int(p - s);
        return true;
    }

    bool literal(const char* word, int size)
    {
        if (end - p < size || std::memcmp(p, word, size_t(size)) != 0)
            return false;
        p += size;
        return true;
    }

    // The node of the value at p, or -1 when it is not handled here.
    int parseValue(int depth)
    {
        if (p == end)
            return -1;
        const int index = int(nodes.size());
        nodes.push_back(Node { Scalar });
        const char* s = p;
        switch (*p) {
        case '{':
        case '[': {
            if (depth >= kMaxDepth)
                return -1;
            const bool object = *p == '{';
            nodes[size_t(index)].kind = object ? Object : Array;
            const char close = object ? '}' : ']';
            ++p;
            skipBlanks();
            if (p != end && *p == close) {
                ++p;
                return index;
            }
            int last = -1;
            for (;;) {
                const char* key = nullptr;
                int keySize = 0;
                if (object) {
                    if (p == end || *p != '"' || !plainString(&key, &keySize, false))
                        return -1;
                    skipBlanks();
                    if (p == end || *p != ':')
                        return -1;
                    ++p;
                    skipBlanks();
                }
                const int child = parseValue(depth + 1);
                if (child < 0)
                    return -1;
                nodes[size_t(child)].key = key;
                nodes[size_t(child)].keySize = keySize;
                if (last < 0)
                    nodes[size_t(index)].firstChild = child;
                else
                    nodes[size_t(last)].next = child;
                last = child;
                skipBlanks();
                if (p == end)
                    return -1;
                if (*p == ',') {
                    ++p;
                    skipBlanks();
                    continue;
                }
                if (*p != close)
                    return -1;
                ++p;
                break;
            }
            if (object && !sortMembers(index))
                return -1;
            return index;
        }
        case '"':
            if (!plainString(&s, &nodes[size_t(index)].textSize, true))
                return -1;
            break;
        case 't':
            if (!literal("true", 4))
                return -1;
            nodes[size_t(index)].textSize = 4;
            break;
        case 'f':
            if (!literal("false", 5))
                return -1;
            nodes[size_t(index)].textSize = 5;
            break;
        case 'n':
            if (!literal("null", 4))
                return -1;
            nodes[size_t(index)].textSize = 4;
            break;
        default:
            if (!plainInteger(&s, &nodes[size_t(index)].textSize))
                return -1;
            break;
        }
        nodes[size_t(index)].text = s;
        return index;
    }

    // Qt keeps an object's members ordered by key; a key given twice is left to Qt.
    bool sortMembers(int object)
    {
        members.clear();
        for (int c = nodes[size_t(object)].firstChild; c >= 0; c = nodes[size_t(c)].next)
            members.push_back(c);
        auto keyLess = [this](int a, int b) {
            const Node& x = nodes[size_t(a)];
            const Node& y = nodes[size_t(b)];
            // Both keys have their quotes: compare what lies between them.
            const int n = qMin(x.keySize, y.keySize) - 2;
            const int r = std::memcmp(x.key + 1, y.key + 1, size_t(qMax(n, 0)));
            return r != 0 ? r < 0 : x.keySize < y.keySize;
        };
        if (!std::is_sorted(members.begin(), members.end(), keyLess))
            std::stable_sort(members.begin(), members.end(), keyLess);
        for (size_t i = 1; i < members.size(); ++i)
            if (!keyLess(members[i - 1], members[i]))
                return false;
        nodes[size_t(object)].firstChild = members.front();
        for (size_t i = 0; i + 1 < members.size(); ++i)
            nodes[size_t(members[i])].next = members[i + 1];
        nodes[size_t(members.back())].next = -1;
        return true;
    }

    static void indent(QByteArray& out, int level) { out.append(qsizetype(4) * level, ' '); }

    void write(int index, int level, QByteArray& out) const
    {
        const Node& node = nodes[size_t(index)];
        if (node.kind == Scalar) {
            out.append(node.text, node.textSize);
            return;
        }
        out += node.kind == Object ? "{\n" : "[\n";
        for (int c = node.firstChild; c >= 0; c = nodes[size_t(c)].next) {
            indent(out, level + 1);
            if (node.kind == Object) {
                out.append(nodes[size_t(c)].key, nodes[size_t(c)].keySize);
                out += ": ";
            }
            write(c, level + 1, out);
            out += nodes[size_t(c)].next >= 0 ? ",\n" : "\n";
        }
        indent(out, level);
        out += node.kind == Object ? '}' : ']';
    }

    const char* const begin;
    const char* p;
    const char* const end;
    std::vector<Node> nodes;
    std::vector<int> members;
};

} // namespace

bool indentJsonDocument(const QByteArray& bytes, QByteArray* out)
{
    if (PlainJsonIndenter(bytes).run(out))
        return true;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        out->clear();
        return false;
    }
    *out = doc.toJson(QJsonDocument::Indented);
    return true;
}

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
