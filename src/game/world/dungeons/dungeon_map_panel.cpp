#include "game/world/dungeons/dungeon_map_panel.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/inventory/resource_items.h"
#include "game/world/maps.h"

namespace Kelvane {

void DungeonMapUIComponent::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("dungeonMapItem", dungeonMapItem);
    fields("dungeonList", dungeonList);
    fields("showButton", showButton);
    fields("countText", countText);
    fields("showButtonRedBadge", showButtonRedBadge);
    fields("panelAnimator", panelAnimator);
    fields("panelCanvasGroup", panelCanvasGroup);
    fields("closeButtons", closeButtons);
    fields("mapImages", mapImages);
    fields("panelDescText", panelDescText);
    fields("beforeAllFoundText", beforeAllFoundText);
    fields("afterAllFoundText", afterAllFoundText);
}

}  // namespace Kelvane
