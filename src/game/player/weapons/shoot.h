// The gun: with a gun the character aims at the closest target in its detection trigger and fires a bullet from
// the muzzle every cooldown, while the line of fire is clear and the ammunition can be paid.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/layers.h"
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

class ShootComponent final : public IComponent {
public:
    /// Seconds of failed attempts between two "NO AMMO" pop-ups.
    static constexpr float NO_BULLET_POPUP_COOLDOWN_DURATION = 3.0f;
    /// Seconds of failed attempts after a successful shot before the first pop-up.
    static constexpr float NO_BULLET_POPUP_COOLDOWN_DURATION_MINIMAL = 0.5f;
    /// Of the pop-up's text.
    static constexpr Color COLOR_YELLOW{1, 1, 0.15f, 1};

    void Describe(Fields& fields) override;
    /// Takes the owner's rigid body, which bullets ignore.
    void ResetRuntimeData();

    bool isInitiallyActive = true;
    /// Seconds between shot attempts; the gun's value replaces it.
    float shootCooldownDuration = 0.33f;
    /// Seconds between re-picks of the target.
    float updateCurrentTargetCooldownDuration = 0.1f;
    /// A re-pick switches only to a target farther than this from the current one, world units.
    float updateCurrentTargetMinDistance = 1;
    /// Candidates farther than this from the detection trigger are dropped, world units.
    float tooFarDistance = 12;
    /// What the line-of-fire ray can hit.
    LayerMask raycastMask;
    /// Resource objects whose kind carries one of these tags are not targets.
    std::vector<ResObjTag*> excludeAttackResObjTags;
    /// Paid per shot; empty shots are free. The gun's value replaces it.
    std::vector<ResCount> resBullets;
    /// The detection trigger.
    Ref<ColliderTriggerProxy> colliderTrigger;
    /// The gun's value replaces it.
    Template<EntityComponent> bulletTemplate;
    /// The muzzle; the gun's value replaces it.
    Ref<Transform> bulletSpawnPos;

    Ref<Rigidbody> rigidBody;
    /// The gun is the current weapon.
    bool isActive = false;
    /// A target is being aimed at.
    bool hasStartedShooting = false;
    /// Seconds to the next shot attempt.
    float shootCooldown = 0;
    /// Seconds to the next re-pick.
    float updateCurrentTargetCooldown = 0;
    Ref<HealthComponent> currentTargetHealth;
    /// Candidates inside the trigger; a health appears once for each of its colliders inside.
    std::vector<Ref<HealthComponent>> possibleTargets;
    /// Seconds of failed attempts before the next "NO AMMO" pop-up.
    float noBulletPopUpCooldown = 0;
    Callbacks<> OnStartShooting;
    Callbacks<> OnShot;
    Callbacks<> OnStopShooting;
    /// The aim point.
    Callbacks<Vec3> OnSetSpineAim;
    Callbacks<> OnDisableSpineAim;
    /// Whether the melee is attacking; none is no.
    Query<bool> IsCloseAttacking;
    /// Whether the inventory holds every listed count; none is no.
    Query<bool, const std::vector<ResCount>&> HasEnoughResBullet;
    /// Pays one listed count from the inventory.
    Callbacks<const ResCount&> OnReduceResBullet;
};

/// On a gun model: what the gun puts into the player's gun when it is worn.
class ShootWeaponComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Transform> hitVFXPos;
    Ref<Transform> bulletSpawnPos;
    Template<EntityComponent> bulletTemplate;
    /// Seconds between shot attempts.
    float shootCooldownDuration = 0.1f;
    std::vector<ResCount> resBullets;
};

class ShootComponentGroup final : public ComponentGroup<ShootComponentGroup, ShootComponent> {};

/// Aims the active gun at the closest candidate in its detection trigger and fires a paid bullet every cooldown
/// while the line of fire is clear; says "NO AMMO" now and then while it cannot pay.
class ShootSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Where the gun aims at a health: half the height of its bar anchor above its feet, else one unit up.
    static Vec3 AimPoint(const HealthComponent& health);

private:
    void Setup(ShootComponent& component);
    void LinkAnimation(ShootComponent& component);
    void LinkInventory(ShootComponent& component);
    void Activate(ShootComponent& component);
    void Deactivate(ShootComponent& component);

    void OnTriggerEnter(ShootComponent& component, Collider& other);
    void OnTriggerExit(ShootComponent& component, Collider& other);
    void HandleTargets(ShootComponent& component, float deltaTime);
    void DropCandidates(ShootComponent& component);
    void ChooseTarget(ShootComponent& component, float deltaTime);
    HealthComponent* ClosestCandidate(const ShootComponent& component) const;
    void StartShooting(ShootComponent& component, HealthComponent& target);
    void StopShooting(ShootComponent& component);

    void Update(ShootComponent& component, float deltaTime);
    void TryShoot(ShootComponent& component);
    bool IsLineOfFireClear(const ShootComponent& component, const Vec3& direction) const;
    bool TryPay(ShootComponent& component);
    void SpawnBullet(ShootComponent& component, const Vec3& direction);
    void ComplainAboutAmmunition(ShootComponent& component);
};

}  // namespace Kelvane
