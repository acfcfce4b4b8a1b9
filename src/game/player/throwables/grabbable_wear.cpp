// A throwable's attack window after a throw, its wear by use, the smaller scales and worn meshes on the way, and
// the break at the end.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/combat/health/health.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {

/// Once the window has closed, however it closed (by time, by slowing down, or used up by hits), the object's look
/// and a thrown enemy's moves come back.
void GrabbableSystem::IncreaseCanAttackTime(GrabbableComponent& g, float deltaTime) {
    float& t = g.canAttackTimeAfterThrown;
    if (t > GrabbableComponent::DURATION_TO_ATTACK) {
        ResetAppearance(g);
        return;
    }
    ModifyMeshColor(g, std::clamp(t / GrabbableComponent::DURATION_TO_ATTACK_HALF, 0.0f, 1.0f));
    t += deltaTime;
    if (t > GrabbableComponent::DURATION_TO_ATTACK || !IsFlyingFastEnough(g)) ResetAppearance(g);
}

void GrabbableSystem::ResetAppearance(GrabbableComponent& g) {
    if (g.isAppearanceResetted) return;
    g.isAppearanceResetted = true;
    RemoveTrail(g);
    ModifyMeshColor(g, 1);
    if (g.animator) g.animator->SetBool(GrabbableComponent::Parameter_Swung(), false);
    g.OnAppearanceResetted();
}

bool GrabbableSystem::IsFlyingFastEnough(const GrabbableComponent& g) const {
    return g.rigidbody && glm::length(g.rigidbody->Velocity()) > GrabbableComponent::MIN_VELOCITY_TO_ATTACK;
}

/// Any body with health is hit, the thrower's too; each hit uses up half the window, so a throw hits at most two.
void GrabbableSystem::ThrownHit(GrabbableComponent& g, Collider& other) {
    if (g.canAttackTimeAfterThrown >= GrabbableComponent::DURATION_TO_ATTACK || !IsFlyingFastEnough(g)) return;
    HealthComponent* health = ResolveComponent<HealthComponent>(other);
    if (!health) return;
    g.canAttackTimeAfterThrown += GrabbableComponent::ATTACK_TIME_INCREMENTER_WHEN_HIT;
    gameEvent->OnCheckImmunityThenApplyDamage(
        *health, g.attackPower + HVAttackUtility::GetExtraAttack(g.hvAttacks, health->hvTypes));
    SpawnHitVFX(g, other.GetBounds().ClosestPoint(g.owner->transform->Position()));
    IncreaseCurrentApplyDamageCount(g, g.thrownSelfDamage);
}

void GrabbableSystem::IncreaseCurrentApplyDamageCount(GrabbableComponent& g, int count) {
    if (g.currentApplyDamageCount >= g.maxApplyDamageCount) {
        Break(g);
        return;
    }
    g.currentApplyDamageCount = std::min(g.currentApplyDamageCount + count, g.maxApplyDamageCount);
    ApplyWearLook(g, g.RemainingUseRatio());
    if (g.OnApplyDamagedToHealthByCountIncreased) {
        g.OnApplyDamagedToHealthByCountIncreased();
        return;
    }
    if (g.currentApplyDamageCount >= g.maxApplyDamageCount) Break(g);
}

/// A body with health touched while the object is held.
void GrabbableSystem::IncreaseCurrentApplyDamageCountByOne(GrabbableComponent& g) {
    IncreaseCurrentApplyDamageCount(g, 1);
}

/// The wear that earlier damage did, counted in when the object is taken; the look stays as it is.
void GrabbableSystem::SetApplyDamageCount(GrabbableComponent& g, int count) {
    g.currentApplyDamageCount = count;
}

void GrabbableSystem::ApplyWearLook(GrabbableComponent& g, float remainingRatio) {
    ModifyScale(g, remainingRatio);
    ModifyMeshFilter(g, remainingRatio);
}

/// Thresholds are listed from high to low, so the walk from the end finds the smallest that still covers the ratio.
void GrabbableSystem::ModifyScale(GrabbableComponent& g, float remainingRatio) {
    const auto found = std::find_if(g.scales.rbegin(), g.scales.rend(), [remainingRatio](const auto& scale) {
        return scale.applyDamageCountBelow >= remainingRatio;
    });
    if (found != g.scales.rend()) g.owner->transform->SetLocalScale(g.initialScale * found->scaleMultiplier);
}

void GrabbableSystem::ModifyMeshFilter(GrabbableComponent& g, float remainingRatio) {
    for (GrabbableComponent::MeshProperties& properties : g.meshes) {
        const auto found =
            std::find_if(properties.healths.rbegin(), properties.healths.rend(),
                         [remainingRatio](const auto& mesh) { return mesh.applyDamageCountBelow >= remainingRatio; });
        if (found != properties.healths.rend() && properties.filter) properties.filter->mesh = found->mesh;
    }
}

/// From the attack tint (0) back to each mesh's own colour (1).
void GrabbableSystem::ModifyMeshColor(GrabbableComponent& g, float towardInitial) {
    for (GrabbableComponent::MeshProperties& mesh : g.meshes) {
        if (!mesh.renderer) continue;
        const Color color = g.attackColor + (mesh.intitialColor - g.attackColor) * towardInitial;
        mesh.renderer->properties.SetColor(g.meshColorPropertyName, color);
    }
}

void GrabbableSystem::Break(GrabbableComponent& g) {
    if (g.isBroken) return;
    g.isBroken = true;
    RemoveTrail(g);
    const Vec3 position = g.owner->transform->Position();
    if (g.brokenVFXTemplate) SpawnFromPool(g.brokenVFXTemplate, position);
    if (g.selfExploderTemplate) gameEvent->OnSpawnSelfExploder(g.selfExploderTemplate, position);
    gameEvent->onVibrate(HapticsType::Light);
    g.OnBroken();
    if (g.OnBrokenHealth) {
        g.OnBrokenHealth();
        return;
    }
    g.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*g.owner);
}

}  // namespace Kelvane
