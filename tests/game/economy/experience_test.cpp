/*
 * Tests how experience turns into levels, how the bar follows it and how both survive a restart.
 * Gains are raised on the bus; the holder on the player adds them up, and the bar catches up when
 * its flying balls have landed. The tests therefore read the holder at once but run the clock
 * before they read the bar. The last test drives the ball animator directly.
 */
#include "game/economy/progression/experience.h"

#include "economy_world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/progression/flying_icons.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A player who gathers experience, and the bar with its balls in the base scene.
class Experience : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        Write("templates/ball.yaml", "behaviours: [RectTransform, Image]");
        // The component and the bar must be in these strings before StartOn, which writes them
        // into the base scene.
        playerComponents = "\n        - PlayerEXPHolderComponent";
        baseObjects = R"(
- name: Bar
  behaviours:
    - RectTransform
    - Canvas
    - FlyingIconAnimator: {iconTemplate: ball, defaultInitialPos: Fill, defaultTargetPos: Fill}
    - AutoInitializeEntityComponent
    - EntityComponent:
        - PlayerEXPUIComponent: {levelText: Level, fillImage: Fill, flyingIconAnimator: ., flyingTargetPos: Fill, expBallIcon: dot}
  children:
    - {name: Level, behaviours: [RectTransform, Label]}
    - {name: Fill, position: [200, 900, 0], behaviours: [RectTransform, Image]})";
        StartOn("[]");
        Bus().OnPlayerSkinUITryShowRedBadge.Add([this](int level) { badges.push_back(level); });
    }

    PlayerEXPHolderComponent& Holder() const { return *Collector().owner->GetComponent<PlayerEXPHolderComponent>(); }
    // Gives level and fill in one string, such as "1 0.50". The label counts from 1 while the
    // holder counts from 0, so a holder at level 1 reads as "2".
    std::string Bar() const {
        return fmt::format("{} {:.2f}", Find<Label>("Bar/Level").text, Find<Image>("Bar/Fill").fillAmount);
    }
    void Gain(int exp) { Bus().OnIncreasePlayerEXP(exp, Vec3(0)); }

    std::vector<int> badges;
};

TEST_F(Experience, ANewGameStartsAtTheFirstLevelAndTheBarChangesOnceTheBallsHaveFlown) {
    EXPECT_EQ(Bar(), "1 0.00");
    EXPECT_EQ(Bus().GetPlayerLevel(), 0);
    Gain(50);
    // The bar has two children of its own, Level and Fill; the 10 others are the balls for 50
    // experience.
    EXPECT_EQ(Find("Bar").transform.ChildCount(), 2 + 10);
    EXPECT_EQ(Bar(), "1 0.00");
    RunFor(1.05);
    EXPECT_EQ(Bar(), "1 0.50");
    Gain(4);  // no ball: at once
    EXPECT_EQ(Bar(), "1 0.54");
}

TEST_F(Experience, AnIncreaseLevelsUpOnceAndWhatIsLeftOverWaitsForTheNext) {
    // The first level takes 100, so 250 is left over. The second takes 200, and one gain raises
    // one level at most, so the bar reads 250 / 200 = 1.25. The next gain makes 255, pays the 200
    // and leaves 55.
    Gain(350);
    EXPECT_EQ(Holder().currentLevel, 1);
    EXPECT_EQ(Holder().currentEXP, 250);
    RunFor(1.05);
    EXPECT_EQ(Bar(), "2 1.25");
    Gain(5);
    EXPECT_EQ(Holder().currentLevel, 2);
    EXPECT_EQ(Holder().currentEXP, 55);
    EXPECT_THAT(badges, testing::ElementsAre(1, 2));
}

TEST_F(Experience, TwentyDefaultKillsMakeOneLevel) {
    Spawn(R"(
- name: Slime
  behaviours: [EntityComponent: [PlayerEXPDropperComponent]])");
    Entity& slime = Find<EntityComponent>("Slime").ToEntity();
    Bus().OnSpawnedEntity(slime);
    auto& dropper = *slime.GetComponent<PlayerEXPDropperComponent>();
    // Twenty drops fill the first 100 exactly, at 5 each. Reaching the maximum is enough to level
    // up, and nothing is left over.
    for (int i = 0; i < 20; ++i) Bus().OnDropPlayerEXP(dropper);
    EXPECT_EQ(Holder().currentLevel, 1);
    EXPECT_EQ(Holder().currentEXP, 0);
}

// The first two fields are pasted into the save as text; the other two are what the holder must
// show after loading.
struct SavedEXP {
    std::string level, exp;
    int loadedLevel, loadedEXP;
};

class SavedExperience : public Experience, public testing::WithParamInterface<SavedEXP> {};

TEST_P(SavedExperience, LevelAndExperienceOutliveARestartAndAnEditedSaveNeitherGoesNegativeNorOverflows) {
    // 150 pays 100 for the first level and keeps 50, which is the record searched for below.
    Gain(150);
    RestartWithEditedSave([](std::string& save) {
        const auto at = save.find(R"("playerEXP":{"level":1,"exp":50})");
        ASSERT_NE(at, std::string::npos) << save;
        // 32 is the length of the text searched for, so the whole record is replaced, closing
        // brace included.
        save.replace(at, 32, fmt::format(R"("playerEXP":{{"level":{},"exp":{}}})", GetParam().level, GetParam().exp));
    });
    EXPECT_EQ(Holder().currentLevel, GetParam().loadedLevel);
    EXPECT_EQ(Holder().currentEXP, GetParam().loadedEXP);
    // In the last record the experience is already at the largest int, so a plain addition would
    // wrap to a negative number here.
    Gain(INT_MAX);
    EXPECT_GE(Holder().currentEXP, 0);
    EXPECT_GT(Holder().CurrentMaxEXP(), 0);
}

// An untouched record, one below zero that loads as 0 and 0, and one at the int limit, whose level
// is cut to MAX_LEVEL while its experience is kept.
INSTANTIATE_TEST_SUITE_P(Records, SavedExperience,
                         testing::Values(SavedEXP{"1", "50", 1, 50}, SavedEXP{"-3", "-7", 0, 0},
                                         SavedEXP{"2147483647", "2147483647", PlayerEXPHolderComponent::MAX_LEVEL,
                                                  2147483647}));

TEST_F(Experience, FlyingIconsBurstAlongTheirAnglesAndLandWithinTheirTime) {
    FlyingIconAnimator& icons = Find<FlyingIconAnimator>("Bar");
    icons.Play(40, nullptr, Vec2(100, 100), nullptr);
    EXPECT_EQ(Find("Bar").transform.ChildCount(), 2 + FlyingIconAnimator::MAX_COUNT);
    // A count of 0 adds no icon, and the ones in flight stay.
    icons.Play(0, nullptr, Vec2(0), nullptr);
    EXPECT_EQ(Find("Bar").transform.ChildCount(), 2 + FlyingIconAnimator::MAX_COUNT);
    RunFor(0.58);  // bursting still, and not yet flying
    // Children 0 and 1 are Level and Fill, so child 2 is the first icon.
    const Vec3 first = Find("Bar").transform.Child(2).Position();
    EXPECT_NEAR(first.y, 100, 1e-3);  // icon 0 bursts straight along +x
    EXPECT_GT(first.x, 100);
    RunFor(0.47);
    // 1.05 seconds have passed and some icons are still under way; at 1.35 seconds they must all
    // be gone.
    EXPECT_GT(Find("Bar").transform.ChildCount(), 2);
    RunFor(0.3);
    EXPECT_EQ(Find("Bar").transform.ChildCount(), 2);
}

}  // namespace
}  // namespace Testing
