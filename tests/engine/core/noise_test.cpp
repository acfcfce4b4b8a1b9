/*
 * Walks 4000 points over GradientNoise, with x from -50 to about 98 and y cycling from 0 to 10.56,
 * and checks range, spread and smoothness.
 */
#include "engine/core/noise.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(GradientNoise, StaysNearZeroToOneIsHalfAtWholePointsAndChangesSmoothly) {
    float lowest = 1, highest = 0;
    for (int i = 0; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.037f - 50, y = static_cast<float>(i % 97) * 0.11f;
        const float value = Engine::GradientNoise(x, y);
        lowest = std::min(lowest, value), highest = std::max(highest, value);
        // Allows a slope below 10 per unit: 0.001 further on, the value may change by less than
        // 0.01.
        EXPECT_LT(std::abs(Engine::GradientNoise(x + 0.001f, y) - value), 0.01f) << x << " " << y;
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_LT(lowest, 0.3f) << "it varies";
    EXPECT_GT(highest, 0.7f);
    EXPECT_FLOAT_EQ(Engine::GradientNoise(3, -7), 0.5f);
}

}  // namespace
}  // namespace Testing
