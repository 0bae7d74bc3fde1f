#include "editors/BinFileProc.h"

#include "core/PromptService.h"
#include "editors/FileTransferChannel.h"
#include "ui_BinFileProc.h"

#include <QPointer>

BinFileProc::BinFileProc(bool readOnly, int fileSize, const QString& title, QWidget* parent)
    : QDialog(parent)
    , fileSize(fileSize)
    , readOnly(readOnly)
    , ui(new Ui::BinFileProc)
{
    ui->setupUi(this);
    ui->progressBar->hide();
    setWindowTitle(title);
    if (readOnly)
        ui->btnUpdateFromFile->setEnabled(false);
    if (fileSize <= 0)
        ui->btnReadAndExport->setEnabled(false);

    connect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(btn_accepted()));
    connect(ui->btnReadAndExport, SIGNAL(clicked()), this, SLOT(btnReadExport_clicked()));
    connect(ui->btnUpdateFromFile, SIGNAL(clicked()), this, SLOT(btnUpdateFile_clicked()));
}

BinFileProc::~BinFileProc()
{
    delete ui;
}

void BinFileProc::reject()
{
    if (!transferring)
        QDialog::reject();
}

void BinFileProc::btn_accepted()
{
    accept();
}

void BinFileProc::btnReadExport_clicked()
{
    const QString path
        = prompts().saveFileName(this, tr("File name to save"), QString(), tr("Any file (*.*)"));
    if (path.isEmpty())
        return;
    QPointer<BinFileProc> self(this);
    setBusy(true);
    const auto content = DeviceFileIo::readFromDevice(fileId, fileSize, ui->progressBar);
    if (self)
        ui->lbStatus->setText(
            content ? DeviceFileIo::arrivalNote(content->size(), fileSize) : QString());
    if (content)
        DeviceFileIo::saveLocalFile(path, *content);
    if (self)
        setBusy(false);
}

void BinFileProc::btnUpdateFile_clicked()
{
    const QString path
        = prompts().openFileName(this, tr("File name to load"), QString(), tr("Any file (*.*)"));
    if (path.isEmpty())
        return;
    const auto content = DeviceFileIo::loadLocalFile(path);
    if (!content)
        return;

    QPointer<BinFileProc> self(this);
    setBusy(true);
    QString info;
    const bool ok = DeviceFileIo::writeToDevice(fileId, *content, ui->progressBar, &info);
    if (!self)
        return;
    setBusy(false);
    if (ok) {
        emit fileInfoChanged(info);
        accept();
    }
}

void BinFileProc::setBusy(bool busy)
{
    transferring = busy;
    ui->OpPanel->setEnabled(!busy);
    ui->buttonBox->setEnabled(!busy);
}
