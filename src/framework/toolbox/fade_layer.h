// A layer over the whole screen that fades in and out, such as between two scenes.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/vocabulary.h"

namespace Zentho {

class FadeLayer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Covers the screen at once.
    void ForceOverlay();
    /// From the present opacity to covering the screen, over `period` seconds; the layer stays.
    Routine FadeOut(float period);
    /// From the present opacity to clear, over `period` seconds; then the layer goes away.
    Routine FadeIn(float period);

    /// Its opacity is the layer's; its object is the layer.
    Ref<CanvasGroup> canvasGroup;

private:
    Routine Fade(float period, float target);
};

}  // namespace Zentho
