// Signs: world-anchored panels with an optional icon and a text that pop in while the player stands in a sign's
// trigger and fade out when the player leaves. Converters show their progress on signs of their own template.
#pragma once

#include <string>
#include <string_view>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/panel_animation.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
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

}  // namespace Kelvane
