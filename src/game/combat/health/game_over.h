// The game-over panel that the player's death shows before the game reloads.
#pragma once

#include "framework/ecs/component.h"

namespace Kelvane {

class GameOverUIShowerComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<SceneObject> gameOverUI;
    /// Seconds from showing the panel to running what the death asked for (the reload).
    float delayReloadDuration = 0.5f;
};

}  // namespace Kelvane
