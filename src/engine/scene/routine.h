// Timed routines: coroutines that a behaviour starts and the engine resumes once a frame.
//
//     Routine Blink(Ref<SceneObject> lamp) {
//         co_await Seconds{0.5f};
//         if (lamp) lamp->SetActive(false);
//         co_await NextFrame{};
//         co_await AnotherRoutine();
//     }
//
// A routine outlives the call that made it: take parameters by value, and never write one as a capturing lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Behaviour;

struct NextFrame {};

/// Scaled game time; never shorter than until the next frame.
struct Seconds {
    float value = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const;
    /// Runs up to the next wait, if the present one is over.
    void Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct Routine::promise_type {
    struct MaybeSuspend : std::suspend_always {
        bool isReady = false;
        bool await_ready() const noexcept { return isReady; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    std::suspend_always await_transform(Seconds wait);
    MaybeSuspend await_transform(Routine&& routine);

    std::int64_t resumeFrame = 0;
    double resumeTime = 0;
    Routine inner;
};

struct RunningRoutine : Referable {
    Ref<Behaviour> owner;
    unsigned ownerEpoch = 0;
    bool isStopped = false;
    Routine routine;
};

/// Reads as empty from the frame after its routine has ended.
using RoutineHandle = Ref<RunningRoutine>;

class RoutineRunner {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void AdvanceAll();
    /// Frees the routines that have ended or lost their owner.
    void Sweep();

private:
    static bool IsOver(const RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Engine
