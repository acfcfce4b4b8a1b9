// The two sort orders of panel canvases: behind while a panel is closed, in front while it is open.
#pragma once

#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Kelvane {

class UICoordinatorComponent final : public IComponent {
public:
    static constexpr int DEFAULT_SORT_ORDER = 0;
    static constexpr int FRONT_SORT_ORDER = 1;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Nothing reads it.
    int data = 0;
};

/// Keeps the first coordinator. The game's list of systems leaves it out, so in the game it never runs.
class UICoordinatorSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    Ref<UICoordinatorComponent> component;
};

}  // namespace Kelvane
