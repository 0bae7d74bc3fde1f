#include "editors/TxtFileProc.h"

#include "core/AppConfig.h"
#include "core/PromptService.h"
#include "core/TextCodec.h"
#include "editors/FileTransferChannel.h"
#include "editors/LuaScriptEditor.h"
#include "ui_TxtFileProc.h"

#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <QResizeEvent>

namespace {

bool isGbk(const QString& encode)
{
    return encode == QLatin1String("gbk");
}

} // namespace

TxtFileProc::TxtFileProc(
    bool isLua, bool readOnly, int fileSize, const QString& title, QWidget* parent)
    : QDialog(parent)
    , fileSize(fileSize)
    , readOnly(readOnly)
    , isLua(isLua)
    , ui(new Ui::TxtFileProc)
{
    ui->setupUi(this);
    ui->progressBar->hide();
    setWindowTitle(title);

    if (isLua) {
        ui->stackedWidget->setCurrentWidget(ui->pgLua);
        luaEditor = new LuaScriptEditor(ui->editLua);
        luaEditor->loadSettings(appDirectory + QStringLiteral("/devscript.ini"));
        if (readOnly)
            luaEditor->setReadOnly(true);
        // The editor sits outside any layout; following its container's own resizes keeps it
        // fitted whatever order the layouts run in.
        ui->editLua->installEventFilter(this);
    } else {
        ui->stackedWidget->setCurrentWidget(ui->pgTxt);
        if (readOnly)
            ui->plainTextEdit->setReadOnly(true);
    }

    if (readOnly) {
        ui->btnUpdateFromEdit->setEnabled(false);
        ui->btnUpdateFromFile->setEnabled(false);
    }
    if (fileSize <= 0) {
        ui->btnRead->setEnabled(false);
        ui->btnReadAndExport->setEnabled(false);
    }

    connect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(btn_accepted()));
    connect(ui->btnRead, SIGNAL(clicked()), this, SLOT(btnRead_clicked()));
    connect(ui->btnReadAndExport, SIGNAL(clicked()), this, SLOT(btnReadExport_clicked()));
    connect(ui->btnUpdateFromEdit, SIGNAL(clicked()), this, SLOT(btnUpdate_clicked()));
    connect(ui->btnUpdateFromFile, SIGNAL(clicked()), this, SLOT(btnUpdateFile_clicked()));
    fitLuaEditor();
}

TxtFileProc::~TxtFileProc()
{
    delete luaEditor;
    delete ui;
}

void TxtFileProc::reject()
{
    if (!transferring)
        QDialog::reject();
}

void TxtFileProc::btn_accepted()
{
    accept();
}

void TxtFileProc::btnRead_clicked()
{
    QPointer<TxtFileProc> self(this);
    setBusy(true);
    const auto content = DeviceFileIo::readFromDevice(fileId, fileSize, ui->progressBar);
    if (!self)
        return;
    showArrival(content);
    if (content) {
        // A GBK text ends at its first zero byte; a UTF-8 one is taken whole.
        const QString text = isGbk(encode)
            ? gbkToQString(*content)
            : QString::fromUtf8(content->constData(), content->size());
        if (luaEditor) {
            luaEditor->setText(text);
            fitLuaEditor();
        } else {
            ui->plainTextEdit->setPlainText(text);
        }
    }
    setBusy(false);
}

void TxtFileProc::btnReadExport_clicked()
{
    const QString path
        = prompts().saveFileName(this, tr("File name to save"), QString(), tr("Any file (*.*)"));
    if (path.isEmpty())
        return;
    QPointer<TxtFileProc> self(this);
    setBusy(true);
    const auto content = DeviceFileIo::readFromDevice(fileId, fileSize, ui->progressBar);
    if (self)
        showArrival(content);
    if (content)
        DeviceFileIo::saveLocalFile(path, *content);
    if (self)
        setBusy(false);
}

void TxtFileProc::showArrival(const std::optional<QByteArray>& content)
{
    ui->lbStatus->setText(
        content ? DeviceFileIo::arrivalNote(content->size(), fileSize) : QString());
}

void TxtFileProc::btnUpdate_clicked()
{
    const QString text = luaEditor ? luaEditor->text() : ui->plainTextEdit->toPlainText();
    QByteArray content = text.toUtf8();
    if (isGbk(encode))
        content = utf8ToAnsi(content);
    replaceFile(content);
}

void TxtFileProc::btnUpdateFile_clicked()
{
    const QString path
        = prompts().openFileName(this, tr("File name to load"), QString(), tr("Any file (*.*)"));
    if (path.isEmpty())
        return;
    if (const auto content = DeviceFileIo::loadLocalFile(path))
        replaceFile(*content);
}

void TxtFileProc::replaceFile(const QByteArray& content)
{
    QPointer<TxtFileProc> self(this);
    setBusy(true);
    QString info;
    const bool ok = DeviceFileIo::writeToDevice(fileId, content, ui->progressBar, &info);
    if (!self)
        return;
    setBusy(false);
    if (ok) {
        emit fileInfoChanged(info);
        accept();
    }
}

void TxtFileProc::setBusy(bool busy)
{
    transferring = busy;
    ui->OpPanel->setEnabled(!busy);
    ui->buttonBox->setEnabled(!busy);
}

void TxtFileProc::fitLuaEditor()
{
    if (luaEditor && luaEditor->editor)
        luaEditor->editor->resize(ui->editLua->size());
}

void TxtFileProc::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitLuaEditor();
}

bool TxtFileProc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->editLua && event->type() == QEvent::Resize)
        fitLuaEditor();
    return QDialog::eventFilter(watched, event);
}
