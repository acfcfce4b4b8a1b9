/*
 * Moves the opacity of a canvas group to 1 or 0 a step per frame, in one routine that both
 * directions share.
 */
#include "framework/toolbox/fade_layer.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"

namespace Zentho {

void FadeLayer::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
}

void FadeLayer::ForceOverlay() {
    if (!canvasGroup) return;
    canvasGroup->Object().SetActive(true);
    canvasGroup->alpha = 1;
}

Routine FadeLayer::FadeOut(float period) {
    return Fade(period, 1);
}

Routine FadeLayer::FadeIn(float period) {
    return Fade(period, 0);
}

// A period of 0 or less reaches the target in the first frame instead of dividing by it.
Routine FadeLayer::Fade(float period, float target) {
    // From here on the routine uses only this copy and its parameters, not the layer's members.
    const Ref<CanvasGroup> group = canvasGroup;
    if (!group) co_return;
    group->Object().SetActive(true);
    // Starting from the present opacity avoids a jump: from 0.4 to 1, half the period gives 0.7.
    const float start = group->alpha;
    for (float t = 0; t <= period;) {
        t += Time::DeltaTime();
        const float progress = period > 0 ? std::clamp(t / period, 0.0f, 1.0f) : 1.0f;
        group->alpha = start + (target - start) * progress;
        co_await NextFrame{};
        // The group may have been destroyed during the wait.
        if (!group) co_return;
    }
    group->alpha = target;
    if (target == 0) group->Object().SetActive(false);
}

}  // namespace Zentho
