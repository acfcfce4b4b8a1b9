/*
 * Turns game events into camera effects. The component holds one currentState, either the upgrade
 * effect or a shake, and starting one first finishes whatever runs there through Done, which puts
 * the field of view or the position back to rest. Custom overlays run apart from that in a list,
 * one for each canvas group in use. OnUpdate advances both kinds by the frame's time and drops
 * finished overlays. The sender system at the end picks a random sprite and colour and raises the
 * event that PlayCustomOverlay handles.
 */
#include <algorithm>

#include "engine/core/noise.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_vfx.h"
#include "game/world/camera/camera_vfx_overlay_sender.h"
#include "game/world/maps.h"

namespace Kelvane {
namespace {

void SetFieldOfView(float degrees) {
    if (Camera* camera = Camera::Main()) camera->fieldOfView = degrees;
}

/// A particle effect under a parent, at its origin.
SceneObject& InstantiateUnder(const Template<ParticleSystem>& effect, Transform* parent) {
    ParticleSystem& instance = effect.Instantiate(parent);
    Transform& transform = instance.GetTransform();
    // Set after parenting, so the effect sits exactly on its parent whatever transform the
    // template carries.
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(NO_ROTATION);
    transform.SetLocalScale(1);
    return instance.Object();
}

}  // namespace

CameraVFXAnimationState_Upgrade::CameraVFXAnimationState_Upgrade(CameraVFXComponent& component)
    : CameraVFXAnimationState(component) {
    // Shows the curves' first values at once, so the overlay does not wait for the first Update
    // with the values an earlier run left.
    Apply(0);
    SetFieldOfView(component.initialFOV);
}

void CameraVFXAnimationState_Upgrade::Apply(float ratio) {
    if (!Component->upgradeVFXOverlay) return;
    Component->upgradeVFXOverlay->GetTransform().SetLocalScale(Component->upgradeVFXOverlayScaleCurve.Evaluate(ratio));
    Component->upgradeVFXOverlay->alpha = Component->upgradeVFXOverlayOpacityCurve.Evaluate(ratio);
}

void CameraVFXAnimationState_Upgrade::Update(float deltaTime) {
    const CameraVFXComponent& vfx = *Component;
    // Once Time has passed the duration, nothing changes any more. With a duration of 2, a step
    // from 1.99 to 2.01 still runs the lines below with a ratio of 1.005, and Done then applies
    // exactly 1.
    if (Time > vfx.upgradeVFXOverlayDuration) return;
    Time += deltaTime;
    Apply(Time / vfx.upgradeVFXOverlayDuration);
    // The beat has its own length, apart from the overlay's. With beatFOVDuration 0.5, a Time of
    // 0.2 gives 0.4; from 0.5 on the ratio stays 1 and the curve's end value is held until Done.
    const float beat = std::clamp(Time, 0.0f, vfx.beatFOVDuration) / vfx.beatFOVDuration;
    SetFieldOfView(vfx.initialFOV + vfx.beatFOVCurve.Evaluate(beat));
    if (!IsDone && Time > vfx.upgradeVFXOverlayDuration) Done();
}

void CameraVFXAnimationState_Upgrade::Done() {
    if (Component) {
        Apply(1);
        SetFieldOfView(Component->initialFOV);
    }
    CameraVFXAnimationState::Done();
}

Vec3 CameraVFXAnimationState_Shake::Base() const {
    // Worked out afresh on each call, so the base moves along with the target; without a target
    // the offset alone is the base.
    return (targetPos ? targetPos->Position() : Vec3(0)) + targetPosOffset;
}

void CameraVFXAnimationState_Shake::Update(float deltaTime) {
    if (Time > shake.duration) return;
    Time += deltaTime;
    const float t = Time / shake.duration;
    // Drawn anew on every update, so the noise is sampled at unrelated places and the camera
    // jitters instead of gliding.
    const Vec3 draw(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    const float amplitude = shake.strangthCurve.Evaluate(t) * shake.strength;
    const float fade = 1 - t;
    Vec3 offset(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float noise = GradientNoise(shake.speed[axis] * t + draw[axis], 0);
        // Noise of 0.5 means no offset. With an amplitude of 1, a t of 0.25 and noise of 0.75, the
        // offset is 0.75 * 1 * 0.25 * 2 = 0.375. The bounds use the absolute amplitude because a
        // curve or strength below zero would otherwise put the lower bound above the upper one.
        offset[axis] = std::clamp(fade * amplitude * (noise - 0.5f) * 2, -std::abs(amplitude), std::abs(amplitude));
    }
    if (Component) Component->owner->transform->SetPosition(Base() + offset);
    if (!IsDone && Time > shake.duration) Done();
}

void CameraVFXAnimationState_Shake::Done() {
    // Takes the last offset away again; without this the camera would stay beside its base.
    if (Component) Component->owner->transform->SetPosition(Base());
    CameraVFXAnimationState::Done();
}

void CameraVFXCustomOverlay_Opacity::Update(float deltaTime) {
    if (Duration < Time) return;
    Time += deltaTime;
    if (CanvasGroup) CanvasGroup->alpha = OpacityCurve.Evaluate(Time / Duration);
    if (!IsDone && Duration < Time) Done();
}

void CameraVFXCustomOverlay_Opacity::Done() {
    // The last step overshoots the duration a little, so the curve's exact end value is written
    // here.
    if (CanvasGroup) CanvasGroup->alpha = OpacityCurve.Evaluate(1);
    CameraVFXCustomOverlayState::Done();
}

void CameraVFXSystem::SetupEvents() {
    // The handlers below are bound whether or not a component exists, so each of them checks for
    // it before use.
    KeepFirst<CameraVFXComponent>(component, [](CameraVFXComponent& vfx) { vfx.ResetRuntimeData(); });
    gameEvent->OnPlayCameraVFXUpgrade.Add(this, &CameraVFXSystem::PlayVFXUpgrade);
    gameEvent->OnPlayCameraVFXShakeBig.Add(this, &CameraVFXSystem::PlayVFXShakeBig);
    gameEvent->OnPlayCameraVFXShakeSmall.Add(this, &CameraVFXSystem::PlayVFXShakeSmall);
    gameEvent->OnPlayCameraVFXShakeGiantStep.Add(this, &CameraVFXSystem::PlayVFXShakeGiantStep);
    gameEvent->OnPlayCameraVFXCustomOverlay.Add(this, &CameraVFXSystem::PlayCustomOverlay);
}

void CameraVFXSystem::StartGame() {
    // Tests whether the event has a handler at all before calling it for the map.
    if (!gameEvent->GetFirstMap) return;
    if (Map* firstMap = gameEvent->GetFirstMap(); firstMap && firstMap->camEnvironmentVFX)
        ChangeEnvironmentVFX(firstMap->camEnvironmentVFX);
}

void CameraVFXSystem::ChangeEnvironmentVFX(const Template<ParticleSystem>& environmentVFX) {
    if (component && environmentVFX) InstantiateUnder(environmentVFX, component->environmentVFXParent.Get());
}

void CameraVFXSystem::EndCurrentState() {
    if (component && component->currentState) component->currentState->Done();
}

void CameraVFXSystem::PlayVFXUpgrade() {
    if (!component) return;
    if (component->upgradeVFXTemplate) {
        // The burst is removed by its own delay of 5, not by the state, so a shake that cuts the
        // upgrade short leaves it playing. The reference is tested because the object may already
        // be gone by then.
        const Ref<SceneObject> burst = &InstantiateUnder(component->upgradeVFXTemplate, component->upgradeVFXPos.Get());
        gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(5.0f, [burst] {
            if (burst) burst->Destroy();
        }));
    }
    EndCurrentState();
    auto& state = component->currentState.Start<AnimationState_Upgrade>(*component);
    // Empties the slot when the state ends, by itself or through EndCurrentState. It captures the
    // component rather than the system, and checks it when called.
    state.OnDone = [vfx = component] {
        if (vfx) vfx->currentState.Clear();
    };
}

void CameraVFXSystem::PlayVFXShakeBig() {
    if (component) PlayShake(component->shakeBig);
}
void CameraVFXSystem::PlayVFXShakeSmall() {
    if (component) PlayShake(component->shakeSmall);
}
void CameraVFXSystem::PlayVFXShakeGiantStep() {
    if (component) PlayShake(component->shakeGiantStep);
}

// The rig follows its target every physics step; the shake rides on that, about the target as it stood at the start.
void CameraVFXSystem::PlayShake(const CameraVFXComponent::ShakeProperties& shake) {
    // The callers have already checked component. The running effect must end before the target
    // and offset are read, so that the new shake starts from a camera at rest.
    EndCurrentState();
    Transform* target = nullptr;
    Vec3 offset(0);
    if (const auto* camera = component->owner->GetComponent<CameraComponent>()) {
        target = camera->target.Get();
        offset = camera->currentPosOffset;
    } else if (Camera* mainCamera = Camera::Main()) {
        target = &mainCamera->GetTransform();
    }
    auto& state = component->currentState.Start<AnimationState_Shake>(*component, target, offset, shake);
    state.OnDone = [vfx = component] {
        if (vfx) vfx->currentState.Clear();
    };
}

void CameraVFXSystem::PlayCustomOverlay(Sprite* sprite, Color color) {
    if (!component) return;
    // A slot counts as busy while a listed state uses its canvas group, so slots that share a
    // group also share their turn.
    const auto isBusy = [this](const CanvasGroup* group) {
        return std::ranges::any_of(component->currentCustomOverlayStates,
                                   [group](const auto& state) { return state->CanvasGroup.Get() == group; });
    };
    // Takes the first free slot. With three slots and two running, the third is used; a further
    // trigger finds none and is dropped.
    for (const CameraVFXComponent::OverlayProperties& slot : component->customOverlays) {
        if (!slot.canvasGroup || isBusy(slot.canvasGroup.Get())) continue;
        if (slot.image) {
            slot.image->sprite = sprite;
            slot.image->color = color;
        }
        component->currentCustomOverlayStates.push_back(std::make_shared<CustomOverlay_Opacity>(
            slot.canvasGroup.Get(), component->customOverlayOpacityCurve, component->customOverlayDuration));
        return;
    }
}

void CameraVFXSystem::OnUpdate(float deltaTime) {
    if (!component) return;
    if (component->currentState) component->currentState->Update(deltaTime);
    auto& overlays = component->currentCustomOverlayStates;
    for (auto i = static_cast<int>(overlays.size()) - 1; i >= 0; --i) {
        // Walking backwards keeps erase from shifting entries not yet visited: removing index 1 of
        // 3 only moves index 2, already handled. The copied pointer keeps the state alive through
        // its update.
        const std::shared_ptr<CameraVFXCustomOverlayState> overlay = overlays[i];
        overlay->Update(deltaTime);
        if (overlay->IsDone) overlays.erase(overlays.begin() + i);
    }
}

float CameraVFXSystem::GetPerlinNoise(float offset, float speed, float time) {
    // Stretches the noise about its middle: 0.5 becomes 0 and 0.75 becomes 0.5.
    return (GradientNoise(speed * time + offset, 0) - 0.5f) * 2;
}

void CameraVFXOverlaySenderSystem::SetupEvents() {
    OnSpawned<CameraVFXOverlaySenderComponent>(
        [](CameraVFXOverlaySenderComponent& sender) { sender.ResetRuntimeData(); });
    gameEvent->OnTriggerCameraVFXOverlaySender.Add(this, &CameraVFXOverlaySenderSystem::Send);
}

void CameraVFXOverlaySenderSystem::Send(CameraVFXOverlaySenderComponent& sender) {
    if (sender.overlaySprites.empty() || sender.overlayColors.empty()) return;
    // The upper bound must be exclusive, or the index could run past the end. Sprite and colour
    // are drawn separately, so 3 sprites and 2 colours make 6 pairs.
    Sprite* sprite = sender.overlaySprites[Random::Range(0, static_cast<int>(sender.overlaySprites.size()))];
    const Color color = sender.overlayColors[Random::Range(0, static_cast<int>(sender.overlayColors.size()))];
    gameEvent->OnPlayCameraVFXCustomOverlay(sprite, color);
}

}  // namespace Kelvane
