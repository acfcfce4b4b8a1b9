#include "engine/ui/layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

LayoutGroup* EnabledLayout(const SceneObject& object) {
    LayoutGroup* group = object.GetBehaviour<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

/// The lists of one level of the layout pass, kept from frame to frame so that laying out allocates nothing once they
/// have grown. Each level of nesting has its own.
struct Scratch {
    std::vector<Vec2> sizes;
    std::vector<Rect> slots;
};

Scratch& ScratchAt(size_t depth) {
    static std::vector<std::unique_ptr<Scratch>> levels;
    while (levels.size() <= depth) levels.push_back(std::make_unique<Scratch>());
    return *levels[depth];
}

/// The children that a layout places: active ones with a rectangle, in sibling order.
template <class Visit>
void ForEachPlacedChild(const SceneObject& parent, Visit&& visit) {
    for (const auto& child : parent.Children()) {
        RectTransform* rect = child->GetBehaviour<RectTransform>();
        if (child->IsActiveSelf() && rect && !child->GetBehaviour<Canvas>()) visit(*rect);
    }
}

Vec2 PreferredSize(RectTransform& rect, size_t depth);

/// The sizes that the placed children call for, in the scratch of that level.
const std::vector<Vec2>& ChildSizes(const SceneObject& parent, size_t depth) {
    std::vector<Vec2>& sizes = ScratchAt(depth).sizes;
    sizes.clear();
    ForEachPlacedChild(parent, [&](RectTransform& child) { sizes.push_back(PreferredSize(child, depth + 1)); });
    return sizes;
}

/// Makes a fitting layout's own size that of its content, on the sides that it fits.
void ApplyFit(RectTransform& rect, size_t depth) {
    const LayoutGroup* group = EnabledLayout(rect.Object());
    if (!group || group->fit == LayoutGroup::Fit::None) return;
    const Vec2 content = group->ContentSize(ChildSizes(rect.Object(), depth), rect.size.x);
    // The anchors' own span counts for nothing here: a fitting side is expected to have its anchors together.
    if (group->fit != LayoutGroup::Fit::Height) rect.size.x = content.x;
    if (group->fit != LayoutGroup::Fit::Width) rect.size.y = content.y;
}

Vec2 PreferredSize(RectTransform& rect, size_t depth) {
    ApplyFit(rect, depth);
    return rect.size;
}

void LayOutChildren(SceneObject& parent, const Rect& area, size_t depth) {
    const LayoutGroup* group = EnabledLayout(parent);
    std::vector<Rect>& slots = ScratchAt(depth).slots;
    slots.clear();
    if (group) group->Arrange(area, ChildSizes(parent, depth), slots);
    size_t slot = 0;
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf() || child->GetBehaviour<Canvas>()) continue;
        RectTransform* rect = child->GetBehaviour<RectTransform>();
        if (!rect) {
            // An object without a rectangle passes its parent's on, as seen from where it stands.
            const Vec2 offset(child->transform.LocalPosition());
            LayOutChildren(*child, {area.min - offset, area.max - offset}, depth + 1);
            continue;
        }
        ApplyFit(*rect, depth + 1);
        rect->Place(area, group ? std::optional(slots[slot++]) : std::nullopt);
        LayOutChildren(*child, rect->LocalRect(), depth + 1);
    }
}

}  // namespace

void RunInterfaceLayout() {
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        canvas->FitToScreen();
        LayOutChildren(canvas->Object(), canvas->RootRect(), 0);
    }
}

}  // namespace Engine
