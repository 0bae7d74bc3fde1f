#pragma once
// Pieces every part of the simulated device uses: little-endian and name fields of its replies,
// and the strict reading of its JSON description.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace simdesc {

inline void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

inline void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A 48-byte NUL-padded field; a 48-byte text fills it without a NUL.
inline void putName(QByteArray& b, const QByteArray& text)
{
    const QByteArray t = text.left(48);
    b.append(t);
    b.append(QByteArray(48 - t.size(), '\0'));
}

// The description reader's shared rules: the first failure names its place, unknown keys fail.
struct Parser
{
    QString& error;

    bool fail(const QString& at, const QString& why)
    {
        error = at + QLatin1String(": ") + why;
        return false;
    }
    bool keys(const QJsonObject& o, const QStringList& known, const QString& at)
    {
        for (const QString& k : o.keys())
            if (!known.contains(k))
                return fail(at, QStringLiteral("unknown key \"%1\"").arg(k));
        return true;
    }
    // An absent key keeps out; a present one must be a whole number from lo to hi.
    bool number(
        const QJsonObject& o, const char* key, qint64 lo, qint64 hi, qint64& out, const QString& at)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())) || v.toDouble() < lo
            || v.toDouble() > hi)
            return fail(at + QLatin1Char('.') + QLatin1String(key),
                QStringLiteral("an integer from %1 to %2").arg(lo).arg(hi));
        out = qint64(v.toDouble());
        return true;
    }
};

} // namespace simdesc
