// A typeface for labels, named in content/fonts/ as `file: <path of a font file>`. Glyphs are rasterised at the
// pixel size at which they are drawn, so that text stays sharp, and kept on pages that several labels share.
#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace Engine {

class Material;

struct Glyph {
    /// Where its picture lies from the pen, in pixels; y up.
    Vec2 offset{0};
    Vec2 size{0};
    /// On its page, min then max, v from the top.
    Vec2 uvMin{0};
    Vec2 uvMax{0};
    float advance = 0;
    /// Null for a glyph without a picture, such as a space.
    const Material* page = nullptr;
};

class Font : public Asset {
public:
    Font();
    ~Font() override;

    void Describe(Fields& fields) override;

    /// Absolute, or relative to the content folder.
    std::string file;

    /// A glyph at a whole pixel size; with an outline of that many pixels, the glyph's outline instead.
    const Glyph& GlyphOf(char32_t codepoint, int pixelSize, int outlinePixels = 0) const;
    /// From one baseline to the next, and from the baseline up to the top of a line, in pixels.
    float LineHeight(int pixelSize) const;
    float Ascent(int pixelSize) const;
    float Kerning(char32_t left, char32_t right, int pixelSize) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

/// The font of a label that names none: fonts/default.
const Font* DefaultFont();

/// The next code point of UTF-8 text, advancing `at`; U+FFFD for a broken sequence.
char32_t NextCodepoint(std::string_view text, size_t& at);

}  // namespace Engine
