// Rows, columns and grids: they place their active children in sibling order, and can take the size of what they
// hold. The layout pass runs last in a frame's updates, after everything that moves or resizes elements.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class LayoutGroup : public Behaviour {
public:
    enum class Fit { None, Width, Height, Both };

    void Describe(Fields& fields) override;

    /// Left, bottom, right, top, in canvas units; one number stands for all four.
    Vec4 padding{0};
    /// Where the children gather when they do not fill the rectangle: fractions, [0, 1] is the top left.
    Vec2 alignment{0, 1};
    /// Which sides of its own rectangle follow the size of its children.
    Fit fit = Fit::None;

    /// The size that its children call for, padding included, in a rectangle of that width.
    virtual Vec2 ContentSize(const std::vector<Vec2>& childSizes, float width) const = 0;
    /// Fills `slots` with the rectangle of each child, in the parent's space, from the sizes that the children call
    /// for. The list is reused from frame to frame, so arranging allocates nothing once it has grown.
    virtual void Arrange(const Rect& area, const std::vector<Vec2>& childSizes, std::vector<Rect>& slots) const = 0;

protected:
    /// Moves a block of content of that size within the area as `alignment` says; returns its top left.
    Vec2 AlignedTopLeft(const Rect& area, Vec2 content) const;
};

/// Children side by side, from the left.
class RowLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    Vec2 ContentSize(const std::vector<Vec2>& childSizes, float width) const override;
    void Arrange(const Rect& area, const std::vector<Vec2>& childSizes, std::vector<Rect>& slots) const override;

    float spacing = 0;

protected:
    /// 0 for a row, 1 for a column.
    int axis = 0;
};

/// Children one below the other, from the top.
class ColumnLayout : public RowLayout {
public:
    ColumnLayout() { axis = 1; }
};

/// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    Vec2 ContentSize(const std::vector<Vec2>& childSizes, float width) const override;
    void Arrange(const Rect& area, const std::vector<Vec2>& childSizes, std::vector<Rect>& slots) const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0: as many as the width holds, or all in one row when the width follows the content.
    int columns = 0;

private:
    int ColumnsFor(float width, size_t count) const;
};

/// Places every enabled canvas over the screen and lays out its elements.
void RunInterfaceLayout();

}  // namespace Engine
