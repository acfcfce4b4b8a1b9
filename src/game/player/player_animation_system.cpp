// The player's animation system: what each bus event writes into the animator and the aim constraints.
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/player/movement/move.h"
#include "game/player/player_animation.h"

namespace Kelvane {

using Component = PlayerAnimationComponent;

// The reset comes before `Setup` because it clears the callbacks that `Setup` fills. A repeated
// set-up leaves the reset out, so a running elbow or spine aim survives it. The bus handlers are
// added here once and receive the component with each event, so they need no renewal.
void PlayerAnimationSystem::SetupEvents() {
    OnSpawned<Component>([this](Component& component) {
        component.ResetRuntimeData();
        Setup(component);
    });
    SetupAnimatorEvents();
    SetupAimEvents();
    gameEvent->OnResetupPlayerAnimation.Add([this](Component& component) { Setup(component); });
}

void PlayerAnimationSystem::SetupAnimatorEvents() {
    GameEvent& bus = *gameEvent;
    bus.OnSetPlayerAnimationMainLayer.Add(
        [this](Component& c, PlayerAnimationMainLayer layer) { SetMainLayer(c, layer); });
    bus.OnPlayerAnimationWalk.Add([this](Component& c, float v) { SetFloat(c, Component::Parameter_WalkSpeed(), v); });
    bus.OnPlayerAnimationJumpSwing.Add([this](Component& c) { Play(c, Component::Animation_JumpSwing()); });
    bus.OnPlayerAnimationCloseAttack.Add(
        [this](Component& c) { SetBool(c, Component::Parameter_CloseAttack(), true); });
    bus.OnStopPlayerAnimationCloseAttack.Add(
        [this](Component& c) { SetBool(c, Component::Parameter_CloseAttack(), false); });
    bus.OnPlayerAnimationSwing.Add(
        [this](Component& c, float v) { SetFloat(c, Component::Parameter_SwingRatio(), v); });
    // Release names layer 1, the swing layer, and a start time of 0, while the other states pass
    // -1 and no time.
    bus.OnPlayerAnimationRelease.Add([this](Component& c) { Play(c, Component::Animation_Release(), 1, 0.0f); });
}

void PlayerAnimationSystem::SetupAimEvents() {
    GameEvent& bus = *gameEvent;
    bus.OnEnablePlayerElbowR_AimConstraint.Add([this](Component& c, Transform* target) { EnableElbowAim(c, target); });
    bus.OnDisablePlayerElbowR_AimConstraint.Add([this](Component& c) { DisableElbowAim(c); });
    // The shoot parameter is a float used as a switch: 1 while shooting, 0 otherwise.
    bus.OnPlayerAnimationStartShooting.Add([this](Component& c) { SetFloat(c, Component::Parameter_Shoot(), 1); });
    bus.OnPlayerAnimationStopShooting.Add([this](Component& c) { SetFloat(c, Component::Parameter_Shoot(), 0); });
    bus.OnPlayerAnimationRecoil.Add([this](Component& c) { Play(c, Component::Animation_Recoil()); });
    bus.OnPlayerAnimationSetSpineTargetPos.Add([](Component& c, Vec3 target) {
        // Stores the point as requested. It is clamped again every frame, since the limits depend
        // on where the character stands by then. Each request also switches the aim on, and it
        // stays on until the disabling event.
        c.currentSpine_TargetPos = target;
        c.isSpine_AimConstraint_enabled = true;
    });
    bus.OnPlayerAnimationDisableSpineAimConstraint.Add([](Component& c) { c.isSpine_AimConstraint_enabled = false; });
}

/// Runs at every spawn and after every skin change, which brings a new animator, broadcaster and constraints.
void PlayerAnimationSystem::Setup(Component& component) {
    component.clipEvents.Listen(component.animationEvent,
                                [this, &component](const std::string& name) { OnClipEvent(component, name); });
    MoveComponent* move = component.owner->GetComponent<MoveComponent>();
    // The clip events are connected by now, so a character without a mover still gets its whip and
    // footstep sounds; only the footstep effects are left unconnected.
    if (!move) return;
    // Uses `Set` where the bus handlers use `Add`, because this function runs again after a skin
    // change. The captured mover pointer must stay valid for as long as the callback can be
    // called.
    component.OnPlayVFXWalkRight.Set([this, move] { gameEvent->OnPlayWalkVFXRight(*move); });
    component.OnPlayVFXWalkLeft.Set([this, move] { gameEvent->OnPlayWalkVFXLeft(*move); });
}

// Matches the whole name exactly, and a name outside these five does nothing. Sounds are handled
// here, while footstep effects go through the component's callbacks to the bus, which passes them
// on with the mover.
void PlayerAnimationSystem::OnClipEvent(Component& component, const std::string& name) {
    if (name == Component::WHIP_WHACK) {
        gameEvent->OnPlaySFX(component.whipWhackSFX, component.owner->transform->Position(), false);
    } else if (name == Component::SFX_WALK_RIGHT) {
        PlayWalkSound(component, component.walkRightSFX);
    } else if (name == Component::SFX_WALK_LEFT) {
        PlayWalkSound(component, component.walkLeftSFX);
    } else if (name == Component::VFX_WALK_RIGHT) {
        component.OnPlayVFXWalkRight();
    } else if (name == Component::VFX_WALK_LEFT) {
        component.OnPlayVFXWalkLeft();
    }
}

void PlayerAnimationSystem::PlayWalkSound(Component& component, AudioClip* clip) {
    // Both feet share this one source, so each step replaces the clip of the step before.
    if (!component.walkAudioSource) return;
    component.walkAudioSource->SetClip(clip);
    component.walkAudioSource->Play();
}

void PlayerAnimationSystem::SetMainLayer(Component& component, PlayerAnimationMainLayer layer) {
    Animator* animator = component.animator;
    if (!animator) return;
    // Writes both weights every time, so the two layers never stay on together: Swing gives 1 and
    // 0, Shoot gives 0 and 1.
    animator->SetLayerWeight(1, layer == PlayerAnimationMainLayer::Swing ? 1.0f : 0.0f);
    animator->SetLayerWeight(2, layer == PlayerAnimationMainLayer::Shoot ? 1.0f : 0.0f);
}

void PlayerAnimationSystem::SetFloat(Component& component, int parameter, float value) {
    // Without an animator the value is dropped, not kept for one that is set later.
    if (component.animator) component.animator->SetFloat(parameter, value);
}

void PlayerAnimationSystem::SetBool(Component& component, int parameter, bool value) {
    if (component.animator) component.animator->SetBool(parameter, value);
}

void PlayerAnimationSystem::Play(Component& component, int state, int layer, std::optional<float> time) {
    if (component.animator) component.animator->Play(state, layer, time);
}

void PlayerAnimationSystem::EnableElbowAim(Component& component, Transform* target) {
    // The weight jumps to its full value at once, unlike the spine's, which is eased. The target
    // is stored even when there is no constraint.
    if (component.elbowR_AimConstraint) component.elbowR_AimConstraint->weight = component.elbowR_AimConstraintWeight;
    component.elbowR_AimTarget = target;
}

void PlayerAnimationSystem::DisableElbowAim(Component& component) {
    if (component.elbowR_AimConstraint) component.elbowR_AimConstraint->weight = 0;
    // An empty target is also what makes the frame update skip the elbow.
    component.elbowR_AimTarget = nullptr;
}

}  // namespace Kelvane
