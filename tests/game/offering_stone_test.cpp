// The Landing's offering stone, played through the pointer alone from the save of a game whose chain is done and whose
// hero carries more wood and stone than any building still needs: a full offering sets out a chest of coins, and the
// chest's fall empties the stone for the next one, again and again; a full offering left standing keeps its chest
// through a restart.
#include "game/combat/health/health.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/pay_in_points.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Kelvane;

constexpr std::string_view STONE = "Landing/OfferingStone";
constexpr std::string_view GIFT = "Landing/OfferingStone/Gift";

class OfferingStone : public ShippedGame {
protected:
    void SetUp() override {
        ShippedGame::SetUp();
        UseSave(TestSaves() / "late_game.json");
    }

    ResTransactorComponent& Point() const { return ComponentAt<ResTransactorComponent>(STONE); }
    int Paid() const {
        int paid = 0;
        for (const auto& price : Point().prices) paid += price->paidCount;
        return paid;
    }
    /// What the offering still asks of a kind.
    int Owed(const std::string& kind) const {
        for (const auto& price : Point().prices) {
            if (price->item->id == kind) return price->count - price->paidCount;
        }
        return 0;
    }
    /// The chest, once an offering has brought it in.
    HealthComponent* Gift() const {
        const auto& entity = Find<Zentho::EntityComponent>(GIFT).owner;
        return entity ? entity->GetComponent<HealthComponent>() : nullptr;
    }
    bool RingShows() const { return Find(std::string(STONE) + "/PayIn/Circle").IsActiveSelf(); }
    bool GiftStands() const { return Gift() && Find(GIFT).IsActiveInHierarchy() && !Gift()->isDead; }

    /// Up the west side of the island, clear of the dungeon gates' points, to the stone.
    void WalkUpToTheStone() {
        ASSERT_TRUE(WalkThrough({Vec3(-4.5f, 0, 2), Vec3(-4.5f, 0, 18), Vec3(-7.5f, 0, 27)}, 0.8f))
            << "up the west side";
    }
    /// Stands in the ring until the offering is full.
    void Offer() {
        ASSERT_TRUE(player.WalkTo(Hero(), Find(std::string(STONE) + "/PayIn").transform.Position(), 0.4f, 6))
            << "in the ring";
        ASSERT_TRUE(RunUntil([this] { return Point().IsAllPaid(); }, 12)) << "the offering fills";
    }
    /// Brings the chest down with the rope, and picks up what it threw out. True if the stone was empty and open
    /// again the moment the chest fell.
    bool BreakTheGift() {
        bool emptiedAtTheFall = false;
        const auto heard = [&](ResTransactorComponent& point) {
            emptiedAtTheFall = &point == &Point() && Paid() == 0 && point.isDetectable;
        };
        const auto listening = Bus().OnResetResTransactor.Add(heard);
        FellNearest("offering_chest");
        Bus().OnResetResTransactor.Remove(listening);
        CollectPickups();
        return emptiedAtTheFall;
    }
};

TEST_F(OfferingStone, EachFullOfferingSetsOutAChestOfCoinsWhoseFallOpensTheStoneForTheNext) {
    StartGame();
    ASSERT_TRUE(Point().isDetectable) << "the ring takes offerings";
    ASSERT_FALSE(GiftStands()) << "no chest before an offering";

    for (int offering = 1; offering <= 2; ++offering) {
        SCOPED_TRACE(offering);
        WalkUpToTheStone();
        ASSERT_FALSE(HasFailure());
        // Whatever the hero holds after the last offering may already have started the next one.
        const int wood = Held("wood") - Owed("wood");
        const int stone = Held("stone") - Owed("stone");
        const int coins = Held("coin");
        Offer();
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(Held("stone"), stone) << "ten stone given";
        EXPECT_EQ(Held("wood"), wood) << "twenty wood given";
        EXPECT_TRUE(RunUntil([this] { return GiftStands(); }, 1)) << "the chest is set out";
        EXPECT_FALSE(RingShows()) << "the ring rests";

        EXPECT_TRUE(BreakTheGift()) << "the chest's fall empties the stone";
        ASSERT_FALSE(HasFailure());
        EXPECT_GE(Held("coin") - coins, 12) << "the chest's coins are picked up";
        EXPECT_TRUE(RingShows()) << "the ring is back";
    }
}

TEST_F(OfferingStone, AFullOfferingLeftStandingKeepsItsChestThroughARestartAndAnEmptiedStoneStaysEmpty) {
    StartGame();
    WalkUpToTheStone();
    Offer();
    ASSERT_FALSE(HasFailure());
    Restart();
    ASSERT_TRUE(Point().IsAllPaid()) << "the offering is kept";
    ASSERT_TRUE(RunUntil([this] { return GiftStands(); }, 2)) << "with its chest";

    WalkUpToTheStone();
    FellNearest("offering_chest");
    ASSERT_FALSE(HasFailure());
    // Straight out of the ring, before the next offering can fill.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-7.5f, 0, 27), 0.8f, 6));
    const int paid = Paid();
    ASSERT_FALSE(Point().IsAllPaid());
    Restart();
    EXPECT_EQ(Paid(), paid) << "the emptied stone is kept with what was offered since";
    EXPECT_FALSE(GiftStands()) << "and no chest comes with it";
    EXPECT_TRUE(RingShows());
}

}  // namespace
}  // namespace Testing
