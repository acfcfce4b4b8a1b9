// Integer arithmetic that stops at the ends of `int` instead of overflowing, for numbers that a save can set.
#pragma once

#include <algorithm>
#include <climits>

namespace Engine {

/// Truncates toward zero. NaN becomes 0.
constexpr int SaturateToInt(double value) {
    return value == value ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<double>(a) + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(static_cast<double>(a) - b);
}

}  // namespace Engine
