/*
 * Checks the number, time and vector helpers with hand-worked values. Most of the cases sit where
 * a helper changes its behaviour: a divisor of zero, parallel lines, a value on a border, a blend
 * factor outside 0 to 1, or an enum value outside the named ones, made by a cast.
 */
#include "utility/generic/math_utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "utility/generic/bool_status.h"

namespace Testing {
namespace {

using namespace Morvik::GenericUti;
using namespace Morvik::GenericUti::MathUtility;

// Fractions are cut off, not rounded, so 59.99 stays at 59. The float 1e20 is held at 2147483647
// seconds, the largest 32-bit int, which is 596523 hours, 14 minutes and 7 seconds. For -75 the
// minutes and the seconds both carry the sign.
TEST(MathUtility, TimeTextTruncatesAndGrowsAnHourField) {
    const std::pair<float, const char*> floats[] = {
        {75, "01:15"}, {59.99f, "00:59"}, {3599.99f, "59:59"}, {3600, "01:00:00"}, {1e20f, "596523:14:07"}};
    for (const auto& [seconds, text] : floats) EXPECT_EQ(SecondsToTimeString(seconds), text) << seconds;

    const std::pair<int, const char*> ints[] = {
        {0, "00:00"}, {75, "01:15"}, {3600, "01:00:00"}, {360000, "100:00:00"}, {-75, "-01:-15"}};
    for (const auto& [seconds, text] : ints) EXPECT_EQ(SecondsToTimeString(seconds), text) << seconds;
}

// 12 and 18 share 6 and give 2 and 3. A list that holds a zero or a negative number comes back
// unchanged, as -2 and 4 do.
TEST(MathUtility, GetRatioDividesByTheFactorsAllNumbersShare) {
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{4, 8, 12}, {1, 2, 3}}, {{3, 6}, {1, 2}},   {{2, 3}, {2, 3}}, {{12, 18}, {2, 3}},
        {{8, 16}, {1, 2}},       {{-2, 4}, {-2, 4}}, {{0, 6}, {0, 6}}, {{}, {}},
    };
    for (const auto& [numbers, ratio] : cases) EXPECT_EQ(GetRatio(numbers), ratio);
}

// Two lines that coincide give no value, but parallel lines apart from each other give a point at
// infinity, so having a value doesn't mean that the point is finite.
TEST(MathUtility, LinesCrossAsEndlessLines) {
    EXPECT_THAT(GetIntersection({{0, 0}, {1, 1}}, {{0, 2}, {2, 0}}), testing::Optional(Vec2(1, 1)));
    EXPECT_EQ(GetIntersection({{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}), std::nullopt);
    const std::optional<Vec2> parallel = GetIntersection({{0, 0}, {1, 1}}, {{0, 1}, {1, 2}});
    ASSERT_TRUE(parallel);
    EXPECT_TRUE(std::isinf(parallel->x) && std::isinf(parallel->y));
}

// The four arguments form a proportion, a / b = c / d, and the one passed by address is solved
// for: x / 10 = 3 / 6 gives 5. Where solving would divide by zero, the result is 0.
TEST(MathUtility, CrossOpSolvesForTheValueGivenByAddress) {
    float x = -1;
    CrossOp(&x, 10, 3, 6);
    EXPECT_EQ(x, 5);
    CrossOp(5, &x, 3, 6);
    EXPECT_EQ(x, 10);
    CrossOp(&x, 10, 3, 0);
    EXPECT_EQ(x, 0);
    x = -1;
    CrossOp(5, &x, 0, 6);
    EXPECT_EQ(x, 0);
}

// The points differ by 3, 4 and 12, so XY gives 5 and XYZ gives 13. An unknown mode gives 0.
TEST(MathUtility, DistanceUsesTheAxesOfItsMode) {
    const std::pair<DistanceCalcMode, float> cases[] = {{DistanceCalcMode::XY, 5},
                                                        {DistanceCalcMode::XZ, std::sqrt(153.0f)},
                                                        {DistanceCalcMode::YZ, std::sqrt(160.0f)},
                                                        {DistanceCalcMode::XYZ, 13},
                                                        {static_cast<DistanceCalcMode>(4), 0}};
    for (const auto& [mode, distance] : cases) {
        EXPECT_FLOAT_EQ(Distance({1, 1, 1}, {4, 5, 13}, mode), distance) << static_cast<int>(mode);
    }
}

TEST(MathUtility, VectorsFromAxesAndAngles) {
    const std::pair<TwoAxises, Vec2> axes[] = {
        {TwoAxises::XZ, {1, 3}}, {TwoAxises::YZ, {2, 3}}, {TwoAxises::XY, {1, 2}}, {static_cast<TwoAxises>(9), {1, 2}}};
    for (const auto& [two, vector] : axes) EXPECT_EQ(NewVector2(Vec3(1, 2, 3), two), vector);
    // Without a mode the axes are X and Z, whereas an unknown mode above falls back on X and Y.
    EXPECT_EQ(NewVector2(Vec3(1, 2, 3)), Vec2(1, 3));

    EXPECT_NEAR(ToVector2(90).x, 0, 1e-6f);
    EXPECT_FLOAT_EQ(ToVector2(90).y, 1);
    EXPECT_FLOAT_EQ(ToAngle({-1, -1}), -135);
    EXPECT_FLOAT_EQ(GetAngle({1, 1}, {1, 3}), 90);
}

// The blend factor is held to 0 to 1, so 1.5 gives the end value 4. Two-dimensional input gives a
// vector with z at 0, and a value equal to the lower limit does not count as between.
TEST(MathUtility, BetweenAndClampLimitTheirInput) {
    EXPECT_EQ(Between(2, 4, 1.5f), 4);
    EXPECT_EQ(Between(Vec2(0, 2), Vec2(4, 6), 0.25f), Vec3(1, 3, 0));
    EXPECT_EQ(Between(Vec3(0), Vec3(4), -1), Vec3(0));
    EXPECT_EQ(Clamp(Vec2(-3, 9), 0, 5), Vec2(0, 5));
    EXPECT_EQ(Clamp(Vec2(-3, 9), Vec2(-1, 0), Vec2(1, 10)), Vec2(-1, 9));
    EXPECT_FALSE(IsBetween(1, 1, 2));
    EXPECT_TRUE(IsBetween(1.5f, 1, 2));
    EXPECT_EQ(SortMinMax({3, 1}, {2, 4}), std::make_pair(Vec2(2, 1), Vec2(3, 4)));
}

// The rectangle runs from 0 to 2 on both axes. A circle at x = 3 with radius 1 just touches its
// side and fails, while one at y = 2.9 reaches down to 1.9 and passes.
TEST(MathUtility, IsIntersectNeedsAnOverlapNotATouch) {
    const struct {
        Vec2 pos;
        float radius;
        bool expected;
    } cases[] = {
        {{1, 1}, 0, true}, {{0, 1}, 0, false}, {{-0.5f, 1}, 0.6f, true}, {{3, 1}, 1, false}, {{1, 2.9f}, 1, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsIntersect(c.pos, {0, 0}, {2, 2}, c.radius), c.expected) << c.pos.x << ", " << c.pos.y;
    }
}

TEST(BoolStatus, AsIsAndUnknownValuesTakeTheDefault) {
    EXPECT_FALSE(BoolStatusExtensions::GetBool(BoolStatus::False, true));
    EXPECT_TRUE(BoolStatusExtensions::GetBool(BoolStatus::True));
    EXPECT_TRUE(BoolStatusExtensions::GetBool(BoolStatus::AsIs, true));
    EXPECT_FALSE(BoolStatusExtensions::GetBool(BoolStatus::AsIs));
    EXPECT_TRUE(BoolStatusExtensions::GetBool(static_cast<BoolStatus>(7), true));
}

}  // namespace
}  // namespace Testing
