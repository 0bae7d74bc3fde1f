#include "session/EditFixScript.h"

#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "editors/LuaScriptEditor.h"
#include "ui_EditFixScript.h"

#include <Qsci/qsciscintilla.h>

#include <QResizeEvent>

EditFixScript::EditFixScript(int dialogMode, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::EditFixScript)
    // Any mode but the trigger one is a thread: its stack field is shown, so it is also used.
    , mode(dialogMode == TriggerMode ? TriggerMode : ThreadMode)
{
    ui->setupUi(this);
    if (mode == TriggerMode) {
        setWindowTitle(tr("Trigger script"));
        ui->label_2->hide();
        ui->edtStack->hide();
    } else {
        setWindowTitle(tr("Fix thread script"));
    }

    luaEditor = new LuaScriptEditor(ui->editLua);
    luaEditor->loadSettings(appDirectory + QStringLiteral("/devscript.ini"));
    // The editor is in no layout: follow the container's own resizes as well as the dialog's,
    // whatever order the layouts run in.
    ui->editLua->installEventFilter(this);

    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &EditFixScript::btn_rejected);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &EditFixScript::btn_accepted);
    fitEditor();
}

EditFixScript::~EditFixScript()
{
    delete luaEditor;
    delete ui;
}

void EditFixScript::setScript(const QString& text)
{
    luaEditor->setText(text);
    ui->lblIndex->setText(QString::number(index));
    fitEditor();
    if (mode == ThreadMode)
        ui->edtStack->setText(QString::number(stackSize));
}

void EditFixScript::btn_accepted()
{
    if (mode == ThreadMode) {
        // A size of 0 or below would reach the device as a thread it cannot start.
        bool ok = false;
        const int size = ui->edtStack->text().trimmed().toInt(&ok, 10);
        if (!ok || size <= 0) {
            showInfoBox(
                tr("Error"), tr("Stack size should be a whole number from 1 to 2147483647."));
            return;
        }
        stackSize = size;
    }
    scriptText = luaEditor->text();
    accept();
}

void EditFixScript::btn_rejected()
{
    reject();
}

void EditFixScript::fitEditor()
{
    if (luaEditor && luaEditor->editor)
        luaEditor->editor->resize(ui->editLua->size());
}

void EditFixScript::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitEditor();
}

bool EditFixScript::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->editLua && event->type() == QEvent::Resize)
        fitEditor();
    return QDialog::eventFilter(watched, event);
}
