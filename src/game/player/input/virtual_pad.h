// The floating pad that shows under the finger: its base follows the press, its knob the finger, and its offset
// becomes the player's direction.
#pragma once

#include <memory>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"

namespace Engine {
class RectTransform;
}

namespace Kelvane {

class VirtualPadComponent final : public IComponent {
public:
    /// Seconds of the show and of the hide animation.
    static constexpr float SHOW_DURATION = 0.15f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() { isShowing = false; }

    /// The base, on a canvas that places it in screen pixels; its object is shown and hidden.
    Ref<RectTransform> panel;
    /// The knob, a child of `panel`.
    Ref<RectTransform> pad;
    /// Scale of the panel over the normalised time of the show and hide animations.
    Curve showCurve;

    bool isShowing = false;
    /// The running show or hide animation.
    std::shared_ptr<UpdateEvent> handleShowEvent;
};

}  // namespace Kelvane
