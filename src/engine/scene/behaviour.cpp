/*
 * Moves a behaviour between asleep, running and stopped. SetEnabled and the scene object change
 * flags and then call FollowActivity, which compares them with the state last reached and runs
 * just the callbacks that are due.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/world.h"

namespace Engine {

Transform& Behaviour::GetTransform() const {
    return object->transform;
}

void Behaviour::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Without an object the flag is merely stored; attaching applies it.
    if (object) FollowActivity();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) return {};
    return World::Get().routines.Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle && handle->owner == this) handle->isStopped = true;
}

void Behaviour::FollowActivity() {
    if (object->IsActiveInHierarchy() && !std::exchange(isAwake, true)) Awake();

    // Worked out after Awake, which may itself have disabled the behaviour.
    const bool shouldRun = isEnabled && object->IsActiveInHierarchy();
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        World::Get().ticker.Add(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace Engine
