// quorin.ini and quorin.db text of arbitrary bytes through the tool's INI reader, compared with
// the toolkit's own reader wherever that one may safely read it, and the writer's text read back
// by both.
#include "core/IniFormat.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_dir;
quint64 g_files = 0;

void require(bool ok, int line = __builtin_LINE())
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_inifile: check at line %d failed\n", line);
        std::abort();
    }
}

// What the toolkit's INI reader makes of text. The toolkit caches a file it has seen by size and
// modification time, finer than a run of this target changes it: each text gets a time of its
// own. (A fresh file name each time would fill that cache, and every run would look like a
// leak.)
QSettings::SettingsMap toolkitRead(const QByteArray& text)
{
    const QString path = g_dir->filePath(QStringLiteral("toolkit.ini"));
    {
        QFile f(path);
        require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size()
            && f.flush());
        require(f.setFileTime(
            QDateTime::fromSecsSinceEpoch(qint64(++g_files)), QFileDevice::FileModificationTime));
    }
    QSettings::SettingsMap map;
    QSettings s(path, QSettings::IniFormat);
    const QStringList keys = s.allKeys();
    for (const QString& key : keys)
        map.insert(key, s.value(key));
    return map;
}

// Keys the settings class looks up as they stand (it drops empty parts of a key path).
bool lookedUpAsStored(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/')
        && !key.contains(QLatin1String("//"));
}

// Keys that a write keeps as they are. Like the toolkit's writer, ours cannot write a key that
// ends in '/' (its last backslash would escape the '='), and it writes a group named "general" in
// any case as "General".
QSettings::SettingsMap writable(const QSettings::SettingsMap& map)
{
    QSettings::SettingsMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString group = it.key().section(u'/', 0, 0);
        if (lookedUpAsStored(it.key())
            && (group == QLatin1String("General")
                || group.compare(QLatin1String("general"), Qt::CaseInsensitive) != 0))
            out.insert(it.key(), it.value());
    }
    return out;
}

void requireSameAsToolkit(const QSettings::SettingsMap& ours, const QSettings::SettingsMap& theirs)
{
    QStringList a = ours.keys();
    QStringList b = theirs.keys();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    require(a == b);
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it) {
        if (lookedUpAsStored(it.key()))
            require(ours.value(it.key()) == it.value());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_dir = std::make_unique<QTemporaryDir>();
    if (!g_dir->isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList binary;
    const QSettings::SettingsMap ours = readIniText(text, &binary);
    // A binary form is exactly what the toolkit's reader must not see.
    if (binary.isEmpty())
        requireSameAsToolkit(ours, toolkitRead(text));

    // What the tool writes holds no binary form and reads back as the toolkit reads it, with
    // every key a write keeps. Written once more it stays as it is: what the first write lost
    // (a lone surrogate, a byte-order mark that opens a value) is lost for good, as with the
    // toolkit, and nothing else changes.
    const QByteArray written = writeIniText(ours);
    QStringList again;
    const QSettings::SettingsMap back = readIniText(written, &again);
    require(again.isEmpty());
    requireSameAsToolkit(back, toolkitRead(written));
    const QSettings::SettingsMap kept = writable(ours);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        require(back.contains(it.key()));
    const QByteArray second = writeIniText(writable(back));
    require(writeIniText(writable(readIniText(second))) == second);
    return 0;
}
