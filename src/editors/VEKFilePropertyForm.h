#pragma once
// The cell of a file item (type 14): the file's name, size and date in one line, and a button
// that opens the device-file dialog (TxtFileProc or BinFileProc) to view, export or replace it.
// The line and the dialog's settings come from the file information text (FileInfoJson).

#include <QString>
#include <QWidget>

namespace Ui {
class VEKFilePropertyForm;
}

class VEKFilePropertyForm : public QWidget
{
    Q_OBJECT
public:
    VEKFilePropertyForm(const QString& fileInfo, quint16 fileId, QWidget* parent = nullptr);
    ~VEKFilePropertyForm() override;

    // Parses the file information and shows its line. A text that is not JSON leaves the cell
    // as it was and returns false.
    bool showFileInfo(const QString& text);
    QString lineText() const;

    // Empty, 0 and false until a file information text has parsed.
    const quint16 fileId;
    quint32 fileSize = 0;
    QString fileType; // "txt" and "lua" open the text dialog, anything else the binary one
    QString encode;
    bool readOnly = false;
    QString displayName; // of the text family current when the information was parsed

public slots:
    void btnEdit_Clicked();

signals:
    // The device took a new content and reported this information, which the cell now shows.
    // The grid keeps it in the item, so that a rebuilt table shows it too.
    void fileInfoReplaced(const QString& info);

private slots:
    void dialogReplacedFile(const QString& info);

private:
    Ui::VEKFilePropertyForm* ui;
};
