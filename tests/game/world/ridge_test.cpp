// The Ridge in the shipped game, played through the pointer: the hero swings over the chasm on the rope, wakes the
// camp whose thieves break into the storehouse, pays for the boat at the harbour and sails to the snowy shore, home to
// the pier and out again, and stands on the shore again after a restart. A broken storehouse and a paid boat are as
// they were after a restart too.
#include "engine/device/preferences.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "framework/ecs/entity.h"
#include "framework/save/game_data.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/quests.h"
#include "game/flow/game_manager.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/maps.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"
#include "support/test_player.h"

namespace Testing {
namespace {

using namespace Kelvane;

class Ridge : public ShippedGame {
protected:
    Zentho::GameEvent& Bus() const { return *Find<GameManager>("GameManager").masterSystem->gameEvent; }

    /// Each line is drawn from the boat's side to the top of a pier post, sagging between them.
    void ExpectMoored() {
        ASSERT_TRUE(Find("Ridge/Harbour/Moorings").IsActiveSelf());
        for (const char* line : {"Bow", "Stern"}) {
            const std::string path = fmt::format("Ridge/Harbour/Moorings/{}", line);
            const MeshRenderer& renderer = Find<MeshRenderer>(path);
            ASSERT_NE(renderer.mesh, nullptr) << line;
            ASSERT_FALSE(renderer.mesh->indices.empty()) << line;
            const Vec3 boat = Find(path + "/Boat").transform.Position(),
                       post = Find(path + "/Post").transform.Position();
            const Vec3 middle = (boat + post) / 2.0f;
            float toBoat = 1e9f, toPost = 1e9f, toMiddle = 1e9f, heightAtMiddle = 0;
            for (const Vertex& vertex : renderer.mesh->vertices) {
                const Vec3 at = Find(path).transform.TransformPoint(vertex.position);
                toBoat = std::min(toBoat, glm::distance(at, boat));
                toPost = std::min(toPost, glm::distance(at, post));
                const float across = glm::distance(Vec2(at.x, at.z), Vec2(middle.x, middle.z));
                if (across < toMiddle) {
                    toMiddle = across;
                    heightAtMiddle = at.y;
                }
            }
            EXPECT_LT(toBoat, 0.15f) << line;
            EXPECT_LT(toPost, 0.15f) << line;
            EXPECT_LT(heightAtMiddle, middle.y - 0.15f) << line << " sags below the straight line";
        }
    }

    /// Over the gap to the Ridge, on the rope.
    void SwingAcross() {
        EXPECT_TRUE(ShippedGame::SwingAcross(Find<ValleyJumper>("Ridge/Gap/Jumper"), Vec3(39, 0, 62)))
            << "the rope carried the hero";
        ASSERT_GT(Hero().Position().x, 33) << "on the far rim";
        EXPECT_NEAR(Hero().Position().y, 0, 0.35f) << "standing on it";
    }

    bool WalkVia(const std::vector<Vec3>& points, double secondsEach = 8) {
        for (const Vec3& point : points) {
            if (!player.WalkTo(Hero(), point, 1.0f, secondsEach)) return false;
        }
        return true;
    }

    HealthComponent& Storehouse() const { return ComponentAt<HealthComponent>("Ridge/Storehouse"); }
    std::string CurrentGroup() const { return Find<GameManager>("GameManager").gameData->saveData.currentMapGroupID; }
};

TEST_F(Ridge, TheHeroSwingsOverTheGapLosesTheStorehouseToThievesAndSailsToTheSnowyShore) {
    SaveFromTheQuarry();
    StartGame();
    ArriveAtTheRidgesNearRim();
    SwingAcross();

    // Up the path past the storehouse, near enough to wake the camp, and back to the pier while the thieves make for
    // the storehouse rather than for the hero.
    int thieves = 0;
    Bus().OnSpawnedEntity.Add(
        [&](Zentho::Entity& entity) { thieves += entity.HasComponent<EnemyBrainComponent_Thief>(); });
    ASSERT_TRUE(WalkVia({{51, 0, 62}, {63, 0, 64}, {65, 0, 70}})) << "up to the camp";
    EXPECT_TRUE(ComponentAt<EnemySpawnerComponent>("Ridge/Camp").isSpawning) << "the hero woke it";
    ASSERT_TRUE(WalkVia({{67, 0, 56}, {75, 0, 49}})) << "down to the pier";
    ASSERT_TRUE(RunUntil([&] { return Storehouse().isDead; }, 60)) << "the thieves broke into the storehouse";
    EXPECT_GT(thieves, 0);
    EXPECT_TRUE(Find("Ridge/Storehouse/Wreck").IsActiveSelf());

    // The goods walked into the ring on the pier finish the boat, and the gangway opens. Lines moor the boat to the
    // pier's posts once it floats.
    EXPECT_FALSE(Find("Ridge/Harbour/Moorings").IsActiveSelf()) << "nothing to moor yet";
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Ridge/Harbour/PayIn").transform.Position(), 0.5f, 5));
    ASSERT_TRUE(RunUntil([&] { return Held("plank") == 0 && Held("stone") == 0; }, 8)) << "all paid in";
    EXPECT_TRUE(ComponentAt<BuildingBuilderComponent>("Ridge/Harbour").isBuilt);
    EXPECT_TRUE(Find("Ridge/Harbour/Board").IsActiveSelf());
    ExpectMoored();
    const auto& quests = ComponentAt<QuestComponent>("Quests").questRuntimes;
    const auto boatQuest = std::ranges::find(quests, "build_boat", [](const auto& held) { return held->quest->id; });
    ASSERT_NE(boatQuest, quests.end());
    EXPECT_EQ((*boatQuest)->currentCount, 1) << "counted though the chain is not there yet";

    // After a restart the storehouse is still a wreck and the boat still floats, on the far side of the gap, which
    // the rope crosses again.
    Restart();
    ArriveAtTheRidgesNearRim();
    EXPECT_TRUE(Storehouse().isDead) << "still broken";
    EXPECT_TRUE(Find("Ridge/Storehouse/Wreck").IsActiveSelf());
    EXPECT_TRUE(Find("Ridge/Harbour/Board").IsActiveSelf()) << "the boat still floats";
    ExpectMoored();
    SwingAcross();

    // Aboard, the game sails to the snowy shore, and is there again after the next restart.
    ASSERT_TRUE(WalkVia({{51, 0, 58}, {67, 0, 52}, {76, 0, 48}}));
    ASSERT_TRUE(player.WalkInto(Hero(), Find("Ridge/Harbour/Board").transform.Position(), 6)) << "boarded";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("shore") != nullptr; }, 5)) << "sailed";
    EXPECT_EQ(CurrentGroup(), "snowy_shore");

    // The boat home lands the hero on the pier it sailed from, with the Ridge in again; from there the
    // gangway sails back out.
    ASSERT_TRUE(RunUntil([this] { return LoadingScreenIsGone(); }, 3));
    ASSERT_TRUE(player.WalkInto(Hero(), Find("Shore/Boat").transform.Position(), 20)) << "aboard for home";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("ridge") != nullptr; }, 5)) << "home at the harbour";
    Step(30);
    EXPECT_EQ(CurrentGroup(), "green_island");
    EXPECT_LT(glm::distance(Hero().Position(), Find("Ridge/Harbour/Arrival").transform.Position()), 0.5f)
        << "stepped off on the pier, standing";
    EXPECT_EQ(Engine::Environment::Current(), &Find<Engine::Environment>("Ridge/Air")) << "the Ridge's air on the pier";
    ASSERT_TRUE(player.WalkInto(Hero(), Find("Ridge/Harbour/Board").transform.Position(), 6)) << "aboard again";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("shore") != nullptr; }, 5)) << "sailed again";
    Preferences::Get().WaitUntilWritten();
    EXPECT_THAT(ReadFile(SaveFolder() / "GameSave"),
                testing::HasSubstr(R"({"id":"first_snow","activeBranchesIDs":["snow"]})"))
        << "winter is asked for on the Landing as the boat sails";
    runtime->SetFocus(false);
    Preferences::Get().WaitUntilWritten();
    Boot();
    World::Get().LoadScene("base");
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("shore") != nullptr; }, 5)) << "started on the shore";
    EXPECT_FALSE(World::Get().FindScene("landing"));
    EXPECT_EQ(CurrentGroup(), "snowy_shore");
}

// A hero landed on the pier by the boat back has never passed the gap's near rim in this load: walking up to the far
// rim arms the jumper from that side, and the rope swings the hero back toward the Quarry.
TEST_F(Ridge, AHeroThatCameBackByBoatSwingsWestOverTheGap) {
    StartGame();
    ArriveAtTheRidgesNearRim();
    const Vec3 pier = Find("Ridge/Harbour/Arrival").transform.Position();
    Find<Rigidbody>("Hero").MovePosition(pier);
    Hero().SetPosition(pier);
    Step(5);
    ASSERT_TRUE(WalkVia({{67, 0, 52}, {51, 0, 60}, {43, 0, 62}}));
    EXPECT_TRUE(ShippedGame::SwingAcross(Find<ValleyJumper>("Ridge/Gap/Jumper"), Vec3(21, 0, 62)));
    EXPECT_LT(Hero().Position().x, 27) << "on the near rim";
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using QuarryToRidge = ShippedGame;

// From a new game, through the pointer alone: over the bridge, across the Quarry to its east opening, which brings the
// Ridge in, onto the rim and over the gap on the rope.
TEST_F(QuarryToRidge, TheQuarrysEastOpeningLeadsOntoTheRimAndTheRopeSwingsTheHeroOverToTheRidge) {
    StartGame();
    CrossBridge();
    if (HasFatalFailure()) return;
    // Past the camp that guards the opening, along the foot of the ridge.
    ASSERT_TRUE(WalkThrough({Vec3(1, 0, 58), Vec3(8, 0, 63), Vec3(13, 0, 62.5)})) << "across the Quarry";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("ridge") != nullptr; }, 2)) << "the Ridge comes in";
    Step(3);
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(18, 0, 62), 0.6f, 6)) << "onto the rim";
    EXPECT_TRUE(SwingAcross(Find<Kelvane::ValleyJumper>("Ridge/Gap/Jumper"), Vec3(39, 0, 62)));
    EXPECT_GT(Hero().Position().x, 33) << "on the far rim";
}

// The camera draws back while the hero is at the gap, on either rim and in the swing, and comes in again once the hero
// has walked off a rim: onto the Ridge, and, after swinging back, into the Quarry.
TEST_F(QuarryToRidge, TheCameraDrawsBackOverTheGapAndComesInAgainOffEitherRim) {
    SaveWithTheQuarryOpen();
    StartGame();
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    const CameraComponent& camera = ComponentAt<CameraComponent>("CameraRig");
    const auto drawnBack = [&] { return glm::length(camera.currentPosOffset) > glm::length(camera.posOffset) + 5; };
    const auto closeIn = [&] { return glm::distance(camera.currentPosOffset, camera.posOffset) < 0.5f; };
    ASSERT_TRUE(WalkThrough({Vec3(3, 0, 55), Vec3(13, 0, 61)})) << "to the Quarry's east opening";
    EXPECT_TRUE(closeIn()) << "the Quarry in the usual view";

    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(18, 0, 62), 0.6f, 6)) << "onto the near rim";
    EXPECT_TRUE(RunUntil(drawnBack, 6)) << "the view widens over the gap";
    const ValleyJumper& jumper = Find<ValleyJumper>("Ridge/Gap/Jumper");
    ASSERT_TRUE(SwingAcross(jumper, Vec3(39, 0, 62)));
    EXPECT_TRUE(drawnBack()) << "and stays wide on the far rim";

    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(52, 0, 62), 1.0f, 8)) << "onto the Ridge";
    EXPECT_TRUE(RunUntil(closeIn, 10)) << "the view closes in on the Ridge";

    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(40, 0, 62), 0.8f, 8)) << "back onto the far rim";
    EXPECT_TRUE(RunUntil(drawnBack, 6));
    ASSERT_TRUE(SwingAcross(jumper, Vec3(21, 0, 62)));
    ASSERT_TRUE(WalkThrough({Vec3(13, 0, 61.5), Vec3(6, 0, 57)})) << "back into the Quarry";
    EXPECT_TRUE(RunUntil(closeIn, 10)) << "the view closes in on the Quarry";
}

}  // namespace
}  // namespace Testing
