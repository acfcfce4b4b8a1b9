/*
 * Turns an image's rectangle into quads or a fan for its canvas. `Build` picks the material for
 * the size in pixels, then takes one of three ways: nine parts for a sliced image, `BuildRadial`
 * for a radial fill, or one part cut along an axis. A simple image takes the last with the full
 * amount. `Rectangle()` must not be null here.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace Engine {
namespace {

/// A part of the rectangle and the part of the picture that it shows, v from the top.
void AddPart(CanvasMeshBuilder& builder, const RectTransform& rect, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh,
             const Color& color) {
    // Borders of 0 leave empty parts, and borders wider than the rectangle turn the middle inside
    // out; neither is drawn.
    if (high.x <= low.x || high.y <= low.y) return;
    // The uv bounds count v from the bottom, like y, and are flipped here for `Quad`: 0 at the
    // lower edge becomes 1.
    builder.Quad({rect.WorldPoint(low), rect.WorldPoint({high.x, low.y}), rect.WorldPoint(high),
                  rect.WorldPoint({low.x, high.y})},
                 {{uvLow.x, 1 - uvLow.y}, {uvHigh.x, 1 - uvLow.y}, {uvHigh.x, 1 - uvHigh.y}, {uvLow.x, 1 - uvHigh.y}},
                 color);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields.Enum("kind", kind, {{"Simple", Kind::Simple}, {"Sliced", Kind::Sliced}, {"Filled", Kind::Filled}});
    fields.Enum(
        "fillMethod", fillMethod,
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}});
    fields("fillAmount", fillAmount);
    fields("fillReversed", fillReversed);
    fields("borderScale", borderScale);
}

void Image::Build(CanvasMeshBuilder& builder, const ElementState& state, float pixelsPerUnit) {
    const RectTransform& rect = *Rectangle();
    const Rect& area = rect.LocalRect();
    const Color tint = color.WithAlpha(color.a * state.alpha);
    // Without a sprite or a border it is drawn like a simple image.
    const bool isSliced = kind == Kind::Sliced && sprite && sprite->border != Vec4(0);
    // A sliced picture is rasterised at its own size, so that its corners keep their look at any rectangle.
    const Vec2 pixels = (isSliced ? sprite->size * borderScale : area.Size()) * pixelsPerUnit;
    builder.Use(sprite ? sprite->MaterialAt(pixels) : nullptr, state.clip);
    if (isSliced) {
        const Vec4 border = sprite->border * borderScale;
        // For a sprite 100 wide with a left border of 20 and a `borderScale` of 2, the first
        // column is 40 units wide and shows u from 0 to 0.2.
        const float xs[] = {area.min.x, area.min.x + border.x, area.max.x - border.z, area.max.x};
        const float ys[] = {area.min.y, area.min.y + border.y, area.max.y - border.w, area.max.y};
        const float us[] = {0, sprite->border.x / sprite->size.x, 1 - sprite->border.z / sprite->size.x, 1};
        const float vs[] = {0, sprite->border.y / sprite->size.y, 1 - sprite->border.w / sprite->size.y, 1};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                AddPart(builder, rect, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                        tint);
            }
        }
        return;
    }
    const float amount = kind == Kind::Filled ? Clamp01(fillAmount) : 1;
    if (kind == Kind::Filled && fillMethod == FillMethod::Radial) return BuildRadial(builder, tint, amount);
    Vec2 low = area.min;
    Vec2 high = area.max;
    Vec2 uvLow(0);
    Vec2 uvHigh(1);
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    if (fillReversed) {
        // The part and its texture shrink together, so the picture is cut and not squeezed: 200
        // wide at 0.25 leaves the right 50 units, with u from 0.75.
        low[axis] = high[axis] - area.Size()[axis] * amount;
        uvLow[axis] = 1 - amount;
    } else {
        high[axis] = low[axis] + area.Size()[axis] * amount;
        uvHigh[axis] = amount;
    }
    AddPart(builder, rect, low, high, uvLow, uvHigh, tint);
}

void Image::BuildRadial(CanvasMeshBuilder& builder, const Color& tint, float amount) {
    if (amount <= 0) return;
    const RectTransform& rect = *Rectangle();
    const Rect& area = rect.LocalRect();
    const Vec2 center = area.Center();
    const Vec2 half = area.Size() * 0.5f;
    std::vector<Vec3> points{rect.WorldPoint(center)};
    std::vector<Vec2> uvs{{0.5f, 0.5f}};
    // A full turn takes 48 steps of 7.5 degrees, so the first corner, at 45 degrees, falls on step
    // 6.
    const int steps = std::max(2, static_cast<int>(std::ceil(amount * 48)));
    for (int i = 0; i <= steps; ++i) {
        // From the top, clockwise; a point on the circle pushed out to the rectangle's edge.
        const float turn = amount * static_cast<float>(i) / static_cast<float>(steps) * 2 * PI;
        const Vec2 direction(std::sin(turn) * (fillReversed ? -1.0f : 1.0f), std::cos(turn));
        // Makes the longer component 1: at 45 degrees (0.71, 0.71) becomes (1, 1), the corner.
        const float reach = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
        const Vec2 unit = direction * reach;
        points.push_back(rect.WorldPoint(center + unit * half));
        uvs.push_back({0.5f + unit.x * 0.5f, 0.5f - unit.y * 0.5f});
    }
    builder.Fan(points, uvs, tint);
}

}  // namespace Engine
