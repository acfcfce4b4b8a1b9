// Maths on numbers and on 2D and 3D vectors, and the text of a duration. Angles are degrees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace Morvik::GenericUti::MathUtility {

using Engine::Vec2;
using Engine::Vec3;

struct Line {
    Vec2 p1;
    Vec2 p2;
};

enum class DistanceCalcMode : std::int32_t { XY, XZ, YZ, XYZ };
enum class TwoAxises : std::int32_t { XY, XZ, YZ };

Vec2 ToVector2(float angle);
/// -180..180.
float ToAngle(Vec2 vector);
float GetAngle(Vec2 from, Vec2 to);

constexpr Vec2 NewVector2(float value) {
    return {value, value};
}
/// `XY`, and any value outside the enumeration, takes (x, y).
Vec2 NewVector2(const Vec3& vector, TwoAxises twoAxises = TwoAxises::XZ);
constexpr Vec3 NewVector3(float value) {
    return {value, value, value};
}

/// Where the two lines cross, taken as endless. None for one line given twice; parallel lines cross at infinity.
std::optional<Vec2> GetIntersection(const Line& lineA, const Line& lineB);

/// The numbers divided by the factors they all share, up to the smallest of them. A list whose smallest number is
/// negative comes back as it is, and so does an empty one.
std::vector<int> GetRatio(const std::vector<int>& list);

/// "mm:ss" below an hour, "hh:mm:ss" from an hour on, with as many digits of hours as they need. Seconds are
/// truncated toward zero; a negative time has a minus sign before each field.
std::string SecondsToTimeString(float seconds);
std::string SecondsToTimeString(int seconds);

// The rule of three, xCurrent / xTotal = yCurrent / yTotal, solved for the one given by address. A divisor of 0
// gives 0.
void CrossOp(float* xCurrent, float xTotal, float yCurrent, float yTotal);
void CrossOp(float xCurrent, float* xTotal, float yCurrent, float yTotal);

Vec2 Clamp(Vec2 vector, float min, float max);
Vec2 Clamp(Vec2 vector, Vec2 min, Vec2 max);

/// Both ends excluded.
constexpr bool IsBetween(float value, float min, float max) {
    return min < value && value < max;
}

/// `ratio` is limited to 0..1.
float Between(float min, float max, float ratio);
/// With z = 0.
Vec3 Between(Vec2 min, Vec2 max, float ratio);
Vec3 Between(const Vec3& min, const Vec3& max, float ratio);

/// Over the axes that the mode names; 0 for a value outside the enumeration.
float Distance(const Vec3& a, const Vec3& b, DistanceCalcMode mode);

/// Whether the square of half-size `posRadius` around `pos` overlaps the rectangle; touching edges do not.
bool IsIntersect(Vec2 pos, Vec2 otherPosMin, Vec2 otherPosMax, float posRadius = 0);

/// The component-wise minimum, then the component-wise maximum.
std::pair<Vec2, Vec2> SortMinMax(Vec2 a, Vec2 b);

}  // namespace Morvik::GenericUti::MathUtility
