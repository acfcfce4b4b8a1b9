/*
 * Plays whole enemy lives in a small world with physics, navigation and animation. A goblin
 * template joins brain, movement, attack, animation and health: the brain picks a target, movement
 * walks to it, and the attack starts a swing whose clip event deals the blow. Tests let this chain
 * run by itself or cut in with bus events, for instance to give a target without the brain's 3 s
 * wait. Several checks depend on the distances and clip times in SetUp, so those numbers are part
 * of the expectations.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/enemies/enemy_animation.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

/// Enemies on a field split by a wall, with the player standing beyond it.
class Enemies : public Testing::IslandTest {
protected:
    void SetUp() override {
        // A body of its own keeps the player out of the navigation mesh, as the shipped hero is.
        morePlayerBehaviours = "    - Rigidbody: {isKinematic: true}";
        IslandTest::SetUp();
        Write("clips/goblin/idle.yaml", "{loop: true, length: 1}");
        // The blow lands half a second into the swing.
        Write("clips/goblin/strike.yaml", "{loop: false, length: 0.8, events: [[0.5, attack]]}");
        // The trigger starts a swing from any state, and exitTime counts in clip lengths: attack
        // returns to move after the full 0.8 s, damaged after 0.3 of its 1 s.
        Write("animators/goblin.yaml", R"(
parameters: {flo_walkSpeed: float, tri_attack: trigger}
layers:
  - name: Base
    states:
      move: {blend: flo_walkSpeed, clips: [[0, goblin/idle], [1, goblin/idle]]}
      attack: {clip: goblin/strike}
      damaged: {clip: goblin/idle}
    transitions:
      - {from: any, to: attack, when: tri_attack}
      - {from: attack, to: move, exitTime: 1}
      - {from: damaged, to: move, exitTime: 0.3}
)");
        // Reach is centred 0.6 ahead with a radius of 1, so it extends 1.6 forward, a little
        // beyond the attackDistance of 1.4 at which the brain attacks. Raising that distance past
        // the reach would make goblins swing at nothing.
        Write("templates/goblin.yaml", R"(
behaviours:
  - Rigidbody: {mass: 1, drag: 4, freezeRotation: [X, Z]}
  - CapsuleCollider: {radius: 0.4, height: 1.4, center: [0, 0.7, 0]}
  - NavMeshAgent: {speed: 4, acceleration: 30, radius: 0.4}
  - Animator: {controller: goblin}
  - AnimationEventBroadcaster
  - EntityComponent:
      - EnemyComponent
      - HealthComponent: {baseMaxHealth: 30, rigidbody: ., colliders: [.], animator: .}
      - EnemyBrainComponent: {attackDistance: 1.4}
      - EnemyMoveComponent: {agent: .}
      - EnemyAttackComponent: {collider: Reach, cooldownDuration: 1.5}
      - EnemyAnimationComponent: {animator: ., animationEvent: .}
children:
  - name: Reach
    position: [0, 0.7, 0.6]
    behaviours: [SphereCollider: {radius: 1, isTrigger: true}, ColliderTriggerProxy]
)");
        // The ground's top lies at y = 0 and spans 40 by 40. The wall covers x from -6 to 6 around
        // z = -25, which leaves room to walk past either end.
        Landing(R"(
- {name: Ground, position: [0, -0.5, -20], behaviours: [BoxCollider: {size: [40, 1, 40]}]}
- {name: Wall, position: [0, 1, -25], behaviours: [BoxCollider: {size: [12, 2, 0.6]}]}
)");
    }

    // The goblin is placed before it is announced, so its components start up at the right spot
    // rather than where the pool kept it.
    Entity& SpawnGoblin(Vec3 at) {
        Entity* goblin =
            Bus().OnSpawnEntityFromPool(Template<EntityComponent>(&Content::Get().Load<TemplateAsset>("goblin")));
        goblin->transform->SetPosition(at);
        Bus().OnSpawnedEntity(*goblin);
        return *goblin;
    }

    HealthComponent& Player() const { return ComponentAt<HealthComponent>("Player"); }
};

TEST_F(Enemies, AnEnemyComesRoundAWallForThePlayerAndStrikesAfterAWindUp) {
    StartGame();
    Entity& goblin = SpawnGoblin(Vec3(0, 0, -20));
    // Zero stands for "not yet" in both times.
    double attackStarted = 0, hurt = 0;
    // Each new swing overwrites the time until the first hit lands, so a swing that misses does
    // not spoil the measured wind-up.
    goblin.GetComponent<EnemyAttackComponent>()->OnAttackStarted.Add([&] {
        if (hurt == 0) attackStarted = Time::Now();
    });
    Player().OnDamaged.Add([&](int) {
        if (hurt == 0) hurt = Time::Now();
    });
    RunFor(2.9);
    EXPECT_EQ(goblin.GetComponent<EnemyBrainComponent>()->currentTarget.Get(), nullptr) << "not before 3 s";
    // The time limit covers the rest of the 3 s wait and the detour from z = -20 to the player at
    // z = -30.
    ASSERT_TRUE(RunUntil([&] { return hurt > 0; }, 15));
    EXPECT_EQ(Player().currentHealth, 90);
    // The strike clip fires its attack event at 0.5 s, so changing the clip's timing moves the
    // damage with it.
    EXPECT_NEAR(hurt - attackStarted, 0.5, 0.05) << "the blow comes at the clip's event";
    EXPECT_LT(glm::distance(goblin.transform->Position(), Vec3(0, 0, -30)), 1.5f) << "it went round the wall";
}

// Runs one pooled goblin through five lives, each ended in the middle of an attack, to catch state
// or subscriptions that leak into the next life.
TEST_F(Enemies, AnEnemyReusedFromThePoolManyTimesBehavesAsANewOne) {
    StartGame();
    Entity* first = nullptr;
    for (int life = 0; life < 5; ++life) {
        // This is already on the player's side of the wall, so each life is short.
        Entity& goblin = SpawnGoblin(Vec3(4, 0, -27));
        if (!first) first = &goblin;
        ASSERT_EQ(&goblin, first) << "the pool hands out the same enemy";
        auto& brain = *goblin.GetComponent<EnemyBrainComponent>();
        auto& attack = *goblin.GetComponent<EnemyAttackComponent>();
        auto& move = *goblin.GetComponent<EnemyMoveComponent>();
        auto& animation = *goblin.GetComponent<EnemyAnimationComponent>();
        // A subscription added at every spawn but not removed at death would make these counts
        // grow from the second life on, and one event would then act twice.
        EXPECT_EQ(brain.OnNewTargetDetected.Count(), 1u);
        EXPECT_EQ(attack.OnAttackStarted.Count(), 2u) << "the animation, then the stop";
        EXPECT_EQ(move.OnMovingToTarget.Count(), 1u);
        EXPECT_EQ(animation.animationEvent->OnEvent.Count(), 1u);
        // The previous life ended with attack and movement disallowed, so these three checks show
        // that a spawn undoes what was switched off.
        EXPECT_TRUE(attack.collider->Collider()->IsEnabled()) << life;
        EXPECT_FALSE(move.agent->isStopped) << life;
        EXPECT_TRUE(move.agent->updateRotation) << life;

        const int before = Player().currentHealth;
        RunFor(0.6);  // beyond the player's immunity from the last life's blow
        // Skips the brain's own wait, which would not fit comfortably into the 6 s allowed below.
        Bus().OnSetEnemyBrainTarget(brain, Player());
        // Health is compared with this life's starting value because the damage adds up: at 10 a
        // blow, five lives take the player from 100 to 50, still alive.
        ASSERT_TRUE(RunUntil([&] { return Player().currentHealth < before; }, 6)) << life;

        // It dies while grabbed in the middle of an attack.
        Bus().OnDisallowEnemyAttack(attack);
        Bus().OnStartEnemyAttack(attack);
        Bus().OnDisallowEnemyMove(move);
        Bus().OnApplyDamageUntilDie(*goblin.GetComponent<HealthComponent>());
        // Checked without a step, so death must return the goblin to the pool immediately.
        EXPECT_FALSE(goblin.sceneObject->IsActiveSelf());
        Step();
    }
}

// The hit comes while the goblin is chasing, so physics has to win over the navigation agent for a
// moment, and the agent must then carry on from the new position.
TEST_F(Enemies, AHitPushesAnEnemyBackAndItChasesOnFromWhereItLands) {
    StartGame();
    Entity& goblin = SpawnGoblin(Vec3(4, 0, -27));
    HealthComponent& health = *goblin.GetComponent<HealthComponent>();
    Bus().OnSetEnemyBrainTarget(*goblin.GetComponent<EnemyBrainComponent>(), Player());
    RunFor(0.5);
    const Vec3 before = goblin.transform->Position();
    // Takes 5 of the goblin's 30 health, so it survives to chase again.
    Bus().OnPassImmunityThenApplyDamage(health, 5);
    // The player stands at x = 0 and the goblin came from x = 4, so +x points away from the
    // player.
    Bus().OnApplyForceToHealth(health, Vec3(12, 0, 0));
    RunFor(0.3);
    EXPECT_GT(goblin.transform->Position().x - before.x, 0.8f) << "knocked away from the player";
    EXPECT_TRUE(RunUntil([&] { return glm::distance(goblin.transform->Position(), Vec3(0, 0, -30)) < 1.5f; }, 6));
}

TEST_F(Enemies, ABrainWhoseTargetDiesTurnsToThePlayerAtOnceAndAStuckEnemyStrikesOut) {
    Write("data/kinds/tree.yaml", "{type: ResObjID, id: tree}");
    // This field has no wall, and the tree stands in as a target that is not the player.
    Landing(R"(
- {name: Ground, position: [0, -0.5, -20], behaviours: [BoxCollider: {size: [40, 1, 40]}]}
- name: Tree
  position: [10, 0, -10]
  behaviours:
    - BoxCollider: {size: [1, 1, 1]}
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {}, ResObjComponent: {id: kinds/tree}]
)");
    StartGame();
    Entity& goblin = SpawnGoblin(Vec3(0, 0, -10));
    auto& brain = *goblin.GetComponent<EnemyBrainComponent>();
    HealthComponent& tree = ComponentAt<HealthComponent>("Tree");
    Bus().OnSetEnemyBrainTarget(brain, tree);
    Step();
    // The flag is set directly, without any damage or death event, so the brain has to notice it
    // by looking at its target during the next step.
    tree.isDead = true;
    Step();
    // A lost target is replaced straight away, not after the 3 s wait of a fresh spawn.
    EXPECT_EQ(brain.currentTarget.Get(), &Player());

    // Held in place, it asks for an attack at every stuck check.
    int attacks = 0;
    goblin.GetComponent<EnemyAttackComponent>()->OnAttackStarted.Add([&] { ++attacks; });
    // Restarting the brain gives its stuck check a fresh start before the 7 s are counted.
    Bus().OnDeactivateEnemyBrain(brain);
    Bus().OnActivateEnemyBrain(brain);
    brain.currentTarget = nullptr;
    // Far longer than the run, so the brain cannot choose the player by itself and the goblin
    // stays where it is.
    brain.autoTargetCooldown = 100;
    Bus().OnSetEnemyMoveTarget(*goblin.GetComponent<EnemyMoveComponent>(), nullptr);
    RunFor(7);
    // Two attacks in 7 s fit a stuck check repeated at an even interval of more than 7/3 s and at
    // most 3.5 s. A different interval or run time changes this count.
    EXPECT_EQ(attacks, 2);
}

// The goblin is part of the scene here: AutoInitializeEntityComponent starts it instead of the
// pool, and Test_AttackPlayer supplies the target.
TEST_F(Enemies, AStagedEnemyGoesForThePlayerASecondAfterItStarts) {
    Landing(R"(
- {name: Ground, position: [0, -0.5, -20], behaviours: [BoxCollider: {size: [40, 1, 40]}]}
- name: Staged
  template: goblin
  position: [4, 0, -26]
  behaviours: [AutoInitializeEntityComponent, Test_AttackPlayer]
)");
    StartGame();
    auto& move = ComponentAt<EnemyMoveComponent>("Staged");
    // The target must be unset at 0.9 s and set at 1.1 s, which brackets the one-second delay and
    // stays well short of the brain's 3 s.
    RunFor(0.9);
    EXPECT_FALSE(move.target) << "its brain would wait 3 s";
    RunFor(0.2);
    EXPECT_EQ(move.target.Get(), &Find("Player").transform);
    // Losing any health from the full 100 shows that the given target leads on to a real attack.
    EXPECT_TRUE(RunUntil([&] { return Player().currentHealth < 100; }, 8)) << "and it strikes";
}

}  // namespace
}  // namespace Kelvane
