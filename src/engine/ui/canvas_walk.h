// One walk over the elements of a canvas, shared by drawing and pointer hits, so that both see the same opacity,
// interactability, blocking and clipping.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class SceneObject;

/// What the element inherits from the canvas groups and masks above it.
struct ElementState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// World rectangle, min x, min y, max x, max y; of screen canvases only.
    Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};

    bool IsInsideClip(Vec2 point) const {
        return point.x >= clip.x && point.y >= clip.y && point.x <= clip.z && point.y <= clip.w;
    }
};

/// Visits every active object below the canvas (the canvas's own object first) in drawing order: depth first, in
/// sibling order. It does not enter canvases within the canvas.
void ForEachElement(const Canvas& canvas, const std::function<void(SceneObject&, const ElementState&)>& visit);

}  // namespace Engine
