// Every button of the session dialog shows its whole text at the form's size, in every interface
// language the build ships, before the session and once logged in with every optional button
// offered. Each tab page is shown in turn, nested tab widgets included, with the tool's own
// style sheet applied.
#include "PromptRecorder.h"
#include "core/AppConfig.h"
#include "core/HostEnvironment.h"
#include "core/LanguageManager.h"
#include "devicelist/DeviceEntry.h"
#include "session/DevNetConfig.h"
#include "ui_DevNetConfig.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

const QString kBuiltTranslations = QStringLiteral(QUORIN_BINARY_DIR "/translation");
const QSize kFormSize(1024, 640);

// Lets the layouts settle: their requests are posted events.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Each clipped button once, with the first place it was seen in.
using Clipped = QMap<QPushButton*, QString>;

void checkButtons(QWidget* top, const QString& where, Clipped& out)
{
    for (QPushButton* b : top->findChildren<QPushButton*>()) {
        if (!b->isVisible() || out.contains(b))
            continue;
        const QSize hint = b->sizeHint();
        // A button draws its text centred and clipped; none of ours may be shortened either.
        const bool elided = b->text().contains(QChar(0x2026));
        if (b->width() < hint.width() || b->height() < hint.height() || elided)
            out.insert(b,
                QStringLiteral("%1: %2 \"%3\" %4x%5 < %6x%7")
                    .arg(where, b->objectName(), b->text())
                    .arg(b->width())
                    .arg(b->height())
                    .arg(hint.width())
                    .arg(hint.height()));
    }
}

// Shows every page of the tab widget, and of the tab widgets on it, checking the buttons on each.
void visitTabs(QWidget* top, QTabWidget* tabs, const QString& where, Clipped& clipped)
{
    const int before = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        settle();
        const QString here = where + QLatin1Char('/') + tabs->tabText(i);
        checkButtons(top, here, clipped);
        for (QTabWidget* inner : tabs->widget(i)->findChildren<QTabWidget*>()) {
            // Only the tab widgets directly on this page; deeper ones are visited from theirs.
            QWidget* p = inner->parentWidget();
            while (p && !qobject_cast<QTabWidget*>(p))
                p = p->parentWidget();
            if (p == tabs)
                visitTabs(top, inner, here, clipped);
        }
    }
    tabs->setCurrentIndex(before);
}

DevInfo everyFeature()
{
    DevInfo info;
    info.result = 1;
    info.features = { 1, 1, 1, 0, 0, 0, 0, 0 };
    return info;
}

} // namespace

class TestSessionButtonTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        loadStyleSheet(QStringLiteral(":/light/style_light.qss"));
        // Every window takes the sheet as it is polished.
        QDialog probe;
        probe.ensurePolished();
        QVERIFY(probe.styleSheet().contains(QLatin1String("QPushButton")));
        LanguageManager::instance()->setTranslationDirectory(kBuiltTranslations);
    }
    void cleanup() { LanguageManager::instance()->setLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { unloadStyleSheet(); }

    void wholeTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("loggedIn");
        const QStringList codes = { "en", "de", "es", "fr", "it", "ja", "ko", "pt", "ro", "zh_CN" };
        for (const QString& code : codes) {
            QTest::addRow("%s, not connected", qPrintable(code)) << code << false;
            QTest::addRow("%s, logged in", qPrintable(code)) << code << true;
        }
    }
    void wholeTexts()
    {
        QFETCH(QString, code);
        QFETCH(bool, loggedIn);
        if (code != QLatin1String("en")) {
            QVERIFY2(
                QFile::exists(kBuiltTranslations + "/quorin_" + code + ".qm"), qPrintable(code));
            QVERIFY(LanguageManager::instance()->setLanguage(code));
            QVERIFY(LanguageManager::instance()->hasTranslator());
        }
        PromptRecorder rec;
        resetProcessState();
        appConfig().password = "current-pw";
        // Previous certificates and another password: both optional buttons of the top bar.
        DeviceEntry e;
        e.version = 4;
        e.sameWithCurrent = 0;
        e.password = "other-pw";
        e.devName = "dev";
        e.setFeatures(DeviceEntry::FeatureUtf8Texts);
        e.ipv4 = QStringLiteral("127.0.0.1");
        e.ConfigPort = 6104;
        DevNetConfig d(&e);
        if (code != QLatin1String("en"))
            QVERIFY(d.ui->btnConnect->text() != QStringLiteral(" Connect "));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (loggedIn) {
            emit d.transport->tlsUp();
            emit d.transport->loginAccepted(everyFeature());
            d.setNetSessionEnabled(true); // as Detect leaves it
            QVERIFY(d.ui->btnCheckUpdate->isVisible());
            QVERIFY(d.ui->btnRenewCert->isVisible());
        }
        settle();
        QVERIFY(d.ui->btnBatchCfg->isVisible());
        Clipped clipped;
        checkButtons(&d, QStringLiteral("first tab"), clipped);
        visitTabs(&d, d.ui->tabWidget, QString(), clipped);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.values().join(QLatin1Char('\n'))));
        QCOMPARE(d.size(), kFormSize);
    }
};

QTEST_MAIN(TestSessionButtonTexts)
#include "tst_sessionbuttontexts.moc"
