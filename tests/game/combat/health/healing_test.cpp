/*
 * Tests two ways of getting health back: an area that heals whoever its trigger has listed, and a
 * resurrector that revives a dead entity after a delay. The tests write a scene, start the game,
 * then set health or raise a death on the bus and let time run. For the area, what matters is who
 * gets onto its list and when they leave it, so either the area or its target is moved. For the
 * resurrector, checks just before and just after the delay pin down its length.
 */
#include "game/combat/health/healing_area.h"
#include "game/combat/health/health.h"
#include "game/combat/health/resurrector.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

class Healing : public Testing::IslandTest {
protected:
    HealthComponent& HealthOf(std::string_view path) const { return ComponentAt<HealthComponent>(path); }
};

TEST_F(Healing, AnAreaHealsThePlayerAPointASecondButNotEnemiesOrUntaggedResourceObjects) {
    Write("data/kinds/tree.yaml", "{type: ResObjID, id: tree}");
    // The area waits at z = 30, far from the player. Goblin and tree stand one unit to either side
    // of the player with colliders of their own, so all three end up within its radius of 4 and
    // position cannot explain who is healed.
    Landing(R"(
- name: Well
  position: [0, 0, 30]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealingAreaComponent: {colliderProxy: Area}]
  children:
    - {name: Area, behaviours: [SphereCollider: {radius: 4, isTrigger: true}, ColliderTriggerProxy]}
- name: Goblin
  position: [1, 0, -30]
  behaviours:
    - BoxCollider: {size: [1, 1, 1]}
    - AutoInitializeEntityComponent
    - EntityComponent: [EnemyComponent, HealthComponent: {}]
- name: Tree
  position: [-1, 0, -30]
  behaviours:
    - BoxCollider: {size: [1, 1, 1]}
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {}, ResObjComponent: {id: kinds/tree}]
)");
    StartGame();
    // Lowered while the area is still far off, so no healing happens before the clock below
    // starts.
    for (const char* path : {"Player", "Goblin", "Tree"}) HealthOf(path).currentHealth = 95;
    Find("Well").transform.SetPosition(Vec3(0, 0, -30));
    // Just short of three seconds: at a point a second that is two or three points, depending on
    // when the first one falls, so 97 and 98 are both right.
    RunFor(2.95);
    EXPECT_GE(HealthOf("Player").currentHealth, 97);
    EXPECT_LE(HealthOf("Player").currentHealth, 98);
    // Almost seven seconds in all, more than the five missing points need, so the maximum is put
    // to the test.
    RunFor(4);
    EXPECT_EQ(HealthOf("Player").currentHealth, 100) << "healed up to the maximum only";
    EXPECT_EQ(HealthOf("Goblin").currentHealth, 95);
    EXPECT_EQ(HealthOf("Tree").currentHealth, 95) << "its kind carries none of the area's tags";
}

// The map's trigger senses the player a step before the map's entities are announced; the area still lists it.
TEST_F(Healing, AnAreaThatLoadsAroundThePlayerHealsIt) {
    Landing(R"(
- name: Well
  position: [0, 0, -30]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealingAreaComponent: {colliderProxy: Area}]
  children:
    - {name: Area, behaviours: [SphereCollider: {radius: 4, isTrigger: true}, ColliderTriggerProxy]}
)");
    StartGame();
    // Exactly one entry: the early contact and the later announcement must not list the player
    // twice.
    EXPECT_THAT(ComponentAt<HealingAreaComponent>("Well").currenHealths,
                testing::ElementsAre(Ref<HealthComponent>(&HealthOf("Player"))));
    HealthOf("Player").currentHealth = 95;
    // Two whole seconds and a half, so 95 becomes 97 with room on both sides.
    RunFor(2.5);
    EXPECT_EQ(HealthOf("Player").currentHealth, 97);
}

TEST_F(Healing, AHealthWithTwoCollidersInsideIsListedOnceAndLeavesWithEitherOfThem) {
    // Left and Right are separate colliders whose proxies lead to the same entity, so the trigger
    // senses two things that share one health.
    Landing(R"(
- name: Well
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealingAreaComponent: {colliderProxy: Area}]
  children:
    - {name: Area, behaviours: [SphereCollider: {radius: 3, isTrigger: true}, ColliderTriggerProxy]}
- name: Statue
  position: [0, 0, 20]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {}]
  children:
    - name: Left
      position: [-0.5, 0, 0]
      behaviours: [BoxCollider: {size: [0.5, 0.5, 0.5]}, EntityComponentProxy: {entityComponent: ..}]
    - name: Right
      position: [0.5, 0, 0]
      behaviours: [BoxCollider: {size: [0.5, 0.5, 0.5]}, EntityComponentProxy: {entityComponent: ..}]
)");
    StartGame();
    auto& area = ComponentAt<HealingAreaComponent>("Well");
    // Brings both boxes, half a unit to either side, inside the radius of 3 together.
    Find("Statue").transform.SetPosition(Vec3(0));
    Step(3);
    EXPECT_EQ(area.currenHealths.size(), 1u);
    // Only Left goes out, to x = -10; Right stays half a unit from the centre.
    Find("Statue/Left").transform.SetPosition(Vec3(-10, 0, 0));
    Step(3);
    EXPECT_TRUE(area.currenHealths.empty()) << "the other collider is still inside";
}

TEST_F(Healing, AResurrectorBringsItsDeadBackAtItsPointAMinuteAfterTheFirstNotice) {
    Landing(R"(
- name: Shrine
  behaviours:
    - BoxCollider: {size: [1, 1, 1]}
    - AutoInitializeEntityComponent
    - EntityComponent:
        - HealthComponent: {removeEntityWhenDied: false, model: Model, colliders: [.]}
        - ResurrectorComponent: {resurrectPos: Again}
  children: [{name: Model}, {name: Again, position: [4, 0, 0], rotation: [0, 90, 0]}]
- name: Stone
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {removeEntityWhenDied: false}, ResurrectorComponent: {cooldownDuration: 2}]
)");
    StartGame();
    HealthComponent& shrine = HealthOf("Shrine");
    Bus().OnApplyDamageUntilDie(shrine);
    // Read before the revival, because the point is a child of the shrine and moves along once the
    // shrine is placed there.
    const Vec3 again = Find("Shrine/Again").transform.Position();
    RunFor(30);
    // Comes 30 s into the delay. If it began a new one, the shrine would stay dead until 90 s;
    // instead it is still dead at 59.9 s and alive at 60.1 s.
    Bus().OnStartResurrecting(ComponentAt<ResurrectorComponent>("Shrine"));
    RunFor(29.9);
    EXPECT_TRUE(shrine.isDead) << "a second notice does not start the delay again";
    RunFor(0.2);
    EXPECT_FALSE(shrine.isDead);
    EXPECT_THAT(Find("Shrine").transform.Position(), Testing::IsNear(again, 1e-3f));

    // Revived otherwise during the delay: the end of the delay finds nothing to do.
    HealthComponent& stone = HealthOf("Stone");
    Bus().OnApplyDamageUntilDie(stone);
    Bus().OnResurrect(stone);
    int revivals = 0;
    // Added after the revival just above, so that one is not counted and any other would be.
    stone.OnResurrected.Add([&] { ++revivals; });
    // Runs past the two seconds of cooldownDuration, so the delay has ended by the time of the
    // checks.
    RunFor(2.5);
    EXPECT_EQ(revivals, 0);
    EXPECT_FALSE(ComponentAt<ResurrectorComponent>("Stone").isResurrecting);
}

}  // namespace
}  // namespace Kelvane
