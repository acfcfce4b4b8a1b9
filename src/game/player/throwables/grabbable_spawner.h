// Spawners of throwables: each of a spawner's points is refilled with a random throwable of its list after a
// cooldown, while the player is away.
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

/// A kind of throwable that spawners offer.
class GrabbableItem final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string id;  ///< Locked in the data editor.
    Template<EntityComponent> grabbableTemplate;
};

class GrabbableSpawnerComponent final : public IComponent {
public:
    /// One point and the throwable that occupies it.
    struct SpawnPos {
        explicit SpawnPos(Transform& point) : Point(&point) {}

        Ref<Transform> Point;
        /// None: the point is vacant.
        Ref<GrabbableComponent> Grabbable;
    };

    /// A point whose throwable is farther than this is freed.
    static constexpr float REMOVE_GRABBABLE_AT_DISTANCE = 25;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        isPlayerInRegenerateCollider = false;
        spawnCooldown = spawnCooldownDuration;
    }

    /// Each equally likely.
    std::vector<GrabbableItem*> itemTypes;
    /// Fill every point when the spawner is spawned.
    bool isSpawnedFromStart = false;
    /// Seconds between spawns.
    float spawnCooldownDuration = 3;
    /// Its children are the spawn points.
    Ref<Transform> spawnPointParent;
    /// Nothing spawns while the player is inside.
    Ref<ColliderTriggerProxy> regenerateCollider;
    /// Scale of a point over the normalised time of its new throwable's appearance.
    Curve spawnAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Seconds of the appearance.
    float spawnAnimationDuration = 0.33f;

    /// The spawn points have been collected.
    bool isInitialized = false;
    /// One for each child of `spawnPointParent`, in child order; shared, so that a handler keeps its point.
    std::vector<std::shared_ptr<SpawnPos>> spawnPoints;
    /// Seconds to the next spawn.
    float spawnCooldown = 0;
    bool isPlayerInRegenerateCollider = false;
};

class GrabbableSpawnerComponentGroup final
    : public ComponentGroup<GrabbableSpawnerComponentGroup, GrabbableSpawnerComponent> {};

/// Refills the vacant points of every spawner after its cooldown while the player is away, and frees the points
/// whose throwables were carried off or went back to the pool.
class GrabbableSpawnerSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Setup(GrabbableSpawnerComponent& spawner);
    void ReduceCooldownToSpawn(GrabbableSpawnerComponent& spawner, float deltaTime);
    GrabbableSpawnerComponent::SpawnPos* TryGetVacantSpawnPoint(GrabbableSpawnerComponent& spawner) const;
    void Spawn(GrabbableSpawnerComponent& spawner);
    void RemoveGrabbableFromPointAtDistance(GrabbableSpawnerComponent& spawner);
    void PlayAnimationSpawn(Transform& point, const Curve& curve, float duration);
    void FreePointOf(GrabbableComponent& g);
};

}  // namespace Kelvane
