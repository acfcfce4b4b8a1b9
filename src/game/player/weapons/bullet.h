// Bullets: pooled entities that fly straight, damage the first valid thing they hit and, with a second, wider
// trigger, whatever stands near where they end.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/health/damage_types.h"
#include "game/economy/inventory/resource_items.h"

namespace Engine {
class Rigidbody;
}

namespace Kelvane {

class ColliderTriggerProxy;
class ResObjTag;

class BulletComponent final : public IComponent {
public:
    /// Seconds between samples of `lastPos`.
    static constexpr float LAST_POS_UPDATE_DURATION = 0.1f;

    void Describe(Fields& fields) override;
    /// Starts `lastPos` at the bullet's position.
    void ResetRuntimeData();

    /// Enemies and others.
    TargetType targetType = TargetType::Enemy | TargetType::Other;
    /// Multiplied by the physics step: 50 at a step of 0.02 s is 1 unit per second.
    float moveSpeed = 50;
    /// Seconds of physics steps before the bullet ends by itself.
    float lifetime = 5;
    int damage = 1;
    /// To each health in the collateral trigger.
    int collateralDamage = 1;
    float knockBackForce = 100;
    std::vector<ResObjTag*> excludeAttackResObjTags;
    Ref<Rigidbody> rb;
    /// The hit trigger.
    Ref<ColliderTriggerProxy> colliderTrigger;
    /// Optional.
    Ref<ColliderTriggerProxy> collateralColliderTrigger;
    /// Optional: spawned where the bullet ends.
    Template<EntityComponent> hitVFXTemplate;
    /// Optional: a trail that follows the bullet.
    Template<EntityComponent> trailingVFXTemplate;

    /// Seconds flown.
    float currentLifetime = 0;
    /// Never hit.
    Ref<Rigidbody> shooterRigidbody;
    /// Without duplicates.
    std::vector<Ref<HealthComponent>> collateralHealths;
    Ref<Entity> currentTrailingVFX;
    /// Scaled game time of the last sample of `lastPos`.
    double lastPosUpdateTime = 0;
    /// Where the bullet was at most 0.1 s ago; knockback pushes away from it.
    Vec3 lastPos{0};
    /// When the bullet ends.
    Callbacks<> OnDestroyed;
};

class BulletComponentGroup final : public ComponentGroup<BulletComponentGroup, BulletComponent> {};

/// Flies bullets straight ahead every physics step, damages the first valid thing each hits and whatever stands in
/// its collateral trigger when it ends, by a hit or by age.
class BulletSystem final : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void Setup(BulletComponent& bullet);
    void Fly(BulletComponent& bullet, float deltaTime);
    bool IsIgnored(const BulletComponent& bullet, const Collider& other) const;
    HealthComponent* ValidHealth(const BulletComponent& bullet, const Collider& other) const;
    void OnHit(BulletComponent& bullet, Collider& other);
    void OnCollateralEnter(BulletComponent& bullet, Collider& other);
    void OnCollateralExit(BulletComponent& bullet, Collider& other);
    void Damage(BulletComponent& bullet, HealthComponent& health, int damage);
    void End(BulletComponent& bullet, HealthComponent* spared);
};

}  // namespace Kelvane
