// The session dialog's configuration pages (through the page layer), the write, save, reboot and
// blink buttons, and the device files of the pages' file items.
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/RequestFailure.h"
#include "core/WaitForm.h"
#include "devicelist/MainWindow.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QProgressBar>
#include <QTimer>

namespace {
constexpr int kBlinkPeriodMs = 120000;
} // namespace

SessionRequest DevNetConfig::sessionRequest()
{
    return [this](const QByteArray& info, int ms) { return request(info, ms); };
}

ConfigPages* DevNetConfig::pageLayer()
{
    if (pages)
        return pages;
    SessionItemChannel::Hooks hooks;
    hooks.request = sessionRequest();
    hooks.begin = [this] { return beginOperation(); };
    hooks.end = [this] { endOperation(); };
    hooks.report = [this](const QString& text, const QString& title) {
        if (!quitting)
            showInfoBox(title, text);
    };
    itemChannel = std::make_unique<SessionItemChannel>(std::move(hooks));
    pages = new ConfigPages(*itemChannel, SessionItemChannel::rules(), categories, this,
        ui->configLayout, ui->tableCategory);
    pages->setParent(this);
    pages->session = this;
    pages->waitForm = waitForm;
    pages->readButton = ui->btnRead;
    rereadCategoryPages = [this] { btnReadConfig(); };
    return pages;
}

void DevNetConfig::pagesIn()
{
    ConfigPages* p = pageLayer();
    p->currentCategoryId = currentCategoryId;
    p->utf8 = utf8Texts;
}

void DevNetConfig::pagesOut()
{
    currentCategoryId = pages->currentCategoryId;
    configPages.clear();
    for (int i = 0; i < pages->size(); ++i)
        configPages.append(pages->page(i));
}

void DevNetConfig::categoryClick(int row, int)
{
    if (operationRunning)
        return;
    pagesIn();
    pages->categoryClick(row);
    pagesOut();
}

void DevNetConfig::btnReadConfig()
{
    if (ui->tableCategory->rowCount() == 0 || currentCategoryId == -1 || operationRunning)
        return;
    pagesIn();
    pages->readCategory(quint16(currentCategoryId));
    pagesOut();
}

void DevNetConfig::classTypeChanged(int, int)
{
    // The pages signal the page layer themselves; a page connected here goes the same way.
    pagesIn();
    pages->changeClassType(qobject_cast<VEKOneConfig*>(sender()));
    pagesOut();
}

void DevNetConfig::btnWriteConfig()
{
    if (ui->tableCategory->rowCount() == 0 || operationRunning)
        return;
    pagesIn();
    pages->applyWithSummary();
    pagesOut();
}

void DevNetConfig::SaveClick()
{
    if (ui->tableCategory->rowCount() == 0 || operationRunning)
        return;
    pagesIn();
    pages->apply();
    pagesOut();
    // The user is about to be told the configuration is saved: not without the writes it lacks.
    if (pages->writeFailCount > 0 && !quitting)
        showInfoBox(tr("Information"),
            tr("Update config %1 success,%2 failed.")
                .arg(pages->writeOkCount)
                .arg(pages->writeFailCount));
    if (quitting || !beginOperation())
        return;
    const SessionReply r = request(session::saveRequest(), session::kSaveTimeoutMs);
    endOperation();
    if (quitting)
        return;
    if (r.outcome == SessionReply::Success)
        showInfoBox(tr("Information"), tr("Device configure saved."));
    else
        showInfoBox(tr("Error"),
            requestFailureText(r, tr("Save configure"), tr("Save configure no return."),
                tr("Save configure return error code %1.").arg(r.code)));
}

bool DevNetConfig::sendWithoutWait(const QByteArray& info, const QString& phrase)
{
    if (operationRunning || transport->isBusy())
        return false;
    if (requestOverride) {
        // Tests see the request; a timeout of 0 says nobody waits for the reply. A refusal is
        // what the transport would have said.
        const SessionReply r = requestOverride(info, 0);
        if (r.outcome != SessionReply::Refused)
            return true;
        if (!quitting)
            showInfoBox(tr("Error"), requestNotSentText(phrase, r.refusal));
        return false;
    }
    QString refusal;
    if (transport->sendOnly(SessionTransport::kClassS, info, &refusal))
        return true;
    if (!quitting)
        showInfoBox(tr("Error"), requestNotSentText(phrase, refusal));
    return false;
}

void DevNetConfig::RebootClick()
{
    if (ui->tableCategory->rowCount() == 0)
        return;
    // Pending changes are not written first: the device restarts with what it has.
    if (!sendWithoutWait(session::saveAndRebootRequest(), tr("Save and quick reboot")))
        return;
    showInfoBox(tr("Information"), tr("Device configure saved and rebooting!"));
}

void DevNetConfig::btnRebootSysClick()
{
    if (ui->tableCategory->rowCount() == 0)
        return;
    if (!sendWithoutWait(session::systemRebootRequest(), tr("System reboot")))
        return;
    transport->disconnectFromDevice();
    showInfoBox(tr("Information"), tr("Device system rebooting, wait at least 1 minute !"));
}

void DevNetConfig::btnBlink()
{
    if (ui->tableCategory->rowCount() == 0 || !beginOperation())
        return;
    const bool start = !blinking;
    const SessionReply r = request(session::blinkRequest(start), session::kBlinkTimeoutMs);
    endOperation();
    if (quitting)
        return;
    switch (r.outcome) {
    case SessionReply::Success:
        blinking = start;
        ui->btnBlink->setText(start ? tr("Stop blink") : tr("Blink"));
        if (start) {
            blinkTimer->setInterval(kBlinkPeriodMs);
            blinkTimer->start();
        } else {
            blinkTimer->stop();
        }
        break;
    case SessionReply::ErrorCode:
    case SessionReply::Refused:
    case SessionReply::NoReply:
        showInfoBox(tr("Error"),
            requestFailureText(r, tr("Control device start/stop blink"),
                tr("Control device start/stop blink no return."),
                tr("Control device start/stop blink return error code %1.").arg(r.code)));
        break;
    }
}

void DevNetConfig::blinkTimeout()
{
    blinking = false;
    blinkTimer->stop();
    ui->btnBlink->setText(tr("Blink"));
}

// ---- Device files ----

void DevNetConfig::readDeviceFile(quint16 fileId, quint32 size, QProgressBar* bar)
{
    if (!mainWindow)
        return;
    mainWindow->transferBuffer.clear();
    QPointer<QProgressBar> progress = bar;
    if (progress) {
        progress->show();
        progress->setMaximum(int(qMin<quint32>(size, INT_MAX)));
        progress->setValue(0);
    }
    mainWindow->transferOk = true;
    if (size > 0) {
        if (!beginOperation()) {
            mainWindow->transferOk = false;
        } else {
            QByteArray content;
            QString error;
            const bool ok = session::readFileBlocks(sessionRequest(), quint16(currentCategoryId),
                fileId, size, content, error, [&](qint64 done) {
                    if (progress)
                        progress->setValue(int(qMin<qint64>(done, progress->maximum())));
                });
            endOperation();
            if (mainWindow) {
                mainWindow->transferBuffer = content;
                mainWindow->transferOk = ok;
            }
            if (!ok && !quitting)
                showInfoBox(tr("Error"), error);
        }
    }
    if (progress)
        progress->hide();
}

void DevNetConfig::writeDeviceFile(quint16 fileId, QProgressBar* bar)
{
    if (!mainWindow)
        return;
    // The buffer stays the caller's while the event loop runs during the blocks.
    const QByteArray content = mainWindow->transferBuffer;
    QPointer<QProgressBar> progress = bar;
    if (progress) {
        progress->show();
        progress->setMaximum(int(content.size()));
        progress->setValue(0);
    }
    mainWindow->transferOk = true;
    if (!beginOperation()) {
        mainWindow->transferOk = false;
        if (progress)
            progress->hide();
        return;
    }
    QString error;
    const bool ok = session::writeFileBlocks(
        sessionRequest(), quint16(currentCategoryId), fileId, content, error, [&](qint64 done) {
            if (progress)
                progress->setValue(int(qMin<qint64>(done, progress->maximum())));
        });
    endOperation();
    if (progress)
        progress->hide();
    if (!ok) {
        if (mainWindow)
            mainWindow->transferOk = false;
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return;
    }
    const QString info = readDeviceFileInfo(fileId);
    if (mainWindow)
        mainWindow->transferInfo = info;
}

QString DevNetConfig::readDeviceFileInfo(quint16 fileId)
{
    if (!beginOperation())
        return QString();
    QString text, error;
    const bool ok = session::readFileInfo(
        sessionRequest(), quint16(currentCategoryId), fileId, utf8Texts, text, error);
    endOperation();
    if (!ok && !quitting)
        showInfoBox(tr("Error"), error);
    return text;
}
