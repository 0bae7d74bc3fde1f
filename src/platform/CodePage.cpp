#include "platform/CodePage.h"

#include <QTextCodec>

#include <climits>

namespace platform {

namespace {

// Codecs live until the process ends, so one lookup serves every call.
QTextCodec* legacyCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

} // namespace

QByteArray toLegacyCodePage(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    if (QTextCodec* codec = legacyCodec())
        return codec->fromUnicode(text);
    // Without the compatibility codecs only ASCII is certain to survive.
    return text.toLatin1();
}

QString fromLegacyCodePage(const char* data, qsizetype size)
{
    if (size <= 0)
        return QString();
    if (QTextCodec* codec = legacyCodec())
        return codec->toUnicode(data, int(qMin<qsizetype>(size, INT_MAX)));
    return QString::fromLatin1(data, size);
}

QByteArray legacyCodePageName()
{
    QTextCodec* codec = legacyCodec();
    return codec ? codec->name() : QByteArrayLiteral("ISO-8859-1");
}

} // namespace platform
