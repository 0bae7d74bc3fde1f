#pragma once
// The value cell of a manual IP item (type 15): address, mask and gateway on one read-only line,
// edited in the "Static IP" dialog (VekFixIPEdit).

#include "editors/VEKOneConfig.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

namespace Ui {
class VekManualIPProperty;
}

// Replaces each "%u" of `format`, in order, by the next number in decimal and "%%" by "%";
// everything else, other "%" sequences included, stays as it is, and a "%u" past the last number
// stays too. Unlike a printf format, no text can make it read beyond `numbers` or misread them.
// `found`, when given, gets the number of "%u" in `format`.
QString fillUnsignedPlaceholders(
    const QString& format, const QList<uint>& numbers, int* found = nullptr);

class VekManualIPProperty : public QWidget, public ItemCell
{
    Q_OBJECT
public:
    static constexpr int ValueSize = 12;

    // `value`: address, mask and gateway, 4 bytes each in network order; a shorter value is
    // padded with zero bytes, a longer one cut.
    explicit VekManualIPProperty(const QByteArray& value, QWidget* parent = nullptr);
    ~VekManualIPProperty() override;

    QByteArray cellValue() const override { return value; }
    // The line for a 12-byte value, through the interface translation.
    static QString lineText(const QByteArray& value);

    QByteArray value;

public slots:
    void btnEdit_Clicked();

private:
    void showLine();

    Ui::VekManualIPProperty* ui;
};
