/*
 * Gives a button its click event and press look: pointer down scales and tints it, pointer up or
 * disabling puts the stored scale and colour back.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    fields("onClick", onClick);
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("pressedScale", pressedScale);
    fields("pressedColor", pressedColor);
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = Object().GetBehaviour<Graphic>();
}

void Button::OnDisable() {
    ShowPressed(false);
}

void Button::OnPointerDown() {
    if (interactable) ShowPressed(true);
}

void Button::OnPointerUp() {
    ShowPressed(false);
}

void Button::OnPointerClick() {
    Click();
}

void Button::Click() {
    if (interactable) onClick();
}

void Button::ShowPressed(bool pressed) {
    // Without this, a second press in a row would store the shrunken scale as the released one:
    // 0.94 in place of 1, and 0.8836 shown.
    if (pressed == isShownPressed) return;
    isShownPressed = pressed;
    Transform& transform = GetTransform();
    if (pressed) {
        releasedScale = transform.LocalScale();
        transform.SetLocalScale(releasedScale * pressedScale);
    } else {
        // Puts back the stored value rather than dividing, so even a pressedScale of 0 can be
        // undone.
        transform.SetLocalScale(releasedScale);
    }
    if (!targetGraphic) return;
    if (pressed) releasedColor = targetGraphic->color;
    targetGraphic->color = pressed ? releasedColor * pressedColor : releasedColor;
}

void PointerEventTrigger::Describe(Fields& fields) {
    fields("onPointerDown", onPointerDown);
    fields("onPointerUp", onPointerUp);
    fields("onPointerClick", onPointerClick);
    fields("onPointerEnter", onPointerEnter);
    fields("onPointerExit", onPointerExit);
}

}  // namespace Engine
