/*
 * Describes the collector's fields, clears its runtime state and copies an inventory into plain
 * counts.
 */
#include "game/economy/inventory/inventory.h"

#include "engine/content/fields.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void ResCollectorComponent::Describe(Fields& fields) {
    fields("resItemList", resItemList);
    fields("collider", collider);
    fields("collectPos", collectPos);
}

void ResCollectorComponent::ResetRuntimeData() {
    currentItems.clear();
    // Listeners from an earlier use must go, because setup adds them anew and a unit would
    // otherwise be passed on twice.
    OnIncreased.Clear();
    OnDecreased.Clear();
}

std::vector<ResCount> ResCountUtility::GetResCount(const std::vector<ResCollectorComponent::ResRuntime>& entries) {
    std::vector<ResCount> counts;
    counts.reserve(entries.size());
    for (const ResCollectorComponent::ResRuntime& entry : entries) counts.emplace_back(entry.item, entry.count);
    return counts;
}

}  // namespace Kelvane
