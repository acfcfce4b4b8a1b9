#include "engine/ui/layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

LayoutGroup* EnabledLayout(const SceneObject& object) {
    LayoutGroup* group = object.GetBehaviour<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

/// The children that a layout places: active ones with a rectangle, in sibling order.
std::vector<RectTransform*> PlacedChildren(const SceneObject& parent) {
    std::vector<RectTransform*> placed;
    for (const auto& child : parent.Children()) {
        RectTransform* rect = child->GetBehaviour<RectTransform>();
        if (child->IsActiveSelf() && rect && !child->GetBehaviour<Canvas>()) placed.push_back(rect);
    }
    return placed;
}

Vec2 PreferredSize(RectTransform& rect);

/// Makes a fitting layout's own size that of its content, on the sides that it fits.
void ApplyFit(RectTransform& rect) {
    const LayoutGroup* group = EnabledLayout(rect.Object());
    if (!group || group->fit == LayoutGroup::Fit::None) return;
    std::vector<Vec2> sizes;
    for (RectTransform* child : PlacedChildren(rect.Object())) sizes.push_back(PreferredSize(*child));
    const Vec2 content = group->ContentSize(sizes, rect.size.x);
    // The anchors' own span counts for nothing here: a fitting side is expected to have its anchors together.
    if (group->fit != LayoutGroup::Fit::Height) rect.size.x = content.x;
    if (group->fit != LayoutGroup::Fit::Width) rect.size.y = content.y;
}

Vec2 PreferredSize(RectTransform& rect) {
    ApplyFit(rect);
    return rect.size;
}

void LayOutChildren(SceneObject& parent, const Rect& area) {
    const LayoutGroup* group = EnabledLayout(parent);
    std::vector<Rect> slots;
    if (group) {
        std::vector<Vec2> sizes;
        for (RectTransform* child : PlacedChildren(parent)) sizes.push_back(PreferredSize(*child));
        slots = group->Arrange(area, sizes);
    }
    size_t slot = 0;
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf() || child->GetBehaviour<Canvas>()) continue;
        RectTransform* rect = child->GetBehaviour<RectTransform>();
        if (!rect) {
            // An object without a rectangle passes its parent's on, as seen from where it stands.
            const Vec2 offset(child->transform.LocalPosition());
            LayOutChildren(*child, {area.min - offset, area.max - offset});
            continue;
        }
        ApplyFit(*rect);
        rect->Place(area, group ? std::optional(slots[slot++]) : std::nullopt);
        LayOutChildren(*child, rect->LocalRect());
    }
}

}  // namespace

void RunInterfaceLayout() {
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        canvas->FitToScreen();
        LayOutChildren(canvas->Object(), canvas->RootRect());
    }
}

}  // namespace Engine
