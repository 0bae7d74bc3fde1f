#pragma once
// Diagnostics: the Qt message handler and the level-gated printf lines of the program's own code.
// Lines of the program's own code end in "\r\n", which callers put in the format.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// The line the handler writes; empty for a type it does not know.
QByteArray formatMessageLine(
    QtMsgType type, const QMessageLogContext& context, const QString& message);

// Where the handler and the diagnostic lines go; standard output unless a test redirects it.
void setDiagnosticStream(FILE* stream);
FILE* diagnosticStream();

// True when a line of that level is written: 1 errors and notable events, 2 details, 3 frames.
bool logEnabled(int level);

void logAlways(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logError(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logDetail(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logTrace(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
