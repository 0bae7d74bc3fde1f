#pragma once
// The editor of one trigger condition: the SP it watches (DIO or AIO, module address, SP index)
// and what triggers the script. It builds the record on OK; its caller files it.

#include "session/ScriptRecords.h"

#include <QDialog>

namespace Ui {
class EditTrigEvent;
}

class EditTrigEvent : public QDialog
{
    Q_OBJECT
public:
    EditTrigEvent(int triggerNumber, QWidget* parent = nullptr);
    ~EditTrigEvent() override;

    // Loads a DIO or AIO record into the controls; another kind leaves the initial state.
    void setEvent(const TrigEvent& record);

    Ui::EditTrigEvent* ui;
    int triggerIndex = 0;
    TrigEvent event; // the record built on OK; a loaded DIO record keeps its thresholds

public slots:
    void btn_accepted();
    void btn_rejected();
    void sptypeChanged(int index);
};
