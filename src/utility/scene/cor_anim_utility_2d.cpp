/*
 * Carries x and y of a transform's scale or position along an eased curve, with one write per
 * frame. Each public function resolves the transform, gets a routine from the private overload of
 * the same name and gives it to RestartRoutine, which stops the old one before starting the new.
 * All three share the Tween loop and differ only in the accessors they pass.
 */
#include "utility/scene/cor_anim_utility_2d.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "utility/scene/routine_utility.h"

namespace Morvik::SceneUti::CorAnimUtility2D {
namespace {

using EaseUtility::Ease;
using Engine::Ref;
using Engine::Routine;
using Engine::Transform;
using Engine::Vec3;

/// Which vector of a transform a tween drives.
struct Tweened {
    // Plain function pointers, so the lambdas that fill them cannot capture anything.
    Vec3 (*read)(const Transform&);
    void (*write)(Transform&, const Vec3&);
};

// The last value written is that of the last running time below the duration: the tween does not snap to its target.
Routine Tween(Ref<Transform> transform, Vec2 target, float duration, EaseType ease, Tweened vector) {
    // A duration of 0 or less ends the routine without a write, so the transform stays where it
    // was and does not jump to the target.
    if (!transform || duration <= 0) co_return;
    // Read once: x and y set by other code during the tween are overwritten at the next step.
    const Vec3 start = vector.read(*transform);
    const Ease x(0, start.x, duration, target.x, ease);
    const Ease y(0, start.y, duration, target.y, ease);
    // The reference is tested again after every wait, so the loop ends once it reads as empty.
    for (float time = 0; time < duration && transform;) {
        // z is read afresh each frame, which lets other code change it while the tween runs.
        vector.write(*transform, {x.Evaluate(time), y.Evaluate(time), vector.read(*transform).z});
        // With a duration of 1 and a steady delta of 0.25, writes happen at 0, 0.25, 0.5 and 0.75;
        // at 1 the loop ends.
        time += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
}

Routine ScalingTo(Ref<Transform> transform, Vec2 targetScale, float duration, EaseType ease) {
    return Tween(std::move(transform), targetScale, duration, ease,
                 {[](const Transform& t) { return t.LocalScale(); },
                  [](Transform& t, const Vec3& scale) { t.SetLocalScale(scale); }});
}

Routine MovingLocallyTo(Ref<Transform> transform, Vec2 targetPos, float duration, EaseType ease) {
    return Tween(std::move(transform), targetPos, duration, ease,
                 {[](const Transform& t) { return t.LocalPosition(); },
                  [](Transform& t, const Vec3& position) { t.SetLocalPosition(position); }});
}

Routine MovingTo(Ref<Transform> transform, Vec2 targetPos, float duration, EaseType ease) {
    return Tween(std::move(transform), targetPos, duration, ease,
                 {[](const Transform& t) { return t.Position(); },
                  [](Transform& t, const Vec3& position) { t.SetPosition(position); }});
}

Transform* Resolve(Behaviour& owner, Transform* transform) {
    return transform ? transform : &owner.GetTransform();
}

}  // namespace

// The inner call picks the private overload by its first argument, a transform and not a
// behaviour. The routine runs on the owner even when the transform belongs to another object.
RoutineHandle ScalingTo(Behaviour& owner, Vec2 targetScale, float duration, const RoutineHandle& toStop, EaseType ease,
                        Transform* transform) {
    Routine routine = ScalingTo(Resolve(owner, transform), targetScale, duration, ease);
    return RoutineUtility::RestartRoutine(owner, std::move(routine), toStop);
}

RoutineHandle MovingLocallyTo(Behaviour& owner, Vec2 targetPos, float duration, const RoutineHandle& toStop,
                              EaseType ease, Transform* transform) {
    Routine routine = MovingLocallyTo(Resolve(owner, transform), targetPos, duration, ease);
    return RoutineUtility::RestartRoutine(owner, std::move(routine), toStop);
}

RoutineHandle MovingTo(Behaviour& owner, Vec2 targetPos, float duration, const RoutineHandle& toStop, EaseType ease,
                       Transform* transform) {
    Routine routine = MovingTo(Resolve(owner, transform), targetPos, duration, ease);
    return RoutineUtility::RestartRoutine(owner, std::move(routine), toStop);
}

}  // namespace Morvik::SceneUti::CorAnimUtility2D
