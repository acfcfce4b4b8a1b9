// Keeps every entity in the groups whose component types it carries, as the bus announces it and takes it away.
#pragma once

#include "framework/ecs/component_group.h"

namespace Zentho {

struct GameEvent;

/// An entity that is destroyed while it is a member leaves its groups by itself, so a slot never points at a dead
/// entity.
class EntityManager : public Referable {
public:
    /// Subscribes to the spawn and removal of entities, ahead of every system.
    explicit EntityManager(GameEvent& gameEvent);

    std::vector<ComponentChunk> componentChunks;
    int groupNumbers = 0;

    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    void OnDestroy();

    /// `T` is a concrete group class. Members that join during the walk wait for the next one.
    template <class T, class Visit>
    void Foreach(Visit&& visit) {
        ChunkOf<T>().template Iterate<T>(visit);
    }
    /// Members that join during the walk are visited in it.
    template <class T, class Visit>
    void Foreach(Visit&& visit, float deltaTime) {
        ChunkOf<T>().template Iterate<T>(visit, deltaTime);
    }
    template <class T, class Predicate>
    void ForeachIf(Predicate&& predicate) {
        ChunkOf<T>().template IterateIf<T>(predicate);
    }
    template <class T>
    Entity* GetFirst() {
        return ChunkOf<T>().GetFirstEntity();
    }
    template <class T>
    Entity* GetClosestEntityToPoint(const Vec3& position) {
        return ChunkOf<T>().GetClosestEntityToPoint(position);
    }
    template <class T>
    std::vector<Entity*> GetEntitiesCloseToPoint(const Vec3& position, float distance) {
        return ChunkOf<T>().GetEntityCloseToPoint(position, distance);
    }
    template <class T>
    int GetEntityNumbers() {
        return ChunkOf<T>().GetEntityNumbers();
    }

private:
    template <class T>
    ComponentChunk& ChunkOf() {
        return componentChunks[ECSDefinition::GetComponentGroupIDSlot<T>()];
    }
};

}  // namespace Zentho
