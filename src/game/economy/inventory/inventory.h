// The player's inventory: every held kind with its count, in the order in which each kind was first gained. Only
// its system changes it; everyone else asks through the bus.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "game/economy/inventory/resource_items.h"

namespace Kelvane {

class ColliderTriggerProxy;
class ResItemList;

class ResCollectorComponent final : public IComponent {
public:
    struct ResRuntime {
        ResRuntime(ResItem* kind, int amount) : item(kind), count(amount) {}

        ResItem* item = nullptr;
        /// Never below 0, with no upper limit.
        int count = 0;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// Turns saved ids back into kinds.
    ResItemList* resItemList = nullptr;
    /// Its volume is the pickup radius.
    Ref<ColliderTriggerProxy> collider;
    /// Where collected pickups fly to, and where paid-out models start.
    Ref<Transform> collectPos;

    /// An entry, once made, stays even at count 0, so a kind keeps its place and is no longer new.
    std::vector<ResRuntime> currentItems;
    /// After every gain: the kind and the amount gained.
    Callbacks<ResItem*, int> OnIncreased;
    /// After every taking: the kind and the amount asked for, which may exceed what was held.
    Callbacks<ResItem*, int> OnDecreased;
};

namespace ResCountUtility {

/// A snapshot of an inventory: one count an entry, in the same order.
std::vector<ResCount> GetResCount(const std::vector<ResCollectorComponent::ResRuntime>& entries);

}  // namespace ResCountUtility

class ResCollectorComponentGroup final : public ComponentGroup<ResCollectorComponentGroup, ResCollectorComponent> {};

}  // namespace Kelvane
