// An enemy's choice of target: what comes into its detection trigger, a kind of resource object, or the player by
// default; and when to ask for an attack. The thief is a kind of brain of its own, run apart from the others.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class Collider;
}

namespace Kelvane {

class ColliderTriggerProxy;

class EnemyBrainComponent : public IComponent {
public:
    /// Seconds without a target before the brain picks the player.
    static constexpr float AUTO_TARGET_COOLDOWN_DURATION = 3.0f;

    void Describe(Fields& fields) override;
    /// Active as designed, without a target or handlers; a derived kind resets the rest in `ResetOtherRuntimeData`.
    void ResetRuntimeData();
    virtual void ResetOtherRuntimeData() {}

    bool isInitiallyActive = true;
    /// Closer than this to its target, the brain asks for an attack.
    float attackDistance = 3;
    /// Seconds between two stuck checks.
    float checkStuckCooldownDuration = 3;
    /// Moving less than this between two checks counts as stuck.
    float checkStuckDistance = 1;
    /// Detection; none: the brain targets by default or by spawner only.
    Ref<ColliderTriggerProxy> targetCollider;
    /// Kinds of resource object that it may target.
    std::vector<ResObjID*> targetableResObjIDs;

    bool isActive = true;
    /// Seconds left before it picks the player, while it has no target.
    float autoTargetCooldown = AUTO_TARGET_COOLDOWN_DURATION;
    float checkStuckCooldown = 3;
    /// The enemy's position at the last stuck check.
    Vec3 lastPos{0};
    /// The health being chased.
    Ref<HealthComponent> currentTarget;
    /// With the new target's transform.
    Callbacks<Transform&> OnNewTargetDetected;
    Callbacks<> OnStartAttack;
};

class EnemyBrainComponent_Thief final : public EnemyBrainComponent {};

/// Every brain but the thieves, whose group this is not.
class EnemyBrainComponentGroup final : public ComponentGroup<EnemyBrainComponentGroup, EnemyBrainComponent> {};
class EnemyBrainComponentGroup_Thief final
    : public ComponentGroup<EnemyBrainComponentGroup_Thief, EnemyBrainComponent_Thief> {};

/// Chooses what each ordinary brain chases and when it asks for an attack. The thieves have a system of their own
/// with the same rules; each brain and each brain event is handled by exactly one of the two.
class EnemyBrainSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

protected:
    /// Whether this system serves that brain: every brain but the thieves.
    virtual bool Serves(const EnemyBrainComponent& brain) const;
    /// The brain of its kind on the entity, if any.
    virtual EnemyBrainComponent* BrainOf(const Entity& entity) const;

    virtual void Setup(EnemyBrainComponent& brain);
    virtual void OnTargetColliderEnter(EnemyBrainComponent& brain, Engine::Collider& other);
    virtual void Activate(EnemyBrainComponent& brain);
    virtual void Deactivate(EnemyBrainComponent& brain);
    virtual void SetTarget(EnemyBrainComponent& brain, HealthComponent& targetHealth);
    virtual void SetTargetToDefault(EnemyBrainComponent& brain);
    virtual void TryAutoTarget(EnemyBrainComponent& brain, float deltaTime);
    void TryAttackInDistance(EnemyBrainComponent& brain);
    /// One brain's step.
    void Think(EnemyBrainComponent& brain, float deltaTime);
};

/// The thieves' brains, by the same rules.
class EnemyBrainSystem_Thief final : public EnemyBrainSystem {
public:
    void OnUpdate(float deltaTime) override;

protected:
    bool Serves(const EnemyBrainComponent& brain) const override;
    EnemyBrainComponent* BrainOf(const Entity& entity) const override;
};

}  // namespace Kelvane
