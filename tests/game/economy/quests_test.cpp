/*
 * Plays through quests from the first card to the endless list, checking the card's text, the
 * flying icons, the payment and what a restart keeps. SetUp writes the quest data, and Start
 * builds the scene from it, so a test that changes the endless list must do so between the two.
 * Progress comes from bus events: Gain adds items, Upgraded reports a purchase, and
 * OnForceClearCurrentQuest completes whatever quest is current. Waits are chosen just around the
 * delays under test, such as 4.8 and 5.1 seconds around the first quest's arrival.
 */
#include "game/economy/progression/quests.h"

#include "economy_world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/progression/quest_panel.h"
#include "game/economy/progression/upgrades.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A chain of two quests (3 wood, rewarded with 5 stone and 2 wood; then two purchases of an upgrade) and an
/// endless list of three, with the quest card and its flying icons in the base scene.
class Quests : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        Write("data/upgrades/rope.yaml", "{type: Upgrade_Swing, id: rope, levels_Swing: [{}, {}, {}]}");
        // The reward includes wood, the very item this quest counts, so a quest that kept
        // listening while its reward is paid would count its own reward.
        Write("data/quests/wood.yaml", R"(
type: Quest_ResItemIncreased
id: wood
title: Gather wood
resItem: items/wood
targetCount: 3
rewards: [{item: items/stone, count: 5}, {item: items/wood, count: 2}])");
        Write("data/quests/rope.yaml",
              "{type: Quest_Upgraded, id: rope, title: Train, upgrade: upgrades/rope, targetCount: 2}");
        // No targetCount is given here, and the tests expect the cards to read "0/1".
        for (const char* id : {"e1", "e2", "e3"})
            Write(fmt::format("data/quests/{}.yaml", id),
                  fmt::format("{{type: Quest_ResItemIncreased, id: {0}, title: {0}, resItem: items/stone}}", id));
        Write("data/quests/chain.yaml", "{type: QuestList, quests: [quests/wood, quests/rope]}");
        Write("data/quests/endless.yaml", "{type: QuestList, quests: [quests/e1, quests/e2, quests/e3]}");
        Write("templates/icon.yaml", "behaviours: [RectTransform, Image]");
        endless = "quests/endless";
    }

    // Separate from SetUp so that a test can still change endless. When it is empty the
    // questListEndgame key is left out altogether, rather than written with an empty value.
    void Start() {
        baseObjects = fmt::format(R"(
- name: Quests
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [QuestComponent: {{questList: quests/chain{}}}]
- name: Card
  behaviours:
    - Canvas
    - FlyingIconAnimator: {{iconTemplate: icon, defaultInitialPos: Fill, defaultTargetPos: Fill}}
    - AutoInitializeEntityComponent
    - EntityComponent:
        - QuestUIComponent: {{text: Title, fillText: Count, fillImage: Fill, flyingIconAnimator: ., fillSpeed: 2}}
  children:
    - {{name: Title, behaviours: [RectTransform, Label]}}
    - {{name: Count, behaviours: [RectTransform, Label]}}
    - {{name: Fill, position: [40, 40, 0], behaviours: [RectTransform, Image]}})",
                                  endless.empty() ? "" : ", questListEndgame: " + endless);
        StartOn("[]");
    }

    void Gain(const std::string& kind, int count) { Bus().OnIncreaseCollectorItem(Collector(), &Item(kind), count); }
    // An item that is not in the collector's list counts as 0.
    int Held(const std::string& kind) const {
        for (const auto& held : Collector().currentItems)
            if (held.item == &Item(kind)) return held.count;
        return 0;
    }
    std::string Card() const { return Find<Label>("Card/Title").text + " " + Find<Label>("Card/Count").text; }
    // Raises the event without any purchase. The level is 1 on each call, so two calls finish the
    // rope quest only because it counts events rather than comparing levels.
    void Upgraded() { Bus().OnQuest_Upgraded(&Content::Get().Load<Upgrade>("upgrades/rope"), 1); }

    std::string endless;
};

TEST_F(Quests, TheFirstQuestComesAfterFiveSecondsCountsItsEventsAndItsRewardsArePaidWhenTheIconsLand) {
    Start();
    RunFor(4.8);
    // Title and count are both still empty, which leaves just the space that Card puts between
    // them.
    EXPECT_EQ(Card(), " ");
    RunFor(0.3);
    EXPECT_EQ(Card(), "Gather wood 0/3");
    Gain("wood", 2);
    EXPECT_EQ(Card(), "Gather wood 2/3");
    const Image& bar = Find<Image>("Card/Fill");
    // At two fills a second, 0.2 seconds bring the bar to about 0.4. The target of 2/3 is reached
    // after about 0.33 seconds, so by 0.5 seconds the bar must have stopped there instead of
    // running on.
    RunFor(0.2);  // two fills a second
    EXPECT_NEAR(bar.fillAmount, 0.4f, 0.04f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(bar.fillAmount, 2.0f / 3);
    Gain("wood", 1);
    EXPECT_EQ(Card(), "Gather wood 3/3");
    EXPECT_EQ(Find("Card").transform.ChildCount(), 3 + 5);  // five stone icons fly
    // The two waits enclose the landing: nothing is paid 0.9 seconds after the completion, and
    // everything is by 1.1. The wood then stands at 3 gained plus 2 rewarded.
    RunFor(0.9);
    EXPECT_EQ(Held("stone"), 0);
    RunFor(0.2);
    EXPECT_EQ(Held("stone"), 5);
    EXPECT_EQ(Held("wood"), 5);  // the reward's own wood no longer counts
    RunFor(1);
    EXPECT_EQ(Card(), "Train 0/2");
    EXPECT_EQ(bar.fillAmount, 0) << "a new quest's bar starts empty";
    Upgraded();
    Upgraded();
    RunFor(3.2);
    EXPECT_EQ(Card(), "e1 0/1");
}

TEST_F(Quests, ClosingTheGameBetweenACompletionAndItsRewardPaysTheRewardOnceAfterTheRestart) {
    Start();
    RunFor(5.1);
    Gain("wood", 3);
    // Half a second is short of the landing, so the game closes with the quest complete but
    // unpaid.
    RunFor(0.5);
    Restart();
    EXPECT_EQ(Held("stone"), 0);
    RunFor(5.1);
    EXPECT_EQ(Card(), "Gather wood 3/3");
    RunFor(1.1);
    EXPECT_EQ(Held("stone"), 5);
    RunFor(2);
    EXPECT_EQ(Card(), "Train 0/2");

    // By now the reward is recorded as paid. Another restart must bring back the second quest and
    // leave the stone at 5, not 10.
    Restart();
    RunFor(8);
    EXPECT_EQ(Held("stone"), 5);
    EXPECT_EQ(Card(), "Train 0/2");
}

TEST_F(Quests, TheEndlessListRepeatsInOrderAndAnUnrewardedOneResumesAfterARestart) {
    Start();
    RunFor(5.1);
    // Two forced completions use up the chain of two, so the loop below starts on the first
    // endless quest.
    Bus().OnForceClearCurrentQuest();
    RunFor(3.2);
    Bus().OnForceClearCurrentQuest();
    RunFor(3.2);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(Card());
        Bus().OnForceClearCurrentQuest();
        RunFor(3.2);
    }
    EXPECT_THAT(seen, testing::ElementsAre("e1 0/1", "e2 0/1", "e3 0/1", "e1 0/1"));
    EXPECT_EQ(Card(), "e2 0/1");
    Restart();
    RunFor(5.1);
    EXPECT_EQ(Card(), "e2 0/1");
}

TEST_F(Quests, AfterTheChainAnEmptyEndlessListSelectsNothing) {
    endless.clear();
    Start();
    RunFor(5.1);
    Bus().OnForceClearCurrentQuest();
    RunFor(3.2);
    Bus().OnForceClearCurrentQuest();
    RunFor(3.2);
    // A forced completion fills the count up to its target, and with no next quest the finished
    // card stays.
    EXPECT_EQ(Card(), "Train 2/2");
    RunFor(5);
    EXPECT_EQ(Card(), "Train 2/2");
}

// Here the reward lands while the event that completed the quest is still being raised.
TEST_F(Quests, ARewardedQuestsHandlerLeavesTheBusEvenInTheMiddleOfARaise) {
    Start();
    RunFor(5.1);
    // Counted while the quest's handler is on the bus and before the test adds its own. One in and
    // one out must give the same number again.
    const size_t listening = Bus().OnQuest_ResItemIncreased.Count();
    Action reward;
    Bus().OnShowQuestUI.Add([&reward](const QuestUIData& data) { reward = data.OnApplyReward; });
    // Runs the reward inside the raise that completed the quest. The exchange empties the variable
    // before the call, so if paying the reward raises this event again, the nested call finds
    // nothing to run.
    Bus().OnQuest_ResItemIncreased.Add([&reward](ResItem*, int) {
        if (reward) std::exchange(reward, {})();
    });
    Gain("wood", 3);
    EXPECT_EQ(Held("stone"), 5);
    EXPECT_EQ(Bus().OnQuest_ResItemIncreased.Count(), listening);  // ours in, the quest's out
    const auto& wood =
        *Find("Quests").GetBehaviour<EntityComponent>()->owner->GetComponent<QuestComponent>()->questRuntimes[0];
    // With its handler gone, the finished quest must stay at 3 however much wood follows.
    Gain("wood", 4);
    EXPECT_EQ(wood.currentCount, 3);
    RunFor(1.1);
    EXPECT_EQ(Held("stone"), 5) << "the panel's own timer pays nothing more";
}

}  // namespace
}  // namespace Testing
