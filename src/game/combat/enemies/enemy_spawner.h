// Kinds of enemy, and the spawners that bring them out at their spawn points while the player is around. A spawner
// with a health of its own is a camp, which the player can destroy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class ColliderTriggerProxy;
class EnemyComponent;

/// One kind of enemy and the template that a spawn of it takes from the pool.
class Enemy final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& ID() const { return id; }
    const Template<EntityComponent>& EnemyTemplate() const { return enemyTemplate; }

    std::string id;  ///< Locked in the data editor.
    Template<EntityComponent> enemyTemplate;
};

class EnemySpawnerComponent final : public IComponent {
public:
    /// Nothing reads it.
    static constexpr float REMOVE_ENEMY_EC_AT_DISTANCE = 5.0f;

    /// A kind that may be spawned, and how often compared with the others.
    struct SpawnProperties {
        void Describe(Fields& fields);

        Enemy* EnemyType() const { return enemyType; }
        int Probability() const { return probability; }

        Enemy* enemyType = nullptr;
        int probability = 100;
    };

    /// A spawn point: enemies are parented to it while they grow in.
    struct SpawnPos {
        void Describe(Fields& fields);

        Ref<Transform> pos;
        /// Around the point; a point with the player inside is not used.
        Ref<ColliderTriggerProxy> colliderProxy;
        bool isPlayerInRegenerateCollider = false;
    };

    void Describe(Fields& fields) override;
    /// Active but not spawning, at the start of a batch, with no enemies of its own and no handlers.
    void ResetRuntimeData();

    /// At least one.
    std::vector<SpawnProperties> spawnProperties;
    /// Activates and starts spawning as soon as it is set up.
    bool isAutoStart = false;
    /// After a batch, starts the next instead of stopping.
    bool canSpawnIndefinitely = false;
    /// Spawns in a batch.
    int maxEnemyToSpawn = 10;
    /// Most of its enemies alive at once.
    int maxConcurrentEnemyCount = 5;
    /// Seconds from activation to the first spawn.
    float spawnInitialCooldownDuration = 1;
    /// Seconds between two spawns of a batch.
    float spawnCooldownDuration = 3;
    /// Seconds after the last spawn of a batch.
    float spawnCooldownDurationAfterLastEnemy = 0;
    /// A camp's bonus maximum health while it spawns; 0 or less: none.
    int upgradedMaxHealth = 5000;
    /// A kind of resource object that the spawned brains go for first.
    ResObjID* brainTarget = nullptr;
    SceneEvent sceneEvent_onStartedSpawning;
    /// Run when a request deactivates it.
    SceneEvent sceneEvent_onDeactivated;
    /// The player coming in starts spawning.
    Ref<ColliderTriggerProxy> startSpawningCollider;
    /// The player coming in stops spawning.
    Ref<ColliderTriggerProxy> stopSpawningCollider;
    Template<EntityComponent> startSpawningVFXTemplate;
    /// None: the spawner's own position.
    Ref<Transform> startSpawningVFXPos;
    /// Shuffled at every search for a free point.
    std::vector<std::shared_ptr<SpawnPos>> spawnPos;
    /// Scale of the point while an enemy grows in, at 0 to 1.
    Curve spawnAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Seconds of the growth.
    float spawnAnimationDuration = 0.5f;

    bool isActive = true;
    bool isSpawning = false;
    /// Seconds left before the first spawn.
    float spawnInitialCooldown = 1;
    /// Seconds left before the next spawn; goes on falling below 0 while spawning is held back.
    float spawnCooldown = 0;
    /// Spawns in the present batch.
    int currentSpawnedCount = 0;
    /// Reused while it lives.
    Ref<HealthComponent> cachedBrainTarget;
    /// Its enemies that are alive.
    std::vector<Ref<EnemyComponent>> spawnedEnemies;
    Callbacks<> OnSpawningStarted;
    Callbacks<> OnCurrentEnemyCountIsMax;
};

class EnemySpawnerComponentGroup final : public ComponentGroup<EnemySpawnerComponentGroup, EnemySpawnerComponent> {};

/// Runs the spawners: batches of enemies at free spawn points while spawning is on, each growing in at its point
/// before it sets off after the player; and, for a camp, the extra health it has while it spawns.
class EnemySpawnerSystem final : public AGameSystem, public IUpdateSystem {
public:
    using SpawnPos = EnemySpawnerComponent::SpawnPos;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Whether a spawn is due now, and where.
    static bool CanSpawn(EnemySpawnerComponent& component, SpawnPos*& point);
    /// Shuffles the points and takes the first without the player inside.
    static bool TryGetSpawnPosWithoutPlayer(EnemySpawnerComponent& component, SpawnPos*& point);
    /// A weighted draw; the first kind when every weight is 0.
    static const Template<EntityComponent>* GetRandomSpawnProperties(const EnemySpawnerComponent& component);

private:
    void Setup(EnemySpawnerComponent& component);
    void WireCamp(EnemySpawnerComponent& component, HealthComponent& health);
    static void DeactivateWithoutEvent(EnemySpawnerComponent& component);
    static void Activate(EnemySpawnerComponent& component);
    void StartSpawning(EnemySpawnerComponent& component);
    static void StopSpawning(EnemySpawnerComponent& component);
    static void Deactivate(EnemySpawnerComponent& component);
    void SpawnStartSpawnVFX(EnemySpawnerComponent& component);
    void RemoveEnemyFromAnySpawner(EnemyComponent& enemy);
    void ReduceCooldownThenSpawn(EnemySpawnerComponent& component, float deltaTime);
    void Spawn(EnemySpawnerComponent& component, SpawnPos& point);
    bool FindBrainTarget(EnemySpawnerComponent& component, HealthComponent*& target);
    void PlayAnimationSpawn(Transform& point, const Curve& curve, float duration, Action onFinished);
    /// The point lets its enemies go where they stand, and the one just grown in sets off after the player.
    void FinishSpawn(SpawnPos& point, Entity& enemy);
};

}  // namespace Kelvane
