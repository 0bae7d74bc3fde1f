// Editing IO point settings and "Apply changes": the marks, the writes, the save flags and the
// value pair of each setting, against a device played in-process.
#include "ModalLoop.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "editors/VEKOneConfig.h"
#include "session/DevNetConfig.h"
#include "session/ModifyIOConfig.h"
#include "ui_DevNetConfig.h"

#include <QTableWidget>
#include <QtTest>

Q_DECLARE_METATYPE(ConfigItem)

namespace {

ConfigItem u16(const char* name, const char* valueHex)
{
    ConfigItem s;
    qstrncpy(s.name, name, sizeof s.name);
    qstrncpy(s.nameEn, name, sizeof s.nameEn);
    s.type = ItemU16;
    s.writable = 1;
    s.length = 2;
    s.maxValue = 1000;
    s.currentValue = QByteArray::fromHex(valueHex);
    return s;
}

ConfigItem text(int type, const QByteArray& value, int length, const QByteArray& options = {})
{
    ConfigItem s;
    qstrncpy(s.nameEn, "T", sizeof s.nameEn);
    s.type = quint8(type);
    s.writable = 1;
    s.length = quint16(length);
    s.options = options;
    s.currentValue = value;
    return s;
}

ConfigItem infoText()
{
    ConfigItem s;
    qstrncpy(s.nameEn, "Info", sizeof s.nameEn);
    s.type = ItemInfo;
    s.writable = 1;
    s.length = 3;
    s.currentValue = "abc";
    return s;
}

} // namespace

class TestSessionIoWrite : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    QStringList log;
    QStringList silentOn;
    QMap<QString, int> codeOn;

    // Module 0 with 2 DIO points, module 3 with 1; each point: two u16 and an info text.
    void makeStore()
    {
        for (quint8 a : { 0, 3 }) {
            ModuleInfo m;
            m.address = a;
            m.dioCount = a == 0 ? 2 : 1;
            m.dioItems = 3;
            dlg->modules.insert(a, m);
            IoModuleSettings r;
            r.spBase[0] = a == 0 ? 0 : 2;
            for (int p = 1; p <= m.dioCount; ++p)
                r.points[0].insert(
                    p, IoPointSettings { 0, { u16("A", "0500"), u16("B", "0600"), infoText() } });
            dlg->ioSettings.insert(a, r);
        }
        QTableWidget* t = dlg->ui->tableModule;
        t->setRowCount(2);
        t->setItem(0, 0, new QTableWidgetItem("0"));
        t->setItem(1, 0, new QTableWidgetItem("3"));
        select(0);
    }
    void select(int row)
    {
        dlg->moduleClick(row, 0);
        dlg->ui->tabIO->setCurrentWidget(dlg->ui->tabDIO);
    }
    // Modify on point row of the shown module, typing text into setting rows.
    void edit(int row, const QMap<int, QString>& cells, bool accept = true)
    {
        dlg->ui->tableDIO->setCurrentCell(row, 1);
        rec->dialogHandler = [cells, accept](QDialog* dialog) {
            auto* d = qobject_cast<ModifyIOConfig*>(dialog);
            if (!d)
                return int(QDialog::Rejected);
            for (auto it = cells.begin(); it != cells.end(); ++it)
                d->grid->table()->item(it.key(), 1)->setText(it.value());
            if (accept)
                d->btn_accepted();
            else
                d->btn_rejected();
            return d->result();
        };
        dlg->ModifyIOClick();
    }
    IoPointSettings point(quint8 address, int n) const
    {
        return dlg->ioSettings.value(address).points[0].value(n);
    }
    // Texts of the boxes shown (the editor's runs left out).
    QStringList boxes() const
    {
        QStringList out;
        for (const auto& p : rec->prompts)
            if (p.kind != QLatin1String("dialog"))
                out << p.text;
        return out;
    }
    QString mark(int row) const
    {
        const QTableWidgetItem* c = dlg->ui->tableDIO->item(row, 0);
        return c ? c->text() : QString();
    }

private slots:
    void init()
    {
        resetProcessState();
        uiLanguageFlag = 1;
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        dlg = std::make_unique<DevNetConfig>(&entry);
        log.clear();
        silentOn.clear();
        codeOn.clear();
        dlg->requestOverride = afterModalLoop([this](const QByteArray& info, int) {
            const QString hex = QString::fromLatin1(info.toHex());
            log << hex;
            SessionReply r;
            if (silentOn.contains(hex))
                return r;
            if (codeOn.contains(hex)) {
                r.outcome = SessionReply::ErrorCode;
                r.code = codeOn.value(hex);
                return r;
            }
            r.outcome = SessionReply::Success;
            r.info = info.left(quint8(info[1]) == 0x05 ? 7 : 6);
            return r;
        });
        makeStore();
    }
    void cleanup()
    {
        dlg.reset();
        rec.reset();
    }

    void editMarksAndApplyWrites()
    {
        edit(1, { { 0, "7" } });
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Modify DIO2 configure"));
        QCOMPARE(mark(1), QStringLiteral("*"));
        QCOMPARE(point(0, 2).changed, quint8(1));
        QCOMPARE(point(0, 2).settings[0].currentValue, QByteArray::fromHex("0700"));
        QCOMPARE(point(0, 2).settings[0].newValue, QByteArray::fromHex("0500"));
        QCOMPARE(dlg->ui->propertyDIO->item(0, 1)->text(), QStringLiteral("7"));
        QVERIFY(log.isEmpty());

        dlg->ApplyIOCfgChanges();
        // The info text is never written; the save flag carries the last point's kind and SP.
        QCOMPARE(log, QStringList({ "010501020000010700", "000401020003" }));
        QVERIFY(boxes().isEmpty());
        QCOMPARE(mark(1), QString());
        QCOMPARE(point(0, 2).changed, quint8(0));
        QCOMPARE(point(0, 2).settings[0].newValue, QByteArray::fromHex("0700"));
        // Nothing pending any more.
        log.clear();
        dlg->ApplyIOCfgChanges();
        QVERIFY(log.isEmpty());
    }

    void cancelAndUnchangedAcceptStoreNothing()
    {
        edit(0, { { 0, "9" } }, false);
        edit(0, {});
        QCOMPARE(point(0, 1).changed, quint8(0));
        QCOMPARE(mark(0), QString());
        QVERIFY(point(0, 1).settings[0].newValue.isEmpty());
    }

    void modulesInOrderWithTheirFlags()
    {
        edit(0, { { 1, "8" } });
        select(1);
        edit(0, { { 0, "9" } });
        QCOMPARE(mark(0), QStringLiteral("*"));
        dlg->ApplyIOCfgChanges();
        QCOMPARE(log,
            QStringList(
                { "010501010000020800", "000401010003", "010501030000010900", "000401030003" }));
    }

    // The second edit opens again and stores the grid's items; the settings changed only in the
    // first edit are still written (mend: they would otherwise hold equal values and the first
    // edit would never reach the device). Text values come back from the grid shorter than their
    // length, and must not lock the point out.
    void twoEditsWriteBoth_data()
    {
        QTest::addColumn<QList<ConfigItem>>("settings");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("u16 and u16")
            << QList<ConfigItem> { u16("A", "0500"), u16("B", "0600") } << 0 << "1"
            << QStringList { "010501010000010100", "010501010000020200" };
        QTest::newRow("edited string, then u16")
            << QList<ConfigItem> { text(ItemString, QByteArray("abc\0\0\0", 6), 6),
                   u16("B", "0600") }
            << 0 << "xyz"
            << QStringList { "01050101000001"
                             "78797a",
                   "010501010000020200" };
        // The grid gives a list text back without its padding even untouched: it goes out too.
        QTest::newRow("u16 beside a list text, then u16")
            << QList<ConfigItem> { u16("A", "0500"), u16("B", "0600"),
                   text(ItemList, QByteArray("b\0\0\0", 4), 4, "a;b") }
            << 0 << "1"
            << QStringList { "010501010000010100", "010501010000020200",
                   "01050101000003"
                   "62" };
    }
    void twoEditsWriteBoth()
    {
        QFETCH(QList<ConfigItem>, settings);
        QFETCH(int, firstRow);
        QFETCH(QString, firstText);
        QFETCH(QStringList, writes);
        dlg->ioSettings[0].points[0][1].settings = settings;
        edit(0, { { firstRow, firstText } });
        QCOMPARE(mark(0), QStringLiteral("*"));
        rec->clear();
        edit(0, { { 1, "2" } });
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).kind, QStringLiteral("dialog"));
        QCOMPARE(point(0, 1).settings[1].currentValue, QByteArray::fromHex("0200"));
        dlg->ApplyIOCfgChanges();
        QCOMPARE(log, writes + QStringList { "000401010003" });
        QVERIFY(boxes().isEmpty());
    }

    void failedWriteKeepsTheMark()
    {
        edit(0, { { 0, "3" } });
        edit(1, { { 0, "4" } });
        codeOn.insert("010501010000010300", 5);
        silentOn << "000401020003";
        dlg->ApplyIOCfgChanges();
        QCOMPARE(log, QStringList({ "010501010000010300", "010501020000010400", "000401020003" }));
        QCOMPARE(mark(0), QStringLiteral("*"));
        QCOMPARE(mark(1), QString());
        QCOMPARE(point(0, 1).changed, quint8(1));
        // Mend: the point whose write failed is named in a box, not only logged.
        QCOMPARE(boxes(),
            QStringList(
                { "Set module(0) save flag no return.", "Write configures of M0 DIO1 failed." }));
        // Applied again: only the failed point goes out.
        log.clear();
        codeOn.clear();
        silentOn.clear();
        dlg->ApplyIOCfgChanges();
        QCOMPARE(log, QStringList({ "010501010000010300", "000401010003" }));
    }

    void unreadValuesAreNotEdited()
    {
        dlg->ioSettings[0].points[0][1].notRead = true;
        bool ran = false;
        dlg->ui->tableDIO->setCurrentCell(0, 1);
        rec->dialogHandler = [&](QDialog*) {
            ran = true;
            return int(QDialog::Rejected);
        };
        dlg->ModifyIOClick();
        QVERIFY(!ran);
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().at(0).contains("DIO1"));
    }
};

QTEST_MAIN(TestSessionIoWrite)
#include "tst_sessioniowrite.moc"
