/*
 * Binds the card's widgets, fill speed and icon animator to named fields; targetFillAmount is left
 * out because it is run-time state, set anew by each show.
 */
#include "game/economy/progression/quest_panel.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/progression/flying_icons.h"

namespace Kelvane {

void QuestUIComponent::Describe(Fields& fields) {
    fields("animator", animator);
    fields("iconImage", iconImage);
    fields("text", text);
    fields("fillText", fillText);
    fields("fillImage", fillImage);
    fields("fillSpeed", fillSpeed);
    fields("flyingIconAnimator", flyingIconAnimator);
}

}  // namespace Kelvane
