// Tagged label text, read into runs of one size and colour. Known tags: <br>, <size=42>, <size=150%>,
// <color=green>, <color=#RRGGBB>, and their closing tags. An unclosed tag runs to the end; anything else that looks
// like a tag is shown as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct TextRun {
    /// UTF-8; a line break is "\n".
    std::string text;
    float size = 0;
    Color color = WHITE;

    bool operator==(const TextRun&) const = default;
};

/// Neighbouring runs of the same look are joined. A colour name is one of the palette, or a basic one ("red").
std::vector<TextRun> ParseRichText(std::string_view text, float size, const Color& color);

}  // namespace Engine
