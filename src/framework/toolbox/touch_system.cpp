/*
 * Each enabled frame this reads the first finger, raises an event for its phase, and then works
 * out double taps, long presses and the two-finger pinch. The phase is read first and drives every
 * later step, and the previous positions are stored last because the movement and pinch sums
 * compare against them. Double-tap and long-press timing lives in flag and seconds pairs that
 * carry over between frames. The hit tests stand apart from this and can be called for any screen
 * point.
 */
#include "framework/toolbox/touch_system.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Zentho {

void TouchSystem::SetupEvents() {
    gameEvent->onEnableTounch.Add([this](bool enabled) { isEnabled = enabled; });
}

void TouchSystem::OnUpdate(float deltaTime) {
    if (!isEnabled) return;
    // Cleared before any early return below, so a pinch lasts only for the frame that measured it.
    PinchDelta = 0;
    // Runs before the touch count is tested because the wait between two taps passes with no
    // finger down.
    CountDoubleTapTime(deltaTime);
    MultiPlatformTouchUtils& reader = MultiPlatformTouchUtils::Get();
    if (reader.TouchCount() == 0) return;
    info = reader.GetTouchWithGUI(0);
    touchPos = reader.GetTouchPosition(0);
    RaisePhase(touchPos);
    // Only a moving touch has a previous position that belongs to it; on `Began` the stored one
    // may be from an earlier touch elsewhere on the screen.
    deltaPos = info == TouchInfo::Moved ? touchPos - prevTouchPos : Vec3(0);
    CheckLongTouch(deltaTime, touchPos);
    // Exactly two: with a third finger down the pinch stays at 0.
    if (reader.TouchCount() == 2) ReadSecondTouch();
    prevTouchPos = touchPos;
    prevTouchPos2 = touchPos2;
}

void TouchSystem::CountDoubleTapTime(float deltaTime) {
    if (!isDoubleTapCheck) return;
    doubleTapCheckSec += deltaTime;
    // The window closes before this frame's touch is read, so a second tap arriving in the frame
    // that reaches 0.3 s counts as a first tap.
    if (doubleTapCheckSec >= DoubleTapSecond) isDoubleTapCheck = false;
}

void TouchSystem::RaisePhase(const Vec3& position) {
    switch (info) {
        case TouchInfo::Began:
            gameEvent->onOneTouchBegin(position);
            CheckDoubleTap(position);
            break;
        case TouchInfo::Moved: gameEvent->onOneTouchMove(position); break;
        case TouchInfo::Stationary: gameEvent->onOneTouchStayed(position); break;
        case TouchInfo::Ended: gameEvent->onOneTouchEnded(position); break;
        case TouchInfo::Canceled: gameEvent->onOneTouchCanceled(position); break;
        case TouchInfo::None: break;
    }
}

// Measured from one touch beginning to the next. The second tap closes the window, so a quick
// third tap opens a new one instead of raising a second double tap.
void TouchSystem::CheckDoubleTap(const Vec3& position) {
    if (isDoubleTapCheck) {
        isDoubleTapCheck = false;
        gameEvent->onDoubleTouch(position);
    } else {
        isDoubleTapCheck = true;
        doubleTapCheckSec = 0;
    }
}

// The frame's movement is `deltaPos`, which is zero in every phase but `Moved`.
void TouchSystem::CheckLongTouch(float deltaTime, const Vec3& position) {
    if (info == TouchInfo::Began) {
        isLongTouchCheck = true;
        longTouchCheckSec = 0;
    }
    if (!isLongTouchCheck) return;
    const float moved = glm::length(deltaPos);
    // One frame that moves too far ends the check for the rest of this touch, even if the finger
    // then rests.
    if (info == TouchInfo::Ended || info == TouchInfo::Canceled || moved > LongTouchPermitDelta) {
        isLongTouchCheck = false;
        return;
    }
    // The frame that begins the touch adds no time. With frames of 0.1 s, seven resting frames
    // give 0.7 and the eighth gives 0.8, which passes 0.78 and raises the event.
    if (info == TouchInfo::Stationary || (info == TouchInfo::Moved && moved < LongTouchPermitDelta)) {
        longTouchCheckSec += deltaTime;
    }
    if (longTouchCheckSec > LongTouchSecond) {
        // Cleared so that a finger held longer raises the event once per touch.
        isLongTouchCheck = false;
        gameEvent->onLongTouchBegin(position);
    }
}

void TouchSystem::ReadSecondTouch() {
    MultiPlatformTouchUtils& reader = MultiPlatformTouchUtils::Get();
    // Read without the interface test, unlike the first finger, so a second finger that began over
    // a button still takes part in a pinch.
    info2 = reader.GetTouch(1);
    touchPos2 = reader.GetTouchPosition(1);
    deltaPos2 = info2 == TouchInfo::Moved ? touchPos2 - prevTouchPos2 : Vec3(0);
    const auto settled = [](TouchInfo phase) { return phase != TouchInfo::None && phase != TouchInfo::Began; };
    // Both fingers need a previous position of their own. Without this test, the frame in which
    // the second finger lands would measure against an old position and give a sudden jump.
    if (!settled(info) || !settled(info2)) return;
    betweenMag = glm::distance(touchPos, touchPos2);
    prevBetweenMag = glm::distance(prevTouchPos, prevTouchPos2);
    // Fingers 100 pixels apart in the last frame and 130 now give 30; moving back to 110 gives
    // -20.
    PinchDelta = betweenMag - prevBetweenMag;
}

TouchHit TouchSystem::getHitInfo(const Vec3& position, float dist) const {
    Collider* hit = nullptr;
    const bool found = isHit(position, hit, dist);
    return {found, found ? &hit->Object() : nullptr};
}

bool TouchSystem::isHit(const Vec3& position, Collider*& hit, float dist) const {
    // Cleared first, so the caller gets null when there is no main camera or the ray meets
    // nothing.
    hit = nullptr;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay({position.x, position.y});
    const std::optional<RaycastHit> found = Physics::Raycast(ray.origin, ray.direction, dist);
    if (found) hit = found->collider;
    return found.has_value();
}

}  // namespace Zentho
