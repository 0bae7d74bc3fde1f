#pragma once
// Writes a file the user keeps so that the old file survives any failure: the bytes go to a
// temporary file in the same folder, which replaces the old one only once all of them are on
// disk. In a folder that allows no new files an existing file is overwritten in place, and so is
// a device or a pipe.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

struct SaveResult
{
    enum Stage {
        Saved,
        OpenFailed, // nothing was written
        WriteFailed, // the bytes did not all reach the disk
        // Either way the old file is untouched, unless it was being overwritten in place.
    };
    Stage stage = Saved;
    // Bytes the file took: the whole count when saved, fewer on a short write, -1 when the write
    // failed outright or the finished file could not be put in place.
    qint64 written = -1;
    QString reason; // the system's error text

    bool ok() const { return stage == Saved; }
};

class SafeSaver
{
public:
    // Permissions other than default apply from the first byte on (a token file is the owner's).
    static SaveResult save(const QString& path, const QByteArray& bytes,
        QFileDevice::Permissions permissions = QFileDevice::Permissions());

    // The same for callers without texts of their own: on failure error holds the text for the
    // user.
    static bool save(const QString& path, const QByteArray& bytes, QString* error);

    // The device-file export's texts (translated in its context), which serve as the general ones.
    static QString openFailedText(const QString& path);
    static QString writeFailedText(const QString& path, qint64 written, qint64 expected);
};
