// Screen and camera effects on the camera rig: the upgrade burst with its overlay and field-of-view beat, three
// shakes, short tinted picture overlays that stack in free slots, and the first map's environment effect.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/state_holder.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Kelvane {

class CameraVFXAnimationState;
class CameraVFXCustomOverlayState;
class CameraVFXOverlaySenderComponent;

/// On the camera rig's entity, beside its `CameraComponent`; its owner's transform is what the shakes move.
class CameraVFXComponent final : public IComponent {
public:
    struct ShakeProperties {
        void Describe(Fields& fields);

        /// Seconds.
        float duration = 0.88f;
        /// Noise speed along each axis.
        Vec3 speed{0.66f};
        float strength = 0.88f;
        /// Amplitude over the shake's time from 0 to 1.
        Curve strangthCurve;
    };

    /// One slot of the custom overlays.
    struct OverlayProperties {
        void Describe(Fields& fields);

        Ref<Engine::CanvasGroup> canvasGroup;
        Ref<Engine::Image> image;
    };

    CameraVFXComponent();
    ~CameraVFXComponent() override;

    void Describe(Fields& fields) override;
    /// Takes the main camera's field of view, hides the upgrade overlay and removes any environment effect.
    void ResetRuntimeData();

    /// Degrees added to the field of view over the beat's time from 0 to 1.
    Curve beatFOVCurve;
    /// Seconds.
    float beatFOVDuration = 0.33f;
    Ref<Engine::CanvasGroup> upgradeVFXOverlay;
    /// Uniform scale over the overlay's time from 0 to 1.
    Curve upgradeVFXOverlayScaleCurve;
    Curve upgradeVFXOverlayOpacityCurve;
    /// Seconds.
    float upgradeVFXOverlayDuration = 0.5f;
    /// Parent of the upgrade burst.
    Ref<Transform> upgradeVFXPos;
    Template<Engine::ParticleSystem> upgradeVFXTemplate;
    ShakeProperties shakeBig;
    ShakeProperties shakeSmall;
    ShakeProperties shakeGiantStep;
    std::vector<OverlayProperties> customOverlays;
    /// Opacity over a custom overlay's time from 0 to 1.
    Curve customOverlayOpacityCurve;
    /// Seconds.
    float customOverlayDuration = 1;
    /// Parent of the environment effect.
    Ref<Transform> environmentVFXParent;

    /// Degrees: the main camera's when the component was taken.
    float initialFOV = 0;
    /// The upgrade or the shake; at most one runs.
    StateHolder<CameraVFXAnimationState> currentState;
    std::vector<std::shared_ptr<CameraVFXCustomOverlayState>> currentCustomOverlayStates;
};

/// The running upgrade or shake. It is replaced, often from inside its own update, when another is asked for.
class CameraVFXAnimationState {
public:
    explicit CameraVFXAnimationState(CameraVFXComponent& component) : Component(&component) {}
    virtual ~CameraVFXAnimationState() = default;

    virtual void Update(float deltaTime) = 0;
    /// Marks the state done, then tells whoever started it.
    virtual void Done() {
        IsDone = true;
        if (OnDone) OnDone();
    }

    Ref<CameraVFXComponent> Component;
    /// Seconds since it started.
    float Time = 0;
    Action OnDone;
    bool IsDone = false;
};

/// The overlay scales and fades while the field of view beats.
class CameraVFXAnimationState_Upgrade : public CameraVFXAnimationState {
public:
    /// Shows the curves' start at once, from the field of view that the camera had when it was taken.
    explicit CameraVFXAnimationState_Upgrade(CameraVFXComponent& component);

    void Update(float deltaTime) override;
    /// Shows the curves' end and puts the field of view back exactly.
    void Done() override;

private:
    void Apply(float ratio);
};

class CameraVFXAnimationState_Shake : public CameraVFXAnimationState {
public:
    CameraVFXAnimationState_Shake(CameraVFXComponent& component, Transform* target, Vec3 targetOffset,
                                  const CameraVFXComponent::ShakeProperties& properties)
        : CameraVFXAnimationState(component), targetPos(target), targetPosOffset(targetOffset), shake(properties) {}

    void Update(float deltaTime) override;
    /// Puts the rig back on its target.
    void Done() override;

    /// The rig shakes about this position plus `targetPosOffset`, as they were when the shake began.
    Ref<Transform> targetPos;
    Vec3 targetPosOffset{0};
    CameraVFXComponent::ShakeProperties shake;

private:
    Vec3 Base() const;
    /// Drawn afresh every update, so the shake never repeats a path.
    Engine::RandomStream random = Engine::Random::Fork();
};

/// One custom overlay fading in its slot; the slot is busy until the overlay is done.
class CameraVFXCustomOverlayState {
public:
    CameraVFXCustomOverlayState(Engine::CanvasGroup* group, Curve opacityCurve, float duration);
    virtual ~CameraVFXCustomOverlayState() = default;

    virtual void Update(float deltaTime) = 0;
    virtual void Done() { IsDone = true; }

    Ref<Engine::CanvasGroup> CanvasGroup;
    Curve OpacityCurve;
    /// Seconds.
    float Duration = 0;
    /// Seconds since it started.
    float Time = 0;
    bool IsDone = false;
};

class CameraVFXCustomOverlay_Opacity : public CameraVFXCustomOverlayState {
public:
    /// Starts with the slot's group fully transparent.
    CameraVFXCustomOverlay_Opacity(Engine::CanvasGroup* group, Curve opacityCurve, float duration);

    void Update(float deltaTime) override;
    void Done() override;
};

/// Plays the screen and camera effects on the rig: one upgrade or shake at a time, each new one ending the running
/// one first, and custom overlays in whichever slots are free.
class CameraVFXSystem final : public AGameSystem, public IUpdateSystem {
public:
    using AnimationState = CameraVFXAnimationState;
    using AnimationState_Upgrade = CameraVFXAnimationState_Upgrade;
    using AnimationState_Shake = CameraVFXAnimationState_Shake;
    using CustomOverlayState = CameraVFXCustomOverlayState;
    using CustomOverlay_Opacity = CameraVFXCustomOverlay_Opacity;

    void SetupEvents() override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    void PlayVFXUpgrade();
    void PlayVFXShakeBig();
    void PlayVFXShakeSmall();
    void PlayVFXShakeGiantStep();
    void PlayCustomOverlay(Sprite* sprite, Color color);
    void ChangeEnvironmentVFX(const Template<Engine::ParticleSystem>& environmentVFX);
    /// About -1..1; nothing calls it.
    static float GetPerlinNoise(float offset, float speed, float time);

    Ref<CameraVFXComponent> component;

private:
    void EndCurrentState();
    void PlayShake(const CameraVFXComponent::ShakeProperties& shake);
};

/// Turns a sender's trigger into a custom overlay of a random picture in a random colour.
class CameraVFXOverlaySenderSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Send(CameraVFXOverlaySenderComponent& sender);
};

}  // namespace Kelvane
