// The file information JSON a device reports, on arbitrary text, and the line the file cell makes
// of whatever it parsed.
#include "editors/FileInfoJson.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The line is in local time; a fixed zone keeps runs reproducible.
    qputenv("TZ", "UTC");
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<FileInfoJson> info = parseFileInfoJson(text);
    if (!info)
        return 0;
    require(info->size <= 0x7FFFFFFFu);
    require(info->isTextFile()
        == (info->type == QLatin1String("txt") || info->type == QLatin1String("lua")));
    for (const bool chinese : { false, true }) {
        const QString line = fileInfoLine(*info, chinese);
        require(line.startsWith(info->displayName(chinese)));
    }
    return 0;
}
