/*
 * Places glyphs one after another on a growing list of lines. LayOutText picks a whole pixel size
 * for each run and feeds its codepoints to a LineSetter, which breaks lines as it goes and carries
 * an unfinished word over to the next line. The last space is remembered for the current line
 * only, so a word that spans several runs still moves as one, each glyph keeping its size and
 * colour. Finish then trims and measures the lines, and the setter is spent.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

namespace Engine {
namespace {

// The first byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
// Expects a valid codepoint, as the range is not checked.
void AppendUtf8(std::string& text, char32_t codepoint) {
    if (codepoint < 0x80) return text.push_back(static_cast<char>(codepoint));
    if (codepoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | codepoint >> 6));
    } else if (codepoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | codepoint >> 12));
        text.push_back(static_cast<char>(0x80 | (codepoint >> 6 & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | codepoint >> 18));
        text.push_back(static_cast<char>(0x80 | (codepoint >> 12 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codepoint >> 6 & 0x3F)));
    }
    text.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
}

class LineSetter {
public:
    LineSetter(const Font& textFont, float unitsPerPixel, float maxWidth, bool wraps)
        : font(textFont), scale(unitsPerPixel), width(maxWidth), wrapping(wraps) {}

    void Add(char32_t codepoint, int pixelSize, const Color& color) {
        if (codepoint == U'\n') return Break();
        TextLine& line = Current();
        const float kerning =
            line.glyphs.empty() ? 0 : font.Kerning(line.glyphs.back().codepoint, codepoint, pixelSize);
        const float advance = font.GlyphOf(codepoint, pixelSize).advance * scale;
        const float x = line.width + kerning * scale;
        // A space never wraps; it may hang past the width and is trimmed by Measure. A glyph on an
        // empty line is always placed, however wide, which is what ends the recursion below. The
        // small tolerance keeps rounding from breaking a line that just fits.
        if (wrapping && codepoint != U' ' && !line.glyphs.empty() && x + advance > width + 1e-3f) {
            Wrap();
            // Wrap has added a line, so the reference `line` may dangle; starting over fetches the
            // new line and works out kerning and x afresh.
            return Add(codepoint, pixelSize, color);
        }
        line.glyphs.push_back({codepoint, pixelSize, color, x});
        line.width = x + advance;
        if (codepoint == U' ') lastSpace = line.glyphs.size() - 1;
    }

    std::vector<TextLine> Finish() {
        // Makes sure there is a line, so empty text yields one blank line.
        Current();
        for (TextLine& line : lines) Measure(line);
        return std::move(lines);
    }

private:
    TextLine& Current() {
        if (lines.empty()) Break();
        return lines.back();
    }

    void Break() {
        lines.emplace_back();
        lastSpace.reset();
    }

    /// Moves the word being set to a line of its own; a line without a space breaks where it is.
    void Wrap() {
        // With glyphs 10 wide and a width of 45, the "d" of "ab cd" would end at 50. The "c" is
        // carried over, the space is dropped, and the new line holds "c" at 0 and then "d" at 10.
        std::vector<PlacedGlyph> carried;
        if (lastSpace) {
            std::vector<PlacedGlyph>& glyphs = lines.back().glyphs;
            carried.assign(glyphs.begin() + static_cast<long>(*lastSpace) + 1, glyphs.end());
            glyphs.resize(*lastSpace);
        }
        Break();
        // Added again rather than copied, since x and the kerning depend on the start of the new
        // line.
        for (const PlacedGlyph& glyph : carried) Add(glyph.codepoint, glyph.pixelSize, glyph.color);
    }

    /// Width without trailing spaces, the tallest size of the line, and the text it shows.
    void Measure(TextLine& line) const {
        while (!line.glyphs.empty() && line.glyphs.back().codepoint == U' ') line.glyphs.pop_back();
        line.width = 0;
        // Starting from the last run's size gives a line without glyphs a height too.
        int tallest = lastPixelSize;
        for (const PlacedGlyph& glyph : line.glyphs) {
            AppendUtf8(line.text, glyph.codepoint);
            line.width = glyph.x + font.GlyphOf(glyph.codepoint, glyph.pixelSize).advance * scale;
            tallest = std::max(tallest, glyph.pixelSize);
        }
        line.ascent = font.Ascent(tallest) * scale;
        line.height = font.LineHeight(tallest) * scale;
    }

    const Font& font;
    float scale;
    float width;
    bool wrapping;
    std::vector<TextLine> lines;
    std::optional<size_t> lastSpace;

public:
    int lastPixelSize = 1;
};

}  // namespace

std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, const Font& font, float pixelsPerUnit, float width,
                                 bool wraps) {
    const float ppu = std::max(pixelsPerUnit, 1e-4f);
    LineSetter setter(font, 1 / ppu, width, wraps);
    for (const TextRun& run : runs) {
        // Glyphs are measured at a whole pixel size and scaled back: size 42 at 1.5 pixels per
        // unit is set at 63 pixels, and 1 / 1.5 turns the advances into canvas units.
        const int pixelSize = std::clamp(static_cast<int>(std::lround(run.size * ppu)), 1, 1000);
        setter.lastPixelSize = pixelSize;
        for (size_t at = 0; at < run.text.size();) setter.Add(NextCodepoint(run.text, at), pixelSize, run.color);
    }
    return setter.Finish();
}

}  // namespace Engine
