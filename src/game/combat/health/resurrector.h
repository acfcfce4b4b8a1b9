// Brings a dead entity back after a delay, at a point of its own if it has one.
#pragma once

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class ResurrectorComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Idle, with the whole delay ahead and nothing to run.
    void ResetRuntimeData();

    /// Seconds from the death to the revival.
    float cooldownDuration = 60;
    /// Where the entity reappears, position and rotation; none: where it died.
    Ref<Transform> resurrectPos;

    /// The delay is running.
    bool isResurrecting = false;
    /// Seconds left.
    float cooldown = 0;
    /// What the end of the delay does.
    Callbacks<> onResurrected;
};

class ResurrectorComponentGroup final : public ComponentGroup<ResurrectorComponentGroup, ResurrectorComponent> {};

/// Counts down from a death that asked for a revival, then brings the entity back where it should stand.
class ResurrectorSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Ends a running delay at once.
    static void Resurrect(ResurrectorComponent& component);

private:
    void Setup(ResurrectorComponent& component);
    static void StartResurrecting(ResurrectorComponent& component);
    static void Tick(ResurrectorComponent& component, float deltaTime);
    void ResurrectByHealth(ResurrectorComponent& component, HealthComponent& health);
};

}  // namespace Kelvane
