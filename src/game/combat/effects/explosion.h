// An explosive's trigger zone: it lists the healths and effect targets inside it, and when told to explode hurts
// and pushes the healths and decorates the targets.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/health/damage_types.h"

namespace Kelvane {

class ColliderTriggerProxy;

class ExplosionComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Nothing listed.
    void ResetRuntimeData();

    TargetType targetType = TargetType::Enemy | TargetType::Other;
    /// Damage to each listed health, without immunity.
    int attackPower = 20;
    /// Size of the horizontal knockback impulse.
    float knockbackForce = 100;
    bool isInitiallyColliderEnabled = false;
    Ref<ColliderTriggerProxy> colliderProxy;
    Template<EntityComponent> explosionVFXTemplate;
    /// Put on the listed effect targets.
    Template<EntityComponent> pfxTemplate;
    /// Anchors of each target that get an effect.
    int spawnCountMax = 3;
    Engine::AudioClip* explosionSFX = nullptr;

    /// Once per collider that came in: an entity with two colliders inside is listed twice.
    std::vector<Ref<HealthComponent>> currentHealthsInCollider;
    std::vector<Ref<PFXTargetComponent>> currentPFXTargetInCollider;
};

class ExplosionComponentGroup final : public ComponentGroup<ExplosionComponentGroup, ExplosionComponent> {};

/// Keeps each explosive's lists of what stands in its trigger, and on request damages, pushes and decorates it.
class ExplosionSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    static void Setup(ExplosionComponent& explosion);
    static void EnableCollider(ExplosionComponent& explosion);
    static void DisableCollider(ExplosionComponent& explosion);
    void Explode(ExplosionComponent& explosion);
    /// Horizontal, away from the explosive; smaller for what stands above or below it.
    static Vec3 Knockback(const ExplosionComponent& explosion, const HealthComponent& health);
};

}  // namespace Kelvane
