// Values that a designer shapes over time: a curve of numbers and a gradient of colours.
#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Engine {

/// Hermite keys sorted by time; constant outside their range, and 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> unsortedKeys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines through (time, value) points.
    static Curve Polyline(const std::vector<Vec2>& points);
    /// A smooth line through (time, value) points that is level at both ends and never overshoots a point.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

/// Colour stops sorted by time and blended linearly; white without stops.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Stop> unsortedStops);

    Color Evaluate(float time) const;

private:
    std::vector<Stop> stops;
};

}  // namespace Engine
