// The snowy shore played through the pointer alone, from a save in which the hero has just come ashore by the
// harbour's boat, which asked for winter on the Landing as it sailed (the Ridge's tests board it): the hero fells the
// firs and breaks the boulders, knocks down the brutes' camp, raises the beacon, which ends the chain, and sails home
// to a snowed-in Landing. Each of these is found again after the process starts anew.
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/quests.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Kelvane;

class SnowyShore : public ShippedGame {
protected:
    QuestComponent& Quests() const { return ComponentAt<QuestComponent>("Quests"); }
    const QuestComponent::QuestRuntime& Quest(const std::string& id) const {
        for (const auto& held : Quests().questRuntimes) {
            if (held->quest->id == id) return *held;
        }
        throw std::runtime_error("no quest " + id);
    }
    bool IsBuilt(std::string_view site) const { return ComponentAt<BuildingBuilderComponent>(site).isBuilt; }
};

TEST_F(SnowyShore, TheHeroHarvestsClearsACampLightsTheBeaconAndSailsHomeToWinterOnTheLanding) {
    UseSave(TestSaves() / "snowy_shore.json");
    StartGame("shore");
    EXPECT_EQ(Find("CameraRig/MainCamera/Environment").transform.ChildCount(), 1) << "snow falls before the camera";
    EXPECT_TRUE(RunUntil([this] { return Quests().currentQuestIndex >= 0 && Quest("shore_firs").isSetupped; }, 6))
        << "the chain goes on here";

    // Firs and boulders here take longer and give more than the green island's. The card asks for firs first, then
    // stone, then the beacon.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(0, 0, 5), 0.5f, 5)) << "up the path from the jetty";
    const int woodBefore = Held("wood");
    FellNearest("tree");
    CollectPickups();
    EXPECT_GE(Held("wood") - woodBefore, 6) << "a snowy fir gives a heap of logs";
    GatherUntil(30, 0);
    ASSERT_TRUE(RunUntil([this] { return Quest("shore_firs").isRewardApplied; }, 6));
    GatherUntil(30, 30);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(RunUntil([this] { return Quest("shore_stone").isRewardApplied; }, 6));

    KnockDownCamp("Shore/BruteCamp", "shore");
    ASSERT_TRUE(ComponentAt<HealthComponent>("Shore/BruteCamp").isDead) << "after " << falls << " falls";
    EXPECT_TRUE(Find("Shore/BruteCamp/Wreck").IsActiveSelf());
    EXPECT_FALSE(ComponentAt<EnemySpawnerComponent>("Shore/BruteCamp").isActive);

    // A fall on the way costs what was carried, so gather again if need be, and pay it into the beacon's ring.
    GatherUntil(30, 30);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Shore/Beacon/PayIn").transform.Position(), 0.4f, 15)) << "to the headland";
    ASSERT_TRUE(RunUntil([this] { return IsBuilt("Shore/Beacon"); }, 20)) << "the beacon rises";
    EXPECT_TRUE(Find("Shore/Beacon/Built").IsActiveSelf());
    ASSERT_TRUE(RunUntil([this] { return Quest("build_beacon").isRewardApplied; }, 8));
    ASSERT_TRUE(RunUntil([this] { return Quests().currentQuestIndex == -1; }, 6)) << "the chain is done";
    EXPECT_NE(Quests().currentQuestEndgameRuntime, nullptr) << "the endless quests follow";
    std::cout << fmt::format("The shore took {:.0f} s of play and {} falls.\n", Clock(), falls);

    Restart("shore");
    EXPECT_TRUE(IsBuilt("Shore/Beacon")) << "still burning after a restart";
    EXPECT_TRUE(ComponentAt<HealthComponent>("Shore/BruteCamp").isDead);
    EXPECT_TRUE(RunUntil([this] { return Quests().currentQuestIndex == -1; }, 6)) << "the chain stays done";

    // Home by the boat on the jetty: the switch saves and reloads into the green island.
    ASSERT_TRUE(player.WalkInto(Hero(), Find("Shore/Boat").transform.Position(), 20)) << "aboard";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
    EXPECT_EQ(World::Get().FindScene("shore"), nullptr);
    Step(3);
    EXPECT_EQ(Find("CameraRig/MainCamera/Environment").transform.ChildCount(), 0) << "and none on the green island";
    // The snow lies with the harbour that asked for it.
    BringInTheRidge();
    EXPECT_TRUE(Find("FirstSnow/Snow").IsActiveSelf()) << "winter came while the hero was away";
    EXPECT_TRUE(IsBuilt("Landing/Hut")) << "the island as the hero left it";

    Restart();
    BringInTheRidge();
    EXPECT_TRUE(Find("FirstSnow/Snow").IsActiveSelf());
    EXPECT_TRUE(RunUntil([this] { return Quests().currentQuestIndex == -1; }, 6)) << "the chain stays done";
}

}  // namespace
}  // namespace Testing
