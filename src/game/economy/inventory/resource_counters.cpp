#include "game/economy/inventory/resource_counters.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/inventory/resource_items.h"

namespace Kelvane {

void ResCountUIComponent::Describe(Fields& fields) {
    fields("panelTemplate", panelTemplate);
    fields("panelParent", panelParent);
    fields("flyingIconTargetPos", flyingIconTargetPos);
    fields("maxPanelCount", maxPanelCount);
    fields("coinItem", coinItem);
    fields("coinPanelEC", coinPanelEC);
}

void ResCountUIComponent::ResetRuntimeData() {
    if (panelParent) {
        Transform& parent = panelParent->GetTransform();
        for (int i = parent.ChildCount(); i-- > 0;) parent.Child(i).Object().Destroy();
    }
    panels.clear();
    coinPanel = nullptr;
}

void ResCountPanelComponent::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("countText", countText);
    fields("beatCurve", beatCurve);
}

void ResCountPanelComponent::ResetRuntimeData() {
    if (countText) countText->text = "0";
    item = nullptr;
    currentAnimationState.Clear();
}

}  // namespace Kelvane
