#include "game/player/throwables/grabbable.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void GrabbableComponent::AlternativeMesh::Describe(Fields& fields) {
    fields("applyDamageCountBelow", applyDamageCountBelow);
    fields("mesh", mesh);
}

void GrabbableComponent::AlternateScale::Describe(Fields& fields) {
    fields("applyDamageCountBelow", applyDamageCountBelow);
    fields("scaleMultiplier", scaleMultiplier);
}

void GrabbableComponent::MeshProperties::Describe(Fields& fields) {
    fields("renderer", renderer);
    fields("healths", healths);
}

int GrabbableComponent::Parameter_Swung() {
    static const int id = Animator::Id("boo_swung");
    return id;
}

void GrabbableComponent::Describe(Fields& fields) {
    fields("rigidbody", rigidbody);
    fields("animator", animator);
    fields("attackCollider", attackCollider);
    fields("ropePosParent", ropePosParent);
    fields("colliders", colliders);
    fields("scales", scales);
    fields("meshes", meshes);
    fields("weight", weight);
    fields("maxApplyDamageCount", maxApplyDamageCount);
    fields("hvAttacks", hvAttacks);
    fields("attackPower", attackPower);
    fields("model", model);
    fields("overridePosWhenGrabbed", overridePosWhenGrabbed);
    fields("posWhenGrabbed", posWhenGrabbed);
    fields("posWhenReleased", posWhenReleased);
    fields("overrideRotWhenGrabbed", overrideRotWhenGrabbed);
    fields("rotWhenGrabbed", rotWhenGrabbed);
    fields("rotWhenReleased", rotWhenReleased);
    fields("swingModelTrailTime", swingModelTrailTime);
    fields("swingModelTrailOffset", swingModelTrailOffset);
    fields("swingRopeColCenterOffset", swingRopeColCenterOffset);
    fields("swingModelTrailColor", swingModelTrailColor);
    fields("brokenVFXTemplate", brokenVFXTemplate);
    fields("selfExploderTemplate", selfExploderTemplate);
    fields("swingingSFX", swingingSFX);
    fields("hitSFX", hitSFX);
    fields("thrownSelfDamage", thrownSelfDamage);
    fields("trailTemplate", trailTemplate);
    fields("hitVFXTemplate", hitVFXTemplate);
    fields("attackColor", attackColor);
    fields("meshColorPropertyName", meshColorPropertyName);
}

void GrabbableComponent::ResetRuntimeData() {
    isBroken = false;
    isAppearanceResetted = false;
    lastGrabbedTime = Time::Now();
    currentApplyDamageCount = 0;
    throwerPos = Vec3{0};
    // Just past the attack window: a resting object hurts nothing.
    canAttackTimeAfterThrown = DURATION_TO_ATTACK + 0.1f;
    currentTrail = nullptr;
    OnAppearanceResetted.Clear();
    OnApplyDamagedToHealthByCountIncreased.Clear();
    OnBroken.Clear();
    OnBrokenHealth.Clear();
    OnGrabbed.Clear();
}

bool GrabbableComponent::IsImmune() const {
    return Time::Now() < lastGrabbedTime + IMMUNITY_COOLDOWN_DURATION;
}

}  // namespace Kelvane
