/*
 * Checks how the game picks its map group, loads maps, reloads and saves. The tests send requests
 * over the bus and then look at the loaded scenes, the current group, the messages raised or the
 * save on disk. A reload replaces the game manager, so the manager and its bus are looked up anew
 * after it.
 */
#include "framework/ecs/entity.h"
#include "framework/save/game_data.h"
#include "framework/systems/event_invoker.h"
#include "game/flow/interscene.h"
#include "game/world/maps.h"
#include "game/world/pop_up_parameters.h"
#include "game_flow_test.h"

namespace Testing {
namespace {

using Kelvane::GameManager;
using testing::HasSubstr;
using Zentho::DelayedEvent;

class GameManagerTest : public GameFlowTest {
protected:
    // The entity component has an owner once its entity has been brought into play, so finding the
    // object alone is not enough.
    bool IsAnnounced(std::string_view path) const {
        const auto* entityComponent = Find(path).GetBehaviour<Zentho::EntityComponent>();
        return entityComponent && entityComponent->owner;
    }

    std::string CurrentGroup() const { return Manager().gameData->saveData.currentMapGroupID; }

    /// Asks for a reload the way the game does, and runs until the new base scene has started.
    void ReloadInto(const std::string& groupID) {
        Bus().OnSetCurrentMapGroupID(groupID);
        // This reference turns empty when the old manager goes. Looking at it first keeps the wait
        // from ending on the manager that is being replaced.
        const Ref<GameManager> before = &Manager();
        Bus().OnReloadGame();
        ASSERT_TRUE(RunUntil([&] { return !before && Manager().masterSystem; }));
        Step(2);
    }
};

TEST_F(GameManagerTest, AFreshGameStartsInTheFirstGroupAndLoadsOnlyItsFirstMap) {
    StartGame();
    EXPECT_EQ(CurrentGroup(), "island");
    EXPECT_TRUE(IsLoaded("landing"));
    EXPECT_FALSE(IsLoaded("quarry"));
    EXPECT_TRUE(IsAnnounced("Player"));
    EXPECT_TRUE(IsAnnounced("landingThing"));
    EXPECT_EQ(&World::Get().ActiveScene(), Manager().Object().GetScene());
}

TEST_F(GameManagerTest, AMapAskedForTwiceInOneFrameLoadsOnceAndIsAnnouncedInTheNextFrame) {
    StartGame();
    std::vector<std::string> activeWhileAnnounced;
    // Notes the active scene at the moment of the announcement, since the base scene is active
    // again by the time the step ends.
    Bus().OnSpawnedEntity.Add(
        [&](Zentho::Entity&) { activeWhileAnnounced.push_back(World::Get().ActiveScene().name); });
    Bus().OnLoadMapAdditive(&MapNamed("quarry"));
    Bus().OnLoadMapAdditive(&MapNamed("quarry"));
    EXPECT_EQ(std::ranges::count(World::Get().Scenes(), "quarry", [](const auto& scene) { return scene->name; }), 1);

    EXPECT_THROW(Find("quarryThing"), std::runtime_error) << "its objects exist by the next frame";
    Step();
    EXPECT_TRUE(IsAnnounced("quarryThing"));
    EXPECT_EQ(activeWhileAnnounced, std::vector<std::string>{"quarry"}) << "what its entities make belongs to the map";
    EXPECT_EQ(&World::Get().ActiveScene(), Manager().Object().GetScene());
    const std::vector<Kelvane::Map*> loaded = Bus().GetLoadedMaps();
    EXPECT_EQ(loaded, (std::vector<Kelvane::Map*>{&MapNamed("landing"), &MapNamed("quarry")}));
}

TEST_F(GameManagerTest, AReloadAskedForFromInsideATimerSavesAndStartsTheGameAfresh) {
    StartGame();
    // The reload comes from a timer of the very game it ends. The callback holds the fixture and
    // not the manager, so it looks up the bus when it runs.
    Bus().OnDelayInvoke(std::make_shared<DelayedEvent>(0.5f, [this] {
        Bus().OnSetCurrentMapGroupID("snow");
        Bus().OnReloadGame();
    }));
    const Ref<GameManager> before = &Manager();
    ASSERT_TRUE(RunUntil([&] { return !before && IsLoaded("shore"); }, 2));
    EXPECT_THAT(StoredSave(), HasSubstr(R"("currentMapGroupID":"snow")"));
    EXPECT_FALSE(IsLoaded("landing"));
}

TEST_F(GameManagerTest, LeavingADungeonReturnsThePlayerToWhereItWentInWithTheMapsItHadLoaded) {
    StartGame();
    Bus().OnLoadMapAdditive(&MapNamed("quarry"));
    Step(2);
    // The position and the quarry loaded above are what a plain start on the island would not
    // give, so finding both again proves that they were remembered.
    Bus().OnSetIntersceneMidLoad(Vec3(5, 0, 7));

    ReloadInto("cave");
    EXPECT_TRUE(IsLoaded("cave"));
    EXPECT_FALSE(IsLoaded("landing"));
    EXPECT_EQ(CurrentGroup(), "cave") << "a dungeon stays current across a reload";
    EXPECT_TRUE(Bus().GetLoadedMaps().empty()) << "a map without a group is never reported";

    ReloadInto("island");
    EXPECT_TRUE(IsLoaded("landing"));
    EXPECT_TRUE(IsLoaded("quarry"));
    EXPECT_EQ(Find("Player").transform.Position(), Vec3(5, 0, 7));
}

TEST_F(GameManagerTest, ARestartOfTheProcessInsideADungeonStartsInTheFirstGroup) {
    StartGame();
    ReloadInto("cave");
    runtime->SetFocus(false);
    EXPECT_THAT(StoredSave(), HasSubstr(R"("currentMapGroupID":"cave")"));

    // A reload keeps the cave current, but a fresh start must not, even though the save names it.
    StartGame();
    EXPECT_EQ(CurrentGroup(), "island");
    EXPECT_TRUE(IsLoaded("landing"));
}

TEST_F(GameManagerTest, TheAutoSaveFiresOnceTheCountdownDropsBelowZeroAndFocusLossSavesAtOnce) {
    StartGame();
    // The countdown runs out at about ten seconds: nothing is on disk at 9.9 s, and a save is
    // there at 10.1 s.
    RunFor(9.9);
    EXPECT_EQ(StoredSave(), "");
    RunFor(0.2);
    EXPECT_NE(StoredSave(), "");

    // Removed so that the file found next has to come from losing focus.
    std::filesystem::remove(SaveFolder() / "GameSave");
    runtime->SetFocus(false);
    EXPECT_NE(StoredSave(), "");
    EXPECT_EQ(Manager().autoSaveCooldown, GameManager::AUTO_SAVE_EVERY);
}

TEST_F(GameManagerTest, AfterDyingTheMessageShowsOneSecondAfterTheRestartAndOnlyOnce) {
    StartGame();
    Bus().OnSetIntersceneIsDeadRecently();
    ReloadInto("island");
    int shown = 0;
    Bus().OnSpawnPopUpPanel_Message.Add([&](const Kelvane::PopUpParameter_Special& message) {
        EXPECT_EQ(message.Text, "Ouch");
        ++shown;
    });
    RunFor(0.8);
    EXPECT_EQ(shown, 0);
    RunFor(0.4);
    EXPECT_EQ(shown, 1);

    ReloadInto("island");
    // The handler is added again on the bus of the reloaded game. A repeated message would raise
    // shown to 2.
    Bus().OnSpawnPopUpPanel_Message.Add([&](const auto&) { ++shown; });
    RunFor(2);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Testing
