/*
 * Decides what the player's weapons may hit, by looking at an entity's components. IsAttackTarget
 * gives the full verdict, while IsExcludedResObj answers just the tag question and doesn't look at
 * health.
 */
#include "game/player/weapons/attack_targets.h"

#include "engine/physics/collider.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"

namespace Kelvane {

bool IsAttackTarget(const Entity& target, const std::vector<ResObjTag*>& excludedTags) {
    if (!target.HasComponent<HealthComponent>()) return false;
    const ResObjComponent* resObj = target.GetComponent<ResObjComponent>();
    // An overlap with the excluded tags doesn't reject the target here. It falls through, so an
    // excluded resource object that also has an enemy component still counts.
    if (resObj && !ResObjTagUtility::Overlaps(excludedTags, resObj->id)) return true;
    return target.HasComponent<EnemyComponent>() || target.HasComponent<EnemySpawnerComponent>();
}

bool IsExcludedResObj(const Entity& target, const std::vector<ResObjTag*>& excludedTags) {
    const ResObjComponent* resObj = target.GetComponent<ResObjComponent>();
    return resObj && ResObjTagUtility::Overlaps(excludedTags, resObj->id);
}

Entity* EntityOfCollider(const Collider& collider) {
    // Starts null so that a lookup that finds nothing yields null.
    EntityComponent* entityComponent = nullptr;
    EntityComponentProxyUtility::TryGetEntityComponent(collider, entityComponent);
    return entityComponent ? entityComponent->owner.get() : nullptr;
}

}  // namespace Kelvane
