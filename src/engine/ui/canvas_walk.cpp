/*
 * Walks a canvas's tree depth first, handing each object the state gathered on the way down.
 * `Walk` passes the state by value, so what `Inherit` adds reaches an object and its descendants
 * but not its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

ElementState Inherit(const SceneObject& object, ElementState state) {
    if (const CanvasGroup* group = object.GetBehaviour<CanvasGroup>(); group && group->IsEnabled()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        state.alpha *= Clamp01(group->alpha);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    const RectMask* mask = object.GetBehaviour<RectMask>();
    const RectTransform* rect = object.GetBehaviour<RectTransform>();
    if (mask && mask->IsEnabled() && rect) {
        const Vec3 low = rect->WorldPoint(rect->LocalRect().min);
        const Vec3 high = rect->WorldPoint(rect->LocalRect().max);
        // Keeps only the overlap with the masks above; where there is none, low exceeds high and
        // `IsInsideClip` holds for no point. The inner min and max put a mirrored rectangle's
        // corners in order.
        state.clip = {std::max(state.clip.x, std::min(low.x, high.x)), std::max(state.clip.y, std::min(low.y, high.y)),
                      std::min(state.clip.z, std::max(low.x, high.x)), std::min(state.clip.w, std::max(low.y, high.y))};
    }
    return state;
}

void Walk(SceneObject& object, ElementState state,
          const std::function<void(SceneObject&, const ElementState&)>& visit) {
    state = Inherit(object, state);
    visit(object, state);
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy() && !child->GetBehaviour<Canvas>()) Walk(*child, state, visit);
    }
}

}  // namespace

void ForEachElement(const Canvas& canvas, const std::function<void(SceneObject&, const ElementState&)>& visit) {
    Walk(canvas.Object(), ElementState{}, visit);
}

}  // namespace Engine
