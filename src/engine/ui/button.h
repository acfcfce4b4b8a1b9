// A button: a designer-bound scene event on click, and a press look, a little smaller and darker while held.
#pragma once

#include "engine/core/callbacks.h"
#include "engine/core/color.h"
#include "engine/ui/pointer_target.h"

namespace Engine {

class Graphic;

class Button : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    SceneEvent onClick;
    bool interactable = true;
    /// What the press look tints; its own graphic unless named.
    Ref<Graphic> targetGraphic;
    /// Of its own size, while held.
    float pressedScale = 0.94f;
    Color pressedColor{0.82f, 0.82f, 0.82f, 1};

    /// Raises `onClick` if interactable, as a click does.
    void Click();

private:
    void ShowPressed(bool pressed);

    bool isShownPressed = false;
    Vec3 releasedScale{1};
    Color releasedColor = WHITE;
};

/// Raises scene events as the pointer goes down, up, clicks, enters and leaves its object.
class PointerEventTrigger : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown() override { onPointerDown(); }
    void OnPointerUp() override { onPointerUp(); }
    void OnPointerClick() override { onPointerClick(); }
    void OnPointerEnter() override { onPointerEnter(); }
    void OnPointerExit() override { onPointerExit(); }

    SceneEvent onPointerDown;
    SceneEvent onPointerUp;
    SceneEvent onPointerClick;
    SceneEvent onPointerEnter;
    SceneEvent onPointerExit;
};

}  // namespace Engine
