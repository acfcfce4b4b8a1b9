/*
 * Runs coroutines as chains: a routine that awaits another keeps it in its promise and advances it
 * first. The runner starts routines, advances them once per AdvanceAll and frees those that are
 * over.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/scene/behaviour.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

bool Routine::IsDone() const {
    return !coroutine || coroutine.done();
}

void Routine::Advance() {
    if (IsDone()) return;
    promise_type& promise = coroutine.promise();
    // If the inner routine ends in this call, the outer one can go on in the same frame.
    promise.inner.Advance();
    const bool isDue = Time::Frame() >= promise.resumeFrame && Time::Now() >= promise.resumeTime;
    if (isDue && promise.inner.IsDone()) coroutine.resume();
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    // In frame 10, a wait of 0 seconds gives frame 11, so even that lasts until the next frame.
    resumeFrame = Time::Frame() + 1;
    resumeTime = Time::Now() + wait.value;
    return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine&& routine) {
    inner = std::move(routine);
    inner.Advance();
    // If the inner routine ended without waiting, the outer one runs on without suspending.
    return {{}, inner.IsDone()};
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>());
    running.owner = &owner;
    running.ownerEpoch = owner.routineEpoch;
    running.routine = std::move(routine);
    running.routine.Advance();
    return &running;
}

void RoutineRunner::AdvanceAll() {
    for (size_t i = 0; i < routines.size(); ++i) {
        if (!IsOver(*routines[i])) routines[i]->routine.Advance();
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    std::erase_if(routines, [](const auto& running) { return IsOver(*running); });
}

bool RoutineRunner::IsOver(const RunningRoutine& running) {
    // A routine started at epoch 3 is over once StopAllRoutines has made it 4.
    return running.isStopped || !running.owner || running.owner->routineEpoch != running.ownerEpoch ||
           running.routine.IsDone();
}

}  // namespace Engine
