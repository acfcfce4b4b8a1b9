/*
 * Binds the designer-set parts of the skin panel and of its buttons to their data names; the
 * panel's behaviour lives in its system.
 */
#include "game/player/skins/skin_panel.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/player/skins/player_skin.h"

namespace Kelvane {

void PlayerSkinButton::Describe(Fields& fields) {
    fields("iconCanvasGroup", iconCanvasGroup);
    fields("button", button);
    fields("iconImage", iconImage);
    fields("lockImage", lockImage);
    fields("redBadge", redBadge);
    fields("selectedEffects", selectedEffects);
}

// The list of built buttons and the list of newly unlocked ids are left out on purpose: they are
// runtime state, emptied by `ResetRuntimeData` and filled while the game runs. A new designer
// reference needs a line here as well as its member.
void PlayerSkinUIComponent::Describe(Fields& fields) {
    fields("skinList", skinList);
    fields("canvas", canvas);
    fields("showButton", showButton);
    fields("showButtonRedBadge", showButtonRedBadge);
    fields("inGameSkinIconImage", inGameSkinIconImage);
    fields("panelCanvasGroup", panelCanvasGroup);
    fields("animator", animator);
    fields("closeButtons", closeButtons);
    fields("skinPreviewImage", skinPreviewImage);
    fields("lockedDescText", lockedDescText);
    fields("skinButtonTemplate", skinButtonTemplate);
    fields("skinButtonsParent", skinButtonsParent);
}

}  // namespace Kelvane
