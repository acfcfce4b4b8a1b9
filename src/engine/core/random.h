// Random numbers. Every draw descends from the one seed, so the same seed and input give the same run.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A small generator whose sequence is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` for an empty range.
    int Range(int min, int max);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The generator of the game's rules.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Shared();
/// A generator of its own for a user, such as an effect, whose draws must not shift those of the rules.
RandomStream Fork();

inline float Value() {
    return Shared().Value();
}

inline float Range(float min, float max) {
    return Shared().Range(min, max);
}

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}

}  // namespace Random
}  // namespace Engine
