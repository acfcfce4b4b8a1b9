// The Quarry played through the pointer from a new game: pay the bridge on the Landing, walk over, break stone, put up
// the sparring post and buy the close weapon's training, which opens the iron gate; mine iron behind it, build the
// forge and forge ammunition, and buy coins at the treasury with wood; then find the bridge paid and the Quarry loaded
// again after the process starts anew.
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/progression/upgrades.h"
#include "game/player/swing/swing.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

class Quarry : public ShippedGame {
protected:
    int MeleeLevel() const { return HeroComponent<UpgradeHolderComponent>().upgrades.at(1)->level; }
    bool GateIsBarred() const { return Find("Quarry/IronGate/Bars").IsActiveSelf(); }
};

TEST_F(Quarry, TheHeroPaysTheBridgeMinesStoneAndIronBehindTheGateForgesAmmunitionAndFindsItAllAfterARestart) {
    StartGame();
    EXPECT_EQ(World::Get().FindScene("quarry"), nullptr) << "across an unpaid bridge";
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(Hero().Position().z, 46) << "on the Quarry's shore";

    // The gate holds until the training is bought.
    player.WalkTo(Hero(), Vec3(-3, 0, 67.5), 0.6f, 6);
    EXPECT_LT(Hero().Position().z, 65) << "barred";
    EXPECT_TRUE(GateIsBarred());
    const auto treasuryShows = [this] {
        return ComponentAt<ResTransactorComponent>("Quarry/Treasury").isDetectable &&
               Find("Quarry/Treasury/PayIn/Circle").IsActiveSelf();
    };
    EXPECT_FALSE(treasuryShows()) << "the treasury's ring waits behind the bars";
    TrainMelee();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(MeleeLevel(), 1) << "bought by the tap";
    MineIron(3);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(GateIsBarred());
    EXPECT_TRUE(treasuryShows()) << "and shows as they lift";
    EXPECT_GE(Held("iron"), 3) << "iron from the pit";

    BuildForge();
    ASSERT_FALSE(HasFailure());
    const int iron = Held("iron");
    ForgeAmmunition(3);
    ASSERT_FALSE(HasFailure());
    EXPECT_LT(Held("iron"), iron) << "the forge took iron";
    const int ammunition = Held("ammunition");

    // The treasury in the pit sells a strike at its chest for each log walked into its ring, and coins fall out. The
    // logs come from the pit's own trees.
    GoThroughIronGate(true);
    GatherUntil(6, 0);
    const int coins = Held("coin");
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/Treasury/PayIn").transform.Position(), 0.4f, 12));
    ASSERT_TRUE(RunUntil([this] { return Held("wood") == 0; }, 15)) << "every log paid in";
    // Where the walk into the ring ends depends on the way in; the hero steps up to the chest as to a rock.
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/Treasury/Chest").transform.Position(), 2.2f, 4)) << "at the chest";
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::Thumb());
    RunFor(4);
    player.Release();
    // They fall before the chest, where the hero stands, and some are his at once.
    CollectPickups();
    EXPECT_GT(Held("coin"), coins) << "coins fell out of the chest and were picked up";

    Restart();
    EXPECT_TRUE(IsBuilt("Landing/Bridge"));
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("quarry") != nullptr; }, 1))
        << "a paid bridge brings the Quarry in again";
    Step(2);
    EXPECT_FALSE(Find("Landing/Bridge/Bar").IsActiveSelf()) << "the way over stays open";
    EXPECT_TRUE(IsBuilt("Quarry/MeleePost"));
    EXPECT_TRUE(IsBuilt("Quarry/Forge"));
    EXPECT_EQ(MeleeLevel(), 1);
    EXPECT_GE(Held("ammunition"), ammunition);
    CrossBridge();
    EXPECT_FALSE(treasuryShows());
    GoThroughIronGate(true);
    EXPECT_GT(Hero().Position().z, 65) << "the training still opens the gate";
    EXPECT_TRUE(treasuryShows()) << "and the treasury's ring with it";
    for (const LogMessage& message : log) {
        EXPECT_EQ(message.type, LogType::Log) << message.text;
    }
}

TEST_F(Quarry, TheRingsOfItsForgeAndSparringPostShowOnceTheHeroSetsFootOffTheBridge) {
    SaveWithTheQuarryOpen();
    StartGame();
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("quarry") != nullptr; }, 2));
    Step(2);
    const auto shows = [this](std::string_view site) {
        return ComponentAt<ResTransactorComponent>(site).isDetectable &&
               Find(std::string(site) + "/PayIn/Circle").IsActiveSelf();
    };
    EXPECT_FALSE(shows("Quarry/Forge"));
    EXPECT_FALSE(shows("Quarry/MeleePost"));
    CrossBridge();
    EXPECT_TRUE(shows("Quarry/Forge"));
    EXPECT_TRUE(shows("Quarry/MeleePost"));
}

}  // namespace
}  // namespace Testing
