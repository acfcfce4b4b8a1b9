/*
 * Lists for `Fields` what each sign component takes from content, and puts its runtime state back
 * to a starting point. Links made during play, such as the open panel, the player and the followed
 * anchor, are not described and are emptied at reset.
 */
#include "game/economy/payment/signs.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void StaticDotPoleShowerComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("icon", icon);
    fields("text", text);
    fields("colliderProxy", colliderProxy);
    fields("showPos", showPos);
}

void StaticDotPoleShowerComponent::ResetRuntimeData() {
    // `isInitiallyActive` must hold its content value by now, since it is copied here. The open
    // panel is only forgotten, not closed.
    isActive = isInitiallyActive;
    currentDotPole = nullptr;
    currentPlayer = nullptr;
}

void StaticDotPoleComponent::Describe(Fields& fields) {
    fields("mainCanvasGroup", mainCanvasGroup);
    fields("poleCanvasGroup", poleCanvasGroup);
    fields("text", text);
    fields("iconImage", iconImage);
    fields("showDuration", showDuration);
    fields("showScaleCurve", showScaleCurve);
    fields("showOpacityCurve", showOpacityCurve);
    fields("idleDuration", idleDuration);
    fields("poleIdleOpacityCurve", poleIdleOpacityCurve);
}

void StaticDotPoleComponent::ResetRuntimeData() {
    targetPos = nullptr;
    currentAnimationState.Clear();
}

void StaticDotPoleUIComponent::Describe(Fields& fields) {
    fields("defaultDotPoleTemplate", defaultDotPoleTemplate);
}

void StaticDotPoleUIComponent::ResetRuntimeData() {
    Transform& root = *owner->transform;
    // Walking from the last child down means that a child leaving the list at once shifts no index
    // still to be visited; with no children the body never runs.
    for (int i = root.ChildCount(); i-- > 0;) root.Child(i).Object().Destroy();
}

void StaticDotPole_ConvesionComponent::Describe(Fields& fields) {
    fields("conversionRateText", conversionRateText);
    fields("fillImage", fillImage);
    fields("fromIconImage", fromIconImage);
    fields("fromCountText", fromCountText);
    fields("fromCountTextAnimator", fromCountTextAnimator);
    fields("toIconImage", toIconImage);
    fields("toCountText", toCountText);
}

}  // namespace Kelvane
