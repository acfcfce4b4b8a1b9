// The melee with real triggers and the skin's clip events: it attacks while a valid target stands in reach and
// strikes every listed target on each "attack" event.
#include "game/player/weapons/close_attack.h"

#include "engine/scene/transform.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/combat/health/health.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "player_system_test.h"

namespace Testing {
namespace {

// The reach is a sphere of radius 2 around the player, and the three others are placed at distance
// 1, inside it. The player's body is kinematic, so it does not fall. The clip events come from
// Model, the object that animationEvent names.
constexpr const char* SCENE = R"(
- name: Player
  behaviours:
    - Rigidbody: {isKinematic: true}
    - EntityComponent:
        - CloseAttackComponent: {colliderProxy: Reach, animationEvent: Model, hitVFXPos: Model, hitVFXTemplate: melee_test/hit,
                                 excludeAttackResObjTags: [melee_test/rock]}
        - PlayerAnimationComponent
  children:
    - {name: Reach, behaviours: [SphereCollider: {radius: 2, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Model, position: [0, 1, 0], behaviours: [AnimationEventBroadcaster]}
- {name: Wolf, position: [1, 0, 0], behaviours: [BoxCollider: {size: [1, 1, 1]}, EntityComponent: [HealthComponent: {colliders: [.]}, EnemyComponent]]}
- {name: Boar, position: [-1, 0, 0], behaviours: [BoxCollider: {size: [1, 1, 1]}, EntityComponent: [HealthComponent: {colliders: [.]}, EnemyComponent]]}
- {name: Boulder, position: [0, 0, 1], behaviours: [BoxCollider: {size: [1, 1, 1]}, EntityComponent: [HealthComponent, ResObjComponent: {id: melee_test/boulder}]]}
)";

// Drives the melee by moving targets and raising clip events, and records what it sends over the
// bus: the damage and push of each strike, and how often the animation is started and stopped.
class Melee : public PlayerSystemTest {
protected:
    // One strike, put together from two bus events: the damage event creates it and the force
    // event fills in the push.
    struct Hit {
        std::string target;
        int damage;
        Vec3 force;
    };

    void SetUp() override {
        PlayerSystemTest::SetUp();
        Write("data/melee_test/rock.yaml", "{type: ResObjTag, tagID: rock}");
        // The boulder's tag is the same asset that the player's excludeAttackResObjTags lists,
        // which is what rules the boulder out.
        Write("data/melee_test/boulder.yaml", "{type: ResObjID, id: boulder, tags: [melee_test/rock]}");
        Write("templates/melee_test/hit.yaml", "behaviours: [EntityComponent: []]");
        Build<PoolSystem, HapticsSystem, CloseAttackSystem>();
        Bus().OnCheckImmunityThenApplyDamage.Add([this](HealthComponent& health, int damage) {
            hits.push_back({health.owner->sceneObject->name, damage, {}});
        });
        // Belongs to the hit recorded last, so the damage event of a target has to come before its
        // push; with no hit recorded there is no back() to write to.
        Bus().OnApplyForceToHealth.Add([this](HealthComponent&, Vec3 force) { hits.back().force = force; });
        Bus().OnPlayerAnimationCloseAttack.Add([this](PlayerAnimationComponent&) { ++starts; });
        Bus().OnStopPlayerAnimationCloseAttack.Add([this](PlayerAnimationComponent&) { ++stops; });
        // Everything stands away until a test walks it in.
        Spawn(SCENE);
        // Moved off before the first frame, so that no target is in reach when a test begins and
        // both counters start from 0.
        for (const char* name : {"Wolf", "Boar", "Boulder"}) {
            Announce(name);
            Away(name);
        }
        Announce("Player");
        Frames(1);
    }

    CloseAttackComponent& Attacker() const { return Component<CloseAttackComponent>("Player"); }
    void Near(const char* name, const Vec3& at) { Find(name).transform.SetPosition(at); }
    // The first letter sets x: Wolf goes to (87, 0, 50), Boar and Boulder to (66, 0, 50), all far
    // beyond the reach of 2.
    void Away(const char* name) { Find(name).transform.SetPosition(Vec3(0, 0, 50) + Vec3(name[0], 0, 0)); }
    void Clip(const char* event) { Find<AnimationEventBroadcaster>("Player/Model").TriggerEvent(event); }

    std::vector<Hit> hits;
    int starts = 0;
    int stops = 0;
};

TEST_F(Melee, TheMeleeStaysOnUntilTheLastTargetLeavesAndStopsOnce) {
    Near("Wolf", Vec3(1, 0, 0));
    Near("Boar", Vec3(-1, 0, 0));
    // Setting a position does not start the melee by itself; the trigger hears of the newcomers
    // while frames run.
    Frames(2);
    EXPECT_TRUE(Attacker().isAttacking);
    EXPECT_EQ(starts, 2) << "one start for each target added";
    Away("Wolf");
    Frames(2);
    // Boar is still listed, so losing Wolf must neither end the attack nor send a stop.
    EXPECT_TRUE(Attacker().isAttacking);
    EXPECT_EQ(stops, 0);
    Away("Boar");
    Frames(2);
    EXPECT_FALSE(Attacker().isAttacking);
    EXPECT_EQ(stops, 1);
}

TEST_F(Melee, EachAttackEventStrikesEveryTargetInReachWithTheUpgradedPowerAndAFlatPush) {
    Bus().OnSetCloseAttackUpgradedAttackPower(Attacker(), 5);
    // A second set-up, as after a skin change, leaves one handler on the clip events.
    Bus().OnResetupCloseAttack(Attacker());
    Near("Wolf", Vec3(1, 1, 0));
    Near("Boar", Vec3(-1, 0, 0));
    Frames(2);
    Clip("attack");
    // Two targets, one hit each. A second handler left by the repeated set-up would make it four.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].target, "Wolf");
    // The scene sets no attack power, so of these 15 the upgrade gives 5 and the component's own
    // default the rest.
    EXPECT_EQ(hits[0].damage, 15);
    EXPECT_EQ(hits[0].force.y, 0);
    // The offset (1, 1, 0) is scaled to length 1 before its height is dropped, leaving 0.707 of
    // 100, about 70.7. Dropping the height first would give the full 100.
    EXPECT_NEAR(hits[0].force.x, 100 / std::sqrt(2.0f), 1e-3f) << "a height difference shortens the push";
    EXPECT_LT(hits[1].force.x, 0) << "away from the character";
    Clip("startAttack");
    Clip("idle");
    EXPECT_EQ(hits.size(), 2u) << "only the hit event strikes";
}

TEST_F(Melee, ATargetThatDiedOrWasPushedOutOfReachIsDroppedAtTheNextHit) {
    Near("Wolf", Vec3(1, 0, 0));
    Frames(2);
    // Set directly, with no event sent, so the melee has to notice the death by itself when the
    // next hit comes.
    Component<HealthComponent>("Wolf").isDead = true;
    Clip("attack");
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Attacker().isAttacking);
    EXPECT_EQ(stops, 1);

    Near("Boar", Vec3(-1, 0, 0));
    Frames(2);
    // Pushed away within the frame, before the trigger hears it leave: the attack's own reach check drops it.
    Find("Boar").transform.SetPosition(Vec3(-4, 0, 0));
    // No frame runs between the move and this event. At x = -4 the near face of the box is 3.5
    // away, outside the reach of 2.
    Clip("attack");
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(stops, 2);
}

TEST_F(Melee, AResourceObjectOfAnExcludedKindNeverStartsTheMelee) {
    Near("Boulder", Vec3(0, 0, 1));
    // The same wait that starts the melee for Wolf and Boar, so the missing start is not for want
    // of time.
    Frames(2);
    EXPECT_FALSE(Attacker().isAttacking);
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace Testing
