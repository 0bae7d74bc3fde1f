#pragma once
// "Email test": has the device send a test mail with its saved mail settings and shows the
// device's result text. Sending can be repeated; each result replaces the previous one.

#include "editors/GridOwner.h"

#include <QDialog>
#include <QString>

namespace Ui {
class VEKEmailTest;
}

class VEKEmailTest : public QDialog
{
    Q_OBJECT
public:
    // What the device's request fields hold, in UTF-8 bytes.
    static constexpr int MaxSubjectBytes = 63;
    static constexpr int MaxContentBytes = 255;

    explicit VEKEmailTest(QWidget* parent = nullptr);
    ~VEKEmailTest() override;

    int networkMode = 0; // kept for the caller; the dialog works the same in both
    GridSession* session = nullptr; // null: Send is refused

    // Ignored while the device is sending, so the dialog stays until it reports.
    void reject() override;

public slots:
    void btnSend();
    void btn_accepted();

private:
    Ui::VEKEmailTest* ui;
    bool sending = false;
};

// The longest start of `text` whose UTF-8 form has at most `maxBytes` bytes, ending on a whole
// character.
QString cutToUtf8Bytes(const QString& text, int maxBytes);
