/*
 * Keeps a list of the healths inside each enemy's attack trigger and runs one timed attack at a
 * time. StartAttacking sets the cooldown and raises OnAttackStarted, which plays the clip and
 * stops the movement; when the cooldown runs out, OnAttackStopped lets the enemy move again. The
 * damage takes a separate path: the clip's event calls ApplyDamage, which drops distant targets
 * and hits the rest.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "game/combat/enemies/enemy_animation.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

// Gives null both for a collider that is no valid target and for a target without health. Enter
// and exit share this lookup, so both find their list entry by the same rule.
HealthComponent* AttackableHealth(const EnemyAttackComponent& component, const Engine::Collider& other) {
    Entity* entity = TargetTypeUtility::ResolveTarget(component.attackableType, other);
    return entity ? entity->GetComponent<HealthComponent>() : nullptr;
}

void SetTriggerEnabled(EnemyAttackComponent& component, bool enabled) {
    if (component.collider && component.collider->Collider()) component.collider->Collider()->SetEnabled(enabled);
}

}  // namespace

void EnemyAttackSystem::SetupEvents() {
    OnSpawned<EnemyAttackComponent>([this](auto& component) {
        // Clears the callbacks that Setup is about to fill, so it has to run first.
        component.ResetRuntimeData();
        Setup(component);
    });
    GameEvent& bus = *gameEvent;
    bus.OnAllowEnemyAttack.Add(&EnemyAttackSystem::AllowAttack);
    bus.OnDisallowEnemyAttack.Add(&EnemyAttackSystem::DisallowAttack);
    bus.OnStartEnemyAttack.Add(&EnemyAttackSystem::StartAttacking);
    bus.OnEnemyAttackApplyDamage.Add(this, &EnemyAttackSystem::ApplyDamage);
}

// An enemy that died while grabbed comes back from the pool with the trigger that the grab switched off.
void EnemyAttackSystem::Setup(EnemyAttackComponent& component) {
    if (component.collider) {
        ColliderTriggerProxy& trigger = *component.collider;
        // Handlers from an earlier life would list each incoming collider once more.
        trigger.ClearEvents();
        trigger.OnTriggerEnterEvent.Add([&component](Engine::Collider& other) { OnTriggerEnter(component, other); });
        trigger.OnTriggerExitEvent.Add([&component](Engine::Collider& other) { OnTriggerExit(component, other); });
        SetTriggerEnabled(component, true);
    }
    if (auto* animation = component.owner->GetComponent<EnemyAnimationComponent>())
        component.OnAttackStarted.Add([this, animation] { gameEvent->OnPlayEnemyAnimationAttack(*animation); });
    // The two handlers form a pair: each attack that stops the movement gives it back when its
    // cooldown ends.
    if (auto* move = component.owner->GetComponent<EnemyMoveComponent>()) {
        component.OnAttackStarted.Add([this, move] { gameEvent->OnDisallowEnemyMove(*move); });
        component.OnAttackStopped.Add([this, move] { gameEvent->OnAllowEnemyMove(*move); });
    }
}

// Once for each collider that comes in, the dead too.
void EnemyAttackSystem::OnTriggerEnter(EnemyAttackComponent& component, Engine::Collider& other) {
    // A target with two matching colliders inside has two entries, and a hit with an attackPower
    // of 10 then asks for 10 damage twice.
    if (HealthComponent* health = AttackableHealth(component, other)) component.attackableHealths.emplace_back(health);
}

void EnemyAttackSystem::OnTriggerExit(EnemyAttackComponent& component, Engine::Collider& other) {
    HealthComponent* health = AttackableHealth(component, other);
    auto& listed = component.attackableHealths;
    // Takes out one entry, to match the one that a single enter added. The entry may already be
    // gone, dropped for its distance, and then nothing happens.
    if (auto at = std::ranges::find(listed, Ref<HealthComponent>(health)); health && at != listed.end())
        listed.erase(at);
}

void EnemyAttackSystem::AllowAttack(EnemyAttackComponent& component) {
    component.canAttack = true;
    SetTriggerEnabled(component, true);
}

// The list stays as it is.
void EnemyAttackSystem::DisallowAttack(EnemyAttackComponent& component) {
    // Blocks new attacks only. One under way keeps counting down and still raises OnAttackStopped.
    component.canAttack = false;
    SetTriggerEnabled(component, false);
}

void EnemyAttackSystem::StartAttacking(EnemyAttackComponent& component) {
    // A request that comes too early is dropped and not queued, so callers may ask repeatedly.
    if (!component.canAttack || component.cooldown > 0 || component.isStartAttacking) return;
    // Set before the handlers run, so a start requested from inside one of them is refused.
    component.isStartAttacking = true;
    component.cooldown = component.cooldownDuration;
    component.OnAttackStarted();
}

void EnemyAttackSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemyAttackComponentGroup>(
        [](EnemyAttackComponentGroup& member, float dt) { DecreaseCooldown(*member.data1, dt); }, deltaTime);
}

void EnemyAttackSystem::DecreaseCooldown(EnemyAttackComponent& component, float deltaTime) {
    // Idle enemies stop here, which keeps OnAttackStopped to one call for each attack.
    if (!component.isStartAttacking) return;
    if (component.cooldown > 0) component.cooldown -= deltaTime;
    // With a cooldown of 3 and frames of 0.5 s, the sixth frame reaches 0 and ends the attack.
    if (component.cooldown > 0) return;
    // Cleared before the handlers run, so one of them can already start the next attack.
    component.isStartAttacking = false;
    component.OnAttackStopped();
}

// The clip's "attack" event lands the hit whether or not attacks are allowed just then.
void EnemyAttackSystem::ApplyDamage(EnemyAttackComponent& component) {
    // Entries can outlast the contact, since switching the trigger off leaves the list alone.
    RemoveAttackableHealthsAfterDistance(component);
    // A copy, because damage can set off handlers that change the component's list, and that would
    // break a loop running over it.
    const std::vector<Ref<HealthComponent>> listed = component.attackableHealths;
    for (const Ref<HealthComponent>& health : listed) {
        if (health) gameEvent->OnCheckImmunityThenApplyDamage(*health, component.attackPower);
    }
}

void EnemyAttackSystem::RemoveAttackableHealthsAfterDistance(EnemyAttackComponent& component) {
    const Vec3 position = component.owner->transform->Position();
    auto& listed = component.attackableHealths;
    // Goes backwards so that an erase shifts only entries already checked. Three entries are
    // visited as 2, 1, 0, and an empty list skips the loop without the unsigned index wrapping.
    for (size_t i = listed.size(); i-- > 0;) {
        const Ref<HealthComponent>& health = listed[i];
        // Empty references go too, and the test order keeps them from being followed. The distance
        // runs between the two entities' origins, and one of exactly autoRemoveAfterDistance stays
        // listed.
        if (!health ||
            glm::distance(health->owner->transform->Position(), position) > component.autoRemoveAfterDistance)
            listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Kelvane
