// The gun's trigger finger: every cooldown one attempt, which fires only along a clear line of fire and with the
// ammunition paid, and says "NO AMMO" now and then when it cannot pay.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "game/combat/health/health.h"
#include "game/player/weapons/attack_targets.h"
#include "game/player/weapons/bullet.h"
#include "game/player/weapons/shoot.h"
#include "game/world/pop_up_parameters.h"

namespace Kelvane {
namespace {

constexpr float RAY_LENGTH = 100;
constexpr Vec2 NO_AMMO_POPUP_POSITION{0, 64};

}  // namespace

void ShootSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ShootComponentGroup>([this, deltaTime](ShootComponentGroup& member) {
        if (member.data1->isActive) Update(*member.data1, deltaTime);
    });
}

void ShootSystem::Update(ShootComponent& component, float deltaTime) {
    if (component.IsCloseAttacking && component.IsCloseAttacking()) {
        StopShooting(component);
        return;
    }
    HandleTargets(component, deltaTime);
    if (HealthComponent* target = component.currentTargetHealth) component.OnSetSpineAim(AimPoint(*target));
    if (component.shootCooldown > 0) {
        component.shootCooldown -= deltaTime;
        return;
    }
    component.shootCooldown = component.shootCooldownDuration;
    TryShoot(component);
}

void ShootSystem::TryShoot(ShootComponent& component) {
    HealthComponent* target = component.currentTargetHealth;
    if (!component.hasStartedShooting || !target || target->isDead || !component.bulletSpawnPos) return;
    const Vec3 muzzle = component.bulletSpawnPos->Position();
    const Vec3 d = AimPoint(*target) - muzzle;
    const float length = glm::length(d);
    const Vec3 direction = length > 0.00001f ? d / length : Vec3(0);
    if (!IsLineOfFireClear(component, direction)) return;
    if (!TryPay(component)) {
        ComplainAboutAmmunition(component);
        return;
    }
    SpawnBullet(component, direction);
    component.OnShot();
    component.noBulletPopUpCooldown = ShootComponent::NO_BULLET_POPUP_COOLDOWN_DURATION_MINIMAL;
}

/// Clear when the ray meets something with health first, the target or another, unless it is left alone.
bool ShootSystem::IsLineOfFireClear(const ShootComponent& component, const Vec3& direction) const {
    const auto hit =
        Physics::Raycast(component.bulletSpawnPos->Position(), direction, RAY_LENGTH, component.raycastMask);
    Entity* struck = hit ? EntityOfCollider(*hit->collider) : nullptr;
    return struck && struck->HasComponent<HealthComponent>() &&
           !IsExcludedResObj(*struck, component.excludeAttackResObjTags);
}

/// Free without ammunition items or without an inventory to pay from.
bool ShootSystem::TryPay(ShootComponent& component) {
    if (component.resBullets.empty() || !component.HasEnoughResBullet) return true;
    if (!component.HasEnoughResBullet(component.resBullets)) return false;
    for (const ResCount& count : component.resBullets) component.OnReduceResBullet(count);
    return true;
}

void ShootSystem::SpawnBullet(ShootComponent& component, const Vec3& direction) {
    Entity* bullet =
        SpawnFromPool(component.bulletTemplate, component.bulletSpawnPos->Position(), LookRotation(direction));
    if (!bullet) return;
    if (BulletComponent* fired = bullet->GetComponent<BulletComponent>()) fired->shooterRigidbody = component.rigidBody;
}

/// Each failed attempt counts one shot interval toward the next pop-up.
void ShootSystem::ComplainAboutAmmunition(ShootComponent& component) {
    if (component.noBulletPopUpCooldown > 0) {
        component.noBulletPopUpCooldown -= component.shootCooldownDuration;
        return;
    }
    component.noBulletPopUpCooldown = ShootComponent::NO_BULLET_POPUP_COOLDOWN_DURATION;
    Sprite* icon = component.resBullets.front().item ? component.resBullets.front().item->icon : nullptr;
    gameEvent->OnSpawnPopUpPanel_Calm(
        PopUpParameter(icon, "NO AMMO", ShootComponent::COLOR_YELLOW, NO_AMMO_POPUP_POSITION));
}

}  // namespace Kelvane
