/*
 * Covers buying upgrades at a station, the stats they give, how levels are saved and loaded, and
 * gates that check them. The fixture puts the upgrades on the player and the station at the
 * origin, so walking to the origin opens the station's panel and clicking its button buys the next
 * level. Levels count from 0 in the holder and in gate conditions but from 1 on the panel, so
 * level 1 reads "LVL 2". StartAtStation must run before the helpers that look up the player, the
 * station or its panel.
 */
#include "game/economy/progression/upgrades.h"

#include "economy_world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/payment/signs.h"
#include "game/economy/progression/upgrade_stations.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A rope upgrade of three levels (the second costs 3 wood, the third 2 wood and 1 stone) and a one-level fist
/// upgrade, a player who holds both, and a station for the rope with its panel.
class Upgrades : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        // Costs stand on the level they buy, so the first level, which the holder starts with, has
        // none. The increments are totals for a level rather than steps: a base health of 100
        // becomes 120 at level 1 and 140 at level 2, not 160.
        Write("data/upgrades/rope.yaml", R"(
type: Upgrade_Swing
id: rope
levels_Swing:
  - {attackPowerIncrement: 0, healthIncrement: 0}
  - {costs: [{item: items/wood, count: 3}], attackPowerIncrement: 2, grabWeightIncrement: 2, healthIncrement: 20}
  - {costs: [{item: items/wood, count: 2}, {item: items/stone, count: 1}], attackPowerIncrement: 4, healthIncrement: 40})");
        Write("data/upgrades/fists.yaml",
              "{type: Upgrade_CloseAttack, id: fists, levels_AttackPower: [{healthIncrement: 0}]}");
        Write("templates/desc_row.yaml",
              "behaviours: [RectTransform, UpgradeDotPole_Desc_Panel: {descText: .}, Label]");
        Write("templates/cost_row.yaml", R"(
behaviours: [RectTransform, UpgradeDotPole_ResCount_Panel: {iconImage: Icon, countText: Count}]
children:
  - {name: Icon, behaviours: [RectTransform, Image]}
  - {name: Count, behaviours: [RectTransform, Label]})");
        Write("templates/station_panel.yaml", R"(
behaviours:
  - RectTransform
  - CanvasGroup
  - EntityComponent:
      - UpgradeDotPoleComponent:
          canvasGroup: .
          levelText: Level
          iconImage: Icon
          descParent: Descs
          descPanelTemplate: desc_row
          upgradeButton: Buy
          resCountParent: Costs
          resCountPanelTemplate: cost_row
children:
  - {name: Level, behaviours: [RectTransform, Label]}
  - {name: Icon, behaviours: [RectTransform, Image]}
  - {name: Descs, behaviours: [RectTransform]}
  - {name: Costs, behaviours: [RectTransform]}
  - {name: Buy, behaviours: [RectTransform, Image, Button]})");
        // The order matters: the tests reach the rope as upgrades[0] and the fists as upgrades[1].
        // This must be set before StartOn builds the scene.
        playerComponents = R"(
        - HealthComponent: {baseMaxHealth: 100}
        - UpgradeHolderComponent: {upgrades: [{upgrade: upgrades/rope}, {upgrade: upgrades/fists}]})";
    }

    // The extra text is appended to the scene's list, so it must begin on a new line and hold
    // top-level entries. The Signs root is there for scenes that add a sign of their own, as the
    // gate test does.
    void StartAtStation(const std::string& extra = "") {
        Write("templates/sign.yaml", "behaviours: [RectTransform, EntityComponent: [StaticDotPoleComponent]]");
        StartOn(R"(
- name: Panels
  behaviours: [RectTransform, Canvas, AutoInitializeEntityComponent, EntityComponent: [UpgradeDotPoleSpawnerComponent: {dotPoleParent: ., dotPoleTemplate: station_panel}]]
- name: Signs
  behaviours: [Canvas, AutoInitializeEntityComponent, EntityComponent: [StaticDotPoleUIComponent: {defaultDotPoleTemplate: sign}]]
- name: Station
  behaviours:
    - SphereCollider: {radius: 2, isTrigger: true}
    - ColliderTriggerProxy
    - AutoInitializeEntityComponent
    - EntityComponent:
        - UpgradeDotPoleShowerComponent: {isInitiallyActive: true, upgrade: upgrades/rope, colliderProxy: ., showPos: .}
)" + extra);
    }

    UpgradeHolderComponent& Holder() const { return *Collector().owner->GetComponent<UpgradeHolderComponent>(); }
    int RopeLevel() const { return Holder().upgrades[0]->level; }
    Upgrade& Rope() const { return Content::Get().Load<Upgrade>("upgrades/rope"); }
    UpgradeDotPoleShowerComponent& Station() const {
        return *Find("Station").GetBehaviour<EntityComponent>()->owner->GetComponent<UpgradeDotPoleShowerComponent>();
    }
    // Only valid while the station's panel is open, so the tests first assert that currentDotPole
    // is set.
    UpgradeDotPoleComponent& Panel() const { return *Station().currentDotPole; }
    int MaxHealth() const { return Collector().owner->GetComponent<HealthComponent>()->CurrentMaxHealth(); }

    /// The rows that the layout of this frame places.
    static int ShownRows(const Ref<RectTransform>& parent) {
        // Counts active rows only, because a replaced row may still be a child of the parent until
        // the frame ends.
        const Transform& rows = parent->GetTransform();
        int shown = 0;
        for (int i = 0; i < rows.ChildCount(); ++i) shown += rows.Child(i).Object().IsActiveSelf() ? 1 : 0;
        return shown;
    }

    // Unlike ShownRows, this takes in inactive rows as well, so after a refresh a frame has to
    // pass before it is called. A cost whose text colour has no green gets " red" appended, which
    // marks an item the player has too few of.
    static std::vector<std::string> Texts(const Ref<RectTransform>& parent, bool costs) {
        std::vector<std::string> texts;
        const Transform& rows = parent->GetTransform();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            const SceneObject& row = rows.Child(i).Object();
            const Label* label = costs ? row.GetBehaviour<UpgradeDotPole_ResCount_Panel>()->countText.Get()
                                       : row.GetBehaviour<UpgradeDotPole_Desc_Panel>()->descText.Get();
            texts.push_back(label->text + (costs && label->color.g == 0 ? " red" : ""));
        }
        return texts;
    }
};

TEST_F(Upgrades, APurchaseChargesTheNextLevelsCostsRaisesTheLevelAndItsStatsAndRefreshesThePanel) {
    StartAtStation();
    std::vector<std::pair<Upgrade*, int>> upgraded;
    Bus().OnQuest_Upgraded.Add([&](Upgrade* upgrade, int level) { upgraded.emplace_back(upgrade, level); });
    WalkTo(Vec3(0));
    ASSERT_NE(Station().currentDotPole.Get(), nullptr);
    EXPECT_EQ(Panel().levelText->text, "LVL 1");
    EXPECT_THAT(Texts(Panel().descParent, false), testing::ElementsAre("ATK 0", "GRAB 1<size=75%>kg</size>"));
    EXPECT_THAT(Texts(Panel().resCountParent, true), testing::ElementsAre("3 red"));

    // A click without enough wood must change nothing: no level is gained and no event is raised.
    Panel().upgradeButton->Click();  // owns nothing
    EXPECT_EQ(RopeLevel(), 0);
    EXPECT_TRUE(upgraded.empty());

    Hold("wood", 5);
    Panel().upgradeButton->Click();
    // The next level costs two kinds of item, so two rows are due. A third active row would be the
    // old "3" still taking up space in the layout.
    EXPECT_EQ(ShownRows(Panel().resCountParent), 2) << "the old rows still took their place in this frame";
    EXPECT_EQ(ShownRows(Panel().descParent), 2);
    Step();
    EXPECT_EQ(RopeLevel(), 1);
    // Of the 5 wood, 3 are spent. The remaining 2 cover the next level's wood, so only its stone
    // is still red.
    EXPECT_EQ(Collector().currentItems[0].count, 2);
    EXPECT_EQ(MaxHealth(), 120);
    EXPECT_EQ(Panel().levelText->text, "LVL 2");
    EXPECT_THAT(Texts(Panel().resCountParent, true), testing::ElementsAre("2", "1 red"));
    // Exactly one event for two clicks, carrying the level just reached and not the one left
    // behind.
    EXPECT_THAT(upgraded, testing::ElementsAre(std::pair<Upgrade*, int>(&Rope(), 1)));

    // This pays for the last level. With nothing left to buy, the button and the cost rows must
    // go.
    Hold("stone", 1);
    Panel().upgradeButton->Click();
    Step();
    EXPECT_EQ(RopeLevel(), 2);
    EXPECT_EQ(Panel().levelText->text, "LVL MAX");
    EXPECT_FALSE(Panel().upgradeButton->Object().IsActiveSelf());
    EXPECT_THAT(Texts(Panel().resCountParent, true), testing::IsEmpty());
    EXPECT_EQ(MaxHealth(), 140);
}

TEST_F(Upgrades, LeavingClosesThePanelAndAnInactiveStationNoticesNobody) {
    StartAtStation();
    WalkTo(Vec3(0));
    // Taken before the player leaves, since the station drops its reference then and the panel
    // itself is checked after the fade.
    UpgradeDotPoleComponent* panel = Station().currentDotPole;
    WalkTo(Vec3(0, 0, -20));
    EXPECT_EQ(Station().currentDotPole.Get(), nullptr);
    RunFor(0.6);
    EXPECT_FALSE(panel->owner->sceneObject->IsActiveSelf());

    Bus().OnDeactivateUpgradeDotPoleShower(Station());
    WalkTo(Vec3(0));
    EXPECT_EQ(Station().currentDotPole.Get(), nullptr);
}

// The level as text to put into the save, and the level expected after loading it. Text lets a
// case write any number into the file just as it stands.
struct SavedLevel {
    std::string saved;
    int loaded;
};

class SavedLevels : public Upgrades, public testing::WithParamInterface<SavedLevel> {};

TEST_P(SavedLevels, ALevelOutlivesARestartAndAnEditedOneStaysWithinTheLevels) {
    StartAtStation();
    // Set directly, without a purchase, so that the save holds the exact text searched for below.
    Holder().upgrades[0]->level = 1;
    RestartWithEditedSave([](std::string& save) {
        const auto at = save.find(R"("id":"rope","level":1)");
        ASSERT_NE(at, std::string::npos) << save;
        // The 21 characters are the whole text that was found, including its final digit, so the
        // new number takes the place of the old one.
        save.replace(at, 21, R"("id":"rope","level":)" + GetParam().saved);
    });
    EXPECT_EQ(RopeLevel(), GetParam().loaded);
    EXPECT_EQ(MaxHealth(), 100);  // the fists come later in the holder's list and set the health bonus last
    // Walking away first makes the next arrival a fresh entry into the station's trigger.
    WalkTo(Vec3(0, 0, -20));
    WalkTo(Vec3(0));
    ASSERT_NE(Station().currentDotPole.Get(), nullptr);
    Panel().upgradeButton->Click();  // must not overflow
    EXPECT_LE(RopeLevel(), 2);
}

// The cases are a level that is kept, the largest int, which must come down to the last level, 2,
// and a negative one, which must come up to 0. Adding 1 to the largest int would overflow if it
// were loaded unchanged.
INSTANTIATE_TEST_SUITE_P(Levels, SavedLevels,
                         testing::Values(SavedLevel{"1", 1}, SavedLevel{"2147483647", 2}, SavedLevel{"-5", 0}));

TEST_F(Upgrades, AGateLetsThroughOnlyAHolderAtItsLevelAndTakesItsSignDownForGood) {
    // The sign's area, with radius 4, surrounds the gate's own trigger, with radius 1, so a player
    // at the centre is inside both. The condition's level 1 is the one the sign's text calls level
    // 2.
    StartAtStation(R"(
- name: Gate
  position: [0, 0, 10]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - UpgradeCheckerComponent:
            conditions: [{targetUpgrade: upgrades/rope, minLevel: 1}]
            colliderProxy: Trigger
            sceneEvent_OnPassCondition: [{target: /Bars, call: SceneObject.SetActive, value: false}]
        - StaticDotPoleShowerComponent: {isInitiallyActive: true, text: Rope level 2, colliderProxy: SignArea, showPos: .}
  children:
    - {name: Trigger, behaviours: [SphereCollider: {radius: 1, isTrigger: true}, ColliderTriggerProxy]}
    - {name: SignArea, behaviours: [SphereCollider: {radius: 4, isTrigger: true}, ColliderTriggerProxy]}
- {name: Bars})");
    auto& sign = *Find("Gate").GetBehaviour<EntityComponent>()->owner->GetComponent<StaticDotPoleShowerComponent>();
    WalkTo(Vec3(0, 0, 10));
    EXPECT_NE(sign.currentDotPole.Get(), nullptr);
    EXPECT_TRUE(Find("Bars").IsActiveSelf());
    EXPECT_NE(sign.currentDotPole.Get(), nullptr);

    // The player steps out before the level is raised, so the gate is tested by a new entry with
    // the level already reached.
    WalkTo(Vec3(0, 0, -20));
    Holder().upgrades[0]->level = 1;
    WalkTo(Vec3(0, 0, 10));
    EXPECT_FALSE(Find("Bars").IsActiveSelf());
    // The gate switches off its own trigger, so it opens once. The sign is both closed and made
    // inactive, so walking in again does not reopen it.
    EXPECT_FALSE(Find("Gate/Trigger").IsActiveSelf());
    EXPECT_EQ(sign.currentDotPole.Get(), nullptr);
    EXPECT_FALSE(sign.isActive);
}

TEST_F(Upgrades, GateConditionsNeedEveryUpgradeNamedAndNoneAlwaysPass) {
    StartAtStation();
    Upgrade* fists = &Content::Get().Load<Upgrade>("upgrades/fists");
    const auto& entries = Holder().upgrades;
    // An empty list passes. Both upgrades are at level 0, so a minimum of 0 is met by an equal
    // level and a minimum of 1 is not. The last case leaves the rope out of the entries: a missing
    // upgrade fails even a minimum of 0.
    EXPECT_TRUE(UpgradeCheckerSystem::CheckConditions({}, entries));
    EXPECT_TRUE(UpgradeCheckerSystem::CheckConditions({{fists, 0}, {&Rope(), 0}}, entries));
    EXPECT_FALSE(UpgradeCheckerSystem::CheckConditions({{&Rope(), 1}}, entries));
    EXPECT_FALSE(UpgradeCheckerSystem::CheckConditions({{&Rope(), 0}}, {entries[1]}));
    // A single level is the maximum from the start.
    EXPECT_FALSE(fists->TryApplyUpgrade(Holder(), 1, Bus()));
}

}  // namespace
}  // namespace Testing
