/*
 * Keeps the slots of one group type in step with the entities that join and leave. AddEntity
 * reuses the slot freed last or clones the model into a new one, and stores the index in the
 * entity's groupIds. RemoveEntity only marks the slot as free, so indices stay valid during a
 * walk. The queries skip free slots, whose entity pointer is stale.
 */
#include "framework/ecs/component_group.h"

#include "engine/scene/transform.h"

namespace Zentho {
namespace {

/// Whether the entity occupies an active slot of the chunk.
bool Occupies(const ComponentChunk& chunk, const Entity& entity) {
    // The index stays in the entity after removal and may by then belong to another member's slot,
    // hence the checks on the flag and the entity below.
    const int index = entity.groupIds[chunk.groupSlotID];
    if (index < 0 || index >= static_cast<int>(chunk.groups.size())) return false;
    const ComponentGroup<>& group = *chunk.groups[index];
    return group.isActivated && group.entity == &entity;
}

float SquaredDistance(const Entity& entity, const Vec3& position) {
    const Vec3 offset = entity.transform->Position() - position;
    return glm::dot(offset, offset);
}

}  // namespace

// The bits are read before the prototype is moved away, which relies on `bits` being declared
// ahead of `model`.
ComponentChunk::ComponentChunk(std::unique_ptr<ComponentGroup<>> prototype, int slot)
    : groupSlotID(slot), bits(prototype->GetTargetBits()), model(std::move(prototype)) {}

void ComponentChunk::AddEntity(Entity& entity) {
    if (!IsTarget(entity) || Occupies(*this, entity)) return;
    if (bannedIndex.empty()) {
        auto group = model->CloneModel(entity);
        group->entity = &entity;
        entity.groupIds[groupSlotID] = static_cast<int>(groups.size());
        groups.push_back(std::move(group));
        return;
    }
    // If slots 0 and then 2 were freed, the next entity gets 2 and the one after it 0.
    const int index = bannedIndex.back();
    bannedIndex.pop_back();
    ComponentGroup<>& group = *groups[index];
    group.entity = &entity;
    entity.groupIds[groupSlotID] = index;
    group.isActivated = true;
    // Replaces the previous member's component pointers, which are still in the slot.
    group.Init(entity);
}

// The entity must still carry the component type here; one that no longer passes IsTarget keeps
// its slot.
void ComponentChunk::RemoveEntity(Entity& entity) {
    if (!IsTarget(entity) || !Occupies(*this, entity)) return;
    const int index = entity.groupIds[groupSlotID];
    groups[index]->isActivated = false;
    bannedIndex.push_back(index);
}

std::vector<Entity*> ComponentChunk::GetEntityCloseToPoint(const Vec3& position, float distance) const {
    std::vector<Entity*> close;
    for (const auto& group : groups) {
        if (group->isActivated && SquaredDistance(*group->entity, position) <= distance * distance) {
            close.push_back(group->entity);
        }
    }
    return close;
}

Entity* ComponentChunk::GetClosestEntityToPoint(const Vec3& position) const {
    Entity* closest = nullptr;
    float best = 0;
    for (const auto& group : groups) {
        if (!group->isActivated) continue;
        const float squared = SquaredDistance(*group->entity, position);
        // `best` means nothing until a first member is found, hence the test of `closest`.
        if (!closest || squared < best) {
            closest = group->entity;
            best = squared;
        }
    }
    return closest;
}

// Goes by slot and not by time of joining, as a newcomer may have taken over a low slot.
Entity* ComponentChunk::GetFirstEntity() const {
    for (const auto& group : groups) {
        if (group->isActivated) return group->entity;
    }
    return nullptr;
}

}  // namespace Zentho
