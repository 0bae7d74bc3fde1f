#pragma once
// Owner of the interface translation: installs quorin_<code>.qm from the translation folder
// beside the executable and announces each switch that worked.

#include <QObject>
#include <QPointer>
#include <QString>

class QTranslator;

class LanguageManager : public QObject
{
    Q_OBJECT
public:
    static LanguageManager* instance();

    // True when the switch worked (English always does); a missing file falls back to "en".
    bool setLanguage(const QString& code);
    QString currentLanguage() const { return currentCode; }

    // Where the translation files are read from; appDirectory + "/translation" unless set.
    void setTranslationDirectory(const QString& dir) { translationDir = dir; }
    bool hasTranslator() const { return !translator.isNull(); }

signals:
    void languageChanged();

private:
    explicit LanguageManager(QObject* parent = nullptr);

    QPointer<QTranslator> translator;
    QString currentCode = QStringLiteral("en");
    QString translationDir;
};
