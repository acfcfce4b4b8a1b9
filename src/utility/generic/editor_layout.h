// Small value types for laying out panels: margins, a running position, and a set of colours.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Morvik::GenericUti {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

/// Where the next field goes: columns grow the width, rows the height.
struct EditorPos {
    constexpr EditorPos() = default;
    constexpr EditorPos(float width_, float height_) : width(width_), height(height_) {}
    constexpr explicit EditorPos(Engine::Vec2 size) : width(size.x), height(size.y) {}

    constexpr void AddColumn(float add) { width += add; }
    constexpr void AddRow(float add) { height += add; }
    constexpr Engine::Vec2 Vector2() const { return {width, height}; }

    float width = 0;
    float height = 0;
};

class EditorColors {
public:
    EditorColors() = default;
    EditorColors(Engine::Color color, Engine::Color content, Engine::Color background)
        : Color(color), Content(content), Background(background) {}

    Engine::Color Color;
    Engine::Color Content;
    Engine::Color Background;
};

}  // namespace Morvik::GenericUti
