#include "editors/FileTransferChannel.h"

#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/SafeSaver.h"

#include <QFile>

FileTransferChannel::~FileTransferChannel() = default;
DeviceFileRoute::~DeviceFileRoute() = default;

void FileTransferChannel::report(const QString& text, const QString& title)
{
    showInfoBox(title, text);
}

namespace {

DeviceFileRoute* g_route = nullptr;

// The device-file route and its shared transfer state.
class RouteChannel : public FileTransferChannel
{
public:
    bool readFile(
        quint16 fileId, quint32 size, QProgressBar* progress, QByteArray* content) override
    {
        content->clear();
        if (!g_route)
            return false;
        g_route->readFileFromDevice(fileId, size, progress);
        if (!g_route)
            return false;
        *content = g_route->routeBuffer();
        return g_route->routeOk();
    }

    bool writeFile(quint16 fileId, const QByteArray& content, QProgressBar* progress,
        QString* newInfo) override
    {
        newInfo->clear();
        if (!g_route)
            return false;
        g_route->routeBuffer() = content;
        // A transport that succeeds without reading the new information must not leave the
        // previous file's text behind.
        g_route->routeInfo().clear();
        g_route->writeFileToDevice(fileId, progress);
        if (!g_route || !g_route->routeOk())
            return false;
        *newInfo = g_route->routeInfo();
        return true;
    }

    void report(const QString& text, const QString& title) override
    {
        if (g_route)
            g_route->showInfoAndStatus(text, title);
        else
            FileTransferChannel::report(text, title);
    }
};

RouteChannel g_routeChannel;
FileTransferChannel* g_channel = nullptr;

} // namespace

FileTransferChannel& fileTransferChannel()
{
    return g_channel ? *g_channel : g_routeChannel;
}

DeviceFileRoute* deviceFileRoute()
{
    return g_route;
}

void setDeviceFileRoute(DeviceFileRoute* route)
{
    g_route = route;
}

void setFileTransferChannel(FileTransferChannel* channel)
{
    g_channel = channel;
}

std::optional<QByteArray> DeviceFileIo::readFromDevice(
    quint16 fileId, int fileSize, QProgressBar* progress)
{
    QByteArray content;
    const quint32 size = quint32(qMax(fileSize, 0));
    const bool ok = fileTransferChannel().readFile(fileId, size, progress, &content);
    if (ok && content.size() < qsizetype(size)) {
        logDetail("Device file %u: read %lld of %u bytes\r\n", unsigned(fileId),
            static_cast<long long>(content.size()), unsigned(size));
    }
    if (!ok) {
        fileTransferChannel().report(tr("Read device file failed."), tr("Error"));
        return std::nullopt;
    }
    // Blocks may carry bytes past the end of the file.
    if (content.size() > qsizetype(size))
        content.truncate(qsizetype(size));
    return content;
}

QString DeviceFileIo::arrivalNote(qsizetype arrived, int fileSize)
{
    if (arrived >= qsizetype(qMax(fileSize, 0)))
        return QString();
    return tr("%1 of %2 bytes arrived.").arg(arrived).arg(fileSize);
}

bool DeviceFileIo::saveLocalFile(const QString& path, const QByteArray& content)
{
    QString error;
    if (SafeSaver::save(path, content, &error))
        return true;
    fileTransferChannel().report(error, tr("Error"));
    return false;
}

std::optional<QByteArray> DeviceFileIo::loadLocalFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fileTransferChannel().report(tr("Cannot load file %1!").arg(path), tr("Error"));
        return std::nullopt;
    }
    const qint64 size = file.size();
    if (size > maxUploadSize) {
        fileTransferChannel().report(
            tr("File %1 is too large for the device: %2 bytes, at most %3 bytes.")
                .arg(path, QString::number(size), QString::number(maxUploadSize)),
            tr("Error"));
        return std::nullopt;
    }
    QByteArray content = file.read(size);
    if (content.size() != size) {
        fileTransferChannel().report(
            tr("Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes")
                .arg(path, QString::number(content.size()), QString::number(size)),
            tr("Error"));
        return std::nullopt;
    }
    return content;
}

bool DeviceFileIo::writeToDevice(
    quint16 fileId, const QByteArray& content, QProgressBar* progress, QString* newInfo)
{
    // A write replaces the file block by block and cannot shorten it to nothing: "done" would
    // leave the old content in place.
    if (content.isEmpty()) {
        newInfo->clear();
        fileTransferChannel().report(
            tr("An empty file cannot be written to the device; nothing was sent."), tr("Error"));
        return false;
    }
    return fileTransferChannel().writeFile(fileId, content, progress, newInfo);
}
