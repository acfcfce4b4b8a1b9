/*
 * Keeps each explosive's lists in step with its trigger, and turns an explosion request into
 * damage, knockback, effects and sound. Spawning resets the explosive and connects its trigger;
 * entries and exits then edit the lists, and bus events switch the trigger or set off the
 * explosion. An explosion reaches only what is listed at that moment, so the trigger has to be on
 * before the request, long enough to report who is inside.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/effects/pfx_target.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

// Removes the first match only, to mirror one entry per collider: from A, B, A, one exit of A
// leaves B, A, and A stays listed until its other collider leaves. An item that is not listed is
// ignored.
template <class T>
void RemoveOne(std::vector<Ref<T>>& list, T* item) {
    if (!item) return;
    if (auto at = std::ranges::find(list, Ref<T>(item)); at != list.end()) list.erase(at);
}

void SetTriggerEnabled(ExplosionComponent& explosion, bool enabled) {
    if (!explosion.colliderProxy) return;
    if (Engine::Collider* trigger = explosion.colliderProxy->Collider()) trigger->SetEnabled(enabled);
}

}  // namespace

void ExplosionSystem::SetupEvents() {
    OnSpawned<ExplosionComponent>([](auto& explosion) {
        // Comes before the setup, which may switch the trigger on, so that no entry of the new
        // life is wiped.
        explosion.ResetRuntimeData();
        Setup(explosion);
    });
    gameEvent->OnEnableExplosionCollider.Add(&ExplosionSystem::EnableCollider);
    gameEvent->OnDisableExplosionCollider.Add(&ExplosionSystem::DisableCollider);
    gameEvent->OnExplode.Add(this, &ExplosionSystem::Explode);
}

// No repeat test: an entity with two colliders inside is listed, and hurt, twice.
void ExplosionSystem::Setup(ExplosionComponent& explosion) {
    if (explosion.colliderProxy) {
        ColliderTriggerProxy& trigger = *explosion.colliderProxy;
        // Setup runs at every spawn, also for a reused entity. Handlers left from the last life
        // would list each arrival once more per reuse.
        trigger.ClearEvents();
        trigger.OnTriggerEnterEvent.Add([&explosion](Engine::Collider& other) {
            Entity* entity = TargetTypeUtility::ResolveTarget(explosion.targetType, other);
            if (!entity) return;
            // The two tests are independent: an entity with both components goes on both lists and
            // is hurt as well as decorated.
            if (auto* health = entity->GetComponent<HealthComponent>())
                explosion.currentHealthsInCollider.emplace_back(health);
            if (auto* target = entity->GetComponent<PFXTargetComponent>())
                explosion.currentPFXTargetInCollider.emplace_back(target);
        });
        trigger.OnTriggerExitEvent.Add([&explosion](Engine::Collider& other) {
            // The target type is not tested again, because removing something that was never
            // listed does nothing.
            RemoveOne(explosion.currentHealthsInCollider, ResolveComponent<HealthComponent>(other));
            RemoveOne(explosion.currentPFXTargetInCollider, ResolveComponent<PFXTargetComponent>(other));
        });
    }
    if (explosion.isInitiallyColliderEnabled) return EnableCollider(explosion);
    DisableCollider(explosion);
}

void ExplosionSystem::EnableCollider(ExplosionComponent& explosion) {
    SetTriggerEnabled(explosion, true);
}

// Switching a trigger off reports no exit, so the lists are emptied here.
void ExplosionSystem::DisableCollider(ExplosionComponent& explosion) {
    explosion.currentHealthsInCollider.clear();
    explosion.currentPFXTargetInCollider.clear();
    SetTriggerEnabled(explosion, false);
}

// The lists stay as they are: the explosive's owner switches the trigger off when it is done with it.
void ExplosionSystem::Explode(ExplosionComponent& explosion) {
    // A copy, because the damage and force events may run code that edits the list, for example by
    // switching this trigger off, and that would break the loop.
    const std::vector<Ref<HealthComponent>> healths = explosion.currentHealthsInCollider;
    for (const Ref<HealthComponent>& health : healths) {
        // A listed health can be gone by now, since the lists hold references and do not keep
        // their targets up to date by themselves.
        if (!health) continue;
        gameEvent->OnPassImmunityThenApplyDamage(*health, explosion.attackPower);
        gameEvent->OnApplyForceToHealth(*health, Knockback(explosion, *health));
    }
    const Vec3 position = explosion.owner->transform->Position();
    if (explosion.pfxTemplate && explosion.colliderProxy) {
        // Effects are requested from the trigger's position, while the visual effect and sound
        // below use the explosive's own.
        const PFXTargetSpawnParamaters parameters(
            explosion.pfxTemplate, explosion.colliderProxy->GetTransform().Position(), explosion.spawnCountMax);
        const std::vector<Ref<PFXTargetComponent>> targets = explosion.currentPFXTargetInCollider;
        for (const Ref<PFXTargetComponent>& target : targets) {
            if (target) gameEvent->OnSpawnPFXOnTarget(*target, parameters);
        }
    }
    if (explosion.explosionVFXTemplate) SpawnFromPool(explosion.explosionVFXTemplate, position);
    gameEvent->OnPlaySFX(explosion.explosionSFX, position, false);
}

Vec3 ExplosionSystem::Knockback(const ExplosionComponent& explosion, const HealthComponent& health) {
    const Vec3 away = health.owner->transform->Position() - explosion.owner->transform->Position();
    const float length = glm::length(away);
    // With both at the same point there is no direction, and the division below would be by zero.
    if (length <= 1e-5f) return Vec3(0);
    // The height is dropped but still counts in the length. For an offset of (3, 4, 0) the length
    // is 5, so a force of 100 gives (60, 0, 0), where a level target gets the full 100.
    return Vec3(away.x, 0, away.z) / length * explosion.knockbackForce;
}

}  // namespace Kelvane
