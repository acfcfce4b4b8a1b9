/*
 * Checks weighted random choice, by index and by item, with a fixed seed so that each run draws
 * the same numbers. Weights of zero or less are passed over, and with no positive weight the
 * result is -1 or a null pointer, which callers must test for.
 */
#include "framework/weighted_pick.h"

#include <gtest/gtest.h>

namespace Zentho {
namespace {

TEST(WeightedPicks, FollowTheWeightsAndNeverChooseAWeightOfZeroOrLess) {
    Engine::RandomStream random(7);
    const std::vector<float> weights{1, 0, 3, -2};
    std::vector<int> counts(weights.size(), 0);
    // at() throws on an index of -1, so a failed pick cannot slip through uncounted.
    for (int i = 0; i < 4000; ++i) ++counts.at(WeightedPickIndex(weights, random));
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    // The positive weights add up to 1 + 3 = 4, so index 2 is due 3/4 of the picks.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST(WeightedPicks, YieldNothingWithoutAPositiveWeight) {
    Engine::RandomStream random(7);
    EXPECT_EQ(WeightedPickIndex(std::vector<float>{0, -1}, random), -1);
    EXPECT_EQ(WeightedPickIndex(std::vector<float>{}, random), -1);
    const std::vector<int> none;
    EXPECT_EQ(WeightedPick(
                  none, [](int) { return 1; }, random),
              nullptr);
}

TEST(WeightedPicks, ChooseItemsByTheirOwnWeight) {
    Engine::RandomStream random(7);
    struct Drop {
        const char* name;
        float chance;
    };
    const std::vector<Drop> drops{{"wood", 0}, {"stone", 2}};
    EXPECT_STREQ(WeightedPick(
                     drops, [](const Drop& drop) { return drop.chance; }, random)
                     ->name,
                 "stone");
}

}  // namespace
}  // namespace Zentho
