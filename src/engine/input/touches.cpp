/*
 * Replays queued finger events onto the list of touches once a frame. BeginFrame drops the touches
 * that ended in the last frame, resets the rest to stationary, then applies events until one would
 * hide a phase nobody has seen yet.
 */
#include "engine/input/touches.h"

#include <algorithm>

namespace Engine {

void Touches::Down(std::int64_t id, const Vec2& position) {
    queued.push_back({Kind::Down, id, position});
}

void Touches::Move(std::int64_t id, const Vec2& position) {
    queued.push_back({Kind::Move, id, position});
}

void Touches::Up(std::int64_t id) {
    queued.push_back({Kind::Up, id});
}

void Touches::Cancel(std::int64_t id) {
    queued.push_back({Kind::Cancel, id});
}

void Touches::LoseFocus() {
    for (const Touch& touch : touches) Cancel(touch.id);
    // Walks a copy, since Cancel appends to the queue being read. A finger cancelled twice is
    // harmless: the second finds it ending or gone.
    for (const Event& event : std::vector<Event>(queued)) {
        if (event.kind == Kind::Down) Cancel(event.id);
    }
}

Touch* Touches::FindTouch(std::int64_t id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

void Touches::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.previousPosition = touch.position;
    }
    std::vector<Event> events;
    events.swap(queued);
    // A finger that begins and ends between two frames is still seen to begin; its end waits for the next frame, and
    // so does everything after it.
    for (size_t i = 0; i < events.size(); ++i) {
        if (!Apply(events[i])) {
            queued.insert(queued.end(), events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
            break;
        }
    }
}

bool Touches::Apply(const Event& event) {
    Touch* touch = FindTouch(event.id);
    const bool isEnding = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (event.kind) {
        case Kind::Down:
            // An id used again while its old touch is still ending waits a frame; a second Down
            // for a finger already down is dropped.
            if (touch) return !isEnding;
            touches.push_back({event.id, TouchPhase::Began, event.position, event.position});
            return true;
        case Kind::Move:
            if (!touch || isEnding) return true;
            touch->position = event.position;
            // A new touch that moves stays Began, though its position is updated.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            return true;
        case Kind::Up:
        case Kind::Cancel:
            if (!touch || isEnding) return true;
            // With Down and Up queued together, the first frame shows Began, the second Ended, and
            // the third no longer has the touch.
            if (touch->phase == TouchPhase::Began) return false;
            touch->phase = event.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

}  // namespace Engine
