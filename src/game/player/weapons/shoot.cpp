/*
 * Maps the tunable values of the player's gun and of gun models to named fields, and returns the
 * player's gun to its starting state at a reset.
 */
#include "game/player/weapons/shoot.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void ShootComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("shootCooldownDuration", shootCooldownDuration);
    fields("updateCurrentTargetCooldownDuration", updateCurrentTargetCooldownDuration);
    fields("updateCurrentTargetMinDistance", updateCurrentTargetMinDistance);
    fields("tooFarDistance", tooFarDistance);
    fields("raycastMask", raycastMask);
    fields("excludeAttackResObjTags", excludeAttackResObjTags);
    fields("resBullets", resBullets);
    fields("colliderTrigger", colliderTrigger);
    fields("bulletTemplate", bulletTemplate);
    fields("bulletSpawnPos", bulletSpawnPos);
}

void ShootComponent::ResetRuntimeData() {
    rigidBody = owner->sceneObject->GetBehaviour<Rigidbody>();
    currentTargetHealth = nullptr;
    hasStartedShooting = false;
    isActive = isInitiallyActive;
    // Zero cooldowns mean that neither the first target pick nor the first shot attempt has to
    // wait.
    shootCooldown = 0;
    updateCurrentTargetCooldown = 0;
    possibleTargets.clear();
    noBulletPopUpCooldown = 0;
    // Drops every link to other components, so they have to be linked again after a reset. Until
    // then the two queries have no handler and answer no, which for HasEnoughResBullet means that
    // listed ammunition counts as missing.
    OnStartShooting.Clear();
    OnShot.Clear();
    OnStopShooting.Clear();
    OnSetSpineAim.Clear();
    OnDisableSpineAim.Clear();
    IsCloseAttacking.Clear();
    HasEnoughResBullet.Clear();
    OnReduceResBullet.Clear();
}

// All but hitVFXPos share their names with fields of ShootComponent, whose values they replace
// when the gun is worn.
void ShootWeaponComponent::Describe(Fields& fields) {
    fields("hitVFXPos", hitVFXPos);
    fields("bulletSpawnPos", bulletSpawnPos);
    fields("bulletTemplate", bulletTemplate);
    fields("shootCooldownDuration", shootCooldownDuration);
    fields("resBullets", resBullets);
}

}  // namespace Kelvane
