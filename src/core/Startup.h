#pragma once
// The body of main: every process-wide value prepared in its fixed order, the device database
// check, then the main window. Tests run it in-process against a temporary directory.

#include <QString>
#include <functional>

struct StartupOptions
{
    QString appDirectory; // empty: the executable's directory
    QString systemLocale; // empty: the system's locale name
    // Builds the main window, runs it and tears it down; returns the exit code. Without one,
    // start-up ends after the write check with exit code 0.
    std::function<int()> mainWindowRunner;
};

int quorinMain(int& argc, char** argv, const StartupOptions& options = StartupOptions());

enum class DatabaseCheck { Missing, Refused, Accepted };

// Step 17 on its own: reads quorin.db at path into appConfig() and groupTable(). Values that did
// not decrypt are appended to dropped.
DatabaseCheck checkDeviceDatabase(const QString& path, QStringList* dropped);

// The texts that do not go through the translation system.
QString databaseRefusalTitle();
QString databaseRefusalText();
QString writeCheckTitle();
QString writeCheckText();
