#pragma once
// The value cell of a time-zone item (type 19): the zone text on a read-only line and a button
// that opens the picker (SelectTZ).

#include "editors/VEKOneConfig.h"

#include <QString>
#include <QWidget>

namespace Ui {
class TimeZoneProperty;
}

class TimeZoneProperty : public QWidget, public ItemCell
{
    Q_OBJECT
public:
    explicit TimeZoneProperty(const QString& zone, QWidget* parent = nullptr);
    ~TimeZoneProperty() override;

    // The zone text as UTF-8.
    QByteArray cellValue() const override { return timeZone.toUtf8(); }

    QString timeZone;

public slots:
    void btnModify_Clicked();

private:
    Ui::TimeZoneProperty* ui;
};
