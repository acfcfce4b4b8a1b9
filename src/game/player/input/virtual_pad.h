// The floating pad that shows under the finger: its base follows the press, its knob the finger, and its offset
// becomes the player's direction.
#pragma once

#include <memory>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"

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
    /// Where the panel was shown, in screen pixels; the layout puts it there by the end of the frame.
    Vec2 centre{0};
    /// The running show or hide animation.
    std::shared_ptr<UpdateEvent> handleShowEvent;
};

/// Shows the pad at the first position of a press, moves its knob with the finger and reports the knob's offset as a
/// vector of length 0 to 1; hides it on release.
class VirtualPadSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    Ref<VirtualPadComponent> component;

private:
    void OnInputTapPos(Vec2 position);
    void Show(Vec2 position);
    void Move(Vec2 position);
    void Hide();
    void ShowAnimation();
    void HideAnimation();
    /// Replaces the running show or hide animation.
    void Animate(float startTime, float direction, Action onDone);
};

}  // namespace Kelvane
