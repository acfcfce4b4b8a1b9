/*
 * Tests a place in the world where the player pays a list of prices by standing in it. The player
 * is given items and walked into the site's trigger areas, and a listener records each unit as it
 * is taken. The tests then compare those records, the paid counts and the visible results: the
 * circle disappears and the gate is switched off once everything is paid. They also cover units in
 * flight, refunds, restarts and extreme counts.
 */
#include "game/economy/payment/pay_in_points.h"

#include <limits>

#include "economy_world.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/resource_items.h"
#include "game/player/input/player_input.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A point asking 3 wood and then 2 stone, by default, with its two trigger areas.
std::string Site(const std::string& prices = "[{item: items/wood, count: 3}, {item: items/stone, count: 2}]") {
    // The text passes through fmt, so literal braces are doubled and the single pair after
    // "prices" takes the argument. The gate starts active and is switched off by the completion
    // event, which makes its state the evidence that the event ran.
    return fmt::format(R"(
- name: Site
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - ResTransactorComponent:
            isSaveable: true
            id: hut
            prices: {}
            collectorNearCollider: Near
            collectorFarCollider: Far
            circle: Circle
            endPos: .
            onAllPaidSceneEvent: [{{target: /Gate, call: SceneObject.SetActive, value: false}}]
  children:
    - {{name: Near, behaviours: [SphereCollider: {{radius: 1, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: Far, behaviours: [SphereCollider: {{radius: 5, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: Circle, behaviours: [WorldSpriteRenderer: {{sprite: dot}}]}}
- {{name: Gate}})",
                       prices);
}

class PayInPoints : public EconomyWorld {
protected:
    ResTransactorComponent& Point() const {
        // The point is looked up on each call, so after a restart the helpers read the new object
        // and not one from the earlier run.
        return *Find("Site").GetBehaviour<EntityComponent>()->owner->GetComponent<ResTransactorComponent>();
    }

    std::vector<int> Paid() const {
        std::vector<int> paid;
        for (const auto& price : Point().prices) paid.push_back(price->paidCount);
        return paid;
    }

    /// The kinds taken from the payer, in order.
    std::vector<std::string> taken;

    void StartAtSite() {
        StartOn(Site());
        // Payment takes items through the same bus event as any other loss, so each recorded entry
        // is one withdrawal with its kind and count.
        Bus().OnDecreaseCollectorItem.Add([this](ResCollectorComponent&, ResItem* item, int count) {
            taken.push_back(fmt::format("{} {}", item->id, count));
        });
    }
};

// One row of the timing table. A check with a negative time is not a check: it marks the moment
// the finger lifts, and its unit count is ignored.
struct Timing {
    bool fingerDown;
    /// Seconds after walking in, and the units paid by then.
    std::vector<std::pair<double, int>> checks;
};

class PayInTiming : public PayInPoints, public testing::WithParamInterface<Timing> {};

TEST_P(PayInTiming, APointTakesOneUnitAnIntervalThatIsFiveTimesLongerWhileTheFingerIsDownFromWalkingIn) {
    StartAtSite();
    Hold("wood", 10);
    Hold("stone", 10);
    // The finger's state is set before walking in, because the first interval begins on entry.
    Input().isInputting = GetParam().fingerDown;
    WalkTo(Vec3(0));
    // Two frames are counted as already spent on walking in, so each RunFor below gets just the
    // remainder up to the next check.
    double elapsed = 2 * FRAME;
    for (const auto& [at, units] : GetParam().checks) {
        if (at < 0) {  // the finger lifts
            Input().isInputting = false;
            // Clearing the flag alone would not raise the stop event, so both are done. No time
            // passes here, and elapsed stays as it was.
            Input().OnStopped();
            continue;
        }
        RunFor(at - elapsed);
        elapsed = at;
        EXPECT_EQ(static_cast<int>(taken.size()), units) << "at " << at << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PayInTiming,
                         testing::Values(Timing{false, {{0.07, 0}, {0.14, 1}, {0.45, 3}}},
                                         Timing{true, {{0.45, 0}, {0.55, 1}, {0.95, 1}, {1.05, 2}}},
                                         Timing{true, {{0.3, 0}, {-1, 0}, {0.55, 1}, {0.86, 4}}}));

TEST_F(PayInPoints, APriceWhoseKindThePlayerLacksHoldsBackThoseAfterItAndTheLastUnitCompletesThePoint) {
    StartAtSite();
    Hold("stone", 5);
    WalkTo(Vec3(0));
    RunFor(1);
    // The player holds stone but no wood, and wood is the first price, so nothing is taken, not
    // even for the second price.
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(Find("Site/Circle").IsActiveSelf());

    // The wood arrives while the player is already standing inside, so payment resumes without
    // leaving and entering again.
    Hold("wood", 3);
    RunFor(1);
    EXPECT_THAT(taken, testing::ElementsAre("wood 1", "wood 1", "wood 1", "stone 1", "stone 1"));
    EXPECT_THAT(Paid(), testing::ElementsAre(3, 2));
    EXPECT_FALSE(Find("Site/Circle").IsActiveSelf());
    EXPECT_FALSE(Find("Gate").IsActiveSelf());
    RunFor(1);
    // Three of the five stones are still held, so it is completion and not a lack of items that
    // ends the payment.
    EXPECT_EQ(taken.size(), 5u) << "a complete point takes nothing more";
}

TEST_F(PayInPoints, LeavingStopsPaymentAtOnceWhileUnitsInFlightLand) {
    StartAtSite();
    Hold("wood", 10);
    WalkTo(Vec3(0));
    RunFor(0.2);
    WalkTo(Vec3(0, 0, -20));
    // Read after leaving. The counts stay the same while the last units land, so a unit is counted
    // when it is taken and not when it arrives.
    const auto paid = Paid();
    ASSERT_FALSE(Point().transferAnimations.empty());
    // The model is kept separately because its entry disappears from the list on landing. It must
    // still exist then, merely inactive.
    const Ref<Transform> flown = Point().transferAnimations.front().ResDropModel;
    RunFor(1);
    EXPECT_EQ(Paid(), paid);
    EXPECT_TRUE(Point().transferAnimations.empty());
    ASSERT_TRUE(flown);
    EXPECT_FALSE(flown->Object().IsActiveSelf()) << "a landed unit leaves play";
}

TEST_F(PayInPoints, TakingBackReducesOnlyTheFirstPaidPriceAndSparesACompletePoint) {
    StartAtSite();
    Point().prices[0]->paidCount = 3;
    Point().prices[1]->paidCount = 1;
    // Of the 5 to take back, the first price can give 3 and stops at 0. The remaining 2 are not
    // carried over to the second price, which keeps its 1.
    Bus().OnReduceAnyPaidCount(Point(), 5);
    EXPECT_THAT(Paid(), testing::ElementsAre(0, 1));

    Point().prices[0]->paidCount = 3;
    Point().prices[1]->paidCount = 2;
    Bus().OnReduceAnyPaidCount(Point(), 5);
    EXPECT_THAT(Paid(), testing::ElementsAre(3, 2));
}

TEST_F(PayInPoints, PaidCountsOutliveARestartAndACompletePointReplaysItsSceneEvent) {
    StartAtSite();
    Hold("wood", 3);
    WalkTo(Vec3(0));
    RunFor(0.25);
    WalkTo(Vec3(0, 0, -20));
    Restart();
    // A quarter of a second paid for two units of wood; the unfinished point must not switch off
    // the gate.
    EXPECT_THAT(Paid(), testing::ElementsAre(2, 0));
    EXPECT_TRUE(Find("Gate").IsActiveSelf());

    // Writing the counts directly completes the point without raising its event. The gate seen
    // inactive after the restart can therefore only come from the event being replayed on loading.
    Point().prices[0]->paidCount = 3;
    Point().prices[1]->paidCount = 2;
    Restart();
    EXPECT_THAT(Paid(), testing::ElementsAre(3, 2));
    EXPECT_FALSE(Find("Gate").IsActiveSelf());
    EXPECT_FALSE(Find("Site/Circle").IsActiveSelf());
}

TEST_F(PayInPoints, AnEditedSaveWithAPaidCountAtTheLimitStillGivesARatioAboveTheWhole) {
    StartAtSite();
    Point().prices[0]->paidCount = std::numeric_limits<int>::max();
    // The second price is paid 1 of 2, which keeps the point incomplete, and this 1 also pushes an
    // int sum past its limit. Summed in a wider type, the ratio is about 2147483648 / 5.
    Point().prices[1]->paidCount = 1;
    Restart();
    ASSERT_FALSE(Point().IsAllPaid());
    EXPECT_GT(Point().GetPaidRatio(), 1) << "the paid counts overflowed as they were summed";
}

TEST_F(PayInPoints, APointWithoutPricesIsCompleteFromTheStart) {
    // With no price left to pay, the point completes while starting, without the player coming
    // near.
    StartOn(Site("[]"));
    EXPECT_TRUE(Point().IsAllPaid());
    EXPECT_FLOAT_EQ(Point().GetPaidRatio(), 1) << "not a division by zero";
    EXPECT_FALSE(Find("Gate").IsActiveSelf());
    EXPECT_FALSE(Find("Site/Circle").IsActiveSelf());
}

}  // namespace
}  // namespace Testing
