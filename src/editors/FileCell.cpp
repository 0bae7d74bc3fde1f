#include "editors/FileCell.h"

#include "editors/ConfigItem.h"
#include "editors/VEKFilePropertyForm.h"
#include "editors/VEKOneConfig.h"

#include <QPointer>

#include <limits>

namespace {

// Keeps a replaced file's new information in its item's new value, in the encoding the grid
// decodes it with. The grid never collects or writes file items, so this only changes what a
// rebuilt table shows.
void keepFileInfo(VEKOneConfig* grid, int index, quint16 fileId, const QString& info)
{
    if (!grid || index < 0 || index >= grid->items.size())
        return;
    ConfigItem& item = grid->items[index];
    // The owner may have re-read the page without rebuilding it yet; never touch another item.
    if (item.type != ItemFile || quint16(readLittleEndian(item.currentValue, 2)) != fileId)
        return;
    // Not cut to an item write's size: file items are never written, and a cut text would not
    // parse.
    item.newValue = encodeDeviceText(info, grid->utf8, std::numeric_limits<int>::max());
}

} // namespace

void registerFileCell()
{
    setItemCellFactory(ItemFile, [](QWidget* parent, const ItemCellContext& context) {
        auto* cell = new VEKFilePropertyForm(context.text, context.fileId, parent);
        const QPointer<VEKOneConfig> grid(context.grid);
        const int index = context.index;
        const quint16 fileId = context.fileId;
        QObject::connect(cell, &VEKFilePropertyForm::fileInfoReplaced, cell,
            [grid, index, fileId](
                const QString& info) { keepFileInfo(grid, index, fileId, info); });
        return cell;
    });
}
