// The time-zone cell and the "Select Time Zone" picker with a fixed zone list: offsets, the
// lists, the initial choice, search, OK without a city, and the system list from tzdata.
#include "PromptRecorder.h"
#include "editors/EditorCells.h"
#include "editors/SelectTZ.h"
#include "editors/TimeZoneCell.h"
#include "editors/VEKOneConfig.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>

namespace {

// The order of the entries matters: lists() expects the cities in this order, while the continents
// come out sorted. The entries cover an identifier without a slash, ones with three parts, an
// underscore, half-hour offsets on both sides of zero, and two Indiana zones that differ only in
// the third part.
QList<TimeZoneEntry> fixedZones()
{
    return {
        { "Asia/Shanghai", 28800 },
        { "America/New_York", -18000 },
        { "UTC", 0 },
        { "Africa/Abidjan", 0 },
        { "America/Argentina/Cordoba", -10800 },
        { "America/Indiana/Indianapolis", -18000 },
        { "America/Indiana/Knox", -21600 },
        { "Asia/Kolkata", 19800 },
        { "America/St_Johns", -9000 },
    };
}

// The tables are found by object name through a plain QDialog pointer, so the same helpers serve a
// dialog made in a test and one handed to a recorder handler.
QTableWidget* continents(QDialog* dialog)
{
    return dialog->findChild<QTableWidget*>("tableContinent");
}
QTableWidget* cities(QDialog* dialog)
{
    return dialog->findChild<QTableWidget*>("tableCity");
}

// An empty string stands for "no current row", which is how the data rows of initialChoice() say
// that no city is chosen.
QString currentText(QTableWidget* table)
{
    const QTableWidgetItem* item
        = table->currentRow() >= 0 ? table->item(table->currentRow(), 0) : nullptr;
    return item ? item->text() : QString();
}

// Each row becomes one string, with the second column joined by "|" when there is one, so a city
// reads "Shanghai|UTC+8" and a continent just "Asia". With visibleOnly the rows hidden by the
// search are left out.
QStringList rows(QTableWidget* table, bool visibleOnly = false)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (visibleOnly && table->isRowHidden(r))
            continue;
        QString row = table->item(r, 0)->text();
        if (table->columnCount() > 1)
            row += u'|' + table->item(r, 1)->text();
        out << row;
    }
    return out;
}

// Clicking the real button runs the dialog's own handling of OK, including the prompt when no city
// is chosen, which calling accept() would bypass.
void pressOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Gives the first row whose name matches exactly, or -1 when there is none.
int rowOf(QTableWidget* table, const QString& text)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == text)
            return r;
    return -1;
}

} // namespace

class TestTimeZone : public QObject
{
    Q_OBJECT

private slots:
    // The grid makes its time-zone cell from what is registered here; gridCollectsCell() finds no
    // TimeZoneProperty without it.
    void initTestCase() { registerEditorCells(); }
    // Runs before every test function and every data row, so each one starts from the fixed list
    // whatever the one before it set.
    void init() { setTimeZoneSource(fixedZones); }
    void cleanup() { setTimeZoneSource({}); }

    void utcBias_data();
    void utcBias();
    void lists();
    void initialChoice_data();
    void initialChoice();
    void search();
    void continentClickShowsAllCities();
    void doubleClickChooses();
    void cancel();
    void cellRoundTrip();
    void gridCollectsCell();
    void systemList();
};

// The offset is cut to whole hours toward zero, not rounded: 19800 / 3600 is 5.5 and gives +5,
// -12600 / 3600 is -3.5 and gives -3. Anything less than an hour from zero gives "UTC0" with no
// sign, on both sides.
void TestTimeZone::utcBias_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("+5:30") << 19800 << "UTC+5";
    QTest::newRow("+1") << 3600 << "UTC+1";
    QTest::newRow("just under +1") << 3599 << "UTC0";
    QTest::newRow("+0:30") << 1800 << "UTC0";
    QTest::newRow("0") << 0 << "UTC0";
    QTest::newRow("-0:30") << -1800 << "UTC0";
    QTest::newRow("-3:30") << -12600 << "UTC-3";
    QTest::newRow("-5") << -18000 << "UTC-5";
    QTest::newRow("+14") << 50400 << "UTC+14";
    QTest::newRow("-12") << -43200 << "UTC-12";
}

void TestTimeZone::utcBias()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(utcBiasText(seconds), text);
}

void TestTimeZone::lists()
{
    // Braces are needed here: SelectTZ dialog(QString()) would declare a function instead of a
    // dialog.
    SelectTZ dialog { QString() };
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Time Zone"));
    // All nine identifiers are kept, "UTC" too, although no table shows it.
    QCOMPARE(dialog.zoneIds.size(), fixedZones().size());
    // Sorted continents; "UTC" has no slash and is left out.
    QCOMPARE(rows(continents(&dialog)), QStringList({ "Africa", "America", "Asia" }));
    // Moving the current cell alone does not fill the city table; the click handler does, so it is
    // called as well.
    continents(&dialog)->setCurrentCell(1, 0);
    dialog.continentCellClick(1, 0);
    QCOMPARE(dialog.currentContinent, QStringLiteral("America"));
    // In the identifiers' order; blanks for "_", the third part left out, so the Indiana zones
    // are two rows with the same name and their own offsets.
    QCOMPARE(rows(cities(&dialog)),
        QStringList({ "New York|UTC-5", "Argentina|UTC-3", "Indiana|UTC-5", "Indiana|UTC-6",
            "St Johns|UTC-2" }));
    dialog.continentCellClick(2, 0);
    QCOMPARE(rows(cities(&dialog)), QStringList({ "Shanghai|UTC+8", "Kolkata|UTC+5" }));
}

// The given text is split at the slash and compared without regard to case with the names as
// shown. The continent and the city are matched separately, so a known continent stays chosen when
// the city is unknown; otherwise the first continent, Africa, is taken without a city.
void TestTimeZone::initialChoice_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("continent");
    QTest::addColumn<QString>("city"); // empty: no current city
    QTest::addColumn<QString>("result"); // after OK; empty: "Must select a city."

    QTest::newRow("Asia/Shanghai") << "Asia/Shanghai"
                                   << "Asia"
                                   << "Shanghai"
                                   << "Asia/Shanghai";
    // The city table shows "New York" with a blank, so the underscore form finds the continent but
    // no city, and OK then asks for one.
    QTest::newRow("identifier form is not the shown city") << "America/New_York"
                                                           << "America"
                                                           << ""
                                                           << "";
    // The result takes the spelling of the tables, not that of the given text.
    QTest::newRow("america/new york, any case") << "america/new york"
                                                << "America"
                                                << "New York"
                                                << "America/New York";
    // Two rows are named "Indiana"; the first becomes current, and the result carries only the two
    // shown parts, so it does not tell the two zones apart.
    QTest::newRow("first of equal city names") << "America/Indiana"
                                               << "America"
                                               << "Indiana"
                                               << "America/Indiana";
    QTest::newRow("empty text") << ""
                                << "Africa"
                                << ""
                                << "";
    QTest::newRow("no slash") << "Asia"
                              << "Africa"
                              << ""
                              << "";
    // A text with three parts does not match even by its continent, so America is not chosen
    // although it is in the list.
    QTest::newRow("three parts") << "America/Indiana/Knox"
                                 << "Africa"
                                 << ""
                                 << "";
    QTest::newRow("unknown continent") << "Europe/Berlin"
                                       << "Africa"
                                       << ""
                                       << "";
    QTest::newRow("unknown city") << "Asia/Tokyo"
                                  << "Asia"
                                  << ""
                                  << "";
}

void TestTimeZone::initialChoice()
{
    QFETCH(QString, given);
    QFETCH(QString, continent);
    QFETCH(QString, city);
    QFETCH(QString, result);

    PromptRecorder recorder;
    SelectTZ dialog(given);
    // The given text stands unchanged in selectedZone, matched or not, until an OK that is
    // accepted replaces it.
    QCOMPARE(dialog.selectedZone, given);
    QCOMPARE(currentText(continents(&dialog)), continent);
    QCOMPARE(dialog.currentContinent, continent);
    QCOMPARE(currentText(cities(&dialog)), city);

    pressOk(&dialog);
    if (result.isEmpty()) {
        // Rejected is also the result of a QDialog that has not been finished, so this shows that
        // OK did not accept the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(recorder.prompts.size(), 1);
        QCOMPARE(recorder.prompts.at(0).kind, QStringLiteral("info"));
        QCOMPARE(recorder.prompts.at(0).title, QStringLiteral("Tip"));
        QCOMPARE(recorder.prompts.at(0).text, QStringLiteral("Must select a city."));
        QCOMPARE(dialog.selectedZone, given);
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(recorder.prompts.isEmpty());
        QCOMPARE(dialog.selectedZone, result);
    }
}

void TestTimeZone::search()
{
    PromptRecorder recorder;
    SelectTZ dialog(QStringLiteral("America/St Johns"));
    auto* search = dialog.findChild<QLineEdit*>("citySearch");
    QCOMPARE(search->placeholderText(), QStringLiteral("search city"));
    // The search ignores case and matches inside the shown name: "IND" leaves both Indiana rows
    // and hides the other three.
    search->setText("IND");
    QCOMPARE(rows(cities(&dialog), true), QStringList({ "Indiana|UTC-5", "Indiana|UTC-6" }));
    search->setText("zzz");
    QVERIFY(rows(cities(&dialog), true).isEmpty());

    // The current city is now hidden: OK does not take what the user cannot see.
    QCOMPARE(currentText(cities(&dialog)), QStringLiteral("St Johns"));
    pressOk(&dialog);
    QCOMPARE(recorder.texts(), QStringList({ "Must select a city." }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Hiding rows did not move the current cell, so once the search is cleared St Johns is visible
    // again and OK takes it without a new choice.
    search->clear();
    QCOMPARE(rows(cities(&dialog), true).size(), 5);
    pressOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedZone, QStringLiteral("America/St Johns"));
}

void TestTimeZone::continentClickShowsAllCities()
{
    SelectTZ dialog { QString() };
    // The dialog has to be on screen so that the table is laid out and the click below lands on a
    // real row.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // This hides Africa's only city, so the rows visible later can come only from the click on
    // another continent.
    dialog.findChild<QLineEdit*>("citySearch")->setText("zzz");

    QTableWidget* table = continents(&dialog);
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the table.
    const QRect rect = table->visualItemRect(table->item(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(dialog.currentContinent, QStringLiteral("Asia"));
    // The search text still stands, but the new rows are all shown.
    QCOMPARE(dialog.findChild<QLineEdit*>("citySearch")->text(), QStringLiteral("zzz"));
    QCOMPARE(rows(cities(&dialog), true), QStringList({ "Shanghai|UTC+8", "Kolkata|UTC+5" }));

    // Moving the current cell by keyboard does not switch the cities.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(currentText(table), QStringLiteral("America"));
    QCOMPARE(dialog.currentContinent, QStringLiteral("Asia"));
}

void TestTimeZone::doubleClickChooses()
{
    SelectTZ dialog(QStringLiteral("Asia/Shanghai"));
    // Row 1 of Asia is Kolkata. The click falls on the offset column, yet the name of the row is
    // taken.
    dialog.cityDoubleClick(1, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedZone, QStringLiteral("Asia/Kolkata"));

    SelectTZ other(QStringLiteral("Asia/Shanghai"));
    other.cityDoubleClick(7, 0); // no such row
    QCOMPARE(other.result(), int(QDialog::Rejected));
    QCOMPARE(other.selectedZone, QStringLiteral("Asia/Shanghai"));
}

void TestTimeZone::cancel()
{
    PromptRecorder recorder;
    TimeZoneProperty cell(QStringLiteral("Asia/Shanghai"));
    recorder.dialogHandler = [](QDialog* dialog) {
        // The current city moves to Kolkata first, so the unchanged cell below proves that Cancel
        // drops a choice already made in the picker.
        cities(dialog)->setCurrentCell(1, 0);
        dialog->findChild<QDialogButtonBox*>("buttonBox")
            ->button(QDialogButtonBox::Cancel)
            ->click();
        return dialog->result();
    };
    cell.btnModify_Clicked();
    QCOMPARE(recorder.titles(), QStringList({ "Select Time Zone" }));
    QCOMPARE(cell.timeZone, QStringLiteral("Asia/Shanghai"));
    QCOMPARE(
        cell.findChild<QLineEdit*>("timeZonePropShow")->text(), QStringLiteral("Asia/Shanghai"));
}

void TestTimeZone::cellRoundTrip()
{
    PromptRecorder recorder;
    // The cell shows the text exactly as given; only an accepted picker brings it to the spelling
    // of the tables.
    TimeZoneProperty cell(QStringLiteral("america/new york"));
    QCOMPARE(
        cell.findChild<QLineEdit*>("timeZonePropShow")->text(), QStringLiteral("america/new york"));
    recorder.dialogHandler = [](QDialog* dialog) {
        pressOk(dialog);
        return dialog->result();
    };
    cell.findChild<QToolButton*>("btnModify")->click();
    QCOMPARE(cell.timeZone, QStringLiteral("America/New York"));
    QCOMPARE(
        cell.findChild<QLineEdit*>("timeZonePropShow")->text(), QStringLiteral("America/New York"));
    QCOMPARE(cell.cellValue(), QByteArray("America/New York"));

    // OK without a city keeps the picker open; the user then picks one.
    recorder.clear();
    // The first OK finds no city after the switch to Africa and raises the tip; the second one,
    // with Abidjan current, closes the picker. The picker's title is recorded once, so it was not
    // opened again in between.
    recorder.dialogHandler = [](QDialog* dialog) {
        auto* picker = static_cast<SelectTZ*>(dialog);
        picker->continentCellClick(0, 0);
        pressOk(dialog);
        cities(dialog)->setCurrentCell(0, 0);
        pressOk(dialog);
        return dialog->result();
    };
    cell.btnModify_Clicked();
    QCOMPARE(recorder.titles(), QStringList({ "Select Time Zone", "Tip" }));
    QCOMPARE(cell.timeZone, QStringLiteral("Africa/Abidjan"));
}

void TestTimeZone::gridCollectsCell()
{
    PromptRecorder recorder;
    QWidget owner;
    // The grid is a child of owner and both live on the stack, so owner must be declared first:
    // the grid is then destroyed first and leaves its parent before the parent deletes its
    // children.
    VEKOneConfig grid(true, QString(), 1, 0, {}, &owner);
    ConfigItem item;
    item.type = ItemTimeZone;
    item.writable = 1;
    item.currentValue = QByteArray("Asia/Shanghai");
    std::strcpy(item.nameEn, "Time zone");
    grid.items = { item };
    grid.showItems();
    auto* cell = qobject_cast<TimeZoneProperty*>(grid.table()->cellWidget(0, 1));
    QVERIFY(cell);
    QCOMPARE(cell->timeZone, QStringLiteral("Asia/Shanghai"));
    // Collecting before any edit must give back the current value, so that merely showing the cell
    // never lists the item as changed.
    grid.collectChanges();
    QVERIFY(grid.changedItems.isEmpty());

    recorder.dialogHandler = [](QDialog* dialog) {
        static_cast<SelectTZ*>(dialog)->cityDoubleClick(1, 0);
        return dialog->result();
    };
    cell->btnModify_Clicked();
    grid.collectChanges();
    QCOMPARE(grid.items.at(0).newValue, QByteArray("Asia/Kolkata"));
    QCOMPARE(grid.changedItems, QList<int>({ 0 }));
}

void TestTimeZone::systemList()
{
    // Takes away the fixed list that init() set, so that the picker below is filled from the
    // system's zones.
    setTimeZoneSource({});
    const QList<TimeZoneEntry> zones = systemTimeZones();
    if (zones.isEmpty())
        QSKIP("no time-zone database (tzdata) on this machine");
    bool kolkata = false;
    for (const TimeZoneEntry& zone : zones) {
        if (zone.id == "Asia/Kolkata") {
            kolkata = true;
            QCOMPARE(zone.offsetFromUtc, 19800); // no daylight-saving time there
        }
    }
    QVERIFY(kolkata);

    SelectTZ dialog(QStringLiteral("Asia/Kolkata"));
    QCOMPARE(dialog.zoneIds.size(), zones.size());
    QCOMPARE(currentText(continents(&dialog)), QStringLiteral("Asia"));
    QCOMPARE(currentText(cities(&dialog)), QStringLiteral("Kolkata"));
    // The row is looked up by name because its position depends on the zones installed on the
    // machine.
    const int row = rowOf(cities(&dialog), QStringLiteral("Kolkata"));
    QCOMPARE(cities(&dialog)->item(row, 1)->text(), QStringLiteral("UTC+5"));
}

QTEST_MAIN(TestTimeZone)
#include "tst_timezone.moc"
