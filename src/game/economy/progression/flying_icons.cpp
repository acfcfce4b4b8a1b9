#include "game/economy/progression/flying_icons.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace Kelvane {

void FlyingIconAnimator::Describe(Fields& fields) {
    fields("iconTemplate", iconTemplate);
    fields("defaultInitialPos", defaultInitialPos);
    fields("defaultTargetPos", defaultTargetPos);
    fields("initialRadiusPos", initialRadiusPos);
    fields("duration", duration);
}

}  // namespace Kelvane
