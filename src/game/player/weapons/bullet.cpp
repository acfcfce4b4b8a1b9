/*
 * Maps a bullet's tunable values to named fields and wipes the state of its previous flight when
 * it is reused from the pool.
 */
#include "game/player/weapons/bullet.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void BulletComponent::Describe(Fields& fields) {
    DescribeTargetType(fields, "targetType", targetType);
    fields("moveSpeed", moveSpeed);
    fields("lifetime", lifetime);
    fields("damage", damage);
    fields("collateralDamage", collateralDamage);
    fields("excludeAttackResObjTags", excludeAttackResObjTags);
    fields("knockBackForce", knockBackForce);
    fields("rb", rb);
    fields("colliderTrigger", colliderTrigger);
    fields("collateralColliderTrigger", collateralColliderTrigger);
    fields("hitVFXTemplate", hitVFXTemplate);
    fields("trailingVFXTemplate", trailingVFXTemplate);
}

void BulletComponent::ResetRuntimeData() {
    // A shooter assigned before this reset is lost, so it has to be set after the spawn.
    shooterRigidbody = nullptr;
    currentLifetime = 0;
    collateralHealths.clear();
    currentTrailingVFX = nullptr;
    lastPosUpdateTime = 0;
    lastPos = owner->transform->Position();
    // Setup adds its handler anew at each spawn; without this they would pile up on a reused
    // bullet.
    OnDestroyed.Clear();
}

}  // namespace Kelvane
