/*
 * Runs each spawner on two clocks, a first wait and then a repeating cooldown, and asks for a
 * pickup through the OnDropRes event rather than creating one itself. The returned pickup is
 * stored in a spawn point, which marks that point as taken. The mark is lifted when
 * OnRemovedEntity reports the same pickup, so a collected pickup holds its point until its flight
 * into the collector has ended.
 */
#include "game/economy/harvest/pickup_spawners.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/economy/harvest/pickups.h"

namespace Kelvane {

void ResDropSpawnerComponent::ResDropProperties::Describe(Fields& fields) {
    fields("dropTemplate", dropTemplate);
    fields("probability", probability);
}

void ResDropSpawnerComponent::Describe(Fields& fields) {
    fields("initialCooldownDuration", initialCooldownDuration);
    fields("cooldownDuration", cooldownDuration);
    fields("resDropTemplates", resDropTemplates);
    fields("spawnPointParent", spawnPointParent);
}

void ResDropSpawnerComponent::ResetRuntimeData() {
    // The points are built on the first reset alone; a later one would otherwise append the same
    // children again. Without a parent the list stays empty and the spawner never finds a vacant
    // point.
    if (!isInitialized) {
        if (spawnPointParent) {
            for (int i = 0; i < spawnPointParent->ChildCount(); ++i)
                spawnPoints.push_back(std::make_shared<SpawnPos>(&spawnPointParent->Child(i)));
        }
        isInitialized = true;
    }
    initialCooldown = initialCooldownDuration;
    cooldown = cooldownDuration;
}

const Template<EntityComponent>* ResDropSpawnerComponent::GetRandomTemplate() const {
    if (resDropTemplates.empty()) return nullptr;
    int total = 0;
    for (const auto& entry : resDropTemplates) total += entry.probability;
    // The draw relies on an upper bound that is not included. With weights 1 and 3 the total is 4:
    // draw 0 takes the first entry, as 1 > 0, and draws 1 to 3 take the second.
    const int draw = total > 0 ? Random::Range(0, total) : 0;
    int reached = 0;
    for (const auto& entry : resDropTemplates) {
        reached += entry.probability;
        if (reached > draw) return &entry.dropTemplate;
    }
    return &resDropTemplates.front().dropTemplate;
}

bool ResDropSpawnerComponent::HasVacantSpawnPoint() const {
    return std::ranges::any_of(spawnPoints, [](const auto& point) { return !point->ResDrop; });
}

ResDropSpawnerComponent::SpawnPos* ResDropSpawnerComponent::TryGetVacantSpawnPoint() const {
    std::vector<SpawnPos*> vacant;
    for (const auto& point : spawnPoints) {
        if (!point->ResDrop) vacant.push_back(point.get());
    }
    return vacant.empty() ? nullptr : vacant[Random::Range(0, static_cast<int>(vacant.size()))];
}

void ResDropSpawnerSystem::SetupEvents() {
    OnSpawned<ResDropSpawnerComponent>([](ResDropSpawnerComponent& spawner) { spawner.ResetRuntimeData(); });
    gameEvent->OnRemovedEntity.Add(this, &ResDropSpawnerSystem::FreeSpawnPoint);
}

void ResDropSpawnerSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResDropSpawnerComponentGroup>([this, deltaTime](auto& group) {
        // In the frame the first wait ends, the cooldown already begins to run: with 3 and 6
        // seconds, pickups come at about 3 and 9 seconds if a point is vacant.
        ReduceInitialCooldown(*group.data1, deltaTime);
        ReduceCooldownToSpawn(*group.data1, deltaTime);
    });
}

void ResDropSpawnerSystem::ReduceInitialCooldown(ResDropSpawnerComponent& spawner, float deltaTime) {
    if (spawner.initialCooldown <= 0) return;
    spawner.initialCooldown -= deltaTime;
    if (spawner.initialCooldown <= 0) Spawn(spawner);
}

// The clock stands still while every point is taken.
void ResDropSpawnerSystem::ReduceCooldownToSpawn(ResDropSpawnerComponent& spawner, float deltaTime) {
    if (spawner.initialCooldown > 0 || !spawner.HasVacantSpawnPoint()) return;
    spawner.cooldown -= deltaTime;
    if (spawner.cooldown <= 0) Spawn(spawner);
}

void ResDropSpawnerSystem::Spawn(ResDropSpawnerComponent& spawner) {
    ResDropSpawnerComponent::SpawnPos* point = spawner.TryGetVacantSpawnPoint();
    const Template<EntityComponent>* dropTemplate = spawner.GetRandomTemplate();
    // Leaves before the cooldown is restarted, so a spawner whose cooldown has run out tries again
    // on the next frame.
    if (!point || !point->Point || !dropTemplate) return;
    if (gameEvent->OnDropRes) {
        const Vec3 at = point->Point->Position();
        point->ResDrop = gameEvent->OnDropRes(*dropTemplate, at, at);
    }
    spawner.cooldown = spawner.cooldownDuration;
}

void ResDropSpawnerSystem::FreeSpawnPoint(Entity& removed) {
    ResDropComponent* pickup = removed.GetComponent<ResDropComponent>();
    if (!pickup) return;
    entityManager->ForeachIf<ResDropSpawnerComponentGroup>([pickup](auto& group) {
        for (const auto& point : group.data1->spawnPoints) {
            if (point->ResDrop.Get() != pickup) continue;
            point->ResDrop = nullptr;
            // A pickup stands on one point at most, so the walk ends at the first match.
            return false;
        }
        return true;
    });
}

}  // namespace Kelvane
