#include "core/RequestFailure.h"

#include <QCoreApplication>

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(RequestFailure)
};
} // namespace

QString requestNotSentText(const QString& phrase, const QString& reason)
{
    return Texts::tr("%1 was not sent. %2").arg(phrase, reason);
}

QString replyTooShortText(const QString& phrase, qsizetype got, qsizetype needed)
{
    // One pass: a phrase holding "%2" stays as it is.
    return Texts::tr("%1 reply too short (%2 bytes, %3 expected).")
        .arg(phrase, QString::number(got), QString::number(needed));
}

QString noReturnText(const QString& noReturn, const QString& reason)
{
    return reason.isEmpty() ? noReturn : noReturn + QLatin1Char(' ') + reason;
}
