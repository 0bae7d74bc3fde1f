// The template confirmation: what it shows from the device and the template, the checks of OK,
// and the members it writes into the template.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "session/ConfirmJsonCfg.h"
#include "ui_ConfirmJsonCfg.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// Wraps a section the way the dialog expects it. The extra member "top" lies outside "config", so
// comparing whole documents also shows whether outer members survive.
QJsonDocument docWith(const QJsonObject& section, const QJsonObject& extraConfig = {})
{
    QJsonObject config = extraConfig;
    config.insert("section_Config", section);
    return QJsonDocument(QJsonObject { { "config", config }, { "top", 1 } });
}

// Holds neither DHCP nor EnableBacnet, so what the dialog shows or hides in these tests comes from
// the template alone.
QJsonDocument deviceDoc()
{
    return docWith({ { "host name", "dev-a" }, { "host ip", "192.168.1.10" },
        { "net mask", "255.255.255.0" }, { "gate way", "192.168.1.1" }, { "BacnetID", 1001 } });
}

// A missing level reads as an empty object, so a document without the section gives an empty
// result.
QJsonObject sectionOf(const QJsonDocument& d)
{
    return d.object().value("config").toObject().value("section_Config").toObject();
}

} // namespace

// The dialogs are never shown or executed. Each test builds one, works its widgets through ui,
// clicks a button, and reads result(), the recorded prompts or templateDocument().
class TestConfirmJsonCfg : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;

private slots:
    // Qt Test runs this before each test function and again before each data row, so the recorded
    // prompts belong to a single row.
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
    }
    // Destroys the recorder before the next one exists. Assigning in init() alone would build the
    // new one while the old was still alive.
    void cleanup() { rec.reset(); }

    void groupsFollowTheTemplate_data()
    {
        QTest::addColumn<QJsonValue>("dhcp");
        QTest::addColumn<QJsonValue>("bacnet");
        QTest::addColumn<bool>("ipShown");
        QTest::addColumn<bool>("bacnetShown");
        // An undefined value marks a member that the test leaves out of the section, which differs
        // from a member holding 0.
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("static, BACnet on") << QJsonValue(0) << QJsonValue(1) << true << true;
        QTest::newRow("DHCP, BACnet off") << QJsonValue(1) << QJsonValue(0) << false << false;
        // A missing DHCP is not taken as 0: the address group stays hidden, unlike in the row with
        // DHCP 0.
        QTest::newRow("both missing") << absent << absent << false << false;
        // The address group needs exactly 0 and the BACnet group exactly 1, so 2 hides both.
        QTest::newRow("DHCP 2, BACnet 2") << QJsonValue(2) << QJsonValue(2) << false << false;
        // A number that is not whole reads as 0. So 0.5 shows the address group like DHCP 0, and
        // 1.5 hides the BACnet group although it is above 1.
        QTest::newRow("fractions count as 0")
            << QJsonValue(0.5) << QJsonValue(1.5) << true << false;
        QTest::newRow("strings count as 0") << QJsonValue("1") << QJsonValue("1") << true << false;
    }
    void groupsFollowTheTemplate()
    {
        QFETCH(QJsonValue, dhcp);
        QFETCH(QJsonValue, bacnet);
        QFETCH(bool, ipShown);
        QFETCH(bool, bacnetShown);
        QJsonObject section { { "host name", "t" } };
        if (!dhcp.isUndefined())
            section.insert("DHCP", dhcp);
        if (!bacnet.isUndefined())
            section.insert("EnableBacnet", bacnet);
        ConfirmJsonCfg d(deviceDoc(), docWith(section));
        // isHidden() reports whether the group itself was hidden. isVisible() would be false for
        // every group here because the dialog is not on screen.
        QCOMPARE(!d.ui->gbIPv4->isHidden(), ipShown);
        QCOMPARE(!d.ui->gbBACnetID->isHidden(), bacnetShown);
        QVERIFY(!d.ui->gbHostName->isHidden());
        QCOMPARE(d.windowTitle(), QStringLiteral("Confirm device unique information"));
    }

    // Labels show the device's values. An edit takes the template's value if there is one and the
    // device's otherwise, and a Keep button overwrites the edit with the device's value.
    void fillsFromDeviceAndTemplate()
    {
        ConfirmJsonCfg d(deviceDoc(),
            docWith({ { "DHCP", 0 }, { "EnableBacnet", 1 }, { "net mask", "255.255.0.0" } }));
        QCOMPARE(d.ui->lbHostName->text(), QStringLiteral("dev-a"));
        QCOMPARE(d.ui->lbBACnetID->text(), QStringLiteral("1001"));
        QCOMPARE(d.ui->edtHostName->text(), QStringLiteral("dev-a")); // empty takes the device's
        QCOMPARE(d.ui->edtHostIP->text(), QStringLiteral("192.168.1.10"));
        QCOMPARE(d.ui->edtNetmask->text(), QStringLiteral("255.255.0.0")); // the template's
        QCOMPARE(d.ui->edtBACnetID->text(), QStringLiteral("1001"));
        d.ui->edtNetmask->setText("1.1.1.1");
        d.ui->btnKeepNetmask->click();
        QCOMPARE(d.ui->edtNetmask->text(), QStringLiteral("255.255.255.0"));
    }

    // The JSON type decides, not just the content: a whole number is shown as it is, a fraction
    // becomes 0, and a string is not converted and leaves the field empty.
    void deviceNumbersReadAsWholeNumbers_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("whole") << QJsonValue(4194302) << "4194302";
        QTest::newRow("fraction") << QJsonValue(1.5) << "0";
        QTest::newRow("string") << QJsonValue("12") << "";
    }
    void deviceNumbersReadAsWholeNumbers()
    {
        QFETCH(QJsonValue, id);
        QFETCH(QString, label);
        // The template has no BacnetID of its own, so the edit must fall back to the same text as
        // the label.
        ConfirmJsonCfg d(docWith({ { "BacnetID", id } }), docWith({ { "EnableBacnet", 1 } }));
        QCOMPARE(d.ui->lbBACnetID->text(), label);
        QCOMPARE(d.ui->edtBACnetID->text(), label);
    }

    void deviceWithoutConfigShowsNothing()
    {
        // No placeholder text may reach the template through an empty host name.
        ConfirmJsonCfg d(QJsonDocument(QJsonObject { { "x", 1 } }), docWith({ { "DHCP", 1 } }));
        for (QLabel* l : { d.ui->lbHostName, d.ui->lbHostIP, d.ui->lbNetmask, d.ui->lbGateway,
                 d.ui->lbBACnetID })
            QCOMPARE(l->text(), QString());
        QCOMPARE(d.ui->edtHostName->text(), QString());
        // Keep copies the empty label into the edit, so OK has to stop at the host name. DHCP 1
        // and the missing EnableBacnet hide the other groups.
        d.ui->btnKeepHostName->click();
        d.ui->btnOk->click();
        QCOMPARE(rec->texts(), QStringList { "Host name cannot be empty!" });
        QCOMPARE(rec->titles(), QStringList { "Tip" });
        QCOMPARE(d.result(), 0);
    }

    // Each refused row has a single bad entry and is otherwise acceptable, so the expected text
    // shows which check stopped it.
    void okChecks_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("bacnet");
        QTest::addColumn<QString>("text"); // empty: accepted
        const QString ok;
        QTest::newRow("valid") << "192.168.1.10"
                               << "255.255.255.0"
                               << "192.168.1.1"
                               << "7" << ok;
        QTest::newRow("gateway outside") << "192.168.1.10"
                                         << "255.255.255.0"
                                         << "192.168.2.1"
                                         << "7"
                                         << "Wrong ip/gateway setting";
        // Looser parsers such as inet_aton accept short forms like 10 and 1.2.3 and read 010 as
        // octal 8. These rows require four plain decimal parts.
        QTest::newRow("ip 10") << "10"
                               << "255.0.0.0"
                               << "10.0.0.1"
                               << "7"
                               << "Invalid IP string";
        QTest::newRow("ip 1.2.3") << "1.2.3"
                                  << "255.0.0.0"
                                  << "1.0.0.1"
                                  << "7"
                                  << "Invalid IP string";
        QTest::newRow("ip leading zero") << "010.0.0.1"
                                         << "255.0.0.0"
                                         << "10.0.0.1"
                                         << "7"
                                         << "Invalid IP string";
        QTest::newRow("ip 256") << "10.0.0.256"
                                << "255.0.0.0"
                                << "10.0.0.1"
                                << "7"
                                << "Invalid IP string";
        // Gateway and address are equal here, so they share a network under any mask and the
        // refusal can only come from the mask itself.
        QTest::newRow("mask all ones") << "10.0.0.2"
                                       << "255.255.255.255"
                                       << "10.0.0.2"
                                       << "7"
                                       << "Invalid net mask string";
        // The leading blank is part of the entry and is not trimmed away before the check.
        QTest::newRow("mask blank") << "10.0.0.2"
                                    << " 255.0.0.0"
                                    << "10.0.0.1"
                                    << "7"
                                    << "Invalid net mask string";
        // An empty gateway is refused like a malformed one, so the field is not optional while the
        // address group is in use.
        QTest::newRow("gateway empty") << "10.0.0.2"
                                       << "255.0.0.0"
                                       << ""
                                       << "7"
                                       << "Invalid gate way ip string";
        // An empty ID has its own message. The rows after it show the other message, for text that
        // is present but not a number in range.
        QTest::newRow("bacnet empty") << "10.0.0.2"
                                      << "255.0.0.0"
                                      << "10.0.0.1"
                                      << ""
                                      << "Must assign a unique BACnet device ID number!";
        const QString badId = "Invalid BACnet device ID, it must be a whole number from 0 to "
                              "4194302!";
        QTest::newRow("bacnet 12a") << "10.0.0.2"
                                    << "255.0.0.0"
                                    << "10.0.0.1"
                                    << "12a" << badId;
        QTest::newRow("bacnet -1") << "10.0.0.2"
                                   << "255.0.0.0"
                                   << "10.0.0.1"
                                   << "-1" << badId;
        // 4194303 is 2^22 - 1, one above the highest accepted ID. The next row tests the limit
        // itself.
        QTest::newRow("bacnet 4194303") << "10.0.0.2"
                                        << "255.0.0.0"
                                        << "10.0.0.1"
                                        << "4194303" << badId;
        QTest::newRow("bacnet 4194302") << "10.0.0.2"
                                        << "255.0.0.0"
                                        << "10.0.0.1"
                                        << "4194302" << ok;
        // Zero is a valid ID and must not be mistaken for an empty entry or a failed conversion.
        QTest::newRow("bacnet 0") << "10.0.0.2"
                                  << "255.0.0.0"
                                  << "10.0.0.1"
                                  << "0" << ok;
    }
    void okChecks()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, bacnet);
        QFETCH(QString, text);
        // DHCP 0 and EnableBacnet 1 bring both groups into play, so every entry set below is
        // checked. The host name is filled from the device and passes.
        ConfirmJsonCfg d(deviceDoc(), docWith({ { "DHCP", 0 }, { "EnableBacnet", 1 } }));
        d.ui->edtHostIP->setText(ip);
        d.ui->edtNetmask->setText(mask);
        d.ui->edtGateway->setText(gateway);
        d.ui->edtBACnetID->setText(bacnet);
        d.ui->btnOk->click();
        if (text.isEmpty()) {
            QVERIFY(rec->texts().isEmpty());
            QCOMPARE(d.result(), int(QDialog::Accepted));
            const QJsonObject s = sectionOf(d.templateDocument());
            QCOMPARE(s.value("host ip").toString(), ip);
            // toInteger() gives 0 for a string, so the row with 4194302 also proves that the ID is
            // written as a JSON number.
            QCOMPARE(s.value("BacnetID").toInteger(), bacnet.toLongLong());
        } else {
            // The list must hold exactly one text, so a refused OK shows one prompt and no second
            // one after it.
            QCOMPARE(rec->texts(), QStringList { text });
            QCOMPARE(d.result(), 0); // still open, entries kept
            QCOMPARE(d.ui->edtHostIP->text(), ip);
        }
    }

    void onlyTheListedMembersChange()
    {
        const QJsonObject section { { "host name", "other-host" }, { "DHCP", 0 },
            { "EnableBacnet", 1 }, { "BacnetID", 5 }, { "ntp", "pool" } };
        const QJsonObject extra { { "modbus", QJsonObject { { "baud", 9600 } } } };
        const QJsonDocument tpl = docWith(section, extra);
        ConfirmJsonCfg d(deviceDoc(), tpl);
        // Keeping the device's name writes it over the template's own.
        d.ui->btnKeepHostName->click();
        // The template's ID 5 would stay in the edit otherwise. The click replaces it with the
        // device's 1001.
        d.ui->btnKeepBACnetID->click();
        d.ui->btnOk->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Starts from the original section and changes just five members. "ntp" in the section,
        // "modbus" beside it and "top" outside "config" must come through as they were.
        QJsonObject expectedSection = section;
        expectedSection.insert("host name", "dev-a");
        expectedSection.insert("host ip", "192.168.1.10");
        expectedSection.insert("net mask", "255.255.255.0");
        expectedSection.insert("gate way", "192.168.1.1");
        expectedSection.insert("BacnetID", 1001);
        // JSON objects compare by their members, so the order of the inserts above does not
        // matter.
        QCOMPARE(d.templateDocument(), docWith(expectedSection, extra));
    }

    void dhcpTemplateWritesOnlyTheHostName()
    {
        const QJsonObject section { { "DHCP", 1 }, { "EnableBacnet", 0 },
            { "host ip", "1.1.1.1" } };
        ConfirmJsonCfg d(deviceDoc(), docWith(section));
        d.ui->edtHostName->setText("new-name");
        d.ui->btnOk->click();
        QJsonObject expected = section;
        expected.insert("host name", "new-name");
        QCOMPARE(d.templateDocument(), docWith(expected));
    }

    // Two templates with nowhere to write: in one "config" is a number instead of an object, in
    // the other the top level is an array.
    void templateWithoutStructure_data()
    {
        QTest::addColumn<QJsonDocument>("tpl");
        QTest::newRow("no section") << QJsonDocument(QJsonObject { { "config", 3 } });
        QTest::newRow("array") << QJsonDocument(QJsonArray { 1, 2 });
    }
    void templateWithoutStructure()
    {
        QFETCH(QJsonDocument, tpl);
        ConfirmJsonCfg d(deviceDoc(), tpl);
        // Without a section both groups are shown, whereas a section that merely lacks the two
        // members hides them.
        QVERIFY(!d.ui->gbIPv4->isHidden());
        QVERIFY(!d.ui->gbBACnetID->isHidden());
        // The host name is not filled from the device here, so the Keep buttons below supply
        // entries that pass the checks of OK.
        QCOMPARE(d.ui->edtHostName->text(), QString());
        d.ui->btnKeepHostName->click();
        d.ui->btnKeepHostIP->click();
        d.ui->btnKeepNetmask->click();
        d.ui->btnKeepGateway->click();
        d.ui->btnKeepBACnetID->click();
        d.ui->btnOk->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // OK accepts, yet the document must come back unchanged: the missing objects are not
        // created to hold the entries.
        QCOMPARE(d.templateDocument(), tpl);
    }

    void cancelRejects()
    {
        ConfirmJsonCfg d(deviceDoc(), docWith({ { "DHCP", 1 } }));
        d.ui->btnCancel->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates when the program is built with Qt Widgets.
QTEST_MAIN(TestConfirmJsonCfg)
#include "tst_confirmjsoncfg.moc"
