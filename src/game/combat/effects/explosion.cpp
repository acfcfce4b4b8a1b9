/*
 * Names the explosive's design fields for loading, and empties the lists it gathers while in play,
 * which are deliberately not among those fields.
 */
#include "game/combat/effects/explosion.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "game/combat/effects/pfx_target.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void ExplosionComponent::Describe(Fields& fields) {
    // Goes through its own helper because the value is a combination of flags, such as enemy and
    // other together.
    DescribeTargetType(fields, "targetType", targetType);
    fields("attackPower", attackPower);
    fields("knockbackForce", knockbackForce);
    fields("isInitiallyColliderEnabled", isInitiallyColliderEnabled);
    fields("colliderProxy", colliderProxy);
    fields("explosionVFXTemplate", explosionVFXTemplate);
    fields("pfxTemplate", pfxTemplate);
    fields("spawnCountMax", spawnCountMax);
    fields("explosionSFX", explosionSFX);
}

// Leaves the trigger's collider as it is; the spawn handler sets that right afterwards.
void ExplosionComponent::ResetRuntimeData() {
    currentHealthsInCollider.clear();
    currentPFXTargetInCollider.clear();
}

}  // namespace Kelvane
