/*
 * Loads an enemy's attack settings and returns its attack to idle at each spawn.
 */
#include "game/combat/enemies/enemy_attack.h"

#include "engine/content/fields.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void EnemyAttackComponent::Describe(Fields& fields) {
    DescribeTargetType(fields, "attackableType", attackableType);
    fields("attackPower", attackPower);
    fields("cooldownDuration", cooldownDuration);
    fields("autoRemoveAfterDistance", autoRemoveAfterDistance);
    fields("collider", collider);
}

void EnemyAttackComponent::ResetRuntimeData() {
    playerHealth = nullptr;
    canAttack = true;
    // An enemy can be removed with targets still in its trigger, and they must not be hit in its
    // next life.
    attackableHealths.clear();
    isStartAttacking = false;
    cooldown = 0;
    // EnemyAttackSystem::Setup adds its handlers again after this.
    OnAttackStarted.Clear();
    OnAttackStopped.Clear();
}

}  // namespace Kelvane
