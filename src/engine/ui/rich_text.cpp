/*
 * Splits tagged text into runs of one size and colour. The parser finds candidate tags between
 * angle brackets and offers each to the Reader, which keeps a stack of styles and appends text in
 * the style on top. What the Reader refuses is put back as plain text, brackets included, so a
 * mistyped tag stays visible instead of vanishing.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/content/content.h"

namespace Engine {
namespace {

struct Style {
    float size;
    Color color;
};

const std::map<std::string, Color, std::less<>>& BasicColors() {
    static const std::map<std::string, Color, std::less<>> colors{{"black", BLACK},
                                                                  {"white", WHITE},
                                                                  {"red", {1, 0, 0, 1}},
                                                                  {"green", {0, 0.5f, 0, 1}},
                                                                  {"blue", {0, 0, 1, 1}},
                                                                  {"yellow", {1, 0.92f, 0.016f, 1}},
                                                                  {"orange", {1, 0.65f, 0, 1}},
                                                                  {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                                  {"cyan", {0, 1, 1, 1}},
                                                                  {"magenta", {1, 0, 1, 1}}};
    return colors;
}

// The content palette is searched before the built-in names, so a palette entry called "red"
// replaces the basic one.
std::optional<Color> ColorNamed(std::string_view name) {
    if (name.starts_with('#')) return Color::FromHex(name);
    const auto& palette = Content::Get().palette;
    if (const auto found = palette.find(name); found != palette.end()) return found->second;
    if (const auto found = BasicColors().find(name); found != BasicColors().end()) return found->second;
    return std::nullopt;
}

// A percentage is relative to the size around the tag, so it compounds when nested: "150%" within
// 40 gives 60, and "50%" inside that gives 30.
std::optional<float> SizeNamed(std::string_view value, float base) {
    const bool isPercent = value.ends_with('%');
    if (isPercent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value has to be a number above 0; "12px" stops early at the "p" and is refused.
    if (error != std::errc() || end != value.data() + value.size() || number <= 0) return std::nullopt;
    return isPercent ? base * number / 100 : number;
}

class Reader {
public:
    // The base style sits at the bottom of the stack and is never closed, so `styles.back()` is
    // valid throughout.
    Reader(float size, const Color& color) : base{size, color} { styles.push_back(base); }

    /// Applies the tag, if it is one; false for text that only looks like a tag.
    bool Apply(std::string_view tag) {
        if (tag == "br") return Append("\n"), true;
        // A closing tag counts as a tag even when nothing is open, so a stray one disappears
        // without a trace. The leading slash is cut off before the lookup.
        if (tag == "/size" || tag == "/color") return Close(tag.substr(1)), true;
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        // Starts from the current style, so a colour tag keeps the size in force and the other way
        // round.
        Style next = styles.back();
        if (name == "size") {
            const auto size = SizeNamed(value, styles.back().size);
            if (!size) return false;
            next.size = *size;
        } else if (name == "color") {
            const auto color = ColorNamed(value);
            if (!color) return false;
            next.color = *color;
        } else {
            return false;
        }
        // Both lists grow together, which keeps `styles` exactly one longer than `openNames`;
        // Close relies on it.
        styles.push_back(next);
        openNames.emplace_back(name);
        return true;
    }

    void Append(std::string_view text) {
        if (text.empty()) return;
        const Style& style = styles.back();
        // Text joins the last run when the style is the same, so refused tags and empty pairs do
        // not split a run.
        if (runs.empty() || runs.back().size != style.size || runs.back().color != style.color) {
            runs.push_back({"", style.size, style.color});
        }
        runs.back().text += text;
    }

    std::vector<TextRun> runs;

private:
    /// Closes the latest open tag of that name, and any opened after it.
    void Close(std::string_view name) {
        // Searches from the innermost tag outwards. With size then color open, closing size finds
        // i = 0, empties the names and leaves only the base style, so the colour ends too.
        for (size_t i = openNames.size(); i-- > 0;) {
            if (openNames[i] != name) continue;
            openNames.resize(i);
            // Entry i is the style that was in force before tag i opened, so i + 1 entries are
            // kept.
            styles.resize(i + 1);
            return;
        }
    }

    Style base;
    std::vector<Style> styles;
    std::vector<std::string> openNames;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float size, const Color& color) {
    Reader reader(size, color);
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('<', at);
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // Without a complete pair of brackets ahead, the rest is plain text.
        if (close == std::string_view::npos) {
            reader.Append(text.substr(at));
            break;
        }
        reader.Append(text.substr(at, open - at));
        // A "<" that another "<" follows before the ">" is text.
        if (const size_t inner = text.find('<', open + 1); inner < close) {
            // In "a < b <br>" this appends "< b " and goes on from the second bracket, which then
            // reads as a tag. `inner` lies beyond `open`, so the loop always advances.
            reader.Append(text.substr(open, inner - open));
            at = inner;
            continue;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (!reader.Apply(tag)) reader.Append(text.substr(open, close - open + 1));
        at = close + 1;
    }
    // A member is not moved implicitly on return, so without std::move the runs would be copied.
    return std::move(reader.runs);
}

}  // namespace Engine
