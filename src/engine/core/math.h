// Vectors, rotations and the scalar helpers that go with them.
// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Degenerate input never yields NaN.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// Limits a value to 0..1. NaN becomes 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Blends from `from` to `to`; `t` is limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// `part / whole`, or `fallback` where `whole` is 0: progress through a duration, health of a maximum.
constexpr float Ratio(float part, float whole, float fallback = 1) {
    return whole != 0 ? part / whole : fallback;
}

template <class Vector>
float LengthSquared(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector in the same direction, or zero for a vector too short to have one.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The vector laid flat on the ground plane.
constexpr Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation that takes +z to `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
/// Normalised linear blend along the shorter way; `t` is limited to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

}  // namespace Engine
