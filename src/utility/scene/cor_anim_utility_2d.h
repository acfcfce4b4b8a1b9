// Eased tweens of a transform's x and y towards a target, as restartable timed routines.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "utility/scene/ease_utility.h"

namespace Engine {
class Transform;
}

namespace Morvik::SceneUti::CorAnimUtility2D {

using EaseUtility::EaseType;
using Engine::Behaviour;
using Engine::RoutineHandle;
using Engine::Vec2;

// Each runs on the owner, on `transform` or, without one, the owner's own transform. It stops the routine of
// `toStop` first, so passing back the handle it returned replaces a running tween instead of stacking a second one.
// A tween leaves z alone and, like the curves it follows, may stop a frame short of its target.

/// The local scale.
RoutineHandle ScalingTo(Behaviour& owner, Vec2 targetScale, float duration, const RoutineHandle& toStop,
                        EaseType ease = EaseType::Sine, Engine::Transform* transform = nullptr);
/// The local position.
RoutineHandle MovingLocallyTo(Behaviour& owner, Vec2 targetPos, float duration, const RoutineHandle& toStop,
                              EaseType ease = EaseType::Sine, Engine::Transform* transform = nullptr);
/// The world position.
RoutineHandle MovingTo(Behaviour& owner, Vec2 targetPos, float duration, const RoutineHandle& toStop,
                       EaseType ease = EaseType::Sine, Engine::Transform* transform = nullptr);

}  // namespace Morvik::SceneUti::CorAnimUtility2D
