// Timed pickup spawners, which keep a set of scene points stocked with pickups: one new pickup a cooldown on a free
// point, and none while every point is taken.
#pragma once

#include <memory>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class ResDropSpawnerComponent final : public IComponent {
public:
    struct ResDropProperties {
        void Describe(Fields& fields);

        /// A pickup.
        Template<EntityComponent> dropTemplate;
        /// A weight among the spawner's templates.
        int probability = 1;
    };

    struct SpawnPos {
        explicit SpawnPos(Transform* point) : Point(point) {}

        Ref<Transform> Point;
        /// The pickup standing on the point; none while it is vacant.
        Ref<ResDropComponent> ResDrop;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    float initialCooldownDuration = 3;  ///< Seconds before the first spawn.
    float cooldownDuration = 6;         ///< Seconds between later spawns.
    std::vector<ResDropProperties> resDropTemplates;
    /// Its direct children are the spawn points.
    Ref<Transform> spawnPointParent;

    /// Whether the spawn points have been built.
    bool isInitialized = false;
    float initialCooldown = initialCooldownDuration;
    float cooldown = cooldownDuration;
    /// One a spawn point, in child order; shared, since the system points at them while they are filled.
    std::vector<std::shared_ptr<SpawnPos>> spawnPoints;

    /// A template drawn by weight; the first when every weight is 0, none without templates.
    const Template<EntityComponent>* GetRandomTemplate() const;
    bool HasVacantSpawnPoint() const;
    /// A vacant point drawn uniformly; null when every point is taken.
    SpawnPos* TryGetVacantSpawnPoint() const;
};

class ResDropSpawnerComponentGroup final
    : public ComponentGroup<ResDropSpawnerComponentGroup, ResDropSpawnerComponent> {};

/// Runs the spawners' clocks, fills a vacant point when one runs out, and frees a point when its pickup leaves play.
class ResDropSpawnerSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void ReduceInitialCooldown(ResDropSpawnerComponent& spawner, float deltaTime);
    void ReduceCooldownToSpawn(ResDropSpawnerComponent& spawner, float deltaTime);
    void Spawn(ResDropSpawnerComponent& spawner);
    void FreeSpawnPoint(Entity& removed);
};

}  // namespace Kelvane
