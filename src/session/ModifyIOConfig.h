#pragma once
// Edits the settings of one IO point in a property grid. Works on a copy: the caller takes the
// grid's items back when the dialog was accepted with a change.

#include "editors/ConfigItem.h"

#include <QDialog>
#include <QList>

namespace Ui {
class ModifyIOConfig;
}
class VEKOneConfig;

class ModifyIOConfig : public QDialog
{
    Q_OBJECT
public:
    ModifyIOConfig(
        const QString& title, const QList<ConfigItem>& settings, bool utf8, QWidget* parent);
    ~ModifyIOConfig() override;

    // The settings after the edit: a changed setting holds the edited value as its current
    // value and the value to compare the device against as its new value.
    QList<ConfigItem> editedSettings() const;

    bool changed = false;
    const bool utf8;
    VEKOneConfig* grid = nullptr;
    Ui::ModifyIOConfig* form = nullptr;

public slots:
    void btn_rejected();
    void btn_accepted();

private:
    const QList<ConfigItem> original;
    QList<ConfigItem> edited;
};
