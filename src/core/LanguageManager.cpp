#include "core/LanguageManager.h"

#include "core/AppConfig.h"

#include <QCoreApplication>
#include <QTranslator>

LanguageManager::LanguageManager(QObject* parent)
    : QObject(parent)
{ }

namespace {
QPointer<LanguageManager>& managerSlot()
{
    static QPointer<LanguageManager> manager;
    return manager;
}

// Runs when the application object goes away: the translator is removed and the manager freed.
void destroyManager()
{
    delete managerSlot().data();
}
} // namespace

LanguageManager* LanguageManager::instance()
{
    // Used from the GUI thread only.
    QPointer<LanguageManager>& manager = managerSlot();
    if (!manager) {
        manager = new LanguageManager;
        if (QCoreApplication::instance())
            qAddPostRoutine(destroyManager);
    }
    return manager.data();
}

bool LanguageManager::setLanguage(const QString& code)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (code == QLatin1String("en")) {
        currentCode = QStringLiteral("en");
        emit languageChanged();
        return true;
    }
    auto* t = new QTranslator(this);
    const QString dir
        = translationDir.isEmpty() ? appDirectory + QStringLiteral("/translation") : translationDir;
    // Base name and directory: the fall-back shortens the name (de_DE, de), never the folder.
    if (t->load(QStringLiteral("quorin_") + code, dir)) {
        QCoreApplication::installTranslator(t);
        translator = t;
        currentCode = code;
        emit languageChanged();
        return true;
    }
    delete t;
    currentCode = QStringLiteral("en");
    return false;
}
