/*
 * Carries experience from a dropper to the player's holder and on to the bar. A drop raises an
 * increase event, the holder adds it and levels up if the maximum is reached, and the result goes
 * out as a `PlayerEXPUIData` snapshot. The bar shows that snapshot at once or after the balls have
 * flown. The holder component has the live values; the save record is read when it spawns and
 * written only in `Save`.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/saturate.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/progression/experience.h"
#include "game/economy/progression/flying_icons.h"
#include "game/player/player.h"

namespace Kelvane {

void PlayerEXPDropperSystem::SetupEvents() {
    OnSpawned<PlayerEXPDropperComponent>([](PlayerEXPDropperComponent& dropper) { dropper.ResetRuntimeData(); });
    gameEvent->OnDropPlayerEXP.Add(this, &PlayerEXPDropperSystem::Drop);
}

void PlayerEXPDropperSystem::Drop(PlayerEXPDropperComponent& dropper) {
    gameEvent->OnIncreasePlayerEXP(dropper.dropCount, dropper.owner->transform->Position());
}

void PlayerEXPHolderSystem::SetupEvents() {
    OnSpawned<PlayerEXPHolderComponent>([this](PlayerEXPHolderComponent& holder) {
        holder.ResetRuntimeData();
        // Reads whatever record `saveData` points to at this moment, so `Load` must have run for
        // the saved level to appear.
        LoadToComponent(holder, *saveData);
    });
    gameEvent->OnIncreasePlayerEXP.Add(this, &PlayerEXPHolderSystem::IncreasePlayerEXP);
    gameEvent->GetPlayerLevel.Provide(this, &PlayerEXPHolderSystem::GetPlayerLevel);
}

void PlayerEXPHolderSystem::Load(GameData& gameData) {
    // Points into the game data rather than copying it, so `Save` writes straight into that record
    // and the game data must outlive this system's use of it.
    saveData = &gameData.saveData.playerEXP;
}

void PlayerEXPHolderSystem::Save(GameData&) {
    if (TryGetPlayerEXPHolderComponent()) saveData->Set(playerEXPHolder->currentLevel, playerEXPHolder->currentEXP);
}

void PlayerEXPHolderSystem::StartGame() {
    // The bar starts out blank when it spawns; this brings in the loaded values without animation
    // or balls.
    if (TryGetPlayerEXPHolderComponent()) UpdateUI(*playerEXPHolder, PlayerEXPUIAnimation::None, 0, Vec3(0));
}

// An edited save can set anything: the level stays where its maximum is a number, and experience is never negative.
void PlayerEXPHolderSystem::LoadToComponent(PlayerEXPHolderComponent& holder, const GameData::PlayerEXPData& record) {
    holder.currentLevel = std::clamp(record.level, 0, PlayerEXPHolderComponent::MAX_LEVEL);
    holder.currentEXP = std::max(record.exp, 0);
}

bool PlayerEXPHolderSystem::TryGetPlayerEXPHolderComponent() {
    // The holder is looked up only while the reference is empty, and the provider is tested before
    // it is called. Callers must allow for failure, as there may be no player yet.
    if (!playerEXPHolder && gameEvent->GetPlayer) {
        if (PlayerComponent* player = gameEvent->GetPlayer())
            playerEXPHolder = player->owner->GetComponent<PlayerEXPHolderComponent>();
    }
    return playerEXPHolder;
}

void PlayerEXPHolderSystem::IncreasePlayerEXP(int increment, Vec3 dropPos) {
    if (TryGetPlayerEXPHolderComponent()) Increase(*playerEXPHolder, increment, dropPos);
}

// One increase levels up once at most; what is left over past the new maximum waits for the next increase.
void PlayerEXPHolderSystem::Increase(PlayerEXPHolderComponent& holder, int increment, Vec3 dropPos) {
    // The sum saturates instead of overflowing. A negative increment can bring experience down to
    // 0 but never lowers the level.
    holder.currentEXP = std::max(SaturatingAdd(holder.currentEXP, increment), 0);
    if (holder.currentEXP < holder.CurrentMaxEXP()) {
        UpdateUI(holder, PlayerEXPUIAnimation::Beat, GetEXPBallCount(increment), dropPos);
    } else {
        // The remainder is worked out before the level rises, so it uses the old maximum. At level
        // 0 with 90 experience, a gain of 30 makes 120, which leaves 20 at level 1. A gain of 350
        // from zero leaves 250 against a new maximum of 200, and that waits.
        LevelUp(holder, holder.currentEXP - holder.CurrentMaxEXP(), GetEXPBallCount(increment), dropPos);
    }
}

void PlayerEXPHolderSystem::LevelUp(PlayerEXPHolderComponent& holder, int currentEXP, int expBallCount, Vec3 dropPos) {
    // At the cap the level stays put, yet the maximum is still deducted and the level-up still
    // announced.
    holder.currentLevel = std::min(holder.currentLevel + 1, PlayerEXPHolderComponent::MAX_LEVEL);
    holder.currentEXP = currentEXP;
    UpdateUI(holder, PlayerEXPUIAnimation::LevelUp, expBallCount, dropPos);
    gameEvent->OnPlayerSkinUITryShowRedBadge(holder.currentLevel);
}

// `increment` is a number of balls here, not experience: callers have already divided by
// `EXP_BALL_COUNT_PER_EXP`.
void PlayerEXPHolderSystem::UpdateUI(PlayerEXPHolderComponent& holder, PlayerEXPUIAnimation animation, int increment,
                                     Vec3 expBallInitialPos) {
    // The casts avoid integer division, which would turn 20 of 200 into 0 instead of 0.1.
    const float fill = static_cast<float>(holder.currentEXP) / static_cast<float>(holder.CurrentMaxEXP());
    gameEvent->OnUpdatePlayerEXPUI(PlayerEXPUIData(holder.currentLevel, fill, animation, increment, expBallInitialPos));
}

int PlayerEXPHolderSystem::GetPlayerLevel() {
    return TryGetPlayerEXPHolderComponent() ? playerEXPHolder->currentLevel : 0;
}

void PlayerEXPUISystem::SetupEvents() {
    KeepFirst<PlayerEXPUIComponent>(component, [this](PlayerEXPUIComponent& bar) {
        bar.ResetRuntimeData();
        // A fresh bar reads level 1 with an empty fill until the holder sends its values.
        UpdateUI(PlayerEXPUIData(0, 0, PlayerEXPUIAnimation::None, 0, Vec3(0)));
    });
    gameEvent->OnUpdatePlayerEXPUI.Add(this, &PlayerEXPUISystem::UpdateUIWithEXPBalls);
}

// Each refresh shows the values of its own increase, however many are under way.
void PlayerEXPUISystem::UpdateUIWithEXPBalls(const PlayerEXPUIData& data) {
    if (!component) return;
    FlyingIconAnimator* balls = component->flyingIconAnimator;
    // Division drops remainders, so a gain of 4 gives no ball and 5 gives one. With no ball to
    // wait for, the bar changes immediately.
    if (data.EXPBallCount <= 0 || !balls) {
        UpdateUI(data);
        return;
    }
    const Camera* camera = Camera::Main();
    const Vec2 start = camera ? Vec2(camera->WorldToScreenPoint(data.EXPBallInitialPos)) : Vec2(0);
    balls->Play(data.EXPBallCount, component->expBallIcon, start, component->flyingTargetPos);
    // `data` is captured by value because the refresh runs after this call has returned, when the
    // holder may already have moved on.
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(balls->Duration(), [this, data] {
        UpdateUI(data);
        gameEvent->OnPlaySFXGet();
    }));
}

void PlayerEXPUISystem::UpdateUI(const PlayerEXPUIData& data) {
    // Checked again because a delayed refresh can arrive after the bar has gone.
    if (!component) return;
    PlayerEXPUIComponent& bar = *component;
    // Levels count from 0 inside and from 1 on screen.
    if (bar.levelText) bar.levelText->text = std::to_string(SaturatingAdd(data.Level, 1));
    if (bar.fillImage) bar.fillImage->fillAmount = data.FillAmount;
    if (data.Animation == PlayerEXPUIAnimation::LevelUp) {
        if (bar.panelAnimator) bar.panelAnimator->Play(PlayerEXPUIComponent::Animation_LevelUp, 0, 0.0f);
        if (bar.levelUpPanelAnimator) bar.levelUpPanelAnimator->Play(PlayerEXPUIComponent::Animation_Show, 0, 0.0f);
        gameEvent->OnPlaySFXUpgrade();
    } else if (data.Animation == PlayerEXPUIAnimation::Beat) {
        if (bar.panelAnimator) bar.panelAnimator->Play(PlayerEXPUIComponent::Animation_Beat, 0, 0.0f);
    }
}

}  // namespace Kelvane
