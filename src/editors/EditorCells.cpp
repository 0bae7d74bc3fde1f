#include "editors/EditorCells.h"

#include "editors/EmailTestCell.h"
#include "editors/IpAddressCell.h"
#include "editors/SnmpV3UserCell.h"
#include "editors/TimeZoneCell.h"
#include "editors/VEKOneConfig.h"

void registerEditorCells()
{
    setItemCellFactory(ItemManualIP, [](QWidget* parent, const ItemCellContext& context) {
        return new VekManualIPProperty(context.ipValue, parent);
    });
    setItemCellFactory(ItemSnmpV3Users, [](QWidget* parent, const ItemCellContext& context) {
        auto* cell = new VekSnmpV3UserProperty(context.text, parent);
        cell->networkMode = context.networkMode;
        cell->session = context.session;
        return cell;
    });
    setItemCellFactory(ItemEmailTest, [](QWidget* parent, const ItemCellContext& context) {
        auto* cell = new VEKEmailTestPropertyForm(parent);
        cell->networkMode = context.networkMode;
        cell->session = context.session;
        return cell;
    });
    setItemCellFactory(ItemTimeZone, [](QWidget* parent, const ItemCellContext& context) {
        return new TimeZoneProperty(context.text, parent);
    });
}
