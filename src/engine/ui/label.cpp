/*
 * Turns a label's text into glyph quads for its canvas. The text becomes styled runs, the runs
 * become lines placed in font pixels and canvas units, and each glyph is then added as a quad with
 * its font page and clip. Build reads the rectangle that the layout pass left, so that pass has to
 * come first.
 */
#include "engine/ui/label.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace Engine {
namespace {

// Y grows upwards, so 1 is the top edge and 0 the bottom.
const std::vector<EnumName<Vec2>> ALIGNMENTS{{"TopLeft", {0, 1}},    {"Top", {0.5f, 1}},       {"TopRight", {1, 1}},
                                             {"Left", {0, 0.5f}},    {"Center", {0.5f, 0.5f}}, {"Right", {1, 0.5f}},
                                             {"BottomLeft", {0, 0}}, {"Bottom", {0.5f, 0}},    {"BottomRight", {1, 0}}};

struct Pen {
    const RectTransform& rect;
    Vec2 origin;

    // Offsets are in the element's own space, so the text turns and scales with its transform.
    Vec3 At(Vec2 offset) const { return rect.WorldPoint(origin + offset); }
};

void AddGlyph(CanvasMeshBuilder& builder, const Pen& pen, const Glyph& glyph, float unitsPerPixel, const Vec4& clip,
              const Color& color) {
    // A glyph without a page has nothing to draw, but the layout has already made room for it.
    if (!glyph.page) return;
    builder.Use(glyph.page, clip);
    const Vec2 low = glyph.offset * unitsPerPixel;
    const Vec2 high = (glyph.offset + glyph.size) * unitsPerPixel;
    // Corners run from the bottom left, while v grows down the page: the low corners therefore
    // take uvMax.y and the high ones uvMin.y.
    builder.Quad({pen.At(low), pen.At({high.x, low.y}), pen.At(high), pen.At({low.x, high.y})},
                 {{glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMax, {glyph.uvMax.x, glyph.uvMin.y}, glyph.uvMin}, color);
}

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("size", size);
    if (const DataNode* given = fields.Take("align")) {
        if (given->IsScalar()) {
            // An unknown name keeps the alignment that the label already had.
            align = ChooseName(*given, "alignment", ALIGNMENTS, fields.Context()).value_or(align);
        } else {
            Read(*given, align, fields.Context());
        }
    }
    fields("wraps", wraps);
    fields("isRich", isRich);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("lineSpacing", lineSpacing);
    fields.Check(size > 0, "size", "must be above 0");
}

void Label::Awake() {
    Graphic::Awake();
    if (!font) font = DefaultFont();
}

void Label::Build(CanvasMeshBuilder& builder, const ElementState& state, float pixelsPerUnit) {
    if (!font || text.empty()) return;
    const Rect& area = Rectangle()->LocalRect();
    const std::vector<TextRun> runs =
        isRich ? ParseRichText(text, size, color) : std::vector{TextRun{text, size, color}};
    const std::vector<TextLine> lines = LayOutText(runs, *font, pixelsPerUnit, area.Size().x, wraps);
    float total = 0;
    for (const TextLine& line : lines) total += line.height * lineSpacing;
    // The floor keeps the division finite when the canvas scale is 0.
    const float unitsPerPixel = 1 / std::max(pixelsPerUnit, 1e-4f);
    // Rounded to whole pixels: 2 units at 1.5 pixels per unit give 3, and anything under half a
    // pixel skips the outline pass.
    const int outlinePixels = static_cast<int>(std::lround(outline * pixelsPerUnit));
    // Outlines go first, all of them, so that no outline covers a neighbouring letter.
    for (int pass = outlinePixels > 0 ? 0 : 1; pass < 2; ++pass) {
        // With a height of 100, max.y at 50, a total of 40 and align.y 0.5, top is 50 - 60 * 0.5 =
        // 20, so the text spans 20 to -20. Text taller than the rectangle spills out by the same
        // fractions.
        float top = area.max.y - (area.Size().y - total) * (1 - align.y);
        for (const TextLine& line : lines) {
            const float left = area.min.x + (area.Size().x - line.width) * align.x;
            // Extra line spacing is split evenly above and below the line.
            const float baseline = top - line.ascent - (line.height * lineSpacing - line.height) * 0.5f;
            for (const PlacedGlyph& placed : line.glyphs) {
                const Pen pen{*Rectangle(), {left + placed.x, baseline}};
                // The outline fades with its letter, so a translucent run does not get a solid
                // edge.
                const Color tint = pass == 0 ? outlineColor.WithAlpha(outlineColor.a * placed.color.a) : placed.color;
                AddGlyph(builder, pen, font->GlyphOf(placed.codepoint, placed.pixelSize, pass == 0 ? outlinePixels : 0),
                         unitsPerPixel, state.clip, tint.WithAlpha(tint.a * state.alpha));
            }
            top -= line.height * lineSpacing;
        }
    }
}

}  // namespace Engine
