// The chain of quests played through the pointer alone: on the Landing fell and break what the quest asks for, build
// the hut and the sawmill, saw planks, put up the rope's training post and buy the rope's first level by tapping its
// button; then pay the bridge, train at the Quarry's sparring post, mine iron behind its gate and forge ammunition;
// then find every step of it again after the process starts anew.
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/health/health.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/experience.h"
#include "game/economy/progression/quests.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/economy/progression/upgrades.h"
#include "game/player/swing/swing.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Turns the id of a quest into the actions that further it. One call to Play need not finish the
// quest: the test's loop calls again until the count reaches the target. An id without a branch
// does nothing.
class LandingQuests : public ShippedGame {
protected:
    // Reads the first upgrade in the hero's list; at() throws if the list is empty.
    int RopeLevel() const { return HeroComponent<UpgradeHolderComponent>().upgrades.at(0)->level; }

    /// Does what the quest in play asks, once.
    void Play(const std::string& quest) {
        if (quest == "chop_trees" || quest == "gather_wood") {
            FellNearest("tree");
            CollectPickups();
        } else if (quest == "break_rocks") {
            FellNearest("rock");
            CollectPickups();
        } else if (quest == "build_hut") {
            GatherUntil(15, 0);
            // The wait ends on the finished building, not on the price being paid.
            EXPECT_TRUE(PayAt("Landing/Hut/PayIn", [this] { return IsBuilt("Landing/Hut"); }));
        } else if (quest == "build_sawmill") {
            GatherUntil(10, 5);
            EXPECT_TRUE(PayAt("Landing/Sawmill/PayIn", [this] { return IsBuilt("Landing/Sawmill"); }));
        } else if (quest == "make_planks") {
            GatherUntil(10, 0);
            EXPECT_TRUE(PayAt(
                "Landing/Sawmill/Saw", [this] { return Held("plank") >= 2; }, 40))
                << "planks sawn";
        } else if (quest == "train_rope") {
            TrainRope();
            const auto& station = ComponentAt<UpgradeDotPoleShowerComponent>("Landing/RopePost");
            // A failed ASSERT leaves only this method, so the loop in the test has to look at
            // HasFailure itself. It also guards the panel read next.
            ASSERT_NE(station.currentDotPole.Get(), nullptr);
            EXPECT_EQ(station.currentDotPole->levelText->text, "LVL 2") << "the panel shows the next level";
        } else if (quest == "build_bridge") {
            CrossBridge();
        } else if (quest == "break_quarry_rocks") {
            FellNearest("rock");
            CollectPickups();
        } else if (quest == "train_melee") {
            TrainMelee();
        } else if (quest == "mine_iron") {
            // Counts from what is already held, so that each round has to add something: with 2
            // iron in hand the goal is 3.
            MineIron(Held("iron") + 1);
        } else if (quest == "build_forge") {
            BuildForge();
        } else if (quest == "forge_ammunition") {
            ForgeAmmunition(Held("ammunition") + 3);
        }
    }

    void ExpectRewardsOf(int coins) { EXPECT_EQ(Held("coin"), coins); }
};

TEST_F(LandingQuests, TheHeroFollowsTheChainMakesPlanksBuysTheRopesLevelLevelsUpAndFindsItAllAfterARestart) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return !Current().empty() && !Card().empty(); }, 6)) << "the first quest shows";
    EXPECT_EQ(Current(), "chop_trees");

    std::vector<std::string> followed;
    // The limit on the clock ends a chain that is stuck; the list of followed quests then comes
    // out too short and fails the comparison.
    while (!Current().empty() && Clock() < 900) {
        const std::string quest = Current();
        // A quest can take several rounds, but its id is noted only when it differs from the last
        // one.
        if (followed.empty() || followed.back() != quest) followed.push_back(quest);
        // Fetched anew each round because the index moves on. Within the round it keeps to the
        // quest the round began with, which the last check of the loop relies on.
        const auto& inPlay = *Quests().questRuntimes[static_cast<size_t>(Quests().currentQuestIndex)];
        // Once the target is reached there is nothing left to play; the round only lets half a
        // second pass for the chain to move on.
        if (inPlay.currentCount < inPlay.quest->targetCount) Play(quest);
        if (HasFailure()) break;
        RunFor(0.5);
        // The green island's chain goes on at the Ridge, which other tests play.
        if (quest == "forge_ammunition" && inPlay.currentCount >= inPlay.quest->targetCount) break;
    }
    ASSERT_FALSE(HasFailure()) << testing::PrintToString(followed);
    // Found by id, since the current index may already point further. The first star takes the
    // entry from the iterator, the second the runtime from its pointer.
    const auto& lastInTheQuarry = **std::ranges::find_if(
        Quests().questRuntimes, [](const auto& held) { return held->quest->id == "forge_ammunition"; });
    // The loop stops at the reached target, which can be before the reward is applied; counting
    // coins right away could miss the last one.
    ASSERT_TRUE(RunUntil([&] { return lastInTheQuarry.isRewardApplied; }, 4));
    EXPECT_THAT(followed, testing::ElementsAre("chop_trees", "gather_wood", "build_hut", "break_rocks", "build_sawmill",
                                               "make_planks", "train_rope", "build_bridge", "break_quarry_rocks",
                                               "train_melee", "mine_iron", "build_forge", "forge_ammunition"));
    std::cout << fmt::format("The chain took {:.0f} s of play.\n", Clock());

    const auto& experience = HeroComponent<PlayerEXPHolderComponent>();
    EXPECT_GE(experience.currentLevel, 1) << "levelled up on the way";
    RunFor(1.5);
    // The badge shows one more than the stored level: a currentLevel of 1 reads "2".
    EXPECT_EQ(Find<Label>("LevelBar/Bar/Badge/Level").text, std::to_string(experience.currentLevel + 1));
    // Copied as plain numbers, because the restart replaces the hero that the reference belongs
    // to.
    const int level = experience.currentLevel;
    const int exp = experience.currentEXP;
    const int coins = Held("coin");
    const int planks = Held("plank");
    // Thirteen rewards for thirteen quests, 125 coins in all. The match is exact, so a reward
    // missed or paid twice fails, as would coins spent or found on the way.
    EXPECT_EQ(coins, 5 + 5 + 10 + 5 + 10 + 10 + 15 + 10 + 8 + 15 + 10 + 10 + 12) << "every reward once";
    RunFor(3);  // the endless quests begin

    Restart();
    EXPECT_TRUE(IsBuilt("Landing/Hut"));
    EXPECT_TRUE(IsBuilt("Landing/Sawmill"));
    EXPECT_TRUE(IsBuilt("Landing/RopePost"));
    EXPECT_TRUE(IsBuilt("Landing/Bridge"));
    // The Quarry is a scene of its own and has to be in before its buildings can be looked up.
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("quarry") != nullptr; }, 1));
    Step(2);
    EXPECT_TRUE(IsBuilt("Quarry/MeleePost"));
    EXPECT_TRUE(IsBuilt("Quarry/Forge"));
    EXPECT_EQ(RopeLevel(), 1);
    // The bonus must be there exactly once after loading: with a base of 10, 14 passes and 18, the
    // bonus added twice, fails.
    EXPECT_EQ(HeroComponent<SwingComponent>().currentAttackPower, HeroComponent<SwingComponent>().baseAttackPower + 4);
    EXPECT_EQ(HeroComponent<PlayerEXPHolderComponent>().currentLevel, level);
    EXPECT_EQ(HeroComponent<PlayerEXPHolderComponent>().currentEXP, exp);
    EXPECT_EQ(Held("coin"), coins);
    EXPECT_EQ(Held("plank"), planks);
    ASSERT_TRUE(RunUntil([this] { return !Card().empty(); }, 6));
    EXPECT_EQ(Current(), "break_camp") << "the Landing's part stays done, and the chain goes on beyond it";
}

// Restarts twice: first between the reached target and the payment, where the reward is still
// owed, then after the payment, where it must not come again.
TEST_F(LandingQuests, ClosingTheGameBetweenAClearAndItsRewardPaysTheRewardOnce) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Current() == "chop_trees"; }, 6));
    const auto cleared = [this] {
        const auto& first = *Quests().questRuntimes.front();
        return first.currentCount >= first.quest->targetCount;
    };
    // Stops at the tree that reaches the target and waits for nothing more, since further play
    // time would let the reward arrive before the restart.
    for (int i = 0; i < 6 && !cleared(); ++i) FellNearest("tree");
    ASSERT_TRUE(cleared());
    EXPECT_EQ(Held("coin"), 0) << "the reward is still flying";

    Restart();
    EXPECT_EQ(Held("coin"), 0);
    ASSERT_TRUE(RunUntil([this] { return Held("coin") > 0; }, 8)) << "paid after the restart";
    // The wait above ends at the first coin held, so finding 5 here shows that the reward arrives
    // whole.
    ExpectRewardsOf(5);
    RunFor(3);
    EXPECT_EQ(Current(), "gather_wood");

    Restart();
    // As long as the wait allowed for the first payment, so a second one would have time to show
    // up as 10 coins.
    RunFor(8);
    ExpectRewardsOf(5);
    EXPECT_EQ(Current(), "gather_wood");
}

}  // namespace
}  // namespace Testing
