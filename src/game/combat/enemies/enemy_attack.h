// An enemy's melee attack: the healths inside its attack trigger, and one attack at a time, dealt at the attack
// animation's "attack" event.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/health/damage_types.h"

namespace Engine {
class Collider;
}

namespace Kelvane {

class ColliderTriggerProxy;

class EnemyAttackComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Allowed and idle, with nothing listed and no handlers.
    void ResetRuntimeData();

    TargetType attackableType = TargetType::Player | TargetType::Other;
    /// Damage of one hit.
    int attackPower = 10;
    /// Seconds of one attack, during which no other starts.
    float cooldownDuration = 3;
    /// Listed healths further than this are dropped when a hit lands.
    float autoRemoveAfterDistance = 5;
    Ref<ColliderTriggerProxy> collider;

    bool canAttack = true;
    /// Nothing reads it.
    Ref<HealthComponent> playerHealth;
    /// Once per collider that came in, the dead too.
    std::vector<Ref<HealthComponent>> attackableHealths;
    bool isStartAttacking = false;
    /// Seconds left of the attack under way.
    float cooldown = 0;
    Callbacks<> OnAttackStarted;
    Callbacks<> OnAttackStopped;
};

class EnemyAttackComponentGroup final : public ComponentGroup<EnemyAttackComponentGroup, EnemyAttackComponent> {};

/// One attack at a time for each enemy: it stops the movement and plays the attack, whose "attack" clip event lands
/// the hit on what stands in the attack trigger.
class EnemyAttackSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Drops, from the last to the first, the listed healths further than `autoRemoveAfterDistance`.
    static void RemoveAttackableHealthsAfterDistance(EnemyAttackComponent& component);

private:
    void Setup(EnemyAttackComponent& component);
    static void OnTriggerEnter(EnemyAttackComponent& component, Engine::Collider& other);
    static void OnTriggerExit(EnemyAttackComponent& component, Engine::Collider& other);
    static void AllowAttack(EnemyAttackComponent& component);
    static void DisallowAttack(EnemyAttackComponent& component);
    static void StartAttacking(EnemyAttackComponent& component);
    void ApplyDamage(EnemyAttackComponent& component);
    static void DecreaseCooldown(EnemyAttackComponent& component, float deltaTime);
};

}  // namespace Kelvane
