/*
 * Ties the grid's and the carried stack's settings to the field names they are described under,
 * and prepares a stack for use. The reset records the grid's rest position and empties the lists
 * of shown and unshown units.
 */
#include "game/economy/inventory/carried_stack.h"

#include "engine/content/fields.h"
#include "game/economy/inventory/resource_items.h"

namespace Kelvane {
namespace {

// A new enumerator needs a line here too, or it has no name to be described by.
const std::vector<EnumName<Bender::NumberType>> NUMBER_TYPES = {{"PlusMinus", Bender::NumberType::PlusMinus},
                                                                {"Plus", Bender::NumberType::Plus},
                                                                {"Minus", Bender::NumberType::Minus}};

}  // namespace

void Bender::Space::Describe(Fields& fields) {
    fields("z", z);
    fields("y", y);
}

void Bender::Describe(Fields& fields) {
    fields("createSlotsAtStart", createSlotsAtStart);
    fields("spacing", spacing);
    fields("maxRowCount", maxRowCount);
    fields("bendCurve", bendCurve);
    fields("bendPos", bendPos);
    fields.Enum("bendPosZType", bendPosZType, NUMBER_TYPES);
    fields.Enum("bendPosYType", bendPosYType, NUMBER_TYPES);
    fields("bendRotZ", bendRotZ);
    fields("bendForce", bendForce);
    fields("maxCount", maxCount);
    fields("slots", slots);
    // The grid code also raises the row length to at least 1 itself, so a bad value cannot cause a
    // division by zero there.
    fields.Check(maxRowCount > 0, "maxRowCount", "must be above 0");
}

void BenderAB::Describe(Fields& fields) {
    // The base fields have to be passed on explicitly, since this override replaces the base
    // version.
    Bender::Describe(fields);
    fields("bendToADuration", bendToADuration);
    fields("bendToAElastic", bendToAElastic);
    fields("bendToBDuration", bendToBDuration);
    fields("bendToBElastic", bendToBElastic);
}

void ResDropDisplayerComponent::TargetResItem::Describe(Fields& fields) {
    fields("resItem", resItem);
    fields("modelTemplate", modelTemplate);
}

void ResDropDisplayerComponent::Describe(Fields& fields) {
    fields("targetResItems", targetResItems);
    fields("bender", bender);
    fields("benderTargetPos", benderTargetPos);
}

void ResDropDisplayerComponent::ResetRuntimeData() {
    // This has to run while the grid is at rest: once it follows an anchor, its local position is
    // no longer the one to return to.
    if (bender) benderDefaultPos = bender->GetTransform().LocalPosition();
    currentModels.clear();
    unshownCounts.clear();
}

}  // namespace Kelvane
