// The export's indentation on arbitrary bytes: it must accept exactly what QJsonDocument accepts
// and write exactly what QJsonDocument::toJson(Indented) writes, whichever path it takes.
#include "session/JsonConfigTransfer.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
    QByteArray out;
    const bool ok = session::indentJsonDocument(bytes, &out);
    if (ok != (e.error == QJsonParseError::NoError))
        std::abort();
    if (out != (ok ? doc.toJson(QJsonDocument::Indented) : QByteArray()))
        std::abort();
    return 0;
}
