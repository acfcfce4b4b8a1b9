// An enemy's animation: the walk blend and attack trigger of its animator, the head that aims at what it chases,
// and the clip events that time its hits, shakes and footsteps.
#pragma once

#include <string>
#include <string_view>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class AimConstraint;
class Animator;
}  // namespace Engine

namespace Kelvane {

class AnimationEventBroadcaster;

class EnemyAnimationComponent final : public IComponent {
public:
    static constexpr std::string_view Parameter_WalkSpeed = "flo_walkSpeed";
    static constexpr std::string_view Parameter_Attack = "tri_attack";
    static constexpr std::string_view EVENT_ATTACK = "attack";
    static constexpr std::string_view EVENT_CAMERA_SHAKE_SMALL = "cameraShakeSmall";
    static constexpr std::string_view EVENT_CAMERA_SHAKE_GIANT_STEP = "cameraShakeGiantStep";
    static constexpr std::string_view EVENT_WALK_VFX_R = "walkVFX_R";
    static constexpr std::string_view EVENT_WALK_VFX_L = "walkVFX_L";

    void Describe(Fields& fields) override;
    /// No handlers.
    void ResetRuntimeData();

    Ref<Engine::Animator> animator;
    /// On the animated model.
    Ref<AnimationEventBroadcaster> animationEvent;
    /// The root of the aimed bones.
    Ref<SceneObject> rigBuilder;
    /// None: head-aim requests are ignored.
    Ref<Engine::AimConstraint> headAim;

    Callbacks<> onTryAttack;
    Callbacks<> onTryWalkVFX_R;
    Callbacks<> onTryWalkVFX_L;
};

class EnemyAnimationComponentGroup final
    : public ComponentGroup<EnemyAnimationComponentGroup, EnemyAnimationComponent> {};

/// Drives an enemy's animator from its movement and attack, aims its head, and turns its clip events into hits,
/// camera shakes and footsteps.
class EnemyAnimationSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Setup(EnemyAnimationComponent& component);
    void OnAnimationEvent(EnemyAnimationComponent& component, const std::string& eventName);
    static void PlayAnimationWalk(EnemyAnimationComponent& component, float walkSpeed);
    static void PlayAnimationAttack(EnemyAnimationComponent& component);
    static void SetHeadTargetConstraint(EnemyAnimationComponent& component, Transform* target);
    static void ResetHeadTargetConstraint(EnemyAnimationComponent& component);
};

}  // namespace Kelvane
