/*
 * Exposes the authored fields of the coil and its hand-layout helper, and writes straight into the
 * points of a line whose point count stays as it is; without a line, the layout and reset calls do
 * nothing.
 */
#include "game/player/swing/rope_coil.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/transform.h"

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

void RopeCoilTester::LineToTargets() {
    if (!targetParent || !line) return;
    GetTransform().SetPosition(targetParent->Position());
    // The shorter list sets the limit: with 8 line points and 5 children, points 0 to 4 are laid
    // and 5 to 7 keep their old positions.
    const int count = std::min(static_cast<int>(line->points.size()), targetParent->ChildCount());
    for (int i = 0; i < count; ++i) line->points[i] = targetParent->Child(i).LocalPosition();
}

void RopeCoilTester::ResetLinePos() {
    if (!line) return;
    for (Vec3& point : line->points) point = GetTransform().Position();
}

}  // namespace Kelvane
