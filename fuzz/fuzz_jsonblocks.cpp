// The JSON configuration of the session with every request answered from the input: the size
// reply and the read blocks, the document as the export and the template confirmation take it,
// and the write of a document in blocks with its apply. The replies start at the first byte.
#include "FuzzPrompts.h"
#include "SessionFeed.h"
#include "core/Logging.h"
#include "session/ConfirmJsonCfg.h"
#include "session/JsonConfigTransfer.h"

#include <QApplication>
#include <QJsonParseError>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    quietDiagnostics();
    static FuzzPrompts prompts;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    QByteArray document;
    QString error;
    bool started = false;
    quint32 nextBlock = 0;
    const bool read = session::readJsonDocument(
        feed.request(), [&] { started = true; },
        [&](quint32 block, quint32 blocks) {
            require(started && block == nextBlock++ && block < blocks);
        },
        document, error);
    require(read == error.isEmpty());
    require(document.size() <= qsizetype(session::kMaxDeviceJsonSize));
    require(read || document.isEmpty());
    if (!read)
        return 0;

    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(document, &parsed);
    if (parsed.error == QJsonParseError::NoError) {
        (void)doc.toJson(QJsonDocument::Indented);
        // The device's document as the device side and as the template of the confirmation.
        ConfirmJsonCfg confirm(doc, doc);
        confirm.btnKeepHostNameClick();
        confirm.btnKeepHostIPClick();
        confirm.btnKeepNetmaskClick();
        confirm.btnKeepGatewayClick();
        confirm.btnKeepBACnetIDClick();
        confirm.btnOkClick();
        document = confirm.templateDocument().toJson(QJsonDocument::Compact);
    }

    nextBlock = 0;
    const int before = feed.requests;
    error.clear();
    const bool written = session::writeJsonDocument(
        feed.request(), document, [&](quint32 block, quint32) { require(block == nextBlock++); },
        error);
    require(written == error.isEmpty());
    require(!written
        || feed.requests - before == int(session::jsonBlockCount(quint32(document.size()))));
    if (written)
        session::applyJsonDocument(feed.request(), error);
    return 0;
}
