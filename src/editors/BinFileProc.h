#pragma once
// The dialog for a device's binary file: export it, or replace it from a local file.

#include <QDialog>
#include <QString>

namespace Ui {
class BinFileProc;
}

class BinFileProc : public QDialog
{
    Q_OBJECT
public:
    BinFileProc(bool readOnly, int fileSize, const QString& title, QWidget* parent = nullptr);
    ~BinFileProc() override;

    QString encode; // kept for the cell's sake; a binary file is moved unchanged
    quint16 fileId = 0;
    int fileSize = 0;
    bool readOnly = false;

    // Ignored while a transfer runs, so the dialog cannot vanish under it.
    void reject() override;

signals:
    // After a successful replacement, with the device's new file information (FileInfoJson);
    // the dialog is accepted right after.
    void fileInfoChanged(const QString& info);

public slots:
    void btn_accepted();
    void btnReadExport_clicked();
    void btnUpdateFile_clicked();

private:
    void setBusy(bool busy);

    Ui::BinFileProc* ui;
    bool transferring = false;
};
