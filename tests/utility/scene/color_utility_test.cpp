/*
 * Checks colour parsing, hex output, stepwise transitions and the conversion from hue, saturation
 * and lightness. Channels are floats that normally run from 0 to 1, and some cases go beyond that
 * range on purpose.
 */
#include "utility/scene/color_utility.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Morvik::SceneUti;
using Engine::Color;

TEST(ColorUtility, NamesAreReadTrimmedInAnyCaseAndAnythingElseIsWhite) {
    const struct {
        const char* text;
        bool known;
        Color color;
    } cases[] = {{"  Grey ", true, {0.5f, 0.5f, 0.5f, 1}},
                 {"CLEAR", true, {0, 0, 0, 0}},
                 {"yellow", true, {1, 0.92156863f, 0.015686275f, 1}},
                 {"purple", false, Engine::WHITE},
                 {"", false, Engine::WHITE},
                 {"re d", false, Engine::WHITE}};
    for (const auto& c : cases) {
        // Starting from black shows that an unknown name really writes white instead of leaving
        // the colour alone. Blanks are trimmed at the ends but not inside, so "re d" is unknown.
        Color color = Engine::BLACK;
        EXPECT_EQ(ColorUtility::ToColor(c.text, color), c.known) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
}

// A channel is multiplied by 255 and cut off: 0.5 gives 127.5 and so 7F. Nothing is clamped: 2
// gives 510, which is 1FE in hex and leaves FE, and -127 leaves 81.
TEST(ColorUtility, HexTruncatesEachChannelAndKeepsItsLowByte) {
    EXPECT_EQ(ColorUtility::ToHex({1, 0.5f, 0, 1}), "FF7F00FF");
    EXPECT_EQ(ColorUtility::ToHex(ColorUtility::najavoWhite), "FFDEADFF");
    EXPECT_EQ(ColorUtility::ToHex({2, -0.5f, 0, 0}), "FE810000") << "510 and -127 keep their low byte";
}

// A channel stops at its target instead of passing it: 0.9 plus 0.25 would be 1.15 but ends at 1.
TEST(ColorUtility, ATransitionMovesEachChannelByAtMostTheSpeed) {
    EXPECT_EQ(ColorUtility::TransitionColor(Engine::BLACK, Engine::WHITE, 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(ColorUtility::TransitionColor({0.9f, 0, 0, 1}, Engine::WHITE, 0.25f), (Color{1, 0.25f, 0.25f, 1}));
    EXPECT_EQ(ColorUtility::ChangeAlpha(Engine::WHITE, 0.5f), (Color{1, 1, 1, 0.5f}));
}

// Hue is a fraction of a full turn, so a third is green. Without saturation the hue has no effect
// and the lightness becomes the grey. Full saturation at lightness 0.25 peaks at 0.5.
TEST(ColorUtility, HueSaturationAndLightnessGiveTheUsualColours) {
    const struct {
        float h, s, l;
        Color expected;
    } cases[] = {{0, 1, 0.5f, {1, 0, 0, 1}},
                 {1.0f / 3, 1, 0.5f, {0, 1, 0, 1}},
                 {2.0f / 3, 1, 0.25f, {0, 0, 0.5f, 1}},
                 {0.5f, 0, 0.7f, {0.7f, 0.7f, 0.7f, 1}},
                 {1.0f / 6, 1, 0.75f, {1, 1, 0.5f, 1}}};
    for (const auto& c : cases) {
        const Color color = ColorUtility::HSLToRGB(c.h, c.s, c.l);
        EXPECT_NEAR(color.r, c.expected.r, 1e-5f) << c.h;
        EXPECT_NEAR(color.g, c.expected.g, 1e-5f) << c.h;
        EXPECT_NEAR(color.b, c.expected.b, 1e-5f) << c.h;
    }
}

}  // namespace
}  // namespace Testing
