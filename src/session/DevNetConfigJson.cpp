// The session dialog's JSON configuration export and template import.
#include "session/DevNetConfig.h"

#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/SafeSaver.h"
#include "core/WaitForm.h"
#include "session/ConfirmJsonCfg.h"
#include "session/JsonConfigTransfer.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTableWidget>

#include "ui_DevNetConfig.h"

namespace {

// A 1 MiB document moves in 2048 blocks: its bar moves on the clock, not per block or percent.
session::BlockProgress throttledProgress(WaitForm* form)
{
    return [throttle = ProgressThrottle(form)](
               quint32 b, quint32 blocks) mutable { throttle.show(int(b), int(blocks)); };
}

} // namespace

QByteArray DevNetConfig::readJsonConfig()
{
    const SessionRequest req = [this](const QByteArray& info, int ms) { return request(info, ms); };
    QByteArray data;
    QString error;
    bool shown = false;
    const bool ok = session::readJsonDocument(
        req,
        [&] {
            waitForm->setMessage(tr("Reading device configures..."));
            waitForm->resetProgress();
            waitForm->show();
            shown = true;
        },
        throttledProgress(waitForm), data, error);
    if (shown)
        waitForm->hide();
    if (!ok) {
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return QByteArray();
    }
    return data;
}

void DevNetConfig::btnExportJsonClick()
{
    if (!beginOperation())
        return;
    const QByteArray data = readJsonConfig();
    endOperation();
    if (data.isEmpty() || quitting)
        return;
    QByteArray text;
    if (!session::indentJsonDocument(data, &text)) {
        showInfoBox(tr("Error"), tr("Device return json data format error"));
        return;
    }
    const QString path = prompts().saveFileName(this, tr("Set configure file name to save"),
        QString(), tr("Device configure file(*.json)"));
    if (path.isEmpty())
        return;
    const SaveResult saved = SafeSaver::save(path, text);
    if (!saved.ok()) {
        if (logEnabled(1))
            logError("Json configure export to %s failed: %s\r\n", path.toUtf8().constData(),
                saved.reason.toUtf8().constData());
        showInfoBox(tr("Error"), tr("Cannot open file to write."));
    }
}

void DevNetConfig::btnImportJsonClick()
{
    const QString path = prompts().openFileName(
        this, tr("Select json template file"), QString(), tr("Template Files(*.cfg *.json)"));
    if (path.isEmpty())
        return;
    QJsonDocument templ;
    const session::TemplateError templError = session::readTemplateFile(path, &templ);
    if (templError != session::TemplateError::None) {
        showInfoBox(tr("Error"), session::templateErrorText(templError));
        return;
    }
    if (!beginOperation())
        return;
    const QByteArray deviceBytes = readJsonConfig();
    if (deviceBytes.isEmpty() || quitting) {
        endOperation();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument deviceDoc = QJsonDocument::fromJson(deviceBytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        endOperation();
        showInfoBox(tr("Error"),
            QStringLiteral("Read device original configure error, not a valid JSON file"));
        return;
    }

    auto* confirm = new ConfirmJsonCfg(deviceDoc, templ, this);
    const int result = prompts().execDialog(confirm);
    const QByteArray text = confirm->templateDocument().toJson(QJsonDocument::Compact);
    delete confirm;
    if (result != QDialog::Accepted || quitting) {
        endOperation();
        return;
    }

    const SessionRequest req = [this](const QByteArray& info, int ms) { return request(info, ms); };
    QString error;
    waitForm->setMessage(tr("Sending device configures..."));
    waitForm->resetProgress();
    waitForm->show();
    const bool written = session::writeJsonDocument(req, text, throttledProgress(waitForm), error);
    waitForm->hide();
    if (!written) {
        endOperation();
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return;
    }
    const bool applied = session::applyJsonDocument(req, error);
    endOperation();
    if (quitting)
        return;
    if (!applied) {
        showInfoBox(tr("Error"), error);
        return;
    }
    showInfoBox(tr("Information"), tr("Configuration template applied!"));
    if (ui->tableCategory->rowCount() > 0 && currentCategoryId != -1 && rereadCategoryPages)
        rereadCategoryPages();
}
