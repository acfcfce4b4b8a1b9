// Sets runs of text into lines: breaks them at line breaks and, when wrapping, between words where a line would
// pass the width. Measured at the pixel size at which the text is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

namespace Engine {

class Font;

struct PlacedGlyph {
    char32_t codepoint = 0;
    int pixelSize = 0;
    Color color;
    /// The pen on the baseline, in canvas units from the line's left end.
    float x = 0;
};

struct TextLine {
    std::string text;
    std::vector<PlacedGlyph> glyphs;
    /// In canvas units.
    float width = 0;
    float ascent = 0;
    float height = 0;
};

/// A word longer than the width is broken where it reaches it.
std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, const Font& font, float pixelsPerUnit, float width,
                                 bool wraps);

}  // namespace Engine
