/*
 * Moves a content rectangle about without uncovering its viewport. Drag and SetNormalizedPosition
 * both ask Limits for the lowest and highest allowed position on each axis, then write
 * content->position within that range. The range is worked out anew on each call, and without
 * content neither method does anything.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

std::pair<Vec2, Vec2> ScrollView::Limits() const {
    const RectTransform* viewport = Object().GetBehaviour<RectTransform>();
    if (!content || !viewport) return {Vec2(0), Vec2(0)};
    // The content's rectangle in the viewport's space, were its position 0.
    const Rect view = viewport->LocalRect();
    const Vec2 offset = Vec2(content->GetTransform().LocalPosition()) - content->position;
    const Rect held{content->LocalRect().min + offset, content->LocalRect().max + offset};
    // A view from 0 to 100 with content held at 0 to 300 gives low -200, where the right edges
    // meet, and high 0, where the left edges meet.
    Vec2 low = view.max - held.max;
    Vec2 high = view.min - held.min;
    // Content smaller than the view rests at its left and its top.
    if (low.x > high.x) low.x = high.x;
    if (low.y > high.y) high.y = low.y;
    return {low, high};
}

void ScrollView::Drag(Vec2 pixels) {
    if (!content) return;
    // The floor keeps a viewport scaled to zero from causing a division by zero.
    const float scale = std::max(GetTransform().WorldScale().x, 1e-6f);
    const Vec2 move(horizontal ? pixels.x / scale : 0, vertical ? pixels.y / scale : 0);
    const auto [low, high] = Limits();
    // Both axes are clamped, so even an axis that may not be dragged is brought back into range.
    content->position = glm::clamp(content->position + move, low, high);
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
    if (!content) return;
    const auto [low, high] = Limits();
    const Vec2 t = glm::clamp(normalized, Vec2(0), Vec2(1));
    if (horizontal) content->position.x = Lerp(high.x, low.x, t.x);
    // Runs from low to high, the reverse of x, because the top edges meet at low.y.
    if (vertical) content->position.y = Lerp(low.y, high.y, t.y);
}

}  // namespace Engine
