#pragma once
// The cell of an e-mail test item (type 18): a note and a button that opens the e-mail test
// dialog (VEKEmailTest). The item has no value of its own, so the cell is never read back.

#include "editors/GridOwner.h"

#include <QWidget>

namespace Ui {
class VEKEmailTestPropertyForm;
}

class VEKEmailTestPropertyForm : public QWidget
{
    Q_OBJECT
public:
    explicit VEKEmailTestPropertyForm(QWidget* parent = nullptr);
    ~VEKEmailTestPropertyForm() override;

    int networkMode = 0; // 0: serial mode, where the device cannot be asked to send
    GridSession* session = nullptr;

public slots:
    void btnTest_Clicked();

private:
    Ui::VEKEmailTestPropertyForm* ui;
};
