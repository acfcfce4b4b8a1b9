// The player character's animation: its animator and its two aim constraints, driven by movement, swing, melee,
// shooting, skins and gadgets, and the clips' named events that become whip and footstep sounds and effects.
#pragma once

#include <cstdint>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"

namespace Engine {
class AimConstraint;
class Animator;
class AudioSource;
}  // namespace Engine

namespace Kelvane {

class AnimationEventBroadcaster;

/// The layer whose weight is 1: layer 1 for the swing, layer 2 for the gun.
enum class PlayerAnimationMainLayer : std::int32_t { Swing = 1, Shoot = 2 };

class PlayerAnimationComponent final : public IComponent {
public:
    using MainLayer = PlayerAnimationMainLayer;

    // Names in the clips' events.
    static constexpr const char* WHIP_WHACK = "sfx_whipWhack";
    static constexpr const char* SFX_WALK_RIGHT = "sfx_walkRight";
    static constexpr const char* SFX_WALK_LEFT = "sfx_walkLeft";
    static constexpr const char* VFX_WALK_RIGHT = "vfx_walkRight";
    static constexpr const char* VFX_WALK_LEFT = "vfx_walkLeft";

    // Parameters and states of the character's animator controller.
    static int Parameter_WalkSpeed();
    static int Parameter_CloseAttack();
    static int Parameter_SwingRatio();
    static int Animation_Release();
    static int Animation_JumpSwing();
    static int Parameter_Shoot();
    static int Animation_Recoil();

    void Describe(Fields& fields) override;
    /// Takes the first animator among the owner's descendants when none is set.
    void ResetRuntimeData();

    Ref<Animator> animator;
    Ref<AnimationEventBroadcaster> animationEvent;
    /// The worn skin's rig; stored on a skin change, read by nothing here.
    Ref<SceneObject> rigBuilder;
    /// Aims the whip arm.
    Ref<AimConstraint> elbowR_AimConstraint;
    /// Given to the elbow constraint while it aims.
    float elbowR_AimConstraintWeight = 0.5f;
    /// Turns the spine toward a shooting target.
    Ref<AimConstraint> spine_AimConstraint;
    /// What the spine constraint aims at; moved toward the requested point.
    Ref<Transform> spine_TargetPos;
    /// Follow rate of `spine_TargetPos`, per second.
    float spine_TargetPosSpeed = 25;
    /// Least horizontal distance of the spine's aim from the character, world units.
    float spine_TooCloseDistance = 1;
    /// Height of the aim anchor above the character, world units.
    float spine_DefaultPosYTarget = 1;
    /// World heights between which the aim point stays.
    float spine_MinPosY = 0.5f;
    float spine_MaxPosY = 2;
    AudioClip* whipWhackSFX = nullptr;
    Ref<AudioSource> walkAudioSource;
    AudioClip* walkRightSFX = nullptr;
    AudioClip* walkLeftSFX = nullptr;

    /// What the elbow aims at; none while it does not aim.
    Ref<Transform> elbowR_AimTarget;
    bool isSpine_AimConstraint_enabled = false;
    /// The last requested spine aim point.
    Vec3 currentSpine_TargetPos{0};
    Callbacks<> OnPlayVFXWalkRight;
    Callbacks<> OnPlayVFXWalkLeft;
};

class PlayerAnimationComponentGroup final
    : public ComponentGroup<PlayerAnimationComponentGroup, PlayerAnimationComponent> {};

}  // namespace Kelvane
