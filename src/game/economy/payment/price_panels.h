// Price panels: world-anchored panels over pay-in points, with an optional title and one row a price showing paid
// against asked. The pay-in point decides when a panel shows, beats, hides and completes; the panel draws it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/panel_animation.h"
#include "game/economy/payment/dot_pole_states.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

/// One price row of a panel.
class ResDotPoleCounter final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Image> iconImage;
    Ref<Label> countText;
};

class ResDotPoleComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// Its object is off when there is no title.
    Ref<Label> titleText;
    Template<ResDotPoleCounter> counterTemplate;
    Ref<RectTransform> counterParent;
    /// The body, scaled and faded by every state.
    Ref<CanvasGroup> mainCanvasGroup;
    /// The pole under the body; its opacity pulses while idle.
    Ref<CanvasGroup> poleCanvasGroup;
    /// The check mark of the completion.
    Ref<CanvasGroup> checkCanvasGroup;
    float showDuration = 0.2f;  ///< Seconds of show and of hide.
    /// The body's scale and opacity over the normalised time of show; hide runs them backwards.
    Curve showScaleCurve;
    Curve showOpacityCurve;
    float idleDuration = 0.2f;  ///< Seconds of one idle pulse.
    Curve poleIdleOpacityCurve;
    float beatDuration = 0.2f;  ///< Seconds of one beat.
    Curve beatScaleCurve;
    float completedDuration = 0.3f;  ///< Seconds of the check mark's animation.
    Curve checkScaleCurve;
    /// In whole turns.
    Curve checkRotationCurve;

    /// The world anchor followed.
    Ref<Transform> target;
    /// One row a kind shown; rows go only with a reset.
    std::unordered_map<ResItem*, Ref<ResDotPoleCounter>> counters;
    PanelAnimation currentAnimationState;
};

class ResDotPoleComponentGroup final : public ComponentGroup<ResDotPoleComponentGroup, ResDotPoleComponent> {};

/// The root of the price panels; one a game.
class ResDotPoleUIComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    Template<EntityComponent> resDotPoleTemplate;
};

/// One row of a panel's content.
struct ResDotPoleCounterData {
    ResDotPoleCounterData(ResItem* item, int currentCount, int maxCount)
        : Item(item), CurrentCount(currentCount), MaxCount(maxCount) {}

    ResItem* Item = nullptr;
    int CurrentCount = 0;  ///< Paid so far.
    int MaxCount = 0;      ///< The price.
};

/// What a panel shows, as the pay-in point builds it.
struct ResDotPoleData {
    ResDotPoleData(Transform* target, std::string title, std::vector<ResDotPoleCounterData> counters)
        : Target(target), Title(std::move(title)), Counters(std::move(counters)) {}

    Ref<Transform> Target;
    /// May be empty.
    std::string Title;
    std::vector<ResDotPoleCounterData> Counters;
};

/// Spawns the price panels under their root and returns a completed one to the pool.
class ResDotPoleUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    ResDotPoleComponent* SpawnResDotPole();
    void CompleteDotPole(ResDotPoleComponent& panel);

    /// The root; the first to spawn.
    Ref<ResDotPoleUIComponent> component;
};

/// Fills the price panels, keeps them over their anchors and plays their show, beat, idle, hide and completion.
class ResDotPoleSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    static void SetTitleText(ResDotPoleComponent& panel, const ResDotPoleData& data);
    static void CreateCounterPanels(ResDotPoleComponent& panel, const ResDotPoleData& data);
    static void MoveToTarget(ResDotPoleComponent& panel);

private:
    using AnimationState_Show = DotPoleShowState<ResDotPoleComponent>;
    /// Pops the body from nothing along the beat curve, at every unit paid.
    struct AnimationState_Beat;
    using AnimationState_Idle = DotPoleIdleState<ResDotPoleComponent>;
    using AnimationState_Hide = DotPoleHideState<ResDotPoleComponent>;
    using AnimationState_Hidden = DotPoleHiddenState<ResDotPoleComponent>;
    /// The body shrinks away while the check mark pops and turns.
    struct AnimationState_Complete;

    void UpdateDotPole(ResDotPoleComponent& panel, const ResDotPoleData& data);
    void PlayAnimationShow(ResDotPoleComponent& panel);
    void PlayAnimationBeat(ResDotPoleComponent& panel);
    void PlayIdleAnimation(ResDotPoleComponent& panel);
    void PlayAnimationHide(ResDotPoleComponent& panel);
    void PlayHiddenAnimation(ResDotPoleComponent& panel);
    void PlayCompleteAnimation(ResDotPoleComponent& panel, const Action& onFinished);
};

}  // namespace Kelvane
