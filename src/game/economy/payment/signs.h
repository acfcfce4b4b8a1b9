// Signs: world-anchored panels with an optional icon and a text that pop in while the player stands in a sign's
// trigger and fade out when the player leaves. Converters show their progress on signs of their own template.
#pragma once

#include <string>
#include <string_view>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/panel_animation.h"
#include "game/economy/payment/dot_pole_states.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;

/// A sign's trigger and content.
class StaticDotPoleShowerComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// Taken at each reset; activation sets it too.
    bool isInitiallyActive = false;
    /// None hides the icon.
    Sprite* icon = nullptr;
    std::string text;
    /// Its collider is switched with the active state.
    Ref<ColliderTriggerProxy> colliderProxy;
    /// The panel's anchor.
    Ref<Transform> showPos;

    /// The sign may show.
    bool isActive = isInitiallyActive;
    /// The open panel; none when closed.
    Ref<StaticDotPoleComponent> currentDotPole;
    /// The player standing in the trigger.
    Ref<PlayerComponent> currentPlayer;
};

class StaticDotPoleShowerComponentGroup final
    : public ComponentGroup<StaticDotPoleShowerComponentGroup, StaticDotPoleShowerComponent> {};

/// A sign panel.
class StaticDotPoleComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// The body, scaled and faded by show and hide.
    Ref<CanvasGroup> mainCanvasGroup;
    /// The pole under the body; its opacity pulses while idle.
    Ref<CanvasGroup> poleCanvasGroup;
    Ref<Label> text;
    /// Its parent object is off when the sign has no icon.
    Ref<Image> iconImage;
    float showDuration = 0.2f;  ///< Seconds of show and of hide.
    /// The body's scale and opacity over the normalised time of show; hide runs them backwards.
    Curve showScaleCurve;
    Curve showOpacityCurve;
    float idleDuration = 1;  ///< Seconds of one idle pulse.
    Curve poleIdleOpacityCurve;

    /// The world anchor followed.
    Ref<Transform> targetPos;
    PanelAnimation currentAnimationState;
};

class StaticDotPoleComponentGroup final : public ComponentGroup<StaticDotPoleComponentGroup, StaticDotPoleComponent> {};

/// The root of the sign panels; one a game.
class StaticDotPoleUIComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// A plain sign panel.
    Template<EntityComponent> defaultDotPoleTemplate;
};

/// The conversion read-out on a converter's sign, which the converter fills.
class StaticDotPole_ConvesionComponent final : public IComponent {
public:
    /// The bool that makes the waiting count pulse.
    static constexpr std::string_view Parameter_Beat = "boo_beat";

    void Describe(Fields& fields) override;

    /// The progress of the running conversion, as a percentage.
    Ref<Label> conversionRateText;
    Ref<Image> fillImage;
    Ref<Image> fromIconImage;
    /// The input waiting.
    Ref<Label> fromCountText;
    Ref<Animator> fromCountTextAnimator;
    Ref<Image> toIconImage;
    /// The output waiting.
    Ref<Label> toCountText;
};

/// What a sign shows.
struct StaticDotPoleData {
    StaticDotPoleData(Transform* targetPos, Sprite* icon, std::string text)
        : TargetPos(targetPos), Icon(icon), Text(std::move(text)) {}

    Ref<Transform> TargetPos;
    /// May be none.
    Sprite* Icon = nullptr;
    std::string Text;
};

/// Spawns sign panels under their root, and fades out and returns those that are removed.
class StaticDotPoleUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    StaticDotPoleComponent* SpawnDefault(const StaticDotPoleData& data);
    StaticDotPoleComponent* Spawn(const StaticDotPoleData& data, const Template<EntityComponent>& panelTemplate);
    void Remove(StaticDotPoleComponent& panel);

    /// The root; the first to spawn.
    Ref<StaticDotPoleUIComponent> component;
};

/// Fills the sign panels, keeps them over their anchors and plays their show, idle pulse and hide.
class StaticDotPoleSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    static void MoveToTarget(StaticDotPoleComponent& panel);

private:
    using AnimationState_Show = DotPoleShowState<StaticDotPoleComponent>;
    using AnimationState_Idle = DotPoleIdleState<StaticDotPoleComponent>;
    using AnimationState_Hide = DotPoleHideState<StaticDotPoleComponent>;
    using AnimationState_Hidden = DotPoleHiddenState<StaticDotPoleComponent>;

    static void UpdateStaticDotPole(StaticDotPoleComponent& panel, const StaticDotPoleData& data);
    void PlayAnimationShow(StaticDotPoleComponent& panel);
    void PlayIdleAnimation(StaticDotPoleComponent& panel);
    void PlayAnimationHide(StaticDotPoleComponent& panel, const Action& onDone);
    void PlayHiddenAnimation(StaticDotPoleComponent& panel);
};

/// Runs the sign triggers: an active sign opens a panel for the player who walks in and closes it when they leave.
class StaticDotPoleShowerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Setup(StaticDotPoleShowerComponent& sign);
    void Activate(StaticDotPoleShowerComponent& sign);
    void Deactivate(StaticDotPoleShowerComponent& sign);
    void Show(StaticDotPoleShowerComponent& sign);
    void Hide(StaticDotPoleShowerComponent& sign);
    /// The trigger notices visitors only while its collider is on.
    static void EnableColliders(StaticDotPoleShowerComponent& sign);
    static void DisableColliders(StaticDotPoleShowerComponent& sign);
    void OnEnter(StaticDotPoleShowerComponent& sign, Engine::Collider& other);
    void OnExit(StaticDotPoleShowerComponent& sign, Engine::Collider& other);
};

}  // namespace Kelvane
