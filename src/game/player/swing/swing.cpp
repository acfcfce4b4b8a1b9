/*
 * Holds the state of the rope swing and the small calculations on it, while the frame logic
 * belongs to the swing system. Authored values come in through Describe, and ResetRuntimeData
 * derives the starting runtime state from them on the same component. Ratio turns the elapsed
 * extension time into a fraction, Extension shapes such a fraction with the authored curve, and
 * NonePosition gives the tip its resting place. The tip model carries its own trail, and its trail
 * calls do nothing when no trail is set.
 */
#include "game/player/swing/swing.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/ui/world_sprite_renderer.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

// Uses the axes as they are turned now: a frame at (10, 0, 0) whose forward is world +x, with
// offset (0, 2.5, 0.5), gives (10.5, 2.5, 0).
Vec3 OffsetInFrame(const Transform& frame, const Vec3& offset) {
    return frame.Position() + frame.Right() * offset.x + frame.Up() * offset.y + frame.Forward() * offset.z;
}

void SwingModel::Describe(Fields& fields) {
    fields("trailRenderer", trailRenderer);
}

void SwingModel::EnableTrailEmitting() {
    if (trailRenderer) trailRenderer->emitting = true;
}

void SwingModel::DisableTrailEmitting() {
    if (trailRenderer) trailRenderer->emitting = false;
}

void SwingModel::SetTrailAppearance(float time, const Gradient& color, float offset) {
    if (!trailRenderer) return;
    trailRenderer->time = time;
    trailRenderer->color = color;
    // The offset replaces the trail's local position and is not added to it, so repeated calls do
    // not drift.
    trailRenderer->GetTransform().SetLocalPosition(Vec3(0, 0, offset));
}

// Only authored fields are listed here; runtime fields get their start values in ResetRuntimeData.
void SwingComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("baseAttackPower", baseAttackPower);
    fields("excludeAttackResObjTags", excludeAttackResObjTags);
    fields("swingKnockbackForce", swingKnockbackForce);
    fields("swingAreaCollider", swingAreaCollider);
    fields("swingAreaCircle", swingAreaCircle);
    fields("startSwingingCooldownDuration", startSwingingCooldownDuration);
    fields("swingRadius", swingRadius);
    fields("swingRadiusDisabled", swingRadiusDisabled);
    fields("swingAccelerationCurve", swingAccelerationCurve);
    fields("swingAccelerationCurveDuration", swingAccelerationCurveDuration);
    fields("swingPosOffset", swingPosOffset);
    fields("swingRevolutionCurve", swingRevolutionCurve);
    fields("swingRevolutionCurveDuration", swingRevolutionCurveDuration);
    fields("hitVFXTemplate", hitVFXTemplate);
    fields("swingModelTemplate", swingModelTemplate);
    fields("swingModelTrailTime", swingModelTrailTime);
    fields("swingModelTrailColor", swingModelTrailColor);
    fields("ropeColliderParent", ropeColliderParent);
    fields("ropeCollider", ropeCollider);
    fields("ropeColliderProxy", ropeColliderProxy);
    fields("ropeColliderProxyOnCharacter", ropeColliderProxyOnCharacter);
    fields("ropeStart", ropeStart);
    fields("ropeEnd", ropeEnd);
    fields("ropeStartFollowTarget", ropeStartFollowTarget);
    fields("sideRopeModel", sideRopeModel);
    fields("swingingSFXAudioSource", swingingSFXAudioSource);
    fields("swingingSFX", swingingSFX);
    fields("hitSFX", hitSFX);
}

Vec3 SwingComponent::NonePosition() const {
    return OffsetInFrame(*owner->transform, SwingModelNoneStateOffset);
}

/// A swing with no extension time is out at once, and in at once.
float SwingComponent::Ratio() const {
    if (swingAccelerationCurveDuration <= 0) return currentSwingState == SwingState::None ? 0.0f : 1.0f;
    // Follows the time and not the state, so a tip still retracting in None reads above 0: 0.165 s
    // of 0.33 s is 0.5. The curve is not applied here.
    return currentSwingAccelerationCurveTime / swingAccelerationCurveDuration;
}

float SwingComponent::Extension(float normalisedTime) const {
    // A curve may overshoot between its keys; the clamp keeps the tip between its rest and its
    // full reach.
    return std::clamp(swingAccelerationCurve.Evaluate(normalisedTime), 0.0f, 1.0f);
}

void SwingComponent::ResetRuntimeData() {
    isActive = isInitiallyActive;
    currentAttackPower = baseAttackPower;
    // Upgrades do not survive a respawn and have to be set again after this reset.
    upgradedAttackPower = 0;
    currentSwingState = SwingState::None;
    entitiesInsideSwingArea.clear();
    startSwingingCooldown = 0;
    currentSwingAccelerationCurveTime = 0;
    currentSwingRevolutionCurveTime = 0;
    currentSwingModel = nullptr;
    // The references are cleared as well as the objects destroyed, so a second reset finds nothing
    // to destroy.
    for (Ref<Transform>* made : {&swingModelParent, &swingDestinationParent, &swingDestination}) {
        if (*made) (*made)->Object().Destroy();
        *made = nullptr;
    }
    currentHVAttacks.clear();
    extraSwingingSFX = nullptr;
    currentHitSFX = hitSFX;
    // Listeners of the earlier spawn go here, so linking again does not make them run twice;
    // whoever links to the swing must do so after this reset.
    OnSwingingStarted.Clear();
    OnUpdated.Clear();
    OnSwingingStopped.Clear();
    OnRopeTriggerEntered.Clear();
    HasReleasingMotion.Clear();
    OnSwingStateReleasingMotion.Clear();
    OnReleased.Clear();
    OnSpawnedHitVFX.Clear();
}

}  // namespace Kelvane
