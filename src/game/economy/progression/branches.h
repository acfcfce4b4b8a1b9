// Branch activators: named groups of scene content switched on and off together. Which branches are on is saved per
// map group, and a branch can be told the state it is to have at the next load without changing the scene now.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Kelvane {

/// The state with which a branch is saved.
enum class BranchActivatorFutureActiveState : std::int32_t {
    Current = 0,  ///< As it is now.
    Active = 1,
    Deactive = 2,
};

class BranchActivatorComponent final : public IComponent {
public:
    using FutureActiveState = BranchActivatorFutureActiveState;

    struct Branch {
        void Describe(Fields& fields);

        std::string id;  ///< Unique within its activator.
        /// Switched on at spawn; a saved record overrides it at load.
        bool isInitiallyActive = false;
        /// Entity behaviours: converted and announced when switched on, removed from play when switched off.
        std::vector<Ref<EntityComponent>> ecs;
        /// Plain scene objects.
        std::vector<Ref<SceneObject>> gos;
        SceneEvent onActivated;
        SceneEvent onDeactivated;

        bool isActivate = false;
        /// Kept through resets: it is what the next save writes.
        FutureActiveState futureState = FutureActiveState::Current;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// Which branches are on is saved; needs a non-empty `id`.
    bool isSaveable = false;
    std::string id;  ///< Unique within the map group.
    std::vector<Branch> branches;
};

class BranchActivatorComponentGroup final
    : public ComponentGroup<BranchActivatorComponentGroup, BranchActivatorComponent> {};

/// Switches branches of scene content on and off, and saves which are on, or are to be on at the next load.
class BranchActivatorSystem final : public AGameSystem {
public:
    using Branch = BranchActivatorComponent::Branch;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

private:
    void Setup(BranchActivatorComponent& activator);
    void Activate(Branch& branch);
    void Activate(BranchActivatorComponent& activator, const std::string& id);
    void Deactivate(Branch& branch);
    void Deactivate(BranchActivatorComponent& activator, const std::string& id);
    static void SetFutureState(BranchActivatorComponent& activator, const std::string& id,
                               BranchActivatorFutureActiveState state);
    void LoadToComponent(BranchActivatorComponent& activator);
    void SaveFromComponent(BranchActivatorComponent& activator);

    std::shared_ptr<GameData::MapGroupData> saveGroup = std::make_shared<GameData::MapGroupData>();
};

}  // namespace Kelvane
