/*
 * Builds a small camp from scene text, lets simulated time run and checks when enemies come out,
 * how many and of which kind. Camp writes the scene, StartGame brings it to life, and Watch then
 * listens on the bus and records the announced enemies in lists that grow together. Watch has to
 * come before the time that is to be measured, since earlier spawns go unrecorded. Player and
 * objects are moved by hand to set off the triggers, and deaths and removals are raised as bus
 * events instead of being fought out. The last test builds no camp and looks at the faults
 * reported for bad content.
 */
#include "game/combat/enemies/enemy_spawner.h"

#include "engine/core/clock.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Spawners : public Testing::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        Write("templates/imp.yaml", "behaviours: [EntityComponent: [EnemyComponent: {data: 1}]]");
        Write("templates/ogre.yaml", "behaviours: [EntityComponent: [EnemyComponent: {data: 2}]]");
        // The path below data is what spawnProperties names, so enemies/imp finds this file, and
        // enemyTemplate in turn names templates/imp.yaml.
        Write("data/enemies/imp.yaml", "{type: Enemy, id: imp, enemyTemplate: imp}");
        Write("data/enemies/ogre.yaml", "{type: Enemy, id: ogre, enemyTemplate: ogre}");
    }

    /// A spawner at the origin with two points, started at once unless `more`, its further fields, says otherwise;
    /// `others` are placed beside it.
    void Camp(std::string more, const std::string& components = "", const std::string& others = "") {
        // A plain text search, so an explicit false counts as given too. The added line carries
        // twelve spaces because it must line up with spawnPos in the scene text below; further
        // lines inside `more` need the same indentation.
        if (more.find("isAutoStart") == std::string::npos) more += "\n            isAutoStart: true";
        // Doubled braces come out as single YAML braces, and the three bare pairs take `more`,
        // `components` and `others` in that order. Start and Stop stand well apart from each other
        // and from the two points, so a visit to one trigger touches none of the others.
        Landing(fmt::format(R"(
- name: Camp
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - EnemySpawnerComponent:
            spawnPos: [{{pos: P1, colliderProxy: P1}}, {{pos: P2, colliderProxy: P2}}]
            {}
        {}
  children:
    - {{name: P1, position: [3, 0, 0], behaviours: [SphereCollider: {{radius: 1, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: P2, position: [-3, 0, 0], behaviours: [SphereCollider: {{radius: 1, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: Start, position: [10, 0, 0], behaviours: [SphereCollider: {{radius: 1, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: Stop, position: [-10, 0, 10], behaviours: [SphereCollider: {{radius: 1, isTrigger: true}}, ColliderTriggerProxy]}}
{})",
                            more, components, others));
    }

    EnemySpawnerComponent& Spawner() const { return ComponentAt<EnemySpawnerComponent>("Camp"); }

    /// Notes the time and the kind of every enemy announced from now on.
    void Watch() {
        // Entities without an EnemyComponent are announced on the same event and are passed over
        // here.
        Bus().OnSpawnedEntity.Add([this](Entity& entity) {
            if (auto* enemy = entity.GetComponent<EnemyComponent>()) {
                times.push_back(Time::Now() - start);
                kinds.push_back(enemy->data);
                spawned.push_back(enemy);
            }
        });
        // The handler reads start when an enemy is announced, not when it is added, so setting it
        // last still makes the times count from this call.
        start = Time::Now();
    }

    std::vector<double> times;
    std::vector<int> kinds;
    // Pointers that own nothing, in order of announcement and index for index with times.
    std::vector<EnemyComponent*> spawned;
    double start = 0;
};

TEST_F(Spawners, ABatchOfTenComesOutAtMostFiveAliveAtOnceAndTellsWhenItIsComplete) {
    // Neither batch size nor cap is given, so the ten and the five expected below are the
    // component's defaults.
    Camp("spawnProperties: [{enemyType: enemies/imp}]");
    StartGame();
    int complete = 0;
    Spawner().OnCurrentEnemyCountIsMax.Add([&] { ++complete; });
    Watch();
    RunFor(30);
    EXPECT_EQ(spawned.size(), 5u) << "held back by the cap";
    EXPECT_EQ(Spawner().currentSpawnedCount, 5);
    // Raising the removal event by hand is enough to free the slots; the enemies need not be
    // killed for it.
    for (EnemyComponent* enemy : spawned) Bus().OnRemovedEntity(*enemy->owner);
    EXPECT_TRUE(Spawner().spawnedEnemies.empty()) << "a removed enemy frees its slot";
    // Far longer than the five remaining spawns need, so a spawner that went on past its batch
    // would show up as an eleventh time.
    RunFor(60);
    EXPECT_EQ(times.size(), 10u) << "one batch, and no more";
    // Counted over both runs: a pause at the cap that also raised the event would push this above
    // one.
    EXPECT_EQ(complete, 1);
}

TEST_F(Spawners, AnEndlessSpawnerWaitsLongerAfterTheLastOfEachBatch) {
    // The cap of 100 keeps living enemies from holding anything back, so the two cooldowns alone
    // set the rhythm.
    Camp(R"(spawnProperties: [{enemyType: enemies/imp}]
            canSpawnIndefinitely: true
            maxEnemyToSpawn: 3
            maxConcurrentEnemyCount: 100
            spawnCooldownDuration: 1
            spawnCooldownDurationAfterLastEnemy: 4)");
    StartGame();
    int complete = 0;
    Spawner().OnCurrentEnemyCountIsMax.Add([&] { ++complete; });
    // Set after the start but before any time has run, so the first enemy is due at 1 s.
    Spawner().spawnInitialCooldown = 1;
    Watch();
    // Spawns fall at about 1, 2, 3, 7, 8, 9 and 13 s; the next would come at 14 s, so 13.5 leaves
    // half a second on either side.
    RunFor(13.5);
    // Each wait starts in the frame of the spawn before it.
    const std::vector<double> waits = {1, 1, 4, 1, 1, 4};
    ASSERT_EQ(times.size(), waits.size() + 1);
    EXPECT_NEAR(times[0], 1, 0.05);
    // Gaps are compared instead of absolute times, so the fraction of a frame lost in each wait
    // does not add up.
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(times[i + 1] - times[i], waits[i], 0.05) << i;
    // Seven enemies are two full batches of three and the first of a third.
    EXPECT_EQ(complete, 2);
}

TEST_F(Spawners, KindsAreDrawnByWeightAndTheFirstWinsWhenAllWeighNothing) {
    Camp("spawnProperties: [{enemyType: enemies/imp}, {enemyType: enemies/ogre}]");
    StartGame();
    EnemySpawnerComponent& spawner = Spawner();
    // The draw is recognised by the template's address, so this must be the very template the
    // spawner refers to.
    const Template<EntityComponent>* ogre = &Asset<Enemy>("enemies/ogre").EnemyTemplate();
    const struct {
        // The expected share is ogre / (imp + ogre): 300 of 400 gives 0.75 and 5 of 5 gives 1.
        // With both at zero the first entry, the imp, is taken, hence no ogres.
        int imp, ogre;
        double ogres;
    } cases[] = {{0, 0, 0}, {100, 300, 0.75}, {0, 5, 1}};
    for (const auto& c : cases) {
        spawner.spawnProperties[0].probability = c.imp;
        spawner.spawnProperties[1].probability = c.ogre;
        int drawn = 0;
        for (int i = 0; i < 2000; ++i) drawn += EnemySpawnerSystem::GetRandomSpawnProperties(spawner) == ogre;
        // For a share of 0.75 the standard deviation over 2000 draws is about 0.01, so 0.04 allows
        // roughly four of them.
        EXPECT_NEAR(drawn / 2000.0, c.ogres, 0.04) << c.imp << " to " << c.ogre;
    }
}

TEST_F(Spawners, ThePlayerInsideEveryPointHoldsSpawningBackWithoutUsingUpTheBatch) {
    Camp("spawnProperties: [{enemyType: enemies/imp}]");
    StartGame();
    Watch();
    // P2 is laid over P1 so that a single player can stand in both; a free point would let the
    // spawner go on.
    Find("Camp/P2").transform.SetPosition(Vec3(3, 0, 0));
    Find("Player").transform.SetPosition(Vec3(3, 0, 0));
    RunFor(10);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(Spawner().currentSpawnedCount, 0);
    Find("Player").transform.SetPosition(Vec3(0, 0, -30));
    // Three steps are far less than a cooldown, so an enemy this soon shows that the wait had
    // already run out.
    Step(3);
    EXPECT_EQ(times.size(), 1u) << "at once: the cooldown ran on meanwhile";
}

TEST_F(Spawners, ACampIsHardToBreakWhileItSpawnsAndASpentCampIsBoostedNoMore) {
    // The boost is added to the base, 100 + 500 = 600, and fills the current health as well. The
    // explicit isAutoStart keeps Camp from adding its own, so spawning waits for the Start
    // trigger.
    Camp(R"(spawnProperties: [{enemyType: enemies/imp}]
            isAutoStart: false
            maxEnemyToSpawn: 2
            upgradedMaxHealth: 500
            startSpawningCollider: Start
            stopSpawningCollider: Stop)",
         "- HealthComponent: {baseMaxHealth: 100}");
    StartGame();
    HealthComponent& camp = ComponentAt<HealthComponent>("Camp");
    // Puts the player into the trigger and takes it far away again, with a few steps after each
    // move so that entering and leaving are both noticed.
    auto visit = [&](const char* trigger) {
        Find("Player").transform.SetPosition(Find(std::string("Camp/") + trigger).transform.Position());
        Step(3);
        Find("Player").transform.SetPosition(Vec3(0, 0, -30));
        Step(3);
    };
    visit("Start");
    EXPECT_EQ(camp.CurrentMaxHealth(), 600);
    EXPECT_EQ(camp.currentHealth, 600);
    RunFor(6);
    EXPECT_EQ(camp.CurrentMaxHealth(), 100) << "the batch is complete";

    // Stopping first makes the next visit a real new start, this time with the batch already used
    // up.
    visit("Stop");
    visit("Start");
    EXPECT_TRUE(Spawner().isSpawning);
    EXPECT_EQ(camp.CurrentMaxHealth(), 100) << "nothing left to spawn, so nothing would take a boost away";

    Bus().OnApplyDamageUntilDie(camp);
    EXPECT_FALSE(Spawner().isActive);
}

// A kind of resource object named as the brains' target sends each enemy walking to the first one standing; once it
// has fallen, the next enemy makes for the player.
TEST_F(Spawners, EnemiesSentForAResourceObjectWalkToItAndTheRestMakeForThePlayer) {
    Write("data/res_objs/store.yaml", "{type: ResObjID, id: store}");
    Write("templates/thief.yaml", R"(behaviours:
  - EntityComponent: [EnemyComponent, EnemyBrainComponent_Thief, EnemyMoveComponent, HealthComponent: {baseMaxHealth: 5}])");
    Write("data/enemies/thief.yaml", "{type: Enemy, id: thief, enemyTemplate: thief}");
    Camp(
        "spawnProperties: [{enemyType: enemies/thief}]\n            brainTarget: res_objs/store\n"
        "            maxEnemyToSpawn: 2\n            spawnCooldownDuration: 1",
        "", R"(
- name: Store
  position: [0, 0, 8]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {baseMaxHealth: 10, removeEntityWhenDied: false}, ResObjComponent: {id: res_objs/store}]
)");
    StartGame();
    Watch();
    // Gives a name even without a target, so a failed check prints something readable instead of
    // following a null pointer.
    const auto walkingTo = [](EnemyComponent* enemy) {
        const Transform* target = enemy->owner->GetComponent<EnemyMoveComponent>()->target.Get();
        return target ? target->Object().name : std::string("nothing");
    };
    // Asserted, because spawned[0] is read below and must exist.
    ASSERT_TRUE(RunUntil([&] { return !spawned.empty(); }, 3));
    RunFor(1);
    EXPECT_EQ(walkingTo(spawned[0]), "Store");

    // The store keeps its entity after death, as removeEntityWhenDied is false, so it is the death
    // itself that turns the next enemy to the player.
    Bus().OnApplyDamageUntilDie(ComponentAt<HealthComponent>("Store"));
    ASSERT_TRUE(RunUntil([&] { return spawned.size() == 2; }, 3));
    RunFor(1);
    EXPECT_EQ(walkingTo(spawned[1]), "Player");
}

TEST_F(Spawners, ASpawnerWithoutKindsOrWithAKindThatIsNoEnemyIsAContentError) {
    Write("data/enemies/rock.yaml", "{type: Enemy, id: rock, enemyTemplate: rock}");
    // A proper entity with a HealthComponent but no EnemyComponent, so the fault found is about
    // the kind and not about a missing template.
    Write("templates/rock.yaml", "behaviours: [EntityComponent: [HealthComponent: {}]]");
    StartGame();
    EXPECT_THAT(FaultsOf("[behaviours: [EntityComponent: [EnemySpawnerComponent: {}]]]"),
                HasSubstr("'spawnProperties' needs at least one kind of enemy to spawn"));
    EXPECT_THAT(
        FaultsOf(
            "[behaviours: [EntityComponent: [EnemySpawnerComponent: {spawnProperties: [{enemyType: enemies/rock}]}]]]"),
        HasSubstr("'enemyTemplate' is no enemy: its entity needs an EnemyComponent"));
}

}  // namespace
}  // namespace Kelvane
