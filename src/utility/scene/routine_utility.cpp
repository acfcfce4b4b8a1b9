/*
 * Runs routines on an owning behaviour: restarts replace a kept handle, while delays and updates
 * start without returning one.
 */
#include "utility/scene/routine_utility.h"

#include "engine/core/clock.h"
#include "engine/scene/behaviour.h"

namespace Morvik::SceneUti::RoutineUtility {
namespace {

Routine Update(std::function<float(float)> onUpdate) {
    float time = 0;
    while (true) {
        // The callback can steer the clock: if it returns 0 and the frame's delta is 0.02, it gets
        // 0.02 next time. Without a callback the time just grows.
        if (onUpdate) time = onUpdate(time);
        time += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
}

}  // namespace

RoutineHandle RestartRoutine(Behaviour& owner, Routine routine, const RoutineHandle& toStop) {
    // Stopped before the new one starts, so the two never run side by side.
    StopRoutineIfExists(owner, toStop);
    return owner.StartRoutine(std::move(routine));
}

void StopRoutineIfExists(Behaviour& owner, const RoutineHandle& handle) {
    if (handle) owner.StopRoutine(handle);
}

void StartDelay(Behaviour& owner, float delay, Engine::Action onFinished) {
    owner.StartRoutine(Delay(delay, std::move(onFinished)));
}

Routine Delay(float delay, Engine::Action onFinished) {
    co_await Engine::Seconds{delay};
    if (onFinished) onFinished();
}

void StartUpdate(Behaviour& owner, std::function<float(float)> onUpdate) {
    owner.StartRoutine(Update(std::move(onUpdate)));
}

}  // namespace Morvik::SceneUti::RoutineUtility
