// A death effect whose pieces fall apart under physics, then freeze where they lie and shrink away.
#pragma once

#include <vector>

#include "engine/core/state_holder.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/effects/fragment_pose.h"

namespace Kelvane {

class SplitAnimationState;

class SplitAnimationComponent final : public IComponent {
public:
    using PartInitialData = PiecePose;

    void Describe(Fields& fields) override;
    /// No animation, and every piece back in the pose it had at the first spawn.
    void ResetRuntimeData();

    std::vector<Ref<Transform>> parts;
    /// Seconds of free fall.
    float splitAnimationDuration = 3;
    /// Seconds of the shrink.
    float shrinkAnimationDuration = 0.2f;
    /// Factor on each piece's first scale over the shrink, at 0 to 1.
    Curve shrinkScaleCurve = Curve::EaseInOut(1, 1, 0, 0);

    bool isInitialized = false;
    StateHolder<SplitAnimationState> currentAnimationState;
    std::vector<PartInitialData> partsInitialData;
};

/// One phase of a split effect.
class SplitAnimationState {
public:
    SplitAnimationState(SplitAnimationComponent& effect, float duration) : Component(effect), Duration(duration) {}
    virtual ~SplitAnimationState() = default;

    virtual void OnUpdate(float deltaTime) = 0;

    SplitAnimationComponent& Component;
    float Duration;
    /// Seconds since the start.
    float Time = 0;
};

/// The pieces fall and tumble freely.
class SplitAnimationState_Split final : public SplitAnimationState {
public:
    SplitAnimationState_Split(SplitAnimationComponent& effect, float duration, Action onDone);

    void OnUpdate(float deltaTime) override;

    Action OnDone;
    bool IsDone = false;
};

/// The pieces are frozen and shrink.
class SplitAnimationState_Shrink final : public SplitAnimationState {
public:
    SplitAnimationState_Shrink(SplitAnimationComponent& effect, float duration, Curve scaleCurve, Action onDone);

    void OnUpdate(float deltaTime) override;

    Curve ScaleCurve;
    Action OnDone;
    bool IsDone = false;
};

class SplitAnimationComponentGroup final
    : public ComponentGroup<SplitAnimationComponentGroup, SplitAnimationComponent> {};

/// Lets the pieces of a split effect fall, then freezes and shrinks them, and returns the effect to the pool.
class SplitAnimationSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Spawned(SplitAnimationComponent& effect);
    void StartShrink(SplitAnimationComponent& effect);
    void Finish(SplitAnimationComponent& effect);
};

}  // namespace Kelvane
