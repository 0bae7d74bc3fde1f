/*
 * Implements the dialog that decodes pasted hexadecimal text and writes the bytes to a file the
 * user picks: the save slot runs the text box content through the static decoder, asks for a name,
 * and passes the bytes to SafeSaver.
 */
#include "tools/Ascii2bin.h"

#include "core/PromptService.h"
#include "core/SafeSaver.h"

#include "ui_Ascii2bin.h"

Ascii2bin::Ascii2bin(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Ascii2bin)
{
    ui->setupUi(this);
    connect(ui->btnQuit, SIGNAL(clicked()), this, SLOT(btnQuit()));
    connect(ui->btnSaveToFile, SIGNAL(clicked()), this, SLOT(btnSaveToBin()));
}

Ascii2bin::~Ascii2bin()
{
    delete ui;
}

QByteArray Ascii2bin::hexTextToBytes(const QString& text)
{
    // Whitespace goes first so that bytes split over lines join up. "12 3" becomes "123", which
    // decodes to the two bytes 01 23, not 12 03.
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    digits.remove(QLatin1Char('\r'));
    digits.remove(QLatin1Char('\n'));
    // Characters beyond Latin-1 become '?', which the decoder skips like any other non-digit.
    return QByteArray::fromHex(digits.toLatin1());
}

void Ascii2bin::btnSaveToBin()
{
    const QString text = ui->textEdit->toPlainText();
    if (text.isEmpty())
        return;
    const QByteArray bytes = hexTextToBytes(text);

    const QString fileName = prompts().saveFileName(
        this, tr("Please set save file name"), QString(), tr("All file(*)"));
    // An empty name means the user cancelled, so nothing is written or reported.
    if (fileName.isEmpty())
        return;

    const SaveResult result = SafeSaver::save(fileName, bytes);
    if (result.ok())
        showInfoBox(tr("Tip"), tr("File saved."));
    else if (result.stage == SaveResult::OpenFailed)
        showInfoBox(tr("Error"), tr("Cannot create file: %1").arg(result.reason));
    else
        showInfoBox(tr("Error"),
            tr("Failed to save file completely. Written: %1 bytes, Expected: %2 bytes")
                .arg(result.written)
                .arg(bytes.size()));
}

void Ascii2bin::btnQuit()
{
    accept();
}
