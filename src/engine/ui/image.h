// A picture or a plain shape filling its rectangle: tinted, nine-sliced by its sprite's borders, or filled part way
// along a side or around its centre, as bars and timers are.
#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    void Describe(Fields& fields) override;
    void Build(CanvasMeshBuilder& builder, const ElementState& state, float pixelsPerUnit) override;

    /// None: a plain shape of its colour.
    const Sprite* sprite = nullptr;
    Kind kind = Kind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 to 1.
    float fillAmount = 1;
    /// Horizontal and vertical fills grow from the left or bottom unless reversed; a radial fill starts at the top
    /// and runs clockwise unless reversed.
    bool fillReversed = false;
    /// Of the sprite's borders in canvas units, for a sliced image; 1 is one canvas unit a picture unit.
    float borderScale = 1;

private:
    void BuildRadial(CanvasMeshBuilder& builder, const Color& tint, float amount);
};

}  // namespace Engine
