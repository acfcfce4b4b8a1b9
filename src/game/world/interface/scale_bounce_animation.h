// Scales an object in along a curve, at once or after a delay, and out again by the same curve played backwards.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Kelvane {

class ScaleBounceAnimation final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    /// Seconds of the delay and the bounce together.
    float TotalDuration() const { return delay > 0 ? delay + duration : duration; }

    /// Bounces after `delay`, shrunk to nothing meanwhile; at once when there is no delay.
    void BounceWithDelay();
    /// Stops any bounce and shrinks the target to nothing.
    void Minimize();
    void Bounce();
    /// The bounce played backwards, from full size to the curve's start.
    void BounceReversed();

    /// None: its own transform, taken when it wakes.
    Ref<Transform> target;
    /// Bounce whenever it is enabled.
    bool isAutoStart = true;
    /// Uniform scale over the bounce's time from 0 to 1.
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    /// Seconds; 0 or less bounces at once.
    float delay = -1;
    /// Seconds.
    float duration = 1.5f;

    RoutineHandle corBounce;

private:
    void SetScale(float scale);
    Routine BounceAfterDelay();
    Routine Play(bool isReversed);
};

}  // namespace Kelvane
