// The frame rate over the last second of unscaled time, for the debug overlay's info line.
#pragma once

#include <string>

#include "engine/core/process_wide.h"

namespace Kelvane {

/// One for the process, so the rate runs on across reloads of the base scene.
struct FPSCalculator {
    static FPSCalculator& Get() { return Engine::ProcessWide<FPSCalculator>(); }

    /// Seconds over which frames are counted.
    float _updateInterval = 1;
    float _timePassed = 0;
    int _frameCount = 0;
    /// Frames a second over the last full interval.
    float _currentFPS = 0;

    float CurrentFPS() const { return _currentFPS; }
    /// Counts a frame of that many unscaled seconds.
    void UpdateFPS(float unscaledDeltaTime);
    /// Whole frames, such as "60fps".
    std::string GetFPSString() const;
};

}  // namespace Kelvane
