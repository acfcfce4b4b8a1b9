#include "game/player/input/virtual_pad.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace Kelvane {

void VirtualPadComponent::Describe(Fields& fields) {
    fields("panel", panel);
    fields("pad", pad);
    fields("showCurve", showCurve);
}

}  // namespace Kelvane
