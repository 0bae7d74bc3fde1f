// The two first-setup network dialogs: what OK accepts, refuses or leaves open, the values and
// settings records they leave, and the defaults they keep in quorin.ini.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "devicelist/FirstSetup.h"
#include "devicelist/NewDevSetup.h"
#include "devicelist/new6devsetup.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// StaysOpen is an outcome of its own because QDialog::result() cannot tell a dialog that is still
// open from a rejected one.
enum Outcome { StaysOpen, Accepted, Rejected };
// The enum is unscoped so that its values convert to int, the type of the "kind" columns.
enum Kind { V4Dialog, V6Dialog };

// Searches all descendants, so it doesn't matter which group box holds the widget. A missing name
// ends the whole run through qFatal, and callers can use the result without a null check.
template<class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

QLineEdit* edit(QWidget* w, const char* name)
{
    return child<QLineEdit>(w, name);
}

// Clicks the real button, so the test takes the same path as a user, including the button box's
// own signal. QVERIFY in a helper leaves just the helper: the test is marked as failed, but the
// caller goes on.
void pressOk(QDialog* dlg)
{
    QPushButton* ok = child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Visibility is asked first because result() already reads as Rejected while the dialog is open.
// For the same reason a dialog that was not shown before would count as Rejected, so tests call
// show() before they press a button.
Outcome outcomeOf(QDialog* dlg)
{
    if (dlg->isVisible())
        return StaysOpen;
    return dlg->result() == QDialog::Accepted ? Accepted : Rejected;
}

// The bytes as 32 lowercase hex digits, to compare with literals that leave no room for short IPv6
// spellings.
QString v6(const Ipv6Bytes& a)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(a.data()), 16).toHex());
}

// saveFailure() compares this with the message box letter for letter, with the ini path in place
// of %1. It has to change together with the wording in the dialogs.
const QString kFailText
    = QStringLiteral("Cannot save file %1, make sure you have write privilege int the directory.");

} // namespace

// Lets Outcome be a column type for addColumn and QFETCH. The macro specializes a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class TestFirstSetupDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    // Counts up in init(), which Qt Test calls before every test function and again before every
    // data row. Each row thus works on a quorin.ini of its own.
    int round = 0;
    // A fresh folder per test: QSettings caches a file it has seen by size and time.
    QString appDir() const { return root.filePath(QString::number(round)); }
    QString iniPath() const { return appDir() + QStringLiteral("/quorin.ini"); }
    // Opens the file anew for each read, so the value comes from what the dialog wrote and not
    // from an object the test kept.
    QVariant ini(const char* key) const
    {
        return QSettings(iniPath(), QSettings::IniFormat).value(QLatin1String(key));
    }
    QStringList iniKeys() const { return QSettings(iniPath(), QSettings::IniFormat).allKeys(); }

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        // The counter has to move before appDir() is used below, since the folder name is made
        // from it. Otherwise the test would get the folder of the one before, with whatever was
        // saved there.
        ++round;
        QVERIFY(QDir().mkpath(appDir()));
        appDirectory = appDir();
        // These defaults are shared by the whole process, and accepted dialogs change them. They
        // are set again before each test so that the order of the tests has no effect. Several
        // tests rely on the exact values, for example to tell a changed entry from an unchanged
        // one.
        FirstSetupDefaults& d = firstSetupDefaults();
        d.devnetmask = QStringLiteral("255.255.255.0");
        d.devgateway = QStringLiteral("192.168.1.1");
        d.devdns = QStringLiteral("192.168.1.1");
        d.devprefixv6 = 64;
        d.devgatewayv6 = QStringLiteral("fe80::1");
        d.devdnsv6 = QStringLiteral("2001:4860:4860::8888");
    }
    // Qt Test calls this after a failed test too, so a failure does not carry its state into the
    // next one.
    void cleanup() { resetProcessState(); }

    // Holds the form to its texts, size and object names. The names matter beyond looks, because
    // the other tests find their widgets by them.
    void formV4()
    {
        NewDevSetup dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("NewDevSetup"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("New device first setup"));
        QCOMPARE(dlg.size(), QSize(219, 239));
        QCOMPARE(child<QLabel>(&dlg, "label_5")->text(),
            QStringLiteral("Setup network and upload configure certificates"));
        QCOMPARE(child<QRadioButton>(&dlg, "rbDhcp")->text(), QStringLiteral("DHCP"));
        QVERIFY(!child<QRadioButton>(&dlg, "rbDhcp")->isChecked());
        QCOMPARE(
            child<QCheckBox>(&dlg, "ckDhcpDNS")->text(), QStringLiteral("use dns get from dhcp"));
        QVERIFY(child<QCheckBox>(&dlg, "ckDhcpDNS")->isChecked());
        QCOMPARE(child<QRadioButton>(&dlg, "rbManual")->text(), QStringLiteral("Manual assign"));
        QVERIFY(child<QRadioButton>(&dlg, "rbManual")->isChecked());
        auto* gb = child<QGroupBox>(&dlg, "gbManualIP");
        QVERIFY(gb->title().isEmpty());
        QCOMPARE(edit(&dlg, "edtIP")->parentWidget(), gb);
        // The DNS edit lies outside the manual group, while the address edit lies inside it.
        QVERIFY(edit(&dlg, "edtDNS")->parentWidget() != gb);
        // The address has no default and starts empty; the three edits below start with the values
        // that init() put into the shared defaults.
        QVERIFY(edit(&dlg, "edtIP")->text().isEmpty());
        QCOMPARE(edit(&dlg, "edtMask")->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(edit(&dlg, "edtGateway")->text(), QStringLiteral("192.168.1.1"));
        QCOMPARE(edit(&dlg, "edtDNS")->text(), QStringLiteral("192.168.1.1"));
        QCOMPARE(child<QDialogButtonBox>(&dlg, "buttonBox")->standardButtons(),
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        dlg.show();
        child<QRadioButton>(&dlg, "rbDhcp")->click();
        // The two radio buttons have to act as one group, so that choosing DHCP releases the
        // manual choice.
        QVERIFY(!child<QRadioButton>(&dlg, "rbManual")->isChecked());
        // Nothing is switched off by the choice.
        QVERIFY(edit(&dlg, "edtIP")->isEnabled());
        QVERIFY(child<QCheckBox>(&dlg, "ckDhcpDNS")->isEnabled());
    }

    void formV6()
    {
        new6devsetup dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("new6devsetup"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("New device first setup"));
        QCOMPARE(dlg.size(), QSize(578, 455));
        QCOMPARE(dlg.layout()->spacing(), 5);
        QCOMPARE(dlg.layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        QVERIFY(child<QCheckBox>(&dlg, "ckEnIPv4")->isChecked());
        QCOMPARE(child<QGroupBox>(&dlg, "gbIPv4")->title(), QStringLiteral("IPv4 settings"));
        QCOMPARE(
            child<QCheckBox>(&dlg, "ckDhcpDNS")->text(), QStringLiteral("use dns get from DHCP"));
        auto* v6 = child<QCheckBox>(&dlg, "ckEnIPv6Manual");
        QCOMPARE(v6->text(),
            QStringLiteral("Enable an IPv6 manual address\n(In most cases, there is "
                           "no need to manually configure an IPv6 addresses)"));
        QVERIFY(!v6->isChecked());
        // This address is the form's own start value and not one of the shared defaults. The mask,
        // prefix, IPv6 gateway and IPv6 DNS below match what init() set, and the IPv6 address
        // starts empty.
        QCOMPARE(edit(&dlg, "edtIP")->text(), QStringLiteral("192.168.0.5"));
        QCOMPARE(edit(&dlg, "edtMask")->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(edit(&dlg, "edtPrefixV6")->text(), QStringLiteral("64"));
        QCOMPARE(edit(&dlg, "edtGatewayV6")->text(), QStringLiteral("fe80::1"));
        QCOMPARE(edit(&dlg, "edtDNSv6")->text(), QStringLiteral("2001:4860:4860::8888"));
        QVERIFY(edit(&dlg, "edtIPv6")->text().isEmpty());
        QCOMPARE(edit(&dlg, "edtIPv6")->parentWidget(), child<QGroupBox>(&dlg, "gbManualIPv6"));
    }

    // The IPv4 part is the same in both dialogs: every row runs on both.
    void ipv4Validation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("dns");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");

        // Plain C strings keep the table short. Qt Test turns them into QString when they are
        // streamed into a column of that type.
        struct Row
        {
            const char* name;
            bool dhcp;
            const char *ip, *mask, *gateway, *dns;
            Outcome outcome;
            const char* message;
            const char* field; // the one in focus when the dialog stays open
        };
        // Every refusal leaves the dialog open with what was typed and the field to correct in
        // focus (a mend: a wrong gateway or DNS server used to end the first setup).
        const Row rows[] = {
            { "valid", false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", Accepted,
                "", "" },
            { "mask 0 lets any gateway pass", false, "192.168.1.10", "0.0.0.0", "10.9.8.7",
                "8.8.8.8", Accepted, "", "" },
            { "three-part address", false, "192.168.1", "255.255.255.0", "192.168.1.1", "8.8.8.8",
                StaysOpen, "Invalid IP string", "edtIP" },
            { "leading zero in address", false, "192.168.010.1", "255.255.255.0", "192.168.1.1",
                "8.8.8.8", StaysOpen, "Invalid IP string", "edtIP" },
            { "empty address", false, "", "255.255.255.0", "192.168.1.1", "8.8.8.8", StaysOpen,
                "Invalid IP string", "edtIP" },
            { "all-ones address", false, "255.255.255.255", "255.255.255.0", "192.168.1.1",
                "8.8.8.8", StaysOpen, "Invalid IP string", "edtIP" },
            { "three-part mask", false, "192.168.1.10", "255.255.255", "192.168.1.1", "8.8.8.8",
                StaysOpen, "Invalid net mask string", "edtMask" },
            { "all-ones mask", false, "192.168.1.10", "255.255.255.255", "192.168.1.10", "8.8.8.8",
                StaysOpen, "Invalid net mask string", "edtMask" },
            { "gateway with blank", false, "192.168.1.10", "255.255.255.0", "192.168.1.1 ",
                "8.8.8.8", StaysOpen, "Invalid gate way ip string", "edtGateway" },
            { "octal-looking gateway", false, "192.168.1.10", "255.255.255.0", "192.168.001.1",
                "8.8.8.8", StaysOpen, "Invalid gate way ip string", "edtGateway" },
            { "gateway outside subnet", false, "192.168.1.10", "255.255.255.0", "192.168.2.1",
                "8.8.8.8", StaysOpen, "Wrong ip/gateway setting", "edtGateway" },
            { "invalid DNS", false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8",
                StaysOpen, "Invalid DNS ip string", "edtDNS" },
            { "empty DNS", false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "", StaysOpen,
                "Invalid DNS ip string", "edtDNS" },
            { "dhcp ignores the edits", true, "nonsense", "", "x", "y", Accepted, "", "" },
        };
        for (int kind : { V4Dialog, V6Dialog })
            for (const Row& r : rows)
                QTest::addRow("%s: %s", kind == V4Dialog ? "v4" : "v6", r.name)
                    << kind << r.dhcp << r.ip << r.mask << r.gateway << r.dns << r.outcome
                    << r.message << r.field;
    }
    void ipv4Validation()
    {
        QFETCH(int, kind);
        QFETCH(bool, dhcp);
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, dns);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(QString, field);

        // Messages are checked through this recorder, so it has to exist before OK is pressed.
        PromptRecorder rec;
        // Held as QDialog because the steps are the same for both forms. Parts that differ cast
        // back further down, guided by kind.
        std::unique_ptr<QDialog> dlg;
        if (kind == V4Dialog)
            dlg.reset(new NewDevSetup);
        else
            dlg.reset(new new6devsetup);
        dlg->show();
        if (dhcp)
            child<QRadioButton>(dlg.get(), "rbDhcp")->click();
        edit(dlg.get(), "edtIP")->setText(ip);
        edit(dlg.get(), "edtMask")->setText(mask);
        edit(dlg.get(), "edtGateway")->setText(gateway);
        edit(dlg.get(), "edtDNS")->setText(dns);

        // The two readings enclose the press, so acceptedAt can be checked without a fixed clock.
        // Both ends count as inside, since the whole press often falls within one second.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        pressOk(dlg.get());
        const qint64 after = QDateTime::currentSecsSinceEpoch();

        QCOMPARE(outcomeOf(dlg.get()), outcome);
        if (message.isEmpty()) {
            QVERIFY(rec.prompts.isEmpty());
        } else {
            // Exactly one box is expected: checking ends at the first wrong field, and later
            // fields are not reported in the same press.
            QCOMPARE(rec.prompts.size(), 1);
            QCOMPARE(rec.prompts[0].kind, QStringLiteral("info"));
            QCOMPARE(rec.prompts[0].title, QStringLiteral("Error"));
            QCOMPARE(rec.prompts[0].text, message);
        }
        if (outcome == StaysOpen) {
            // focusWidget() gives the child that would have the focus in this window, even when
            // the window is not active. hasFocus() would depend on the window system, for example
            // on an offscreen run.
            QCOMPARE(dlg->focusWidget(), edit(dlg.get(), field.toLatin1().constData()));
            QCOMPARE(edit(dlg.get(), "edtIP")->text(), ip);
            QCOMPARE(edit(dlg.get(), "edtMask")->text(), mask);
            QCOMPARE(edit(dlg.get(), "edtGateway")->text(), gateway);
            QCOMPARE(edit(dlg.get(), "edtDNS")->text(), dns);
            QVERIFY(!QFile::exists(iniPath())); // nothing saved before the values are valid
        }
        // Refused rows end here. A dialog that stayed open has no finished settings to compare.
        if (outcome != Accepted)
            return;

        FirstSetupSettings s;
        // The cast is sound because the same kind chose the class when the dialog was created. The
        // two records differ in size, 27 bytes for the IPv4 form and 78 for the long one.
        if (kind == V4Dialog) {
            auto* d = static_cast<NewDevSetup*>(dlg.get());
            s = d->settings();
            QVERIFY(d->acceptedAt >= before && d->acceptedAt <= after);
            QCOMPARE(s.encode().size(), 27);
        } else {
            auto* d = static_cast<new6devsetup*>(dlg.get());
            QCOMPARE(d->v4Enabled, quint8(1));
            s = d->settings();
            QVERIFY(d->acceptedAt >= before && d->acceptedAt <= after);
            QCOMPARE(s.encode().size(), 78);
        }
        QCOMPARE(s.useDhcp, quint8(dhcp));
        QCOMPARE(s.dnsFromDhcp, quint8(1)); // the box stays checked in every row
        if (dhcp) {
            // Joined by OR, the four values give 0 just when all of them are 0. Texts such as
            // "nonsense" must not leave anything in the record.
            QCOMPARE(s.v4Address | s.v4Mask | s.v4Gateway | s.v4Dns, 0u);
            QVERIFY(!QFile::exists(iniPath())); // nothing validated, nothing saved
        } else {
            // Both manual rows that are accepted use this address and DNS server. Their masks and
            // gateways differ, so those are left out here.
            QCOMPARE(s.v4Address, 0xC0A8010Au);
            QCOMPARE(s.v4Dns, 0x08080808u);
        }
    }

    // The 27-byte record as the dialog leaves it, up to the time field.
    void v4SettingsBytes()
    {
        PromptRecorder rec;
        NewDevSetup dlg;
        dlg.show();
        edit(&dlg, "edtIP")->setText(QStringLiteral("10.1.2.3"));
        edit(&dlg, "edtMask")->setText(QStringLiteral("255.255.0.0"));
        edit(&dlg, "edtGateway")->setText(QStringLiteral("10.1.0.1"));
        edit(&dlg, "edtDNS")->setText(QStringLiteral("10.1.0.53"));
        // With the box cleared the third byte of the record is 0. In ipv4Validation() it stays
        // checked, so this is the test that sees the dialog pass on the cleared state.
        child<QCheckBox>(&dlg, "ckDhcpDNS")->setChecked(false);
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), Accepted);
        const QByteArray b = dlg.settings().encode();
        QCOMPARE(b.left(19).toHex(),
            QByteArray("030000"
                       "0a010203"
                       "ffff0000"
                       "0a010001"
                       "0a010035"));
        qint64 t = 0;
        // The time is stored lowest byte first from byte 19, so the loop starts at the top byte,
        // 26, and shifts downwards. The quint8 cast keeps a byte above 0x7F from being widened as
        // a negative number, which would set all the higher bits.
        for (int i = 7; i >= 0; --i)
            t = (t << 8) | quint8(b[19 + i]);
        QCOMPARE(t, dlg.acceptedAt);
    }

    void ipv4Disabled()
    {
        PromptRecorder rec;
        new6devsetup dlg;
        dlg.show();
        // IPv4 is switched off first, then DHCP is chosen and a wrong address typed. Neither may
        // have an effect: the address causes no message, and the DHCP flag stays 0.
        child<QCheckBox>(&dlg, "ckEnIPv4")->setChecked(false);
        child<QRadioButton>(&dlg, "rbDhcp")->click();
        edit(&dlg, "edtIP")->setText(QStringLiteral("garbage"));
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), Accepted);
        QVERIFY(rec.prompts.isEmpty());
        QCOMPARE(dlg.v4Enabled, quint8(0));
        QCOMPARE(dlg.useDhcp, quint8(0));
        // This is 0 although the DNS box was not touched and counts as checked in
        // ipv4Validation(). With IPv4 off the boxes of that part are not read.
        QCOMPARE(dlg.dnsFromDhcp, quint8(0));
        QCOMPARE(dlg.v4Address | dlg.v4Mask | dlg.v4Gateway | dlg.v4Dns, 0u);
        QCOMPARE(dlg.v6Manual, quint8(0));
        // The prefix is 64 even without a manual IPv6 address, and it goes into the record as 40
        // behind a manual flag of 0.
        QCOMPARE(dlg.v6Prefix, 64);
        // Bytes 1-21: IPv4 off, no manual IPv6, prefix 64; then three zero addresses.
        const QByteArray b = dlg.settings().encode();
        QCOMPARE(b.left(22).toHex(),
            QByteArray("03"
                       "000000"
                       "00000000000000000000000000000000"
                       "00"
                       "40"));
        // 48 bytes are the three IPv6 addresses of 16 bytes each. The eight bytes after them hold
        // the time and are not compared.
        QCOMPARE(b.mid(22, 48), QByteArray(48, '\0'));
        QVERIFY(!QFile::exists(iniPath()));
    }

    void ipv6Validation_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("dns");
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        // Kept apart from the outcome because the two can differ: in the last row the IPv6
        // defaults are saved although the dialog stays open.
        QTest::addColumn<bool>("v6Saved");

        // The three addresses differ in their last byte, 10, 01 and 53, so a mix-up between the
        // fields would show in the record.
        const QString a = QStringLiteral("2001:db8::10");
        const QString g = QStringLiteral("2001:db8::1");
        const QString d = QStringLiteral("2001:db8::53");
        const QString ok4 = QStringLiteral("192.168.1.10");
        QTest::newRow("valid") << a << "64" << g << d << ok4 << Accepted << "" << true;
        QTest::newRow("prefix 128") << a << "128" << g << d << ok4 << Accepted << "" << true;
        // The prefix has to be refused while it is still a number, since the record would cut 300
        // down to 44 without a sign of trouble.
        QTest::newRow("prefix 300")
            << a << "300" << g << d << ok4 << StaysOpen << "Invalid IPv6 prefix length" << false;
        QTest::newRow("prefix not a number")
            << a << "abc" << g << d << ok4 << StaysOpen << "Invalid IPv6 prefix length" << false;
        QTest::newRow("zone in address")
            << "fe80::10%eth0"
            << "64" << g << d << ok4 << StaysOpen << "Invalid IPv6 string" << false;
        QTest::newRow("empty address")
            << ""
            << "64" << g << d << ok4 << StaysOpen << "Invalid IPv6 string" << false;
        QTest::newRow("bracketed gateway")
            << a << "64"
            << "[2001:db8::1]" << d << ok4 << StaysOpen << "Invalid gateway ipv6 string" << false;
        QTest::newRow("invalid DNS") << a << "64" << g << "2001:db8::5::3" << ok4 << StaysOpen
                                     << "Invalid DNS ipv6 string" << false;
        // The IPv6 part is checked and saved before the IPv4 part is looked at. A wrong IPv4
        // address therefore keeps the dialog open but does not take back the saved IPv6 defaults.
        // A change to that order would show up here.
        QTest::newRow("IPv6 valid, IPv4 address not")
            << a << "64" << g << d << "192.168.1" << StaysOpen << "Invalid IP string" << true;
    }
    void ipv6Validation()
    {
        QFETCH(QString, address);
        QFETCH(QString, prefix);
        QFETCH(QString, gateway);
        QFETCH(QString, dns);
        QFETCH(QString, ipv4);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(bool, v6Saved);

        PromptRecorder rec;
        new6devsetup dlg;
        dlg.show();
        child<QCheckBox>(&dlg, "ckEnIPv6Manual")->setChecked(true);
        edit(&dlg, "edtIPv6")->setText(address);
        edit(&dlg, "edtPrefixV6")->setText(prefix);
        edit(&dlg, "edtGatewayV6")->setText(gateway);
        edit(&dlg, "edtDNSv6")->setText(dns);
        edit(&dlg, "edtIP")->setText(ipv4);
        // Mask, gateway and DNS are typed with the values they have as defaults, so the IPv4 part
        // has nothing to save. That lets the existence of the ini file further down speak for the
        // IPv6 part alone.
        edit(&dlg, "edtMask")->setText(QStringLiteral("255.255.255.0"));
        edit(&dlg, "edtGateway")->setText(QStringLiteral("192.168.1.1"));
        edit(&dlg, "edtDNS")->setText(QStringLiteral("192.168.1.1"));
        pressOk(&dlg);

        QCOMPARE(outcomeOf(&dlg), outcome);
        // The list is compared as a whole, so a second message would fail the row as well as a
        // wrong one.
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (outcome == StaysOpen) {
            // The message names the field at fault, so the table needs no column for it. A new
            // refusing row with another message needs an entry here too.
            const QHash<QString, const char*> fieldOf = {
                { "Invalid IPv6 prefix length", "edtPrefixV6" },
                { "Invalid IPv6 string", "edtIPv6" },
                { "Invalid gateway ipv6 string", "edtGatewayV6" },
                { "Invalid DNS ipv6 string", "edtDNSv6" },
                { "Invalid IP string", "edtIP" },
            };
            QCOMPARE(dlg.focusWidget(), edit(&dlg, fieldOf.value(message)));
            QCOMPARE(edit(&dlg, "edtIPv6")->text(), address);
            QCOMPARE(edit(&dlg, "edtPrefixV6")->text(), prefix);
            QCOMPARE(edit(&dlg, "edtGatewayV6")->text(), gateway);
            QCOMPARE(edit(&dlg, "edtDNSv6")->text(), dns);
        }
        // Holds in both directions: the file appears when the IPv6 values are valid and stays
        // absent when one of them is refused.
        QCOMPARE(QFile::exists(iniPath()), v6Saved);
        if (v6Saved) {
            QCOMPARE(ini("Default/devdnsv6").toString(), dns);
            QCOMPARE(ini("Default/devgatewayv6").toString(), gateway);
            // The saved values have to be in the shared defaults as well as in the file, because a
            // new dialog takes its start texts from there.
            QCOMPARE(firstSetupDefaults().devdnsv6, dns);
            QCOMPARE(firstSetupDefaults().devgatewayv6, gateway);
            // Unchanged prefix: its key is not written. The address itself is never a default.
            QVERIFY(!iniKeys().contains(QStringLiteral("Default/devprefixv6")) || prefix != "64");
            // Goes through all the keys instead of asking for one name, so the address would be
            // found under whatever key it was stored. The gateway and DNS texts differ from it and
            // cannot trigger a false hit.
            for (const QString& k : iniKeys())
                QVERIFY2(ini(k.toLatin1().constData()).toString() != address, qPrintable(k));
        } else {
            // One wrong field holds back the entire IPv6 part. In the row "prefix 300", for
            // example, the valid DNS text is not kept either, and the values from init() remain.
            QCOMPARE(firstSetupDefaults().devdnsv6, QStringLiteral("2001:4860:4860::8888"));
            QCOMPARE(firstSetupDefaults().devprefixv6, 64);
        }
        if (outcome != Accepted)
            return;
        // The three addresses stay apart in the record: bytes 22, 38 and 54.
        const QByteArray b = dlg.settings().encode();
        // Byte 20 is the manual flag and byte 21 the prefix. Accepted rows have 64 or 128, hence
        // 40 or 80 after the 01.
        QCOMPARE(b.mid(20, 2).toHex(), prefix == "64" ? QByteArray("0140") : QByteArray("0180"));
        QCOMPARE(b.mid(22, 16).toHex(), QByteArray("20010db8000000000000000000000010"));
        QCOMPARE(b.mid(38, 16).toHex(), QByteArray("20010db8000000000000000000000001"));
        QCOMPARE(b.mid(54, 16).toHex(), QByteArray("20010db8000000000000000000000053"));
        QCOMPARE(v6(dlg.v6Address), QStringLiteral("20010db8000000000000000000000010"));
    }

    // A second press starts from nothing: switching manual IPv6 off after a valid first press
    // leaves no stale address in the record.
    void secondPressStartsAfresh()
    {
        PromptRecorder rec;
        new6devsetup dlg;
        dlg.show();
        child<QCheckBox>(&dlg, "ckEnIPv6Manual")->setChecked(true);
        edit(&dlg, "edtIPv6")->setText(QStringLiteral("2001:db8::10"));
        // 48 differs from the default of 64, so the first press writes the prefix key and leaves a
        // value that can be told from a reset one.
        edit(&dlg, "edtPrefixV6")->setText(QStringLiteral("48"));
        // The three-part address stops the first press after the IPv6 part has been taken over,
        // which is the state the second press must not carry on.
        edit(&dlg, "edtIP")->setText(QStringLiteral("192.168.1"));
        edit(&dlg, "edtGateway")->setText(QStringLiteral("192.168.1.1"));
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), StaysOpen);
        QCOMPARE(dlg.v6Prefix, 48);
        QCOMPARE(ini("Default/devprefixv6").toInt(), 48);

        child<QCheckBox>(&dlg, "ckEnIPv6Manual")->setChecked(false);
        edit(&dlg, "edtIP")->setText(QStringLiteral("192.168.1.10"));
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), Accepted);
        QCOMPARE(dlg.v6Manual, quint8(0));
        // The edit still reads 48, and 48 was saved as the default, yet the field is 64 again. The
        // reset goes back to that fixed value and not to the last one used.
        QCOMPARE(dlg.v6Prefix, 64);
        QCOMPARE(v6(dlg.v6Address), QString(32, QLatin1Char('0')));
        // The list covers both presses, so the single entry also shows that the second one raised
        // no message.
        QCOMPARE(rec.texts(), QStringList { QStringLiteral("Invalid IP string") });
    }

    // Left open by a typing error, the dialog keeps what was typed and checks again from the start.
    void staysOpenThenAccepts()
    {
        PromptRecorder rec;
        NewDevSetup dlg;
        dlg.show();
        // The spy has to be connected before the first press. It tells a dialog that stayed open
        // from one that was finished and shown again, which visibility alone could not.
        QSignalSpy finished(&dlg, &QDialog::finished);
        edit(&dlg, "edtIP")->setText(QStringLiteral("192.168.1.300"));
        // A valid DNS text that differs from the default. It must survive the refusal in the edit,
        // while the missing file shows that it was not saved ahead of the address check.
        edit(&dlg, "edtDNS")->setText(QStringLiteral("9.9.9.9"));
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), StaysOpen);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(edit(&dlg, "edtDNS")->text(), QStringLiteral("9.9.9.9"));
        QVERIFY(!QFile::exists(iniPath()));

        // Just the address is typed again; the other edits are used as the first press left them.
        // 30 is 0x1E, the last byte of the value expected below.
        edit(&dlg, "edtIP")->setText(QStringLiteral("192.168.1.30"));
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), Accepted);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dlg.v4Address, 0xC0A8011Eu);
    }

    void defaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("dns");
        // The keys expected in the file, in sorted order because the test compares whole lists. An
        // entry that keeps its default must not be written.
        QTest::addColumn<QStringList>("written");
        for (int kind : { V4Dialog, V6Dialog }) {
            const char* k = kind == V4Dialog ? "v4" : "v6";
            QTest::addRow("%s: unchanged", k) << kind << "255.255.255.0"
                                              << "192.168.1.1"
                                              << "192.168.1.1" << QStringList {};
            QTest::addRow("%s: DNS", k) << kind << "255.255.255.0"
                                        << "192.168.1.1"
                                        << "1.1.1.1" << QStringList { "Default/devdns" };
            QTest::addRow("%s: mask and gateway", k)
                << kind << "255.255.0.0"
                << "192.168.7.1"
                << "192.168.1.1" << QStringList { "Default/devgateway", "Default/devnetmask" };
        }
    }
    void defaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, dns);
        QFETCH(QStringList, written);

        PromptRecorder rec;
        std::unique_ptr<QDialog> dlg;
        if (kind == V4Dialog)
            dlg.reset(new NewDevSetup);
        else
            dlg.reset(new new6devsetup);
        dlg->show();
        edit(dlg.get(), "edtIP")->setText(QStringLiteral("192.168.1.10"));
        edit(dlg.get(), "edtMask")->setText(mask);
        edit(dlg.get(), "edtGateway")->setText(gateway);
        edit(dlg.get(), "edtDNS")->setText(dns);
        pressOk(dlg.get());
        QCOMPARE(outcomeOf(dlg.get()), Accepted);
        QVERIFY(rec.prompts.isEmpty());

        // When nothing has changed, not even an empty file may be created.
        QCOMPARE(QFile::exists(iniPath()), !written.isEmpty());
        QStringList keys = iniKeys();
        // Sorted here so that the comparison does not depend on the order in which QSettings lists
        // its keys.
        keys.sort();
        QCOMPARE(keys, written);
        // The end of the key picks the value to expect: "dns", "mask", or else the gateway. A row
        // with a key for some other setting would need a branch of its own.
        for (const QString& k : written)
            QCOMPARE(ini(k.toLatin1().constData()).toString(),
                k.endsWith("dns")        ? dns
                    : k.endsWith("mask") ? mask
                                         : gateway);
        // The shared defaults are compared in all rows, also where no key was written, since they
        // then have to equal the texts that were left alone.
        QCOMPARE(firstSetupDefaults().devnetmask, mask);
        QCOMPARE(firstSetupDefaults().devgateway, gateway);
        QCOMPARE(firstSetupDefaults().devdns, dns);
    }

    void defaultsKeepOtherKeys()
    {
        {
            // The inner block ends the life of this QSettings, whose destructor writes the file.
            // Without it the keys might not be on disk yet when the dialog saves its own.
            QSettings s(iniPath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("Config/SvrPort"), 6200);
            s.setValue(QStringLiteral("Default/BindNIC"), QStringLiteral("10.0.0.2"));
        }
        PromptRecorder rec;
        NewDevSetup dlg;
        dlg.show();
        edit(&dlg, "edtIP")->setText(QStringLiteral("192.168.1.10"));
        // A DNS server other than the default makes the dialog write to the existing file; with
        // the default it would leave the file alone and the test would show nothing.
        edit(&dlg, "edtDNS")->setText(QStringLiteral("1.0.0.1"));
        pressOk(&dlg);
        QCOMPARE(outcomeOf(&dlg), Accepted);
        QCOMPARE(ini("Default/devdns").toString(), QStringLiteral("1.0.0.1"));
        // One foreign key lies in another group and one in "Default", the group the dialog writes
        // to. Saving must neither replace the file nor clear that group.
        QCOMPARE(ini("Config/SvrPort").toInt(), 6200);
        QCOMPARE(ini("Default/BindNIC").toString(), QStringLiteral("10.0.0.2"));
    }

    void saveFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("manualV6");
        // The number of message boxes. The IPv6 part and the IPv4 part each save on their own, so
        // when both have changes to write the failure is reported twice.
        QTest::addColumn<int>("boxes");
        // The cast is needed because Qt Test checks the type streamed into a column, and an enum
        // value does not count as the int it asks for.
        QTest::newRow("v4") << int(V4Dialog) << false << 1;
        QTest::newRow("v6, IPv4 defaults") << int(V6Dialog) << false << 1;
        QTest::newRow("v6, both parts") << int(V6Dialog) << true << 2;
    }
    void saveFailure()
    {
        QFETCH(int, kind);
        QFETCH(bool, manualV6);
        QFETCH(int, boxes);

        // A directory in the file's place: no settings file can be written there.
        QVERIFY(QDir().mkpath(iniPath()));
        PromptRecorder rec;
        std::unique_ptr<QDialog> dlg;
        if (kind == V4Dialog)
            dlg.reset(new NewDevSetup);
        else
            dlg.reset(new new6devsetup);
        dlg->show();
        if (manualV6) {
            child<QCheckBox>(dlg.get(), "ckEnIPv6Manual")->setChecked(true);
            edit(dlg.get(), "edtIPv6")->setText(QStringLiteral("2001:db8::10"));
            // The IPv6 DNS server has to differ from its default. Otherwise that part would have
            // nothing to write, and the second box would not appear.
            edit(dlg.get(), "edtDNSv6")->setText(QStringLiteral("2001:db8::53"));
        }
        edit(dlg.get(), "edtIP")->setText(QStringLiteral("192.168.1.10"));
        // Changed for the same reason: it makes the IPv4 part try to save in all three rows.
        edit(dlg.get(), "edtDNS")->setText(QStringLiteral("1.1.1.1"));
        pressOk(dlg.get());

        QCOMPARE(outcomeOf(dlg.get()), Accepted); // the first setup goes on
        QCOMPARE(rec.prompts.size(), boxes);
        for (const auto& p : rec.prompts) {
            QCOMPARE(p.title, QStringLiteral("Error"));
            // The text has to contain the full path of the ini file, so the user can see which
            // place could not be written.
            QCOMPARE(p.text, kFailText.arg(iniPath()));
        }
        QCOMPARE(firstSetupDefaults().devdns, QStringLiteral("1.1.1.1")); // this run keeps it
    }

    void cancelAndClose_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("v4, cancel") << int(V4Dialog) << false;
        QTest::newRow("v4, close button") << int(V4Dialog) << true;
        QTest::newRow("v6, cancel") << int(V6Dialog) << false;
        QTest::newRow("v6, close button") << int(V6Dialog) << true;
    }
    // Cancelling and closing the window have to end alike: rejected, with no message, no file and
    // no changed default.
    void cancelAndClose()
    {
        QFETCH(int, kind);
        QFETCH(bool, byCloseButton);
        PromptRecorder rec;
        std::unique_ptr<QDialog> dlg;
        if (kind == V4Dialog)
            dlg.reset(new NewDevSetup);
        else
            dlg.reset(new new6devsetup);
        dlg->show();
        // The typed values are valid and the DNS server is new, so if either way out ran the OK
        // path, a file or a changed default would give it away.
        edit(dlg.get(), "edtIP")->setText(QStringLiteral("192.168.1.10"));
        edit(dlg.get(), "edtDNS")->setText(QStringLiteral("1.1.1.1"));
        // QDialog answers close() by rejecting, so this path reaches the same result without the
        // button box.
        if (byCloseButton)
            dlg->close();
        else
            QTest::mouseClick(
                child<QDialogButtonBox>(dlg.get(), "buttonBox")->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
        QCOMPARE(outcomeOf(dlg.get()), Rejected);
        QVERIFY(rec.prompts.isEmpty());
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(firstSetupDefaults().devdns, QStringLiteral("192.168.1.1"));
    }
};

// These tests create widgets and therefore need a full QApplication, which QTEST_MAIN sets up when
// the widgets module is in use.
QTEST_MAIN(TestFirstSetupDialogs)
#include "tst_firstsetupdialogs.moc"
