/*
 * Exercises effects that act on whatever stands inside a trigger: an explosion that hurts, pushes
 * and marks its targets, and an applier that just attaches effects. Both learn their targets from
 * collider events, so a test moves objects into place and steps the simulation before it raises a
 * bus event. Results are read from health, velocity and the number of effects hanging on the
 * targets' anchors.
 */
#include "game/combat/effects/explosion.h"

#include "engine/physics/rigidbody.h"
#include "game/combat/effects/pfx_applier.h"
#include "game/combat/effects/pfx_target.h"
#include "game/combat/health/health.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

class Explosions : public Testing::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        Write("templates/spark.yaml", "behaviours: [EntityComponent: []]");
    }

    /// A solid thing with a health and a body, and the effect anchors asked for.
    static std::string Target(const std::string& name, Vec3 at, const std::string& components, int anchors = 0) {
        // Builds the same anchors twice, as child objects and as paths to them. For anchors = 2,
        // children is "{name: A0}, {name: A1}, " and list is "A0, A1, ". YAML flow lists accept
        // the trailing comma, and 0 anchors leave both lists empty.
        std::string children, list;
        for (int i = 0; i < anchors; ++i) {
            children += fmt::format("{{name: A{}}}, ", i);
            list += fmt::format("A{}, ", i);
        }
        // Doubled braces come out as single ones, as fmt requires. The components text is inserted
        // right after another list entry, so it must be empty or begin with a comma. The text
        // opens with a line break, so several targets can be joined with +.
        return fmt::format(R"(
- name: {0}
  position: [{1}, {2}, {3}]
  behaviours:
    - Rigidbody: {{useGravity: false}}
    - BoxCollider: {{size: [0.5, 0.5, 0.5]}}
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {{rigidbody: .}}, PFXTargetComponent: {{pos: [{5}]}}{4}]
  children: [{6}])",
                           name, at.x, at.y, at.z, components, list, children);
    }

    HealthComponent& HealthOf(std::string_view path) const { return ComponentAt<HealthComponent>(path); }
    // Counts everything parented to the anchors, including effects that have been switched off but
    // are still attached.
    int EffectsOn(std::string_view path) const {
        int count = 0;
        for (const Ref<Transform>& anchor : ComponentAt<PFXTargetComponent>(path).pos) count += anchor->ChildCount();
        return count;
    }
};

TEST_F(Explosions, ABarrelHurtsAndPushesEnemiesAndOthersButNotThePlayerOnceForEachExplosion) {
    Landing(R"(
- name: Barrel
  position: [0, 0, 30]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - ExplosionComponent: {colliderProxy: Blast, isInitiallyColliderEnabled: true, pfxTemplate: spark}
  children:
    - {name: Blast, behaviours: [SphereCollider: {radius: 4, isTrigger: true}, ColliderTriggerProxy]}
)" + Target("Goblin", Vec3(2, 0, -20), ", EnemyComponent", 2) +
            Target("Crate", Vec3(0, 0, -20), "", 5));
    StartGame();
    // About 1.1 units from the barrel's new place, well inside the radius of 4, so it is the
    // target type and not the distance that spares the player.
    Find("Player").transform.SetPosition(Vec3(-1, 0, -20.5f));
    Find("Barrel").transform.SetPosition(Vec3(0, 0, -20));
    // The trigger needs simulation steps to notice what now overlaps it; the list checked below is
    // filled that way.
    Step(3);
    ExplosionComponent& barrel = ComponentAt<ExplosionComponent>("Barrel");
    EXPECT_EQ(barrel.currentHealthsInCollider.size(), 2u) << "the player is not even listed";

    Bus().OnExplode(barrel);
    // Targets begin at 100 and one explosion takes 20.
    EXPECT_EQ(HealthOf("Goblin").currentHealth, 80);
    EXPECT_EQ(HealthOf("Crate").currentHealth, 80);
    EXPECT_EQ(HealthOf("Player").currentHealth, 100);
    EXPECT_GT(Find<Rigidbody>("Goblin").Velocity().x, 0) << "pushed away";
    // Crate and barrel share a position, so there is no direction to push in. Normalizing that
    // zero vector would give an invalid velocity.
    EXPECT_EQ(Find<Rigidbody>("Crate").Velocity(), Vec3(0)) << "at the very centre: no push";
    EXPECT_EQ(EffectsOn("Goblin"), 2) << "both of its anchors";
    // One explosion places at most three effects on a target, so the goblin's two anchors are both
    // used, while the crate keeps two of its five free.
    EXPECT_EQ(EffectsOn("Crate"), 3) << "three of its five";
    for (const Ref<Transform>& anchor : ComponentAt<PFXTargetComponent>("Crate").pos)
        EXPECT_LE(anchor->ChildCount(), 1) << "distinct anchors";

    // Raised without a step in between, so the second hit shows that explosions get past the
    // immunity a hit would otherwise give.
    Bus().OnExplode(barrel);
    EXPECT_EQ(HealthOf("Goblin").currentHealth, 60) << "no immunity in between";
    // Switching the collider off must empty the list at once, since no step follows in which exit
    // events could do it.
    Bus().OnDisableExplosionCollider(barrel);
    Bus().OnExplode(barrel);
    EXPECT_EQ(HealthOf("Goblin").currentHealth, 60) << "a switched-off trigger lists nothing";
}

TEST_F(Explosions, AnApplierActsOnlyWhileActiveAndACachingOneOnlyWhenTold) {
    Landing(R"(
- name: Torch
  position: [0, 0, 10]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [PFXApplierComponent: {colliderProxy: Flame, isAutoApply: false, pfxTemplate: spark}]
  children:
    - {name: Flame, behaviours: [SphereCollider: {radius: 2, isTrigger: true}, ColliderTriggerProxy]}
)" + Target("Crate", Vec3(0, 0, 30), "", 1));
    StartGame();
    PFXApplierComponent& torch = ComponentAt<PFXApplierComponent>("Torch");
    // The crate is already inside the flame before the applier is activated, so activation has to
    // pick up targets that are present, not just later arrivals.
    Find("Crate").transform.SetPosition(Vec3(0, 0, 10));
    Step(3);
    Bus().OnApplyPFXOnCachedTargets(torch);
    EXPECT_EQ(EffectsOn("Crate"), 0) << "inactive: its trigger is off";

    Bus().OnActivatePFXApplier(torch);
    Step(3);
    // With isAutoApply: false, entering the trigger merely stores the target, and the effect waits
    // for the explicit call.
    EXPECT_EQ(EffectsOn("Crate"), 0) << "cached, not applied";
    Bus().OnApplyPFXOnCachedTargets(torch);
    EXPECT_EQ(EffectsOn("Crate"), 1);

    // A new life of the target sends its old effects back.
    Bus().OnSpawnedEntity(EntityAt("Crate"));
    const Transform& anchor = *ComponentAt<PFXTargetComponent>("Crate").pos[0];
    // The effect is switched off but still hangs on its anchor, so the child count alone would not
    // show that it was returned.
    EXPECT_FALSE(anchor.Child(0).Object().IsActiveSelf());
}

}  // namespace
}  // namespace Kelvane
