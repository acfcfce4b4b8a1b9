// Game time. It counts from process start and goes on across reloads.
#pragma once

#include <cstdint>

#include "engine/core/process_wide.h"

namespace Engine {

class Clock {
public:
    /// A stall or a large time scale slows the game instead of freezing it.
    static constexpr double MAX_FRAME_SECONDS = 0.1;
    static constexpr int MAX_STEPS_PER_FRAME = 12;

    /// Advances by a frame of real time, and returns the number of physics steps that are now due.
    int BeginFrame(double realSeconds);

    /// A negative or non-finite scale is ignored.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale; }

    double fixedDeltaTime = 0.02;
    int targetFrameRate = 60;

    // Written by BeginFrame only.
    std::int64_t frame = 0;
    double now = 0;
    double unscaledNow = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;

private:
    float timeScale = 1;
    double unsteppedSeconds = 0;
};

namespace Time {

/// Seconds of scaled game time.
inline double Now() {
    return ProcessWide<Clock>().now;
}

inline float DeltaTime() {
    return ProcessWide<Clock>().deltaTime;
}

inline float UnscaledDeltaTime() {
    return ProcessWide<Clock>().unscaledDeltaTime;
}

inline float FixedDeltaTime() {
    return static_cast<float>(ProcessWide<Clock>().fixedDeltaTime);
}

inline std::int64_t Frame() {
    return ProcessWide<Clock>().frame;
}

}  // namespace Time
}  // namespace Engine
