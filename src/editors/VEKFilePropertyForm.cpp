#include "editors/VEKFilePropertyForm.h"

#include "core/AppConfig.h"
#include "core/Logging.h"
#include "core/PromptService.h"
#include "editors/BinFileProc.h"
#include "editors/FileInfoJson.h"
#include "editors/TxtFileProc.h"
#include "ui_VEKFilePropertyForm.h"

#include <QPointer>

VEKFilePropertyForm::VEKFilePropertyForm(const QString& fileInfo, quint16 fileId, QWidget* parent)
    : QWidget(parent)
    , fileId(fileId)
    , ui(new Ui::VEKFilePropertyForm)
{
    ui->setupUi(this);
    showFileInfo(fileInfo);
    connect(ui->btnModify, &QToolButton::clicked, this, &VEKFilePropertyForm::btnEdit_Clicked);
}

VEKFilePropertyForm::~VEKFilePropertyForm()
{
    delete ui;
}

bool VEKFilePropertyForm::showFileInfo(const QString& text)
{
    const std::optional<FileInfoJson> info = parseFileInfoJson(text);
    if (!info) {
        logDetail("Json parse error:\r\n%s\r\n", text.toUtf8().constData());
        return false;
    }
    const bool chinese = chineseFamily();
    fileSize = info->size;
    fileType = info->type;
    encode = info->encode;
    readOnly = info->readOnly;
    displayName = info->displayName(chinese);
    ui->filePropShow->setText(fileInfoLine(*info, chinese));
    ui->filePropShow->setCursorPosition(0); // the name first when the line is wider than the cell
    return true;
}

QString VEKFilePropertyForm::lineText() const
{
    return ui->filePropShow->text();
}

void VEKFilePropertyForm::btnEdit_Clicked()
{
    QDialog* created = nullptr;
    if (fileType == QLatin1String("txt") || fileType == QLatin1String("lua")) {
        auto* dialog = new TxtFileProc(
            fileType == QLatin1String("lua"), readOnly, int(fileSize), displayName, this);
        dialog->fileId = fileId;
        dialog->encode = encode;
        connect(
            dialog, &TxtFileProc::fileInfoChanged, this, &VEKFilePropertyForm::dialogReplacedFile);
        created = dialog;
    } else {
        auto* dialog = new BinFileProc(readOnly, int(fileSize), displayName, this);
        dialog->fileId = fileId;
        dialog->encode = encode;
        connect(
            dialog, &BinFileProc::fileInfoChanged, this, &VEKFilePropertyForm::dialogReplacedFile);
        created = dialog;
    }
    // The owner may rebuild or drop its pages while the dialog runs (the serial page's idle
    // timeout does); the dialog then goes with this cell, and nothing here may be touched.
    QPointer<QDialog> dialog(created);
    prompts().execDialog(dialog);
    delete dialog;
}

void VEKFilePropertyForm::dialogReplacedFile(const QString& info)
{
    // Information that does not parse is not kept: the cell still shows the old line, and a
    // rebuilt table should not show an empty one.
    if (showFileInfo(info))
        emit fileInfoReplaced(info);
}
