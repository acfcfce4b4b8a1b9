// A run through the first dungeon in the shipped game, by the pointer alone: four map pieces open the way in, the
// hero walks in and out, and the island takes it back as a finished dungeon leaves it.
#include "engine/ui/label.h"
#include "framework/save/game_data.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/invokers/map_invokers.h"
#include "game/shipped_game_test.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/dungeons/dungeon_map_panel.h"
#include "game/world/interface/scale_bounce_animation.h"
#include "game/world/maps.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A player who has collected four pieces of a dungeon's map.
constexpr const char* FOUR_MAPS = R"({"gameSaveData":{"res":[{"id":"dungeon_map","count":4}]}})";

class DungeonRun : public ShippedGameTest {
protected:
    DungeonEntranceSpawnerComponent& Gates() const {
        return *Find<Zentho::EntityComponent>("Landing/DungeonGates")
                    .owner->GetComponent<DungeonEntranceSpawnerComponent>();
    }
    Zentho::Entity* OpenGate() const {
        const auto& open = Gates().currentDungeonPos;
        return open ? open->Entity.Get() : nullptr;
    }
    int Maps() const {
        return Bus().GetCollectorResCount(HeroComponent<ResCollectorComponent>(),
                                          &Content::Get().Load<ResItem>("res_items/dungeon_map"));
    }
    GameData::SaveData& Save() const { return Content::Get().Load<GameData>("game_data").saveData; }
    bool HasRecordOf(const std::string& group) const {
        return std::ranges::any_of(Save().mapGroups, [&](const auto& record) { return record->id == group; });
    }
    bool InCrypt() const { return World::Get().FindScene("crypt") && !World::Get().FindScene("landing"); }

    /// Opens the panel through its button and waits for the way in to open; true once it stands.
    bool OpenTheWayIn() {
        TapOn("DungeonMap/Open");
        return RunUntil([&] { return OpenGate() != nullptr; }, 3);
    }
    /// Walks into the open gate's mouth and waits for the dungeon.
    bool WalkIntoTheGate() {
        return player.WalkInto(Hero(), OpenGate()->transform->Position(), 12) && RunUntil([&] { return InCrypt(); }, 3);
    }
};

TEST_F(DungeonRun, FourMapsOpenAGateThatLeadsIntoTheDungeonAndOutAgainToWhereTheHeroWent) {
    WriteSave(FOUR_MAPS);
    StartGame();
    EXPECT_EQ(Find<Label>("DungeonMap/Open/Count").text, "4/4");
    EXPECT_TRUE(Find("DungeonMap/Open/Badge").IsActiveSelf());

    ASSERT_TRUE(OpenTheWayIn());
    const Ref<Zentho::Entity> gate = OpenGate();
    EXPECT_EQ(gate->sceneObject->GetBehaviour<GEInvoker_SetCurrentMapGroupID>()->Map()->id, "crypt");
    CameraComponent& camera = *Find<Zentho::EntityComponent>("CameraRig").owner->GetComponent<CameraComponent>();
    EXPECT_EQ(camera.target.Get(), gate->transform) << "the camera shows the new gate";
    EXPECT_TRUE(RunUntil([&] { return camera.target.Get() == &Hero(); }, 4)) << "and comes back to the hero";
    const Vec3 returnPoint = Find<GEInvoker_SetIntersceneMidLoad>(std::string(gate->sceneObject->name) + "/ReturnPoint")
                                 .playerSpawnPos->Position();

    ASSERT_TRUE(WalkIntoTheGate());
    ASSERT_TRUE(LoadingScreenIsGone());
    EXPECT_EQ(Save().currentMapGroupID, "crypt");
    EXPECT_FALSE(Find("DungeonMap/Open").IsActiveSelf()) << "no map panel inside a dungeon";

    ASSERT_TRUE(player.WalkInto(Hero(), Find("Crypt/Exit").transform.Position(), 15)) << "down the hall";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 3));
    ASSERT_TRUE(LoadingScreenIsGone());
    EXPECT_EQ(Save().currentMapGroupID, "green_island");
    EXPECT_LT(glm::distance(Flat(Hero().Position()), Flat(returnPoint)), 0.5f) << "back where the hero went in";
    EXPECT_EQ(Maps(), 0) << "the maps are spent";
    EXPECT_FALSE(HasRecordOf("crypt")) << "the dungeon starts afresh next time";

    ASSERT_NE(Gates().lastSpawnPos, nullptr);
    const Ref<Zentho::Entity> shown = Gates().lastSpawnPos->Entity;
    ASSERT_TRUE(shown) << "the finished dungeon's gate is shown once more";
    EXPECT_EQ(OpenGate(), nullptr);
    EXPECT_EQ(Gates().lastDungeonID, "crypt");
    const Transform& model = *shown->sceneObject->GetBehaviour<ScaleBounceAnimation>()->target;
    EXPECT_TRUE(RunUntil([&] { return model.LocalScale().x < 0.9f; }, 2)) << "and shrinks away";
    EXPECT_TRUE(RunUntil([&] { return !shown || !shown->sceneObject->IsActiveInHierarchy(); }, 2));
}

TEST_F(DungeonRun, QuittingInsideADungeonStartsAgainOnTheFirstIsland) {
    WriteSave(FOUR_MAPS);
    StartGame();
    ASSERT_TRUE(OpenTheWayIn());
    RunFor(4);
    ASSERT_TRUE(WalkIntoTheGate());
    Step(5);

    runtime->SetFocus(false);
    StartGame();
    EXPECT_EQ(Save().currentMapGroupID, "green_island");
    EXPECT_FALSE(World::Get().FindScene("crypt"));
    EXPECT_EQ(Maps(), 4) << "an unfinished dungeon spends nothing";
}

}  // namespace
}  // namespace Testing
