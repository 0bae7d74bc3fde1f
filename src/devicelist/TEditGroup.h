#pragma once
// Asks for the name of a device group. OK keeps the dialog open until a name is typed.

#include <QDialog>
#include <QString>

namespace Ui {
class TEditGroup;
}

class TEditGroup : public QDialog
{
    Q_OBJECT
public:
    explicit TEditGroup(QWidget* parent = nullptr);
    ~TEditGroup() override;

    // Set by the caller before showFields(); groupName holds the typed name once accepted.
    int groupId = 0;
    QString groupName;
    QString actionText;

    void showFields();

    Ui::TEditGroup* ui;

public slots:
    void btn_accepted();
    void btn_rejected();
};
