#include "editors/FileTransferChannel.h"

#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/SafeSaver.h"
#include "devicelist/MainWindow.h"

#include <QFile>

FileTransferChannel::~FileTransferChannel() = default;

void FileTransferChannel::report(const QString& text, const QString& title)
{
    showInfoBox(title, text);
}

namespace {

// The main window's dispatchers and their shared transfer state.
class MainWindowChannel : public FileTransferChannel
{
public:
    bool readFile(
        quint16 fileId, quint32 size, QProgressBar* progress, QByteArray* content) override
    {
        content->clear();
        if (!mainWindow)
            return false;
        mainWindow->readFileFromDevice(fileId, size, progress);
        if (!mainWindow)
            return false;
        *content = mainWindow->transferBuffer;
        return mainWindow->transferOk;
    }

    bool writeFile(quint16 fileId, const QByteArray& content, QProgressBar* progress,
        QString* newInfo) override
    {
        newInfo->clear();
        if (!mainWindow)
            return false;
        mainWindow->transferBuffer = content;
        // A transport that succeeds without reading the new information must not leave the
        // previous file's text behind.
        mainWindow->transferInfo.clear();
        mainWindow->writeFileToDevice(fileId, progress);
        if (!mainWindow || !mainWindow->transferOk)
            return false;
        *newInfo = mainWindow->transferInfo;
        return true;
    }

    void report(const QString& text, const QString& title) override
    {
        if (mainWindow)
            mainWindow->showInfoAndStatus(text, title);
        else
            FileTransferChannel::report(text, title);
    }
};

MainWindowChannel g_mainWindowChannel;
FileTransferChannel* g_channel = nullptr;

} // namespace

FileTransferChannel& fileTransferChannel()
{
    return g_channel ? *g_channel : g_mainWindowChannel;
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
    bool ok = fileTransferChannel().readFile(fileId, size, progress, &content);
    if (ok && content.size() < qsizetype(size)) {
        logError("Device file %u: read %lld of %u bytes\r\n", unsigned(fileId),
            static_cast<long long>(content.size()), unsigned(size));
        ok = false;
    }
    if (!ok) {
        fileTransferChannel().report(tr("Read device file failed."), tr("Error"));
        return std::nullopt;
    }
    return content;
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
    return fileTransferChannel().writeFile(fileId, content, progress, newInfo);
}
