// The "Language" menu: switching the interface language at run time.
#include "devicelist/MainWindow.h"

#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/ItemTranslations.h"
#include "core/LanguageManager.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidgetItem>

namespace {

struct LanguageRow
{
    const char* menuText; // the language's own name, never translated
    const char* code;
    const char* slot;
};

// Menu order; the check mark goes to the first row whose code equals the manager's code.
const LanguageRow kLanguages[] = {
    { "English", "en", SLOT(switchToEnglish()) },
    { "Deutsch", "de", SLOT(switchToGerman()) },
    { "Français", "fr", SLOT(switchToFrench()) },
    { "Italiano", "it", SLOT(switchToItalian()) },
    { "Español", "es", SLOT(switchToSpain()) },
    { "Português", "pt", SLOT(switchToPortugus()) },
    { "română", "ro", SLOT(switchToRomanian()) },
    { "日本語", "ja", SLOT(switchToJapenese()) },
    { "한국인", "ko", SLOT(switchToKorean()) },
    { "简体中文", "zh_CN", SLOT(switchToChinese()) },
};

void switchLanguage(MainWindow* window, const char* code)
{
    const QString languageCode = QString::fromLatin1(code);
    const bool chinese = languageCode == QLatin1String("zh_CN");
    uiLanguageFlag = chinese ? 0 : 0xFFFF;
    uiLanguageCode = languageCode;
    // A successful switch re-applies the window's texts and the item names before it returns.
    // A file that does not load leaves the manager on English without a signal; re-apply here
    // so the check mark (which the triggered action has just taken) and the texts say English.
    if (!LanguageManager::instance()->setLanguage(languageCode))
        window->retranslateMainWindow();
    // Only the tree shows the new name; the group table keeps the one read at start.
    if (window->rootItem)
        window->rootItem->setText(0, rootGroupName(chinese, languageCode));
}

} // namespace

void MainWindow::createLanguageMenu()
{
    if (languageMenu)
        return;
    languageMenu = menuBar()->addMenu(tr("Language"));
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    for (const LanguageRow& row : kLanguages) {
        auto* action = new QAction(QString::fromUtf8(row.menuText), this);
        action->setCheckable(true);
        action->setData(QString::fromLatin1(row.code));
        connect(action, SIGNAL(triggered()), this, row.slot);
        languageActions.append(action);
    }
    for (QAction* action : std::as_const(languageActions))
        languageGroup->addAction(action);
    for (QAction* action : std::as_const(languageActions))
        languageMenu->addAction(action);
    connect(
        LanguageManager::instance(), SIGNAL(languageChanged()), this, SLOT(onLanguageChanged()));
}

void MainWindow::retranslateLanguageMenu()
{
    if (!languageMenu)
        return;
    languageMenu->setTitle(tr("Language"));
    // A full locale name such as de_DE matches no entry and leaves the mark where it is.
    const QString code = LanguageManager::instance()->currentLanguage();
    for (QAction* action : std::as_const(languageActions)) {
        if (action->data().toString() == code) {
            action->setChecked(true);
            break;
        }
    }
}

void MainWindow::loadItemTranslations()
{
    refillItemTranslations();
}

void MainWindow::switchToEnglish()
{
    switchLanguage(this, "en");
}
void MainWindow::switchToGerman()
{
    switchLanguage(this, "de");
}
void MainWindow::switchToFrench()
{
    switchLanguage(this, "fr");
}
void MainWindow::switchToItalian()
{
    switchLanguage(this, "it");
}
void MainWindow::switchToSpain()
{
    switchLanguage(this, "es");
}
void MainWindow::switchToPortugus()
{
    switchLanguage(this, "pt");
}
void MainWindow::switchToRomanian()
{
    switchLanguage(this, "ro");
}
void MainWindow::switchToJapenese()
{
    switchLanguage(this, "ja");
}
void MainWindow::switchToKorean()
{
    switchLanguage(this, "ko");
}
void MainWindow::switchToChinese()
{
    switchLanguage(this, "zh_CN");
}
