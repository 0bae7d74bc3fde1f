// A request the session never sent, in every step of the session dialog: one box naming the
// request, saying that it was not sent and why, where "... no return." used to stand.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QtTest>

#include <functional>

namespace {

// The stub returns this text as the refusal, and the expected box repeats it word for word, so the
// dialog has to pass the session's reason on unchanged.
const QString kWhy = QStringLiteral("Another request is still waiting for its reply.");

using Step = std::function<void(DevNetConfig&)>;

} // namespace

// The data table stores a step as a metatype value, so QTest needs the type declared. The macro
// specialises a global template and must stay outside the anonymous namespace.
Q_DECLARE_METATYPE(Step)

class TestRequestFailure : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;

private slots:
    void init()
    {
        // QTest runs init before each row. The reset comes first so that it cannot undo the
        // settings made below it.
        resetProcessState();
        uiLanguageFlag = 1;
        appConfig().debugLevel = 1;
        appConfig().password = "next";
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup() { rec.reset(); }

    void notSentSaysSo_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("catalogue") << Step([](DevNetConfig& d) {
            d.devInfo.categoryCount = 1;
            d.devDetect();
        }) << "Query device categorys";
        QTest::newRow("category") << Step([](DevNetConfig& d) { d.categoryClick(0, 1); })
                                  << "Change device current category";
        QTest::newRow("save") << Step([](DevNetConfig& d) { d.SaveClick(); }) << "Save configure";
        QTest::newRow("blink") << Step([](DevNetConfig& d) { d.btnBlink(); })
                               << "Control device start/stop blink";
        QTest::newRow("reboot") << Step([](DevNetConfig& d) { d.RebootClick(); })
                                << "Save and quick reboot";
        QTest::newRow("system reboot")
            << Step([](DevNetConfig& d) { d.btnRebootSysClick(); }) << "System reboot";
        QTest::newRow("run state")
            << Step([](DevNetConfig& d) { d.RefreshRunState(); }) << "Read run state";
        QTest::newRow("modules") << Step([](DevNetConfig& d) { d.btnQueryModule(); })
                                 << "Query module list";
        QTest::newRow("IO values")
            << Step([](DevNetConfig& d) { d.readModuleIoValues(0, 1, 1, 1); })
            << "Query module0 IO(1) value";
        // Read all names the points it could not read, then the first failure.
        QTest::newRow("IO settings") << Step([](DevNetConfig& d) {
            // One module under address 0 with one DIO point leaves one thing to miss. The box
            // counts points from 1 but shows the module address as it is, hence M0 DIO1.
            ModuleInfo m;
            m.dioCount = 1;
            m.dioItems = 1;
            d.modules.insert(0, m);
            d.ReadAllIOConfig();
        }) << "The settings of M0 DIO1 were not read.\r\nRead addr(0) type(0) SP(1) set";
        QTest::newRow("scripts") << Step([](DevNetConfig& d) { d.QueryScript(); })
                                 << "Read device script setting";
        QTest::newRow("device file")
            << Step([](DevNetConfig& d) { d.readDeviceFileInfo(5); }) << "Read file(5) info";
        QTest::newRow("JSON") << Step([](DevNetConfig& d) { d.readJsonConfig(); })
                              << "Query device json configure";
        // The answer is set inside the step because this table is built before init makes the
        // recorder for the row; setting it while the row is added would miss that recorder.
        QTest::newRow("password") << Step([this](DevNetConfig& d) {
            rec->buttonAnswers = { QMessageBox::Yes };
            d.UpdatePassword();
        }) << "Change password";
    }
    void notSentSaysSo()
    {
        QFETCH(Step, step);
        QFETCH(QString, phrase);
        DeviceEntry entry;
        entry.ipv4 = QStringLiteral("127.0.0.1");
        entry.version = 4;
        DevNetConfig dlg(&entry);
        QStringList asked;
        // Standing in for the session, this logs the request bytes and refuses at once, so no
        // device or network is needed.
        dlg.requestOverride = [&](const QByteArray& info, int) {
            asked << QString::fromLatin1(info.toHex());
            SessionReply r;
            r.outcome = SessionReply::Refused;
            r.refusal = kWhy;
            return r;
        };
        // The category step clicks row 0, so the table needs a category in it before the step
        // runs.
        ConfigCategory c;
        c.id = 7;
        c.nameEn = "Net";
        c.mainItemCount = 1;
        dlg.categories = { c };
        dlg.fillNetCategoryTable();
        dlg.setNetSessionEnabled(true);
        step(dlg);
        QCOMPARE(asked.size(), 1); // one attempt, no retry after the refusal
        QStringList errors;
        for (const PromptRecorder::Prompt& p : rec->prompts)
            if (p.title == QLatin1String("Error"))
                errors << p.text;
        // For the save row the whole list is one text: "Save configure was not sent. Another
        // request is still waiting for its reply." A second error box would fail the comparison
        // too.
        QCOMPARE(errors, QStringList { phrase + QStringLiteral(" was not sent. ") + kWhy });
    }
};

QTEST_MAIN(TestRequestFailure)
#include "tst_requestfailure.moc"
