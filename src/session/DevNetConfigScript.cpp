// The script page of the session dialog: the settings record, the fixed Lua threads, the
// trigger scripts with their conditions, and writing them back.
#include "core/PromptService.h"
#include "core/WaitForm.h"
#include "session/DevNetConfig.h"
#include "session/EditFixScript.h"
#include "session/EditTrigEvent.h"
#include "session/ScriptSession.h"
#include "ui_DevNetConfig.h"

#include <QTableWidgetItem>
#include <limits>

namespace {

QTableWidgetItem* numberItem(qint64 n)
{
    return new QTableWidgetItem(QString::number(n));
}

// The number after the one in column 0 of the table's last row; 0 for an empty table.
int nextNumber(const QTableWidget* table)
{
    const int rows = table->rowCount();
    if (rows == 0)
        return 0;
    const QTableWidgetItem* last = table->item(rows - 1, 0);
    bool ok = false;
    const int n = last ? last->text().toInt(&ok, 10) : 0;
    if (!ok)
        return 1;
    return n < std::numeric_limits<int>::max() ? n + 1 : n;
}

QString trigEventTypeText(const TrigEvent& e)
{
    switch (e.spType) {
    case TrigEvent::Dio:
        return DevNetConfig::tr("DIO");
    case TrigEvent::Aio:
        return DevNetConfig::tr("AIO");
    case TrigEvent::Str:
        return DevNetConfig::tr("String");
    case TrigEvent::Enum:
        return DevNetConfig::tr("Enum");
    default:
        return QString();
    }
}

// What triggers the script, as the condition table shows it.
QString trigEventText(const TrigEvent& e)
{
    QString text;
    auto add = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += part;
    };
    if (e.spType == TrigEvent::Dio) {
        if (e.trigFlag1 == 1)
            text = DevNetConfig::tr("Value change trig");
        if (e.trigFlag2 == 1)
            add(DevNetConfig::tr("Alarm change trig"));
    } else if (e.spType == TrigEvent::Aio) {
        if (e.trigFlag1 == 1)
            text = DevNetConfig::tr("Alarm change trig");
        if (e.trigFlag2 == 1) {
            add(DevNetConfig::tr("Threshold trig"));
            text += DevNetConfig::tr(", High threshold:%1")
                        .arg(QString::number(e.highThreshold, 'g', 6));
            text += DevNetConfig::tr(", Low threshold:%1")
                        .arg(QString::number(e.lowThreshold, 'g', 6));
        }
    }
    return text;
}

} // namespace

SessionRequest DevNetConfig::scriptRequest()
{
    return [this](const QByteArray& info, int ms) {
        if (quitting) {
            // The dialog is closing: the rest of a run sends nothing.
            SessionReply r;
            r.outcome = SessionReply::Refused;
            r.refusal = tr("The dialog is closing.");
            return r;
        }
        return request(info, ms);
    };
}

void DevNetConfig::QueryScript()
{
    if (!beginOperation())
        return;
    const SessionRequest req = scriptRequest();
    const bool pageWasEnabled = ui->tabScript->isEnabled();
    // One script operation at a time: the page and both buttons wait for this one.
    ui->tabScript->setEnabled(false);
    ui->btnScriptQuery->setEnabled(false);
    ui->btnApplyScripts->setEnabled(false);
    auto finish = [this] {
        ui->btnScriptQuery->setEnabled(true);
        ui->btnApplyScripts->setEnabled(scriptsComplete);
        endOperation();
    };

    ScriptSetting setting;
    QString error;
    if (!scriptsession::readSetting(req, setting, error)) {
        ui->tabScript->setEnabled(pageWasEnabled);
        finish();
        if (!quitting)
            showInfoBox(tr("Error"), error);
        return;
    }
    scriptSetting = setting;
    ui->edtScripTimerNum->setText(QString::number(setting.globalTimerNum));
    ui->edtScripVarNum->setText(QString::number(setting.globalVarNum));
    ui->txtScriptState->setPlainText(
        tr("Max fixed lua threads %1\r\nMax triggers %2\r\nMax condition numbers %3\r\nEnabled "
           "lua threads %4\r\nEnabled triggers %5\r\nEnabled trig conditions %6\r\n")
            .arg(setting.maxThreads)
            .arg(setting.maxTriggers)
            .arg(setting.maxConditions)
            .arg(setting.enabledThreads)
            .arg(setting.enabledTriggers)
            .arg(setting.enabledConditions));
    fixScripts.clear();
    trigScripts.clear();
    trigEvents.clear();
    fixScriptsRead.clear();
    trigScriptsRead.clear();
    scriptsComplete = false;

    waitForm->resetProgress();
    waitForm->setMessage(tr("Reading scripts from the device..."));
    waitForm->show();
    ScriptMaps maps;
    const bool complete = scriptsession::readScripts(
        req, utf8Texts, setting, maps,
        [this](const QString& text) {
            if (!quitting)
                showInfoBox(tr("Error"), text);
        },
        [progress = ProgressThrottle(waitForm)](
            int done, int total) mutable { progress.show(done, total); });
    waitForm->hide();
    fixScripts = std::move(maps.fixScripts);
    trigScripts = std::move(maps.trigScripts);
    trigEvents = std::move(maps.trigEvents);
    fixScriptsRead = std::move(maps.fixScriptsRead);
    trigScriptsRead = std::move(maps.trigScriptsRead);
    scriptsComplete = complete && !quitting;

    // The views follow the new scripts even where the same numbers come back.
    curFixIndex = -1;
    curTrigIndex = -1;
    fillScriptTables();
    ui->tabScript->setEnabled(true);
    finish();
}

void DevNetConfig::fillScriptTables()
{
    QTableWidget* threads = ui->tableFixScript;
    threads->setRowCount(0);
    for (auto it = fixScripts.cbegin(); it != fixScripts.cend(); ++it) {
        const int row = threads->rowCount();
        threads->insertRow(row);
        threads->setItem(row, 0, numberItem(it.key()));
        threads->setItem(row, 1, numberItem(it.value().stackSize));
    }
    // An emptied map empties its views too: they show the device's state, not the last one.
    if (!fixScripts.isEmpty()) {
        threads->setCurrentCell(0, 0);
        fixScriptCellClick(0, 0);
    } else {
        ui->edtFixScript->clear();
    }

    QTableWidget* triggers = ui->tableTrigger;
    triggers->setRowCount(0);
    for (auto it = trigScripts.cbegin(); it != trigScripts.cend(); ++it) {
        const int row = triggers->rowCount();
        triggers->insertRow(row);
        triggers->setItem(row, 0, numberItem(it.key()));
    }
    if (!trigScripts.isEmpty()) {
        triggers->setCurrentCell(0, 0);
        trigScriptCellClick(0, 0);
    } else {
        ui->edtTrigScript->clear();
        ui->tableTrigEvent->setRowCount(0);
    }
}

void DevNetConfig::fixScriptCellClick(int row, int)
{
    const QTableWidgetItem* item = ui->tableFixScript->item(row, 0);
    if (!item)
        return;
    curFixRow = row;
    const int n = scriptwire::toInt32(item->text());
    if (n == curFixIndex)
        return;
    curFixIndex = n;
    ui->edtFixScript->setPlainText(fixScripts.value(n).text);
}

void DevNetConfig::addScriptClick()
{
    QTableWidget* table = ui->tableFixScript;
    if (table->rowCount() >= scriptSetting.maxThreads) {
        showInfoBox(tr("Information"), tr("Reach max script limit, cannot add more script!"));
        return;
    }
    const int number = nextNumber(table);
    EditFixScript dlg(EditFixScript::ThreadMode, this);
    dlg.index = number;
    dlg.stackSize = FixScript::kDefaultStackSize;
    dlg.setScript(QString());
    if (prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    if (!fixScripts.contains(number))
        fixScripts.insert(number, FixScript { dlg.stackSize, dlg.scriptText });
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, numberItem(number));
    table->setItem(row, 1, numberItem(dlg.stackSize));
    ui->edtFixScript->setPlainText(dlg.scriptText);
    table->setCurrentCell(row, 0);
    fixScriptCellClick(row, 0);
}

void DevNetConfig::editScriptClick()
{
    QTableWidget* table = ui->tableFixScript;
    if (table->rowCount() == 0 || !fixScripts.contains(curFixIndex))
        return;
    FixScript& held = fixScripts[curFixIndex];
    EditFixScript dlg(EditFixScript::ThreadMode, this);
    dlg.index = curFixIndex;
    dlg.stackSize = held.stackSize;
    dlg.setScript(held.text);
    if (prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // The dialog was modal: nothing else changed the map meanwhile.
    FixScript& thread = fixScripts[curFixIndex];
    thread.stackSize = dlg.stackSize;
    thread.text = dlg.scriptText;
    ui->edtFixScript->setPlainText(thread.text);
    if (QTableWidgetItem* size = table->item(curFixRow, 1))
        size->setText(QString::number(thread.stackSize));
    fixScriptCellClick(curFixRow, 0);
}

void DevNetConfig::delScriptClick()
{
    QTableWidget* table = ui->tableFixScript;
    if (table->rowCount() == 0)
        return;
    if (prompts().message(this, QMessageBox::Information, tr("Confirm"),
            tr("Delete script %1?").arg(curFixIndex), QMessageBox::Yes | QMessageBox::Cancel,
            QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (!fixScripts.contains(curFixIndex))
        return;
    fixScripts.remove(curFixIndex);
    table->removeRow(curFixRow);
    if (fixScripts.isEmpty()) {
        curFixIndex = -1;
        ui->edtFixScript->clear();
        return;
    }
    if (curFixRow >= table->rowCount())
        curFixRow = table->rowCount() - 1;
    table->setCurrentCell(curFixRow, 0);
    fixScriptCellClick(curFixRow, 0);
}

// The trigger page.

void DevNetConfig::showTrigEvents(int trigger)
{
    QTableWidget* table = ui->tableTrigEvent;
    table->setRowCount(0);
    const auto list = trigEvents.constFind(trigger);
    if (list != trigEvents.cend()) {
        for (const TrigEvent& e : *list) {
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new QTableWidgetItem(trigEventTypeText(e)));
            table->setItem(row, 1, numberItem(e.moduleAddr));
            table->setItem(row, 2, numberItem(e.spIndex));
            table->setItem(row, 3, new QTableWidgetItem(trigEventText(e)));
        }
    }
    table->resizeColumnToContents(3);
}

void DevNetConfig::trigScriptCellClick(int row, int)
{
    const QTableWidgetItem* item = ui->tableTrigger->item(row, 0);
    if (!item)
        return;
    curTrigRow = row;
    const int n = scriptwire::toInt32(item->text());
    if (n == curTrigIndex)
        return;
    curTrigIndex = n;
    ui->edtTrigScript->setPlainText(trigScripts.value(n));
    showTrigEvents(n);
}

void DevNetConfig::addTriggerClick()
{
    QTableWidget* table = ui->tableTrigger;
    if (table->rowCount() >= scriptSetting.maxTriggers) {
        showInfoBox(tr("Information"), tr("Reach max trigger limit, cannot add more trigger!"));
        return;
    }
    const int number = nextNumber(table);
    EditFixScript dlg(EditFixScript::TriggerMode, this);
    dlg.index = number;
    dlg.setScript(QString());
    if (prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    if (!trigScripts.contains(number))
        trigScripts.insert(number, dlg.scriptText);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, numberItem(number));
    table->setCurrentCell(row, 0);
    trigScriptCellClick(row, 0);
}

void DevNetConfig::editTriggerClick()
{
    if (ui->tableTrigger->rowCount() == 0 || !trigScripts.contains(curTrigIndex))
        return;
    EditFixScript dlg(EditFixScript::TriggerMode, this);
    dlg.index = curTrigIndex;
    dlg.setScript(trigScripts.value(curTrigIndex));
    if (prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    trigScripts[curTrigIndex] = dlg.scriptText;
    ui->edtTrigScript->setPlainText(dlg.scriptText);
    trigScriptCellClick(curTrigRow, 0);
}

void DevNetConfig::delTriggerClick()
{
    QTableWidget* table = ui->tableTrigger;
    if (table->rowCount() == 0)
        return;
    if (prompts().message(this, QMessageBox::Information, tr("Confirm"),
            tr("Delete trigger %1?").arg(curTrigIndex), QMessageBox::Yes | QMessageBox::Cancel,
            QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (!trigScripts.contains(curTrigIndex))
        return;
    trigScripts.remove(curTrigIndex);
    // Its conditions go with it: a later trigger of the same number starts without them.
    trigEvents.remove(curTrigIndex);
    table->removeRow(curTrigRow);
    if (trigScripts.isEmpty()) {
        curTrigIndex = -1;
        ui->edtTrigScript->clear();
        ui->tableTrigEvent->setRowCount(0);
        return;
    }
    if (curTrigRow >= table->rowCount())
        curTrigRow = table->rowCount() - 1;
    table->setCurrentCell(curTrigRow, 0);
    trigScriptCellClick(curTrigRow, 0);
}

bool DevNetConfig::currentCondition(int& row) const
{
    const QTableWidget* table = ui->tableTrigEvent;
    if (ui->tableTrigger->rowCount() == 0 || table->rowCount() == 0 || !table->currentItem())
        return false;
    const auto list = trigEvents.constFind(curTrigIndex);
    row = table->currentRow();
    return list != trigEvents.cend() && row >= 0 && row < list->size();
}

void DevNetConfig::addCondClick()
{
    if (ui->tableTrigger->rowCount() == 0)
        return;
    EditTrigEvent dlg(curTrigIndex, this);
    if (prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    trigEvents[curTrigIndex].append(dlg.event);
    showTrigEvents(curTrigIndex);
}

void DevNetConfig::editCondClick()
{
    int r = 0;
    if (!currentCondition(r))
        return;
    const TrigEvent held = trigEvents.value(curTrigIndex).at(r);
    if (held.spType != TrigEvent::Dio && held.spType != TrigEvent::Aio) {
        // The dialog knows DIO and AIO only: editing would turn the record into another kind.
        showInfoBox(tr("Information"), tr("Only DIO and AIO conditions can be edited."));
        return;
    }
    EditTrigEvent dlg(curTrigIndex, this);
    dlg.setEvent(held);
    if (prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    QList<TrigEvent>& list = trigEvents[curTrigIndex];
    if (r < list.size())
        list[r] = dlg.event;
    showTrigEvents(curTrigIndex);
}

void DevNetConfig::delCondClick()
{
    int r = 0;
    if (!currentCondition(r))
        return;
    if (prompts().message(this, QMessageBox::Information, tr("Confirm"),
            tr("Delete current selected trig%1 condition?").arg(curTrigIndex),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    QList<TrigEvent>& list = trigEvents[curTrigIndex];
    if (r < list.size())
        list.removeAt(r);
    showTrigEvents(curTrigIndex);
}

// Writing back.

void DevNetConfig::ApplyScript()
{
    // Without a complete read the record would go out with fields the device never sent, or
    // with counts that move every script after a gap into another slot.
    if (!scriptsComplete)
        return;
    const ScriptMaps maps { fixScripts, trigScripts, trigEvents, fixScriptsRead, trigScriptsRead };
    const QStringList unencodable = scriptsession::unencodableScripts(maps, utf8Texts);
    if (!unencodable.isEmpty()) {
        showInfoBox(tr("Error"),
            tr("These scripts hold characters the device's text encoding cannot carry: %1. "
               "Nothing was written.")
                .arg(unencodable.join(QLatin1String(", "))));
        return;
    }
    if (!beginOperation())
        return;
    ui->tabScript->setEnabled(false);
    ui->btnScriptQuery->setEnabled(false);
    ui->btnApplyScripts->setEnabled(false);

    scriptSetting.globalTimerNum = scriptwire::toInt32(ui->edtScripTimerNum->text());
    scriptSetting.globalVarNum = scriptwire::toInt32(ui->edtScripVarNum->text());
    QString leftOut;
    QStringList failures;
    waitForm->resetProgress();
    waitForm->setMessage(tr("Writing scripts to the device..."));
    waitForm->show();
    scriptsession::writeScripts(
        scriptRequest(), utf8Texts, scriptSetting, maps,
        [&failures](const QString& text) { failures << text; }, leftOut,
        [progress = ProgressThrottle(waitForm)](
            int done, int total) mutable { progress.show(done, total); });
    waitForm->hide();

    // The device's state is what it holds now: read it again before editing further.
    ui->btnScriptQuery->setEnabled(true);
    ui->btnApplyScripts->setEnabled(true);
    endOperation();
    if (quitting)
        return;
    // One box for the whole write: a device that stops answering fails every request left.
    if (!failures.isEmpty())
        showInfoBox(tr("Error"), failures.join(QLatin1String("\r\n")));
    if (!leftOut.isEmpty())
        showInfoBox(tr("Information"), leftOut);
}
