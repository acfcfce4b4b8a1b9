#include "game/combat/enemies/enemy_spawner.h"

#include "engine/content/fields.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void Enemy::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("enemyTemplate", enemyTemplate);
}

void EnemySpawnerComponent::SpawnProperties::Describe(Fields& fields) {
    fields("enemyType", enemyType);
    fields("probability", probability);
}

void EnemySpawnerComponent::SpawnPos::Describe(Fields& fields) {
    fields("pos", pos);
    fields("colliderProxy", colliderProxy);
}

// The brain target's kind is read where the kinds of resource object are known.
void EnemySpawnerComponent::Describe(Fields& fields) {
    fields("spawnProperties", spawnProperties);
    fields("isAutoStart", isAutoStart);
    fields("canSpawnIndefinitely", canSpawnIndefinitely);
    fields("maxEnemyToSpawn", maxEnemyToSpawn);
    fields("maxConcurrentEnemyCount", maxConcurrentEnemyCount);
    fields("spawnInitialCooldownDuration", spawnInitialCooldownDuration);
    fields("spawnCooldownDuration", spawnCooldownDuration);
    fields("spawnCooldownDurationAfterLastEnemy", spawnCooldownDurationAfterLastEnemy);
    fields("upgradedMaxHealth", upgradedMaxHealth);
    fields("brainTarget", brainTarget);
    fields("sceneEvent_onStartedSpawning", sceneEvent_onStartedSpawning);
    fields("sceneEvent_onDeactivated", sceneEvent_onDeactivated);
    fields("startSpawningCollider", startSpawningCollider);
    fields("stopSpawningCollider", stopSpawningCollider);
    fields("startSpawningVFXTemplate", startSpawningVFXTemplate);
    fields("startSpawningVFXPos", startSpawningVFXPos);
    fields("spawnPos", spawnPos);
    fields("spawnAnimationCurve", spawnAnimationCurve);
    fields("spawnAnimationDuration", spawnAnimationDuration);
}

void EnemySpawnerComponent::ResetRuntimeData() {
    cachedBrainTarget = nullptr;
    isActive = true;
    isSpawning = false;
    spawnInitialCooldown = spawnInitialCooldownDuration;
    spawnCooldown = 0;
    currentSpawnedCount = 0;
    spawnedEnemies.clear();
    OnSpawningStarted.Clear();
    OnCurrentEnemyCountIsMax.Clear();
}

}  // namespace Kelvane
