/*
 * Hands out an inactive instance of the requested template, or makes a new one when all of them
 * are in use. There is no separate list of free instances: the object's own active flag is the
 * mark, so deactivating an instance by whatever means makes it available again.
 */
#include "framework/systems/pool.h"

#include "engine/core/log.h"

namespace Zentho {

void PoolSystem::SetupEvents() {
    gameEvent->OnSpawnEntityFromPool.Provide(this, &PoolSystem::OnSpawnEntityFromPool);
    gameEvent->OnRemovedEntity.Add(this, &PoolSystem::OnRemovedEntity);
}

Entity* PoolSystem::OnSpawnEntityFromPool(const Template<EntityComponent>& entityTemplate) {
    if (!entityTemplate) {
        Log::Info("No template is assigned for spawning from the pool.");
        return nullptr;
    }
    std::vector<Ref<EntityComponent>>& instances = pool[entityTemplate.GetAsset()];
    // Drops the destroyed instances first, since the loop below dereferences every entry.
    std::erase_if(instances, [](const Ref<EntityComponent>& instance) { return !instance; });
    for (const Ref<EntityComponent>& instance : instances) {
        if (instance->Object().IsActiveSelf()) continue;
        instance->Object().SetActive(true);
        return &instance->ToEntity();
    }
    EntityComponent& created = entityTemplate.Instantiate();
    instances.emplace_back(&created);
    return &created.ToEntity();
}

void PoolSystem::OnRemovedEntity(Entity& entity) {
    entity.sceneObject->SetActive(false);
}

}  // namespace Zentho
