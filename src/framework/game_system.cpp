/*
 * Turns a request to the pool into a placed entity that the bus then announces.
 */
#include "framework/game_system.h"

#include "engine/scene/transform.h"

namespace Zentho {

Entity* AGameSystem::SpawnFromPool(const Template<EntityComponent>& entityTemplate, const Vec3& position,
                                   const Quat& rotation, Transform* parent) {
    Entity* entity = gameEvent->OnSpawnEntityFromPool(entityTemplate);
    if (!entity) return nullptr;
    entity->transform->SetParent(parent);
    entity->transform->SetPosition(position);
    entity->transform->SetRotation(rotation);
    // Announced last, so that handlers added through `OnSpawned` find the parent and pose already
    // set.
    gameEvent->OnSpawnedEntity(*entity);
    return entity;
}

}  // namespace Zentho
