// A viewport that the pointer drags its content across; the content never leaves a gap at the viewport's edges.
// Put a `RectMask` beside it to cut the content at the edges.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class RectTransform;

class ScrollView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// Moves the content by a distance in pixels, as far as it can go.
    void Drag(Vec2 pixels);
    /// 0 to 1 along each axis: 0 shows the content's left or top end.
    void SetNormalizedPosition(Vec2 normalized);

private:
    /// The range of the content's position that keeps the viewport covered; as laid out last.
    std::pair<Vec2, Vec2> Limits() const;
};

}  // namespace Engine
