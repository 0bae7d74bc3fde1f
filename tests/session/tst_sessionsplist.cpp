// The SP list file: its exact bytes from a store, the same under a comma-decimal locale, the
// header alone without "Read all", and a save that fails.
#include "FileSizeLimit.h"
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ConfigItem keyed(const char* key, const QByteArray& value)
{
    ConfigItem s;
    s.keyText = QString::fromLatin1(key);
    s.type = ItemString;
    s.length = quint16(value.size());
    s.currentValue = value;
    return s;
}

ModuleInfo unit(quint8 address, const QString& name, int dio, int aio, int str)
{
    ModuleInfo m;
    m.address = address;
    m.name = name;
    m.dioCount = quint16(dio);
    m.aioCount = quint16(aio);
    m.strCount = quint16(str);
    return m;
}

// Main unit with 1 DIO and 2 AIO; module 4 with 1 Str point only; module 7 with 1 DIO.
ModuleMap units()
{
    ModuleMap m;
    m.insert(0, unit(0, "Device", 1, 2, 0));
    m.insert(4, unit(4, QString::fromUtf8("模块"), 0, 0, 1));
    m.insert(7, unit(7, "M7\r\nx", 1, 0, 0));
    return m;
}

IoSettingsStore store()
{
    IoSettingsStore s;
    IoModuleSettings main;
    // GBK texts (门 door); CTRL all bits set; a CR LF inside a text; an unknown key.
    main.points[0].insert(1,
        IoPointSettings { 0,
            { keyed("SPNAME", QByteArray::fromHex("c3c500")), keyed("CANCTRL", "\xff"),
                keyed("D0DESC", "shut\r\nok"), keyed("D1DESC", "open"), keyed("spname", "ignored"),
                keyed("CANCTRL", QByteArray()) } });
    ConfigItem edited = keyed("VALUEUNIT", "V");
    edited.newValue = "mV"; // the device's value while an edit is pending
    main.points[1].insert(1, IoPointSettings { 1, { keyed("SPNAME", "Volt"), edited } });
    main.points[1].insert(2,
        IoPointSettings { 0,
            { keyed("MINVAL", QByteArray::fromHex("0000c03f")),
                keyed("MAXVAL", QByteArray::fromHex("000048c2")),
                keyed("MAXVAL", QByteArray::fromHex("0000")) } });
    s.insert(0, main);
    IoModuleSettings four;
    four.points[2].insert(1, IoPointSettings { 0, { keyed("SPNAME", "S") } });
    s.insert(4, four);
    IoModuleSettings seven;
    seven.points[0].insert(1, IoPointSettings { 0, { keyed("SPNAME", "Lamp") } });
    s.insert(7, seven);
    return s;
}

const QByteArray kHeader = "[Config]\r\nDevName=\xc9\xe8\xb1\xb8\r\nModuleNum=3\r\n\r\n"
                           "[Module1]\r\nADDR=0\r\nNAME=Device\r\nDIONUM=1\r\nAIONUM=2\r\n"
                           "STRNUM=0\r\nENUMNUM=0\r\n\r\n"
                           "[Module2]\r\nADDR=4\r\nNAME=\xe6\xa8\xa1\xe5\x9d\x97\r\nDIONUM=0\r\n"
                           "AIONUM=0\r\nSTRNUM=1\r\nENUMNUM=0\r\n\r\n"
                           "[Module3]\r\nADDR=7\r\nNAME=M7  x\r\nDIONUM=1\r\nAIONUM=0\r\n"
                           "STRNUM=0\r\nENUMNUM=0\r\n\r\n";
const QByteArray kSections = "\r\n[M1_DIO]\r\nDIO1_NAME=\xe9\x97\xa8\r\nDIO1_CTRL=-1\r\n"
                             "DIO1_D0DESC=shut  ok\r\nDIO1_D1DESC=open\r\n"
                             "\r\n[M1_AIO]\r\nAIO1_NAME=Volt\r\nAIO1_UNIT=mV\r\n"
                             "AIO2_MIN=1.500000\r\nAIO2_MAX=-50.000000\r\n"
                             "\r\n[M3_DIO]\r\nDIO1_NAME=Lamp\r\n";

} // namespace

class TestSessionSpList : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PromptRecorder> rec;
    DeviceEntry entry;
    std::unique_ptr<DevNetConfig> dlg;
    QTemporaryDir dir;

private slots:
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
        entry = DeviceEntry();
        entry.devName = QByteArray::fromHex("c9e8b1b8"); // GBK 设备, kept as it is
        dlg = std::make_unique<DevNetConfig>(&entry);
        dlg->setDeviceTextsUtf8(false);
        dlg->modules = units();
        dlg->ioSettings = store();
        dlg->ui->tableCategory->setRowCount(1);
    }
    void cleanup()
    {
        dlg.reset();
        rec.reset();
        QLocale::setDefault(QLocale::c());
    }

    void golden_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("comma decimals") << "de_DE";
    }
    void golden()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QString path = dir.filePath(QStringLiteral("list.sps"));
        rec->fileAnswers << path;
        dlg->btnExportSpList();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("SP list file name to save"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kHeader + kSections);
    }

    void withoutReadAllOnlyTheHeader()
    {
        dlg->ioSettings.clear();
        QCOMPARE(
            session::spListBytes(entry.devName, dlg->modules, dlg->ioSettings, false), kHeader);
    }

    // MIN and MAX as "%f" writes them, whatever the locale.
    void limitsAsPrintfWritesThem_data()
    {
        QTest::addColumn<QByteArray>("bits");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("1.5") << QByteArray("0000c03f") << QByteArray("1.500000");
        QTest::newRow("-0") << QByteArray("00000080") << QByteArray("-0.000000");
        QTest::newRow("-1e-7") << QByteArray("95bfd6b3") << QByteArray("-0.000000");
        QTest::newRow("largest") << QByteArray("ffff7f7f")
                                 << QByteArray("340282346638528859811704183484516925440.000000");
        QTest::newRow("-inf") << QByteArray("000080ff") << QByteArray("-inf");
        QTest::newRow("nan") << QByteArray("0000c07f") << QByteArray("nan");
        QTest::newRow("-nan") << QByteArray("0000c0ff") << QByteArray("-nan");
    }
    void limitsAsPrintfWritesThem()
    {
        QFETCH(QByteArray, bits);
        QFETCH(QByteArray, text);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        ModuleMap modules;
        modules.insert(0, unit(0, "D", 0, 1, 0));
        IoSettingsStore store;
        store[0].points[1].insert(1,
            IoPointSettings { 0,
                { keyed("MINVAL", QByteArray::fromHex(bits)),
                    keyed("MAXVAL", QByteArray::fromHex(bits)) } });
        const QByteArray file = session::spListBytes("d", modules, store, true);
        QVERIFY2(file.endsWith("[M1_AIO]\r\nAIO1_MIN=" + text + "\r\nAIO1_MAX=" + text + "\r\n"),
            file.constData());
    }

    // No device text starts a line of its own, the device name included.
    void deviceNameStaysOnItsLine()
    {
        const QByteArray file = session::spListBytes(
            "Dev\r\n[Module1]\nADDR=9", dlg->modules, IoSettingsStore(), false);
        QVERIFY2(file.startsWith("[Config]\r\nDevName=Dev  [Module1] ADDR=9\r\nModuleNum=3\r\n"),
            file.constData());
    }

    void nothingWithoutDetectOrName()
    {
        dlg->ui->tableCategory->setRowCount(0);
        dlg->btnExportSpList();
        QVERIFY(rec->prompts.isEmpty());
        dlg->ui->tableCategory->setRowCount(1);
        dlg->btnExportSpList(); // cancelled
        QCOMPARE(rec->prompts.size(), 1);
    }

    void failedSaveIsReported()
    {
        const QString path = dir.filePath(QStringLiteral("full.sps"));
        rec->fileAnswers << path;
        {
            FileSizeLimit limit(64);
            QVERIFY(limit.ok);
            dlg->btnExportSpList();
        }
        QCOMPARE(rec->texts().last(), QStringLiteral("Cannot open file %1 to save!").arg(path));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestSessionSpList)
#include "tst_sessionsplist.moc"
