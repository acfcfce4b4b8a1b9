/*
 * Turns the bus's show and hide events into changes of the card. Show writes the texts and the
 * bar's target, then picks one of three animations: completed, beat or a fresh show. The
 * animator's integer is the memory between shows, and OnUpdate moves the bar separately toward the
 * target. A completion hands the reward action to a delayed event, so the credit comes after the
 * icons' duration.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/progression/flying_icons.h"
#include "game/economy/progression/quest_panel.h"

namespace Kelvane {

void QuestUISystem::SetupEvents() {
    KeepFirst<QuestUIComponent>(component, [](QuestUIComponent& panel) { panel.ResetRuntimeData(); });
    gameEvent->OnShowQuestUI.Add(this, &QuestUISystem::Show);
    gameEvent->OnHideQuestUI.Add(this, &QuestUISystem::Hide);
}

void QuestUISystem::OnUpdate(float deltaTime) {
    if (!component || !component->fillImage) return;
    float& fill = component->fillImage->fillAmount;
    const float step = component->fillSpeed * deltaTime;
    // Snaps to the target once it is within one step; otherwise the bar would swing back and forth
    // around it. With a step of 0.1, a bar at 0.2 heading for 0.5 goes to 0.3 first.
    fill = std::abs(component->targetFillAmount - fill) <= step
               ? component->targetFillAmount
               : fill + std::copysign(step, component->targetFillAmount - fill);
}

void QuestUISystem::Show(const QuestUIData& data) {
    if (!component) return;
    QuestUIComponent& panel = *component;
    if (panel.iconImage) panel.iconImage->sprite = data.Icon;
    if (panel.text) panel.text->text = data.Text;
    if (panel.fillText) panel.fillText->text = fmt::format("{}/{}", data.CurrentCount, data.MaxCount);
    // The casts keep the fraction: 3 of 4 gives 0.75 where integer division would give 0. A
    // maximum of 0 shows a full bar.
    panel.targetFillAmount =
        data.MaxCount != 0 ? static_cast<float>(data.CurrentCount) / static_cast<float>(data.MaxCount) : 1;
    if (data.CurrentCount >= data.MaxCount) {
        PlayAnimationCompleted(data.Reward, data.OnApplyReward);
        return;
    }
    // Without an animator the state reads as Hidden, so progress takes the fresh show path each
    // time.
    const auto state = static_cast<QuestUIAnimationState>(
        panel.animator ? panel.animator->GetInteger(QuestUIComponent::Parameter_Mode) : 0);
    if (state == QuestUIAnimationState::Idle) {
        PlayAnimationBeat();
    } else {
        PlayAnimationShow();
    }
}

void QuestUISystem::Hide() {
    if (component && component->animator)
        component->animator->SetInteger(QuestUIComponent::Parameter_Mode,
                                        static_cast<int>(QuestUIAnimationState::Hidden));
}

// The bar fills from empty at every fresh show.
void QuestUISystem::PlayAnimationShow() {
    if (component->animator)
        component->animator->SetInteger(QuestUIComponent::Parameter_Mode,
                                        static_cast<int>(QuestUIAnimationState::Idle));
    // Clears only the visible fill. Show has already set targetFillAmount, and OnUpdate climbs to
    // it from here.
    if (component->fillImage) component->fillImage->fillAmount = 0;
}

void QuestUISystem::PlayAnimationBeat() {
    if (component->animator) component->animator->Play(QuestUIComponent::Animation_Beat, 1, 0.0f);
}

// Each completion shown registers its own reward timer: the quests credit a reward only once.
void QuestUISystem::PlayAnimationCompleted(ResCount reward, const Action& onApplyReward) {
    QuestUIComponent& panel = *component;
    if (Animator* animator = panel.animator) {
        // A hidden card is put straight into the completed state; from other states the integer
        // below drives the change.
        if (animator->CurrentStateName(0) == QuestUIComponent::Animation_Hidden_Name)
            animator->Play(QuestUIComponent::Animation_Completed, 0, 0.0f);
        animator->SetInteger(QuestUIComponent::Parameter_Mode, static_cast<int>(QuestUIAnimationState::Completed));
    }
    gameEvent->OnPlaySFXComplete();
    FlyingIconAnimator* icons = panel.flyingIconAnimator;
    if (reward.item && icons) {
        RectTransform* target =
            gameEvent->GetResCountFlyingIconTargetPos ? gameEvent->GetResCountFlyingIconTargetPos() : nullptr;
        // The zero start and a null target make the animator use its own defaults.
        icons->Play(reward.count, reward.item->icon, Vec2(0), target);
    }
    const float duration = icons ? icons->Duration() : 0;
    // Scheduled even without a reward item or icons, because the action also marks the quest as
    // done. It is captured by copy, as the parameter is only a reference.
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(duration, [this, onApplyReward] {
        if (onApplyReward) onApplyReward();
        gameEvent->OnPlaySFXGetMoney();
    }));
}

}  // namespace Kelvane
