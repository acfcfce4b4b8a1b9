// An area that heals whatever qualifying health stands in its trigger, a point on every tick of its timer.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/health/damage_types.h"

namespace Kelvane {

class ColliderTriggerProxy;
class ResObjTag;

class HealingAreaComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// The timer starts full and nothing is inside.
    void ResetRuntimeData();

    Ref<ColliderTriggerProxy> colliderProxy;
    /// Seconds between two heals.
    float cooldownDuration = 1;
    TargetType targetType = TargetType::Player | TargetType::Other;
    /// A resource object is healed only when its kind carries one of these.
    std::vector<ResObjTag*> targetTags;

    /// Seconds left to the next heal.
    float cooldown = 0;
    /// The healths inside, each once, in order of entry.
    std::vector<Ref<HealthComponent>> currenHealths;
};

class HealingAreaComponentGroup final : public ComponentGroup<HealingAreaComponentGroup, HealingAreaComponent> {};

/// Heals whatever stands in a healing area, one point per tick of the area's timer.
class HealingAreaSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    static void Setup(HealingAreaComponent& area);
    static bool Qualifies(const HealingAreaComponent& area, const Entity& entity);
    void Tick(HealingAreaComponent& area, float deltaTime);
};

}  // namespace Kelvane
