// The rectangle of an interface element, placed by anchors in its parent's rectangle. The layout pass turns it into
// the object's `Transform`, so that everything else (hits, drawing, game code) reads plain world positions.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Canvas;

/// Corners in the element's own space, min then max; the pivot is at 0.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return glm::all(glm::greaterThanEqual(point, min) && glm::lessThanEqual(point, max));
    }
};

class RectTransform : public Behaviour {
public:
    /// `anchor` is a name (Center, TopLeft, Top, ..., Stretch, StretchTop, ...), `[x, y]` or `[minX, minY, maxX,
    /// maxY]`.
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnParentChanged() override;

    /// Fractions of the parent's rectangle.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// Fractions of its own rectangle; the point that its position names and that it turns and scales about.
    Vec2 pivot{0.5f};
    /// Canvas units added to the span of the anchors: the size itself where the anchors meet.
    Vec2 size{100};
    /// Of the pivot from the point of the anchors that the pivot names, in canvas units.
    Vec2 position{0};

    /// Its rectangle as the last layout pass found it.
    const Rect& LocalRect() const { return rect; }
    /// Whether a layout pass has placed it since it joined its canvas; until then a move of its transform is lost.
    bool IsPlaced() const { return hasWritten; }
    /// The world point of a point of its rectangle, such as `LocalRect().min`.
    Vec3 WorldPoint(Vec2 local) const;
    /// Whether a world point, seen along the rectangle's normal, falls inside it.
    bool ContainsWorldPoint(const Vec3& world) const;

    // The layout pass's part.
    /// Places it in its parent's rectangle, by anchors or, inside a layout, at the given pivot point and size.
    void Place(const Rect& parent, const std::optional<Rect>& slot);

private:
    /// Takes a move that game code made to the transform as a move of `position`.
    void AdoptOutsideMove();

    Rect rect;
    Vec2 writtenPosition{0};
    bool hasWritten = false;
    /// Restored when the element moves into another canvas, so that it keeps its size in canvas units.
    Vec3 ownScale{1};
    Ref<Canvas> canvas;
};

}  // namespace Engine
