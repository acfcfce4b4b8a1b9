// The gun's set-up and its choice of target: candidates come and go with the detection trigger, the closest is aimed
// at, and a re-pick switches only to one that stands clearly apart from the current target.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/combat/health/health.h"
#include "game/economy/inventory/inventory.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player_animation.h"
#include "game/player/weapons/attack_targets.h"
#include "game/player/weapons/close_attack.h"
#include "game/player/weapons/shoot.h"

namespace Kelvane {

// Horizontally the point is the owner's own position; only the height depends on the health bar.
// Without a bar it lies one unit above the owner's position. Candidate distances, spine aim and
// bullet direction all use this point, so a change here moves them together.
Vec3 ShootSystem::AimPoint(const HealthComponent& health) {
    const Vec3 feet = health.owner->transform->Position();
    if (!health.healthBarPos) return feet + Vec3(0, 1, 0);
    return Vec3(feet.x, feet.y + 0.5f * health.healthBarPos->Position().y, feet.z);
}

void ShootSystem::SetupEvents() {
    OnSpawned<ShootComponent>([this](ShootComponent& component) {
        component.ResetRuntimeData();
        Setup(component);
    });
    // The weapon swapper switches the gun through these two bus events. Until one activates it,
    // the gun still gathers candidates but neither aims nor fires.
    gameEvent->OnActivateShoot.Add([this](ShootComponent& component) { Activate(component); });
    gameEvent->OnDeactivateShoot.Add([this](ShootComponent& component) { Deactivate(component); });
}

void ShootSystem::Setup(ShootComponent& component) {
    if (ColliderTriggerProxy* trigger = component.colliderTrigger) {
        // Handlers already on the trigger are dropped first; a second pair would list each
        // entering collider twice. Both new ones hold the component by reference, so they must not
        // be called after it is gone.
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add([this, &component](Collider& other) { OnTriggerEnter(component, other); });
        trigger->OnTriggerExitEvent.Add([this, &component](Collider& other) { OnTriggerExit(component, other); });
    }
    LinkAnimation(component);
    // Without a melee component the query stays unprovided, which is why callers test it before
    // asking.
    if (CloseAttackComponent* melee = component.owner->GetComponent<CloseAttackComponent>())
        component.IsCloseAttacking.Provide([melee] { return melee->isAttacking; });
    LinkInventory(component);
}

// Turns the gun's own events into animation calls on the bus, so the firing code needs no
// knowledge of the animation. The handlers keep a reference to the bus and a raw pointer to the
// animation, and both must outlive the gun's events.
void ShootSystem::LinkAnimation(ShootComponent& component) {
    PlayerAnimationComponent* animation = component.owner->GetComponent<PlayerAnimationComponent>();
    if (!animation) return;
    GameEvent& bus = *gameEvent;
    component.OnStartShooting.Add([&bus, animation] { bus.OnPlayerAnimationStartShooting(*animation); });
    component.OnShot.Add([&bus, animation] { bus.OnPlayerAnimationRecoil(*animation); });
    component.OnStopShooting.Add([&bus, animation] { bus.OnPlayerAnimationStopShooting(*animation); });
    component.OnSetSpineAim.Add(
        [&bus, animation](Vec3 point) { bus.OnPlayerAnimationSetSpineTargetPos(*animation, point); });
    component.OnDisableSpineAim.Add([&bus, animation] { bus.OnPlayerAnimationDisableSpineAimConstraint(*animation); });
}

// Connects payment to the owner's collector. Without one, the ammunition query stays unset and
// `TryPay` lets the gun fire for free.
void ShootSystem::LinkInventory(ShootComponent& component) {
    ResCollectorComponent* collector = component.owner->GetComponent<ResCollectorComponent>();
    if (!collector) return;
    component.HasEnoughResBullet.Provide([this, collector](const std::vector<ResCount>& counts) {
        return gameEvent->DoesCollectorHaveItem(*collector, counts);
    });
    component.OnReduceResBullet.Add([this, collector](const ResCount& count) {
        gameEvent->OnDecreaseCollectorItem(*collector, count.item, count.count);
    });
}

/// A gun that is drawn looks round afresh: switching its trigger off and on reports again what stands inside, also
/// what came into it before it could tell what that was.
void ShootSystem::Activate(ShootComponent& component) {
    // A repeated activation ends here, so it neither empties the candidates nor makes the trigger
    // report again.
    if (component.isActive) return;
    component.isActive = true;
    Collider* trigger = component.colliderTrigger ? component.colliderTrigger->Collider() : nullptr;
    if (!trigger || !trigger->IsEnabled()) return;
    // The list is emptied before the trigger is toggled because the colliders inside are reported
    // again; keeping the old entries would double them. `isActive` is already true by then, so an
    // enter report can pick a target at once.
    component.possibleTargets.clear();
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
}

// `StopShooting` does nothing when shooting had not started, so the spine aim is released here as
// well. Candidates are kept, and the enter and exit handlers go on updating them while the gun is
// inactive.
void ShootSystem::Deactivate(ShootComponent& component) {
    if (!component.isActive) return;
    component.isActive = false;
    StopShooting(component);
    component.OnDisableSpineAim();
}

/// A health with several colliders is a candidate once for each collider inside.
void ShootSystem::OnTriggerEnter(ShootComponent& component, Collider& other) {
    Entity* target = EntityOfCollider(other);
    if (!target || !IsAttackTarget(*target, component.excludeAttackResObjTags)) return;
    component.possibleTargets.emplace_back(target->GetComponent<HealthComponent>());
    const bool meleeAttacking = component.IsCloseAttacking && component.IsCloseAttacking();
    // A time of 0 lets a newcomer be considered at once without running down the re-pick cooldown
    // a second time in the same frame.
    if (!meleeAttacking && component.isActive) HandleTargets(component, 0);
}

void ShootSystem::OnTriggerExit(ShootComponent& component, Collider& other) {
    Entity* target = EntityOfCollider(other);
    HealthComponent* health = target ? target->GetComponent<HealthComponent>() : nullptr;
    if (!health) return;
    auto& candidates = component.possibleTargets;
    // One exit removes one entry. A health with two colliders inside is listed twice and stays a
    // candidate until the second has left too.
    const auto listed = std::ranges::find(candidates, health, &Ref<HealthComponent>::Get);
    if (listed == candidates.end()) return;
    candidates.erase(listed);
    // The current target is given up even if another entry of it remains, so the call below picks
    // the closest candidate afresh, possibly the same one.
    if (component.currentTargetHealth == health) component.currentTargetHealth = nullptr;
    const bool meleeAttacking = component.IsCloseAttacking && component.IsCloseAttacking();
    if (!meleeAttacking && component.isActive) HandleTargets(component, 0);
}

void ShootSystem::HandleTargets(ShootComponent& component, float deltaTime) {
    // Dropping has to come first: `ChooseTarget` dereferences the closest candidate and needs a
    // list that is not empty and holds no null.
    DropCandidates(component);
    if (component.possibleTargets.empty()) {
        StopShooting(component);
        return;
    }
    ChooseTarget(component, deltaTime);
}

/// A target that is dropped from the candidates, dead or gone, stops being the current one: the gun never stays
/// aimed at what it can no longer shoot.
void ShootSystem::DropCandidates(ShootComponent& component) {
    // Range is measured from the trigger's centre, not from the muzzle. With a `tooFarDistance` of
    // 10, a candidate at exactly 10 stays and one at 10.1 goes.
    const Vec3 centre = component.colliderTrigger ? component.colliderTrigger->GetTransform().Position()
                                                  : component.owner->transform->Position();
    std::erase_if(component.possibleTargets, [&](const Ref<HealthComponent>& health) {
        // The null test must stay first, since the other two read through the reference.
        return !health || health->isDead || glm::distance(AimPoint(*health), centre) > component.tooFarDistance;
    });
    HealthComponent* current = component.currentTargetHealth;
    if (current && std::ranges::find(component.possibleTargets, current, &Ref<HealthComponent>::Get) ==
                       component.possibleTargets.end()) {
        component.currentTargetHealth = nullptr;
    }
}

// With no current target the closest is taken at once. Otherwise the current one is held until the
// cooldown has run out, and only then compared with the closest, which keeps the gun from
// flickering between neighbours.
void ShootSystem::ChooseTarget(ShootComponent& component, float deltaTime) {
    HealthComponent* current = component.currentTargetHealth;
    HealthComponent* chosen = current;
    if (!current) {
        chosen = ClosestCandidate(component);
    } else if (component.updateCurrentTargetCooldown > 0) {
        component.updateCurrentTargetCooldown -= deltaTime;
    } else {
        component.updateCurrentTargetCooldown = component.updateCurrentTargetCooldownDuration;
        HealthComponent* closest = ClosestCandidate(component);
        // This is the gap between the two targets, not their distances from the gun. With a
        // minimum of 2, a closer enemy 1.5 away from the current one is ignored, while one 3 away
        // takes over. If the closest is the current one, the gap is 0.
        const float apart = glm::distance(closest->owner->transform->Position(), current->owner->transform->Position());
        if (apart > component.updateCurrentTargetMinDistance) chosen = closest;
    }
    // Reached on each pass, also when the target is unchanged, so `OnStartShooting` listeners must
    // bear being called repeatedly.
    StartShooting(component, *chosen);
}

/// On equal distances the earlier candidate wins.
HealthComponent* ShootSystem::ClosestCandidate(const ShootComponent& component) const {
    const Vec3 muzzle =
        component.bulletSpawnPos ? component.bulletSpawnPos->Position() : component.owner->transform->Position();
    HealthComponent* closest = nullptr;
    float nearest = 0;
    for (HealthComponent* health : component.possibleTargets) {
        const float distance = glm::distance(muzzle, AimPoint(*health));
        // The first candidate passes because `closest` is still null, so the starting 0 in
        // `nearest` is never compared. Null is returned only for an empty list.
        if (closest && distance >= nearest) continue;
        closest = health;
        nearest = distance;
    }
    return closest;
}

void ShootSystem::StartShooting(ShootComponent& component, HealthComponent& target) {
    // The state is set before the events go out, so a listener that looks at the gun sees the new
    // target.
    component.currentTargetHealth = &target;
    component.hasStartedShooting = true;
    component.OnSetSpineAim(AimPoint(target));
    component.OnStartShooting();
}

void ShootSystem::StopShooting(ShootComponent& component) {
    // This guard makes `OnStopShooting` fire once for each run of shooting, although `Update`
    // comes here every frame during a melee attack.
    if (!component.hasStartedShooting) return;
    component.currentTargetHealth = nullptr;
    component.hasStartedShooting = false;
    component.OnDisableSpineAim();
    component.OnStopShooting();
}

}  // namespace Kelvane
