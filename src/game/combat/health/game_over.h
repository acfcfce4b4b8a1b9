// The game-over panel that the player's death shows before the game reloads.
#pragma once

#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Kelvane {

class GameOverUIShowerComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<SceneObject> gameOverUI;
    /// Seconds from showing the panel to running what the death asked for (the reload).
    float delayReloadDuration = 0.5f;
};

/// Shows the game-over panel and, a moment later, runs what the death asked for.
class GameOverUIShowerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void ShowGameOverUI(const Action& onDone);

    Ref<GameOverUIShowerComponent> component;
};

}  // namespace Kelvane
