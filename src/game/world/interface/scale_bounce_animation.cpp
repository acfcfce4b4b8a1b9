#include "game/world/interface/scale_bounce_animation.h"

#include "engine/content/fields.h"

namespace Kelvane {

void ScaleBounceAnimation::Describe(Fields& fields) {
    fields("target", target);
    fields("isAutoStart", isAutoStart);
    fields("curve", curve);
    fields("delay", delay);
    fields("duration", duration);
}

}  // namespace Kelvane
