// The manual IP cell and the "Static IP" dialog: the cell's line (also under bad translations),
// the dialog's checks, the cell's edit round trip and what the grid collects from it.
#include "PromptRecorder.h"
#include "editors/EditorCells.h"
#include "editors/IpAddressCell.h"
#include "editors/VEKOneConfig.h"
#include "editors/VekFixIPEdit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstring>

namespace {

const QByteArray homeValue = QByteArray::fromHex("c0a8010affffff00c0a80101");

// Answers one source text of the cell's context with a fixed translation.
class FixedTranslator : public QTranslator
{
public:
    explicit FixedTranslator(QString text)
        : text(std::move(text))
    { }
    // A QTranslator with no catalogue loaded reports itself as empty, and installTranslator
    // refuses an empty one. Without this override the check on the installation would fail.
    bool isEmpty() const override { return false; }
    // Matching only the start of the source text picks out the cell's line. For anything else the
    // null string means "no translation", so the lookup goes on and ends at the source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (std::strcmp(context, "VekManualIPProperty") == 0
            && QByteArray(sourceText).startsWith("IP:"))
            return text;
        return QString();
    }
    QString text;
};

// Finds the fields by object name, so those names are part of what the tests rely on: after a
// rename findChild returns null and the call on it crashes. It only fills in the texts and leaves
// pressing a button to the caller.
void setTexts(QDialog* dialog, const QString& ip, const QString& mask, const QString& gateway)
{
    dialog->findChild<QLineEdit*>("edtIP")->setText(ip);
    dialog->findChild<QLineEdit*>("edtMask")->setText(mask);
    dialog->findChild<QLineEdit*>("edtGateway")->setText(gateway);
}

// Only the current value is set. The new value is left for collectChanges to fill, which is what
// the grid test looks at.
ConfigItem manualIpItem(const QByteArray& current)
{
    ConfigItem item;
    item.type = ItemManualIP;
    item.writable = 1;
    item.currentValue = current;
    std::strcpy(item.nameEn, "Static IP");
    std::strcpy(item.name, "Static IP");
    return item;
}

} // namespace

// Follows a 12-byte address value from the line shown in the cell, through the dialog's text
// fields and checks, back into the cell and on to the grid item. The dialog is driven by its
// object names and button clicks. A PromptRecorder is created before the steps that raise messages
// or open the dialog from the cell; it records them, and its handler plays the user. homeValue is
// the usual starting point.
class TestIpAddressCell : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. The grid test expects the grid itself to create
    // VekManualIPProperty widgets for its items, so the cells are registered first.
    void initTestCase() { registerEditorCells(); }

    void placeholders_data();
    void placeholders();
    void lineForKnownValue();
    void lineUnderTranslations_data();
    void lineUnderTranslations();
    void dialogShowsValue();
    void validation_data();
    void validation();
    void failedCheckKeepsDialogOpen();
    void cellEdit();
    void cellCancelKeepsValue();
    void gridCollectsCell();
};

// The test passes the numbers 1, 2 and 3 for every row, so a digit in the expected text tells
// which number was used.
void TestIpAddressCell::placeholders_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << "%u-%u-%u"
                              << "1-2-3";
    // Numbers left over are dropped without any sign.
    QTest::newRow("fewer placeholders") << "a%ub"
                                        << "a1b";
    // Once the three numbers are used up, the remaining two placeholders stay in the text as they
    // are.
    QTest::newRow("more placeholders than numbers") << "%u%u%u%u%u"
                                                    << "123%u%u";
    // Only %u takes a number. If %d took one as well, the last placeholder would show 2 and not 1.
    QTest::newRow("other conversions stay text") << "%s %n %d %u"
                                                 << "%s %n %d 1";
    // The scan goes from left to right: %% becomes a percent sign, the u after it is plain text,
    // and the next %u takes the first number. That gives "%u1", and the closing %% becomes a
    // single sign.
    QTest::newRow("escaped percent") << "%%u%u 100%%"
                                     << "%u1 100%";
    // A percent sign with nothing after it is kept, and the scan must not look beyond the end of
    // the text.
    QTest::newRow("trailing percent") << "%u%"
                                      << "1%";
}

void TestIpAddressCell::placeholders()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(fillUnsignedPlaceholders(format, { 1, 2, 3 }), expected);
}

void TestIpAddressCell::lineForKnownValue()
{
    QCOMPARE(VekManualIPProperty::lineText(homeValue),
        QStringLiteral("IP:192.168.1.10, Mask:255.255.255.0, GateWay:192.168.1.1"));

    VekManualIPProperty cell(homeValue);
    QCOMPARE(cell.findChild<QLineEdit*>("ipPropShow")->text(),
        QStringLiteral("IP:192.168.1.10, Mask:255.255.255.0, GateWay:192.168.1.1"));
    // A cell that was not edited hands back the bytes it was given.
    QCOMPARE(cell.cellValue(), homeValue);

    // A device that reports fewer bytes: nothing is read past them, the rest shows as zero.
    VekManualIPProperty shortCell(QByteArray::fromHex("0a000001ff"));
    // The fifth byte, ff, lands in the first part of the mask, hence 255.0.0.0. The seven missing
    // bytes are filled with zeros, so the cell's value is 12 bytes long even for a shorter input.
    QCOMPARE(shortCell.cellValue(), QByteArray::fromHex("0a000001ff00000000000000"));
    QCOMPARE(shortCell.findChild<QLineEdit*>("ipPropShow")->text(),
        QStringLiteral("IP:10.0.0.1, Mask:255.0.0.0, GateWay:0.0.0.0"));
}

// A translation is used only when it holds exactly twelve real %u placeholders, one for each byte
// of the value. Otherwise the whole line falls back to the English text and is not filled in part.
void TestIpAddressCell::lineUnderTranslations_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("good translation")
        << "Adresse:%u.%u.%u.%u, Maske:%u.%u.%u.%u, Gateway:%u.%u.%u.%u"
        << "Adresse:192.168.1.10, Maske:255.255.255.0, Gateway:192.168.1.1";
    // These would read past the arguments or write through them as a printf format.
    const QString english
        = QStringLiteral("IP:192.168.1.10, Mask:255.255.255.0, GateWay:192.168.1.1");
    QTest::newRow("string conversions") << "IP:%s%s%s%s%n" << english;
    QTest::newRow("too few numbers") << "IP:%u.%u.%u.%u" << english;
    // One placeholder too many is refused as well, although all twelve numbers would find a place.
    QTest::newRow("thirteen numbers") << "%u.%u.%u.%u %u.%u.%u.%u %u.%u.%u.%u %u" << english;
    QTest::newRow("no placeholders") << "IP" << english;
    // Searching for the two characters %u finds twelve here, but the first belongs to an escaped
    // percent sign, so only eleven take a number. The count must follow the same escape rule as
    // the filling.
    QTest::newRow("an escaped one among twelve")
        << "%%u.%u.%u.%u, %u.%u.%u.%u, %u.%u.%u.%u" << english;
    // The escaped sign does not count as a placeholder, so twelve remain and the translation is
    // used, with %% shown as one percent sign.
    QTest::newRow("percent sign kept") << "100%% IP:%u.%u.%u.%u/%u.%u.%u.%u/%u.%u.%u.%u"
                                       << "100% IP:192.168.1.10/255.255.255.0/192.168.1.1";
}

void TestIpAddressCell::lineUnderTranslations()
{
    QFETCH(QString, translation);
    QFETCH(QString, expected);
    FixedTranslator translator(translation);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The line is built while the translator is installed but compared after its removal. A failed
    // comparison leaves the function at once, and by then no translation is active any more.
    const QString line = VekManualIPProperty::lineText(homeValue);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(line, expected);
}

void TestIpAddressCell::dialogShowsValue()
{
    VekFixIPEdit dialog(homeValue);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Static IP"));
    QCOMPARE(dialog.findChild<QLineEdit*>("edtIP")->text(), QStringLiteral("192.168.1.10"));
    QCOMPARE(dialog.findChild<QLineEdit*>("edtMask")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(dialog.findChild<QLineEdit*>("edtGateway")->text(), QStringLiteral("192.168.1.1"));
    // Before any click on OK, value() is the value the dialog was opened with.
    QCOMPARE(dialog.value(), homeValue);
}

// A row is either accepted, with an empty message and the resulting bytes, or refused, with the
// one message expected and an unused empty value.
void TestIpAddressCell::validation_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QByteArray>("value"); // when accepted

    const QString badIp = QStringLiteral("Invalid IP address.");
    const QString badMask = QStringLiteral("Invalid net mask.");
    const QString badGateway = QStringLiteral("Invalid gate way ip.");
    const QString otherNet
        = QStringLiteral("Invalid setting, IP address and gate way is not in the same network.");

    QTest::newRow("home network") << "192.168.1.10"
                                  << "255.255.255.0"
                                  << "192.168.1.1"
                                  << "" << homeValue;
    QTest::newRow("gateway in another network") << "192.168.1.10"
                                                << "255.255.255.0"
                                                << "192.168.2.1" << otherNet << QByteArray();
    QTest::newRow("mask 0.0.0.0 takes any gateway")
        << "192.168.1.10"
        << "0.0.0.0"
        << "10.9.8.7"
        << "" << QByteArray::fromHex("c0a8010a000000000a090807");
    QTest::newRow("non-contiguous mask 255.0.255.0")
        << "10.1.2.3"
        << "255.0.255.0"
        << "10.9.2.77"
        << "" << QByteArray::fromHex("0a010203ff00ff000a09024d");
    QTest::newRow("non-contiguous mask, other network") << "10.1.2.3"
                                                        << "255.0.255.0"
                                                        << "10.9.3.77" << otherNet << QByteArray();
    QTest::newRow("gateway equals address")
        << "172.16.0.1"
        << "255.255.0.0"
        << "172.16.0.1"
        << "" << QByteArray::fromHex("ac100001ffff0000ac100001");
    QTest::newRow("address all ones") << "255.255.255.255"
                                      << "255.255.255.0"
                                      << "192.168.1.1" << badIp << QByteArray();
    // Gateway and address are equal, so the network comparison would pass. The refusal can come
    // only from the check on the mask itself.
    QTest::newRow("mask all ones") << "192.168.1.10"
                                   << "255.255.255.255"
                                   << "192.168.1.10" << badMask << QByteArray();
    // This gateway also lies outside the network, yet the message is about the gateway itself, so
    // the three fields are checked before the networks are compared.
    QTest::newRow("gateway all ones") << "192.168.1.10"
                                      << "255.255.255.0"
                                      << "255.255.255.255" << badGateway << QByteArray();
    QTest::newRow("empty address") << ""
                                   << "255.255.255.0"
                                   << "192.168.1.1" << badIp << QByteArray();
    QTest::newRow("empty mask") << "192.168.1.10"
                                << ""
                                << "192.168.1.1" << badMask << QByteArray();
    QTest::newRow("empty gateway") << "192.168.1.10"
                                   << "255.255.255.0"
                                   << "" << badGateway << QByteArray();
    // The checks run in the order address, mask, gateway and stop at the first failure, so three
    // empty fields give one message.
    QTest::newRow("first failure only") << ""
                                        << ""
                                        << "" << badIp << QByteArray();
    // The setup dialogs' strict rule: no short, octal, hexadecimal or padded forms.
    QTest::newRow("short form") << "10.1"
                                << "255.0.0.0"
                                << "10.0.0.254" << badIp << QByteArray();
    // A lenient parser would take 001 as 1 and accept this row.
    QTest::newRow("leading zero") << "192.168.001.10"
                                  << "255.255.255.0"
                                  << "192.168.1.1" << badIp << QByteArray();
    // 0xff equals 255, so it is only the notation that makes this mask invalid.
    QTest::newRow("hexadecimal part") << "192.168.1.10"
                                      << "0xff.255.255.0"
                                      << "192.168.1.1" << badMask << QByteArray();
    // The dialog does not trim the text: one leading blank is enough for a refusal.
    QTest::newRow("blank around") << "192.168.1.10"
                                  << "255.255.255.0"
                                  << " 192.168.1.1" << badGateway << QByteArray();
    QTest::newRow("part above 255") << "192.168.1.256"
                                    << "255.255.255.0"
                                    << "192.168.1.1" << badIp << QByteArray();
    QTest::newRow("trailing text") << "192.168.1.10x"
                                   << "255.255.255.0"
                                   << "192.168.1.1" << badIp << QByteArray();
}

void TestIpAddressCell::validation()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QString, message);
    QFETCH(QByteArray, value);

    PromptRecorder recorder;
    // This starting value differs from the accepted value of every row, so the test can tell a
    // stored result from an untouched one.
    const QByteArray before = QByteArray::fromHex("0a0000010000000000000000");
    VekFixIPEdit dialog(before);
    setTexts(&dialog, ip, mask, gateway);
    dialog.findChild<QPushButton*>("btnOk")->click();

    if (message.isEmpty()) {
        QCOMPARE(recorder.prompts.size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.value(), value);
    } else {
        // A QDialog starts with the result Rejected, so finding it here means that accept was not
        // reached. The refused texts must not leak into value() either.
        QCOMPARE(recorder.prompts.size(), 1);
        QCOMPARE(recorder.prompts.at(0).kind, QStringLiteral("info"));
        QCOMPARE(recorder.prompts.at(0).title, QStringLiteral("Warning"));
        QCOMPARE(recorder.prompts.at(0).text, message);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.value(), before);
    }
}

void TestIpAddressCell::failedCheckKeepsDialogOpen()
{
    PromptRecorder recorder;
    VekFixIPEdit dialog(homeValue);
    // The dialog has to be on screen first, because otherwise "still visible" after the refused
    // click would say nothing.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    setTexts(&dialog, "192.168.1.10", "255.255.255.0", "192.168.2.1");
    dialog.findChild<QPushButton*>("btnOk")->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QLineEdit*>("edtGateway")->text(), QStringLiteral("192.168.2.1"));

    // Only the gateway is corrected. Address and mask are still the texts entered before the
    // refusal, which the final value confirms: its last byte, fe, is 254.
    dialog.findChild<QLineEdit*>("edtGateway")->setText("192.168.1.254");
    dialog.findChild<QPushButton*>("btnOk")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.value(), QByteArray::fromHex("c0a8010affffff00c0a801fe"));
}

void TestIpAddressCell::cellEdit()
{
    PromptRecorder recorder;
    VekManualIPProperty cell(homeValue);
    int runs = 0;
    // The handler takes the place of a user at the open dialog: it fills in the fields, clicks,
    // and returns the dialog's result code to the caller.
    recorder.dialogHandler = [&](QDialog* dialog) {
        ++runs;
        if (runs == 1) {
            // A refused text first, then valid ones: only the accepted run changes the cell.
            setTexts(dialog, "10.0.0.5", "255.255.255.255", "10.0.0.1");
            dialog->findChild<QPushButton*>("btnOk")->click();
            setTexts(dialog, "10.0.0.5", "255.255.255.0", "10.0.0.1");
        }
        dialog->findChild<QPushButton*>("btnOk")->click();
        return dialog->result();
    };
    cell.findChild<QToolButton*>("btnModify")->click();
    // One dialog and one warning: the refused click did not close the dialog and make the cell
    // open a second one.
    QCOMPARE(recorder.titles(), QStringList({ "Static IP", "Warning" }));
    QCOMPARE(cell.cellValue(), QByteArray::fromHex("0a000005ffffff000a000001"));
    QCOMPARE(cell.findChild<QLineEdit*>("ipPropShow")->text(),
        QStringLiteral("IP:10.0.0.5, Mask:255.255.255.0, GateWay:10.0.0.1"));

    // Opened again, the dialog starts from the new value.
    QString shownIp;
    recorder.dialogHandler = [&](QDialog* dialog) {
        shownIp = dialog->findChild<QLineEdit*>("edtIP")->text();
        // Returning Rejected without touching the dialog acts as a cancel, so this run only looks
        // at the text and must leave the cell as it was.
        return int(QDialog::Rejected);
    };
    cell.btnEdit_Clicked();
    QCOMPARE(shownIp, QStringLiteral("10.0.0.5"));
    QCOMPARE(cell.cellValue(), QByteArray::fromHex("0a000005ffffff000a000001"));
}

void TestIpAddressCell::cellCancelKeepsValue()
{
    PromptRecorder recorder;
    VekManualIPProperty cell(homeValue);
    // The texts entered are valid, so nothing but the Cancel button keeps them out of the cell.
    recorder.dialogHandler = [](QDialog* dialog) {
        setTexts(dialog, "10.0.0.5", "255.255.255.0", "10.0.0.1");
        dialog->findChild<QPushButton*>("btnCancel")->click();
        return dialog->result();
    };
    cell.btnEdit_Clicked();
    QCOMPARE(cell.cellValue(), homeValue);
    QCOMPARE(cell.findChild<QLineEdit*>("ipPropShow")->text(),
        QStringLiteral("IP:192.168.1.10, Mask:255.255.255.0, GateWay:192.168.1.1"));
}

void TestIpAddressCell::gridCollectsCell()
{
    PromptRecorder recorder;
    QWidget owner;
    VEKOneConfig grid(true, QString(), 1, 0, {}, &owner);
    grid.networkMode = 1;
    grid.items = { manualIpItem(homeValue), manualIpItem(QByteArray::fromHex("0a000001")) };
    // The items must be set first, since this call makes the cell widgets from them. Row 0 gets
    // the full value and row 1 only its first four bytes.
    grid.showItems();

    // The cast gives null when the grid put another kind of widget there, and the check stops the
    // test before the pointer is used.
    auto* cell = qobject_cast<VekManualIPProperty*>(grid.table()->cellWidget(0, 1));
    QVERIFY(cell);
    auto* shortCell = qobject_cast<VekManualIPProperty*>(grid.table()->cellWidget(1, 1));
    QVERIFY(shortCell);

    grid.collectChanges();
    QCOMPARE(grid.items.at(0).newValue, homeValue);
    // The short value is written back as the 12 bytes the cell edits.
    QCOMPARE(grid.items.at(1).newValue, QByteArray::fromHex("0a0000010000000000000000"));
    // An item counts as changed when its bytes differ, not when the user edited it. Row 0 returns
    // the same 12 bytes and is left out; row 1 went from 4 bytes to 12 and is listed.
    QCOMPARE(grid.changedItems, QList<int>({ 1 }));

    recorder.dialogHandler = [](QDialog* dialog) {
        setTexts(dialog, "192.168.1.20", "255.255.255.0", "192.168.1.1");
        dialog->findChild<QPushButton*>("btnOk")->click();
        return dialog->result();
    };
    cell->btnEdit_Clicked();
    grid.collectChanges();
    QCOMPARE(grid.items.at(0).newValue, QByteArray::fromHex("c0a80114ffffff00c0a80101"));
    // A second collection must not list row 1 twice: each changed row appears once, in row order.
    QCOMPARE(grid.changedItems, QList<int>({ 0, 1 }));
}

// The cells and dialogs are widgets, so these tests need the QApplication this macro creates.
QTEST_MAIN(TestIpAddressCell)
#include "tst_ipaddresscell.moc"
