/*
 * Plays the row of resource counters and the bag window in two settings. The first group writes
 * its own small items, templates and scene, changes the inventory through the event bus and reads
 * the results back from the live scene objects. Those templates and that scene have to be written
 * before StartGame or Restart brings them into play. The second group boots the shipped content
 * and works the bag by tapping screen positions, so it also covers whether the buttons can be
 * reached by touch.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/inventory/bag.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_counters.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/island_test.h"
#include "support/test_player.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The counter row and the bag on a screen canvas, fed by the real inventory.
class CountersAndBag : public Testing::IslandTest {
protected:
    void SetUp() override {
        usesShippedContent = true;  // for the labels' font
        IslandTest::SetUp();
        // The id equals the file name, so Item("stone") and the string "stone" in an expectation
        // mean the same kind. The icon is shared because these tests compare ids and texts, not
        // pictures.
        for (const char* kind : {"stone", "iron", "gold"})
            Write(fmt::format("data/items/{}.yaml", kind), fmt::format("{{type: ResItem, id: {}, icon: wood}}", kind));
        // A beat that grows from 1 to 2 over its time, so that each frame's scale tells the time it started from.
        Write("templates/counter.yaml", R"(
behaviours:
  - RectTransform: {size: 100}
  - EntityComponent: [ResCountPanelComponent: {iconImage: Icon, countText: Count, beatCurve: {linear: [[0, 1], [1, 2]]}}]
children:
  - {name: Icon, behaviours: [RectTransform, Image]}
  - {name: Count, behaviours: [RectTransform, Label]})");
        Write("templates/slot.yaml", R"(
behaviours: [RectTransform, BagItemPanel: {iconImage: Icon, countText: Count}]
children:
  - {name: Icon, behaviours: [RectTransform, Image]}
  - {name: Count, behaviours: [RectTransform, Label]})");
        // Coin sits beside Panels and not under it, which is why Shown() lists the coin while
        // Laid() does not. The bag's canvas starts at sort order 5, a value that neither the open
        // bag (1) nor the closed one (0) uses, so the test can tell that opening really sets it.
        // The map is excluded so that an owned kind can be seen to stay out of the slots.
        Landing(R"(
- name: Hud
  behaviours: [Canvas, RectTransform]
  children:
    - name: Row
      behaviours:
        - RectTransform
        - AutoInitializeEntityComponent
        - EntityComponent:
            - ResCountUIComponent: {panelTemplate: counter, panelParent: Panels, flyingIconTargetPos: ., coinItem: items/coin,
                                    coinPanelEC: Coin}
      children:
        - {name: Panels, behaviours: [RectTransform]}
        - {name: Coin, template: counter}
- name: Bag
  behaviours:
    - Canvas: {sortOrder: 5}
    - RectTransform
    - CanvasGroup
    - AutoInitializeEntityComponent
    - EntityComponent:
        - BagUIComponent: {canvas: ., showButtons: [/Open], hideButtons: [Close], panelCanvasGroup: ., itemPanelTemplate: slot,
                           itemsParent: Slots, excludedItems: [items/map]}
  children:
    - {name: Slots, behaviours: [RectTransform]}
    - {name: Close, behaviours: [RectTransform, Image, Button]}
- {name: Open, behaviours: [Canvas, RectTransform, Image, Button]})");
    }

    ResCollectorComponent& Collector() const { return ComponentAt<ResCollectorComponent>("Player"); }
    ResItem* Item(const std::string& name) const { return &Asset<ResItem>("items/" + name); }
    void Gain(const std::string& name, int amount) { Bus().OnIncreaseCollectorItem(Collector(), Item(name), amount); }
    ResCountUIComponent& Row() const { return ComponentAt<ResCountUIComponent>("Hud/Row"); }

    /// The items of the shown panels, newest first, and of the panels' objects in layout order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        // A panel without an item is listed as "none", so a wrong row shows up as a readable
        // mismatch and not as a null dereference.
        for (const auto& panel : Row().panels) ids.push_back(panel->item ? panel->item->id : "none");
        return ids;
    }
    std::vector<std::string> Laid() const {
        std::vector<std::string> ids;
        const Transform& parent = Find("Hud/Row/Panels").transform;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const auto* entity = parent.Child(i).Object().GetBehaviour<EntityComponent>();
            // Panels that went back to the pool remain children of the parent but are inactive, so
            // they must be skipped to get the visible layout.
            if (parent.Child(i).Object().IsActiveSelf())
                ids.push_back(entity->owner->GetComponent<ResCountPanelComponent>()->item->id);
        }
        return ids;
    }
    ResCountPanelComponent& PanelOf(const std::string& name) const {
        for (const auto& panel : Row().panels)
            if (panel->item == Item(name)) return *panel;
        // Throwing ends the test with the name of the missing kind; a reference return leaves no
        // way to report "not found".
        throw std::runtime_error("no panel for " + name);
    }
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        const Transform& parent = Find("Bag/Slots").transform;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (!parent.Child(i).Object().IsActiveSelf()) continue;
            const auto* slot = parent.Child(i).Object().GetBehaviour<BagItemPanel>();
            // The count text stands for the whole slot: an owned kind gives its number and a
            // padding slot gives an empty string.
            slots.push_back(slot->countText->text);
        }
        return slots;
    }
};

TEST_F(CountersAndBag, TheCoinPanelStaysAndTheThreeKindsCountedLastAreShownNewestFirst) {
    StartGame();
    EXPECT_THAT(Shown(), ElementsAre("coin"));
    // Four kinds compete for three places beside the coin. Wood was counted first, so gold's
    // arrival pushes it out.
    for (const char* kind : {"wood", "stone", "iron", "gold"}) Gain(kind, 2);
    EXPECT_THAT(Shown(), ElementsAre("gold", "iron", "stone", "coin"));
    EXPECT_THAT(Laid(), ElementsAre("gold", "iron", "stone"));

    // A gain of a kind already on show changes its number but not its place: stone goes from 2 to
    // 2 + 5 = 7 and remains behind gold and iron.
    Gain("stone", 5);
    Gain("coin", 3);
    EXPECT_THAT(Shown(), ElementsAre("gold", "iron", "stone", "coin"));
    EXPECT_EQ(PanelOf("stone").countText->text, "7");
    EXPECT_EQ(PanelOf("coin").countText->text, "3");

    // Wood's panel went back to the pool and comes out again for the next new kind.
    Gain("wood", 1);
    // Stone leaves, although it gained more recently than gold or iron, because the row goes by
    // when a panel appeared. Wood reads 2 + 1 = 3, so its total was kept while it had no panel.
    EXPECT_THAT(Shown(), ElementsAre("wood", "gold", "iron", "coin"));
    EXPECT_THAT(Laid(), ElementsAre("wood", "gold", "iron"));
    EXPECT_EQ(PanelOf("wood").countText->text, "3");
}

TEST_F(CountersAndBag, ACountIsShortenedToThousandsAndMillions) {
    StartGame();
    // One decimal is kept even when it is zero, as in 2.0K, and 3250000 / 1000000 = 3.25 is
    // expected as 3.2, not 3.3.
    const std::vector<std::pair<int, std::string>> cases{
        {999, "999"}, {1500, "1.5K"}, {2000, "2.0K"}, {3250000, "3.2M"}};
    for (const auto& [count, text] : cases) {
        // Raising the counter event directly sets the displayed number without touching the
        // inventory, so each case is independent of the one before.
        Bus().OnSpawnAndUpdateResCountPanel(Item("wood"), count);
        EXPECT_EQ(PanelOf("wood").countText->text, text) << count;
    }
}

TEST_F(CountersAndBag, APanelBeatsForAQuarterSecondAndAFurtherChangeStartsItAgain) {
    StartGame();
    Gain("wood", 1);
    Transform& panel = *PanelOf("wood").owner->transform;
    Step();
    // The first frame after the gain shows the start of the curve, so the beat's clock begins at
    // zero on that frame and the next six frames count in full. With a FRAME of 1/60 s, for
    // example, they give 1 + 0.1 / 0.25 = 1.4.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    Step(6);
    EXPECT_NEAR(panel.LocalScale().x, 1 + 6 * FRAME / 0.25, 1e-4);

    // This gain comes while the first beat is still running. Had that beat simply gone on, the
    // next frame would show a scale of 1 + 7 * FRAME / 0.25 and not 1.
    Gain("wood", 1);
    Step();
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    Step();
    EXPECT_NEAR(panel.LocalScale().x, 1 + FRAME / 0.25, 1e-4);

    RunFor(0.3);
    // The curve ends at 2, so a scale of 1 here means that finishing the beat puts the panel back
    // to its normal size.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    EXPECT_FALSE(PanelOf("wood").currentAnimationState);
}

TEST_F(CountersAndBag, FlyingIconsLandOnTheRowAndNowhereWithoutOne) {
    StartGame();
    // The scene gives "." as the target, which is the row's own object, hence the comparison with
    // the row's RectTransform.
    EXPECT_EQ(Bus().GetResCountFlyingIconTargetPos(), &Find<RectTransform>("Hud/Row"));
    // The empty scene takes effect with the restart; from then on no row exists to answer the bus.
    Landing("[]");
    Restart();
    EXPECT_EQ(Bus().GetResCountFlyingIconTargetPos(), nullptr);
    // Nothing is checked afterwards: the call passes by returning normally when no row is there to
    // show the count.
    Bus().OnSpawnAndUpdateResCountPanel(Item("wood"), 1);
}

TEST_F(CountersAndBag, TheBagListsOwnedKindsInOrderPaddedWithEmptySlots) {
    StartGame();
    int clicks = 0;
    Bus().OnPlaySFXClick.Add([&clicks] { ++clicks; });
    // Four kinds enter the inventory but two slots are expected to be filled: the map is on the
    // excluded list, and iron drops back to 0. Stone and wood keep the order in which they were
    // gained.
    Gain("stone", 4);
    Gain("map", 1);
    Gain("wood", 2);
    Gain("iron", 1);
    Bus().OnDecreaseCollectorItem(Collector(), Item("iron"), 1);

    Find<Button>("Open").Click();
    std::vector<std::string> expected{"4", "2"};
    // Resizing fills the list with empty strings up to the bag's minimum of 12 slots, so this
    // expects "4", "2" and ten empty ones.
    expected.resize(12);
    EXPECT_THAT(Slots(), ElementsAreArray(expected));
    EXPECT_EQ(Find<Canvas>("Bag").sortOrder, 1);
    EXPECT_TRUE(Find<CanvasGroup>("Bag").interactable);
    EXPECT_TRUE(Find<CanvasGroup>("Bag").blocksRaycasts);

    Find<Button>("Bag/Close").Click();
    EXPECT_EQ(Find<Canvas>("Bag").sortOrder, 0);
    EXPECT_FALSE(Find<CanvasGroup>("Bag").blocksRaycasts);
    // One click sound for opening and one for closing.
    EXPECT_EQ(clicks, 2);

    // More owned kinds than the minimum give a slot each and no empty ones.
    for (int i = 0; i < 14; ++i) Collector().currentItems.emplace_back(Item("gold"), i + 1);
    // The gold entries were appended straight to the list because Gain would have merged them into
    // one. With stone and wood that makes 2 + 14 = 16 slots; the map and the emptied iron still
    // get none.
    Find<Button>("Open").Click();
    Step();
    EXPECT_EQ(Slots().size(), 16u);
    EXPECT_EQ(Slots().back(), "14");
}

}  // namespace
}  // namespace Kelvane

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;

/// The shipped interface, touched through the pointer alone.
class ShippedBag : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
    // This only sets the flag; booting is left to StartGame, which each test calls itself.
    void SetUp() override { usesShippedContent = true; }

    void StartGame() {
        Boot();
        World::Get().LoadScene("base");
        // The landing scene appears some frames after the base scene is requested, so its objects
        // can't be looked up before this wait ends.
        ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
        // A finger waits for the loading screen, which takes no touch while it fades.
        ASSERT_TRUE(RunUntil([this] { return !Find("Loading").IsActiveSelf(); }, 2));
        Step(3);
    }

    void TapOn(std::string_view path) {
        const auto& rect = Find<RectTransform>(path);
        // The tap goes to the centre of the element's rectangle and not to its Button, so anything
        // covering that point would make the test fail.
        player.Tap(Vec2(rect.WorldPoint(rect.LocalRect().Center())));
        Step(2);
    }

    std::vector<std::string> FilledSlots() const {
        std::vector<std::string> counts;
        for (BagItemPanel* slot : World::Get().FindBehaviours<BagItemPanel>()) {
            // The search covers the whole world, and a slot may be active itself under an inactive
            // parent, so the check looks at the hierarchy. Padding slots are dropped by their
            // empty text.
            if (slot->Object().IsActiveInHierarchy() && !slot->countText->text.empty())
                counts.push_back(slot->countText->text);
        }
        return counts;
    }

    TestPlayer player{*this};
};

TEST_F(ShippedBag, TheBagButtonOpensACardOfWhatTheHeroOwnsAndTheCrossClosesIt) {
    StartGame();
    auto& hero = *Find<EntityComponent>("Hero").owner->GetComponent<ResCollectorComponent>();
    auto& bus = *Find<GameManager>("GameManager").masterSystem->gameEvent;
    bus.OnIncreaseCollectorItem(hero, &Content::Get().Load<ResItem>("res_items/wood"), 1500);
    bus.OnIncreaseCollectorItem(hero, &Content::Get().Load<ResItem>("res_items/stone"), 42);
    const auto& card = Find<CanvasGroup>("Bag/Panel");
    EXPECT_FALSE(card.blocksRaycasts) << "closed at start";

    TapOn("Bag/Open");
    EXPECT_TRUE(card.blocksRaycasts);
    // The bag writes the full number, 1500, where the counter row would shorten it to 1.5K.
    EXPECT_THAT(FilledSlots(), ElementsAre("1500", "42"));
    // Touch blocking switches as soon as the tap is handled, but the card fades, so its alpha is
    // checked half a second later. Closing follows the same pattern.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(card.alpha, 1);

    TapOn("Bag/Panel/Card/Close");
    EXPECT_FALSE(card.blocksRaycasts);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(card.alpha, 0);
}

}  // namespace
}  // namespace Testing
