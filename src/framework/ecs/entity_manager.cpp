/*
 * Builds one chunk for each registered group type and passes every spawned or removed entity to
 * all of them.
 */
#include "framework/ecs/entity_manager.h"

#include "framework/game_event.h"

namespace Zentho {

EntityManager::EntityManager(GameEvent& gameEvent) {
    std::vector<std::unique_ptr<ComponentGroup<>>> prototypes = ECSDefinition::Get().CreateGroupPrototypes();
    componentChunks.reserve(prototypes.size());
    for (size_t slot = 0; slot < prototypes.size(); ++slot) {
        // The chunk's position must equal its group's slot, because ChunkOf indexes this vector
        // with the number that Init assigned.
        componentChunks.emplace_back(std::move(prototypes[slot]), static_cast<int>(slot));
    }
    groupNumbers = static_cast<int>(componentChunks.size());
    gameEvent.OnSpawnedEntity.Add(this, &EntityManager::AddEntity);
    gameEvent.OnRemovedEntity.Add(this, &EntityManager::RemoveEntity);
}

void EntityManager::AddEntity(Entity& entity) {
    // Lets the entity's destructor find this manager and leave its chunks.
    entity.manager = this;
    for (ComponentChunk& chunk : componentChunks) chunk.AddEntity(entity);
}

void EntityManager::RemoveEntity(Entity& entity) {
    // The entity's manager stays set, so its destructor calls this again later.
    for (ComponentChunk& chunk : componentChunks) chunk.RemoveEntity(entity);
}

void EntityManager::OnDestroy() {
    for (ComponentChunk& chunk : componentChunks) chunk.OnDestroy();
}

}  // namespace Zentho
