// Turns the fingers on the screen into gestures on the bus: one-finger phases, a double tap, a long press, and the
// pinch of two fingers.
#pragma once

#include "framework/game_system.h"
#include "framework/toolbox/touch_reader.h"

namespace Zentho {

struct TouchHit {
    bool isHit = false;
    SceneObject* hitObject = nullptr;
};

class TouchSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float DoubleTapSecond = 0.3f;
    static constexpr float LongTouchSecond = 0.78f;
    /// Pixels a frame; more is a drag, not a press.
    static constexpr float LongTouchPermitDelta = 3.0f;
    static constexpr float DEFAULT_HIT_DISTANCE = 1000.0f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// A ray from the main camera through the screen point, up to `dist`.
    TouchHit getHitInfo(const Vec3& position, float dist = DEFAULT_HIT_DISTANCE) const;
    bool isHit(const Vec3& position, Collider*& hit, float dist = DEFAULT_HIT_DISTANCE) const;

    TouchInfo info = TouchInfo::None;
    TouchInfo info2 = TouchInfo::None;
    // Screen pixels.
    Vec3 touchPos{0};
    Vec3 touchPos2{0};
    Vec3 prevTouchPos{0};
    Vec3 prevTouchPos2{0};
    Vec3 deltaPos{0};
    Vec3 deltaPos2{0};
    float betweenMag = 0;
    float prevBetweenMag = 0;
    /// Positive while the two fingers spread apart.
    float PinchDelta = 0;
    bool isDoubleTapCheck = false;
    float doubleTapCheckSec = 0;
    bool isLongTouchCheck = false;
    float longTouchCheckSec = 0;
    bool isEnabled = true;

private:
    void CountDoubleTapTime(float deltaTime);
    void RaisePhase(const Vec3& position);
    void CheckDoubleTap(const Vec3& position);
    void CheckLongTouch(float deltaTime, const Vec3& position);
    void ReadSecondTouch();
};

}  // namespace Zentho
