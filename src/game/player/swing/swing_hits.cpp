// What the swing meets: targets that come into its area, and what the rope touches, which it damages, pushes and
// offers to the grab.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {
namespace {

// Gives null both when the collider leads to no entity and when the entity component has no owner,
// so one null check lets callers dereference owner.
EntityComponent* EntityOf(const Collider& collider) {
    EntityComponent* entityComponent = nullptr;
    EntityComponentProxyUtility::TryGetEntityComponent(collider, entityComponent);
    return entityComponent && entityComponent->owner ? entityComponent : nullptr;
}

// Only resource objects can be excluded; an entity without ResObjComponent always gets false here.
bool IsExcluded(const SwingComponent& component, const Entity& target) {
    const ResObjComponent* resObj = target.GetComponent<ResObjComponent>();
    return resObj && ResObjTagUtility::Overlaps(component.excludeAttackResObjTags, resObj->id);
}

/// Outward from the character on the ground plane; a height difference shortens the push.
Vec3 CalculateKnockbackForce(const SwingComponent& component, const Entity& target) {
    const Vec3 d = target.transform->Position() - component.owner->transform->Position();
    // The length includes the height although the result has no vertical part: an offset of (3, 4,
    // 0) has length 5, so the push is 0.6 of swingKnockbackForce, while (3, 0, 0) gets all of it.
    const float length = glm::length(d);
    // Coinciding positions have no direction, and dividing by their length would give invalid
    // numbers.
    if (length <= 0.00001f) return Vec3(0);
    return Vec3(d.x / length, 0, d.z / length) * component.swingKnockbackForce;
}

}  // namespace

void SwingSystem::SwingArea_OnEnter(SwingComponent& component, Collider& other) {
    if (!component.isActive) return;
    EntityComponent* entityComponent = EntityOf(other);
    if (!entityComponent) return;
    Entity& target = *entityComponent->owner;
    auto& listed = component.entitiesInsideSwingArea;
    // The list holds entities, not colliders, so a target with several colliders counts once.
    if (std::ranges::find(listed, &target, &Ref<Entity>::Get) != listed.end()) return;
    if (ValidateEntityForSwingArea(component, target)) listed.emplace_back(&target);
}

void SwingSystem::SwingArea_OnExit(SwingComponent& component, Collider& other) {
    EntityComponent* entityComponent = EntityOf(other);
    if (!entityComponent) return;
    // Exit doesn't ask whether the swing is active, unlike entry, so a target that leaves while
    // the swing is off is still taken from the list. An entity that was never listed changes
    // nothing.
    std::erase_if(component.entitiesInsideSwingArea,
                  [&](const Ref<Entity>& listed) { return listed.Get() == entityComponent->owner.get(); });
}

bool SwingSystem::ValidateEntityForSwingArea(SwingComponent& component, Entity& target) const {
    const SwingGrabComponent* grab = component.owner->GetComponent<SwingGrabComponent>();
    // With an active grab, a grabbable is a target even without health, so this must come before
    // the health test.
    if (grab && grab->isActive && target.HasComponent<GrabbableComponent>()) return true;
    if (!target.HasComponent<HealthComponent>()) return false;
    // An excluded resource object isn't refused outright: it goes on to the next test and still
    // counts if it is also an enemy or a spawner.
    if (target.HasComponent<ResObjComponent>() && !IsExcluded(component, target)) return true;
    return target.HasComponent<EnemyComponent>() || target.HasComponent<EnemySpawnerComponent>();
}

/// Drops the targets that are gone, switched off or far away without having left the trigger.
int SwingSystem::GetValidEntitiesInsideSwingAreaCount(SwingComponent& component) const {
    const float tooFar = component.swingRadius * SwingComponent::REMOVE_ENTITY_INSIDE_SWING_AREA_RADIUS_MULTIPLIER;
    const Vec3 centre = component.owner->transform->Position();
    std::erase_if(component.entitiesInsideSwingArea, [&](const Ref<Entity>& target) {
        // The null test must stay first, because the other two dereference the target. The
        // distance is measured in 3D from the character, not from the tip.
        return !target || !target->sceneObject->IsActiveInHierarchy() ||
               glm::distance(target->transform->Position(), centre) > tooFar;
    });
    return static_cast<int>(component.entitiesInsideSwingArea.size());
}

void SwingSystem::Rope_OnEnter(SwingComponent& component, Collider& other) {
    // Releasing passes this test, so the rope goes on hitting while the tip is flung, until
    // Release switches the colliders off.
    if (!component.isActive || component.currentSwingState == SwingComponent::SwingState::None) return;
    EntityComponent* entityComponent = EntityOf(other);
    if (!entityComponent || IsExcluded(component, *entityComponent->owner)) return;
    // Health is optional: a touched entity without it takes no damage but is still announced to
    // the listeners of OnRopeTriggerEntered, among them the grab.
    if (HealthComponent* health = entityComponent->owner->GetComponent<HealthComponent>()) {
        DamageByRope(component, *health, other);
    }
    component.OnRopeTriggerEntered(*entityComponent);
}

/// Knockback and vibration come also when immunity swallowed the damage; the effect and sound only with a loss.
void SwingSystem::DamageByRope(SwingComponent& component, HealthComponent& health, Collider& other) {
    // Read before the damage event, as the loss is found by comparing the health on both sides of
    // it.
    const int before = health.currentHealth;
    const int damage =
        component.currentAttackPower + HVAttackUtility::GetExtraAttack(component.currentHVAttacks, health.hvTypes);
    gameEvent->OnCheckImmunityThenApplyDamage(health, damage);
    gameEvent->OnApplyForceToHealth(health, CalculateKnockbackForce(component, *health.owner));
    gameEvent->onVibrate(HapticsType::Light);
    // With 30 before and 30 after, nothing was lost and the hit ends here; 30 before and 22 after
    // goes on to the effect.
    if (health.currentHealth >= before) return;
    // The effect appears at the point of the target's bounds nearest to the tip, not at the
    // target's centre.
    SpawnHitVFX(component, other.GetBounds().ClosestPoint(component.swingModelParent->Position()));
}

void SwingSystem::SpawnHitVFX(SwingComponent& component, const Vec3& point) {
    if (component.hitVFXTemplate) SpawnFromPool(component.hitVFXTemplate, point);
    // Raised even without an effect template, so a held object can still add its own hit effect.
    component.OnSpawnedHitVFX(point);
    if (component.currentHitSFX) gameEvent->OnPlaySFX(component.currentHitSFX, point, true);
}

void SwingSystem::RopeOnCharacter_OnEnter(SwingComponent& component, Collider& other) {
    // Stricter than Rope_OnEnter: touches near the character count only in a running swing, not in
    // the release. They deal no damage and skip the exclusion tags, and only offer the entity to
    // the listeners.
    if (!component.isActive || component.currentSwingState != SwingComponent::SwingState::Swinging) return;
    if (EntityComponent* entityComponent = EntityOf(other)) component.OnRopeTriggerEntered(*entityComponent);
}

}  // namespace Kelvane
