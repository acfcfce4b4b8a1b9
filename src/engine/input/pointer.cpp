/*
 * Queues pointer changes as they are reported and turns them into the frame's events in
 * BeginFrame. The queued pressed state drops repeated presses and releases on arrival, while the
 * other follows the events already handed over.
 */
#include "engine/input/pointer.h"

namespace Engine {

void Pointer::Press(const Vec2& at) {
    if (isQueuedPressed) return;
    isQueuedPressed = true;
    queued.push_back({PointerEvent::Kind::Press, at});
    queued.push_back({PointerEvent::Kind::Move, at});
}

void Pointer::MoveTo(const Vec2& at) {
    if (!queued.empty() && queued.back().kind == PointerEvent::Kind::Move) {
        // Moves in a row merge: 1, 2, 3 leaves 3, but a press or release between them keeps them
        // apart.
        queued.back().position = at;
    } else {
        queued.push_back({PointerEvent::Kind::Move, at});
    }
}

void Pointer::Release() {
    if (!isQueuedPressed) return;
    isQueuedPressed = false;
    queued.push_back({PointerEvent::Kind::Release, queued.empty() ? position : queued.back().position});
}

void Pointer::LoseFocus() {
    Release();
}

void Pointer::BeginFrame() {
    frameEvents.swap(queued);
    queued.clear();
    for (const PointerEvent& event : frameEvents) {
        position = event.position;
        if (event.kind != PointerEvent::Kind::Move) isPressed = event.kind == PointerEvent::Kind::Press;
    }
}

}  // namespace Engine
