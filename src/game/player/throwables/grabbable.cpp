/*
 * Names the authored fields of a throwable and its parts, and gives it a fresh run-time state at
 * each spawn. The first reset reads the scale, the model's pose and each mesh's look from the
 * object itself; later resets write them back, because a pooled object may return worn.
 * GrabbableSystem runs the reset before it links its handlers and applies the wear look, so the
 * callbacks emptied here are filled again straight after.
 */
#include "game/player/throwables/grabbable.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void GrabbableComponent::AlternativeMesh::Describe(Fields& fields) {
    // A threshold includes its own value: with 8 uses, 4 spent leave a ratio of 0.5, and an entry
    // at 0.5 already applies.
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

void GrabbableComponent::MeshProperties::Initialize(const std::string& colorPropertyName) {
    // Copied before the check, so an entry with no renderer also has no filter, and the restore
    // skips it.
    filter = renderer;
    if (!renderer) return;
    intitialColor = renderer->properties.GetColor(colorPropertyName);
    initialMesh = renderer->mesh;
}

int GrabbableComponent::Parameter_Swung() {
    // The id is looked up once, at the first call, and kept for all throwables.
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
    if (!isInitialized) {
        // Must happen before any wear is applied, or a worn scale or mesh would be remembered as
        // the whole one.
        RememberInitialLook();
    } else {
        RestoreInitialLook();
    }
    isBroken = false;
    // Nothing was thrown yet, so there is no look to bring back when the closed window is first seen.
    isAppearanceResetted = true;
    lastGrabbedTime = Time::Now();
    currentApplyDamageCount = 0;
    throwerPos = Vec3{0};
    // Just past the attack window: a resting object hurts nothing.
    canAttackTimeAfterThrown = DURATION_TO_ATTACK + 0.1f;
    currentTrail = nullptr;
    if (rigidbody && !rigidbody->IsKinematic()) rigidbody->SetVelocity(Vec3{0});
    // Each spawn links its handlers anew; without the clearing, a reused object would run them
    // twice. An empty OnBrokenHealth or OnApplyDamagedToHealthByCountIncreased also has a meaning:
    // the object breaks by its use count alone.
    OnAppearanceResetted.Clear();
    OnApplyDamagedToHealthByCountIncreased.Clear();
    OnBroken.Clear();
    OnBrokenHealth.Clear();
    OnGrabbed.Clear();
}

void GrabbableComponent::RememberInitialLook() {
    isInitialized = true;
    initialScale = owner->transform->LocalScale();
    if (model) {
        initialModelPos = model->LocalPosition();
        initialModelRot = model->LocalRotation();
    }
    for (MeshProperties& each : meshes) each.Initialize(meshColorPropertyName);
    ropePos.clear();
    if (!ropePosParent) return;
    for (int i = 0; i < ropePosParent->ChildCount(); ++i) ropePos.emplace_back(&ropePosParent->Child(i));
}

/// An object back from the pool wore out or broke in its last use: it comes back whole.
void GrabbableComponent::RestoreInitialLook() {
    // The wear look cannot undo old wear by itself: at a ratio of 1, a list whose thresholds are
    // all below 1 matches nothing and leaves the scale as it was.
    owner->transform->SetLocalScale(initialScale);
    if (model) {
        model->SetLocalPosition(initialModelPos);
        model->SetLocalRotation(initialModelRot);
    }
    for (MeshProperties& each : meshes) {
        if (!each.filter) continue;
        each.filter->mesh = each.initialMesh;
        each.filter->properties.SetColor(meshColorPropertyName, each.intitialColor);
    }
}

bool GrabbableComponent::IsImmune() const {
    // After a grab at 10 seconds this holds until 10.55, and at exactly 10.55 it no longer does.
    return Time::Now() < lastGrabbedTime + IMMUNITY_COOLDOWN_DURATION;
}

}  // namespace Kelvane
