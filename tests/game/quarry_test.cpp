// The Quarry played through the pointer from a new game: pay the bridge on the Landing, walk over, break stone, put up
// the sparring post and buy the close weapon's training, which opens the iron gate; mine iron behind it, build the
// forge and forge ammunition; then find the bridge paid and the Quarry loaded again after the process starts anew.
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/economy/progression/upgrades.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

class Quarry : public ShippedGame {
protected:
    bool IsBuilt(std::string_view site) const { return ComponentAt<BuildingBuilderComponent>(site).isBuilt; }
    int MeleeLevel() const { return HeroComponent<UpgradeHolderComponent>().upgrades.at(1)->level; }
    bool GateIsBarred() const { return Find("Quarry/IronGate/Bars").IsActiveSelf(); }

    /// Stands in a ring until the condition holds.
    bool PayAt(std::string_view ring, const std::function<bool()>& done, double seconds = 20) {
        return player.WalkTo(Hero(), Find(ring).transform.Position(), 0.4f, 12) && RunUntil(done, seconds);
    }

    /// Puts up the sparring post and buys the close weapon's first level with a tap on the panel's button.
    void TrainMelee() {
        GatherUntil(0, 4);
        ASSERT_TRUE(PayAt("Quarry/MeleePost/PayIn", [this] { return IsBuilt("Quarry/MeleePost"); }));
        GatherUntil(0, 15);
        ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/MeleePost/Station").transform.Position(), 0.4f, 12));
        RunFor(0.5);
        const auto& station = ComponentAt<UpgradeDotPoleShowerComponent>("Quarry/MeleePost");
        ASSERT_NE(station.currentDotPole.Get(), nullptr) << "the panel is open";
        const auto& button = *station.currentDotPole->upgradeButton->Object().GetBehaviour<RectTransform>();
        player.Tap(Vec2(button.WorldPoint(button.LocalRect().Center())));
        EXPECT_EQ(MeleeLevel(), 1) << "bought by the tap";
    }
};

TEST_F(Quarry, TheHeroPaysTheBridgeMinesStoneAndIronBehindTheGateForgesAmmunitionAndFindsItAllAfterARestart) {
    StartGame();
    EXPECT_EQ(World::Get().FindScene("quarry"), nullptr) << "across an unpaid bridge";
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(Hero().Position().z, 46) << "on the Quarry's shore";

    EXPECT_TRUE(GateIsBarred());
    TrainMelee();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 62.5), Vec3(-3, 0, 67.5)})) << "through the gate that the training opened";
    EXPECT_FALSE(GateIsBarred());

    for (int round = 0; round < 6 && Held("iron") < 3; ++round) {
        FellNearest("iron");
        CollectPickups();
    }
    ASSERT_GE(Held("iron"), 3) << "iron from the pit";
    GatherUntil(5, 0);
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 67.5), Vec3(-3, 0, 62.5)})) << "back through the gate";
    GatherUntil(5, 10);
    const int iron = Held("iron");
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 53), Vec3(-4.5, 0, 51)}));
    ASSERT_TRUE(PayAt("Quarry/Forge/PayIn", [this] { return IsBuilt("Quarry/Forge"); })) << "the forge stands";
    ASSERT_TRUE(RunUntil([this] { return Held("ammunition") >= 3; }, 20)) << "iron forged at the same ring";
    EXPECT_LT(Held("iron"), iron);
    const int ammunition = Held("ammunition");

    Restart();
    EXPECT_TRUE(IsBuilt("Landing/Bridge"));
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("quarry") != nullptr; }, 1))
        << "a paid bridge brings the Quarry in again";
    Step(2);
    EXPECT_TRUE(IsBuilt("Quarry/MeleePost"));
    EXPECT_TRUE(IsBuilt("Quarry/Forge"));
    EXPECT_EQ(MeleeLevel(), 1);
    EXPECT_FALSE(Find("Landing/Bridge/Bar").IsActiveSelf()) << "the way over stays open";
    EXPECT_GE(Held("ammunition"), ammunition);
    CrossBridge();
    RunFor(0.5);
    EXPECT_GT(Hero().Position().z, 46) << "walked over again";
}

}  // namespace
}  // namespace Testing
