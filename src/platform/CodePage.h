#pragma once
// The host's legacy 8-bit code page: what texts of devices without UTF-8 texts are encoded in.
// Windows calls it the ANSI code page; elsewhere there is none, and GBK stands in, being what
// those devices speak.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// Encodes text in the legacy code page. Characters the code page lacks become its default
// character; no conversion fails.
QByteArray toLegacyCodePage(QStringView text);

// Decodes bytes of the legacy code page. Byte sequences that are not valid in it become the
// replacement character; no conversion fails.
QString fromLegacyCodePage(const char* data, qsizetype size);

// The code page's name as the text codecs know it ("GBK" here).
QByteArray legacyCodePageName();

} // namespace platform
