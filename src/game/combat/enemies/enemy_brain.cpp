/*
 * Binds the brain's designed settings to named content fields, and puts its run-time state back to
 * those settings whenever its entity is spawned.
 */
#include "game/combat/enemies/enemy_brain.h"

#include "engine/content/fields.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

// The kinds of resource object are read where those kinds are known.
void EnemyBrainComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("attackDistance", attackDistance);
    fields("checkStuckCooldownDuration", checkStuckCooldownDuration);
    fields("checkStuckDistance", checkStuckDistance);
    fields("targetCollider", targetCollider);
    fields("targetableResObjIDs", targetableResObjIDs);
}

void EnemyBrainComponent::ResetRuntimeData() {
    autoTargetCooldown = AUTO_TARGET_COOLDOWN_DURATION;
    isActive = isInitiallyActive;
    checkStuckCooldown = checkStuckCooldownDuration;
    lastPos = Vec3(0);
    currentTarget = nullptr;
    // Setup adds the handlers again at every spawn, so a pooled enemy that kept its old ones would
    // answer each event twice.
    OnNewTargetDetected.Clear();
    OnStartAttack.Clear();
    ResetOtherRuntimeData();
}

}  // namespace Kelvane
