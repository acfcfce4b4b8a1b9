// A clip: keys of the pose of an object and its descendants over time, and named events at points in time.
//
//     length: 1
//     keys:
//       Legs/Left: {rotation: [[0, [30, 0, 0]], [0.5, [-30, 0, 0]], [1, [30, 0, 0]]]}
//       Body: {position: [[0, [0, 1, 0]], [0.5, [0, 1.1, 0]], [1, [0, 1, 0]]], color: [[0, white], [1, red]]}
//     events: [[0.25, step_right], [0.75, step_left]]
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/curve.h"

namespace Engine {

/// What one track keys. Rotations are Euler degrees; a colour or opacity is that of the object's `AnimatedColor`, or
/// else the tint of its renderer, and a keyed opacity wins over the alpha of a keyed colour.
enum class ClipProperty { Position, Rotation, Scale, Active, Opacity, Color };

class Clip final : public Asset {
public:
    struct Track {
        /// From the animated object: "." is the object itself.
        std::string path;
        ClipProperty property = ClipProperty::Position;
        /// One curve a component: three for a vector, four for a colour, one otherwise.
        std::vector<Curve> curves;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    void Describe(Fields& fields) override;

    /// Seconds; by default the time of the last key or event.
    float length = 0;
    bool loop = true;
    float speed = 1;
    std::vector<Track> tracks;
    /// Sorted by time.
    std::vector<Event> events;

    /// The track's value at a time in seconds, as four numbers: xyz, a colour, or one number in x.
    static Vec4 Sample(const Track& track, float time);
};

}  // namespace Engine
