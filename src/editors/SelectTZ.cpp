/*
 * Sorts time-zone identifiers into a map from the part before the slash to its cities, and lets
 * the user pick one through two linked tables. The constructor fills the map and the continent
 * table, then calls the click handler itself to load the first city table; later clicks rebuild
 * that table from the map. currentContinent ties the tables together: either way of confirming
 * joins it with the city text into selectedZone before accepting, while cancelling leaves
 * selectedZone alone.
 */
#include "editors/SelectTZ.h"

#include "core/PromptService.h"
#include "ui_SelectTZ.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTimeZone>

namespace {

// The holder is built on first use, so a source can be installed at any time. Until then the
// function is empty and tests false, which selects the system list.
TimeZoneSource& zoneSource()
{
    static TimeZoneSource source;
    return source;
}

} // namespace

QList<TimeZoneEntry> systemTimeZones()
{
    // One instant is taken for the whole list, so the offsets stay comparable even if a clock
    // change falls during the loop.
    const QDateTime now = QDateTime::currentDateTime();
    QList<TimeZoneEntry> zones;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    zones.reserve(ids.size());
    for (const QByteArray& id : ids)
        zones.append({ id, QTimeZone(id).offsetFromUtc(now) });
    return zones;
}

// Affects dialogs built afterwards; an open one keeps the cities it was built with.
void setTimeZoneSource(TimeZoneSource source)
{
    zoneSource() = std::move(source);
}

QList<TimeZoneEntry> availableTimeZones()
{
    return zoneSource() ? zoneSource()() : systemTimeZones();
}

QString utcBiasText(int offsetSeconds)
{
    // Integer division drops the part hour: 19800 gives 5 and "UTC+5", -12600 gives -3 and
    // "UTC-3". 1800 gives 0, and being under 3600 it gets no plus sign: "UTC0".
    const int hours = offsetSeconds / 3600;
    return QStringLiteral("UTC%1").arg(
        offsetSeconds >= 3600 ? QStringLiteral("+%1").arg(hours) : QString::number(hours));
}

SelectTZ::SelectTZ(const QString& zone, QWidget* parent)
    : SelectTZ(zone, availableTimeZones(), parent)
{ }

SelectTZ::SelectTZ(const QString& zone, const QList<TimeZoneEntry>& zones, QWidget* parent)
    : QDialog(parent)
    , selectedZone(zone)
    , ui(new Ui::SelectTZ)
{
    ui->setupUi(this);
    ui->splitter->setSizes({ 10000, 15000 });
    ui->tableCity->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    fitCityColumn();

    QString initialContinent;
    // Only a text of exactly two parts preselects anything; with any other, the first continent is
    // shown and no city is sought by name.
    const QStringList given = zone.split(u'/', Qt::KeepEmptyParts);
    if (given.size() == 2) {
        initialContinent = given.at(0);
        initialCity = given.at(1);
    }

    for (const TimeZoneEntry& entry : zones) {
        zoneIds.append(entry.id);
        const QStringList parts = QString::fromUtf8(entry.id).split(u'/', Qt::KeepEmptyParts);
        if (parts.size() < 2)
            continue;
        // A third part (America/Argentina/Cordoba) is left out: the city is the second one.
        QString city = parts.at(1);
        city.replace(u'_', u' ');
        citiesByContinent[parts.at(0)].append({ city, utcBiasText(entry.offsetFromUtc) });
    }

    QTableWidget* continents = ui->tableContinent;
    continents->setRowCount(int(citiesByContinent.size()));
    int current = 0;
    int row = 0;
    // QMap iterates in key order, so the continents come out sorted and row keeps step with the
    // iterator.
    for (auto it = citiesByContinent.cbegin(); it != citiesByContinent.cend(); ++it, ++row) {
        continents->setItem(row, 0, new QTableWidgetItem(it.key()));
        if (it.key().compare(initialContinent, Qt::CaseInsensitive) == 0)
            current = row;
    }
    continents->resizeColumnToContents(0);
    continents->setCurrentCell(current, 0);
    // Setting the current cell does not emit cellClicked, so the city table has to be filled by a
    // direct call. With no zones there is no item at row 0 and the call returns at once.
    continentCellClick(current, 0);

    QTableWidget* cities = ui->tableCity;
    for (int r = 0; r < cities->rowCount(); ++r) {
        const QTableWidgetItem* item = cities->item(r, 0);
        if (item && item->text().compare(initialCity, Qt::CaseInsensitive) == 0) {
            cities->setCurrentCell(r, 0);
            break;
        }
    }

    connect(continents, &QTableWidget::cellClicked, this, &SelectTZ::continentCellClick);
    connect(ui->citySearch, &QLineEdit::textChanged, this, &SelectTZ::cityTextChanged);
    connect(cities, &QTableWidget::cellDoubleClicked, this, &SelectTZ::cityDoubleClick);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &SelectTZ::btn_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &SelectTZ::btn_rejected);
}

SelectTZ::~SelectTZ()
{
    delete ui;
}

void SelectTZ::fitCityColumn()
{
    ui->tableCity->setColumnWidth(0, int(ui->tableCity->width() * 0.8));
}

void SelectTZ::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitCityColumn();
}

void SelectTZ::continentCellClick(int row, int /*column*/)
{
    const QTableWidgetItem* item = ui->tableContinent->item(row, 0);
    if (!item)
        return;
    currentContinent = item->text();
    QTableWidget* cities = ui->tableCity;
    // Going through zero rows drops the old items and the current row, so a city picked under
    // another continent cannot be confirmed under this one.
    cities->setRowCount(0);
    const QList<CityEntry> list = citiesByContinent.value(currentContinent);
    cities->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        cities->setItem(r, 0, new QTableWidgetItem(list.at(r).cityName));
        cities->setItem(r, 1, new QTableWidgetItem(list.at(r).utcBias));
    }
}

void SelectTZ::cityTextChanged(const QString& text)
{
    QTableWidget* cities = ui->tableCity;
    for (int r = 0; r < cities->rowCount(); ++r) {
        const QTableWidgetItem* item = cities->item(r, 0);
        const bool match
            = text.isEmpty() || (item && item->text().contains(text, Qt::CaseInsensitive));
        // Rows are hidden, not removed, so clearing the search brings them all back.
        cities->setRowHidden(r, !match);
    }
}

void SelectTZ::cityDoubleClick(int row, int /*column*/)
{
    const QTableWidgetItem* item = ui->tableCity->item(row, 0);
    if (!item)
        return;
    selectedZone = currentContinent + u'/' + item->text();
    accept();
}

void SelectTZ::btn_accepted()
{
    QTableWidget* cities = ui->tableCity;
    // Hiding a row does not clear it as the current one, hence the separate test below.
    const int row = cities->currentRow();
    // A row the search hides is no visible choice, so it does not count as one.
    const QTableWidgetItem* item
        = row >= 0 && !cities->isRowHidden(row) ? cities->item(row, 0) : nullptr;
    if (!item) {
        showInfoBox(tr("Tip"), tr("Must select a city."));
        return;
    }
    selectedZone = currentContinent + u'/' + item->text();
    accept();
}

void SelectTZ::btn_rejected()
{
    reject();
}
