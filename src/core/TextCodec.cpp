#include "core/TextCodec.h"

#include "platform/CodePage.h"

#include <QTextCodec>

#include <climits>

namespace {

// Length up to the first zero byte, or the whole array when it holds none.
qsizetype textLength(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes.size() : zero;
}

QByteArray cutAtZero(QByteArray bytes)
{
    bytes.truncate(textLength(bytes));
    return bytes;
}

} // namespace

QByteArray utf8ToAnsi(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8.constData(), textLength(utf8));
    return cutAtZero(platform::toLegacyCodePage(text));
}

QByteArray ansiToUtf8(const QByteArray& ansi)
{
    return cutAtZero(platform::fromLegacyCodePage(ansi.constData(), textLength(ansi)).toUtf8());
}

QString gbkToQString(const QByteArray& gbk)
{
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    const qsizetype n = textLength(gbk);
    if (!codec)
        return QString::fromLatin1(gbk.constData(), n);
    return codec->toUnicode(gbk.constData(), int(qMin<qsizetype>(n, INT_MAX)));
}
