#pragma once
// The editor of one device script: a fixed Lua thread with its stack size (thread mode) or a
// trigger script (trigger mode). It only holds values; its caller changes the session's maps
// after an accepted run.

#include <QDialog>
#include <QString>

namespace Ui {
class EditFixScript;
}
class LuaScriptEditor;

class EditFixScript : public QDialog
{
    Q_OBJECT
public:
    enum Mode { ThreadMode = 0, TriggerMode = 1 };

    EditFixScript(int mode, QWidget* parent = nullptr);
    ~EditFixScript() override;

    // Loads the text into the editor and shows index and, in thread mode, stackSize.
    void setScript(const QString& text);

    Ui::EditFixScript* ui;
    LuaScriptEditor* luaEditor = nullptr;
    int index = 0;
    int stackSize = 0;
    int mode = ThreadMode;
    QString scriptText;

public slots:
    void btn_accepted();
    void btn_rejected();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitEditor();
};
