// The player's play time and death count, carried over from the save record `player`.
#pragma once

#include "framework/ecs/component_group.h"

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

}  // namespace Kelvane
