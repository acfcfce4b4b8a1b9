/*
 * Draws the price panels: fills their title and rows, keeps them over a world anchor and runs
 * their animations. Requests arrive as events, and each one starts a state in the panel's own
 * currentAnimationState, replacing the one before. Show and beat lead on to idle, hide and
 * completion to hidden. OnUpdate moves every panel and advances its state, so the states
 * themselves only turn progress into scale, opacity and rotation.
 */
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/price_panels.h"

namespace Kelvane {
namespace {

void SetScale(CanvasGroup* group, float scale) {
    if (group) group->GetTransform().SetLocalScale(scale);
}

void SetOpacity(CanvasGroup* group, float opacity) {
    if (group) group->alpha = opacity;
}

/// Counts as the panel shows them: whole numbers with a comma between groups of three digits.
std::string Grouped(int count) {
    // Widened before abs, because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(count)));
    // Works from the right: 1234567 has 7 digits, so commas go in at 4 and then 1, giving
    // 1,234,567. With three digits the start is 0 and nothing is inserted, so there is no leading
    // comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return count < 0 ? "-" + digits : digits;
}

/// A panel from the pool still shows the check mark of its last completion.
void HideCheck(ResDotPoleComponent& panel) {
    CanvasGroup* check = panel.checkCanvasGroup;
    if (!check) return;
    SetScale(check, panel.checkScaleCurve.Evaluate(0));
    const Vec3 angles = check->GetTransform().LocalEulerAngles();
    check->GetTransform().SetLocalEulerAngles(Vec3(angles.x, angles.y, 0));
}

}  // namespace

struct ResDotPoleSystem::AnimationState_Beat final : TimedPanelState {
    AnimationState_Beat(ResDotPoleComponent& of, Action onDone)
        : TimedPanelState(of.beatDuration, std::move(onDone)), panel(of) {
        // The body is already at nothing before the first Apply.
        SetScale(of.mainCanvasGroup, 0);
    }
    void Apply(float progress) override { SetScale(panel.mainCanvasGroup, panel.beatScaleCurve.Evaluate(progress)); }
    ResDotPoleComponent& panel;
};

// The body shrinks over the show time, the check mark over the completion time.
struct ResDotPoleSystem::AnimationState_Complete final : TimedPanelState {
    AnimationState_Complete(ResDotPoleComponent& of, Action onDone)
        : TimedPanelState(of.completedDuration, std::move(onDone)), panel(of) {}
    void Apply(float progress) override {
        // Progress runs over completedDuration, but the body shrinks on showDuration, so it is
        // turned back into seconds. With 0.3 and 0.2, progress 0.5 is 0.15 s and the body is at 1
        // - 0.75 = 0.25; from 0.2 s on it is at 0.
        const float seconds = progress * panel.completedDuration;
        // The end forces 0 even if showDuration is the longer of the two, and a showDuration of 0
        // never reaches the division.
        const float body =
            IsDone() || panel.showDuration <= 0 ? 0 : std::clamp(1 - seconds / panel.showDuration, 0.f, 1.f);
        ShowDotPoleBodyAt(panel, body);
        CanvasGroup* check = panel.checkCanvasGroup;
        if (!check) return;
        SetScale(check, panel.checkScaleCurve.Evaluate(progress));
        // Only z turns; x and y keep what the template gave them. A curve value of 0.5 is 180
        // degrees.
        const Vec3 angles = check->GetTransform().LocalEulerAngles();
        check->GetTransform().SetLocalEulerAngles(
            Vec3(angles.x, angles.y, panel.checkRotationCurve.Evaluate(progress) * 360));
        if (IsDone()) SetOpacity(check, panel.checkScaleCurve.Evaluate(1));
    }
    ResDotPoleComponent& panel;
};

void ResDotPoleSystem::SetupEvents() {
    OnSpawned<ResDotPoleComponent>([this](ResDotPoleComponent& panel) {
        // The reset comes first because it clears the animation state; after PlayAnimationShow it
        // would wipe the show just started.
        panel.ResetRuntimeData();
        HideCheck(panel);
        panel.owner->transform->SetLocalScale(1);
        PlayAnimationShow(panel);
    });
    gameEvent->OnUpdateResDotPole.Add(this, &ResDotPoleSystem::UpdateDotPole);
    gameEvent->OnShowResDotPole.Add(this, &ResDotPoleSystem::PlayAnimationShow);
    gameEvent->OnBeatResDotPole.Add(this, &ResDotPoleSystem::PlayAnimationBeat);
    gameEvent->OnHideResDotPole.Add(this, &ResDotPoleSystem::PlayAnimationHide);
    gameEvent->OnCompleteResDotPole.Add(this, &ResDotPoleSystem::PlayCompleteAnimation);
}

void ResDotPoleSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResDotPoleComponentGroup>([deltaTime](auto& group) {
        // Moved before the animation advances, since the end of a completion may hand the panel
        // back to the pool.
        MoveToTarget(*group.data1);
        group.data1->currentAnimationState.Update(deltaTime);
    });
}

void ResDotPoleSystem::UpdateDotPole(ResDotPoleComponent& panel, const ResDotPoleData& data) {
    panel.target = data.Target;
    SetTitleText(panel, data);
    CreateCounterPanels(panel, data);
    // Placed at once, so a new anchor does not wait for the next OnUpdate.
    MoveToTarget(panel);
}

void ResDotPoleSystem::SetTitleText(ResDotPoleComponent& panel, const ResDotPoleData& data) {
    if (!panel.titleText) return;
    panel.titleText->Object().SetActive(!data.Title.empty());
    if (!data.Title.empty()) panel.titleText->text = data.Title;
}

// Rows stay for kinds that the data no longer lists; only a reset takes them away.
void ResDotPoleSystem::CreateCounterPanels(ResDotPoleComponent& panel, const ResDotPoleData& data) {
    for (const ResDotPoleCounterData& counter : data.Counters) {
        // A kind seen for the first time gets an empty entry here, filled just below. Two counters
        // for the same item share one row, and the later one sets its text.
        Ref<ResDotPoleCounter>& row = panel.counters[counter.Item];
        if (!row) {
            Transform* parent = panel.counterParent ? &panel.counterParent->GetTransform() : panel.owner->transform;
            row = &panel.counterTemplate.Instantiate(parent);
        }
        if (row->iconImage && counter.Item) row->iconImage->sprite = counter.Item->icon;
        // Reads like 1,200/5,000, paid before asked.
        if (row->countText) row->countText->text = Grouped(counter.CurrentCount) + "/" + Grouped(counter.MaxCount);
    }
}

void ResDotPoleSystem::MoveToTarget(ResDotPoleComponent& panel) {
    const Camera* camera = Camera::Main();
    if (!panel.target || !camera) return;
    const Vec3 screen = camera->WorldToScreenPoint(panel.target->Position());
    // The depth from the projection is dropped; only the screen position matters to the panel.
    panel.owner->transform->SetPosition(Vec3(screen.x, screen.y, 0));
}

void ResDotPoleSystem::PlayAnimationShow(ResDotPoleComponent& panel) {
    // The callback may hold the panel by reference because the state running it lives in that same
    // panel.
    panel.currentAnimationState.Start<AnimationState_Show>(panel, [this, &panel] { PlayIdleAnimation(panel); });
}

void ResDotPoleSystem::PlayAnimationBeat(ResDotPoleComponent& panel) {
    panel.currentAnimationState.Start<AnimationState_Beat>(panel, [this, &panel] { PlayIdleAnimation(panel); });
}

void ResDotPoleSystem::PlayIdleAnimation(ResDotPoleComponent& panel) {
    // Has no follow-up: idle lasts until another request replaces it.
    panel.currentAnimationState.Start<AnimationState_Idle>(panel);
}

void ResDotPoleSystem::PlayAnimationHide(ResDotPoleComponent& panel) {
    panel.currentAnimationState.Start<AnimationState_Hide>(panel, [this, &panel] { PlayHiddenAnimation(panel); });
}

void ResDotPoleSystem::PlayHiddenAnimation(ResDotPoleComponent& panel) {
    panel.currentAnimationState.Start<AnimationState_Hidden>(panel);
}

// A second request while the completion runs is dropped.
void ResDotPoleSystem::PlayCompleteAnimation(ResDotPoleComponent& panel, const Action& onFinished) {
    // The dropped request's onFinished is not called, so the panel is not returned to the pool
    // twice.
    if (panel.currentAnimationState.Is<AnimationState_Complete>()) return;
    // onFinished is copied, since the caller's action may be gone by the time the animation ends.
    panel.currentAnimationState.Start<AnimationState_Complete>(panel, [this, &panel, onFinished] {
        if (onFinished) onFinished();
        PlayHiddenAnimation(panel);
    });
}

}  // namespace Kelvane
