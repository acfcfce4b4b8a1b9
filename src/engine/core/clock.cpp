#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int Clock::BeginFrame(double realSeconds) {
    const double unscaled = std::clamp(realSeconds, 0.0, MAX_FRAME_SECONDS);
    const double scaled = std::min(unscaled * timeScale, MAX_STEPS_PER_FRAME * fixedDeltaTime);
    ++frame;
    now += scaled;
    unscaledNow += unscaled;
    deltaTime = static_cast<float>(scaled);
    unscaledDeltaTime = static_cast<float>(unscaled);

    // The slack keeps a frame of exactly one step from running none and then two through rounding.
    constexpr double SLACK_STEPS = 1e-4;
    unsteppedSeconds += scaled;
    const int steps = static_cast<int>(unsteppedSeconds / fixedDeltaTime + SLACK_STEPS);
    unsteppedSeconds -= steps * fixedDeltaTime;
    return steps;
}

void Clock::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale = scale;
}

}  // namespace Engine
