// The configuration pages of the session as the dialog runs them, with every request answered
// from the input: the catalogue, then for each category the click (selection), the read of every
// page through the session's item channel (descriptors, option pieces, values, file
// information), the grids built from what was read, a class-type change on each sub page and
// the apply; last one module page read through the module item channel. The first byte holds
// the flags (bit 0 UTF-8 texts, bit 1 the Chinese text family, bit 2 log level 0), the second
// the category count; the replies follow.
#include "FuzzPrompts.h"
#include "SessionFeed.h"
#include "core/AppConfig.h"
#include "core/Logging.h"
#include "editors/ConfigPages.h"
#include "editors/EditorCells.h"
#include "editors/VEKOneConfig.h"
#include "session/ModuleItemChannel.h"
#include "session/SessionItemChannel.h"
#include "session/SessionModules.h"

#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Categories a run reads at most: each one costs a page build.
constexpr int kMaxCategories = 3;

void readModulePage(SessionFeed& feed, QWidget* owner, QVBoxLayout* layout)
{
    ModuleItemChannel channel(feed.request());
    channel.address = feed.byte();
    const ConfigCatalogue none;
    ConfigPages reader(channel, ModuleItemChannel::rules(), none, owner, layout, nullptr);
    const ItemReply count = channel.readItemCount();
    if (!count.isOk())
        return;
    ConfigCategory shape;
    shape.mainItemCount
        = quint16(std::min(readLittleEndian(count.data, 2) & 0xFFFF, session::kMaxModuleItems));
    reader.build(0, shape);
    VEKOneConfig* page = reader.page(0);
    require(page != nullptr);
    if (reader.readPageItems(page, shape, 0))
        page->showItems();
    reader.countChangedItems();
    reader.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    quietDiagnostics();
    registerEditorCells();
    static FuzzPrompts prompts;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionFeed feed(data, size);
    const quint8 flags = feed.byte();
    const bool utf8 = flags & 1;
    uiLanguageFlag = (flags & 2) ? 0 : 0xFFFF;
    appConfig().debugLevel = (flags & 4) ? 0 : 1;
    const int count = std::min<int>(feed.byte(), kMaxCategories);

    ConfigCatalogue catalogue;
    QString error;
    session::readCatalogue(feed.request(), count, catalogue, error);

    {
        QWidget owner;
        auto* layout = new QVBoxLayout(&owner);
        auto* table = new QTableWidget(0, 2, &owner);
        fillCategoryTable(table, catalogue, utf8);
        require(table->rowCount() == catalogue.size());

        SessionItemChannel::Hooks hooks;
        hooks.request = feed.request();
        hooks.report = [](const QString& text, const QString& title) {
            require(!text.isEmpty() && !title.isEmpty());
        };
        SessionItemChannel channel(hooks);
        ConfigPages pages(channel, SessionItemChannel::rules(), catalogue, &owner, layout, table);
        pages.utf8 = utf8;
        for (int row = 0; row < catalogue.size() && !feed.atEnd(); ++row) {
            pages.categoryClick(row);
            if (pages.isEmpty() || pages.currentCategoryId < 0)
                continue;
            pages.readCategory(quint16(pages.currentCategoryId));
            const ConfigCategory* shown = findCategory(catalogue, quint16(pages.currentCategoryId));
            if (shown && pages.page(0))
                require(pages.page(0)->items.size() <= shown->mainItemCount);
            for (int n = 1; n < pages.size(); ++n)
                if (VEKOneConfig* sub = pages.page(n))
                    pages.changeClassType(sub);
            pages.applyWithSummary();
            require(pages.writeOkCount >= 0 && pages.writeFailCount >= 0);
        }
        pages.clear();
        readModulePage(feed, &owner, layout);
    }
    // The pages go with deleteLater: gone before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
