/*
 * Enters the economy's types in two registries passed in by the caller: data assets and behaviours
 * go to the type registry, components and their groups to the ECS definition. RegisterEconomyTypes
 * is the one entry point and calls four private helpers, which keep no state of their own. A new
 * economy type needs its header included above and a line in the helper that matches its kind.
 */
#include "game/economy/economy_types.h"

#include "engine/content/type_registry.h"
#include "framework/ecs/ecs_definition.h"
#include "game/economy/harvest/pickup_spawners.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/bag.h"
#include "game/economy/inventory/carried_stack.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_counters.h"
#include "game/economy/inventory/resource_items.h"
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

namespace Kelvane {
namespace {

// Each line pairs a C++ type with the text by which data refers to it. The two are independent:
// renaming the class leaves the text as it was, while changing the text cuts off data that still
// uses the old one. Where kinds share a prefix, as the Quest_ types do, each concrete kind has its
// own line.
void RegisterAssets(TypeRegistry& types) {
    types.AddData<ResItem>("ResItem");
    types.AddData<ResItemList>("ResItemList");
    types.AddData<ResObjID>("ResObjID");
    types.AddData<ResObjTag>("ResObjTag");
    types.AddData<BuildingTag>("BuildingTag");
    types.AddData<Upgrade_CloseAttack>("Upgrade_CloseAttack");
    types.AddData<Upgrade_Swing>("Upgrade_Swing");
    types.AddData<UpgradeList>("UpgradeList");
    types.AddData<Quest_AnyResObjDied>("Quest_AnyResObjDied");
    types.AddData<Quest_ResObjDied>("Quest_ResObjDied");
    types.AddData<Quest_BuildingBuilt>("Quest_BuildingBuilt");
    types.AddData<Quest_ResItemIncreased>("Quest_ResItemIncreased");
    types.AddData<Quest_Upgraded>("Quest_Upgraded");
    types.AddData<QuestList>("QuestList");
}

// These go to the type registry through AddBehaviour, not to the ECS definition, and so have no
// matching group in RegisterGroups.
void RegisterBehaviours(TypeRegistry& types) {
    types.AddBehaviour<Bender>("Bender");
    types.AddBehaviour<BenderAB>("BenderAB");
    types.AddBehaviour<BagItemPanel>("BagItemPanel");
    types.AddBehaviour<ResDotPoleCounter>("ResDotPoleCounter");
    types.AddBehaviour<UpgradeDotPole_Desc_Panel>("UpgradeDotPole_Desc_Panel");
    types.AddBehaviour<UpgradeDotPole_ResCount_Panel>("UpgradeDotPole_ResCount_Panel");
    types.AddBehaviour<FlyingIconAnimator>("FlyingIconAnimator");
}

// A line here makes a component known by name but does not put it in a group. BagUIComponent,
// QuestComponent and QuestUIComponent, for example, are entered here and have no line in
// RegisterGroups.
void RegisterComponents(ECSDefinition& ecs) {
    ecs.AddComponent<ResCollectorComponent>("ResCollectorComponent");
    ecs.AddComponent<ResObjComponent>("ResObjComponent");
    ecs.AddComponent<ResDropComponent>("ResDropComponent");
    ecs.AddComponent<ResDropSpawnerComponent>("ResDropSpawnerComponent");
    ecs.AddComponent<ResDropDisplayerComponent>("ResDropDisplayerComponent");
    ecs.AddComponent<ResTransactorComponent>("ResTransactorComponent");
    ecs.AddComponent<ResConverterComponent>("ResConverterComponent");
    ecs.AddComponent<ResCountUIComponent>("ResCountUIComponent");
    ecs.AddComponent<ResCountPanelComponent>("ResCountPanelComponent");
    ecs.AddComponent<BagUIComponent>("BagUIComponent");
    ecs.AddComponent<ResDotPoleComponent>("ResDotPoleComponent");
    ecs.AddComponent<ResDotPoleUIComponent>("ResDotPoleUIComponent");
    ecs.AddComponent<StaticDotPoleShowerComponent>("StaticDotPoleShowerComponent");
    ecs.AddComponent<StaticDotPoleComponent>("StaticDotPoleComponent");
    ecs.AddComponent<StaticDotPoleUIComponent>("StaticDotPoleUIComponent");
    // The text repeats the spelling of the class; another spelling in the text alone would no
    // longer match data written with this one.
    ecs.AddComponent<StaticDotPole_ConvesionComponent>("StaticDotPole_ConvesionComponent");
    ecs.AddComponent<UpgradeHolderComponent>("UpgradeHolderComponent");
    ecs.AddComponent<UpgradeCheckerComponent>("UpgradeCheckerComponent");
    ecs.AddComponent<UpgradeDotPoleShowerComponent>("UpgradeDotPoleShowerComponent");
    ecs.AddComponent<UpgradeDotPoleSpawnerComponent>("UpgradeDotPoleSpawnerComponent");
    ecs.AddComponent<UpgradeDotPoleComponent>("UpgradeDotPoleComponent");
    ecs.AddComponent<BuildingBuilderComponent>("BuildingBuilderComponent");
    ecs.AddComponent<BranchActivatorComponent>("BranchActivatorComponent");
    ecs.AddComponent<QuestComponent>("QuestComponent");
    ecs.AddComponent<PlayerEXPDropperComponent>("PlayerEXPDropperComponent");
    ecs.AddComponent<PlayerEXPHolderComponent>("PlayerEXPHolderComponent");
    ecs.AddComponent<PlayerEXPUIComponent>("PlayerEXPUIComponent");
    ecs.AddComponent<QuestUIComponent>("QuestUIComponent");
}

// Groups are entered without a text, since code refers to them by type: a system names the group
// when it walks components, as ResDropSpawnerSystem does with ResDropSpawnerComponentGroup. A
// component that is to be found this way needs two lines, one in RegisterComponents and one here.
void RegisterGroups(ECSDefinition& ecs) {
    ecs.AddGroup<ResCollectorComponentGroup>();
    ecs.AddGroup<ResObjComponentGroup>();
    ecs.AddGroup<ResDropComponentGroup>();
    ecs.AddGroup<ResDropSpawnerComponentGroup>();
    ecs.AddGroup<ResDropDisplayerComponentGroup>();
    ecs.AddGroup<ResTransactorComponentGroup>();
    ecs.AddGroup<ResConverterComponentGroup>();
    ecs.AddGroup<ResCountUIComponentGroup>();
    ecs.AddGroup<ResCountPanelComponentGroup>();
    ecs.AddGroup<ResDotPoleComponentGroup>();
    ecs.AddGroup<StaticDotPoleShowerComponentGroup>();
    ecs.AddGroup<StaticDotPoleComponentGroup>();
    ecs.AddGroup<UpgradeHolderComponentGroup>();
    ecs.AddGroup<UpgradeCheckerComponentGroup>();
    ecs.AddGroup<UpgradeDotPoleShowerComponentGroup>();
    ecs.AddGroup<UpgradeDotPoleComponentGroup>();
    ecs.AddGroup<BuildingBuilderComponentGroup>();
    ecs.AddGroup<BranchActivatorComponentGroup>();
    ecs.AddGroup<PlayerEXPDropperComponentGroup>();
    ecs.AddGroup<PlayerEXPHolderComponentGroup>();
}

}  // namespace

// Components go in before groups, so the component types that a group is built on are already in
// the definition when the group is added.
void RegisterEconomyTypes(TypeRegistry& types, ECSDefinition& ecs) {
    RegisterAssets(types);
    RegisterBehaviours(types);
    RegisterComponents(ecs);
    RegisterGroups(ecs);
}

}  // namespace Kelvane
