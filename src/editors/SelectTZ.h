#pragma once
// "Select Time Zone": the system's time zones as continents and cities with their present UTC
// offset, and a search line for cities. The choice comes back as "Continent/City", the city as
// shown (blanks for "_", without a third part of the identifier): devices get that form.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace Ui {
class SelectTZ;
}

// One time-zone identifier with its offset from UTC now, in seconds.
struct TimeZoneEntry
{
    QByteArray id;
    int offsetFromUtc = 0;
};
using TimeZoneSource = std::function<QList<TimeZoneEntry>()>;

// The toolkit's identifiers (the tz database) with their offsets at the current local time,
// daylight-saving time included.
QList<TimeZoneEntry> systemTimeZones();
// What the picker lists: systemTimeZones, unless a test installed a fixed list. An empty source
// restores the system list.
void setTimeZoneSource(TimeZoneSource source);
QList<TimeZoneEntry> availableTimeZones();

// "UTC+5", "UTC0", "UTC-3": whole hours, truncated toward zero.
QString utcBiasText(int offsetSeconds);

class SelectTZ : public QDialog
{
    Q_OBJECT
public:
    struct CityEntry
    {
        QString cityName;
        QString utcBias;
    };

    explicit SelectTZ(const QString& zone, QWidget* parent = nullptr);
    SelectTZ(const QString& zone, const QList<TimeZoneEntry>& zones, QWidget* parent = nullptr);
    ~SelectTZ() override;

    QString selectedZone; // the given text until a choice replaces it
    QString currentContinent; // the continent the city table shows
    QString initialCity;
    QList<QByteArray> zoneIds;
    QMap<QString, QList<CityEntry>> citiesByContinent;

public slots:
    void continentCellClick(int row, int column);
    void cityTextChanged(const QString& text);
    void cityDoubleClick(int row, int column);
    void btn_accepted();
    void btn_rejected();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCityColumn();

    Ui::SelectTZ* ui;
};
