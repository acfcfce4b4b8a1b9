/*
 * Checks how the player's inventory counts items and which announcements each change sets off.
 * Listeners on the event bus and on the collector write every announcement they receive into one
 * list of strings, so a test can compare content and order in a single expectation. Gains and
 * losses go in through the bus, as they do in the game. Further tests cover pickups, persistence
 * across a restart and the shipped list of items.
 */
#include "game/economy/inventory/inventory.h"

#include <climits>

#include "game/economy/harvest/pickups.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/island_test.h"
#include "game/player/player.h"
#include "game/world/pop_up_parameters.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The player's inventory, with what its changes tell the counters, quests, the map panel and the pop-ups.
class Inventory : public Testing::IslandTest {
protected:
    // Listening has to follow the start, because the collector is looked up in the running scene.
    void StartAndListen() {
        StartGame();
        Listen();
    }

    // Attaches the recorders to the current game. A test that restarts the game calls this again
    // afterwards, and so records only what follows the restart.
    void Listen() {
        GameEvent& bus = Bus();
        bus.OnSpawnAndUpdateResCountPanel.Add([this](ResItem* item, int count) { Hear("counter", item, count); });
        bus.OnTryUpdateDungeonMapCount.Add([this](ResItem* item, int count) { Hear("map", item, count); });
        bus.OnQuest_ResItemIncreased.Add([this](ResItem* item, int amount) { Hear("quest", item, amount); });
        bus.OnSpawnPopUpPanel_Special.Add(
            [this](const PopUpParameter_Special& popUp) { heard.push_back(popUp.UpperText + " " + popUp.Text); });
        bus.OnSpawnPopUpPanel.Add([this](const PopUpParameter& popUp) { heard.push_back("pop-up " + popUp.Text); });
        // These two signals belong to the collector itself, not to the bus, and are recorded
        // beside the bus events to show their relative order.
        Collector().OnIncreased.Add([this](ResItem* item, int amount) { Hear("increased", item, amount); });
        Collector().OnDecreased.Add([this](ResItem* item, int amount) { Hear("decreased", item, amount); });
    }

    void Hear(const char* what, ResItem* item, int value) {
        heard.push_back(fmt::format("{} {} {}", what, item->id, value));
    }

    ResCollectorComponent& Collector() const { return ComponentAt<ResCollectorComponent>("Player"); }
    ResItem* Item(const std::string& name) const { return &Asset<ResItem>("items/" + name); }
    void Gain(const std::string& name, int amount) { Bus().OnIncreaseCollectorItem(Collector(), Item(name), amount); }
    void Take(const std::string& name, int amount) { Bus().OnDecreaseCollectorItem(Collector(), Item(name), amount); }
    int CountOf(const std::string& name) { return Bus().GetCollectorResCount(Collector(), Item(name)); }
};

TEST_F(Inventory, AGainAddsUnitsAndTellsTheCounterTheMapPanelQuestsAndThePopUps) {
    StartAndListen();
    Gain("wood", 3);
    // The first gain of a kind is announced as a new item; in this run the collector's own signal
    // comes last, after the bus events.
    EXPECT_THAT(heard,
                ElementsAre("counter wood 3", "map wood 3", "quest wood 3", "NEW ITEM WOOD", "increased wood 3"));
    heard.clear();
    Gain("wood", 2);
    Gain("coin", 1);
    Gain("coin", 1);
    // Counter and map panel receive the new total, 3 + 2 = 5, while quests and the collector's
    // signal receive the amount, 2. A repeated gain of wood gives a plain "+2", whereas coin gets
    // a special pop-up each time with different wording.
    EXPECT_THAT(heard, ElementsAre("counter wood 5", "map wood 5", "quest wood 2", "pop-up +2", "increased wood 2",
                                   "counter coin 1", "map coin 1", "quest coin 1", "NEW ITEM COIN", "increased coin 1",
                                   "counter coin 2", "map coin 2", "quest coin 1", "YOU GOT COIN", "increased coin 1"));
    heard.clear();
    // A zero or negative amount must end before the first event; a negative gain does not act as a
    // loss, so wood stays at 5.
    Gain("wood", 0);
    Gain("wood", -4);
    Take("wood", 0);
    EXPECT_THAT(heard, IsEmpty()) << "nothing to add or take";
    EXPECT_EQ(Collector().currentItems.size(), 2u);
    EXPECT_EQ(CountOf("wood"), 5);

    // 5 + INT_MAX doesn't fit in an int, so the sum has to be limited before it is stored.
    Gain("wood", INT_MAX);
    EXPECT_EQ(CountOf("wood"), INT_MAX) << "a count saturates";
}

TEST_F(Inventory, TakingStopsAtZeroAndAnEmptiedKindKeepsItsPlace) {
    StartAndListen();
    Gain("wood", 3);
    Gain("coin", 1);
    heard.clear();
    // Three units are held and five are asked for. The count stops at 0, yet the signal reports
    // the 5 requested, not the 3 removed. The two calls after it find nothing to take and stay
    // silent.
    Take("wood", 5);
    Take("wood", 1);
    Take("map", 1);
    EXPECT_THAT(heard, ElementsAre("counter wood 0", "decreased wood 5"));
    // The entry stays at index 0 with a count of 0, which preserves the order of kinds and the
    // fact that wood was once owned.
    EXPECT_EQ(Collector().currentItems.at(0).item, Item("wood"));
    EXPECT_EQ(Collector().currentItems.at(0).count, 0);
}

TEST_F(Inventory, TheCollectorHasItemsOnlyWhenEveryListedCountIsHeld) {
    StartGame();
    Gain("wood", 3);
    Gain("coin", 1);
    // This leaves coin listed with a count of 0, unlike map, which has no entry. The cases depend
    // on that difference: asking for 0 coins succeeds, while asking for 0 maps fails.
    Take("coin", 1);
    const std::vector<std::pair<std::vector<ResCount>, bool>> cases = {
        {{}, true},
        {{{Item("wood"), 3}}, true},
        {{{Item("wood"), 4}}, false},
        {{{Item("wood"), 1}, {Item("coin"), 0}}, true},
        {{{Item("map"), 0}}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Bus().DoesCollectorHaveItem(Collector(), cases[i].first), cases[i].second) << "case " << i;
    }
    // Asking for the count of a kind without an entry gives 0 and needs no check beforehand.
    EXPECT_EQ(CountOf("map"), 0);
}

TEST_F(Inventory, APickupIsCollectedWhenItEntersTheCollectorWhileItMayBeCollected) {
    Landing(R"(
- name: Nugget
  position: [10, 0, 0]
  behaviours:
    - SphereCollider: {radius: 0.3}
    - AutoInitializeEntityComponent
    - EntityComponent: [ResDropComponent: {item: items/coin, itemCount: 2}]
- name: Shard
  position: [-10, 0, 0]
  behaviours:
    - SphereCollider: {radius: 0.3}
    - AutoInitializeEntityComponent
    - EntityComponent: [ResDropComponent: {item: items/map}])");
    StartAndListen();
    Bus().OnCollectResDrop.Add([this](ResDropComponent& pickup, Transform* target, float delay) {
        heard.push_back(
            fmt::format("fly {} to {} after {}", pickup.owner->sceneObject->name, target->Object().name, delay));
    });
    // Nugget is made collectable before it is moved onto the player and Shard only after it has
    // arrived. The steps in between let Shard's entry pass unused, so its later permission has
    // nothing to react to.
    ComponentAt<ResDropComponent>("Nugget").canBeCollected = true;
    Find("Nugget").transform.SetPosition(Vec3(0, 0, -30));
    Find("Shard").transform.SetPosition(Vec3(0, 0, -30));
    Step(2);
    ComponentAt<ResDropComponent>("Shard").canBeCollected = true;
    Step(2);
    // The units are credited before the icon's flight is announced, so the count doesn't wait for
    // the animation.
    EXPECT_THAT(heard, ElementsAre("counter coin 2", "map coin 2", "quest coin 2", "NEW ITEM COIN", "increased coin 2",
                                   "fly Nugget to Reach after -1"));
    EXPECT_EQ(CountOf("map"), 0) << "only entering collects";
}

TEST_F(Inventory, TheCountsOutliveARestartInTheirOrderWithEmptiedKindsNoLongerNew) {
    StartGame();
    Gain("coin", 4);
    Gain("wood", 2);
    // Emptying wood before the restart shows that the zero entry is saved too, in second place
    // behind coin.
    Take("wood", 2);
    Restart();
    Listen();
    ASSERT_EQ(Collector().currentItems.size(), 2u);
    EXPECT_EQ(Collector().currentItems[0].item, Item("coin"));
    EXPECT_EQ(Collector().currentItems[0].count, 4);
    EXPECT_EQ(Collector().currentItems[1].count, 0);
    Gain("wood", 1);
    // A plain "+1" in place of "NEW ITEM WOOD" shows that the restored zero entry still marks wood
    // as known.
    EXPECT_THAT(heard, testing::Contains("pop-up +1"));
}

}  // namespace
}  // namespace Kelvane

namespace Kelvane {
namespace {

class ShippedItems : public Testing::EngineTest {
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
};

TEST_F(ShippedItems, TheCollectorsListHoldsEveryKindOfTheWorldEachWithItsIcon) {
    // The flag has to be set before Boot, which prepares the content that is loaded below.
    usesShippedContent = true;
    Boot();
    std::vector<std::string> ids;
    for (const ResItem* item : Content::Get().Load<ResItemList>("res_items/all").resItems) {
        ids.push_back(item->id);
        EXPECT_NE(item->icon, nullptr) << item->id;
    }
    // The order is compared as well as the set, so adding, removing or moving a kind in the
    // shipped list requires a change here.
    EXPECT_THAT(ids, ElementsAre("coin", "wood", "stone", "plank", "iron", "ammunition", "dungeon_map"));
}

}  // namespace
}  // namespace Kelvane
