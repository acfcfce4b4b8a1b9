// A throwable's life: wired at every spawn to whatever else the entity is, switched between held and free physics,
// thrown with a trail and a red tint, and hurting what it hits while it flies fast within its window.
#include "engine/animation/animator.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {

void GrabbableSystem::SetupEvents() {
    OnSpawned<GrabbableComponent>([this](GrabbableComponent& g) {
        Reset(g);
        Setup(g);
    });
    gameEvent->OnSetGrabbableAsReleased.Add([this](GrabbableComponent& g) { SetAsReleased(g); });
    gameEvent->OnSetGrabbableAsGrabbed.Add([this](GrabbableComponent& g) { SetAsGrabbed(g); });
    gameEvent->OnThrowGrabbable.Add([this](GrabbableComponent& g, Vec3 direction, float power, Vec3 throwerPos) {
        StartBeingThrown(g, direction, power, throwerPos);
    });
    gameEvent->OnIncreaseGrabbableApplyDamageCountByOne.Add(
        [this](GrabbableComponent& g) { IncreaseCurrentApplyDamageCountByOne(g); });
    gameEvent->OnSetGrabbableApplyDamageCount.Add(
        [this](GrabbableComponent& g, int count) { SetApplyDamageCount(g, count); });
    gameEvent->OnSpawnGrabbableHitVFX.Add([this](GrabbableComponent& g, Vec3 point) { SpawnHitVFX(g, point); });
}

void GrabbableSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<GrabbableComponentGroup>(
        [this, deltaTime](GrabbableComponentGroup& member) { IncreaseCanAttackTime(*member.data1, deltaTime); });
}

/// A trail left from the last use goes back to the pool before the reset forgets it.
void GrabbableSystem::Reset(GrabbableComponent& g) {
    RemoveTrail(g);
    g.ResetRuntimeData();
}

void GrabbableSystem::Setup(GrabbableComponent& g) {
    if (ColliderTriggerProxy* attack = g.attackCollider) {
        attack->ClearEvents();
        attack->OnTriggerEnterEvent.Add([this, &g](Collider& other) { ThrownHit(g, other); });
    }
    LinkEnemy(g);
    LinkHealth(g);
    LinkExplosion(g);
    ApplyWearLook(g, g.RemainingUseRatio());
}

void GrabbableSystem::LinkEnemy(GrabbableComponent& g) {
    if (EnemyMoveComponent* move = g.owner->GetComponent<EnemyMoveComponent>()) {
        g.OnGrabbed.Add([this, move] { gameEvent->OnDisallowEnemyMove(*move); });
        g.OnAppearanceResetted.Add(
            [this, move] { gameEvent->OnAllowEnemyMoveAfterDelay(*move, GrabbableComponent::ALLOW_TO_MOVE_DELAY); });
    }
    if (EnemyAttackComponent* attack = g.owner->GetComponent<EnemyAttackComponent>()) {
        g.OnGrabbed.Add([this, attack] { gameEvent->OnDisallowEnemyAttack(*attack); });
        g.OnAppearanceResetted.Add([this, attack] { gameEvent->OnAllowEnemyAttack(*attack); });
    }
}

/// Each use takes an equal share of the health, past immunity; the object breaks through its health's death.
void GrabbableSystem::LinkHealth(GrabbableComponent& g) {
    HealthComponent* health = g.owner->GetComponent<HealthComponent>();
    if (!health) return;
    g.OnBrokenHealth.Add([this, health] { gameEvent->OnApplyDamageUntilDie(*health); });
    g.OnApplyDamagedToHealthByCountIncreased.Add([this, &g, health] {
        const int share = g.maxApplyDamageCount > 0 ? health->CurrentMaxHealth() / g.maxApplyDamageCount : 0;
        gameEvent->OnPassImmunityThenApplyDamage(*health, share);
        if (health->currentHealth <= 0) Break(g);
    });
}

void GrabbableSystem::LinkExplosion(GrabbableComponent& g) {
    ExplosionComponent* explosion = g.owner->GetComponent<ExplosionComponent>();
    if (!explosion) return;
    g.OnGrabbed.Add([this, explosion] { gameEvent->OnEnableExplosionCollider(*explosion); });
    g.OnBroken.Add([this, explosion] {
        gameEvent->OnExplode(*explosion);
        gameEvent->OnDisableExplosionCollider(*explosion);
    });
}

void GrabbableSystem::SetAsGrabbed(GrabbableComponent& g) {
    if (g.rigidbody) g.rigidbody->SetKinematic(true);
    for (Collider* collider : g.colliders) {
        if (collider) collider->SetEnabled(false);
    }
    if (g.animator) g.animator->SetBool(GrabbableComponent::Parameter_Swung(), true);
    g.lastGrabbedTime = Time::Now();
    g.OnGrabbed();
    if (g.overridePosWhenGrabbed) {
        g.owner->transform->SetLocalRotation(NO_ROTATION);
        if (g.model) g.model->SetLocalPosition(g.posWhenGrabbed);
    }
    if (g.overrideRotWhenGrabbed && g.model) g.model->SetLocalEulerAngles(g.rotWhenGrabbed);
}

void GrabbableSystem::SetAsReleased(GrabbableComponent& g) {
    if (g.rigidbody) g.rigidbody->SetKinematic(false);
    for (Collider* collider : g.colliders) {
        if (collider) collider->SetEnabled(true);
    }
    if (g.overridePosWhenGrabbed && g.model) g.model->SetLocalPosition(g.posWhenReleased);
    if (g.overrideRotWhenGrabbed && g.model) g.model->SetLocalEulerAngles(g.rotWhenReleased);
}

/// The throw's power is a force over the next physics step: a strong throw of 444 leaves a crate of mass 1 at about 7
/// units a second at 60 steps a second, and the plain release of 20 lets it drop.
void GrabbableSystem::StartBeingThrown(GrabbableComponent& g, Vec3 direction, float power, Vec3 throwerPos) {
    g.isAppearanceResetted = false;
    g.throwerPos = throwerPos;
    g.canAttackTimeAfterThrown = 0;
    if (g.rigidbody) {
        // Riding the tip moved it by hand: it leaves with the throw alone, not with the tip's last jump.
        g.rigidbody->SetKinematic(false);
        g.rigidbody->SetVelocity(Vec3(0));
        g.rigidbody->AddForce(direction * power, ForceMode::Force);
    }
    SpawnTrail(g);
    for (GrabbableComponent::MeshProperties& mesh : g.meshes) {
        if (mesh.renderer) mesh.renderer->properties.SetColor(g.meshColorPropertyName, g.attackColor);
    }
    if (g.hitSFX) gameEvent->OnPlaySFX(g.hitSFX, g.owner->transform->Position(), false);
}

void GrabbableSystem::SpawnTrail(GrabbableComponent& g) {
    RemoveTrail(g);
    if (!g.trailTemplate) return;
    Entity* trail = gameEvent->OnSpawnEntityFromPool(g.trailTemplate);
    if (!trail) return;
    trail->transform->SetParent(g.owner->transform, false);
    trail->transform->SetLocalPosition(Vec3(0));
    if (TrailRenderer* renderer = trail->sceneObject->GetBehaviourInChildren<TrailRenderer>()) {
        renderer->time = g.swingModelTrailTime;
        renderer->color = g.swingModelTrailColor;
        renderer->Clear();
    }
    g.currentTrail = trail;
    gameEvent->OnSpawnedEntity(*trail);
}

void GrabbableSystem::RemoveTrail(GrabbableComponent& g) {
    Entity* trail = g.currentTrail;
    g.currentTrail = nullptr;
    if (!trail) return;
    trail->transform->SetParent(nullptr);
    gameEvent->OnRemovedEntity(*trail);
}

void GrabbableSystem::SpawnHitVFX(GrabbableComponent& g, Vec3 point) {
    if (g.hitVFXTemplate) SpawnFromPool(g.hitVFXTemplate, point);
}

}  // namespace Kelvane
