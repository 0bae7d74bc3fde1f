#include "core/LanguageManager.h"

#include "core/AppConfig.h"

#include <QCoreApplication>
#include <QTranslator>

LanguageManager::LanguageManager(QObject* parent) : QObject(parent) {}

LanguageManager* LanguageManager::instance()
{
    // A function-local static is created once even with concurrent first calls.
    static LanguageManager* manager = new LanguageManager;
    return manager;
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
    const QString dir =
        translationDir.isEmpty() ? appDirectory + QStringLiteral("/translation") : translationDir;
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
