#include "game/economy/inventory/bag.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/economy/inventory/resource_items.h"

namespace Kelvane {

void BagItemPanel::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("countText", countText);
}

void BagUIComponent::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("showButtons", showButtons);
    fields("hideButtons", hideButtons);
    fields("panelAnimator", panelAnimator);
    fields("panelCanvasGroup", panelCanvasGroup);
    fields("itemPanelTemplate", itemPanelTemplate);
    fields("itemsParent", itemsParent);
    fields("noneSprite", noneSprite);
    fields("minItemPanelCount", minItemPanelCount);
    fields("excludedItems", excludedItems);
}

}  // namespace Kelvane
