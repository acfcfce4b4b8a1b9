/*
 * Runs a bullet from spawn to end. A spawn resets the bullet and wires its triggers, then every
 * physics step moves and ages it. The wide trigger only keeps a list of healths up to date, and
 * the narrow one ends the flight at the first contact that isn't ignored. Hit and old age both go
 * through End, which deals the collateral damage from that list and retires the bullet.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/combat/effects/pfx_applier.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/weapons/attack_targets.h"
#include "game/player/weapons/bullet.h"

namespace Kelvane {

void BulletSystem::SetupEvents() {
    OnSpawned<BulletComponent>([this](BulletComponent& bullet) {
        // Must come before Setup, because the reset clears OnDestroyed and the trail reference
        // that Setup fills.
        bullet.ResetRuntimeData();
        Setup(bullet);
    });
}

void BulletSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<BulletComponentGroup>(
        [this, deltaTime](BulletComponentGroup& member) { Fly(*member.data1, deltaTime); });
}

void BulletSystem::Setup(BulletComponent& bullet) {
    if (ColliderTriggerProxy* hit = bullet.colliderTrigger) {
        // The handlers of an earlier flight are still attached to a pooled bullet, so they go
        // before new ones are added.
        hit->ClearEvents();
        hit->OnTriggerEnterEvent.Add([this, &bullet](Collider& other) { OnHit(bullet, other); });
    }
    if (ColliderTriggerProxy* collateral = bullet.collateralColliderTrigger) {
        collateral->ClearEvents();
        collateral->OnTriggerEnterEvent.Add([this, &bullet](Collider& other) { OnCollateralEnter(bullet, other); });
        collateral->OnTriggerExitEvent.Add([this, &bullet](Collider& other) { OnCollateralExit(bullet, other); });
    }
    // Goes through OnDestroyed, so the effects are applied when the bullet ends, whether it hit
    // something or ran out of time.
    if (PFXApplierComponent* applier = bullet.owner->GetComponent<PFXApplierComponent>())
        bullet.OnDestroyed.Add([this, applier] { gameEvent->OnApplyPFXOnCachedTargets(*applier); });
    if (bullet.trailingVFXTemplate)
        bullet.currentTrailingVFX = SpawnFromPool(bullet.trailingVFXTemplate, bullet.owner->transform->Position());
}

/// The step time is part of the speed: designers set `moveSpeed` for the step they ship.
void BulletSystem::Fly(BulletComponent& bullet, float deltaTime) {
    const Transform& transform = *bullet.owner->transform;
    if (bullet.rb) bullet.rb->SetVelocity(transform.Forward() * bullet.moveSpeed * deltaTime);
    if (Entity* trail = bullet.currentTrailingVFX) trail->transform->SetPosition(transform.Position());
    // The sample lags behind on purpose of direction: at impact the bullet may already be level
    // with its target, while a slightly older point still lies back along the flight path.
    if (Time::Now() - bullet.lastPosUpdateTime > BulletComponent::LAST_POS_UPDATE_DURATION) {
        bullet.lastPos = transform.Position();
        bullet.lastPosUpdateTime = Time::Now();
    }
    bullet.currentLifetime += deltaTime;
    // With a lifetime of 5 and a step of 0.02 s this comes after about 250 steps. No health is
    // spared, as there was no direct hit.
    if (bullet.currentLifetime >= bullet.lifetime) End(bullet, nullptr);
}

/// The shooter's own colliders and triggers are passed through; two missing bodies count as the same.
bool BulletSystem::IsIgnored(const BulletComponent& bullet, const Collider& other) const {
    return other.AttachedRigidbody() == bullet.shooterRigidbody.Get() || other.IsTrigger();
}

// Null means "no damage", not "no contact": OnHit still ends the bullet on such a collider, while
// OnCollateralEnter just leaves it off the list.
HealthComponent* BulletSystem::ValidHealth(const BulletComponent& bullet, const Collider& other) const {
    Entity* target = EntityOfCollider(other);
    if (!target || !TargetTypeUtility::ValidateTargetType(bullet.targetType, *target)) return nullptr;
    if (IsExcludedResObj(*target, bullet.excludeAttackResObjTags)) return nullptr;
    return target->GetComponent<HealthComponent>();
}

void BulletSystem::OnHit(BulletComponent& bullet, Collider& other) {
    // End deactivates the bullet, so further contacts reported in the same step stop here and one
    // bullet deals one direct hit.
    if (!bullet.owner->sceneObject->IsActiveSelf() || IsIgnored(bullet, other)) return;
    HealthComponent* health = ValidHealth(bullet, other);
    if (health) Damage(bullet, *health, bullet.damage);
    // The health just hit is passed on as spared. With both damages at 1 it would otherwise lose 2
    // when it also stands in the collateral trigger.
    End(bullet, health);
}

void BulletSystem::OnCollateralEnter(BulletComponent& bullet, Collider& other) {
    if (IsIgnored(bullet, other)) return;
    HealthComponent* health = ValidHealth(bullet, other);
    if (!health) return;
    auto& listed = bullet.collateralHealths;
    // A target with several colliders enters several times, but must take collateral damage once.
    if (std::ranges::find(listed, health, &Ref<HealthComponent>::Get) == listed.end()) listed.emplace_back(health);
}

void BulletSystem::OnCollateralExit(BulletComponent& bullet, Collider& other) {
    Entity* target = EntityOfCollider(other);
    HealthComponent* health = target ? target->GetComponent<HealthComponent>() : nullptr;
    std::erase_if(bullet.collateralHealths, [health](const Ref<HealthComponent>& each) { return each == health; });
}

/// Pushed away from where the bullet was a moment ago, along the ground.
void BulletSystem::Damage(BulletComponent& bullet, HealthComponent& health, int damage) {
    gameEvent->OnPassImmunityThenApplyDamage(health, damage);
    const Vec3 d = health.owner->transform->Position() - bullet.lastPos;
    const float length = glm::length(d);
    // The guard avoids dividing by zero when both points coincide. The height is dropped after
    // scaling, so a steep hit pushes less: an offset of (3, 4, 0) has length 5 and at force 100
    // gives (60, 80, 0), of which (60, 0, 0) is applied.
    const Vec3 push = length > 0.00001f ? d / length * bullet.knockBackForce : Vec3(0);
    gameEvent->OnApplyForceToHealth(health, Vec3(push.x, 0, push.z));
}

/// The trail stays where it is and fades by itself.
void BulletSystem::End(BulletComponent& bullet, HealthComponent* spared) {
    // Loops over a copy, since trigger exits edit collateralHealths and one may be raised while
    // damage is being dealt.
    const std::vector<Ref<HealthComponent>> collateral = bullet.collateralHealths;
    for (HealthComponent* health : collateral) {
        if (health && health != spared) Damage(bullet, *health, bullet.collateralDamage);
    }
    if (bullet.hitVFXTemplate) SpawnFromPool(bullet.hitVFXTemplate, bullet.owner->transform->Position());
    // Raised before the bullet is deactivated and removed, so handlers still find it active.
    bullet.OnDestroyed();
    bullet.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*bullet.owner);
}

}  // namespace Kelvane
