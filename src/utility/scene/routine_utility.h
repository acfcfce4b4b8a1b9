// Starting, restarting, stopping and delaying timed routines on the behaviour that owns them.
#pragma once

#include <functional>

#include "engine/core/callbacks.h"
#include "engine/scene/routine.h"

namespace Morvik::SceneUti::RoutineUtility {

using Engine::Behaviour;
using Engine::Routine;
using Engine::RoutineHandle;

/// Stops the routine of `toStop` on the owner, if there is one, then starts `routine` there. A caller that keeps the
/// result and passes it back next time replaces its running routine instead of stacking another.
RoutineHandle RestartRoutine(Behaviour& owner, Routine routine, const RoutineHandle& toStop);

/// Leaves the caller's handle as it is; it reads as empty once the engine has dropped the routine.
void StopRoutineIfExists(Behaviour& owner, const RoutineHandle& handle);

/// Waits `delay` seconds of scaled game time, then calls `onFinished` once. Only stopping all routines of the owner,
/// or disabling it, cancels the wait.
void StartDelay(Behaviour& owner, float delay, Engine::Action onFinished);

/// The waiting routine that `StartDelay` starts. Without a callback it waits and does nothing.
Routine Delay(float delay, Engine::Action onFinished);

/// Runs forever, once a frame: the running time, starting at 0, becomes whatever `onUpdate` returns for it, and then
/// grows by the frame's scaled delta time.
void StartUpdate(Behaviour& owner, std::function<float(float)> onUpdate);

}  // namespace Morvik::SceneUti::RoutineUtility
