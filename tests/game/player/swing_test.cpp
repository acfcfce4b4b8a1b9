// The rope swing with real triggers: it starts only near something worth hitting and after its cooldown, damages and
// pushes what the rope sweeps through, and releases and retracts when the finger lifts.
#include "game/player/swing/swing.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player_animation.h"
#include "game/player/throwables/grabbable.h"
#include "player_system_test.h"

namespace Testing {
namespace {

using State = SwingComponent::SwingState;

constexpr const char* PLAYER = R"(
- name: Player
  behaviours:
    - Rigidbody: {isKinematic: true}
    - EntityComponent:
        - SwingComponent:
            swingAreaCollider: Area
            swingAreaCircle: Circle
            swingAccelerationCurve: [[0, 0], [1, 1]]
            swingRevolutionCurve: [[0, 0], [1, 1]]
            swingModelTemplate: swing_test/tip
            hitVFXTemplate: swing_test/hit
            ropeColliderParent: RopeParent
            ropeCollider: RopeParent/Rope
            ropeColliderProxy: RopeParent/Rope
            ropeColliderProxyOnCharacter: Hands
            ropeStart: RopeStart
            ropeEnd: RopeEnd
            hitSFX: hit
  children:
    - {name: Area, behaviours: [SphereCollider: {radius: 0.5, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Circle, behaviours: [WorldSpriteRenderer: {sprite: pill}]}
    - name: RopeParent
      children:
        - name: Rope
          position: [0, 0, 0.5]
          behaviours: [CapsuleCollider: {radius: 0.3, height: 1, direction: Z, isTrigger: true}, ColliderTriggerProxy]
    - {name: Hands, behaviours: [SphereCollider: {radius: 0.3, isTrigger: true}, ColliderTriggerProxy]}
    - {name: RopeStart}
    - {name: RopeEnd}
)";

/// A tall post two units to the right, well inside the area, that the rope sweeps through once a turn.
std::string Target(const std::string& components) {
    // The components argument is a complete list with its own brackets. The box is 1.5 wide around
    // x 2 and 3 tall around y 1.5, so it fills x from 1.25 to 2.75 and y from 0 to 3.
    return "[{name: Target, position: [2, 1.5, 0], behaviours: [BoxCollider: {size: [1.5, 3, 1.5]}, EntityComponent: " +
           components + "]}]";
}

class Swing : public PlayerSystemTest {
protected:
    struct Hit {
        HealthComponent* health;
        int damage;
    };

    void SetUp() override {
        PlayerSystemTest::SetUp();
        Write("templates/swing_test/tip.yaml", R"(
behaviours: [SwingModel: {trailRenderer: Trail}]
children: [{name: Trail, behaviours: [TrailRenderer]}])");
        Write("templates/swing_test/hit.yaml", "behaviours: [EntityComponent: []]");
        Write("data/swing_test/rock.yaml", "{type: ResObjTag, tagID: rock}");
        Write("data/swing_test/tree.yaml", "{type: ResObjTag, tagID: tree}");
        Write("data/swing_test/boulder.yaml", "{type: ResObjID, id: boulder, tags: [swing_test/rock]}");
        Write("data/swing_test/oak.yaml", "{type: ResObjID, id: oak, tags: [swing_test/tree]}");
        Write("data/swing_test/wooden.yaml", "{type: HVType, id: wooden}");
        // HealthSystem is not in this list, so nothing from it answers the damage event; the first
        // handler below takes that part and changes the health itself.
        Build<PoolSystem, HapticsSystem, EventInvokerSystem, PlayerAnimationSystem, SwingSystem>();
        // Each hit is recorded before immunity is looked at. With immune set the entry is still
        // there but currentHealth stays as it was, which lets a test tell a swallowed hit from a
        // missed one.
        Bus().OnCheckImmunityThenApplyDamage.Add([this](HealthComponent& health, int damage) {
            hits.push_back({&health, damage});
            if (!immune) health.currentHealth -= damage;
        });
        Bus().OnApplyForceToHealth.Add([this](HealthComponent&, Vec3 force) { forces.push_back(force); });
        Bus().onVibrate.Add([this](HapticsType type) { vibrations.push_back(type); });
        Bus().OnPlaySFX.Add([this](AudioClip* clip, Vec3, bool) { sounds.push_back(clip); });
    }

    /// The player with a swing, and a target with 100 health beside it, both announced.
    SwingComponent& SpawnWith(const std::string& targetComponents) {
        Spawn(PLAYER);
        Spawn(Target(targetComponents));
        Announce("Player");
        Announce("Target");
        // The health is filled by hand after the announcement, as no health system runs here. The
        // check for null is needed because the throwable case spawns a target without a
        // HealthComponent.
        if (HealthComponent* health = TargetHealth()) health->currentHealth = 100;
        // These frames let physics report the overlap, so the area has heard of the target before
        // a test presses.
        Frames(2);
        return Component<SwingComponent>("Player");
    }

    HealthComponent* TargetHealth() const {
        // Returns null for a target whose entity has no HealthComponent.
        return Find<EntityComponent>("Target").owner->GetComponent<HealthComponent>();
    }

    /// As the pad does while the finger is down.
    void Press(SwingComponent& swing) { Bus().OnStartSwinging(swing); }

    Vec3 TipPosition(const SwingComponent& swing) const { return swing.swingModelParent->Position(); }

    // Set this before the press; the damage handler reads it at the moment of each hit.
    bool immune = false;
    std::vector<Hit> hits;
    std::vector<Vec3> forces;
    std::vector<HapticsType> vibrations;
    std::vector<AudioClip*> sounds;
};

TEST_F(Swing, ASwingStartsOnlyWithSomethingWorthHittingInsideTheArea) {
    const struct {
        const char* what;
        const char* target;
        bool starts;
    } cases[] = {
        {"an enemy", "[HealthComponent, EnemyComponent]", true},
        {"a resource object", "[HealthComponent, ResObjComponent: {id: swing_test/oak}]", true},
        {"a resource object of an excluded kind", "[HealthComponent, ResObjComponent: {id: swing_test/boulder}]",
         false},
        {"a health of no kind worth hitting", "[HealthComponent]", false},
        {"a throwable without a grab to take it", "[GrabbableComponent]", false},
    };
    // The systems from SetUp serve all the rounds, while the player and the target are spawned
    // afresh in each one. The boulder carries the rock tag that is excluded below and the oak
    // carries the tree tag, so the two resource cases differ just in their tag.
    for (const auto& c : cases) {
        SwingComponent& swing = SpawnWith(c.target);
        // The exclusion comes after SpawnWith, whose frames may already have let the area take the
        // target in. Emptying the set and switching the collider off and on makes the target be
        // judged again with the exclusion in place; without that, the boulder could remain from
        // the first look.
        swing.excludeAttackResObjTags = {&Content::Get().Load<ResObjTag>("swing_test/rock")};
        swing.entitiesInsideSwingArea.clear();
        // The area hears the target afresh when it is switched on again.
        swing.swingAreaCollider->Collider()->SetEnabled(false);
        swing.swingAreaCollider->Collider()->SetEnabled(true);
        Frames(2);
        Press(swing);
        Frames(10);
        // The state is compared with the expectation after ten frames, so a refused press must
        // still be refused then and not merely start late.
        EXPECT_EQ(swing.currentSwingState == State::Swinging, c.starts) << c.what;
        if (!c.starts) {
            EXPECT_THAT(TipPosition(swing), IsNear(Vec3(0, 1, 0), 1e-4f)) << c.what << ": the tip rests";
        }
        // Without this the next round would find two objects named Player and two named Target.
        // The swing reference is dead from here on.
        World::Get().UnloadAllNow();
    }
}

TEST_F(Swing, AStopReleasesAndRetractsAndANewSwingWaitsForTheCooldown) {
    SwingComponent& swing = SpawnWith("[HealthComponent, EnemyComponent]");
    Press(swing);
    // Thirty frames are half a second at 60 frames a second, enough for the tip to go beyond 3
    // units from the origin.
    Frames(30);
    ASSERT_EQ(swing.currentSwingState, State::Swinging);
    EXPECT_GT(glm::distance(TipPosition(swing), Vec3(0)), 3) << "fully out";
    EXPECT_TRUE(swing.ropeCollider->IsEnabled());

    Bus().OnStopSwinging(swing);
    EXPECT_EQ(swing.currentSwingState, State::Releasing);
    // The stop itself just moves the state to Releasing; it takes one more frame to reach None and
    // switch the rope collider off.
    Frames(1);
    EXPECT_EQ(swing.currentSwingState, State::None) << "without a timed throw the release is at once";
    EXPECT_FALSE(swing.ropeCollider->IsEnabled());
    Frames(20);
    EXPECT_THAT(TipPosition(swing), IsNear(Vec3(0, 1, 0), 1e-3f)) << "retracted to its rest";

    // One frame and then twenty have passed since the stop, 21/60 = 0.35 s. Ten more make 31/60,
    // about 0.52 s, so these two presses place the end of the cooldown between those times. The
    // refused press must not restart the wait, or the later one would fail too.
    Press(swing);
    EXPECT_EQ(swing.currentSwingState, State::None) << "0.35 s after the stop";
    Frames(10);
    Press(swing);
    EXPECT_EQ(swing.currentSwingState, State::Swinging) << "0.52 s after the stop";
}

TEST_F(Swing, TheRopeDamagesPushesAndShakesWhatItSweepsThroughAndPlaysItsOwnHitSound) {
    SwingComponent& swing = SpawnWith("[HealthComponent: {hvTypes: [swing_test/wooden]}, EnemyComponent]");
    // Each entry pairs a kind with its bonus. The target lists the same wooden kind in hvTypes, so
    // the 4 is added to the base 5 and the first hit is expected to deal 9.
    swing.currentHVAttacks = {{&Content::Get().Load<HVType>("swing_test/wooden"), 4}};
    Press(swing);
    Frames(70);
    ASSERT_FALSE(hits.empty()) << "a turn of the rope meets the post";
    EXPECT_EQ(hits[0].health, TargetHealth());
    EXPECT_EQ(hits[0].damage, 5 + 4) << "the bare rope's power and the bonus against its kind";
    // One push is expected for each damage event. The post stands at positive x from the player,
    // so a push away from the character has a positive x, and the zero y keeps it level.
    ASSERT_EQ(forces.size(), hits.size());
    EXPECT_GT(forces[0].x, 0) << "pushed away from the character";
    EXPECT_EQ(forces[0].y, 0);
    EXPECT_EQ(vibrations.front(), HapticsType::Light);
    ASSERT_FALSE(sounds.empty()) << "the bare rope sounds from the first hit";
    EXPECT_EQ(sounds[0], swing.hitSFX);
}

TEST_F(Swing, AHitSwallowedByImmunityStillPushesAndShakesButMakesNoSound) {
    SwingComponent& swing = SpawnWith("[HealthComponent, EnemyComponent]");
    immune = true;
    Press(swing);
    Frames(70);
    ASSERT_FALSE(hits.empty());
    // With equal counts, no push or shake is skipped for a swallowed hit and none is sent twice.
    // The health did not drop, and no sound is expected in that case.
    EXPECT_EQ(forces.size(), hits.size());
    EXPECT_EQ(vibrations.size(), hits.size());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Swing, AnUpgradeCountsAtOnceOnTheBareRopeAndOnAHeldObject) {
    SwingComponent& swing = SpawnWith("[HealthComponent, EnemyComponent]");
    // The upgrade is set before the press, so the first recorded hit must already carry it: 5 + 3
    // = 8.
    Bus().OnSetSwingUpgradedAttackPower(swing, 3);
    Press(swing);
    Frames(70);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].damage, 5 + 3);

    Spawn("[{name: Crate, behaviours: [EntityComponent: [GrabbableComponent: {attackPower: 10}]]}]");
    // From here the power is read straight from the component without further swinging. Holding
    // the crate gives 5 + 3 + 10 = 18, raising the upgrade to 6 gives 21, and letting go gives 11.
    // The upgrade replaces the former one rather than adding to it, and the reset removes just the
    // held object's share.
    Bus().OnModifySwingRuntimeByGrabbable(swing, *Announce("Crate").GetComponent<GrabbableComponent>());
    EXPECT_EQ(swing.currentAttackPower, 5 + 3 + 10);
    Bus().OnSetSwingUpgradedAttackPower(swing, 6);
    EXPECT_EQ(swing.currentAttackPower, 5 + 6 + 10) << "the held object keeps its bonus";
    Bus().OnResetSwingRuntime(swing);
    EXPECT_EQ(swing.currentAttackPower, 5 + 6);
}

TEST_F(Swing, ASpawnAgainWiresEachTriggerOnce) {
    SwingComponent& swing = SpawnWith("[HealthComponent, EnemyComponent]");
    // SpawnWith has already announced the player once, so this is the second announcement for the
    // same entity. Handlers added without clearing the earlier ones would bring the counts to 2,
    // and one touch of the rope would then be handled twice.
    Bus().OnSpawnedEntity(*swing.owner);
    for (const Ref<ColliderTriggerProxy>& proxy : {swing.ropeColliderProxy, swing.ropeColliderProxyOnCharacter}) {
        EXPECT_EQ(proxy->OnTriggerEnterEvent.Count(), 1u) << proxy->Object().name;
    }
    EXPECT_EQ(swing.swingAreaCollider->OnTriggerExitEvent.Count(), 1u);
}

}  // namespace
}  // namespace Testing
