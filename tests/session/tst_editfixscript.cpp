// The script editor dialog: its two modes, the stack-size check, Cancel, the settings file
// beside the executable, and the editor filling its container.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "editors/LuaScriptEditor.h"
#include "session/EditFixScript.h"
#include "ui_EditFixScript.h"

#include <Qsci/qsciscintilla.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The dialogs are driven without exec(), by calling btn_accepted() or clicking the button box;
// result(), the public fields and the recorded prompts then tell acceptance from refusal.
class TestEditFixScript : public QObject
{
    Q_OBJECT
private:
    // QTest runs init() and cleanup() around every data row, so each row counts its prompts from
    // zero.
    std::unique_ptr<PromptRecorder> rec;

private slots:
    void init()
    {
        resetProcessState();
        rec = std::make_unique<PromptRecorder>();
    }
    void cleanup() { rec.reset(); }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stackShown");
        QTest::newRow("thread") << 0 << "Fix thread script" << true;
        QTest::newRow("trigger") << 1 << "Trigger script" << false;
        // A mode other than 0 and 1 is expected to act as the thread mode: same title, stack field
        // shown.
        QTest::newRow("other") << 5 << "Fix thread script" << true;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(bool, stackShown);
        EditFixScript d(mode);
        QCOMPARE(d.objectName(), QStringLiteral("EditFixScript"));
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(d.ui->lblIndex->text(), QStringLiteral("TextLabel"));
        // isHidden() and not isVisible(): the dialog is never shown here, so isVisible() would be
        // false for every child, whatever the mode.
        QCOMPARE(d.ui->edtStack->isHidden(), !stackShown);
        QCOMPARE(d.ui->label_2->isHidden(), !stackShown);
        QCOMPARE(d.ui->label->text(), QStringLiteral("Index:"));
        QVERIFY(d.luaEditor && d.luaEditor->editor);
        QCOMPARE(d.luaEditor->editor->parentWidget(), d.ui->editLua);
        // The label still read "TextLabel" above. Both fields are set before setScript(), after
        // which the form shows them.
        d.index = 7;
        d.stackSize = 2048;
        d.setScript("local a = 1");
        QCOMPARE(d.ui->lblIndex->text(), QStringLiteral("7"));
        // In trigger mode the field stays empty although stackSize is 2048, so the 2048 compared
        // at the end was not read from it.
        QCOMPARE(d.ui->edtStack->text(), stackShown ? QStringLiteral("2048") : QString());
        QCOMPARE(d.luaEditor->text(), QStringLiteral("local a = 1"));
        d.luaEditor->setText("x = 2");
        d.btn_accepted();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.scriptText, QStringLiteral("x = 2"));
        QCOMPARE(d.stackSize, 2048);
        QVERIFY(rec->prompts.isEmpty());
    }

    // The rows sit on both edges of the range 1 to 2147483647: 0 and 2147483648 are refused, 1 and
    // 2147483647 taken. The value column counts only for rows that are taken.
    void stackSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("value");
        QTest::newRow("abc") << "abc" << false << 0;
        QTest::newRow("0") << "0" << false << 0;
        QTest::newRow("-5") << "-5" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("1") << "1" << true << 1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("spaces around") << " 4096 " << true << 4096;
    }
    void stackSizes()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(int, value);
        EditFixScript d(EditFixScript::ThreadMode);
        // No row enters 99, so finding it again after a refusal proves that stackSize was not
        // written.
        d.stackSize = 99;
        d.setScript("s");
        // The text goes in after setScript(), which itself writes stackSize into this field.
        d.ui->edtStack->setText(text);
        d.btn_accepted();
        if (taken) {
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(d.stackSize, value);
            QVERIFY(rec->prompts.isEmpty());
            return;
        }
        // Refused: the dialog stays open, nothing is taken, the user may correct it.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.stackSize, 99);
        QVERIFY(d.scriptText.isEmpty());
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(rec->prompts.at(0).title, QStringLiteral("Error"));
        QCOMPARE(rec->prompts.at(0).text,
            QStringLiteral("Stack size should be a whole number from 1 to 2147483647."));
        d.ui->edtStack->setText("8");
        d.btn_accepted();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.stackSize, 8);
    }

    void triggerModeTakesNoStackSize()
    {
        EditFixScript d(EditFixScript::TriggerMode);
        // Thread mode would refuse a value like -3. Here it must neither block OK nor be changed.
        d.stackSize = -3;
        d.setScript("t");
        d.btn_accepted();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.stackSize, -3);
        QCOMPARE(d.scriptText, QStringLiteral("t"));
    }

    void cancelTakesNothing()
    {
        EditFixScript d(EditFixScript::ThreadMode);
        d.stackSize = 10;
        d.setScript("before");
        // Script and stack size are both edited, so either one slipping through Cancel would show.
        d.luaEditor->setText("after");
        d.ui->edtStack->setText("20");
        d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.stackSize, 10);
        QVERIFY(d.scriptText.isEmpty());
    }

    // Goes through the real button, where stackSizes() calls btn_accepted() itself: OK must lead
    // to the check and not straight to accept().
    void okButtonRunsTheCheck()
    {
        EditFixScript d(EditFixScript::ThreadMode);
        d.setScript("s");
        d.ui->edtStack->setText("0");
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(rec->prompts.size(), 1);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void editorFillsItsContainer()
    {
        EditFixScript d(EditFixScript::ThreadMode);
        QCOMPARE(d.size(), QSize(732, 427));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.luaEditor->editor->size(), d.ui->editLua->size());
        d.resize(1000, 700);
        // The resize reaches the container and the editor through events, so the sizes are polled
        // until they agree.
        QTRY_COMPARE(d.luaEditor->editor->size(), d.ui->editLua->size());
        // Equal sizes would also hold if neither widget had grown; a width above 900 is possible
        // only if the container followed the dialog from 732 to 1000.
        QVERIFY(d.ui->editLua->width() > 900);
        d.setScript("a");
        QCOMPARE(d.luaEditor->editor->size(), d.ui->editLua->size());
    }

    void settingsComeFromTheApplicationDirectory()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile ini(dir.filePath("devscript.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Basic]\nFont=Monospace\nFontSize=17\n");
        ini.close();
        // Has to be set before the dialog is built: nothing is called between the constructor and
        // the font checks, so the settings are read during construction.
        appDirectory = dir.path();
        EditFixScript d(EditFixScript::TriggerMode);
        QCOMPARE(d.luaEditor->fontSize, 17);
        QCOMPARE(d.luaEditor->fontFamily, QStringLiteral("Monospace"));
    }
};

QTEST_MAIN(TestEditFixScript)
#include "tst_editfixscript.moc"
