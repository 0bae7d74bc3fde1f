#pragma once
// How the device-file dialogs move a file: the program routes it through the main window to the
// open network session or the serial page; tests put a fake in its place.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <optional>

class QProgressBar;

class FileTransferChannel
{
public:
    virtual ~FileTransferChannel();

    // Reads the file of the given size into content; true when the transport reports the whole
    // transfer done. The progress bar is shown and advanced while the blocks move.
    virtual bool readFile(quint16 fileId, quint32 size, QProgressBar* progress, QByteArray* content)
        = 0;
    // Replaces the file with content; on success newInfo holds the device's new file
    // information text (FileInfoJson).
    virtual bool writeFile(
        quint16 fileId, const QByteArray& content, QProgressBar* progress, QString* newInfo)
        = 0;
    // An error or notice for the user; by default the shared info box.
    virtual void report(const QString& text, const QString& title);
};

// The program's router of device files (the main window): it hands a transfer to the open
// network session or the serial page, which leave the outcome in its transfer state.
class DeviceFileRoute
{
public:
    virtual ~DeviceFileRoute();
    // Fills the transfer buffer and the ok flag.
    virtual void readFileFromDevice(quint16 fileId, quint32 size, QProgressBar* bar) = 0;
    // Sends the transfer buffer; sets the ok flag and, after a write, the file information.
    virtual void writeFileToDevice(quint16 fileId, QProgressBar* bar) = 0;
    virtual QByteArray& routeBuffer() = 0;
    virtual bool routeOk() const = 0;
    virtual QString& routeInfo() = 0;
    // A box echoed where the router shows its notices.
    virtual void showInfoAndStatus(const QString& text, const QString& title) = 0;
};

// The router in place, or null; the main window installs itself while it lives.
DeviceFileRoute* deviceFileRoute();
void setDeviceFileRoute(DeviceFileRoute* route);

// The channel in use: the device-file route unless a test installed another.
FileTransferChannel& fileTransferChannel();
// Installs a channel (not owned); null restores the main window's.
void setFileTransferChannel(FileTransferChannel* channel);

// The steps both file dialogs share. Each reports its own failures through the channel, with
// the title "Error".
class DeviceFileIo
{
    Q_DECLARE_TR_FUNCTIONS(DeviceFileIo)
public:
    // Far above any file a device keeps; a larger local file is refused rather than read whole.
    static constexpr qint64 maxUploadSize = 16 * 1024 * 1024;

    // Reads the device file; a longer transfer is cut to the size, a shorter one is what the
    // device holds (arrivalNote says so).
    static std::optional<QByteArray> readFromDevice(
        quint16 fileId, int fileSize, QProgressBar* progress);
    // The dialogs' status line after a read: "N of M bytes arrived." when fewer bytes than the
    // file's size came, else empty.
    static QString arrivalNote(qsizetype arrived, int fileSize);
    // Writes the bytes, unchanged, to a local file. The old file, if any, is replaced only once
    // everything has reached the disk.
    static bool saveLocalFile(const QString& path, const QByteArray& content);
    // Reads a local file whole for an upload.
    static std::optional<QByteArray> loadLocalFile(const QString& path);
    // Replaces the device file; on success newInfo holds the device's new file information. An
    // empty content is refused with a box before anything is sent.
    static bool writeToDevice(
        quint16 fileId, const QByteArray& content, QProgressBar* progress, QString* newInfo);
};
