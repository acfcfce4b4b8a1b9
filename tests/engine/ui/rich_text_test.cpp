/*
 * Parses marked-up strings with a base size of 20 and grey as the base colour, and compares the
 * runs of text, size and colour that come out.
 */
#include "engine/ui/rich_text.h"

#include "support/engine_test.h"

namespace Testing {
namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 0.5f, 0, 1};

TEST(RichText, TagsBecomeRunsAndWhatIsNoTagStaysText) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // A percentage scales the base size: 150% of 20 is 30. Closing the size also ends a colour
    // opened inside it, so b is back to 20 and grey. Unknown, unfinished or unreadable tags stay
    // as text, but a stray closing color tag vanishes.
    const Case cases[] = {
        {"plain", {{"plain", 20, GREY}}},
        {"a<br>b", {{"a\nb", 20, GREY}}},
        {"x <size=42>big</size> y", {{"x ", 20, GREY}, {"big", 42, GREY}, {" y", 20, GREY}}},
        {"<size=150%>half again", {{"half again", 30, GREY}}},
        {"<color=green>go</color>!", {{"go", 20, GREEN}, {"!", 20, GREY}}},
        {"<color=#FF0000>hot", {{"hot", 20, RED}}},
        {"<size=40><color=red>a</size>b", {{"a", 40, RED}, {"b", 20, GREY}}},
        {"<b>bold</b> <size=big>", {{"<b>bold</b> <size=big>", 20, GREY}}},
        {"1 < 2 <color=red>x", {{"1 < 2 ", 20, GREY}, {"x", 20, RED}}},
        {"open <size=30", {{"open <size=30", 20, GREY}}},
        {"stray </color>end", {{"stray end", 20, GREY}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, 20, GREY), c.runs) << c.text;
}

}  // namespace
}  // namespace Testing
