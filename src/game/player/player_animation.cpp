/*
 * Holds the part of the player's animation that belongs to the component itself: ids for the
 * animator's parameters and states, the described fields and the reset of runtime state. Each id
 * is made from its name on the first call and kept in a local static, so later calls skip the
 * conversion. The reset must run before the event wiring, because it empties the two footstep
 * callbacks that the wiring fills.
 */
#include "game/player/player_animation.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "game/flow/scene_bridges/animation_events.h"

namespace Kelvane {
int PlayerAnimationComponent::Parameter_WalkSpeed() {
    static const int id = Animator::Id("flo_walkSpeed");
    return id;
}

int PlayerAnimationComponent::Parameter_CloseAttack() {
    static const int id = Animator::Id("boo_closeAttack");
    return id;
}

int PlayerAnimationComponent::Parameter_SwingRatio() {
    static const int id = Animator::Id("flo_swingRatio");
    return id;
}

int PlayerAnimationComponent::Animation_Release() {
    static const int id = Animator::Id("release");
    return id;
}

int PlayerAnimationComponent::Animation_JumpSwing() {
    static const int id = Animator::Id("jumpSwing");
    return id;
}

int PlayerAnimationComponent::Parameter_Shoot() {
    static const int id = Animator::Id("flo_shoot");
    return id;
}

int PlayerAnimationComponent::Animation_Recoil() {
    static const int id = Animator::Id("recoil");
    return id;
}

void PlayerAnimationComponent::Describe(Fields& fields) {
    fields("animator", animator);
    fields("animationEvent", animationEvent);
    fields("rigBuilder", rigBuilder);
    fields("elbowR_AimConstraint", elbowR_AimConstraint);
    fields("elbowR_AimConstraintWeight", elbowR_AimConstraintWeight);
    fields("spine_AimConstraint", spine_AimConstraint);
    fields("spine_TargetPos", spine_TargetPos);
    fields("spine_TargetPosSpeed", spine_TargetPosSpeed);
    fields("spine_TooCloseDistance", spine_TooCloseDistance);
    fields("spine_DefaultPosYTarget", spine_DefaultPosYTarget);
    fields("spine_MinPosY", spine_MinPosY);
    fields("spine_MaxPosY", spine_MaxPosY);
    fields("whipWhackSFX", whipWhackSFX);
    fields("walkAudioSource", walkAudioSource);
    fields("walkRightSFX", walkRightSFX);
    fields("walkLeftSFX", walkLeftSFX);
}

void PlayerAnimationComponent::ResetRuntimeData() {
    // An animator that is already set wins; the descendants are searched only when the reference
    // is empty.
    if (!animator) animator = owner->sceneObject->GetBehaviourInChildren<Animator>();
    elbowR_AimTarget = nullptr;
    // Clears only the request. The constraint's own weight is left as it is, and the frame update
    // eases it down from there.
    isSpine_AimConstraint_enabled = false;
    currentSpine_TargetPos = Vec3{0};
    OnPlayVFXWalkRight.Clear();
    OnPlayVFXWalkLeft.Clear();
}

}  // namespace Kelvane
