// Every finger on the screen, each with its id and the phase it is in this frame. The platform reports what happened
// between two frames; the runtime turns that into this frame's list at the start of the frame. The pointer goes on
// standing for the mouse and the first finger alone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/process_wide.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left.
    Vec2 position{0};
    /// Where it was in the last frame; where it began in its first.
    Vec2 previousPosition{0};
};

class Touches {
public:
    static Touches& Get() { return ProcessWide<Touches>(); }

    // The platform's part, and a test's: queued until the next frame. An id that is not down is ignored.
    void Down(std::int64_t id, const Vec2& position);
    void Move(std::int64_t id, const Vec2& position);
    void Up(std::int64_t id);
    void Cancel(std::int64_t id);
    /// Losing focus cancels every finger.
    void LoseFocus();

    /// In the order in which they began. A finger that went up stays one frame as ended or cancelled.
    const std::vector<Touch>& All() const { return touches; }
    int Count() const { return static_cast<int>(touches.size()); }

    /// Runtime only: makes the queued events this frame's.
    void BeginFrame();

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind;
        std::int64_t id;
        Vec2 position{0};
    };

    Touch* FindTouch(std::int64_t id);
    /// False when the event has to wait for the next frame.
    bool Apply(const Event& event);

    std::vector<Event> queued;
    std::vector<Touch> touches;
};

}  // namespace Engine
