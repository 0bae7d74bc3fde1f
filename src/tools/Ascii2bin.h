#pragma once
// Turns pasted hexadecimal text into a binary file.

#include <QByteArray>
#include <QDialog>
#include <QString>

namespace Ui {
class Ascii2bin;
}

class Ascii2bin : public QDialog
{
    Q_OBJECT
public:
    explicit Ascii2bin(QWidget* parent = nullptr);
    ~Ascii2bin() override;

    // The bytes the text stands for: spaces, CR and LF go first, then every character that is no
    // hex digit is skipped; digits pair from the end, so an odd first digit is a byte of its own.
    static QByteArray hexTextToBytes(const QString& text);

    Ui::Ascii2bin* ui;

public slots:
    void btnSaveToBin();
    void btnQuit();
};
