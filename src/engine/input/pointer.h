// The one pointer: the mouse and the first finger are the same. The platform reports what happened between two
// frames; the engine hands it to the game at the start of the next frame, a press always before its position.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/process_wide.h"

namespace Engine {

struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind kind = Kind::Move;
    /// Pixels from the bottom left.
    Vec2 position{0};
};

class Pointer {
public:
    static Pointer& Get() { return ProcessWide<Pointer>(); }

    // The platform's part, and the test player's: queued until the next frame.
    void Press(const Vec2& position);
    void MoveTo(const Vec2& position);
    void Release();
    /// Losing focus releases the pointer.
    void LoseFocus();

    /// The events of this frame, in order; the runtime fills it at the start of each frame.
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents; }
    bool IsPressed() const { return isPressed; }
    Vec2 Position() const { return position; }

    /// Runtime only: makes the queued events this frame's.
    void BeginFrame();

private:
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frameEvents;
    bool isPressed = false;
    bool isQueuedPressed = false;
    Vec2 position{0};
};

}  // namespace Engine
