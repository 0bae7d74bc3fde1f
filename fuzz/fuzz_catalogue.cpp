// The catalogue and run-state exchanges of the session (what Detect and the run-state tab read)
// with every request answered from the input. The first byte is the category count of the login
// result, the second says whether the device's texts are UTF-8; the replies follow.
#include "SessionFeed.h"
#include "core/Logging.h"

#include <QCoreApplication>

namespace {

void checkCatalogue(const QList<ConfigCategory>& out, int count, bool ok)
{
    require(out.size() <= count && (!ok || out.size() == count));
    for (const ConfigCategory& c : out) {
        require(c.name.size() <= session::kNameField && !c.name.contains('\0'));
        require(c.nameEn.size() <= session::kNameField && !c.nameEn.contains('\0'));
        require(c.subCategories.size() <= std::min(int(c.subCategoryCount), 256));
        for (const ConfigSubCategory& sub : c.subCategories) {
            require(sub.classTypes.size() <= std::min(int(sub.classTypeCount), 256));
            for (const ConfigClassType& t : sub.classTypes)
                require(t.name.size() <= session::kNameField && !t.nameEn.contains('\0'));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return startCoreFuzzer(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    const int count = feed.byte();
    const bool utf8 = feed.byte() & 1;

    QList<ConfigCategory> categories;
    QString error;
    const bool ok = session::readCatalogue(feed.request(), count, categories, error);
    require(ok == error.isEmpty());
    checkCatalogue(categories, count, ok);

    QList<RunStateType> types;
    bool countRead = false;
    error.clear();
    const bool typesOk = session::readRunStateTypes(feed.request(), utf8, types, countRead, error);
    require(typesOk == error.isEmpty() && (!typesOk || countRead));

    QString text;
    int requests = 0;
    error.clear();
    const bool textOk = session::readRunStateText(
        feed.request(), quint16(feed.u16()), utf8, text, error, &requests);
    require(textOk == error.isEmpty());
    require(requests >= 1 && requests <= session::kMaxRunStateBlocks);
    return 0;
}
