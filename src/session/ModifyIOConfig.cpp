#include "session/ModifyIOConfig.h"

#include "editors/VEKOneConfig.h"
#include "ui_ModifyIOConfig.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// A setting edited before and not yet written: its new value is still the device's.
bool pending(const ConfigItem& s)
{
    return !s.newValue.isEmpty() && s.newValue != s.currentValue;
}

} // namespace

ModifyIOConfig::ModifyIOConfig(
    const QString& title, const QList<ConfigItem>& settings, bool utf8Texts, QWidget* parent)
    : QDialog(parent)
    , utf8(utf8Texts)
    , original(settings)
    , edited(settings)
{
    form = new Ui::ModifyIOConfig;
    form->setupUi(this);
    setWindowTitle(tr("Modify %1 configure").arg(title));
    grid = new VEKOneConfig(true, QString(), 0, 0, ClassTypeMap(), this);
    grid->networkMode = 1;
    grid->utf8 = utf8;
    grid->items = settings;
    grid->itemCount = quint16(qMin<qsizetype>(settings.size(), 0xFFFF));
    form->configLayout->addWidget(grid);
    grid->show();
    grid->showItems();
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &ModifyIOConfig::btn_rejected);
    connect(form->buttonBox, &QDialogButtonBox::accepted, this, &ModifyIOConfig::btn_accepted);
    if (parent)
        for (QComboBox* combo : findChildren<QComboBox*>())
            combo->installEventFilter(parent);
}

ModifyIOConfig::~ModifyIOConfig()
{
    delete grid;
    delete form;
}

QList<ConfigItem> ModifyIOConfig::editedSettings() const
{
    return edited;
}

void ModifyIOConfig::btn_rejected()
{
    reject();
}

void ModifyIOConfig::btn_accepted()
{
    grid->collectChanges();
    if (!grid->changedItems.isEmpty()) {
        edited = original;
        // A setting not already pending compares against the value it holds now; one pending
        // keeps the device's value through this edit.
        for (ConfigItem& s : edited)
            if (!pending(s))
                s.newValue = s.currentValue;
        for (const int i : std::as_const(grid->changedItems)) {
            if (i < 0 || i >= edited.size())
                continue;
            edited[i].currentValue = grid->items.at(i).newValue;
            changed = true;
        }
    }
    accept();
}
