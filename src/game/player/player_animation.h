// The player character's animation: its animator and its two aim constraints, driven by movement, swing, melee,
// shooting, skins and gadgets, and the clips' named events that become whip and footstep sounds and effects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/flow/scene_bridges/animation_events.h"

namespace Engine {
class AimConstraint;
class Animator;
class AudioSource;
}  // namespace Engine

namespace Kelvane {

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
    /// Hears the clip events of the current animator, one handler whatever the number of set-ups.
    AnimationEventListener clipEvents;
};

class PlayerAnimationComponentGroup final
    : public ComponentGroup<PlayerAnimationComponentGroup, PlayerAnimationComponent> {};

/// Drives the character's animator and aim constraints from the movement, swing, melee, shooting, skin and gadget
/// events, and turns the clips' named events into the whip sound and the footsteps.
class PlayerAnimationSystem final : public AGameSystem, public IUpdateSystem {
public:
    /// A requested spine point nearer than this, horizontally, counts as straight above the character.
    static constexpr float ALMOST_ZERO = 0.01f;
    /// Per second at which the spine's aim eases in and out.
    static constexpr float SPINE_WEIGHT_RATE = 5;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Where the spine aims for a requested point: never too close to the character, and within its heights.
    static Vec3 ClampedSpineTarget(const PlayerAnimationComponent& component, const Vec3& requested);

private:
    void SetupAnimatorEvents();
    void SetupAimEvents();
    void Setup(PlayerAnimationComponent& component);
    void OnClipEvent(PlayerAnimationComponent& component, const std::string& name);
    void PlayWalkSound(PlayerAnimationComponent& component, AudioClip* clip);

    void SetMainLayer(PlayerAnimationComponent& component, PlayerAnimationMainLayer layer);
    void SetFloat(PlayerAnimationComponent& component, int parameter, float value);
    void SetBool(PlayerAnimationComponent& component, int parameter, bool value);
    void Play(PlayerAnimationComponent& component, int state, int layer = -1, std::optional<float> time = {});
    void EnableElbowAim(PlayerAnimationComponent& component, Transform* target);
    void DisableElbowAim(PlayerAnimationComponent& component);

    void AimElbow(PlayerAnimationComponent& component);
    void EaseSpineWeight(PlayerAnimationComponent& component, float deltaTime);
    void MoveSpineTarget(PlayerAnimationComponent& component, float deltaTime);
};

}  // namespace Kelvane
