#include "game/player/swing/rope_coil.h"

#include "engine/content/fields.h"
#include "engine/graphics/line_renderer.h"

namespace Kelvane {

void SwingObjectCoilComponent::Describe(Fields& fields) {
    fields("line", line);
}

void SwingObjectCoilComponent::ResetRuntimeData() {
    if (!line) return;
    for (Vec3& point : line->points) point = Vec3{0};
}

void RopeCoilTester::Describe(Fields& fields) {
    fields("targetParent", targetParent);
    fields("line", line);
}

}  // namespace Kelvane
