/*
 * Names for `Fields` the content settings of the experience dropper and the experience bar.
 */
#include "game/economy/progression/experience.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/economy/progression/flying_icons.h"

namespace Kelvane {

void PlayerEXPDropperComponent::Describe(Fields& fields) {
    fields("dropCount", dropCount);
}

// The animators, the label and the fill image may be left empty, as the bar's refresh tests each
// before use. Without `flyingIconAnimator` the bar refreshes at once instead of waiting for balls.
void PlayerEXPUIComponent::Describe(Fields& fields) {
    fields("panelAnimator", panelAnimator);
    fields("levelText", levelText);
    fields("fillImage", fillImage);
    fields("flyingIconAnimator", flyingIconAnimator);
    fields("flyingTargetPos", flyingTargetPos);
    fields("expBallIcon", expBallIcon);
    fields("levelUpPanelAnimator", levelUpPanelAnimator);
}

}  // namespace Kelvane
