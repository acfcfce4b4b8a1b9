/*
 * Drives a transform's uniform scale from a curve by means of routines. A delayed bounce shrinks
 * the target to nothing, waits, and then joins the same playback as an immediate one. The waiting
 * and the playing share one handle, corBounce, so a new start replaces whatever was running.
 */
#include "game/world/interface/scale_bounce_animation.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "utility/scene/routine_utility.h"

namespace Kelvane {

using Morvik::SceneUti::RoutineUtility::RestartRoutine;
using Morvik::SceneUti::RoutineUtility::StopRoutineIfExists;

void ScaleBounceAnimation::Describe(Fields& fields) {
    fields("target", target);
    fields("isAutoStart", isAutoStart);
    fields("curve", curve);
    fields("delay", delay);
    fields("duration", duration);
}

void ScaleBounceAnimation::Awake() {
    if (!target) target = &GetTransform();
}

void ScaleBounceAnimation::OnEnable() {
    if (isAutoStart) BounceWithDelay();
}

void ScaleBounceAnimation::BounceWithDelay() {
    if (delay > 0) {
        Minimize();
        corBounce = StartRoutine(BounceAfterDelay());
    } else {
        Bounce();
    }
}

void ScaleBounceAnimation::Minimize() {
    StopRoutineIfExists(*this, corBounce);
    SetScale(0);
}

void ScaleBounceAnimation::Bounce() {
    corBounce = RestartRoutine(*this, Play(false), corBounce);
}

void ScaleBounceAnimation::BounceReversed() {
    corBounce = RestartRoutine(*this, Play(true), corBounce);
}

void ScaleBounceAnimation::SetScale(float scale) {
    if (target) target->SetLocalScale(Vec3(scale));
}

Routine ScaleBounceAnimation::BounceAfterDelay() {
    co_await Seconds{delay};
    // Keep this the last step: it passes corBounce, still the handle of this waiting routine, to
    // RestartRoutine.
    Bounce();
}

Routine ScaleBounceAnimation::Play(bool isReversed) {
    float time = isReversed ? duration : 0;
    while (isReversed ? time > 0 : time < duration) {
        SetScale(curve.Evaluate(time / duration));
        co_await NextFrame{};
        time += isReversed ? -Time::DeltaTime() : Time::DeltaTime();
    }
    // Frame steps rarely land on the end: with a duration of 1.5 and steps of 0.4, the last looped
    // ratio is 1.2 / 1.5 = 0.8.
    SetScale(curve.Evaluate(isReversed ? 0 : 1));
}

}  // namespace Kelvane
