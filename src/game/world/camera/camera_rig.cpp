/*
 * Moves the rig in fixed steps: each step either follows the target or glides to a new one, then
 * eases the offset used by the next step. Bus requests only change the target, the timing or the
 * offset aimed for, and the movement itself happens in the step. Only the first camera component
 * that spawns is driven, and without one the requests do nothing.
 */
#include "game/world/camera/camera_rig.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "game/player/player.h"

namespace Kelvane {
namespace {

/// Level at both ends: 0 at 0, 1 at 1.
float SmoothStep(float u) {
    // For example, 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
    const float t = Clamp01(u);
    return t * t * (3 - 2 * t);
}

}  // namespace

void CameraComponent::Describe(Fields& fields) {
    fields("posOffset", posOffset);
    fields("followSpeed", followSpeed);
    fields("defaultTransitionDuration", defaultTransitionDuration);
    fields("pullSpeed", pullSpeed);
}

void CameraSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Add(this, &CameraSystem::OnSpawnedEntity);
    gameEvent->GetCameraOffset.Provide([this] { return GetCameraOffset(); });
    gameEvent->OnChangeCameraTarget.Add(this, &CameraSystem::ChangeTarget);
    gameEvent->OnChangeCameraTargetToPlayer.Add(this, &CameraSystem::ChangeTargetToPlayer);
    gameEvent->OnPullCamera.Add(this, &CameraSystem::PullCamera);
    gameEvent->OnResetPullCamera.Add(this, &CameraSystem::ResetPullCamera);
}

// A player announced later is followed at once, even in the middle of a change of target.
void CameraSystem::OnSpawnedEntity(Entity& entity) {
    if (!component) {
        component = entity.GetComponent<CameraComponent>();
        if (component) component->ResetRuntimeData();
    }
    if (component && entity.HasComponent<PlayerComponent>()) component->target = entity.transform;
}

// Covers a player who spawned before the camera, whom `OnSpawnedEntity` could not yet assign as
// target.
void CameraSystem::StartGame() {
    PlayerComponent* player = gameEvent->GetPlayer();
    if (component && player) component->target = player->owner->transform;
}

void CameraSystem::OnFixedUpdate(float deltaTime) {
    if (!component || !component->target) return;
    if (component->isChangingTarget) {
        Transit(*component, deltaTime);
    } else {
        Follow(*component);
    }
    // Easing comes after the move, so a pull first shows in the following step.
    EaseOffset(*component, deltaTime);
}

void CameraSystem::Follow(CameraComponent& camera) const {
    const Vec3 target = camera.target->Position() + camera.currentPosOffset;
    const Camera* main = Camera::Main();
    // The blend starts from the main camera's position, not the rig's. Without a main camera it
    // starts at the goal, so the rig goes straight there.
    const Vec3 from = main ? main->GetTransform().Position() : target;
    camera.owner->transform->SetPosition(Lerp(from, target, camera.followSpeed));
}

// Eases from wherever the rig is this step, so a moving target is tracked; the last step lands on it exactly.
void CameraSystem::Transit(CameraComponent& camera, float deltaTime) const {
    camera.transitionTime += deltaTime;
    const Vec3 target = camera.target->Position() + camera.currentPosOffset;
    Engine::Transform& rig = *camera.owner->transform;
    // The share applies to the distance still left, not to the whole way. Halfway through the
    // duration, one step covers half of what remains, so the rig arrives sooner than the curve
    // alone suggests.
    const float share = SmoothStep(Ratio(camera.transitionTime, camera.currentTransitionDuration));
    rig.SetPosition(rig.Position() + (target - rig.Position()) * share);
    if (camera.currentTransitionDuration < camera.transitionTime) camera.isChangingTarget = false;
}

void CameraSystem::EaseOffset(CameraComponent& camera, float deltaTime) {
    // The gap shrinks by a fraction each step: a `pullSpeed` of 0.5 and a step of 0.02 s close 1%
    // of it.
    camera.currentPosOffset = Lerp(camera.currentPosOffset, camera.targetPosOffset, camera.pullSpeed * deltaTime);
}

Vec3 CameraSystem::GetCameraOffset() const {
    return component ? component->posOffset : Vec3(0);
}

// Restarting the clock makes a change during a running one glide on from where the rig is now.
// With a null target the rig stands still until it is given another.
void CameraSystem::ChangeTarget(Transform* newTarget, float transitionDuration) {
    if (!component) return;
    component->target = newTarget;
    component->currentTransitionDuration =
        transitionDuration < 0 ? component->defaultTransitionDuration : transitionDuration;
    component->isChangingTarget = true;
    component->transitionTime = 0;
}

void CameraSystem::ChangeTargetToPlayer() {
    if (PlayerComponent* player = gameEvent->GetPlayer()) ChangeTarget(player->owner->transform, -1);
}

void CameraSystem::PullCamera(float pullDistance) {
    if (!component) return;
    const Camera* main = Camera::Main();
    const Vec3 forward = main ? main->GetTransform().Forward() : Vec3(0);
    // The pull is taken from the configured offset, so repeated pulls replace each other and do
    // not add up. With offset (0, 10, -8), forward (0, 0, 1) and distance 5, the goal is (0, 10,
    // -13).
    component->targetPosOffset = component->posOffset - (pullDistance > 0 ? forward * pullDistance : Vec3(0));
}

void CameraSystem::ResetPullCamera() {
    if (component) component->targetPosOffset = component->posOffset;
}

}  // namespace Kelvane
