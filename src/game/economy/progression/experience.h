// Player experience: entities that carry a dropper give experience when they die, and the player levels up when the
// experience reaches the level's maximum. A bar shows the level and the fill, with balls flying to it from the kill.
#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

class FlyingIconAnimator;

/// On a killable entity.
class PlayerEXPDropperComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Experience given at death.
    int dropCount = 5;
};

class PlayerEXPDropperComponentGroup final
    : public ComponentGroup<PlayerEXPDropperComponentGroup, PlayerEXPDropperComponent> {};

/// On the player; both values come from the save at spawn.
class PlayerEXPHolderComponent final : public IComponent {
public:
    /// Experience a flying ball stands for.
    static constexpr int EXP_BALL_COUNT_PER_EXP = 5;
    /// The highest level whose maximum an `int` holds; an edited save cannot go past it.
    static constexpr int MAX_LEVEL = (INT_MAX - 100) / 100;

    void ResetRuntimeData() {}

    /// Experience that fills the present level.
    int CurrentMaxEXP() const { return 100 * currentLevel + 100; }

    /// From 0; shown one higher.
    int currentLevel = 0;
    /// Toward the next level.
    int currentEXP = 0;
};

class PlayerEXPHolderComponentGroup final
    : public ComponentGroup<PlayerEXPHolderComponentGroup, PlayerEXPHolderComponent> {};

/// How the bar reacts to a change.
enum class PlayerEXPUIAnimation : std::int32_t {
    None = 0,
    Beat = 1,
    LevelUp = 2,
};

/// The experience bar.
class PlayerEXPUIComponent final : public IComponent {
public:
    static constexpr std::string_view Animation_Beat = "beat";
    static constexpr std::string_view Animation_LevelUp = "levelUp";
    /// Of the level-up panel.
    static constexpr std::string_view Animation_Show = "show";

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Animator> panelAnimator;
    Ref<Label> levelText;
    /// Experience over the maximum.
    Ref<Image> fillImage;
    /// The balls.
    Ref<FlyingIconAnimator> flyingIconAnimator;
    Ref<RectTransform> flyingTargetPos;
    Sprite* expBallIcon = nullptr;
    Ref<Animator> levelUpPanelAnimator;
};

/// What the bar shows after a change.
struct PlayerEXPUIData {
    PlayerEXPUIData(int level, float fillAmount, PlayerEXPUIAnimation animation, int expBallCount,
                    Vec3 expBallInitialPos)
        : Level(level),
          FillAmount(fillAmount),
          Animation(animation),
          EXPBallCount(expBallCount),
          EXPBallInitialPos(expBallInitialPos) {}

    int Level = 0;
    /// May pass 1 until the next increase levels up again.
    float FillAmount = 0;
    PlayerEXPUIAnimation Animation = PlayerEXPUIAnimation::None;
    int EXPBallCount = 0;
    /// The world position of the source.
    Vec3 EXPBallInitialPos{0};
};

/// Gives the experience of a dropper that dies.
class PlayerEXPDropperSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Drop(PlayerEXPDropperComponent& dropper);
};

/// Adds experience to the player, levels up, and keeps level and experience in the save.
class PlayerEXPHolderSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;

    static int GetEXPBallCount(int increment) { return increment / PlayerEXPHolderComponent::EXP_BALL_COUNT_PER_EXP; }
    static void LoadToComponent(PlayerEXPHolderComponent& holder, const GameData::PlayerEXPData& saveData);

private:
    bool TryGetPlayerEXPHolderComponent();
    void IncreasePlayerEXP(int increment, Vec3 dropPos);
    void Increase(PlayerEXPHolderComponent& holder, int increment, Vec3 dropPos);
    void LevelUp(PlayerEXPHolderComponent& holder, int currentEXP, int expBallCount, Vec3 dropPos);
    void UpdateUI(PlayerEXPHolderComponent& holder, PlayerEXPUIAnimation animation, int increment,
                  Vec3 expBallInitialPos);
    int GetPlayerLevel();

    /// The save game's own record; a spare one until `Load`.
    GameData::PlayerEXPData* saveData = &emptySaveData;
    GameData::PlayerEXPData emptySaveData;
    Ref<PlayerEXPHolderComponent> playerEXPHolder;
};

/// Shows level and experience on the bar, after the balls of an increase have flown to it.
class PlayerEXPUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void UpdateUIWithEXPBalls(const PlayerEXPUIData& data);
    void UpdateUI(const PlayerEXPUIData& data);

    Ref<PlayerEXPUIComponent> component;
};

}  // namespace Kelvane
