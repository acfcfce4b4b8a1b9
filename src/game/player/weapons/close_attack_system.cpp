/*
 * Keeps a list of targets in the melee trigger and strikes them in time with the animation.
 * Trigger entries fill the list and ask for the attack animation; that animation's clip events
 * come back through OnClipEvent and cause the whoosh and the blow. Every blow and every exit of a
 * listed target prunes the list, and an empty list stops the animation. Damage therefore depends
 * on clip events, not on entering the trigger.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player_animation.h"
#include "game/player/weapons/attack_targets.h"
#include "game/player/weapons/close_attack.h"

namespace Kelvane {
namespace {

/// From the owner to the nearest point of the target: its position, or a point of one of its colliders.
float DistanceToNearestPoint(const Vec3& from, const HealthComponent& health) {
    // Starting from the position gives a result even without colliders. For a large target whose
    // position is 5 units away but whose collider is 2.5 away the result is 2.5, which keeps it
    // within the reach of 3.
    float nearest = glm::distance(from, health.owner->transform->Position());
    for (const Collider* collider : health.colliders) {
        if (collider) nearest = std::min(nearest, glm::distance(from, collider->ClosestPoint(from)));
    }
    return nearest;
}

bool IsListed(const std::vector<Ref<HealthComponent>>& list, const HealthComponent& health) {
    return std::ranges::find(list, &health, &Ref<HealthComponent>::Get) != list.end();
}

}  // namespace

void CloseAttackSystem::SetupEvents() {
    OnSpawned<CloseAttackComponent>([this](CloseAttackComponent& component) {
        component.ResetRuntimeData();
        Setup(component);
    });
    gameEvent->OnSetCloseAttackUpgradedAttackPower.Add(
        [](CloseAttackComponent& component, int value) { component.upgradedAttackPower = value; });
    // Wires again without a reset, so the listed targets and the upgraded power survive a skin
    // change.
    gameEvent->OnResetupCloseAttack.Add([this](CloseAttackComponent& component) { Setup(component); });
}

/// Runs at every spawn and after every skin change; it replaces what an earlier run wired.
void CloseAttackSystem::Setup(CloseAttackComponent& component) {
    if (ColliderTriggerProxy* proxy = component.colliderProxy) {
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent.Add([this, &component](Collider& other) { OnTriggerEnter(component, other); });
        proxy->OnTriggerExitEvent.Add([this, &component](Collider& other) { OnTriggerExit(component, other); });
    }
    // Listens again on each run because a skin change replaces the broadcaster.
    component.clipEvents.Listen(component.animationEvent,
                                [this, &component](const std::string& name) { OnClipEvent(component, name); });
    PlayerAnimationComponent* animation = component.owner->GetComponent<PlayerAnimationComponent>();
    if (!animation) return;
    // Set rather than Add, so a repeated set-up replaces the handler and the animation isn't
    // requested twice.
    component.OnEntitiesInColliderAboveZero.Set(
        [this, animation] { gameEvent->OnPlayerAnimationCloseAttack(*animation); });
    component.OnEntitiesInColliderIsZero.Set(
        [this, animation] { gameEvent->OnStopPlayerAnimationCloseAttack(*animation); });
}

void CloseAttackSystem::OnTriggerEnter(CloseAttackComponent& component, Collider& other) {
    Entity* target = EntityOfCollider(other);
    if (!target || !IsAttackTarget(*target, component.excludeAttackResObjTags)) return;
    // IsAttackTarget has already required a health, so the pointer can't be null here.
    HealthComponent& health = *target->GetComponent<HealthComponent>();
    // Further colliders of a listed target end here, before the callback is raised again.
    if (IsListed(component.entitiesInCollider, health)) return;
    component.entitiesInCollider.emplace_back(&health);
    component.OnEntitiesInColliderAboveZero();
    component.isAttacking = true;
}

void CloseAttackSystem::OnTriggerExit(CloseAttackComponent& component, Collider& other) {
    Entity* target = EntityOfCollider(other);
    HealthComponent* health = target ? target->GetComponent<HealthComponent>() : nullptr;
    // Leaving things that were never listed, or were already pruned, must not raise the stop
    // callback.
    if (!health || !IsListed(component.entitiesInCollider, *health)) return;
    std::erase_if(component.entitiesInCollider, [health](const Ref<HealthComponent>& each) { return each == health; });
    // Prunes here as well, so that dead or distant leftovers don't keep the list filled and the
    // animation running.
    PruneEntities(component);
    StopIfEmpty(component);
}

/// Drops targets that are gone, dead, marked, or out of reach without having left the trigger.
void CloseAttackSystem::PruneEntities(CloseAttackComponent& component) {
    const Vec3 from = component.owner->transform->Position();
    std::erase_if(component.entitiesInCollider, [&](const Ref<HealthComponent>& health) {
        // The null test comes first because the tests after it dereference the health.
        return !health || health->isDead || IsListed(component.entitiesToRemoveFromList, *health) ||
               DistanceToNearestPoint(from, *health) > CloseAttackComponent::MAX_ATTACK_RADIUS;
    });
    // A mark lasts for one pruning, even if its target wasn't listed; a target that enters later
    // is not dropped by it.
    component.entitiesToRemoveFromList.clear();
}

// Raises the callback on every call that finds the list empty, not just on the change to empty.
void CloseAttackSystem::StopIfEmpty(CloseAttackComponent& component) {
    if (!component.entitiesInCollider.empty()) return;
    component.isAttacking = false;
    component.OnEntitiesInColliderIsZero();
}

void CloseAttackSystem::OnClipEvent(CloseAttackComponent& component, const std::string& name) {
    if (name == CloseAttackComponent::ANIMATION_EVENT_START_ATTACK) {
        PlayWhoosh(component);
    } else if (name == CloseAttackComponent::ANIMATION_EVENT_ATTACK) {
        Attack(component);
    }
}

void CloseAttackSystem::PlayWhoosh(CloseAttackComponent& component) {
    AudioSource* whoosh = component.whooshSFX;
    if (!whoosh) return;
    // A random pitch for each swing keeps repeated whooshes from sounding identical.
    whoosh->pitch = Random::Range(0.75f, 1.1f);
    whoosh->PlayOneShot(whoosh->Clip());
}

/// An attack with nobody listed deals nothing, and still ends the attacking state.
void CloseAttackSystem::Attack(CloseAttackComponent& component) {
    // Targets that died or moved out of reach since the last pruning must not be struck.
    PruneEntities(component);
    const Vec3 from = component.owner->transform->Position();
    // Strikes from a copy, because trigger events change the list itself and may arrive during the
    // loop.
    const std::vector<Ref<HealthComponent>> struck = component.entitiesInCollider;
    for (HealthComponent* health : struck) {
        if (!health) continue;
        // The power is read at the blow, so an upgrade counts from the next hit: base 10 with an
        // upgrade of 5 deals 15.
        gameEvent->OnCheckImmunityThenApplyDamage(*health, component.CurrentAttackPower());
        const Vec3 d = health->owner->transform->Position() - from;
        const float length = glm::length(d);
        // Scaled first, flattened after: an offset of (0, 3, 4) at force 100 becomes (0, 60, 80),
        // and just the 80 along the ground is applied. A target at the attacker's own position
        // gets no push.
        const Vec3 push = length > 0.00001f ? d / length * component.swingKnockbackForce : Vec3(0);
        gameEvent->OnApplyForceToHealth(*health, Vec3(push.x, 0, push.z));
        gameEvent->onVibrate(HapticsType::Light);
        SpawnHitVFX(component, *health);
    }
    // Drops those killed by this blow, so the animation can stop without waiting for them to leave
    // the trigger.
    PruneEntities(component);
    StopIfEmpty(component);
}

void CloseAttackSystem::SpawnHitVFX(CloseAttackComponent& component, HealthComponent& health) {
    if (health.colliders.empty() || !health.colliders.front() || !component.hitVFXPos) return;
    // Uses the bounding box of the first collider, not its exact shape, so the effect can appear
    // slightly off a rounded surface.
    const Vec3 point = health.colliders.front()->GetBounds().ClosestPoint(component.hitVFXPos->Position());
    if (component.hitVFXTemplate) SpawnFromPool(component.hitVFXTemplate, point);
}

}  // namespace Kelvane
