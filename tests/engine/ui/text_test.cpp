/*
 * Lays out text in the shipped default font and checks line breaks, line heights and the error for
 * a missing font file. Widths are measured from the font instead of being written down, so the
 * tests do not depend on its exact letter shapes. Boot comes before a font is loaded.
 */
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class Text : public EngineTest {
protected:
    void SetUp() override { usesShippedContent = true; }

    std::vector<std::string> LinesOf(const std::string& text, float width, float pixelsPerUnit = 1) {
        const Font& font = Content::Get().Load<Font>("default");
        std::vector<std::string> lines;
        for (const TextLine& line : LayOutText(ParseRichText(text, 40, WHITE), font, pixelsPerUnit, width, true)) {
            // Each line is also checked against the width limit here; a negative width counts as
            // zero.
            EXPECT_LE(line.width, std::max(width, 0.0f) + 1e-3f) << line.text;
            lines.push_back(line.text);
        }
        return lines;
    }
};

TEST_F(Text, WrapsBetweenWordsAtTheWidthAndBreaksWhereTold) {
    using testing::ElementsAre;
    Boot();
    const Font& font = Content::Get().Load<Font>("default");
    // The width is so large that nothing wraps, which leaves one line to measure.
    const float word = LayOutText({{"gather", 40, WHITE}}, font, 1, 1e6f, false)[0].width;
    const float two = LayOutText({{"gather wood", 40, WHITE}}, font, 1, 1e6f, false)[0].width;

    EXPECT_THAT(LinesOf("gather wood and stone", two + 1), ElementsAre("gather wood", "and stone"));
    // Three pixels per unit must not move the breaks: the width is given in units, not pixels.
    EXPECT_THAT(LinesOf("gather wood and stone", two + 1, 3), ElementsAre("gather wood", "and stone"));
    EXPECT_THAT(LinesOf("gather<br>wood", 1e6f), ElementsAre("gather", "wood"));
    // A word wider than the line has no space to break at, so it is split between letters.
    EXPECT_THAT(LinesOf("gathergather", word + 1), ElementsAre("gather", "gather"));
    EXPECT_THAT(LinesOf("Grüße ☺", 1e6f), ElementsAre("Grüße ☺"));
}

TEST_F(Text, ALineIsAsTallAsItsLargestLetters) {
    Boot();
    const Font& font = Content::Get().Load<Font>("default");
    const auto lines = LayOutText(ParseRichText("a <size=80>B</size><br>c", 40, WHITE), font, 1, 1e6f, true);
    ASSERT_EQ(lines.size(), 2u);
    // Size 80 against 40 makes the first line about twice as tall, although its other letters are
    // small.
    EXPECT_NEAR(lines[0].height, 2 * lines[1].height, 2);
}

TEST_F(Text, AFontFileThatCannotBeOpenedIsAContentErrorWithItsName) {
    // The font's description exists and only the file it names is missing, so the failure comes
    // from Load and has to name that file.
    Write("fonts/broken.yaml", "file: missing/nothing.ttf");
    Boot();
    EXPECT_THAT([] { Content::Get().Load<Font>("broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("'missing/nothing.ttf' cannot be opened")));
}

}  // namespace
}  // namespace Testing
