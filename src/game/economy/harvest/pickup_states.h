// The four animation states of a pickup: the drop flight, idling where it landed, the flight into the collector and
// the shrink when it hides. Each state only moves the pickup; what follows it is wired by the pickup system through
// the state's callbacks.
#pragma once

#include "engine/core/callbacks.h"
#include "game/economy/harvest/pickups.h"

namespace Kelvane {

/// Flies from the start to the landing point along the two drop curves; collectable from halfway.
class ResDropAnimationState_Drop final : public ResDropAnimationState {
public:
    /// Also shows the pickup at full size in its own colour, as a reused pooled pickup may have been shrunk or tinted.
    ResDropAnimationState_Drop(ResDropComponent& pickup, Vec3 startPos, Vec3 endPos);

    float Duration() const override { return Component.dropAnimationDuration; }
    void OnUpdate(float deltaTime) override;

    bool IsDone = false;
    bool IsHalfway = false;
    Action OnDone;
    Action OnHalfway;
};

/// Bobs and spins the model, and blinks toward the collect colour as the idle time runs out.
class ResDropAnimationState_Idle final : public ResDropAnimationState {
public:
    using ResDropAnimationState::ResDropAnimationState;

    float Duration() const override { return Component.idleToHideDuration; }
    void OnUpdate(float deltaTime) override;

    float TimePosY = 0;  ///< Seconds into the present bob.
    bool IsDone = false;
    Action OnDone;

private:
    void Bob(float deltaTime);
};

/// Flies into a target that may move, shrinking and taking the collect colour; it may wait before it starts.
class ResDropAnimationState_Collect final : public ResDropAnimationState {
public:
    ResDropAnimationState_Collect(ResDropComponent& pickup, Vec3 startPos, Transform* target, float delay);

    float Duration() const override { return Component.collectAnimationDuration; }
    /// The target's position now; the stored end once the target is gone.
    Vec3 GetEndPos() const override;
    void OnUpdate(float deltaTime) override;

    Ref<Transform> EndPostransform;
    float Delay;  ///< Seconds; below 0, none.
    bool IsDone = false;
    Action OnDone;
    float delayTime = 0;  ///< Seconds waited so far.
};

/// Shrinks the pickup along the hide curve where it stands.
class ResDropAnimationState_Hide final : public ResDropAnimationState {
public:
    using ResDropAnimationState::ResDropAnimationState;

    float Duration() const override { return Component.hideAnimationDuration; }
    Vec3 GetEndPos() const override;
    void OnUpdate(float deltaTime) override;

    bool IsDone = false;
    Action OnDone;
};

}  // namespace Kelvane
