/*
 * Keeps spawn points stocked with throwables. A spawner's first spawn collects its points; after
 * that, each update runs the cooldown and then frees points whose throwable is too far away. A
 * point's Grabbable reference is the shared state: Spawn sets it, while distance or the removal of
 * the entity clears it, and an empty one makes the point eligible again. Trigger events on the
 * regenerate collider pause the cooldown while the player is inside.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "framework/systems/event_invoker.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"
#include "game/player/throwables/grabbable.h"
#include "game/player/throwables/grabbable_spawner.h"
#include "utility/generic/list_utility.h"

namespace Kelvane {

void GrabbableSpawnerSystem::SetupEvents() {
    OnSpawned<GrabbableSpawnerComponent>([this](GrabbableSpawnerComponent& spawner) {
        spawner.ResetRuntimeData();
        Setup(spawner);
    });
    gameEvent->OnRemovedEntity.Add([this](Entity& entity) {
        // A pooled throwable can be handed out again elsewhere, so its old point must let go of it
        // now, or it would stay occupied by an object it no longer holds.
        if (GrabbableComponent* g = entity.GetComponent<GrabbableComponent>()) FreePointOf(*g);
    });
}

void GrabbableSpawnerSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<GrabbableSpawnerComponentGroup>([this, deltaTime](GrabbableSpawnerComponentGroup& member) {
        ReduceCooldownToSpawn(*member.data1, deltaTime);
        RemoveGrabbableFromPointAtDistance(*member.data1);
    });
}

void GrabbableSpawnerSystem::Setup(GrabbableSpawnerComponent& spawner) {
    // Points are collected once; a spawner that is spawned again keeps them, together with the
    // throwables they still hold.
    if (!spawner.isInitialized && spawner.spawnPointParent) {
        spawner.isInitialized = true;
        Transform& parent = *spawner.spawnPointParent;
        for (int i = 0; i < parent.ChildCount(); ++i)
            spawner.spawnPoints.push_back(std::make_shared<GrabbableSpawnerComponent::SpawnPos>(parent.Child(i)));
    }
    if (ColliderTriggerProxy* trigger = spawner.regenerateCollider) {
        // A repeated spawn would otherwise add a second pair of handlers.
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add([&spawner](Collider& other) {
            if (ResolveComponent<PlayerComponent>(other)) spawner.isPlayerInRegenerateCollider = true;
        });
        trigger->OnTriggerExitEvent.Add([&spawner](Collider& other) {
            if (ResolveComponent<PlayerComponent>(other)) spawner.isPlayerInRegenerateCollider = false;
        });
    }
    if (!spawner.isSpawnedFromStart) return;
    // Each pass fills the first vacant point, not point i; passes left over when all are taken do
    // nothing.
    for (size_t i = 0; i < spawner.spawnPoints.size(); ++i) Spawn(spawner);
}

void GrabbableSpawnerSystem::ReduceCooldownToSpawn(GrabbableSpawnerComponent& spawner, float deltaTime) {
    // The cooldown stands still, rather than restarting, while the player is inside or no point is
    // vacant.
    if (spawner.isPlayerInRegenerateCollider || !TryGetVacantSpawnPoint(spawner)) return;
    spawner.spawnCooldown -= deltaTime;
    // One point is filled per cooldown: at 3 seconds, three vacant points take about 9. A spawn
    // that fails leaves the cooldown at or below zero, so it is tried again at the next update.
    if (spawner.spawnCooldown <= 0) Spawn(spawner);
}

GrabbableSpawnerComponent::SpawnPos* GrabbableSpawnerSystem::TryGetVacantSpawnPoint(
    GrabbableSpawnerComponent& spawner) const {
    const auto vacant = std::ranges::find_if(spawner.spawnPoints, [](const auto& point) { return !point->Grabbable; });
    return vacant == spawner.spawnPoints.end() ? nullptr : vacant->get();
}

void GrabbableSpawnerSystem::Spawn(GrabbableSpawnerComponent& spawner) {
    GrabbableSpawnerComponent::SpawnPos* point = TryGetVacantSpawnPoint(spawner);
    GrabbableItem* item = Morvik::GenericUti::ListUtility::GetRandom(spawner.itemTypes);
    if (!point || !point->Point || !item) return;
    Entity* spawned = gameEvent->OnSpawnEntityFromPool(item->grabbableTemplate);
    GrabbableComponent* g = spawned ? spawned->GetComponent<GrabbableComponent>() : nullptr;
    if (!g) return;
    point->Grabbable = g;
    Transform& transform = *spawned->transform;
    transform.SetParent(point->Point, false);
    transform.SetPosition(point->Point->Position());
    // The pose is set before the spawn is announced, so spawn handlers find the throwable already
    // at its point.
    transform.SetRotation(point->Point->Rotation());
    spawner.spawnCooldown = spawner.spawnCooldownDuration;
    gameEvent->OnSpawnedEntity(*spawned);
    // Only the point is scaled, so the throwable's own local scale, which its reset remembers and
    // its wear changes, is not disturbed.
    PlayAnimationSpawn(*point->Point, spawner.spawnAnimationCurve, spawner.spawnAnimationDuration);
}

/// A throwable carried far off stays in play; its point is free for a new one.
void GrabbableSpawnerSystem::RemoveGrabbableFromPointAtDistance(GrabbableSpawnerComponent& spawner) {
    for (const auto& point : spawner.spawnPoints) {
        if (!point->Grabbable || !point->Point) continue;
        const float distance = glm::distance(point->Grabbable->owner->transform->Position(), point->Point->Position());
        // At exactly 25 units the point is still occupied.
        if (distance > GrabbableSpawnerComponent::REMOVE_GRABBABLE_AT_DISTANCE) point->Grabbable = nullptr;
    }
}

/// The point grows from the curve's first value to full size, and its new throwable with it.
void GrabbableSpawnerSystem::PlayAnimationSpawn(Transform& point, const Curve& curve, float duration) {
    point.SetLocalScale(curve.Evaluate(0));
    // Shared by the step and the condition below, which must see the same elapsed time after this
    // call has returned; the curve is copied for the same reason.
    auto time = std::make_shared<float>(0.0f);
    Ref<Transform> grown = &point;
    gameEvent->OnUpdateInvoke(std::make_shared<EventInvokerSystem::UpdateEvent>(
        [time, grown, curve, duration](float deltaTime) {
            *time += deltaTime;
            // A duration of zero takes the curve's end value instead of dividing by zero. The
            // reference is checked because the point may be gone before the animation ends.
            if (grown) grown->SetLocalScale(curve.Evaluate(duration > 0 ? *time / duration : 1));
        },
        [time, duration] { return *time < duration; },
        [grown] {
            if (grown) grown->SetLocalScale(1);
        }));
}

void GrabbableSpawnerSystem::FreePointOf(GrabbableComponent& g) {
    bool freed = false;
    entityManager->Foreach<GrabbableSpawnerComponentGroup>([&](GrabbableSpawnerComponentGroup& member) {
        // Returning from the callback does not end the walk over the spawners, so the flag skips
        // the rest. One match is enough, as a throwable is assigned to a single point when it
        // spawns.
        if (freed) return;
        for (const auto& point : member.data1->spawnPoints) {
            if (point->Grabbable.Get() != &g) continue;
            point->Grabbable = nullptr;
            freed = true;
            return;
        }
    });
}

}  // namespace Kelvane
