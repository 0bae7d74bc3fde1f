#include "core/IniFormat.h"

#include "core/HexDigit.h"
#include "core/Logging.h"

#include <QFile>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>

// The grammar is the toolkit's: files it wrote read back to the same values, and files we write
// read back the same through it. Where its reader has odd corners (stateful UTF-8 decoding across
// escapes, no trimming after a value that ends in an escape) they are kept, so that no value
// reads differently here.

namespace {

#ifdef Q_OS_WIN
constexpr char kEol[] = "\r\n";
constexpr Qt::CaseSensitivity kKeyCase = Qt::CaseInsensitive;
#else
constexpr char kEol[] = "\n";
constexpr Qt::CaseSensitivity kKeyCase = Qt::CaseSensitive;
#endif

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || isLineEnd(c);
}

// Characters that end a plain run while lines are cut.
bool isLineSpecial(char c)
{
    return isLineEnd(c) || c == '"' || c == ';' || c == '=' || c == '\\';
}

int octValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

struct IniLine
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // offset of the first '=' outside quotes, from the text's start
};

// The next logical line from pos on. Blank lines and whole-line comments are skipped; a quoted
// part runs over line ends, a backslash takes the character after it (a line end included), and
// a ';' outside quotes ends the line. False at the end of the text.
bool nextLine(QByteArrayView data, qsizetype& pos, IniLine& line)
{
    const qsizetype n = data.size();
    qsizetype start = pos;
    while (start < n && isLineSpace(data[start]))
        ++start;
    line.equals = -1;
    bool inQuotes = false;
    qsizetype i = start;
    while (i < n) {
        const char c = data[i++];
        if (!isLineSpecial(c))
            continue;
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (isLineEnd(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char escaped = data[i++];
                if (i < n) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ';' opening a comment line
            while (i < n && !isLineEnd(data[i]))
                ++i;
            while (i < n && isLineSpace(data[i]))
                ++i;
            start = i;
        } else if (!inQuotes) { // ';' after a value
            --i;
            break;
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// A key or section name: '\' stands for '/', "%XX" and "%UXXXX" for one character.
QString unescapedKey(QByteArrayView key)
{
    const QString text = QString::fromUtf8(key);
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == n - 1) {
            out += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code
            = first + digits <= n ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            out += u'%';
            ++i;
            continue;
        }
        out += QChar(code);
        i = first + digits;
    }
    return out;
}

void chopTrailingBlanks(QString& s, qsizetype limit)
{
    qsizetype end = s.size();
    while (end > limit && (s[end - 1] == u' ' || s[end - 1] == u'\t'))
        --end;
    s.truncate(end);
}

// A value's text: quotes, escapes and, outside quotes, commas that make it a list. Returns true
// for a list (in list), else the text is in text. Blanks around an unquoted item are dropped, but
// not those before an escape, nor anything when the value ends inside an escape.
bool unescapedValue(QByteArrayView str, QString& text, QStringList& list)
{
    static const char simpleEscapes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },
        { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' },
        { '\'', '\'' }, { '\\', '\\' } };

    const qsizetype n = str.size();
    QStringDecoder fromUtf8(QStringDecoder::Utf8); // one decoder for the whole value
    bool isList = false;
    bool inQuotes = false;
    bool itemQuoted = false;
    bool trimAtEnd = true;
    qsizetype i = 0;
    qsizetype keep = 0; // blanks before this index of text stay
    auto skipBlanks = [&] {
        while (i < n && (str[i] == ' ' || str[i] == '\t'))
            ++i;
        keep = text.size();
    };

    skipBlanks();
    while (i < n) {
        const char c = str[i];
        if (c == '\\') {
            if (++i >= n) {
                trimAtEnd = false;
                break;
            }
            const char e = str[i++];
            bool simple = false;
            for (const auto& s : simpleEscapes) {
                if (e == s[0]) {
                    text += QLatin1Char(s[1]);
                    simple = true;
                    break;
                }
            }
            if (!simple) {
                const bool hex = e == 'x';
                if (hex && i >= n) {
                    trimAtEnd = false;
                    break;
                }
                if ((hex && hexDigitValue(uchar(str[i])) >= 0) || octValue(e) >= 0) {
                    // Digits as many as follow; the value wraps at 16 bits.
                    char16_t code = hex ? 0 : char16_t(octValue(e));
                    while (i < n) {
                        const int d = hex ? hexDigitValue(uchar(str[i])) : octValue(str[i]);
                        if (d < 0)
                            break;
                        code = char16_t((code << (hex ? 4 : 3)) + d);
                        ++i;
                    }
                    text += QChar(code);
                    if (i >= n) {
                        trimAtEnd = false;
                        break;
                    }
                } else if (isLineEnd(e) && i < n && isLineEnd(str[i]) && str[i] != e) {
                    ++i; // a continued line ends in CR LF or LF CR
                }
                // Any other escaped character is dropped.
            }
            keep = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!itemQuoted)
                chopTrailingBlanks(text, keep);
            if (!isList) {
                isList = true;
                list.clear();
            }
            list.append(text);
            text.clear();
            itemQuoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && str[j] != '\\' && str[j] != '"' && str[j] != ',')
            ++j;
        text += fromUtf8(str.sliced(i, j - i));
        i = j;
    }
    if (trimAtEnd && !itemQuoted)
        chopTrailingBlanks(text, keep);
    if (isList)
        list.append(text);
    return isList;
}

// The arguments of "@Rect(...)" and the like, split at single spaces.
QStringList splitArgs(const QString& s, qsizetype open)
{
    QStringList args;
    QString item;
    for (qsizetype i = open + 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u')') {
            args.append(item);
        } else if (c == u' ') {
            args.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return args;
}

QVariant valueOf(const QString& s, bool* binary)
{
    if (s.startsWith(u'@')) {
        if (s.endsWith(u')')) {
            if (s.startsWith(QLatin1String("@ByteArray(")))
                return QVariant(QStringView(s).sliced(11).chopped(1).toLatin1());
            if (s.startsWith(QLatin1String("@String(")))
                return QVariant(s.sliced(8).chopped(1));
            if (s.startsWith(QLatin1String("@Variant("))
                || s.startsWith(QLatin1String("@DateTime("))) {
                // Never handed to the stream decoder: its counts come from the file.
                *binary = true;
                return QVariant();
            }
            if (s.startsWith(QLatin1String("@Rect("))) {
                const QStringList a = splitArgs(s, 5);
                if (a.size() == 4)
                    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
            } else if (s.startsWith(QLatin1String("@Size("))) {
                const QStringList a = splitArgs(s, 5);
                if (a.size() == 2)
                    return QSize(a[0].toInt(), a[1].toInt());
            } else if (s.startsWith(QLatin1String("@Point("))) {
                const QStringList a = splitArgs(s, 6);
                if (a.size() == 2)
                    return QPoint(a[0].toInt(), a[1].toInt());
            } else if (s == QLatin1String("@Invalid()")) {
                return QVariant();
            }
        }
        if (s.startsWith(QLatin1String("@@")))
            return QVariant(s.sliced(1));
    }
    return QVariant(s);
}

// A list stays a string list unless an item is in an "@" form; then every item is a value.
QVariant listValueOf(const QStringList& items, bool* binary)
{
    QStringList texts = items;
    for (QString& t : texts) {
        if (!t.startsWith(u'@'))
            continue;
        if (t.size() < 2 || t[1] != u'@') {
            QVariantList values;
            values.reserve(items.size());
            for (const QString& item : items)
                values.append(valueOf(item, binary));
            return values;
        }
        t.remove(0, 1);
    }
    return texts;
}

void readSection(const QString& prefix, QByteArrayView data, QSettings::SettingsMap& map,
    QStringList* binaryKeys)
{
    qsizetype pos = 0;
    IniLine line;
    QString text;
    QStringList list;
    while (nextLine(data, pos, line)) {
        if (line.equals < 0)
            continue; // a damaged line: the toolkit skips it too
        const QByteArrayView whole = data.sliced(line.start, line.length);
        const qsizetype eq = line.equals - line.start;
        const QString key = prefix + unescapedKey(whole.first(eq).trimmed());
        text.clear();
        bool binary = false;
        const QVariant value = unescapedValue(whole.sliced(eq + 1), text, list)
            ? listValueOf(list, &binary)
            : valueOf(text, &binary);
        if (binary && binaryKeys)
            binaryKeys->append(key);
        map.insert(key, value);
    }
}

bool isHexDigit(char16_t c)
{
    return hexDigitValue(c) >= 0;
}

void appendEscapedKey(const QString& key, QByteArray& out)
{
    static const char digits[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += digits[(c >> shift) & 0xF];
        }
    }
}

void appendEscapedString(const QString& s, QByteArray& out)
{
    // Binary forms keep their bytes as Latin-1 escapes rather than UTF-8.
    const bool utf8 = !(s.startsWith(QLatin1String("@ByteArray("))
        || s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime(")));
    QStringEncoder toUtf8(QStringEncoder::Utf8); // one encoder, so surrogate pairs stay whole
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // After "\0" or "\xNN" a hex digit would extend the escape: it is escaped too.
    bool escapeHexDigit = false;
    for (const QChar qc : s) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeHexDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else if (utf8) {
                out += QByteArray(toUtf8(QStringView(&qc, 1)));
            } else {
                out += char(c);
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString textOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QLatin1String(v.toByteArray()) + u')';
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = v.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default:
        break;
    }
    if (!v.canConvert<QString>())
        return QStringLiteral("@Invalid()");
    QString s = v.toString();
    if (s.contains(QChar::Null))
        return QLatin1String("@String(") + s + u')';
    if (s.startsWith(u'@'))
        s.prepend(u'@');
    return s;
}

void appendValue(const QVariant& v, QByteArray& out)
{
    const int type = v.metaType().id();
    // A one-item list is written as its item, as the toolkit does.
    if (type == QMetaType::QStringList
        || (type == QMetaType::QVariantList && v.toList().size() != 1)) {
        const QVariantList items = v.toList();
        if (items.isEmpty())
            out += "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i)
                out += ", ";
            appendEscapedString(textOf(items[i]), out);
        }
        return;
    }
    appendEscapedString(textOf(v), out);
}

bool readIniDevice(QIODevice& device, QSettings::SettingsMap& map)
{
    QStringList binaryKeys;
    map = readIniText(device.readAll(), &binaryKeys);
    if (!binaryKeys.isEmpty()) {
        const auto* file = qobject_cast<const QFile*>(&device);
        const QByteArray name = file ? file->fileName().toUtf8() : QByteArray();
        for (const QString& key : binaryKeys)
            logError("%s: %s holds a binary value, read as empty\r\n", name.constData(),
                key.toUtf8().constData());
    }
    // Always true: on false the toolkit would drop every key, and the next write the file.
    return true;
}

bool writeIniDevice(QIODevice& device, const QSettings::SettingsMap& map)
{
    const QByteArray text = writeIniText(map);
    return device.write(text) == text.size();
}

} // namespace

QSettings::Format iniFileFormat()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("ini"), readIniDevice, writeIniDevice, kKeyCase);
    return format;
}

QSettings::SettingsMap readIniText(QByteArrayView text, QStringList* binaryKeys)
{

    // A section's lines, wherever its headers stand, are read together in the order of the text.
    QMap<QString, QByteArray> sections;
    QString section; // with its trailing '/'; empty for [General]
    qsizetype sectionStart = 0;
    auto closeSection = [&](qsizetype end) {
        QByteArray& lines = sections[section];
        if (!lines.isEmpty())
            lines += '\n';
        lines += text.sliced(sectionStart, end - sectionStart);
    };
    // A byte-order mark is passed over while lines are cut, but stays in the first section's
    // text (it then opens the first key, where UTF-8 decoding drops it), as in the toolkit.
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    IniLine line;
    while (nextLine(text, pos, line)) {
        const QByteArrayView whole = text.sliced(line.start, line.length);
        if (!whole.startsWith('['))
            continue;
        closeSection(line.start);
        qsizetype close = whole.indexOf(']');
        if (close < 0)
            close = whole.size();
        const QByteArrayView name = whole.first(close).sliced(1).trimmed();
        if (name.compare("general", Qt::CaseInsensitive) == 0) {
            section.clear();
        } else {
            section = name.compare("%general", Qt::CaseInsensitive) == 0
                ? QString::fromLatin1(name.sliced(1))
                : unescapedKey(name);
            section += u'/';
        }
        sectionStart = pos;
    }
    closeSection(text.size());

    QSettings::SettingsMap map;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        readSection(it.key(), it.value(), map, binaryKeys);
    return map;
}

QByteArray writeIniText(const QSettings::SettingsMap& map)
{
    QMap<QString, QSettings::SettingsMap> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        sections[slash < 0 ? QString() : it.key().left(slash)].insert(
            it.key().mid(slash + 1), it.value());
    }

    QByteArray out;
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        QByteArray header;
        appendEscapedKey(s.key(), header);
        if (header.isEmpty())
            header = "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        if (s != sections.cbegin())
            out += kEol;
        out += header + kEol;
        for (auto k = s.value().cbegin(); k != s.value().cend(); ++k) {
            appendEscapedKey(k.key(), out);
            out += '=';
            appendValue(k.value(), out);
            out += kEol;
        }
    }
    return out;
}
