// The snowy shore played through the pointer alone, from a save in which the hero has just come ashore by the
// harbour's boat, which asked for winter on the Landing as it sailed (the Ridge's tests board it): the hero fells the
// firs and breaks the boulders, knocks down the brutes' camp, raises the beacon, which ends the chain, and sails home
// to a snowed-in Landing. Each of these is found again after the process starts anew; the camp is pitched again.
#include <nlohmann/json.hpp>

#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/quests.h"
#include "game/world/interface/tutorial_arrow.h"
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
    /// The kind of resource object that the guide arrow points at once it has been refreshed; empty if it is hidden.
    std::string ArrowPointsAt() {
        RunFor(2.1);
        const Transform* target = Find<TutorialArrow>("GuideArrow").Target();
        if (!target) return "";
        const auto* entity = target->Object().GetBehaviour<Zentho::EntityComponent>();
        const auto* resObj = entity && entity->owner ? entity->owner->GetComponent<ResObjComponent>() : nullptr;
        return resObj ? resObj->id->id : "?";
    }
};

TEST_F(SnowyShore, TheHeroHarvestsClearsACampLightsTheBeaconAndSailsHomeToWinterOnTheLanding) {
    UseSave(TestSaves() / "snowy_shore.json");
    StartGame("shore");
    EXPECT_EQ(Find("CameraRig/MainCamera/Environment").transform.ChildCount(), 1) << "snow falls before the camera";
    EXPECT_TRUE(RunUntil([this] { return Quests().currentQuestIndex >= 0 && Quest("shore_firs").isSetupped; }, 6))
        << "the chain goes on here";

    // Firs and boulders here take longer and give more than the green island's. The card asks for firs first, then
    // boulders, then the beacon, and the arrow points at what each counts.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(0, 0, 5), 0.5f, 5)) << "up the path from the jetty";
    EXPECT_EQ(ArrowPointsAt(), "fir");
    const int woodBefore = Held("wood");
    FellNearest("fir");
    CollectPickups();
    EXPECT_GE(Held("wood") - woodBefore, 6) << "a snowy fir gives a heap of logs";
    for (int fir = 1; fir < 4; ++fir) {
        FellNearest("fir");
        CollectPickups();
    }
    ASSERT_TRUE(RunUntil([this] { return Quest("shore_firs").isRewardApplied; }, 6));
    ASSERT_TRUE(RunUntil([this] { return Quest("shore_stone").isSetupped; }, 4));
    EXPECT_EQ(ArrowPointsAt(), "frozen_boulder");
    for (int boulder = 0; boulder < 4; ++boulder) {
        FellNearest("frozen_boulder");
        CollectPickups();
    }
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

    // Some minutes later, with the hero down by the jetty, the brutes' camp is pitched again, and it gives up two more
    // pieces of a map when it falls once more: pieces lost or left lying can always be earned again.
    RunFor(250);
    EXPECT_FALSE(ComponentAt<HealthComponent>("Shore/BruteCamp").isDead) << "pitched again";
    EXPECT_FALSE(Find("Shore/BruteCamp/Wreck").IsActiveSelf());
    EXPECT_TRUE(Find("Shore/BruteCamp/Model").IsActiveSelf());
    EXPECT_TRUE(ComponentAt<EnemySpawnerComponent>("Shore/BruteCamp").isActive);
    const int pieces = Held("dungeon_map");
    KnockDownCamp("Shore/BruteCamp", "shore");
    ASSERT_TRUE(ComponentAt<HealthComponent>("Shore/BruteCamp").isDead);
    CollectPickups();
    EXPECT_GE(Held("dungeon_map"), pieces + 2);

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

TEST_F(SnowyShore, LightingTheBeaconBringsBackAtOnceTheFirsFelledRoundTheHeadland) {
    auto save = nlohmann::ordered_json::parse(ReadFile(TestSaves() / "snowy_shore.json"));
    save["gameSaveData"]["res"] = {{{"id", "wood"}, {"count", 30}}, {{"id", "stone"}, {"count", 30}}};
    WriteSave(save.dump());
    StartGame("shore");

    HealthComponent& west = ComponentAt<HealthComponent>("Shore/Trees/Headland/West");
    HealthComponent& east = ComponentAt<HealthComponent>("Shore/Trees/Headland/East");
    ASSERT_TRUE(WalkThrough({Vec3(0, 0, 5), Vec3(1, 0, 18), Vec3(-4, 0, 28), Vec3(-6.5f, 0, 27.8f)}, 0.5f))
        << "up the path to the headland, clear of the brutes' camp";
    FellNearest("fir");
    ASSERT_TRUE(west.isDead) << "the headland's west fir is down";
    ASSERT_FALSE(east.isDead);
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Shore/Beacon/PayIn").transform.Position(), 0.4f, 15));
    ASSERT_TRUE(RunUntil([this] { return IsBuilt("Shore/Beacon"); }, 20)) << "the beacon rises";
    EXPECT_TRUE(RunUntil([&] { return !west.isDead; }, 0.1)) << "and the fir stands again with it";
    EXPECT_FALSE(east.isDead);
    EXPECT_TRUE(RunUntil([&] { return Find("Shore/Trees/Headland/West/Model").IsActiveSelf(); }, 3));
}

// The giants' camp with no more than the chain has paid for by now, the rope's and the close weapon's first levels:
// a minute or two of standing before the tent with the finger down brings it down, a fall at most on the way.
TEST_F(SnowyShore, TheGiantsCampFallsInAMinuteOrTwoToTheRopeAndCloseWeaponThatTheChainHasBought) {
    auto save = nlohmann::ordered_json::parse(ReadFile(TestSaves() / "snowy_shore.json"));
    for (auto& upgrade : save["gameSaveData"]["upgrades"]) upgrade["level"] = 1;
    WriteSave(save.dump());
    StartGame("shore");
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(0, 0, 5), 0.5f, 5)) << "up the path from the jetty";
    ASSERT_TRUE(WalkThrough({Vec3(6, 0, 12), Vec3(8, 0, 20)}, 0.8f)) << "up the east side, clear of the brutes' camp";
    EXPECT_FALSE(ComponentAt<EnemySpawnerComponent>("Shore/BruteCamp").isSpawning);
    const double fightStart = Clock();
    KnockDownCamp("Shore/GiantCamp", "shore");
    ASSERT_TRUE(ComponentAt<HealthComponent>("Shore/GiantCamp").isDead);
    const double fight = Clock() - fightStart;
    std::cout << fmt::format("The giants' camp took {:.0f} s and {} falls.\n", fight, falls);
    EXPECT_LT(fight, 120);
    EXPECT_LE(falls, 1);
}

}  // namespace
}  // namespace Testing
