// Small behaviours that designers wire to scene events: filling an image, blinking one, playing an animator state,
// switching objects on after a delay, and a sphere marker for the scene editor.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Kelvane {

/// Fills an image over a duration, or empties it, from wherever its fill stands.
class ImageFiller final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// Starts empty.
    void OnEnable() override;

    void StartFilling();
    void StartUnfilling();

    /// Seconds of a whole fill.
    float duration = 1.5f;
    Ref<Engine::Image> fillImage;
    /// When a fill reaches the end; an emptying raises nothing.
    SceneEvent onFillComplete;

    RoutineHandle corFill;

private:
    Routine Fill(bool isFilling);
};

/// Fades its image's alpha along a curve, over and over.
class BlinkingImage final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    /// Alpha over one blink's time from 0 to 1.
    Curve curve;
    /// Seconds of one blink.
    float duration = 1;

    /// Its own, taken when it wakes.
    Ref<Engine::Image> image;
    /// Seconds into the present blink.
    float time = 0;
};

/// Plays a state of its own animator, at once or after a delay.
class AnimationPlayer final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// Plays `animationName` as the animator would pick its layer.
    void PlayAnyAnimation();
    /// Plays `animationName` on `layerIndex` from `normalizedTime`.
    void PlaySpecificAnimation();

    std::string animationName;
    int layerIndex = 0;
    float normalizedTime = 0;
    /// Seconds; below 0 plays at once.
    float delay = -1;

    /// Its own, taken when it wakes.
    Ref<Engine::Animator> animator;

private:
    void AfterDelay(Action play);
};

/// Switches objects on after a delay; those destroyed in the meantime are skipped.
class DelayActivateGO final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ActivateGOs();

    /// Seconds.
    float delay = 3;
    std::vector<Ref<SceneObject>> gos;
};

/// A wire sphere for the scene editor; it does nothing in the game.
class SphereGizmo final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float radius = 1;
    Color gizmoColor = WHITE;
    bool showOnlyWhenSelected = true;
};

}  // namespace Kelvane
