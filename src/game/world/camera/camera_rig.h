// The camera rig: the object that follows a target (normally the player) once a physics step at an offset, eases to a
// new target when asked, and eases its offset back along the view when a scene trigger asks for more view.
#pragma once

#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Kelvane {

/// Its owner's transform is the rig. How the main camera hangs from the rig is scene data.
class CameraComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        target = nullptr;
        isChangingTarget = false;
        transitionTime = 0;
        currentTransitionDuration = defaultTransitionDuration;
        currentPosOffset = posOffset;
        targetPosOffset = posOffset;
    }

    /// From the target to the rig, in world units.
    Vec3 posOffset{0};
    /// Blend factor of the follow, used within 0..1; 1 puts the rig exactly at target plus offset every step.
    float followSpeed = 1;
    /// Seconds of a target change whose caller gives a negative duration.
    float defaultTransitionDuration = 3;
    /// Share per second by which the current offset eases to the target offset.
    float pullSpeed = 0.5f;

    Ref<Transform> target;
    bool isChangingTarget = false;
    /// Seconds of the running target change.
    float currentTransitionDuration = defaultTransitionDuration;
    /// Seconds since the running target change began.
    float transitionTime = 0;
    /// In use this step.
    Vec3 currentPosOffset = posOffset;
    /// What `currentPosOffset` eases towards.
    Vec3 targetPosOffset = posOffset;
};

/// Moves the first camera rig after its target once a physics step, eases it to a new target when asked, and eases
/// its offset toward a pulled-back one.
class CameraSystem final : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    void StartGame() override;
    void OnFixedUpdate(float deltaTime) override;

    /// The configured offset, whatever the pull.
    Vec3 GetCameraOffset() const;
    /// A negative duration takes the default one.
    void ChangeTarget(Transform* newTarget, float transitionDuration);
    void ChangeTargetToPlayer();
    /// Back along the main camera's view as it is now; 0 or less restores the configured offset.
    void PullCamera(float pullDistance);
    void ResetPullCamera();

    Ref<CameraComponent> component;

private:
    void OnSpawnedEntity(Entity& entity);
    void Follow(CameraComponent& camera) const;
    void Transit(CameraComponent& camera, float deltaTime) const;
    static void EaseOffset(CameraComponent& camera, float deltaTime);
};

}  // namespace Kelvane
