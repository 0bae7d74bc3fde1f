// The "IO state" tab: the units of the device, the module configuration page and the IO values.
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "core/TabWidgetPlus.h"
#include "core/WaitForm.h"
#include "editors/ConfigPages.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "session/ModuleItemChannel.h"
#include "ui_DevNetConfig.h"

#include <QStringList>

namespace {

constexpr int kModuleInfoTimeoutMs = 1000;

int addressOfRow(const QTableWidget* table, int row)
{
    const QTableWidgetItem* cell = table->item(row, 0);
    if (!cell)
        return -1;
    bool ok = false;
    const int address = cell->text().toInt(&ok);
    return ok && address >= 0 && address <= 0xFF ? address : 0;
}

} // namespace

VEKOneConfig* DevNetConfig::modulePage() const
{
    for (const QPointer<QWidget>& p : modulePages)
        if (auto* page = qobject_cast<VEKOneConfig*>(p.data()))
            return page;
    return nullptr;
}

void DevNetConfig::btnQueryModule()
{
    if (!beginOperation())
        return;
    if (moduleQuery)
        moduleQuery();
    endOperation();
}

void DevNetConfig::queryModules()
{
    const SessionReply r = request(session::moduleListRequest(), session::kModuleListTimeoutMs);
    if (quitting)
        return;
    if (!replyHolds(r, 6)) {
        showInfoBox(tr("Error"),
            requestFailureText(r, tr("Query module list"), tr("Query module list no return."),
                tr("Query module list return error code %1.").arg(r.code), 6));
        return;
    }
    // A partial list would shift the SP numbers counted over it: the records replace the
    // shown ones only once all of them were read.
    ModuleMap fresh;
    const QByteArray list = r.info.mid(6);
    for (const char byte : list) {
        const quint8 address = quint8(byte);
        if (address == 0) {
            if (!fresh.contains(0))
                fresh.insert(0, session::mainUnitRecord(devInfo, uiLanguageFlag == 0));
            continue;
        }
        const SessionReply m = request(session::moduleInfoRequest(address), kModuleInfoTimeoutMs);
        if (quitting)
            return;
        ModuleInfo info;
        const bool decoded = m.outcome == SessionReply::Success
            && session::decodeModuleInfo(m.info, address, utf8Texts, info);
        if (!decoded) {
            showInfoBox(tr("Error"),
                requestFailureText(m, tr("Query module%1 info").arg(address),
                    tr("Query module%1 info no return.").arg(address),
                    tr("Query module%1 return error code %2.").arg(address).arg(m.code),
                    session::kModuleInfoMinSize));
            return;
        }
        if (!fresh.contains(address))
            fresh.insert(address, info);
    }
    modules = std::move(fresh);

    QTableWidget* table = ui->tableModule;
    table->setRowCount(0);
    table->setRowCount(int(modules.size()));
    int row = 0;
    for (const ModuleInfo& m : std::as_const(modules)) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(m.address)));
        table->setItem(row, 1, new QTableWidgetItem(m.running == 1 ? tr("Running") : tr("Stop")));
        table->setItem(row, 2, new QTableWidgetItem(m.name));
        ++row;
    }
    if (table->rowCount() > 0)
        table->setCurrentCell(0, 0);
    moduleClick(0, 0);
}

void DevNetConfig::moduleClick(int row, int column)
{
    QTableWidget* table = ui->tableModule;
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return;
    const int address = addressOfRow(table, row);
    if (address < 0)
        return;
    currentModuleAddress = quint8(address);

    if (address == 0) {
        ui->panelModuleCfg->hide();
    } else {
        ui->panelModuleCfg->show();
        ui->btnModInit->show();
        ui->btnModRestart->setVisible(address > 32);
        ui->btnModUpgrade->setVisible(address <= 32);
    }

    const auto found = modules.constFind(quint8(address));
    if (found != modules.constEnd()) {
        const ModuleInfo module = *found;
        for (int kind = 0; kind < 4; ++kind)
            fillPointTable(kind, module);
    }

    clearModulePages();
    if (address > 0) {
        auto* page = new VEKOneConfig(
            true, tr("Module%1 configure").arg(address), 0, 0, ClassTypeMap(), this);
        page->networkMode = 1;
        page->session = this;
        page->utf8 = utf8Texts;
        page->itemCount = 0;
        ui->configModuleLayout->addWidget(page);
        page->show();
        modulePages.append(page);
    }
}

void DevNetConfig::fillPointTable(int kind, const ModuleInfo& module)
{
    static const char* const labels[] = { "DIO%1", "AIO%1", "Str%1", "Enum%1" };
    QTableWidget* const tables[] = { ui->tableDIO, ui->tableAIO, ui->tableStr, ui->tableEnum };
    QTableWidget* table = tables[kind];
    table->setRowCount(0);
    const int count = module.pointCount(kind);
    if (count == 0) {
        ui->tabIO->hideTab(kind);
        return;
    }
    ui->tabIO->showTab(kind);
    table->setRowCount(count);
    for (int i = 1; i <= count; ++i) {
        if (ioPointChanged(module.address, kind, i))
            table->setItem(i - 1, 0, new QTableWidgetItem(QStringLiteral("*")));
        table->setItem(i - 1, 1, new QTableWidgetItem(QString::fromLatin1(labels[kind]).arg(i)));
    }
    table->setCurrentCell(0, 0);
    switch (kind) {
    case 0:
        dioCellClick(0, 0);
        break;
    case 1:
        aioCellClick(0, 0);
        break;
    case 2:
        strCellClick(0, 0);
        break;
    case 3:
        enumCellClick(0, 0);
        break;
    }
}

void DevNetConfig::RestoreInitModule()
{
    if (!beginOperation())
        return;
    const quint8 address = currentModuleAddress;
    const SessionReply r
        = request(session::moduleRestoreRequest(address), session::kModuleRestoreTimeoutMs);
    endOperation();
    if (quitting)
        return;
    if (r.outcome == SessionReply::Success)
        showInfoBox(tr("Information"), tr("Reinit module%1 command success.").arg(address));
    else
        showInfoBox(tr("Error"),
            requestFailureText(r, tr("Reinit module%1").arg(address),
                tr("Reinit module%1 no return.").arg(address),
                tr("Reinit module%1 return error code %2.").arg(address).arg(r.code)));
}

void DevNetConfig::RestartLuaModule()
{
    if (!beginOperation())
        return;
    const quint8 address = currentModuleAddress;
    const SessionReply r
        = request(session::moduleRestartRequest(address), session::kModuleRestoreTimeoutMs);
    endOperation();
    if (quitting)
        return;
    if (r.outcome != SessionReply::Success) {
        showInfoBox(tr("Error"),
            requestFailureText(r, tr("Reinit module%1").arg(address),
                tr("Reinit module%1 no return.").arg(address),
                tr("Reinit module%1 return error code %2.").arg(address).arg(r.code)));
        return;
    }
    // No result byte after the head counts as success.
    const bool ok = r.info.size() <= 6 || r.info.at(6) == 0;
    showInfoBox(tr("Information"),
        ok ? tr("Restart the script module %1 success.").arg(address)
           : tr("Restart the script module %1 failed!").arg(address));
}

void DevNetConfig::ensureModuleReader()
{
    if (moduleChannel)
        return;
    moduleChannel = std::make_unique<ModuleItemChannel>(
        [this](const QByteArray& info, int ms) { return request(info, ms); });
    moduleReader = new ConfigPages(
        *moduleChannel, ModuleItemChannel::rules(), moduleCatalogue, this, nullptr, nullptr);
    moduleReader->setParent(this);
}

void DevNetConfig::ReadModuleCfg()
{
    QPointer<VEKOneConfig> page = modulePage();
    if (!page || !beginOperation())
        return;
    ensureModuleReader();
    const quint8 address = currentModuleAddress;
    moduleChannel->address = address;
    moduleReader->waitForm = waitForm;
    moduleReader->utf8 = utf8Texts;
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->setMessage(tr("Reading device configure..."));
    waitForm->show();
    auto finish = [this] {
        if (waitForm)
            waitForm->hide();
        endOperation();
    };

    if (page->itemCount == 0) {
        const ItemReply r = moduleChannel->readItemCount();
        if (quitting || !page) {
            finish();
            return;
        }
        if (!r.isOk() || r.data.size() < 2) {
            finish();
            showInfoBox(tr("Error"),
                itemFailureText(r,
                    { tr("Get module%1 item count").arg(address),
                        tr("Get module%1 item count no return.").arg(address),
                        tr("Get module%1 item count return error code %2.").arg(address) },
                    2));
            return;
        }
        unsigned count = quint8(r.data.at(0)) | (quint8(r.data.at(1)) << 8);
        logDetail("Module%d configure items %u.\r\n", address, count);
        if (count > unsigned(session::kMaxModuleItems)) {
            logError("Module%d reports %u configure items, reading the first %d\r\n", address,
                count, session::kMaxModuleItems);
            count = session::kMaxModuleItems;
        }
        page->itemCount = quint16(count);
    }

    ConfigCategory shape;
    shape.mainItemCount = page->itemCount;
    const bool complete = moduleReader->readPageItems(page, shape, 0);
    if (complete && page && !quitting)
        page->showItems();
    finish();
}

void DevNetConfig::WriteModuleCfg()
{
    QPointer<VEKOneConfig> page = modulePage();
    if (!page)
        return;
    ensureModuleReader();
    page->collectChanges();
    const QList<int> changed = page->changedItems;
    if (changed.isEmpty() || !beginOperation())
        return;
    const quint8 address = currentModuleAddress;
    moduleChannel->address = address;
    const QList<ConfigItem> items = page->items;
    waitForm->setWindowTitle(tr("Please wait..."));
    waitForm->resetProgress();
    waitForm->setMessage(tr("Applying configure changes..."));
    waitForm->show();
    QStringList failed;
    for (int i = 0; i < changed.size() && !quitting; ++i) {
        const int k = changed.at(i);
        if (k < 0 || k >= items.size())
            continue;
        if (waitForm)
            waitForm->showNetProgress(i, int(changed.size()));
        const QByteArray& value = items.at(k).newValue;
        if (value.size() > session::kMaxModuleValueBytes) {
            logError("Change module%d configure item%d: value of %d bytes not sent\r\n", address,
                k + 1, int(value.size()));
            failed << QString::number(k + 1);
            continue;
        }
        const ItemReply r = moduleChannel->writeItem(ItemAddress { quint16(k + 1), 0, 0 }, value);
        if (r.isOk())
            continue;
        failed << QString::number(k + 1);
        if (r.status == ItemReply::DeviceError)
            logDetail("Change module%d configure item%d return error code %d.\r\n", address, k + 1,
                r.code);
        else
            logDetail("Change module%d configure item%d no return.\r\n", address, k + 1);
    }
    for (const int k : changed)
        logDetail("Module configure change item %d\r\n", k + 1);
    if (waitForm)
        waitForm->hide();
    endOperation();
    if (!failed.isEmpty() && !quitting)
        showInfoBox(tr("Error"),
            tr("Change module%1 configure item %2 failed.").arg(address).arg(failed.join(", ")));
}

QByteArray DevNetConfig::readModuleIoValues(
    quint16 address, quint8 kind, quint16 first, quint8 count)
{
    const SessionReply r
        = request(session::ioValueRequest(address, kind, first, count), session::kIoValueTimeoutMs);
    if (quitting)
        return QByteArray();
    if (!replyHolds(r, 6)) {
        showInfoBox(tr("Error"),
            requestFailureText(r, tr("Query module%1 IO(%2) value").arg(address).arg(kind),
                tr("Query module%1 IO(%2) value no return.").arg(address).arg(kind),
                tr("Query module%1 IO(%2) value return error code %3.")
                    .arg(address)
                    .arg(kind)
                    .arg(r.code),
                6));
        return QByteArray();
    }
    return r.info.mid(6);
}

void DevNetConfig::btnIORefresh()
{
    const int row = ui->tableModule->currentRow();
    const int address = row < 0 ? -1 : addressOfRow(ui->tableModule, row);
    if (address < 0)
        return;
    const auto found = modules.constFind(quint8(address));
    if (found == modules.constEnd() || !beginOperation())
        return;
    const ModuleInfo module = *found;
    QString text;
    for (int kind = 0; kind < 4; ++kind) {
        const int count = module.pointCount(kind);
        if (count == 0)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        for (int first = 0; first < count;) {
            const int n = qMin(session::kMaxIoPointsPerRequest, count - first);
            const QByteArray data
                = readModuleIoValues(quint16(address), quint8(kind), quint16(first), quint8(n));
            if (data.isEmpty()) {
                endOperation();
                return;
            }
            text += session::decodeIoText(data, utf8Texts);
            first += n;
        }
    }
    endOperation();
    // Device text, never markup.
    ui->textEdit->setPlainText(text);
}
