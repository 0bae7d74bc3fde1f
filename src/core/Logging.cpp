#include "core/Logging.h"

#include "core/AppConfig.h"

#include <cstdarg>
#include <cstdlib>

namespace {
FILE* g_stream = nullptr;

void vlog(const char* format, va_list args)
{
    FILE* out = diagnosticStream();
    std::vfprintf(out, format, args);
    std::fflush(out);
}
} // namespace

void setDiagnosticStream(FILE* stream)
{
    g_stream = stream;
}

FILE* diagnosticStream()
{
    return g_stream ? g_stream : stdout;
}

QByteArray formatMessageLine(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const char* prefix = nullptr;
    switch (type) {
    case QtDebugMsg:
        prefix = "Debug";
        break;
    case QtInfoMsg:
        prefix = "Info";
        break;
    case QtWarningMsg:
        prefix = "Warning";
        break;
    case QtCriticalMsg:
        prefix = "Critical";
        break;
    case QtFatalMsg:
        prefix = "Fatal";
        break;
    default:
        return QByteArray();
    }
    // Release builds carry no file or function name: write them as empty texts.
    const QByteArray text = message.toUtf8();
    const char* file = context.file ? context.file : "";
    const char* function = context.function ? context.function : "";
    return QByteArray(prefix) + ": " + text + " (" + file + ":" + QByteArray::number(context.line)
        + ", " + function + ")\n";
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray line = formatMessageLine(type, context, message);
    if (!line.isEmpty()) {
        FILE* out = diagnosticStream();
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
        std::fflush(out);
    }
    if (type == QtFatalMsg)
        std::abort();
}

bool logEnabled(int level)
{
    return appConfig().debugLevel >= level;
}

void logAlways(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vlog(format, args);
    va_end(args);
}

#define QUORIN_LOG_AT(level)                                                                       \
    if (!logEnabled(level))                                                                        \
        return;                                                                                    \
    va_list args;                                                                                  \
    va_start(args, format);                                                                        \
    vlog(format, args);                                                                            \
    va_end(args)

void logError(const char* format, ...)
{
    QUORIN_LOG_AT(1);
}
void logDetail(const char* format, ...)
{
    QUORIN_LOG_AT(2);
}
void logTrace(const char* format, ...)
{
    QUORIN_LOG_AT(3);
}
