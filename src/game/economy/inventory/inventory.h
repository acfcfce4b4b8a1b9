// The player's inventory: every held kind with its count, in the order in which each kind was first gained. Only
// its system changes it; everyone else asks through the bus.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"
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

/// The only code that changes an inventory: adds and takes units on request, collects the pickups that touch the
/// collector, tells the counters, the carried stack, quests and the dungeon-map panel, and keeps the global record.
class ResCollectorSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;

private:
    void Setup(ResCollectorComponent& collector);
    void LoadToComponent(ResCollectorComponent& collector);
    void Collect(ResCollectorComponent& collector, Engine::Collider& other);
    void IncreaseDirectly(ResCollectorComponent& collector, ResItem* item, int amount);
    void Increase(ResCollectorComponent& collector, ResItem* item, int amount, const Vec3& worldPos);
    /// The kind's entry; a missing one is appended with count 0, and `isNew` says so.
    static ResCollectorComponent::ResRuntime& GetCurrentRuntime(ResCollectorComponent& collector, ResItem* item,
                                                                bool& isNew);
    void ShowPopUp(ResItem& item, int amount, const Vec3& worldPos, bool isNew);
    /// The small pop-up with the amount, near where the units came from.
    static PopUpParameter GetPopUpParameter(const ResItem& item, int amount, const Vec3& worldPos);
    /// The large pop-up with the kind's name under `upperText`.
    static PopUpParameter_Special GetPopUpParameter_Special(const ResItem& item, std::string upperText);
    void Decrease(ResCollectorComponent& collector, ResItem* item, int amount);
    bool DoesCollectorHaveItem(ResCollectorComponent& collector, const std::vector<ResCount>& counts);
    int GetCollectorResCount(ResCollectorComponent& collector, ResItem* item);
    void ShowLoadedCounts(ResCollectorComponent& collector);

    /// The save's own list.
    Records<GameData::ResData>* saveData = &emptySaveData;
    Records<GameData::ResData> emptySaveData;
};

}  // namespace Kelvane
