// The player's play time and death count, carried over from the save record `player`.
#pragma once

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Kelvane {

class PlayerDataComponent final : public IComponent {
public:
    void ResetRuntimeData() {
        playTime = 0;
        diedCount = 0;
    }

    /// Seconds of scaled game time; saved in whole seconds.
    float playTime = 0;
    /// Saturates rather than overflowing.
    int diedCount = 0;
};

class PlayerDataComponentGroup final : public ComponentGroup<PlayerDataComponentGroup, PlayerDataComponent> {};

/// Counts the first player's play time every frame and its deaths as they are reported.
class PlayerDataSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

    GameData::PlayerData* saveData = nullptr;
    Ref<PlayerDataComponent> component;

private:
    void LoadToComponent(PlayerDataComponent& data);
    /// Also written to the save record at once, for those who read it before the next save.
    void AddPlayerDiedCount();
};

}  // namespace Kelvane
