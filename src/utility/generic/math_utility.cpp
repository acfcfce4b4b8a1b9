/*
 * Works on numbers and vectors without keeping any state; `CrossOp` alone writes through an
 * argument. Angles come and go in degrees and turn into radians just around the trigonometry. Both
 * duration overloads choose their layout at 3600 seconds and share the helpers that build it,
 * field by field. The clamping, sorting and blending functions lean on glm and engine calls, so
 * the vector forms work component by component.
 */
#include "utility/generic/math_utility.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/saturate.h"

namespace Morvik::GenericUti::MathUtility {
namespace {

/// At least two digits, with the minus sign before them.
std::string TwoDigits(int value) {
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // of its own type.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

std::string MinutesAndSeconds(int seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string HoursMinutesAndSeconds(int seconds) {
    // 3661 splits into 3661 / 3600 = 1, 61 / 60 = 1 and 3661 % 60 = 1, which reads "01:01:01".
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

bool AllDivisible(const std::vector<int>& numbers, int divider) {
    return std::ranges::all_of(numbers, [divider](int number) { return number % divider == 0; });
}

}  // namespace

Vec2 ToVector2(float angle) {
    const float radians = angle * Engine::DEG_TO_RAD;
    return {std::cos(radians), std::sin(radians)};
}

float ToAngle(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * Engine::RAD_TO_DEG;
}

float GetAngle(Vec2 from, Vec2 to) {
    return ToAngle(to - from);
}

Vec2 NewVector2(const Vec3& vector, TwoAxises twoAxises) {
    switch (twoAxises) {
        case TwoAxises::XZ: return {vector.x, vector.z};
        case TwoAxises::YZ: return {vector.y, vector.z};
        default: return {vector.x, vector.y};
    }
}

std::optional<Vec2> GetIntersection(const Line& lineA, const Line& lineB) {
    const float x1 = lineA.p1.x, y1 = lineA.p1.y, x2 = lineA.p2.x, y2 = lineA.p2.y;
    const float x3 = lineB.p1.x, y3 = lineB.p1.y, x4 = lineB.p2.x, y4 = lineB.p2.y;
    const float a = x1 * y2 - y1 * x2;
    const float b = x3 * y4 - y3 * x4;
    // The cross product of the two directions, 0 when they are parallel. For (0,0)-(2,2) and
    // (0,2)-(2,0), a is 0, b is -4 and d is -8, which puts the point at (1, 1).
    const float d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    const Vec2 point{(a * (x3 - x4) - (x1 - x2) * b) / d, (a * (y3 - y4) - (y1 - y2) * b) / d};
    // `d` is not tested before the division: a line given twice ends in 0 / 0, and the resulting
    // NaN is caught here.
    if (std::isnan(point.x) || std::isnan(point.y)) return std::nullopt;
    return point;
}

std::vector<int> GetRatio(const std::vector<int>& list) {
    const int smallest = list.empty() ? -1 : std::ranges::min(list);
    if (smallest < 0) return list;
    std::vector<int> ratio = list;
    // Repeating a divider strips its powers too, so later composite dividers find nothing left:
    // {12, 18} becomes {6, 9} by 2, then {2, 3} by 3. A smallest number of 0 skips the loop and
    // leaves the list unchanged.
    for (int divider = 2; divider <= smallest; ++divider) {
        while (AllDivisible(ratio, divider)) {
            for (int& number : ratio) number /= divider;
        }
    }
    return ratio;
}

std::string SecondsToTimeString(float seconds) {
    const int whole = Engine::SaturateToInt(seconds);
    return seconds < 3600 ? MinutesAndSeconds(whole) : HoursMinutesAndSeconds(whole);
}

std::string SecondsToTimeString(int seconds) {
    return seconds < 3600 ? MinutesAndSeconds(seconds) : HoursMinutesAndSeconds(seconds);
}

void CrossOp(float* xCurrent, float xTotal, float yCurrent, float yTotal) {
    if (xCurrent) *xCurrent = yTotal != 0 ? xTotal * yCurrent / yTotal : 0;
}

void CrossOp(float xCurrent, float* xTotal, float yCurrent, float yTotal) {
    if (xTotal) *xTotal = yCurrent != 0 ? xCurrent * yTotal / yCurrent : 0;
}

Vec2 Clamp(Vec2 vector, float min, float max) {
    return Clamp(vector, Vec2(min), Vec2(max));
}

Vec2 Clamp(Vec2 vector, Vec2 min, Vec2 max) {
    // Not std::clamp: a minimum above the maximum is allowed here, and gives the maximum.
    return glm::min(glm::max(vector, min), max);
}

float Between(float min, float max, float ratio) {
    return Engine::Lerp(min, max, ratio);
}

Vec3 Between(Vec2 min, Vec2 max, float ratio) {
    return Vec3(Engine::Lerp(min, max, ratio), 0);
}

Vec3 Between(const Vec3& min, const Vec3& max, float ratio) {
    return Engine::Lerp(min, max, ratio);
}

float Distance(const Vec3& a, const Vec3& b, DistanceCalcMode mode) {
    const Vec3 d = b - a;
    switch (mode) {
        case DistanceCalcMode::XY: return glm::length(Vec2(d.x, d.y));
        case DistanceCalcMode::XZ: return glm::length(Vec2(d.x, d.z));
        case DistanceCalcMode::YZ: return glm::length(Vec2(d.y, d.z));
        case DistanceCalcMode::XYZ: return glm::length(d);
        default: return 0;
    }
}

bool IsIntersect(Vec2 pos, Vec2 otherPosMin, Vec2 otherPosMax, float posRadius) {
    const float r = posRadius;
    // The tests need the corners as true minimum and maximum; `SortMinMax` gives that order for
    // two arbitrary corners.
    return pos.y + r > otherPosMin.y && pos.x + r > otherPosMin.x && pos.x - r < otherPosMax.x &&
           pos.y - r < otherPosMax.y;
}

std::pair<Vec2, Vec2> SortMinMax(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace Morvik::GenericUti::MathUtility
