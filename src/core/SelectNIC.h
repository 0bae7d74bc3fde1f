#pragma once
// Picks the PC's IPv4 address for the tool's UDP socket after binding the configured one failed.

#include <QDialog>
#include <QString>

namespace Ui {
class SelectNIC;
}

class SelectNIC : public QDialog
{
    Q_OBJECT
public:
    explicit SelectNIC(QWidget* parent = nullptr);
    ~SelectNIC() override;

    Ui::SelectNIC* ui;
    // The chosen address once the dialog has accepted; empty otherwise.
    QString selectedNic;

public slots:
    void btn_accepted();
    void btn_rejected();
};
