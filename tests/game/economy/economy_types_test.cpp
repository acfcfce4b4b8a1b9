/*
 * Checks that designer data reaches the fields of the economy's assets and components, without
 * playing a game. SetUp() writes a small set of linked files and boots the engine; one test then
 * reads the assets, and the other spawns a single entity that carries the components together.
 * References are compared by address, which proves that two names lead to the same loaded object
 * and not to equal copies. Values left out of the YAML are checked in places too, so changing a
 * default in a component or asset can fail a test here.
 */
#include "game/economy/economy_types.h"

#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "game/economy/harvest/pickup_spawners.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/bag.h"
#include "game/economy/inventory/carried_stack.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_counters.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/converters.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/payment/price_panels.h"
#include "game/economy/payment/signs.h"
#include "game/economy/progression/branches.h"
#include "game/economy/progression/experience.h"
#include "game/economy/progression/flying_icons.h"
#include "game/economy/progression/quest_panel.h"
#include "game/economy/progression/quests.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/economy/progression/upgrades.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;

/// Throws for a component that the entity lacks, which names the component.
template <class T>
T& Carried(const Entity& entity) {
    T* component = entity.GetComponent<T>();
    // A missing component would otherwise be dereferenced as null; the exception ends the test
    // with a message instead.
    if (!component) throw std::runtime_error(std::string("no ") + typeid(T).name());
    return *component;
}

/// A small economy as designer data: two kinds, a tagged tree kind, a building tag, both upgrade kinds and a quest
/// of each kind, with the templates that components name.
class EconomyTypes : public Testing::EngineTest {
    // YAML names types as text, such as ResItem or ResDropComponent, so they must be registered
    // before content that uses them is read.
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }

    void SetUp() override {
        usesShippedContent = true;  // for the font of labels
        // The image behind the icon name coin, which the item, the rope upgrade, a quest and two
        // components refer to.
        Write("sprites/coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        // Coin sets specialPopUp and wood leaves it out, so one pair of files covers both a value
        // read from YAML and the default.
        Write("data/items/coin.yaml", "{type: ResItem, id: coin, itemName: Coin, icon: coin, specialPopUp: Always}");
        Write("data/items/wood.yaml", "{type: ResItem, id: wood, itemNameColor: [1, 0.5, 0], transactionModel: log}");
        Write("data/items/all.yaml", "{type: ResItemList, resItems: [items/coin, items/wood]}");
        Write("data/tags/wooden.yaml", "{type: ResObjTag, tagID: wooden}");
        Write("data/kinds/tree.yaml", "{type: ResObjID, id: tree, tags: [tags/wooden]}");
        Write("data/sawmill.yaml", "{type: BuildingTag, id: sawmill}");
        // The first level is an empty map, so it keeps the defaults; the second overrides them and
        // adds a cost.
        Write("data/upgrades/melee.yaml", R"(
type: Upgrade_CloseAttack
id: melee
levels_AttackPower: [{}, {costs: [{item: items/coin, count: 30}], attackPowerIncrement: 3, healthIncrement: 40}])");
        // Sets a single increment, which leaves the attack power of this level at its default.
        Write("data/upgrades/rope.yaml", R"(
type: Upgrade_Swing
id: rope
icon: coin
levels_Swing: [{grabWeightIncrement: 2}])");
        Write("data/upgrades/all.yaml", "{type: UpgradeList, upgrades: [upgrades/melee, upgrades/rope]}");
        Write("data/quests/chop.yaml",
              "{type: Quest_AnyResObjDied, id: chop, resObjIDs: [kinds/tree], targetCount: 3}");
        Write("data/quests/fell.yaml",
              "{type: Quest_ResObjDied, id: fell, resObjID: kinds/tree, useTutorialArrow: false}");
        Write("data/quests/build.yaml", "{type: Quest_BuildingBuilt, id: build, buildingTag: sawmill}");
        // Uses fields that the other quests leave out: a title, an icon, a setup time, rewards and
        // lists of the sources that yield the item.
        Write("data/quests/earn.yaml", R"(
{type: Quest_ResItemIncreased, id: earn, title: Earn, icon: coin, setupTiming: OnGameStart, resItem: items/coin,
 rewards: [{item: items/wood, count: 5}], resObjsWithResItem: [kinds/tree], buildingsWithResItem: [sawmill]})");
        Write("data/quests/train.yaml",
              "{type: Quest_Upgraded, id: train, upgrade: upgrades/melee, buildingThatCanUpgrade: sawmill}");
        // Two lists are needed because the quest component below takes a main one and a separate
        // one for the endgame.
        Write("data/quests/chain.yaml", "{type: QuestList, quests: [quests/chop, quests/build]}");
        Write("data/quests/endless.yaml", "{type: QuestList, quests: [quests/earn]}");
        // The remaining templates exist so that the template names in the station scene lead
        // somewhere.
        Write("templates/log.yaml", "behaviours: [EntityComponent: []]");
        Write("templates/pickup.yaml", "behaviours: [EntityComponent: [ResDropComponent: {item: items/wood}]]");
        Write("templates/rows/bag_slot.yaml", "behaviours: [BagItemPanel]");
        Write("templates/rows/price.yaml", "behaviours: [ResDotPoleCounter]");
        Write("templates/rows/stat.yaml", "behaviours: [UpgradeDotPole_Desc_Panel]");
        Write("templates/rows/cost.yaml", "behaviours: [UpgradeDotPole_ResCount_Panel]");
        // Runs once all files are written, so the content is complete before the engine starts and
        // before anything is loaded by name.
        Boot();
        ECSDefinition::Init();
    }

protected:
    template <class T>
    static T& Load(const std::string& name) {
        // Loading a name again gives the same object, which the address comparisons in both tests
        // depend on.
        return Content::Get().Load<T>(name);
    }
};

TEST_F(EconomyTypes, DataAssetsReadTheirFieldsAndReferToEachOther) {
    const ResItem& coin = Load<ResItem>("items/coin");
    const ResItem& wood = Load<ResItem>("items/wood");
    EXPECT_EQ(coin.specialPopUp, ResItem::SpecialPopUpMode::Always);
    EXPECT_NE(coin.icon, nullptr);
    // Wood names no mode, so this is the default.
    EXPECT_EQ(wood.specialPopUp, ResItem::SpecialPopUpMode::FirstTime);
    // Three numbers are enough for a colour; the missing alpha becomes 1.
    EXPECT_EQ(wood.itemNameColor, (Color{1, 0.5f, 0, 1}));
    // Checks that the template name was resolved; the template itself is not spawned.
    EXPECT_TRUE(wood.transactionModel);
    // Compares pointers, so the list must hold the very items loaded above, in the order of the
    // file.
    EXPECT_THAT(Load<ResItemList>("items/all").resItems, ElementsAre(&coin, &wood));
    EXPECT_EQ(Load<ResObjID>("kinds/tree").tags.at(0)->tagID, "wooden");

    const auto& melee = Load<Upgrade_CloseAttack>("upgrades/melee");
    // Stops the test here if a level is missing, since the lines below index the levels without a
    // bounds check.
    ASSERT_EQ(melee.Levels().size(), 2u);
    // The default of the empty first level, as opposed to the 40 written for the second.
    EXPECT_EQ(melee.levels_AttackPower[0].healthIncrement, 20);
    EXPECT_EQ(melee.levels_AttackPower[1].attackPowerIncrement, 3);
    // Levels() gives access to the levels as pointers, through which the shared part, such as the
    // costs, can be read.
    EXPECT_EQ(melee.Levels()[1]->costs.at(0).item, &coin);
    // Levels count from 0, so with two of them 1 is the last valid level and 2 is the first one
    // above the maximum.
    EXPECT_TRUE(melee.IsAboveLevelMax(2));
    EXPECT_FALSE(melee.IsAboveLevelMax(1));
    const auto& rope = Load<Upgrade_Swing>("upgrades/rope");
    EXPECT_EQ(rope.levels_Swing.at(0).grabWeightIncrement, 2);
    // The default, as the rope file sets the grab weight alone.
    EXPECT_EQ(rope.levels_Swing.at(0).attackPowerIncrement, 1);
    EXPECT_THAT(Load<UpgradeList>("upgrades/all").upgrades, ElementsAre(&melee, &rope));

    EXPECT_EQ(Load<Quest_AnyResObjDied>("quests/chop").targetCount, 3);
    EXPECT_FALSE(Load<Quest_ResObjDied>("quests/fell").useTutorialArrow);
    EXPECT_EQ(Load<Quest_BuildingBuilt>("quests/build").buildingTag->id, "sawmill");
    const auto& earn = Load<Quest_ResItemIncreased>("quests/earn");
    EXPECT_EQ(earn.setupTiming, Quest::SetupTime::OnGameStart);
    EXPECT_EQ(earn.rewards.at(0).count, 5);
    EXPECT_EQ(earn.buildingsWithResItem.at(0), &Load<BuildingTag>("sawmill"));
    // The quest must point at the loaded upgrade itself, so that a comparison by address can
    // recognise it later.
    EXPECT_EQ(Load<Quest_Upgraded>("quests/train").upgrade, &melee);
    EXPECT_EQ(Load<QuestList>("quests/chain").quests.at(1)->id, "build");
    // The list holds quests of different kinds through their common base, and the setup time is
    // readable there without knowing the kind.
    EXPECT_EQ(Load<QuestList>("quests/endless").quests.at(0)->setupTiming, Quest::SetupTime::OnGameStart);
}

TEST_F(EconomyTypes, OneEntityCarriesEveryComponentWithItsDesignerFields) {
    // The children are what the components refer to by name: Near supplies a collider, Anchor a
    // position and an object to switch, Stack a bender, Icons an animator and Text a label.
    // Renaming one breaks the references to it above. Most numbers are chosen to be told apart
    // from one another when they are read back.
    SceneObject& station = Spawn(R"(
- name: Station
  behaviours:
    - EntityComponent:
      - ResCollectorComponent: {resItemList: items/all, collider: Near, collectPos: Anchor}
      - ResObjComponent:
          id: kinds/tree
          resDropTemplates: [{dropTemplate: pickup, chance: 2}]
          finalDropMode: All
          regenerateCollider: Near
          sceneEvent_onRegenerated: [{target: Anchor, call: SceneObject.SetActive, value: true}]
      - ResDropComponent: {isSaveable: true, id: placed, item: items/coin, itemCount: 3, idlePosYCurve: [[0, 0], [1, 1]]}
      - ResDropSpawnerComponent: {cooldownDuration: 4, resDropTemplates: [{dropTemplate: pickup, probability: 3}]}
      - ResDropDisplayerComponent: {bender: Stack, targetResItems: [{resItem: items/wood, modelTemplate: log}]}
      - ResTransactorComponent:
          id: bridge
          prices: [{item: items/wood, count: 3}, {item: items/coin, count: 2}]
          collectorNearCollider: Near
          onAllPaidSceneEvent: [{target: Anchor, call: SceneObject.SetActive, value: false}]
      - ResConverterComponent: {fromItem: items/wood, toItem: items/coin, fromCount: 4, fakeResDropParent: Anchor}
      - ResCountUIComponent: {coinItem: items/coin, maxPanelCount: 2}
      - ResCountPanelComponent: {countText: Text, beatCurve: 1.5}
      - BagUIComponent: {itemPanelTemplate: rows/bag_slot, excludedItems: [items/coin], minItemPanelCount: 6}
      - ResDotPoleComponent: {counterTemplate: rows/price, beatDuration: 0.4}
      - ResDotPoleUIComponent: {resDotPoleTemplate: pickup}
      - StaticDotPoleShowerComponent: {isInitiallyActive: true, text: Closed, icon: coin, showPos: Anchor}
      - StaticDotPoleComponent: {idleDuration: 2, text: Text}
      - StaticDotPoleUIComponent: {defaultDotPoleTemplate: pickup}
      - StaticDotPole_ConvesionComponent: {toCountText: Text}
      - UpgradeHolderComponent: {upgrades: [{upgrade: upgrades/melee}, {upgrade: upgrades/rope}]}
      - UpgradeCheckerComponent: {conditions: [{targetUpgrade: upgrades/rope, minLevel: 1}], isDisableColAfterPass: false}
      - UpgradeDotPoleShowerComponent: {upgrade: upgrades/rope, colliderProxy: Near}
      - UpgradeDotPoleSpawnerComponent: {dotPoleTemplate: pickup}
      - UpgradeDotPoleComponent: {descPanelTemplate: rows/stat, resCountPanelTemplate: rows/cost, levelText: Text}
      - BuildingBuilderComponent:
          buildingTag: sawmill
          buildingParts: [{model: Anchor, buildRatioAbove: 0.5}, {model: Stack}]
          objectsWhenBuilt: [Anchor]
      - BranchActivatorComponent:
          isSaveable: true
          id: shore
          branches: [{id: winter, isInitiallyActive: true, gos: [Anchor], onActivated: []}]
      - QuestComponent: {questList: quests/chain, questListEndgame: quests/endless}
      - PlayerEXPDropperComponent: {dropCount: 7}
      - PlayerEXPHolderComponent
      - PlayerEXPUIComponent: {expBallIcon: coin, flyingIconAnimator: Icons}
      - QuestUIComponent: {fillSpeed: 2, flyingIconAnimator: Icons}
  children:
    - {name: Near, behaviours: [SphereCollider: {radius: 1, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Anchor, position: [0, 2, 0]}
    - {name: Stack, behaviours: [BenderAB: {maxRowCount: 4, bendPosZType: Minus, bendToADuration: 0.5}]}
    - {name: Icons, behaviours: [FlyingIconAnimator: {duration: 2}]}
    - {name: Text, behaviours: [Label]}
)");
    const Entity& entity = station.GetBehaviour<EntityComponent>()->ToEntity();
    // Found by name under the station and used as the expected target of the references, as are
    // the item assets and the label.
    SceneObject& anchor = *station.Find("Anchor");
    const ResItem& coin = Load<ResItem>("items/coin");
    const ResItem& wood = Load<ResItem>("items/wood");
    const Label& text = *station.Find("Text")->GetBehaviour<Label>();

    // The YAML gives the name of an object, and the field receives that object's transform.
    EXPECT_EQ(Carried<ResCollectorComponent>(entity).collectPos, &anchor.transform);
    // The same kind of name gives a collider here: the type of the field decides what is taken
    // from the child.
    EXPECT_NE(Carried<ResCollectorComponent>(entity).collider, nullptr);
    const ResObjComponent& tree = Carried<ResObjComponent>(entity);
    EXPECT_EQ(tree.resDropTemplates.at(0).chance, 2);
    EXPECT_EQ(tree.finalDropMode, ResObjComponent::DropMode::All);
    // Counts the wired calls without firing them, so Anchor is not switched by this test.
    EXPECT_EQ(tree.sceneEvent_onRegenerated.Count(), 1u);
    EXPECT_EQ(Carried<ResDropComponent>(entity).itemCount, 3);
    // The curve runs from 0 at time 0 to 1 at time 1, so its end gives exactly 1.
    EXPECT_EQ(Carried<ResDropComponent>(entity).idlePosYCurve.Evaluate(1), 1);
    EXPECT_EQ(Carried<ResDropSpawnerComponent>(entity).resDropTemplates.at(0).probability, 3);
    // The field leads to the behaviour on Stack, and the settings read next come from that child,
    // not from the displayer.
    const BenderAB& stack = *Carried<ResDropDisplayerComponent>(entity).bender;
    EXPECT_EQ(stack.maxRowCount, 4);
    EXPECT_EQ(stack.bendPosZType, Bender::NumberType::Minus);
    // One half has an exact binary form, so plain equality is fine for this float.
    EXPECT_EQ(stack.bendToADuration, 0.5f);
    EXPECT_EQ(Carried<ResDropDisplayerComponent>(entity).targetResItems.at(0).resItem, &wood);
    const ResTransactorComponent& bridge = Carried<ResTransactorComponent>(entity);
    // Guards the indexing of both prices below; their order must follow the file, wood first and
    // coin second.
    ASSERT_EQ(bridge.prices.size(), 2u);
    EXPECT_EQ(bridge.prices[1]->item, &coin);
    EXPECT_EQ(bridge.prices[0]->count, 3);
    EXPECT_EQ(bridge.onAllPaidSceneEvent.Count(), 1u);
    // The scene sets fromCount to 4, yet the starting clock is 3 s / 5 = 0.6 s, which comes from
    // the default count of 5. The duration asked for afterwards uses the loaded count: 3 s / 4 =
    // 0.75 s. Code that needs the clock to match the loaded count has to reset it.
    EXPECT_EQ(Carried<ResConverterComponent>(entity).decreaseCooldown, 3.0f / 5);
    EXPECT_EQ(Carried<ResConverterComponent>(entity).CurrentDecreaseDuration(), 0.75f);
    EXPECT_EQ(Carried<ResCountUIComponent>(entity).maxPanelCount, 2);
    EXPECT_EQ(Carried<ResCountPanelComponent>(entity).countText, &text);
    EXPECT_THAT(Carried<BagUIComponent>(entity).excludedItems, ElementsAre(&coin));
    EXPECT_TRUE(Carried<BagUIComponent>(entity).itemPanelTemplate);
    // Written as a float literal, since 0.4 has no exact binary form and the double would not
    // compare equal.
    EXPECT_EQ(Carried<ResDotPoleComponent>(entity).beatDuration, 0.4f);
    EXPECT_TRUE(Carried<ResDotPoleUIComponent>(entity).resDotPoleTemplate);
    // This text is a plain string, while the text of the next component is a reference to a label.
    EXPECT_EQ(Carried<StaticDotPoleShowerComponent>(entity).text, "Closed");
    EXPECT_EQ(Carried<StaticDotPoleComponent>(entity).idleDuration, 2);
    EXPECT_TRUE(Carried<StaticDotPoleUIComponent>(entity).defaultDotPoleTemplate);
    EXPECT_EQ(Carried<StaticDotPole_ConvesionComponent>(entity).toCountText, &text);
    // The holder wraps each upgrade in an entry of its own, so the asset is reached through one
    // more pointer.
    EXPECT_EQ(Carried<UpgradeHolderComponent>(entity).upgrades.at(1)->upgrade, &Load<Upgrade_Swing>("upgrades/rope"));
    EXPECT_EQ(Carried<UpgradeCheckerComponent>(entity).conditions.at(0).minLevel, 1);
    // Set to false in the scene, which shows that an explicit false is read and not taken for a
    // missing value.
    EXPECT_FALSE(Carried<UpgradeCheckerComponent>(entity).isDisableColAfterPass);
    EXPECT_NE(Carried<UpgradeDotPoleShowerComponent>(entity).upgrade, nullptr);
    EXPECT_TRUE(Carried<UpgradeDotPoleSpawnerComponent>(entity).dotPoleTemplate);
    EXPECT_TRUE(Carried<UpgradeDotPoleComponent>(entity).resCountPanelTemplate);
    const BuildingBuilderComponent& building = Carried<BuildingBuilderComponent>(entity);
    EXPECT_EQ(building.buildingParts.at(0).model, &anchor);
    // Stack gives no ratio and gets 0, so a stage without a threshold is the lowest one.
    EXPECT_EQ(building.buildingParts.at(1).buildRatioAbove, 0);
    EXPECT_THAT(building.objectsWhenBuilt, ElementsAre(&anchor));
    const auto& branch = Carried<BranchActivatorComponent>(entity).branches.at(0);
    EXPECT_EQ(branch.id, "winter");
    EXPECT_TRUE(branch.isInitiallyActive);
    EXPECT_EQ(Carried<QuestComponent>(entity).questListEndgame, &Load<QuestList>("quests/endless"));
    EXPECT_EQ(Carried<PlayerEXPDropperComponent>(entity).dropCount, 7);
    // The component is listed by its bare name with no fields, so the 100 follows from its
    // defaults.
    EXPECT_EQ(Carried<PlayerEXPHolderComponent>(entity).CurrentMaxEXP(), 100);
    // The animator is found on the Icons child, whose duration is read through the reference.
    EXPECT_EQ(Carried<PlayerEXPUIComponent>(entity).flyingIconAnimator->duration, 2);
    EXPECT_EQ(Carried<QuestUIComponent>(entity).fillSpeed, 2);
}

}  // namespace
}  // namespace Kelvane
