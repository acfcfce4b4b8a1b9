// The player's aim constraints each frame: the whip elbow follows the swing's revolving point, and the spine eases
// toward a shooting target that is kept off the character and within its heights.
#include <algorithm>

#include "engine/animation/aim_constraint.h"
#include "engine/scene/transform.h"
#include "game/player/player_animation.h"

namespace Kelvane {

void PlayerAnimationSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<PlayerAnimationComponentGroup>([this, deltaTime](PlayerAnimationComponentGroup& member) {
        AimElbow(*member.data1);
        EaseSpineWeight(*member.data1, deltaTime);
        MoveSpineTarget(*member.data1, deltaTime);
    });
}

// Moves the object behind the constraint's first source onto the aim target, so the source list
// itself never changes. Without a target that object stays where it was last put.
void PlayerAnimationSystem::AimElbow(PlayerAnimationComponent& component) {
    AimConstraint* elbow = component.elbowR_AimConstraint;
    if (!component.elbowR_AimTarget || !elbow || elbow->sources.empty() || !elbow->sources[0].object) return;
    elbow->sources[0].object->SetPosition(component.elbowR_AimTarget->Position());
}

/// Full weight 0.2 s after the aim is switched on, none 0.2 s after it is switched off.
void PlayerAnimationSystem::EaseSpineWeight(PlayerAnimationComponent& component, float deltaTime) {
    AimConstraint* spine = component.spine_AimConstraint;
    if (!spine) return;
    const float change = SPINE_WEIGHT_RATE * deltaTime;
    spine->weight =
        std::clamp(spine->weight + (component.isSpine_AimConstraint_enabled ? change : -change), 0.0f, 1.0f);
}

void PlayerAnimationSystem::MoveSpineTarget(PlayerAnimationComponent& component, float deltaTime) {
    // While the aim is off the target object stands still, so the spine's weight fades out against
    // the last point instead of a moving one.
    if (!component.isSpine_AimConstraint_enabled || !component.spine_TargetPos) return;
    const Vec3 target = ClampedSpineTarget(component, component.currentSpine_TargetPos);
    Transform& aim = *component.spine_TargetPos;
    // At the default rate of 25, a frame of 0.02 s covers half of the remaining way. From 0.04 s
    // on the fraction is held at 1, so a long frame lands on the target and does not overshoot.
    const float fraction = std::clamp(component.spine_TargetPosSpeed * deltaTime, 0.0f, 1.0f);
    aim.SetPosition(aim.Position() + (target - aim.Position()) * fraction);
}

Vec3 PlayerAnimationSystem::ClampedSpineTarget(const PlayerAnimationComponent& component, const Vec3& requested) {
    const Transform& character = *component.owner->transform;
    const Vec3 up = character.Up();
    const Vec3 anchor = character.Position() + up * component.spine_DefaultPosYTarget;
    const Vec2 across(requested.x - anchor.x, requested.z - anchor.z);
    const float distance = glm::length(across);
    // A point straight above or below gives no horizontal direction and would make the division
    // below blow up, so the character's forward stands in for it.
    if (distance < ALMOST_ZERO) return anchor + character.Forward() * component.spine_TooCloseDistance;
    if (distance < component.spine_TooCloseDistance) {
        // Keeps the direction and stretches the length. With a least distance of 1, an offset of
        // (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). The height is then taken from the
        // anchor, not from the request.
        const Vec2 pushed = across / distance * component.spine_TooCloseDistance;
        return Vec3(anchor.x + pushed.x, anchor.y, anchor.z + pushed.y);
    }
    return Vec3(requested.x, std::clamp(requested.y, component.spine_MinPosY, component.spine_MaxPosY), requested.z);
}

}  // namespace Kelvane
