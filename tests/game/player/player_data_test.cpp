// Play time, deaths and the first-run tutorial, carried through the save across restarts.
#include "game/player/player_data.h"

#include <climits>

#include "framework/save/game_data.h"
#include "game/player/player_tutorial.h"
#include "walk_world.h"

namespace Testing {
namespace {

using Kelvane::PlayerDataComponent;
using Kelvane::PlayerTutorialComponent;

// Runs the whole game through play, save and restart to check what the player's record keeps.
// Restart writes the save and starts the game anew, so a value read from Data() afterwards has
// come through the save, while Saved() shows the stored record itself. The tutorial scene added to
// the base world has an active dialogue and an inactive hint, the state from which a first run
// begins.
class PlayData : public WalkWorld {
protected:
    std::string MoreOfTheBase() const override {
        return R"(
- name: Tutorial
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [PlayerTutorialComponent: {firstDialogueCanvas: Dialogue, swipeToMoveCanvas: Hint}]
  children:
    - {name: Dialogue}
    - {name: Hint, active: false, behaviours: [SwipeToMoveCanvas]})";
    }

    PlayerDataComponent& Data() const { return HeroComponent<PlayerDataComponent>(); }
    Zentho::GameData::SaveData& Saved() const { return Manager().gameData->saveData; }
    void Restart() {
        Manager().SaveGameData();
        StartGame();
    }
};

TEST_F(PlayData, PlayTimeIsSavedInWholeSecondsAndResumesFromThem) {
    StartGame();
    Data().playTime = 59.9f;
    Restart();
    // The fraction is dropped, not rounded: 59.9 becomes 59, where rounding would give 60.
    EXPECT_EQ(Saved().player.playTime, 59);
    EXPECT_FLOAT_EQ(Data().playTime, 59 + 3 * FRAME) << "counted on from the saved seconds";
}

TEST_F(PlayData, ADeathIsCountedIntoTheSaveAtOnceAndSurvivesARestart) {
    StartGame();
    Data().diedCount = 4;
    Bus().OnAddPlayerDiedCount();
    // Read before Restart, so the 5 comes from the event alone and not from a later SaveGameData.
    EXPECT_EQ(Saved().player.diedCount, 5);
    Restart();
    EXPECT_EQ(Data().diedCount, 5);
}

TEST_F(PlayData, CountsThatASaveCanMakeHugeSaturate) {
    StartGame();
    // One more death would overflow a signed int, and 1e12 seconds does not fit one, so both must
    // be clamped before they are stored.
    Data().diedCount = INT_MAX;
    Data().playTime = 1e12f;
    Bus().OnAddPlayerDiedCount();
    Manager().SaveGameData();
    EXPECT_EQ(Saved().player.diedCount, INT_MAX);
    EXPECT_EQ(Saved().player.playTime, INT_MAX);
}

TEST_F(PlayData, TheTutorialEndsAtTheFirstMoveAfterTheHintHasShownAndStaysEnded) {
    StartGame();
    SceneObject& dialogue = Find("Tutorial/Dialogue");
    // A Ref, because the hint is destroyed while the test still holds it; a plain reference would
    // dangle at the check that it is gone.
    const Ref<SceneObject> hint = &Find("Tutorial/Hint");
    EXPECT_TRUE(dialogue.IsActiveSelf());
    player.Tap(TestPlayer::ScreenCentre());
    EXPECT_FALSE(hint->IsActiveSelf()) << "too early for the hint, and for ending the tutorial";

    RunFor(Kelvane::PlayerTutorialSystem::HINT_DELAY);
    ASSERT_TRUE(hint->IsActiveSelf());
    player.Tap(TestPlayer::ScreenCentre());
    EXPECT_FALSE(dialogue.IsActiveSelf());
    RunFor(2.1);
    EXPECT_FALSE(hint) << "faded out and gone";

    Restart();
    EXPECT_TRUE(Saved().tutorial.hasSwipedToMove);
    EXPECT_FALSE(Find("Tutorial/Dialogue").IsActiveSelf());
    RunFor(Kelvane::PlayerTutorialSystem::HINT_DELAY + 0.5);
    EXPECT_FALSE(Find("Tutorial/Hint").IsActiveSelf());
}

}  // namespace
}  // namespace Testing
