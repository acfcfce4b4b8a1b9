#include "engine/core/curve.h"

namespace Engine {
namespace {

Curve LevelKeysAt(const std::vector<Vec2>& points) {
    std::vector<Curve::Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) keys.push_back({point.x, point.y});
    return Curve(std::move(keys));
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return Ratio(to.value - from.value, to.time - from.time, 0);
}

}  // namespace

Curve::Curve(std::vector<Key> unsortedKeys) : keys(std::move(unsortedKeys)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return LevelKeysAt({{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return LevelKeysAt({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(const std::vector<Vec2>& points) {
    Curve curve = LevelKeysAt(points);
    auto& keys = curve.keys;
    for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = LevelKeysAt(points);
    auto& keys = curve.keys;
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        const float after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean keeps each span monotonic; a turning point stays level.
        if (before * after > 0) keys[i].inTangent = keys[i].outTangent = 2 * before * after / (before + after);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

Gradient::Gradient(std::vector<Stop> unsortedStops) : stops(std::move(unsortedStops)) {
    std::ranges::stable_sort(stops, {}, &Stop::time);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return WHITE;
    if (!(time > stops.front().time)) return stops.front().color;
    if (time >= stops.back().time) return stops.back().color;

    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    const Stop& from = next[-1];
    return Lerp(from.color, next->color, (time - from.time) / (next->time - from.time));
}

}  // namespace Engine
