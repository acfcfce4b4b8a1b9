/*
 * Presents fingers and the mouse as one list of touches. While the touch list has entries it alone
 * answers; otherwise a mouse that is pressed, held or released counts as a single touch at index
 * 0. `GetTouchWithGUI` also remembers whether a touch began over the interface and hides the rest
 * of it.
 */
#include "framework/toolbox/touch_reader.h"

#include "engine/input/pointer.h"
#include "engine/input/touches.h"
#include "engine/ui/interface_input.h"

namespace Zentho {
namespace {

using Engine::Pointer;
using Engine::PointerEvent;
using Engine::Touches;

bool HasPointerEvent(PointerEvent::Kind kind) {
    return std::ranges::any_of(Pointer::Get().FrameEvents(), [kind](const auto& event) { return event.kind == kind; });
}

/// The mouse, where no finger is down: pressed this frame, held, or released this frame.
TouchInfo PointerPhase() {
    // Tested first, so a press and a release within one frame read as `Began`.
    if (HasPointerEvent(PointerEvent::Kind::Press)) return TouchInfo::Began;
    if (Pointer::Get().IsPressed()) return TouchInfo::Moved;
    return HasPointerEvent(PointerEvent::Kind::Release) ? TouchInfo::Ended : TouchInfo::None;
}

}  // namespace

int MultiPlatformTouchUtils::TouchCount() const {
    const int fingers = Touches::Get().Count();
    return fingers > 0 || PointerPhase() == TouchInfo::None ? fingers : 1;
}

TouchInfo MultiPlatformTouchUtils::GetTouch(int i) const {
    if (i < 0 || TouchCount() <= i) return TouchInfo::None;
    if (Touches::Get().Count() == 0) return PointerPhase();
    // The cast relies on both enumerations giving the same phase the same number; reordering one
    // alone would mix up the phases.
    return static_cast<TouchInfo>(Touches::Get().All()[static_cast<size_t>(i)].phase);
}

TouchInfo MultiPlatformTouchUtils::GetTouchWithGUI(int i) {
    const TouchInfo phase = GetTouch(i);
    if (phase == TouchInfo::None) return phase;
    // The interface is asked only at the start: a drag that began on a button stays hidden after
    // leaving it, and one that began beside it goes on across it.
    if (phase == TouchInfo::Began) {
        const Engine::Vec3 at = GetTouchPosition(i);
        isObjCovering = Engine::IsOverInterface({at.x, at.y});
    }
    return isObjCovering ? TouchInfo::None : phase;
}

Engine::Vec3 MultiPlatformTouchUtils::GetTouchPosition(int i) {
    if (i < 0 || TouchCount() <= i) return Engine::Vec3(0);
    Engine::Vec2 now = Pointer::Get().Position();
    Engine::Vec2 before = now;
    if (Touches::Get().Count() > 0) {
        const Engine::Touch& touch = Touches::Get().All()[static_cast<size_t>(i)];
        now = touch.position;
        before = touch.previousPosition;
    }
    // Only touch 0 updates the stored positions, so `GetTouchWithGUI` changes them too when that
    // touch begins.
    if (i == 0) {
        TouchPosition = Engine::Vec3(now, 0);
        PreviousPosition = Engine::Vec3(before, 0);
    }
    return Engine::Vec3(now, 0);
}

}  // namespace Zentho
