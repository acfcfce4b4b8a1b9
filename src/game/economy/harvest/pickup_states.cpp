/*
 * Advances a pickup by one frame in its present state, reading the designer's curves at the share
 * of the state's duration that has passed. A state tests for its end before it moves, so its last
 * pose stands for a frame before OnDone runs. OnDone may put another state in the pickup's slot,
 * so the code returns straight after calling it.
 */
#include "game/economy/harvest/pickup_states.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "framework/ecs/entity.h"

namespace Kelvane {

ResDropAnimationState_Drop::ResDropAnimationState_Drop(ResDropComponent& pickup, Vec3 startPos, Vec3 endPos)
    : ResDropAnimationState(pickup, startPos, endPos) {
    pickup.owner->transform->SetLocalScale(1);
    pickup.SetMeshColor(pickup.initialMeshColor);
}

void ResDropAnimationState_Drop::OnUpdate(float deltaTime) {
    const float duration = Duration();
    if (!IsDone && Time >= duration) {
        IsDone = true;
        if (OnDone) OnDone();
        return;
    }
    if (!IsHalfway && Time >= 0.5f * duration) {
        IsHalfway = true;
        if (OnHalfway) OnHalfway();
    }
    Time = std::min(Time + deltaTime, duration);
    const float u = NormalisedTime();
    const Vec3 way = GetEndPos() - StartPos;
    // Height has a curve of its own, scaled by the height difference. For a way of (4, 1, 0), with
    // 0.5 on the flat curve and 2 on the height curve, the offset is (2, 2, 0): a value above 1
    // carries the pickup over its landing height.
    const float across = Component.dropAnimationCurveXZ.Evaluate(u);
    const Vec3 offset(way.x * across, way.y * Component.dropAnimationCurveY.Evaluate(u), way.z * across);
    Component.owner->transform->SetPosition(StartPos + offset);
}

void ResDropAnimationState_Idle::OnUpdate(float deltaTime) {
    if (!IsDone && Time >= Duration()) {
        if (Component.isAutoHideAfterIdle) {
            IsDone = true;
            if (OnDone) OnDone();
            return;
        }
        // Without auto-hide the blink and the bob both start over, so idling has no end of its
        // own.
        Time = 0;
        TimePosY = 0;
    }
    Time += deltaTime;
    Bob(deltaTime);
    Component.TintToCollectColor(Component.idleToHideBlinkingColorCurve.Evaluate(NormalisedTime()));
}

void ResDropAnimationState_Idle::Bob(float deltaTime) {
    const float period = Component.idlePosYCurveDuration;
    // A period of 0 holds the model at the curve's start rather than dividing by it.
    TimePosY = period > 0 ? std::fmod(TimePosY + deltaTime, period) : 0;
    if (!Component.model) return;
    // Bob and spin act on the model and leave the entity's position alone; the model's local x and
    // z are set to 0.
    Component.model->SetLocalPosition(Vec3(0, Component.idlePosYCurve.Evaluate(period > 0 ? TimePosY / period : 0), 0));
    Component.model->Rotate(Vec3(0, Component.idleRotateSpeed * deltaTime, 0));
}

ResDropAnimationState_Collect::ResDropAnimationState_Collect(ResDropComponent& pickup, Vec3 startPos, Transform* target,
                                                             float delay)
    : ResDropAnimationState(pickup, startPos, target ? target->Position() : startPos),
      EndPostransform(target),
      Delay(delay) {}

Vec3 ResDropAnimationState_Collect::GetEndPos() const {
    return EndPostransform ? EndPostransform->Position() : EndPos;
}

void ResDropAnimationState_Collect::OnUpdate(float deltaTime) {
    if (!IsDone && Time >= Duration()) {
        IsDone = true;
        if (OnDone) OnDone();
        return;
    }
    // With a delay of 0.1 and frames of 0.04 seconds, three updates only wait and the fourth
    // begins to move.
    if (delayTime < Delay) {
        delayTime += deltaTime;
        return;
    }
    Time = std::min(Time + deltaTime, Duration());
    const float u = NormalisedTime();
    const float progress = Component.collectAnimationCurvePos.Evaluate(u);
    const Vec3 lift(0, Component.collectAnimationCurvePosExtraY.Evaluate(u), 0);
    Transform& transform = *Component.owner->transform;
    // Worked out anew from the start point each frame, so the path bends toward a moving target.
    // Scale follows the same curve: at 0.75 the pickup is a quarter of its full size.
    transform.SetPosition(StartPos + (GetEndPos() - StartPos) * progress + lift);
    transform.SetLocalScale(1 - progress);
    Component.TintToCollectColor(Component.collectAnimationCurveColor.Evaluate(u));
}

Vec3 ResDropAnimationState_Hide::GetEndPos() const {
    return Component.owner->transform->Position();
}

void ResDropAnimationState_Hide::OnUpdate(float deltaTime) {
    if (!IsDone && Time >= Duration()) {
        IsDone = true;
        if (OnDone) OnDone();
        return;
    }
    Time = std::min(Time + deltaTime, Duration());
    // The entity keeps the scale left here; the constructor of the drop state sets it back to 1.
    Component.owner->transform->SetLocalScale(Component.hideAnimationCurve.Evaluate(NormalisedTime()));
}

}  // namespace Kelvane
