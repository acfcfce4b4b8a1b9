// Takes short-lived entities, such as effects, out of play once their time after a spawn has run out.
#pragma once

#include "framework/game_system.h"

namespace Zentho {

class AutoDisableComponent final : public IComponent {
public:
    /// Seconds of game time after each spawn.
    float duration = 3;
    /// Detaches the object to the scene root, keeping its world pose, when it is disabled.
    bool nullifyParent = false;

    /// Seconds left.
    float cooldown = 0;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() { cooldown = duration; }
};

class AutoDisableComponentGroup final : public ComponentGroup<AutoDisableComponentGroup, AutoDisableComponent> {};

class AutoDisableSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Deactivates the object and announces the entity's removal.
    void Disable(AutoDisableComponent& component);
};

}  // namespace Zentho
