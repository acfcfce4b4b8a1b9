// The small bar that a damaged health shows above itself, the default bar that the health interface hands out, and
// the scale animations that pop a bar in and out and knock it out when its health dies.
#pragma once

#include "engine/core/state_holder.h"
#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class WorldSpriteRenderer;
}

namespace Kelvane {

class HealthBarAnimationState;

class HealthBarComponent final : public IComponent {
public:
    /// Per second: how fast the trailing fill catches up.
    static constexpr float FILL_BAR_DELAYED_SPEED = 3;
    /// Local units that the trailing fill stays left of the fill.
    static constexpr float FILL_BAR_DELAYED_OFFSET_X = 0.05f;

    void Describe(Fields& fields) override;
    /// As after a spawn: full, following nothing, with no animation and the knock-out part hidden.
    void ResetRuntimeData();

    /// Parent of both fills; scaled by the show and hide animations.
    Ref<Transform> fillParent;
    /// Shifted left by the missing share of its width.
    Ref<Engine::WorldSpriteRenderer> fillBar;
    Ref<Engine::WorldSpriteRenderer> fillBarDelayed;
    /// Read forward to show and backward to hide, at 0 to 1.
    Curve showAnimationCurve;
    /// What the knock-out animation shows.
    Ref<Transform> koParent;
    Curve koScaleCurve;
    /// In turns about z.
    Curve koRotationCurve;
    Template<EntityComponent> koVFXTemplate;

    /// The anchor that the bar follows.
    Ref<Transform> targetPos;
    StateHolder<HealthBarAnimationState> currentAnimationState;
    /// Taken at spawn.
    Ref<Transform> mainCamera;
};

/// Hands out bars; the bar of a health that names none.
class HealthUIComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Template<EntityComponent> healthBarTemplate;
};

/// One animation of a bar. Each step writes what the time before the step shows, so the end point is never drawn.
class HealthBarAnimationState {
public:
    explicit HealthBarAnimationState(HealthBarComponent& bar) : Component(bar) {}
    virtual ~HealthBarAnimationState() = default;

    virtual float Duration() const = 0;
    virtual void OnUpdate(float deltaTime) = 0;

    HealthBarComponent& Component;
    /// Seconds since the start.
    float Time = 0;
};

/// Grows the fills from nothing.
class HealthBarAnimationState_Show final : public HealthBarAnimationState {
public:
    HealthBarAnimationState_Show(HealthBarComponent& bar, Curve scaleCurve, Action onDone);

    float Duration() const override { return 0.15f; }
    void OnUpdate(float deltaTime) override;

    Curve ScaleCurve;
    Action OnDone;
    bool IsDone = false;
};

/// Shrinks the fills away, ending at zero scale.
class HealthBarAnimationState_Hide final : public HealthBarAnimationState {
public:
    HealthBarAnimationState_Hide(HealthBarComponent& bar, Curve scaleCurve, Action onDone);

    float Duration() const override { return 0.15f; }
    void OnUpdate(float deltaTime) override;

    Curve ScaleCurve;
    Action OnDone;
    bool IsDone = false;
};

/// Pops and spins the knock-out part.
class HealthBarAnimationState_KO final : public HealthBarAnimationState {
public:
    HealthBarAnimationState_KO(HealthBarComponent& bar, Curve scaleCurve, Curve rotationCurve, Action onDone);

    float Duration() const override { return 1.33f; }
    void OnUpdate(float deltaTime) override;

    Curve ScaleCurve;
    Curve RotationCurve;
    Action OnDone;
    bool IsDone = false;
};

class HealthBarComponentGroup final : public ComponentGroup<HealthBarComponentGroup, HealthBarComponent> {};

/// Hands out bars from the pool to the healths that ask for one.
class HealthUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    /// Null until the first `HealthUIComponent` is announced.
    HealthBarComponent* SpawnHealthBar(const Template<EntityComponent>& barTemplate, Transform* anchor);

    Ref<HealthUIComponent> component;
};

/// Keeps the bars over their anchors and facing the camera, eases the trailing fill, and plays the show, hide and
/// knock-out animations, after which a bar goes back to the pool.
class HealthBarSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    static void UpdateHealthBar(HealthBarComponent& bar, float healthRatio);

private:
    void Spawned(HealthBarComponent& bar);
    static void Step(HealthBarComponent& bar, float deltaTime);
    /// Hides the bar, then knocks it out.
    void RemoveHealthBar(HealthBarComponent& bar);
    void RemoveHealthBarSilently(HealthBarComponent& bar);
    void PlayKnockOut(HealthBarComponent& bar);
    void ReturnToPool(HealthBarComponent& bar);
};

}  // namespace Kelvane
