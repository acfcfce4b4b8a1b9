/*
 * Exercises a mill that turns wood into planks, through two clocks that count down: one eats
 * queued wood, the other finishes a plank. Wood enters the queue while the player stands in the
 * pay area, and finished planks wait as a count, partly shown as a pile, until the player collects
 * them. Tests either walk the player in and out or write the counters and clocks directly and step
 * time. The remaining cases cover the sign, deactivation, saving, counts at the integer limit and
 * rejected content.
 */
#include "game/economy/payment/converters.h"

#include <limits>

#include "economy_world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "framework/save/game_data.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/payment/signs.h"
#include "game/player/input/player_input.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A mill that makes 1 plank of 5 wood in 3 s, with a pay area, a wider sign area, a sign and a pile of 3 slots.
class Converters : public EconomyWorld {
protected:
    // Writes the content that the mill scene names, so it has to finish before StartOn() loads
    // that scene. Both sign curves run from 0 to 1.
    void SetUp() override {
        EconomyWorld::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        Write("data/items/plank.yaml", "{type: ResItem, id: plank, transactionModel: unit}");
        Write("data/items/all.yaml", "{type: ResItemList, resItems: [items/wood, items/stone, items/plank]}");
        Write("templates/plank_pickup.yaml", R"(
behaviours:
  - EntityComponent:
      - ResDropComponent: {item: items/plank, isAutoHideAfterIdle: false, dropAnimationDuration: 0.2})");
        Write("templates/mill_sign.yaml", R"(
behaviours:
  - RectTransform
  - EntityComponent:
      - StaticDotPoleComponent: {showScaleCurve: [[0, 0], [1, 1]], showOpacityCurve: [[0, 0], [1, 1]]}
      - StaticDotPole_ConvesionComponent:
          conversionRateText: Rate
          fillImage: Fill
          fromIconImage: From
          fromCountText: FromCount
          toIconImage: To
          toCountText: ToCount
children:
  - {name: Rate, behaviours: [RectTransform, Label]}
  - {name: Fill, behaviours: [RectTransform, Image]}
  - {name: From, behaviours: [RectTransform, Image]}
  - {name: FromCount, behaviours: [RectTransform, Label]}
  - {name: To, behaviours: [RectTransform, Image]}
  - {name: ToCount, behaviours: [RectTransform, Label]})");
    }

    static std::string MillAt(bool active = true) {
        // The lone pair of empty braces receives the active flag, which fmt prints as true or
        // false, both valid YAML. The 5 wood and 3 s are not set here: they are the defaults of
        // the component.
        return fmt::format(R"(
- name: Signs
  behaviours: [Canvas, AutoInitializeEntityComponent, EntityComponent: [StaticDotPoleUIComponent]]
- name: Mill
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - ResConverterComponent:
            isSaveable: true
            id: mill
            isInitiallyActive: {}
            fromItem: items/wood
            toItem: items/plank
            colliderProxy: Pay
            showDotPoleCollider: Near
            endPos: .
            dotPoleTemplate: mill_sign
            dotPolePos: .
            fakeResDropTemplate: plank_pickup
            fakeResDropParent: Pile
  children:
    - {{name: Pay, behaviours: [SphereCollider: {{radius: 1, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: Near, behaviours: [SphereCollider: {{radius: 5, isTrigger: true}}, ColliderTriggerProxy]}}
    - name: Pile
      position: [0, 0, 30]
      children: [{{name: A, position: [1, 0, 30]}}, {{name: B, position: [2, 0, 30]}}, {{name: C, position: [3, 0, 30]}}])",
                           active);
    }

    ResConverterComponent& Mill() const {
        return *Find("Mill").GetBehaviour<EntityComponent>()->owner->GetComponent<ResConverterComponent>();
    }

    int Held(const std::string& kind) const {
        // Items are compared by address, which works because Item() and the collector refer to the
        // same loaded asset. A kind with no entry counts as 0.
        for (const auto& held : Collector().currentItems)
            if (held.item == &Item(kind)) return held.count;
        return 0;
    }
};

// The parameter is the number of frames a second.
class ConverterFrameRates : public Converters, public testing::WithParamInterface<int> {};

// Paid and left at once, so that the mill has its queue and works alone; then the player comes back for the planks.
TEST_P(ConverterFrameRates, EveryFiveWoodPaidGiveOnePlankAtAnySteadyFrameRate) {
    StartOn(MillAt());
    for (int wood : {5, 10, 25}) {
        // The same mill is used for three amounts, so both counts and both clocks are put back to
        // a fresh start before each run.
        Mill().currentUnconvertedCount = wood;
        Mill().decreaseCooldown = Mill().CurrentDecreaseDuration();
        Mill().convertCooldown = Mill().baseConvertDuration;
        Mill().currentConvertedCount = 0;
        const double frame = 1.0 / GetParam();
        // Allows 0.6 s per wood plus one second of slack: 5 wood get 4 s for a 3 s conversion, 25
        // wood get 16 s for five planks that need 15 s.
        for (double t = 0; t < 0.6 * wood + 1; t += frame) Step(1, frame);
        EXPECT_EQ(Mill().currentUnconvertedCount, 0);
        EXPECT_EQ(Mill().currentConvertedCount, wood / 5) << wood << " wood at " << GetParam() << " frames a second";
    }
}

// Some rates do not divide the eating interval evenly. At 24 frames a second 0.6 s is 14.4 frames,
// so the clock runs out between two frames, and the counts must still come out whole.
INSTANTIATE_TEST_SUITE_P(Rates, ConverterFrameRates, testing::Values(10, 24, 30, 60, 90, 120, 144));

TEST_F(Converters, WoodPaidIsEatenEveryFifthOfAConversionAndThePlankIsHandedOverWhileThePlayerStands) {
    StartOn(MillAt());
    Hold("wood", 5);
    WalkTo(Vec3(0));
    RunFor(0.6);  // five units at 0.1 s
    EXPECT_EQ(Held("wood"), 0);
    // At one wood per 0.6 s, little of the queue can be gone yet; the lower bound leaves room for
    // the time spent walking in.
    EXPECT_GE(Mill().currentUnconvertedCount, 3);
    // Brings the total past the 3 s of one conversion. The plank goes straight to the standing
    // player, so the waiting count is back at 0.
    RunFor(2.5);
    EXPECT_EQ(Held("plank"), 1);
    EXPECT_EQ(Mill().currentConvertedCount, 0);
    // Another full conversion time without wood must not yield a second plank.
    RunFor(3);
    EXPECT_EQ(Held("plank"), 1);
}

TEST_F(Converters, OneWoodIsEatenAndTheOutputClockRestsWithTheSignShowingItsProgress) {
    StartOn(MillAt());
    Hold("wood", 1);
    WalkTo(Vec3(0));
    RunFor(1.5);
    WalkTo(Vec3(0, 0, 3));  // out of the pay area, still near the sign
    EXPECT_EQ(Mill().currentUnconvertedCount, 0);
    const float rested = Mill().convertCooldown;
    // One wood pays for a fifth of the conversion, so the clock falls from 3 s by 0.6 s to 2.4 s.
    // The tolerance absorbs the length of a frame.
    EXPECT_NEAR(rested, 2.4f, 0.05f);
    RunFor(2);
    // Compared exactly, because with nothing left to eat the clock must not move at all, not even
    // by a rounding step.
    EXPECT_EQ(Mill().convertCooldown, rested);
    StaticDotPole_ConvesionComponent& sign = *Mill().currentDotPole;
    // Progress is the elapsed share of the conversion: (3 - 2.4) / 3 = 0.2, shown as text and as
    // the fill of the image.
    EXPECT_EQ(sign.conversionRateText->text, "20%");
    EXPECT_NEAR(sign.fillImage->fillAmount, 0.2f, 0.01f);
    Mill().convertCooldown = 2.625f;  // 12.5% done: a half rounds up
    Step();
    EXPECT_EQ(sign.conversionRateText->text, "13%");
    EXPECT_EQ(sign.fromCountText->text, "0");
    // An output count of nothing is left blank, whereas the input count above is written as 0.
    EXPECT_EQ(sign.toCountText->text, "");
    EXPECT_EQ(sign.fromIconImage->sprite, Item("wood").icon);
}

TEST_F(Converters, OutputWaitsInAPileThatStopsGrowingWhenItsSlotsAreFullAndIsHandedOverInFull) {
    StartOn(MillAt());
    Mill().currentUnconvertedCount = 20;
    // Twenty wood make four planks in 12 s, with a second to spare.
    RunFor(13);
    EXPECT_EQ(Mill().currentConvertedCount, 4);
    // The fourth plank is counted but has no slot to stand in, so the pile shows fewer than are
    // waiting. The handover below follows the count and gives all four.
    EXPECT_EQ(Mill().fakeResDrops.size(), 3U);
    WalkTo(Vec3(0));
    EXPECT_EQ(Held("plank"), 4);
    EXPECT_TRUE(Mill().fakeResDrops.empty());
}

TEST_F(Converters, DeactivatingWithThePlayerInsideEndsTheTransaction) {
    StartOn(MillAt());
    Hold("wood", 50);
    WalkTo(Vec3(0));
    // Enough for some units to be paid while most of the 50 remain, so the transaction is still
    // running when the mill is switched off.
    RunFor(0.5);
    Bus().OnDeactivateResConverter(Mill());
    // Read after the deactivation; from here on a full second inside the area may not take another
    // unit.
    const int left = Held("wood");
    RunFor(1);
    EXPECT_EQ(Held("wood"), left);
    EXPECT_FALSE(Mill().isTransacting);
}

TEST_F(Converters, AnInactiveMillTakesNothingAndActivationSurvivesTheResetOfItsSpawn) {
    StartOn(MillAt(false));
    Hold("wood", 5);
    WalkTo(Vec3(0));
    RunFor(1);
    EXPECT_EQ(Held("wood"), 5);
    // An inactive mill shows no sign either, although the player stands within its sign area.
    EXPECT_EQ(Mill().currentDotPole.Get(), nullptr);
    Bus().OnActivateResConverter(Mill());
    // Leaves both trigger areas, the wider having a radius of 5, so that the return counts as a
    // fresh entry into an active mill.
    WalkTo(Vec3(0, 0, -20));
    WalkTo(Vec3(0));
    RunFor(1);
    EXPECT_EQ(Held("wood"), 0);
}

TEST_F(Converters, CountsOutliveARestartAndAHugeSavedPileStopsAtTheSlots) {
    // The player starts each game at the origin, clear of the mill, and so collects none of the pile.
    std::string mill = MillAt();
    // The 13 characters replaced are the name line with its line break, so the position lands as
    // the next key of the same object.
    mill.replace(mill.find("- name: Mill\n"), 13, "- name: Mill\n  position: [0, 0, 10]\n");
    StartOn(mill);
    Mill().currentUnconvertedCount = 7;
    RunFor(1);
    // Taken from the running mill rather than assumed, since a second of work has already eaten
    // into the 7.
    const int queued = Mill().currentUnconvertedCount;
    Restart();
    EXPECT_THAT(StoredSave(), testing::HasSubstr(fmt::format(R"("currentUnconvertedCount":{})", queued)));
    // The restarted mill goes on working, so one more unit may be gone before the count is read.
    EXPECT_GE(Mill().currentUnconvertedCount, queued - 1);
    EXPECT_GT(Mill().currentUnconvertedCount, 0);

    Bus().OnIncreaseCollectorItem(Collector(), &Item("stone"), 0);
    // Fits an int, whose limit is 2,147,483,647, but is far too many to build one model each. The
    // count must come back unchanged while the pile stops at its three slots.
    Mill().currentConvertedCount = 2'000'000'000;
    Restart();
    EXPECT_EQ(Mill().currentConvertedCount, 2'000'000'000);
    EXPECT_EQ(Mill().fakeResDrops.size(), 3U);
}

TEST_F(Converters, ABacklogAtTheLimitTakesMoreInputWithoutTurningNegative) {
    StartOn(MillAt());
    Mill().currentUnconvertedCount = std::numeric_limits<int>::max();  // as an edited save may hold it
    Mill().decreaseCooldown = 100;                                     // nothing is eaten meanwhile
    Hold("wood", 1);
    WalkTo(Vec3(0));
    RunFor(1);
    // The wood leaves the player as usual and the queue stays at the limit; a plain addition of 1
    // would overflow.
    EXPECT_EQ(Held("wood"), 0);
    EXPECT_EQ(Mill().currentUnconvertedCount, std::numeric_limits<int>::max());
}

// Counts that the economy divides by or steps with.
TEST_F(Converters, CountsBelowOneAreContentErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"- behaviours: [EntityComponent: [ResConverterComponent: {fromCount: 0}]]", "fromCount"},
        {"- behaviours: [EntityComponent: [ResConverterComponent: {spawnFakeResDropEveryCount: -1}]]",
         "spawnFakeResDropEveryCount"},
        {"- behaviours: [Bender: {maxRowCount: 0}]", "maxRowCount"},
    };
    // The fault text has to name the offending field, so that a designer can find it in the
    // content.
    for (const auto& [yaml, field] : cases) EXPECT_THAT(FaultsOf(yaml), testing::HasSubstr(field)) << yaml;
    // This count sits in a quest file and not in the scene, so the fault must surface through two
    // references: the component loads the list, and the list loads the quest.
    Write("data/quests/none.yaml", "{type: Quest_ResObjDied, id: none, targetCount: 0}");
    Write("data/quests/list.yaml", "{type: QuestList, quests: [quests/none]}");
    EXPECT_THAT(FaultsOf("- behaviours: [EntityComponent: [QuestComponent: {questList: quests/list}]]"),
                testing::HasSubstr("targetCount"));
}

}  // namespace
}  // namespace Testing
