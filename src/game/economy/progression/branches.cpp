/*
 * Names the content fields of activators and their branches for `Fields`, and clears the runtime
 * on flag at reset.
 */
#include "game/economy/progression/branches.h"

#include "engine/content/fields.h"

namespace Kelvane {

void BranchActivatorComponent::Branch::Describe(Fields& fields) {
    fields("id", id);
    fields("isInitiallyActive", isInitiallyActive);
    fields("ecs", ecs);
    fields("gos", gos);
    fields("onActivated", onActivated);
    fields("onDeactivated", onDeactivated);
}

void BranchActivatorComponent::Describe(Fields& fields) {
    fields("isSaveable", isSaveable);
    fields("id", id);
    fields("branches", branches);
}

void BranchActivatorComponent::ResetRuntimeData() {
    // Scene objects are not touched here; only the flag is cleared, so that the next activation is
    // not skipped.
    for (Branch& branch : branches) branch.isActivate = false;
}

}  // namespace Kelvane
