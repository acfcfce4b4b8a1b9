/*
 * Names the authored fields of the price panel types and clears what a panel or the UI root
 * gathered at run time. Both resets destroy child objects, so the rows and panels shown afterwards
 * have to be created anew.
 */
#include "game/economy/payment/price_panels.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Kelvane {

void ResDotPoleCounter::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("countText", countText);
}

void ResDotPoleComponent::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("counterTemplate", counterTemplate);
    fields("counterParent", counterParent);
    fields("mainCanvasGroup", mainCanvasGroup);
    fields("poleCanvasGroup", poleCanvasGroup);
    fields("checkCanvasGroup", checkCanvasGroup);
    fields("showDuration", showDuration);
    fields("showScaleCurve", showScaleCurve);
    fields("showOpacityCurve", showOpacityCurve);
    fields("idleDuration", idleDuration);
    fields("poleIdleOpacityCurve", poleIdleOpacityCurve);
    fields("beatDuration", beatDuration);
    fields("beatScaleCurve", beatScaleCurve);
    fields("completedDuration", completedDuration);
    fields("checkScaleCurve", checkScaleCurve);
    fields("checkRotationCurve", checkRotationCurve);
}

void ResDotPoleComponent::ResetRuntimeData() {
    if (counterParent) {
        Transform& parent = counterParent->GetTransform();
        // Counts down so that a child leaving the list does not shift those still to be visited:
        // three children go as 2, 1, 0, and none skips the loop.
        for (int i = parent.ChildCount(); i-- > 0;) parent.Child(i).Object().Destroy();
    }
    target = nullptr;
    // Emptied along with the rows, so the next fill instantiates new ones instead of reusing
    // destroyed ones.
    counters.clear();
    currentAnimationState.Clear();
}

void ResDotPoleUIComponent::Describe(Fields& fields) {
    fields("resDotPoleTemplate", resDotPoleTemplate);
}

void ResDotPoleUIComponent::ResetRuntimeData() {
    Transform& root = *owner->transform;
    // Clears everything under the root, panels included, so it belongs before the first panel is
    // spawned.
    for (int i = root.ChildCount(); i-- > 0;) root.Child(i).Object().Destroy();
}

}  // namespace Kelvane
