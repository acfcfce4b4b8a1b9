// Answers spawn requests with entities made from templates, reusing the inactive instances of earlier spawns, and
// deactivates the object of every removed entity, which is what returns an instance to the pool.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/game_system.h"

namespace Zentho {

class PoolSystem final : public AGameSystem {
public:
    /// For each template, its instances in order of creation. They live as long as the scene; one that was
    /// destroyed all the same is forgotten.
    std::unordered_map<const TemplateAsset*, std::vector<Ref<EntityComponent>>> pool;

    void SetupEvents() override;

    /// The entity of an inactive instance, now active, or of a new one; null without a template. The caller places
    /// it and announces it. A reused instance keeps the run-time values of its last use.
    Entity* OnSpawnEntityFromPool(const Template<EntityComponent>& entityTemplate);
    void OnRemovedEntity(Entity& entity);
};

}  // namespace Zentho
