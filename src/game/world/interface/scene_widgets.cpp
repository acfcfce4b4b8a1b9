/*
 * Implements small scene behaviours that share no state with each other. The image filler and the
 * blinker turn elapsed time into a fill amount or an alpha, one in a restartable routine and the
 * other in its frame update. The animator player and the object switcher leave their waiting to
 * StartDelay and act in a callback.
 */
#include "game/world/interface/scene_widgets.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "utility/scene/routine_utility.h"

namespace Kelvane {

namespace RoutineUtility = Morvik::SceneUti::RoutineUtility;

void ImageFiller::Describe(Fields& fields) {
    fields("duration", duration);
    fields("fillImage", fillImage);
    fields("onFillComplete", onFillComplete);
}

void ImageFiller::OnEnable() {
    if (fillImage) fillImage->fillAmount = 0;
}

void ImageFiller::StartFilling() {
    corFill = RoutineUtility::RestartRoutine(*this, Fill(true), corFill);
}

void ImageFiller::StartUnfilling() {
    corFill = RoutineUtility::RestartRoutine(*this, Fill(false), corFill);
}

// Goes on from wherever the fill stands, so that a half-full image fills in half the time.
Routine ImageFiller::Fill(bool isFilling) {
    if (!fillImage) co_return;
    // Turns the present fill back into elapsed time: with a duration of 1.5, a fill of 0.4 gives
    // 0.6, which leaves 0.9 seconds to fill or 0.6 to empty.
    float time = fillImage->fillAmount * duration;
    while (isFilling ? time < duration : time > 0) {
        time += isFilling ? Time::DeltaTime() : -Time::DeltaTime();
        // The step just taken may overshoot either end, hence the clamp; the image is tested again
        // because it may have gone since the last frame.
        if (fillImage) fillImage->fillAmount = std::clamp(time / duration, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    if (!fillImage) co_return;
    fillImage->fillAmount = isFilling ? 1 : 0;
    // Raised after the amount is set to 1, so listeners find the image full.
    if (isFilling) onFillComplete();
}

void BlinkingImage::Describe(Fields& fields) {
    fields("curve", curve);
    fields("duration", duration);
}

void BlinkingImage::Awake() {
    image = Object().GetBehaviour<Image>();
}

void BlinkingImage::Update() {
    time += Time::DeltaTime();
    // Drops the overshoot, which keeps the ratio given to the curve from passing 1.
    if (time > duration) time = 0;
    if (image) image->color.a = curve.Evaluate(time / duration);
}

void AnimationPlayer::Describe(Fields& fields) {
    fields("animationName", animationName);
    fields("layerIndex", layerIndex);
    fields("normalizedTime", normalizedTime);
    fields("delay", delay);
}

void AnimationPlayer::Awake() {
    animator = Object().GetBehaviour<Animator>();
}

void AnimationPlayer::PlayAnyAnimation() {
    AfterDelay([this] {
        if (animator) animator->Play(animationName);
    });
}

void AnimationPlayer::PlaySpecificAnimation() {
    AfterDelay([this] {
        if (animator) animator->Play(animationName, layerIndex, normalizedTime);
    });
}

void AnimationPlayer::AfterDelay(Action play) {
    // A delay of 0 still goes through StartDelay; only a negative one runs the action inside this
    // call.
    if (delay >= 0) {
        RoutineUtility::StartDelay(*this, delay, std::move(play));
    } else {
        play();
    }
}

void DelayActivateGO::Describe(Fields& fields) {
    fields("delay", delay);
    fields("gos", gos);
}

void DelayActivateGO::ActivateGOs() {
    // The list is read when the delay ends, so changes made to it meanwhile count.
    RoutineUtility::StartDelay(*this, delay, [this] {
        for (const Ref<SceneObject>& go : gos) {
            if (go) go->SetActive(true);
        }
    });
}

void SphereGizmo::Describe(Fields& fields) {
    fields("radius", radius);
    fields("gizmoColor", gizmoColor);
    fields("showOnlyWhenSelected", showOnlyWhenSelected);
}

}  // namespace Kelvane
