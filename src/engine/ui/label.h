// Text on the interface: wrapped to its rectangle, aligned, optionally outlined, and tagged with sizes and colours.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Engine {

class Font;

class Label : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Build(CanvasMeshBuilder& builder, const ElementState& state, float pixelsPerUnit) override;

    std::string text;
    /// fonts/default when none is named.
    const Font* font = nullptr;
    /// Canvas units.
    float size = 40;
    /// Fractions of the rectangle, [0, 1] the top left; by name TopLeft, Top, ..., Center, ..., BottomRight.
    Vec2 align{0.5f};
    bool wraps = true;
    bool isRich = true;
    /// Canvas units; 0 draws none.
    float outline = 0;
    Color outlineColor = BLACK;
    float lineSpacing = 1;
};

}  // namespace Engine
