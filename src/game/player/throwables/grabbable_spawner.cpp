/*
 * Names the authored fields of a throwable kind and of a spawner.
 */
#include "game/player/throwables/grabbable_spawner.h"

#include "engine/content/fields.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void GrabbableItem::Describe(Fields& fields) {
    fields("id", id);
    fields("grabbableTemplate", grabbableTemplate);
}

void GrabbableSpawnerComponent::Describe(Fields& fields) {
    // The spawn points, the running cooldown and the player flag are left out: they are run-time
    // state, set by the reset and by GrabbableSpawnerSystem.
    fields("itemTypes", itemTypes);
    fields("isSpawnedFromStart", isSpawnedFromStart);
    fields("spawnCooldownDuration", spawnCooldownDuration);
    fields("spawnPointParent", spawnPointParent);
    fields("regenerateCollider", regenerateCollider);
    fields("spawnAnimationCurve", spawnAnimationCurve);
    fields("spawnAnimationDuration", spawnAnimationDuration);
}

}  // namespace Kelvane
