// SNMP v3 users: the list text, the 164-byte record, the "Add SNMP v3 User" checks, the user
// manager against a fake session, and the cell in the grid.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "editors/EditorCells.h"
#include "editors/SnmpV3User.h"
#include "editors/SnmpV3UserCell.h"
#include "editors/SnmpV3UserRecord.h"
#include "editors/VEKOneConfig.h"
#include "editors/VekSnmpV3UserMng.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

// Plays the device's part. A request is noted first, then `during` runs, and only then are the
// preset error text and result read, so a callback can act on the manager in the middle of a
// request.
class FakeSession : public GridSession
{
public:
    bool addSnmpV3User(const QByteArray& record, QString& error) override
    {
        // Appended before the outcome is decided, so the list counts requests made, not users
        // added. addFailureKeepsTable relies on this: one record here while the table stays as it
        // was.
        records.append(record);
        runModalLoop(during); // the request's wait
        error = addError;
        return addOk;
    }
    bool clearSnmpV3Users(QString& error) override
    {
        ++clears;
        runModalLoop(during);
        error = clearError;
        return clearOk;
    }
    bool sendTestEmail(const QString&, const QString&, QString&) override { return false; }

    QList<QByteArray> records;
    int clears = 0;
    bool addOk = true;
    bool clearOk = true;
    QString addError;
    QString clearError;
    // Left unset in all tests but busyManagerIgnoresCloseAndAdd.
    std::function<void()> during; // runs while the request "waits for the device"
};

// A field of `size` bytes: the hex bytes, then zeros.
QByteArray field(const char* hex, int size)
{
    // An empty hex string gives `size` zero bytes, the form of an unused password. leftJustified
    // does not cut by default, so too much hex would make the field longer than `size`; the
    // 164-byte check in recordBytes would then fail.
    return QByteArray::fromHex(hex).leftJustified(size, '\0');
}

// `level`, `hash` and `cipher` are combo box indexes, and userChecks expects the same numbers back
// in the record. The default level 2 needs both passwords, so tests that only want an accepted
// user set level 0.
struct UserInput
{
    QString name;
    bool readWrite = false;
    int level = 2;
    int hash = 0;
    int cipher = 0;
    QString auth;
    QString priv;
};

// Widgets are looked up by object name and not checked for null, so renaming one in the dialog
// crashes the tests instead of failing a compare. Both passwords are entered whatever the level,
// which lets a test show that an unneeded one is left out of the record.
void fill(QDialog* dialog, const UserInput& in)
{
    dialog->findChild<QLineEdit*>("edtUsername")->setText(in.name);
    dialog->findChild<QRadioButton*>(in.readWrite ? "rbReadWrite" : "rbReadOnly")->setChecked(true);
    dialog->findChild<QComboBox*>("cbSecuLevel")->setCurrentIndex(in.level);
    dialog->findChild<QComboBox*>("cbHash")->setCurrentIndex(in.hash);
    dialog->findChild<QComboBox*>("cbEncryption")->setCurrentIndex(in.cipher);
    dialog->findChild<QLineEdit*>("edtAuthPass")->setText(in.auth);
    dialog->findChild<QLineEdit*>("edtPrivPass")->setText(in.priv);
}

// click() runs the connected slots before it returns, so the result is already set when it is
// read. A fresh QDialog's result is 0, the same as Rejected, so a press that closes nothing also
// reads as Rejected.
int pressOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    return dialog->result();
}

// A dialog handler that fills "Add SNMP v3 User" and presses OK.
std::function<int(QDialog*)> addUser(const UserInput& in)
{
    // The input is captured by value. Changing the UserInput afterwards does not reach this
    // handler, so fiveUserLimit and addFailureKeepsTable call addUser again after they change the
    // name.
    return [in](QDialog* dialog) {
        fill(dialog, in);
        return pressOk(dialog);
    };
}

// Gives one "Right|User name" string for each row, in table order, so comparing with a list checks
// the sorting as well. Both cells of a row must hold an item, because item() returns null for an
// unset one.
QStringList tableRows(QDialog* manager)
{
    QStringList rows;
    auto* table = manager->findChild<QTableWidget*>("tableWidget");
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + u'|' + table->item(r, 1)->text();
    return rows;
}

// With one character passed in, `n` counts characters and not bytes: 32 times the two-byte
// "\xc3\xa9" is 32 characters but 64 bytes. The length tests depend on that difference.
QString repeated(const char* utf8, int n)
{
    return QString::fromUtf8(utf8).repeated(n);
}

} // namespace

class TestSnmpV3 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. It matters for gridCollectsCell, where the grid creates the
    // cell; the other cell tests construct theirs directly.
    void initTestCase() { registerEditorCells(); }

    void listRoundTrip_data();
    void listRoundTrip();
    void managerTable();
    void recordBytes_data();
    void recordBytes();
    void recordCutsAtCharacter();
    void userChecks_data();
    void userChecks();
    void levelEnablesGroups();
    void addSendsRecordAndUpdatesTable();
    void addExistingNameChangesRights();
    void fiveUserLimit();
    void addFailureKeepsTable();
    void noSessionRefuses();
    void clear();
    void busyManagerIgnoresCloseAndAdd();
    void cellSerialMode();
    void cellTakesListOnOk();
    void cellFollowsDeviceWithoutOk();
    void gridCollectsCell();
};

void TestSnmpV3::listRoundTrip_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("written");
    QTest::newRow("two users") << "alice,rw;bob,ro"
                               << "alice,rw;bob,ro";
    QTest::newRow("sorted by name") << "bob,ro;alice,rw"
                                    << "alice,rw;bob,ro";
    // Names are ordered by character code, without regard to language or case rules: 'B' (0x42)
    // comes before 'a' (0x61).
    QTest::newRow("upper case first") << "Bob,rw;alice,ro"
                                      << "Bob,rw;alice,ro";
    // Only the exact text "rw" gives write access. Anything else in second place, including a
    // different case or an added blank, falls back to the lesser right "ro".
    QTest::newRow("RW is not rw") << "alice,RW"
                                  << "alice,ro";
    QTest::newRow("blank before rw") << "alice, rw"
                                     << "alice,ro";
    QTest::newRow("unknown right") << "alice,xyz"
                                   << "alice,ro";
    // An entry counts only with exactly two comma-separated parts. "alice,rw,x" has three and the
    // bare "alice" in the next row has one, so both disappear without an error.
    QTest::newRow("three parts dropped") << "alice,rw,x;bob,rw"
                                         << "bob,rw";
    QTest::newRow("bare name dropped") << "alice;bob,ro"
                                       << "bob,ro";
    QTest::newRow("empty pieces dropped") << ";alice,rw;;bob,ro;"
                                          << "alice,rw;bob,ro";
    // While reading text the first entry wins. Adding a user in the manager works the other way
    // round: there the new right replaces the listed one (see addExistingNameChangesRights).
    QTest::newRow("first of a duplicate counts") << "alice,rw;alice,ro"
                                                 << "alice,rw";
    QTest::newRow("duplicate after others") << "alice,ro;bob,rw;alice,rw"
                                            << "alice,ro;bob,rw";
    QTest::newRow("empty list") << ""
                                << "";
    QTest::newRow("only separators") << ";;"
                                     << "";
    // Empty pieces between semicolons are skipped, but "," splits into two empty parts. That makes
    // it a valid entry with an empty name and an unknown right, written back as ",ro".
    QTest::newRow("lone comma is an empty name") << ";;,"
                                                 << ",ro";
    QTest::newRow("empty name counts") << ",rw"
                                       << ",rw";
    QTest::newRow("names not trimmed") << " alice ,rw"
                                       << " alice ,rw";
    // U+00E9 is greater than 'z' (U+007A), so this order is kept. A language-aware sort would put
    // the accented name first.
    QTest::newRow("non-ASCII name") << QString::fromUtf8("z,ro;\xc3\xa9t\xc3\xa9,rw")
                                    << QString::fromUtf8("z,ro;\xc3\xa9t\xc3\xa9,rw");
}

void TestSnmpV3::listRoundTrip()
{
    QFETCH(QString, list);
    QFETCH(QString, written);
    // Reading and writing are checked as a pair: the result is the normalized list, sorted and
    // without unusable entries, and not necessarily the input text.
    QCOMPARE(writeSnmpV3UserList(readSnmpV3UserList(list)), written);

    // The manager writes the same text on OK.
    VekSnmpV3UserMng manager(list);
    // No session is set here, as pressing OK sends nothing to the device.
    QCOMPARE(pressOk(&manager), int(QDialog::Accepted));
    QCOMPARE(manager.userList, written);
}

void TestSnmpV3::managerTable()
{
    VekSnmpV3UserMng manager(QStringLiteral("bob,ro;alice,rw;carol,ro"));
    QCOMPARE(manager.windowTitle(), QStringLiteral("SNMP v3 user manage"));
    auto* table = manager.findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Right"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("User name"));
    // The input order is bob, alice, carol, so this fails if the table shows the list unsorted.
    QCOMPARE(
        tableRows(&manager), QStringList({ "ReadWrite|alice", "ReadOnly|bob", "ReadOnly|carol" }));
    // Cells cannot be typed into, so a table row cannot drift from what was sent to the device.
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Each expected record is 32 name bytes, two password fields of 64 and four single bytes: 32 + 64
// + 64 + 4 = 164. The last four are level, read/write, hash and cipher in that order, so level 2,
// read/write 1, hash 2, cipher 1 ends in 02010201.
void TestSnmpV3::recordBytes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("readWrite");
    QTest::addColumn<int>("hash");
    QTest::addColumn<int>("cipher");
    QTest::addColumn<QByteArray>("expected");

    // Name "alice", authentication password "authpass1", privacy password "privpass1".
    const QByteArray name = field("616c696365", 32);
    const QByteArray auth = field("617574687061737331", 64);
    const QByteArray priv = field("707269767061737331", 64);
    const QByteArray none = field("", 64);

    // Hash 4 and cipher 1 still go out at level 0, although both password fields are zero. The
    // level clears passwords, not the algorithm bytes.
    QTest::newRow("noAuthNoPriv drops both passwords")
        << 0 << 0 << 4 << 1 << name + none + none + QByteArray::fromHex("00000401");
    QTest::newRow("authNoPriv drops the privacy password")
        << 1 << 1 << 1 << 1 << name + auth + none + QByteArray::fromHex("01010101");
    QTest::newRow("authPriv sends both")
        << 2 << 0 << 5 << 0 << name + auth + priv + QByteArray::fromHex("02000500");
    QTest::newRow("authPriv SHA512 AES read/write")
        << 2 << 1 << 2 << 1 << name + auth + priv + QByteArray::fromHex("02010201");
}

void TestSnmpV3::recordBytes()
{
    QFETCH(int, level);
    QFETCH(int, readWrite);
    QFETCH(int, hash);
    QFETCH(int, cipher);
    QFETCH(QByteArray, expected);

    SnmpV3UserRecord record;
    // Name and both passwords are the same for all rows, so a zeroed password field in the result
    // can only come from the security level.
    record.name = QStringLiteral("alice");
    record.authPassword = QStringLiteral("authpass1");
    record.privacyPassword = QStringLiteral("privpass1");
    record.securityLevel = quint8(level);
    record.readWrite = quint8(readWrite);
    record.hash = quint8(hash);
    record.cipher = quint8(cipher);
    // Guards the test data itself: a wrongly built expected value shows up as a size error and not
    // as a confusing byte difference.
    QCOMPARE(expected.size(), 164);
    QCOMPARE(record.toBytes().toHex(), expected.toHex());
    // Reads the name back out of the finished record, which has to stop at the zero padding of the
    // 32-byte field.
    QCOMPARE(snmpV3RecordName(record.toBytes()), QStringLiteral("alice"));
}

void TestSnmpV3::recordCutsAtCharacter()
{
    // 11 three-byte characters are 33 bytes; the field keeps 31 text bytes, so whole characters
    // end at 30 bytes. (The dialog refuses such names; the record never splits a character.)
    SnmpV3UserRecord record;
    record.name = repeated("\xe4\xb8\xad", 11);
    record.securityLevel = 1;
    // The field keeps 63 text bytes, and a 32nd character would need bytes 63 and 64. The cut
    // therefore falls after 62 bytes, and two zeros follow.
    record.authPassword = repeated("\xc3\xa9", 32); // 64 bytes: 31 whole characters fit
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.size(), 164);
    // Ten characters take 30 bytes, so the last two of the 32 are zero. A cut by bytes alone would
    // leave the first byte of the eleventh character at offset 30.
    QCOMPARE(bytes.left(32).toHex(),
        QByteArray::fromHex("e4b8ad").repeated(10).leftJustified(32, '\0').toHex());
    // Offset 32 is where the authentication password starts, directly after the name.
    QCOMPARE(bytes.mid(32, 64).toHex(),
        QByteArray::fromHex("c3a9").repeated(31).leftJustified(64, '\0').toHex());
    // The name read back is the shortened one, so a name that does not fit would not match its own
    // list entry.
    QCOMPARE(snmpV3RecordName(bytes), repeated("\xe4\xb8\xad", 10));

    // These checks use the same byte limits as the record: 33 bytes are refused and 30 + 1 = 31
    // accepted for a name; 64 are refused and 62 + 1 = 63 accepted for a password. Whatever passes
    // them is stored uncut.
    QVERIFY(!snmpV3UserNameFits(repeated("\xe4\xb8\xad", 11)));
    QVERIFY(snmpV3UserNameFits(repeated("\xe4\xb8\xad", 10) + u'a'));
    QVERIFY(!snmpV3PasswordFits(repeated("\xc3\xa9", 32)));
    QVERIFY(snmpV3PasswordFits(repeated("\xc3\xa9", 31) + u'a'));
}

void TestSnmpV3::userChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("auth");
    QTest::addColumn<QString>("priv");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("sentAuth");
    QTest::addColumn<QString>("sentPriv");

    const QString eight = QStringLiteral("12345678");
    const QString seven = QStringLiteral("1234567");
    const QString authShort = QStringLiteral("Authen password must have at least 8 chars!");
    const QString privShort = QStringLiteral("Privacy password must have at least 8 chars!");

    QTest::newRow("empty name") << "" << 2 << eight << eight << "User name cannot be empty!"
                                << ""
                                << "";
    // At level 0 even one-character passwords are accepted, because they are neither checked nor
    // kept: both come back empty.
    QTest::newRow("level 0 ignores passwords") << "u" << 0 << "x"
                                               << "y"
                                               << ""
                                               << ""
                                               << "";
    QTest::newRow("level 1, 7 chars") << "u" << 1 << seven << "" << authShort << ""
                                      << "";
    QTest::newRow("level 1, 8 chars, privacy ignored") << "u" << 1 << eight << "p"
                                                       << "" << eight << "";
    QTest::newRow("level 2, auth 7 chars") << "u" << 2 << seven << eight << authShort << ""
                                           << "";
    // The authentication password is long enough here, so the check goes on to the privacy
    // password and reports that one.
    QTest::newRow("level 2, priv 7 chars") << "u" << 2 << eight << seven << privShort << ""
                                           << "";
    QTest::newRow("level 2, both 8 chars") << "u" << 2 << eight << "abcdefgh"
                                           << "" << eight << "abcdefgh";
    // Counted in characters: eight two-byte characters are enough.
    QTest::newRow("8 non-ASCII chars") << "u" << 1 << repeated("\xc3\xa9", 8) << ""
                                       << "" << repeated("\xc3\xa9", 8) << "";
    // ',' and ';' separate the list text, so such names would not survive it. "a,b" would read
    // back as user "a" with an unknown right, and "a;b,rw" as user "b" alone.
    QTest::newRow("name with comma") << "a,b" << 0 << ""
                                     << ""
                                     << "User name cannot contain ',' or ';'!"
                                     << ""
                                     << "";
    QTest::newRow("name with semicolon") << "a;b" << 0 << ""
                                         << ""
                                         << "User name cannot contain ',' or ';'!"
                                         << ""
                                         << "";
    // Only 11 characters, well under the edit's limit of 20, but 11 × 3 = 33 bytes. The edit's own
    // limit cannot replace the byte check.
    QTest::newRow("name of 33 UTF-8 bytes") << repeated("\xe4\xb8\xad", 11) << 0 << ""
                                            << ""
                                            << "User name is too long, at most 31 bytes in UTF-8!"
                                            << ""
                                            << "";
    QTest::newRow("name of 31 UTF-8 bytes") << repeated("\xe4\xb8\xad", 10) + u'a' << 0 << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "";
    // 32 × 2 = 64 bytes, one more than the field can hold beside its closing zero.
    QTest::newRow("auth of 64 UTF-8 bytes")
        << "u" << 1 << repeated("\xc3\xa9", 32) << ""
        << "Authen password is too long, at most 63 bytes in UTF-8!"
        << ""
        << "";
    QTest::newRow("auth of 63 UTF-8 bytes") << "u" << 1 << repeated("\xc3\xa9", 31) + u'a' << ""
                                            << "" << repeated("\xc3\xa9", 31) + u'a' << "";
    // 22 × 3 = 66 bytes. The authentication password is valid, so this message can only come from
    // the privacy check.
    QTest::newRow("priv of 66 UTF-8 bytes")
        << "u" << 2 << eight << repeated("\xe4\xb8\xad", 22)
        << "Privacy password is too long, at most 63 bytes in UTF-8!"
        << ""
        << "";
    // The same 66-byte password passes at level 1, so the length check must depend on the level
    // just as the minimum of 8 characters does.
    QTest::newRow("priv too long at level 1 is not used")
        << "u" << 1 << eight << repeated("\xe4\xb8\xad", 22) << "" << eight << "";
}

void TestSnmpV3::userChecks()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(QString, auth);
    QFETCH(QString, priv);
    QFETCH(QString, message);
    QFETCH(QString, sentAuth);
    QFETCH(QString, sentPriv);

    PromptRecorder recorder;
    SnmpV3User dialog;
    UserInput in;
    in.name = name;
    in.level = level;
    in.auth = auth;
    in.priv = priv;
    // Hash, cipher and right are set to values other than zero, so a record that merely kept zeros
    // in them would fail the compares at the end.
    in.hash = 3;
    in.cipher = 1;
    in.readWrite = true;
    fill(&dialog, in);
    const int result = pressOk(&dialog);

    if (!message.isEmpty()) {
        // A refused entry closes the dialog as Rejected. Exactly one message is expected, so
        // checking must stop at the first problem found.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(recorder.titles(), QStringList({ "Error" }));
        QCOMPARE(recorder.texts(), QStringList({ message }));
        QCOMPARE(recorder.prompts.at(0).kind, QStringLiteral("info"));
        return;
    }
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(recorder.prompts.isEmpty());
    // The record is read after the dialog has accepted. Passwords the level does not use must
    // already be empty in it, before toBytes() is called.
    const SnmpV3UserRecord record = dialog.record();
    QCOMPARE(record.name, name);
    QCOMPARE(record.authPassword, sentAuth);
    QCOMPARE(record.privacyPassword, sentPriv);
    QCOMPARE(int(record.securityLevel), level);
    QCOMPARE(int(record.readWrite), 1);
    QCOMPARE(int(record.hash), 3);
    QCOMPARE(int(record.cipher), 1);
}

void TestSnmpV3::levelEnablesGroups()
{
    SnmpV3User dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add SNMP v3 User"));
    auto* level = dialog.findChild<QComboBox*>("cbSecuLevel");
    auto* auth = dialog.findChild<QGroupBox*>("gbAuth");
    auto* priv = dialog.findChild<QGroupBox*>("gbPriv");
    // The dialog starts at level 2 with both groups enabled, so the initial state has to be right
    // before any index change.
    QCOMPARE(level->currentIndex(), 2);
    QVERIFY(dialog.findChild<QRadioButton*>("rbReadOnly")->isChecked());
    QVERIFY(auth->isEnabled() && priv->isEnabled());
    level->setCurrentIndex(1);
    QVERIFY(auth->isEnabled() && !priv->isEnabled());
    level->setCurrentIndex(0);
    QVERIFY(!auth->isEnabled() && !priv->isEnabled());
    // Going back from 0 to 2 in one step must enable both groups again.
    level->setCurrentIndex(2);
    QVERIFY(auth->isEnabled() && priv->isEnabled());
    QCOMPARE(dialog.findChild<QLineEdit*>("edtAuthPass")->echoMode(), QLineEdit::Password);
    // Counts characters, not bytes: 20 three-byte characters would make 60 bytes, so
    // snmpV3UserNameFits is still needed.
    QCOMPARE(dialog.findChild<QLineEdit*>("edtUsername")->maxLength(), 20);
}

// Follows one add from end to end: btnAdd opens the dialog, the handler fills it and presses OK,
// the record goes to the session, and the table changes once the session reports success.
void TestSnmpV3::addSendsRecordAndUpdatesTable()
{
    PromptRecorder recorder;
    FakeSession session;
    VekSnmpV3UserMng manager(QStringLiteral("bob,ro"));
    manager.session = &session;
    UserInput in;
    in.name = "alice";
    in.readWrite = true;
    in.level = 1;
    in.hash = 4;
    in.cipher = 1;
    in.auth = "authpass1";
    // Longer than 8 characters and thus acceptable by itself, yet the record below must hold 64
    // zeros in its place because the level is 1.
    in.priv = "ignored-at-level-1";
    recorder.dialogHandler = addUser(in);
    manager.btnAdd();

    QCOMPARE(recorder.titles(), QStringList({ "Add SNMP v3 User" }));
    QCOMPARE(session.records.size(), 1);
    QCOMPARE(session.records.at(0).toHex(),
        (field("616c696365", 32) + field("617574687061737331", 64) + field("", 64)
            + QByteArray::fromHex("01010401"))
            .toHex());
    QCOMPARE(tableRows(&manager), QStringList({ "ReadWrite|alice", "ReadOnly|bob" }));
    // Set by the successful request, before the manager is closed. The cell depends on it when the
    // manager is closed without OK.
    QVERIFY(manager.deviceChanged());
    QCOMPARE(pressOk(&manager), int(QDialog::Accepted));
    // OK copies the table into userList; until then the current state is available through
    // tableListText().
    QCOMPARE(manager.userList, QStringLiteral("alice,rw;bob,ro"));
}

void TestSnmpV3::addExistingNameChangesRights()
{
    PromptRecorder recorder;
    FakeSession session;
    VekSnmpV3UserMng manager(QStringLiteral("alice,rw;bob,ro"));
    manager.session = &session;
    UserInput in;
    in.name = "alice";
    // readWrite keeps its default of false, so this add turns alice from "rw" to "ro".
    in.level = 0;
    recorder.dialogHandler = addUser(in);
    manager.btnAdd();
    QCOMPARE(session.records.size(), 1);
    // The row is changed in place and not added a second time, so a name stays unique in the
    // table.
    QCOMPARE(tableRows(&manager), QStringList({ "ReadOnly|alice", "ReadOnly|bob" }));
    QCOMPARE(manager.tableListText(), QStringLiteral("alice,ro;bob,ro"));
}

void TestSnmpV3::fiveUserLimit()
{
    PromptRecorder recorder;
    FakeSession session;
    UserInput in;
    in.name = "e";
    in.level = 0;
    recorder.dialogHandler = addUser(in);

    // With four users the fifth still fits: the limit refuses at five rows, not at four.
    VekSnmpV3UserMng four(QStringLiteral("a,rw;b,rw;c,rw;d,rw"));
    four.session = &session;
    four.btnAdd();
    QCOMPARE(session.records.size(), 1);
    QCOMPARE(four.users.size(), 5);

    // Five rows: refused before the dialog, even for a name already listed.
    recorder.clear();
    VekSnmpV3UserMng five(QStringLiteral("a,rw;b,rw;c,rw;d,rw;e,rw"));
    five.session = &session;
    // "a" is already listed and would need no new row. It is refused all the same, since the row
    // count is tested before a name is known.
    in.name = "a";
    recorder.dialogHandler = addUser(in);
    five.btnAdd();
    // One prompt in total means the add dialog was never opened.
    QCOMPARE(recorder.prompts.size(), 1);
    QCOMPARE(recorder.prompts.at(0).kind, QStringLiteral("info"));
    QCOMPARE(recorder.prompts.at(0).title, QStringLiteral("Tip"));
    QCOMPARE(recorder.prompts.at(0).text, QStringLiteral("Cannot add more than 5 users!"));
    // Both managers share the session, so this is still the one record sent by the first.
    QCOMPARE(session.records.size(), 1);
    QCOMPARE(five.users.size(), 5);

    // Clearing frees the places again.
    recorder.buttonAnswers = { QMessageBox::Yes };
    five.btnClear();
    five.btnAdd();
    // One record from the first manager plus one after the clear. The limit follows the current
    // table, not the list the manager was opened with.
    QCOMPARE(session.records.size(), 2);
    QCOMPARE(tableRows(&five), QStringList({ "ReadOnly|a" }));
}

void TestSnmpV3::addFailureKeepsTable()
{
    PromptRecorder recorder;
    FakeSession session;
    session.addOk = false;
    session.addError = QStringLiteral("Add snmp v3 user no return.");
    VekSnmpV3UserMng manager(QStringLiteral("bob,ro"));
    manager.session = &session;
    UserInput in;
    in.name = "alice";
    in.level = 0;
    recorder.dialogHandler = addUser(in);
    manager.btnAdd();
    QCOMPARE(session.records.size(), 1);
    // The order shows that the error comes after the entry dialog has closed, as a message of the
    // manager.
    QCOMPARE(recorder.titles(), QStringList({ "Add SNMP v3 User", "Error" }));
    // The manager puts its own sentence before the session's error text, joined by a blank.
    QCOMPARE(recorder.prompts.at(1).text,
        QStringLiteral("Device add SNMP v3 user fail. Add snmp v3 user no return."));
    QCOMPARE(tableRows(&manager), QStringList({ "ReadOnly|bob" }));
    // A failed request must not count as a change; otherwise closing the manager would make the
    // cell take over its list.
    QVERIFY(!manager.deviceChanged());

    // A dialog closed without OK sends nothing.
    recorder.clear();
    recorder.dialogHandler = [](QDialog*) { return int(QDialog::Rejected); };
    manager.btnAdd();
    QCOMPARE(session.records.size(), 1);
    QCOMPARE(recorder.titles(), QStringList({ "Add SNMP v3 User" }));

    // A refused entry closes the dialog as rejected: nothing is sent either.
    recorder.clear();
    in.name.clear();
    recorder.dialogHandler = addUser(in);
    manager.btnAdd();
    QCOMPARE(session.records.size(), 1);
    QCOMPARE(recorder.texts().last(), QStringLiteral("User name cannot be empty!"));
}

void TestSnmpV3::noSessionRefuses()
{
    PromptRecorder recorder;
    VekSnmpV3UserMng manager(QStringLiteral("alice,rw"));
    // The mode is set to network, so the refusal below comes from the missing session alone.
    manager.networkMode = 1;
    manager.btnAdd();
    manager.btnClear();
    // One message for each button: neither the add dialog nor the clear confirmation may appear
    // before the session is checked.
    QCOMPARE(recorder.prompts.size(), 2);
    for (const PromptRecorder::Prompt& prompt : std::as_const(recorder.prompts)) {
        QCOMPARE(prompt.kind, QStringLiteral("info"));
        QCOMPARE(prompt.title, QStringLiteral("Error"));
        QCOMPARE(prompt.text, QStringLiteral("Not a network configure!"));
    }
    QCOMPARE(tableRows(&manager), QStringList({ "ReadWrite|alice" }));
}

void TestSnmpV3::clear()
{
    PromptRecorder recorder;
    FakeSession session;
    VekSnmpV3UserMng manager(QStringLiteral("alice,rw;bob,ro"));
    manager.session = &session;

    // Anything but Yes must leave the device alone, so no request is counted below.
    recorder.buttonAnswers = { QMessageBox::Cancel };
    manager.btnClear();
    QCOMPARE(session.clears, 0);
    QCOMPARE(recorder.prompts.size(), 1);
    QCOMPARE(recorder.prompts.at(0).title, QStringLiteral("Confirm"));
    QCOMPARE(recorder.prompts.at(0).text,
        QStringLiteral("Delete all SNMP v3 users? this operation cannot be undo."));
    QCOMPARE(recorder.prompts.at(0).buttons, QMessageBox::Yes | QMessageBox::Cancel);

    session.clearOk = false;
    session.clearError = QStringLiteral("Clear snmp v3 user return error code 3");
    recorder.clear();
    recorder.buttonAnswers = { QMessageBox::Yes };
    manager.btnClear();
    QCOMPARE(session.clears, 1);
    // The confirmation is recorded before the error, hence last().
    QCOMPARE(recorder.texts().last(),
        QStringLiteral("Device clear SNMP v3 user fail. Clear snmp v3 user return error code 3"));
    // Both rows stay after the failed clear, so the table keeps showing what the device is taken
    // to hold.
    QCOMPARE(tableRows(&manager).size(), 2);

    session.clearOk = true;
    recorder.buttonAnswers = { QMessageBox::Yes };
    manager.btnClear();
    QCOMPARE(session.clears, 2);
    QVERIFY(tableRows(&manager).isEmpty());
    QVERIFY(manager.deviceChanged());
    // A null QString compares equal to an empty one, so this accepts either form.
    QCOMPARE(manager.tableListText(), QString());
}

void TestSnmpV3::busyManagerIgnoresCloseAndAdd()
{
    PromptRecorder recorder;
    FakeSession session;
    // Braces are needed: with parentheses, `manager(QString())` would declare a function instead
    // of an object.
    VekSnmpV3UserMng manager { QString() };
    manager.session = &session;
    // The manager has to be visible, or the isVisible() check after the request would prove
    // nothing.
    manager.show();
    UserInput in;
    in.name = "alice";
    in.level = 0;
    recorder.dialogHandler = addUser(in);
    bool buttonsOff = false;
    // Runs inside addSnmpV3User, after the record is stored and before the result returns. The
    // slots are called directly and so bypass the disabled buttons: the manager itself has to
    // ignore them while busy. If btnAdd went through, a second record would appear and this
    // callback would run again.
    session.during = [&] {
        buttonsOff = !manager.findChild<QPushButton*>("btnAddSnmpV3User")->isEnabled()
            && !manager.findChild<QPushButton*>("btnClearSnmpV3User")->isEnabled();
        manager.reject();
        manager.btnAdd();
        manager.btnClear();
    };
    manager.btnAdd();
    // Checked out here because a QVERIFY inside the lambda would only leave the lambda, not the
    // test.
    QVERIFY(buttonsOff);
    QVERIFY(manager.isVisible());
    QCOMPARE(session.records.size(), 1);
    QCOMPARE(session.clears, 0);
    // The busy state must end with the request; the reject() below then closes the window
    // normally.
    QVERIFY(manager.findChild<QPushButton*>("btnAddSnmpV3User")->isEnabled());
    manager.reject();
    QVERIFY(!manager.isVisible());
}

void TestSnmpV3::cellSerialMode()
{
    PromptRecorder recorder;
    FakeSession session;
    VekSnmpV3UserProperty cell(QStringLiteral("alice,rw"));
    // A session is present, so it is the mode 0 alone that refuses the edit.
    cell.networkMode = 0;
    cell.session = &session;
    // Clicks the real button, which also checks that it is connected to the slot; the later tests
    // call btnEdit_Clicked() directly.
    cell.findChild<QToolButton*>("btnModify")->click();
    QCOMPARE(recorder.prompts.size(), 1);
    QCOMPARE(recorder.prompts.at(0).kind, QStringLiteral("message"));
    QCOMPARE(recorder.prompts.at(0).icon, QMessageBox::Information);
    QCOMPARE(recorder.prompts.at(0).title, QStringLiteral("Tip"));
    QCOMPARE(recorder.prompts.at(0).text,
        QStringLiteral("This property can only be modified in network configure mode."));
    QCOMPARE(recorder.prompts.at(0).buttons, QMessageBox::Yes | QMessageBox::Cancel);
}

void TestSnmpV3::cellTakesListOnOk()
{
    PromptRecorder recorder;
    // Out of order and with the bare name "junk", so that taking over the manager's text is
    // visible: the cell ends up with "alice,rw;bob,ro".
    VekSnmpV3UserProperty cell(QStringLiteral("bob,ro;alice,rw;junk"));
    cell.networkMode = 1;
    // Without a session the manager still opens and shows its table.
    QStringList shown;
    recorder.dialogHandler = [&](QDialog* dialog) {
        shown = tableRows(dialog);
        return pressOk(dialog);
    };
    cell.btnEdit_Clicked();
    QCOMPARE(recorder.titles(), QStringList({ "SNMP v3 user manage" }));
    QCOMPARE(shown, QStringList({ "ReadWrite|alice", "ReadOnly|bob" }));
    QCOMPARE(cell.userList, QStringLiteral("alice,rw;bob,ro"));
    QCOMPARE(cell.findChild<QLineEdit*>("snmpV3UserPropShow")->text(),
        QStringLiteral("alice,rw;bob,ro"));
    QCOMPARE(cell.cellValue(), QByteArray("alice,rw;bob,ro"));

    // Closed without OK and without a device change: the text stays.
    recorder.dialogHandler = [](QDialog*) { return int(QDialog::Rejected); };
    // Deliberately unsorted: had the cell copied the manager's text after a plain close, it would
    // now begin with alice.
    VekSnmpV3UserProperty other(QStringLiteral("bob,ro;alice,rw"));
    other.networkMode = 1;
    other.btnEdit_Clicked();
    QCOMPARE(other.userList, QStringLiteral("bob,ro;alice,rw"));
}

void TestSnmpV3::cellFollowsDeviceWithoutOk()
{
    PromptRecorder recorder;
    FakeSession session;
    VekSnmpV3UserProperty cell(QStringLiteral("bob,ro"));
    cell.networkMode = 1;
    cell.session = &session;

    UserInput in;
    in.name = "alice";
    in.level = 0;
    in.readWrite = true;
    const auto fillUser = addUser(in);
    // The handler serves two nested dialogs. The manager comes first, and its btnAdd opens the
    // entry dialog, which arrives here again, fails the cast and is filled in.
    recorder.dialogHandler = [&](QDialog* dialog) {
        if (auto* manager = qobject_cast<VekSnmpV3UserMng*>(dialog)) {
            manager->btnAdd();
            manager->reject(); // the window's close button
            return manager->result();
        }
        return fillUser(dialog);
    };
    cell.btnEdit_Clicked();
    QCOMPARE(session.records.size(), 1);
    // The manager was rejected, yet the cell takes its table: the device already has the new user,
    // and keeping "bob,ro" would make the cell disagree with it.
    QCOMPARE(cell.userList, QStringLiteral("alice,rw;bob,ro"));

    // Cleared on the device and closed with Esc: the cell shows the empty list.
    recorder.buttonAnswers = { QMessageBox::Yes };
    // No entry dialog opens this time, so the manager is the only dialog expected and the cast is
    // used without a null check.
    recorder.dialogHandler = [&](QDialog* dialog) {
        auto* manager = qobject_cast<VekSnmpV3UserMng*>(dialog);
        manager->btnClear();
        manager->reject();
        return manager->result();
    };
    cell.btnEdit_Clicked();
    QCOMPARE(session.clears, 1);
    QCOMPARE(cell.userList, QString());
}

void TestSnmpV3::gridCollectsCell()
{
    PromptRecorder recorder;
    FakeSession session;
    QWidget owner;
    VEKOneConfig grid(true, QString(), 1, 0, {}, &owner);
    // Mode and session are set before showItems(), which hands them on to the cell it creates, as
    // the compares below check.
    grid.networkMode = 1;
    grid.session = &session;
    ConfigItem item;
    item.type = ItemSnmpV3Users;
    item.writable = 1;
    item.currentValue = QByteArray("bob,ro");
    std::strcpy(item.nameEn, "SNMP v3 users");
    grid.items = { item };
    grid.showItems();

    auto* cell = qobject_cast<VekSnmpV3UserProperty*>(grid.table()->cellWidget(0, 1));
    QVERIFY(cell);
    QCOMPARE(cell->networkMode, 1);
    QCOMPARE(cell->session, static_cast<GridSession*>(&session));
    // Collecting right after the cells are built must report nothing, so an untouched cell has to
    // return the same bytes as currentValue.
    grid.collectChanges();
    QVERIFY(grid.changedItems.isEmpty());

    UserInput in;
    // Starts with a non-ASCII letter to check UTF-8 in the collected value, and sorts after "bob".
    // A hex escape takes in all hex digits that follow it, so a name going on with a letter from a
    // to f would need the literal split there.
    in.name = QString::fromUtf8("\xc3\xa9mile");
    in.level = 0;
    in.readWrite = true;
    const auto fillUser = addUser(in);
    recorder.dialogHandler = [&](QDialog* dialog) {
        if (auto* manager = qobject_cast<VekSnmpV3UserMng*>(dialog)) {
            manager->btnAdd();
            return pressOk(manager);
        }
        return fillUser(dialog);
    };
    cell->btnEdit_Clicked();
    grid.collectChanges();
    // The new value is the manager's list text as UTF-8 bytes, the same encoding currentValue was
    // given in.
    QCOMPARE(grid.items.at(0).newValue, QByteArray("bob,ro;\xc3\xa9mile,rw"));
    // changedItems holds positions in grid.items, not the items themselves.
    QCOMPARE(grid.changedItems, QList<int>({ 0 }));
}

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSnmpV3)
#include "tst_snmpv3.moc"
