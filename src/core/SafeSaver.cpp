#include "core/SafeSaver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

SaveResult writeInPlace(const QString& path, const QByteArray& bytes)
{
    SaveResult result;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.stage = SaveResult::OpenFailed;
        result.reason = file.errorString();
        return result;
    }
    result.written = file.write(bytes);
    if (result.written != bytes.size()) {
        result.stage = SaveResult::WriteFailed;
        result.reason = file.errorString();
    }
    return result;
}

} // namespace

SaveResult SafeSaver::save(
    const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    SaveResult result;
    // A device or pipe is written to, never replaced by a regular file of its name.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return writeInPlace(path, bytes);

    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a full disk shows in the count written. Qt 6.4's commit() overlooks a
    // failed flush of its write buffer and would put a truncated file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || (permissions && !file.setPermissions(permissions))) {
        result.stage = SaveResult::OpenFailed;
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    result.written = file.write(bytes);
    if (result.written != bytes.size()) {
        result.stage = SaveResult::WriteFailed;
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.flush()) {
        result.stage = SaveResult::WriteFailed;
        result.written = -1;
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.stage = SaveResult::WriteFailed;
        result.written = -1;
        result.reason = file.errorString();
    }
    return result;
}

bool SafeSaver::save(const QString& path, const QByteArray& bytes, QString* error)
{
    const SaveResult result = save(path, bytes);
    if (result.ok())
        return true;
    if (error) {
        *error = result.stage == SaveResult::OpenFailed
            ? openFailedText(path)
            : writeFailedText(path, result.written, bytes.size());
    }
    return false;
}

QString SafeSaver::openFailedText(const QString& path)
{
    return QCoreApplication::translate("DeviceFileIo", "Cannot open file %1 to save!").arg(path);
}

QString SafeSaver::writeFailedText(const QString& path, qint64 written, qint64 expected)
{
    return QCoreApplication::translate("DeviceFileIo",
        "Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes")
        .arg(path, QString::number(qMax<qint64>(written, 0)), QString::number(expected));
}
