#pragma once
// The dialog for a device's text or Lua file: view it, export it, replace it from the edited
// text or from a local file.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <optional>

namespace Ui {
class TxtFileProc;
}
class LuaScriptEditor;

class TxtFileProc : public QDialog
{
    Q_OBJECT
public:
    TxtFileProc(
        bool isLua, bool readOnly, int fileSize, const QString& title, QWidget* parent = nullptr);
    ~TxtFileProc() override;

    QString encode; // "gbk" selects GBK; anything else is UTF-8
    quint16 fileId = 0;
    int fileSize = 0;
    bool readOnly = false;
    bool isLua = false;
    LuaScriptEditor* luaEditor = nullptr; // on the Lua page only

    // Ignored while a transfer runs, so the dialog cannot vanish under it.
    void reject() override;

signals:
    // After a successful replacement, with the device's new file information (FileInfoJson);
    // the dialog is accepted right after.
    void fileInfoChanged(const QString& info);

public slots:
    void btn_accepted();
    void btnRead_clicked();
    void btnReadExport_clicked();
    void btnUpdate_clicked();
    void btnUpdateFile_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBusy(bool busy);
    // The status line after a read: how much of the file arrived when it came short.
    void showArrival(const std::optional<QByteArray>& content);
    void fitLuaEditor();
    void replaceFile(const QByteArray& content);

    Ui::TxtFileProc* ui;
    bool transferring = false;
};
