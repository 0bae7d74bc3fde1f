// The script exchanges of the session with every request answered from the input: the settings
// record, the fixed threads with their stack sizes, the trigger scripts block by block, the
// condition records, and then the write of everything read back to the device. The first byte
// says whether the device's texts are UTF-8; the replies follow.
#include "SessionFeed.h"
#include "core/Logging.h"
#include "session/ScriptSession.h"

#include <QCoreApplication>

namespace {

void checkRecords(const ScriptSetting& setting, const ScriptMaps& maps)
{
    const QByteArray bytes = setting.encode();
    ScriptSetting again;
    require(bytes.size() == ScriptSetting::kSize && ScriptSetting::decode(bytes, again)
        && again == setting);
    require(maps.fixScripts.size() <= scriptsession::kMaxThreads);
    require(maps.trigScripts.size() <= scriptsession::kMaxTriggers);
    qsizetype conditions = 0;
    for (auto it = maps.trigEvents.cbegin(); it != maps.trigEvents.cend(); ++it) {
        for (const TrigEvent& e : it.value()) {
            require(e.trigger == it.key());
            const QByteArray record = e.encode();
            TrigEvent back;
            require(record.size() == TrigEvent::kSize && TrigEvent::decode(record, 0, back)
                && back.encode() == record);
            ++conditions;
        }
    }
    require(conditions <= scriptsession::kMaxConditions);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return startCoreFuzzer(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    const bool utf8 = feed.byte() & 1;

    ScriptSetting setting;
    QString error;
    if (!scriptsession::readSetting(feed.request(), setting, error)) {
        require(!error.isEmpty());
        return 0;
    }
    ScriptMaps maps;
    int failures = 0;
    int lastDone = 0;
    const bool complete = scriptsession::readScripts(
        feed.request(), utf8, setting, maps,
        [&](const QString& text) {
            require(!text.isEmpty());
            ++failures;
        },
        [&](int done, int total) {
            require(done == lastDone + 1 && done <= total);
            lastDone = done;
        });
    checkRecords(setting, maps);
    require(!complete || failures == 0);

    QString leftOut;
    const QList<TrigEvent> out
        = scriptsession::collectConditions(maps, setting.maxConditions, leftOut);
    require(out.size() <= std::max(0, setting.maxConditions));
    for (const TrigEvent& e : out)
        require(e.trigger < maps.trigScripts.size());

    ScriptSetting written = setting;
    int writeFailures = 0;
    scriptsession::writeScripts(
        feed.request(), utf8, written, maps, [&](const QString&) { ++writeFailures; }, leftOut);
    require(written.enabledThreads == maps.fixScripts.size()
        && written.enabledTriggers == maps.trigScripts.size()
        && written.enabledConditions == out.size());
    // The settings record goes out last, with the counts of what was held.
    require(writeFailures > 0 || feed.lastRequest == scriptwire::settingsWrite(written));
    return 0;
}
