// The base of what a canvas draws: images and labels. A graphic fills its element's rectangle.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class CanvasMeshBuilder;
class RectTransform;
struct ElementState;

class Graphic : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    Color color = WHITE;
    /// Whether the pointer can hit it.
    bool raycastTarget = true;

    /// Null on an object without a rectangle, which then draws nothing.
    RectTransform* Rectangle() const { return rectangle; }
    /// Adds its shapes; `pixelsPerUnit` says how finely the element is seen.
    virtual void Build(CanvasMeshBuilder& builder, const ElementState& state, float pixelsPerUnit) = 0;

private:
    Ref<RectTransform> rectangle;
};

}  // namespace Engine
