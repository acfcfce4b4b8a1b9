/*
 * Resolves an element's anchors, pivot, size and position into a local rectangle and a local
 * position on its transform. Place does this in each layout pass and remembers what it wrote; at
 * the next pass, a difference between that and the transform is taken as a move made elsewhere and
 * added to `position`. Joining another canvas clears that memory.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

struct AnchorPreset {
    Vec2 min;
    Vec2 max;
};

// The index of a name here is its index in PRESETS, so both lists must change together.
const std::vector<std::string> ANCHOR_NAMES{"Center",      "Left",         "Right",         "Top",
                                            "Bottom",      "TopLeft",      "TopRight",      "BottomLeft",
                                            "BottomRight", "Stretch",      "StretchTop",    "StretchBottom",
                                            "StretchLeft", "StretchRight", "StretchMiddle", "StretchCenter"};

constexpr AnchorPreset PRESETS[] = {
    {{.5f, .5f}, {.5f, .5f}}, {{0, .5f}, {0, .5f}}, {{1, .5f}, {1, .5f}}, {{.5f, 1}, {.5f, 1}},
    {{.5f, 0}, {.5f, 0}},     {{0, 1}, {0, 1}},     {{1, 1}, {1, 1}},     {{0, 0}, {0, 0}},
    {{1, 0}, {1, 0}},         {{0, 0}, {1, 1}},     {{0, 1}, {1, 1}},     {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},         {{1, 0}, {1, 1}},     {{0, .5f}, {1, .5f}}, {{.5f, 0}, {.5f, 1}}};

}  // namespace

void RectTransform::Describe(Fields& fields) {
    if (const DataNode* anchor = fields.Take("anchor")) {
        if (anchor->IsScalar()) {
            // An unknown name falls back to entry 0, Center.
            const size_t preset = fields.Context().Choose(*anchor, "anchor", ANCHOR_NAMES).value_or(0);
            anchorMin = PRESETS[preset].min;
            anchorMax = PRESETS[preset].max;
        } else if (anchor->IsList() && anchor->items.size() == 4) {
            Vec4 corners{0};
            Read(*anchor, corners, fields.Context());
            anchorMin = {corners.x, corners.y};
            anchorMax = {corners.z, corners.w};
        } else {
            // Two numbers give a single point, so both anchors meet there and `size` is the whole
            // size.
            Read(*anchor, anchorMin, fields.Context());
            anchorMax = anchorMin;
        }
    }
    fields("pivot", pivot);
    fields("size", size);
    fields("position", position);
}

void RectTransform::Awake() {
    ownScale = GetTransform().LocalScale();
    canvas = Object().GetBehaviourInParents<Canvas>();
}

void RectTransform::OnParentChanged() {
    Canvas* now = Object().GetBehaviourInParents<Canvas>();
    // A move within the same canvas keeps the scale and the record of the last placing.
    if (now == canvas.Get()) return;
    canvas = now;
    // A pooled panel that was kept outside any canvas comes back at its own size, whatever the canvas's scale.
    if (now) GetTransform().SetLocalScale(ownScale);
    // The old written position belongs to the former place; comparing against it would turn the
    // change of canvas into a false move.
    hasWritten = false;
}

Vec3 RectTransform::WorldPoint(Vec2 local) const {
    return GetTransform().TransformPoint(Vec3(local, 0));
}

bool RectTransform::ContainsWorldPoint(const Vec3& world) const {
    return rect.Contains(Vec2(GetTransform().InverseTransformPoint(world)));
}

void RectTransform::AdoptOutsideMove() {
    const Vec2 now(GetTransform().LocalPosition());
    // Before the first placing there is nothing to compare with, so the transform's position is
    // ignored.
    if (hasWritten && now != writtenPosition) position += now - writtenPosition;
}

void RectTransform::Place(const Rect& parent, const std::optional<Rect>& slot) {
    AdoptOutsideMove();
    Vec2 pivotPoint;
    Vec2 extent;
    if (slot) {
        extent = slot->Size();
        pivotPoint = slot->min + extent * pivot;
        // In a layout the slot decides, so an outside move just adopted is overwritten here.
        position = pivotPoint;
    } else {
        const Vec2 low = parent.min + parent.Size() * anchorMin;
        const Vec2 high = parent.min + parent.Size() * anchorMax;
        // Anchors spanning a 400 wide parent with size.x -20 give 380. The clamp stops a small
        // parent from turning the rectangle inside out.
        extent = glm::max(high - low + size, Vec2(0));
        pivotPoint = low + (high - low) * pivot + position;
    }
    // The pivot is the origin: an extent of 100 with pivot 0.25 runs from -25 to 75.
    rect = {-extent * pivot, extent * (Vec2(1) - pivot)};
    // Layout works in x and y only, so the depth set on the transform is kept.
    const float depth = GetTransform().LocalPosition().z;
    GetTransform().SetLocalPosition(Vec3(pivotPoint, depth));
    writtenPosition = pivotPoint;
    hasWritten = true;
}

}  // namespace Engine
