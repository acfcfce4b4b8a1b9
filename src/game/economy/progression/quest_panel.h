// The quest panel: the on-screen card of the current quest, with its icon, title, progress and a bar that glides to
// the new fill. At a clear it flies the first reward's icons to the resource counters, then credits the rewards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "game/economy/inventory/resource_items.h"

namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

class FlyingIconAnimator;

/// The values of the panel's integer "int_state".
enum class QuestUIAnimationState : std::int32_t {
    Hidden = 0,
    Idle = 1,
    Completed = 2,
};

/// The quest panel; one a game.
class QuestUIComponent final : public IComponent {
public:
    static constexpr std::string_view Parameter_Mode = "int_state";
    /// Played on layer 1 when an incomplete quest makes progress.
    static constexpr std::string_view Animation_Beat = "beat";
    static constexpr std::string_view Animation_Completed = "completed";
    /// Compared with the name of the state playing on layer 0.
    static constexpr std::string_view Animation_Hidden_Name = "hidden";

    void Describe(Fields& fields) override;
    void ResetRuntimeData() { targetFillAmount = 0; }

    Ref<Animator> animator;
    Ref<Image> iconImage;
    /// The quest's title.
    Ref<Label> text;
    /// The progress as a fraction.
    Ref<Label> fillText;
    Ref<Image> fillImage;
    /// Fill amount a second of the bar's movement.
    float fillSpeed = 1;
    /// The reward icons.
    Ref<FlyingIconAnimator> flyingIconAnimator;

    /// Where the bar moves to.
    float targetFillAmount = 0;
};

/// What the quest panel shows.
struct QuestUIData {
    QuestUIData(Sprite* icon, std::string text, int currentCount, int maxCount, ResCount reward, Action onApplyReward)
        : Icon(icon),
          Text(std::move(text)),
          CurrentCount(currentCount),
          MaxCount(maxCount),
          Reward(reward),
          OnApplyReward(std::move(onApplyReward)) {}

    Sprite* Icon = nullptr;
    std::string Text;
    int CurrentCount = 0;
    int MaxCount = 0;
    /// The first reward; no item and 0 for a quest without one.
    ResCount Reward;
    /// Run when the panel's reward icons have landed.
    Action OnApplyReward;
};

/// Shows the current quest on its card, lets the bar glide to the progress, and plays a clear: the reward's icons fly
/// to the counters and the rewards are credited when they land.
class QuestUISystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Show(const QuestUIData& data);
    /// Puts the card away; the next show pops it in again with its bar filling from empty.
    void Hide();
    void PlayAnimationShow();
    void PlayAnimationBeat();
    void PlayAnimationCompleted(ResCount reward, const Action& onApplyReward);

    Ref<QuestUIComponent> component;
};

}  // namespace Kelvane
