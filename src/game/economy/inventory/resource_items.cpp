/*
 * Gives the fields of a resource kind, the kind table and a counted amount the names they go by in
 * data.
 */
#include "game/economy/inventory/resource_items.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"
#include "framework/ecs/entity.h"

namespace Kelvane {

void ResItem::Describe(Fields& fields) {
    fields("id", id);
    fields("itemName", itemName);
    fields("itemNameColor", itemNameColor);
    fields("icon", icon);
    fields("transactionModel", transactionModel);
    // The mode goes by name, so renaming an entry here breaks data that uses the old one.
    fields.Enum("specialPopUp", specialPopUp,
                {{"FirstTime", SpecialPopUpMode::FirstTime}, {"Always", SpecialPopUpMode::Always}});
}

void ResItemList::Describe(Fields& fields) {
    fields("resItems", resItems);
}

void ResCount::Describe(Fields& fields) {
    fields("item", item);
    fields("count", count);
}

}  // namespace Kelvane
