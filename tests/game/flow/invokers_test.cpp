// The one-shot invokers in the running game: what each raises on the bus, and the two that bring entities into play
// or sell a treasury's loot.
#include "framework/save/game_data.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/flow/invokers/boss_invokers.h"
#include "game/flow/invokers/camera_invokers.h"
#include "game/flow/invokers/entity_invokers.h"
#include "game/flow/invokers/map_invokers.h"
#include "game/flow/invokers/treasury.h"
#include "game/island_test.h"
#include "game/world/maps.h"

namespace Testing {
namespace {

using namespace Kelvane;

// The landing map holds the invokers under test and the entities they act on, so a test finds both
// by path.
class Invokers : public IslandTest {
protected:
    // The map is written here, before a test's StartGame loads it. Rock is inactive and has no
    // AutoInitializeEntityComponent, so it stays out of play until Bring acts.
    void SetUp() override {
        IslandTest::SetUp();
        Write("data/kinds/chest.yaml", "{type: ResObjID, id: chest}");
        Landing(R"(
- name: Rock
  active: false
  behaviours:
    - EntityComponent: [HealthComponent: {isSaveable: true, id: rock}]
- {name: Bring, behaviours: [GEInvoker_SpawnedEntity: {ec: /Rock}]}
- name: Chest
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {baseMaxHealth: 100}, ResObjComponent: {id: kinds/chest}]
- name: Till
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [ResTransactorComponent: {prices: [{item: items/coin, count: 10}]}]
- {name: Treasury, behaviours: [GEInvoker_Treasury: {healthEC: /Chest, resTransEC: /Till}]}
- name: Boss
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {}]
- {name: Wake, behaviours: [GEInvoker_BossActivator: {boss: /Boss, delay: 2.5}]}
- {name: Sleep, behaviours: [GEInvoker_BossResetter: {boss: /Boss}]}
- {name: Shake, behaviours: [GEInvoker_PlayCameraVFXShake]}
- {name: Pull, behaviours: [GEInvoker_PullCamera: {pullDistance: 7}]}
- {name: ToShore, behaviours: [GEInvoker_SetCurrentMapGroupID: {map: maps/shore, reloadGame: false}]}
- {name: ToCave, behaviours: [GEInvoker_SetCurrentMapGroupID: {map: maps/cave, reloadGame: false}]}
- {name: LoadQuarry, behaviours: [GEInvoker_LoadMapAdditive: {map: maps/quarry}]}
- {name: ComeBack, position: [3, 0, 4], behaviours: [GEInvoker_SetIntersceneMidLoad: {playerSpawnPos: .}]}
)");
    }

    HealthComponent& ChestHealth() const { return ComponentAt<HealthComponent>("Chest"); }
    ResObjComponent& ChestLoot() const { return ComponentAt<ResObjComponent>("Chest"); }
    ResTransactorComponent& Till() const { return ComponentAt<ResTransactorComponent>("Till"); }
    // Units bought and not yet used up, read from the first price, which is the till's sole one.
    int Paid() const { return Till().prices.front()->paidCount; }
    void Invoke(std::string_view path) const;
};

// The invokers are asked for by type, one after another, and the first one found is run. An object
// with none of these five types throws, so a test can't carry on as if something had been raised.
// The boss and entity invokers are called directly by their own tests.
void Invokers::Invoke(std::string_view path) const {
    SceneObject& object = Find(path);
    if (auto* shake = object.GetBehaviour<GEInvoker_PlayCameraVFXShake>()) return shake->InvokeGE();
    if (auto* pull = object.GetBehaviour<GEInvoker_PullCamera>()) return pull->InvokeGE();
    if (auto* group = object.GetBehaviour<GEInvoker_SetCurrentMapGroupID>()) return group->InvokeGE();
    if (auto* load = object.GetBehaviour<GEInvoker_LoadMapAdditive>()) return load->InvokeGE();
    if (auto* back = object.GetBehaviour<GEInvoker_SetIntersceneMidLoad>()) return back->InvokeGE();
    throw std::runtime_error("no invoker at " + std::string(path));
}

TEST_F(Invokers, EachRaisesItsEventWithWhatTheDesignerGaveIt) {
    StartGame();
    Bus().OnPlayCameraVFXShakeBig.Add([&] { heard.push_back("shake"); });
    Bus().OnPullCamera.Add([&](float distance) { heard.push_back(fmt::format("pull {}", distance)); });
    Bus().OnSetCurrentMapGroupID.Add([&](const std::string& id) { heard.push_back("group " + id); });
    Bus().OnReloadGame.Add([&] { heard.push_back("reload"); });
    Bus().OnSetIntersceneMidLoad.Add([&](Vec3 at) { heard.push_back(fmt::format("back at {} {}", at.x, at.z)); });
    for (const char* path : {"Shake", "Pull", "ToShore", "ToCave", "ComeBack", "LoadQuarry"}) Invoke(path);
    // Shore belongs to the group snow, so that id is sent; the cave has no group and its own id is
    // sent. ComeBack names itself as the spawn position, which gives the 3 and 4 of its place in
    // the map.
    EXPECT_THAT(heard, testing::ElementsAre("shake", "pull 7", "group snow", "group cave", "back at 3 4"))
        << "a group's map stands for its group, a dungeon for itself, and no reload was asked for";
    // The cave was asked for after the shore, so the later request holds.
    EXPECT_EQ(Bus().GetCurrentMapGroupID(), "cave") << "takes effect at the next reload";
    Step(3);
    EXPECT_TRUE(IsLoaded("quarry"));
}

TEST_F(Invokers, ASpawnedEntityInvokerBringsItsEntityInOnceAndLetsASavedDeathRemoveItAgain) {
    StartGame();
    // The saved death is put in place before the rock enters play, so the invoker brings in a rock
    // that the save already counts as dead.
    Asset<GameData>("game_data")
        .saveData.GetCurrentMapGroupData()
        ->healths.push_back(std::make_shared<GameData::HealthData>("rock", 0));
    int announced = 0;
    // Adds 1 for Rock and 0 for another entity, so two calls to the invoker that bring it in once
    // leave 1.
    Bus().OnSpawnedEntity.Add([&](Entity& entity) { announced += entity.sceneObject == &Find("Rock"); });
    Find<GEInvoker_SpawnedEntity>("Bring").InvokeGE();
    Find<GEInvoker_SpawnedEntity>("Bring").InvokeGE();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(ComponentAt<HealthComponent>("Rock").isDead);
    EXPECT_FALSE(Find("Rock").IsActiveSelf()) << "dead as saved, it stays out of play";
}

TEST_F(Invokers, ATreasurySellsOneHitForEachPaidUnitAndPayingMakesItDamageableAndLootableAgain) {
    StartGame();
    RunFor(2.1);
    EXPECT_FALSE(ChestHealth().canBeDamaged) << "nothing paid yet";
    EXPECT_FALSE(ChestLoot().canDrop);

    Till().prices.front()->paidCount = 3;
    // The count above is set by hand, so the event that goes with a payment has to be raised by
    // hand as well.
    Till().OnPartlyPaid();
    EXPECT_TRUE(ChestHealth().canBeDamaged);
    EXPECT_TRUE(ChestLoot().canDrop) << "a hit after paying must give loot for the unit it takes";

    // Three paid units allow three hits: the count goes from 3 to 2, 1 and 0, and the chest closes
    // with the last. Its 100 health is far more than three hits of 1 take, so it does not close by
    // dying.
    for (const int left : {2, 1, 0}) {
        Bus().OnPassImmunityThenApplyDamage(ChestHealth(), 1);
        EXPECT_EQ(Paid(), left);
        EXPECT_EQ(ChestHealth().canBeDamaged, left > 0) << left;
        EXPECT_EQ(ChestLoot().canDrop, left > 0) << left;
    }
}

TEST_F(Invokers, ABossActivatorWaitsItsDelayAndTheResetterActsAtOnce) {
    StartGame();
    HealthComponent& boss = ComponentAt<HealthComponent>("Boss");
    // Shut first, so that the change made by the activator can be seen. Its delay is 2.5 s, so the
    // boss is still shut at 2.4 s and open at 2.6 s.
    Bus().OnSetHealthCannotBeDamaged(boss);
    Find<GEInvoker_BossActivator>("Wake").InvokeGE();
    RunFor(2.4);
    EXPECT_FALSE(boss.canBeDamaged);
    RunFor(0.2);
    EXPECT_TRUE(boss.canBeDamaged);
    // No time is run between this call and the check, so the resetter has to act within the call
    // itself.
    Find<GEInvoker_BossResetter>("Sleep").InvokeGE();
    EXPECT_FALSE(boss.canBeDamaged);
}

}  // namespace
}  // namespace Testing
