#include "game/player/swing/swing.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_sprite_renderer.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void SwingModel::Describe(Fields& fields) {
    fields("trailRenderer", trailRenderer);
}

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

void SwingComponent::ResetRuntimeData() {
    isActive = isInitiallyActive;
    currentAttackPower = baseAttackPower;
    upgradedAttackPower = 0;
    currentSwingState = SwingState::None;
    entitiesInsideSwingArea.clear();
    startSwingingCooldown = 0;
    currentSwingAccelerationCurveTime = 0;
    currentSwingRevolutionCurveTime = 0;
    currentSwingModel = nullptr;
    for (Ref<Transform>* made : {&swingModelParent, &swingDestinationParent, &swingDestination}) {
        if (*made) (*made)->Object().Destroy();
        *made = nullptr;
    }
    currentHVAttacks.clear();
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
