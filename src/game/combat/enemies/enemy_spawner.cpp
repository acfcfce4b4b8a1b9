/*
 * Names the content fields of enemy kinds, spawn entries, spawn points and spawners, checks some
 * that spawning depends on, and resets a spawner's run-time state. The reset copies from the
 * designed values and never changes them, so it can be repeated with each spawn of the spawner.
 */
#include "game/combat/enemies/enemy_spawner.h"

#include "engine/content/fields.h"
#include "framework/ecs/entity.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

// A spawner can only spawn what it can count as one of its enemies.
void Enemy::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields.Required("enemyTemplate", enemyTemplate);
    EnemyComponent* enemy = nullptr;
    // An empty template passes here, since the Required line above deals with it; this check
    // concerns only a template that is present but has no EnemyComponent.
    fields.Check(!enemyTemplate || enemyTemplate->TryGetComponentRaw(enemy), "enemyTemplate",
                 "is no enemy: its entity needs an EnemyComponent");
}

void EnemySpawnerComponent::SpawnProperties::Describe(Fields& fields) {
    fields.Required("enemyType", enemyType);
    fields("probability", probability);
}

void EnemySpawnerComponent::SpawnPos::Describe(Fields& fields) {
    fields("pos", pos);
    fields("colliderProxy", colliderProxy);
}

// The brain target's kind is read where the kinds of resource object are known.
void EnemySpawnerComponent::Describe(Fields& fields) {
    fields("spawnProperties", spawnProperties);
    fields.Check(!spawnProperties.empty(), "spawnProperties", "needs at least one kind of enemy to spawn");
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
    // Setup decides afterwards whether to start, from isAutoStart and from the camp's health.
    isSpawning = false;
    spawnInitialCooldown = spawnInitialCooldownDuration;
    // Starts spent, so the first spawn waits for the initial cooldown alone.
    spawnCooldown = 0;
    currentSpawnedCount = 0;
    spawnedEnemies.clear();
    // Setup wires a camp's health to these two again, and leftover handlers would set the bonus
    // health twice.
    OnSpawningStarted.Clear();
    OnCurrentEnemyCountIsMax.Clear();
}

}  // namespace Kelvane
