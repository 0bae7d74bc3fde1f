#include "editors/FileInfoJson.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>

std::optional<FileInfoJson> parseFileInfoJson(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;

    const QJsonObject top = document.object(); // empty for an array
    FileInfoJson info;
    // toInteger() gives the default for anything but an integral number.
    info.time = top.value(QLatin1String("time")).toInteger(0);
    const qint64 size = top.value(QLatin1String("size")).toInteger(0);
    // A negative size is no size: as an unsigned count it would ask the transport for gigabytes.
    if (size > 0 && size <= std::numeric_limits<qint32>::max())
        info.size = quint32(size);

    const QJsonObject description = top.value(QLatin1String("jsonstr")).toObject();
    info.type = description.value(QLatin1String("type")).toString();
    info.encode = description.contains(QLatin1String("encode"))
        ? description.value(QLatin1String("encode")).toString()
        : QStringLiteral("utf8");
    info.readOnly = description.value(QLatin1String("rw")).toInteger(0) != 1;
    info.nameEn = description.value(QLatin1String("en")).toString();
    info.nameCn = description.value(QLatin1String("cn")).toString();
    return info;
}

QString fileInfoLine(const FileInfoJson& info, bool chinese)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(info.time, Qt::LocalTime);
    const QString size = QString::number(info.size);
    // One multi-argument arg() so that a "%n" inside a device's file name stays as it is.
    if (chinese)
        return QStringLiteral("%1,文件大小：%2，日期：%3")
            .arg(info.nameCn, size, when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return QStringLiteral("%1,file size: %2, date: %3")
        .arg(info.nameEn, size, when.toString(QStringLiteral("MM-dd-yyyy hh:mm:ss")));
}
