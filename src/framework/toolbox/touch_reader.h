// Reads the fingers on the screen as the touch-gesture detector wants them: a touch that begins over the interface
// is hidden from it until it ends, so that pressing a button does not also steer the game.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/process_wide.h"

namespace Zentho {

enum class TouchInfo : std::int32_t { None = -1, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

class MultiPlatformTouchUtils {
public:
    static MultiPlatformTouchUtils& Get() { return Engine::ProcessWide<MultiPlatformTouchUtils>(); }

    /// Of the first touch, as last read.
    Engine::Vec3 TouchPosition{0};
    Engine::Vec3 PreviousPosition{0};
    /// The current touch began over an element of the interface that blocks the pointer.
    bool isObjCovering = false;

    /// The fingers; with none down, the pointer stands in for one while it is pressed or released in this frame.
    int TouchCount() const;
    /// `None` for an index past the last touch.
    TouchInfo GetTouch(int i) const;
    /// As `GetTouch`, but `None` for every phase of a touch that began over the interface.
    TouchInfo GetTouchWithGUI(int i);
    /// Screen pixels, z 0.
    Engine::Vec3 GetTouchPosition(int i);
};

}  // namespace Zentho
