// The grab with real physics and the real bus: what the rope may take, the wear that touching bodies and earlier
// damage do to what it holds, and the two throws.
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/health/health.h"
#include "game/player/swing/rope_coil.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/swing/swing_throw.h"
#include "game/player/throwables/grabbable.h"
#include "player_system_test.h"

namespace Testing {
namespace {

// The body is kinematic, so the player stays put while frames pass. The coil template names the
// file that the fixture's SetUp writes. Arrow is the sprite expected to be visible only while
// something is held.
constexpr const char* PLAYER = R"(
- name: Player
  behaviours:
    - Rigidbody: {isKinematic: true}
    - EntityComponent:
        - SwingComponent: {swingAccelerationCurve: [[0, 0], [1, 1]], swingRevolutionCurve: [[0, 0], [1, 1]]}
        - SwingGrabComponent: {ropeCoilTemplate: grab_test/coil, releaseTargetPosY: Aim}
        - SwingThrowComponent: {releaseTargetPosY: Aim, swingAreaArrows: [Arrow]}
  children:
    - {name: Aim, position: [0, 1, 0]}
    - {name: Arrow, behaviours: [WorldSpriteRenderer: {sprite: pill}]}
)";

/// A crate of eight uses that shrinks to 70 % at half wear and has two rope points.
std::string Crate(const std::string& name, const std::string& extra = "", const std::string& position = "[3, 1, 0]") {
    // The extra text adds components to the same entity, after the grabbable one. When it is empty
    // the list ends in a comma, which YAML allows in a flow sequence. The rope points A and B lie
    // half a unit above and below the Rope child.
    return "[{name: " + name + ", position: " + position + R"(, behaviours: [Rigidbody: {useGravity: false},
      BoxCollider: {size: [1, 1, 1]}, EntityComponent: [GrabbableComponent: {rigidbody: ., colliders: [.],
      ropePosParent: Rope, scales: [{applyDamageCountBelow: 0.5, scaleMultiplier: 0.7}]}, )" +
           extra + R"(]], children: [{name: Rope, children: [{name: A, position: [0, 0.5, 0]},
      {name: B, position: [0, -0.5, 0]}]}]}])";
}

// The tests drive the grab through bus events: a touch offers an entity to the player's grabber,
// and a release lets go of what it holds. No swing has to bring the rope near an object, so a
// crate can be touched again wherever its last throw took it. What still counts is time, which is
// why frames pass before most first touches.
class Grab : public PlayerSystemTest {
protected:
    void SetUp() override {
        PlayerSystemTest::SetUp();
        // The template's line has three points, one more than a crate has rope points, and all are
        // set to 9. A point that still reads 9 after a grab would show that the coil had not been
        // reset.
        Write("templates/grab_test/coil.yaml", R"(
behaviours: [LineRenderer: {points: [[9, 9, 9], [9, 9, 9], [9, 9, 9]]}, EntityComponent: [SwingObjectCoilComponent: {line: .}]])");
        Build<PoolSystem, HapticsSystem, EventInvokerSystem, SwingSystem, SwingGrabSystem, SwingThrowSystem,
              SwingObjectCoilSystem, GrabbableSystem, HealthSystem>();
        // Throws are recorded as they cross the bus. The record keeps the direction and the power
        // and leaves out the last vector.
        Bus().OnThrowGrabbable.Add([this](GrabbableComponent&, Vec3 direction, float power, Vec3) {
            throws.push_back({direction, power});
        });
        Spawn(PLAYER);
        Announce("Player");
    }

    SwingGrabComponent& Grabber() const { return Component<SwingGrabComponent>("Player"); }
    GrabbableComponent& Throwable(std::string_view path) const { return Component<GrabbableComponent>(path); }

    // A crate counts as fresh from its announcement, so a test that wants to grab it must first
    // wait out the immunity of 0.55 s. Forty frames, about 0.67 s, are enough.
    GrabbableComponent& SpawnCrate(const std::string& name, const std::string& extra = "") {
        Spawn(Crate(name, extra));
        Announce(name);
        return Throwable(name);
    }

    /// As the rope does when it touches the object.
    void Touch(std::string_view path) { Bus().OnEnterTriggerSwingGrab(Grabber(), Find<EntityComponent>(path)); }

    struct Throw {
        Vec3 direction;
        float power;
    };
    std::vector<Throw> throws;
};

// Each refusal is set up so that only one rule can cause it: immunity at first, then weight once
// both crates are old enough, then the cooldown once the upgrade has removed the weight limit.
TEST_F(Grab, WeightImmunityAndCooldownDecideWhetherTheRopeTakesAnObject) {
    GrabbableComponent& light = SpawnCrate("Light");
    GrabbableComponent& heavy = SpawnCrate("Heavy");
    // A weight of 2 is one more than the grabber carries without help, so the upgrade of 1 given
    // later is just enough.
    heavy.weight = 2;
    Touch("Light");
    EXPECT_FALSE(Grabber().currentGrabbedComponent) << "a fresh object is immune for 0.55 s";
    // At sixty frames a second 34 frames are about 0.57 s, just past the immunity.
    Frames(34);
    Touch("Heavy");
    EXPECT_FALSE(Grabber().currentGrabbedComponent) << "too heavy without the upgrade";
    Touch("Light");
    EXPECT_EQ(Grabber().currentGrabbedComponent.Get(), &light);
    EXPECT_TRUE(light.rigidbody->IsKinematic());
    EXPECT_FALSE(light.colliders[0]->IsEnabled()) << "no longer simulated";
    EXPECT_TRUE(Find("Player/Arrow").IsActiveSelf()) << "the arrows show while something is held";

    // The release has to undo all that the grab did to the body: it is dynamic again, its collider
    // is back on, and the arrows are hidden.
    Bus().OnReleaseFromSwingGrab(Grabber());
    EXPECT_FALSE(Grabber().currentGrabbedComponent);
    EXPECT_FALSE(light.rigidbody->IsKinematic());
    EXPECT_TRUE(light.colliders[0]->IsEnabled()) << "back to full physics after the throw";
    EXPECT_FALSE(Find("Player/Arrow").IsActiveSelf());

    Bus().OnSetSwingUpgradedGrabWeight(Grabber(), 1);
    // Ten frames are about 0.17 s after the release, inside the cooldown. The twelve that follow
    // make it about 0.37 s, just outside.
    Frames(10);
    Touch("Heavy");
    EXPECT_FALSE(Grabber().currentGrabbedComponent) << "within 0.33 s of a release";
    Frames(12);
    Touch("Heavy");
    EXPECT_EQ(Grabber().currentGrabbedComponent.Get(), &heavy) << "the upgrade carries the extra weight";
}

TEST_F(Grab, AHeldObjectIsDrawnOntoTheTipWithACoilThroughItsRopePoints) {
    GrabbableComponent& crate = SpawnCrate("Crate");
    Frames(40);
    Touch("Crate");
    SwingComponent& swing = Component<SwingComponent>("Player");
    EXPECT_EQ(crate.owner->transform->Parent(), swing.swingModelParent.Get());
    // The coil is kept in a local pointer because the last check looks at it after the release,
    // when the grabber no longer holds anything.
    SwingObjectCoilComponent* coil = Grabber().currentRopeCoil;
    ASSERT_TRUE(coil);
    // The coil hangs under the parent of the rope points, so its line can use their local
    // positions, (0, 0.5, 0) and (0, -0.5, 0), as they are.
    EXPECT_EQ(coil->owner->transform->Parent(), crate.ropePosParent.Get());
    EXPECT_THAT(coil->line->points, testing::ElementsAre(Vec3(0, 0.5f, 0), Vec3(0, -0.5f, 0), Vec3(0)))
        << "a line point beyond the rope points keeps where the coil's reset put it";
    // The object is reparented at once but travels to the tip over half a second. 31 frames are
    // just past that.
    Frames(31);
    EXPECT_THAT(crate.owner->transform->LocalPosition(), IsNear(Vec3(0), 1e-4f)) << "on the tip after 0.5 s";

    Bus().OnReleaseFromSwingGrab(Grabber());
    EXPECT_FALSE(coil->owner->sceneObject->IsActiveSelf()) << "the coil went back to the pool";
}

// The same release event leads to two kinds of throw. With the throw component active the object
// flies ahead with a power of 444; with it switched off the grabber's own default power is used.
TEST_F(Grab, TheTimedThrowAimsAheadWithItsOwnPowerAndThePlainOneDropsOutward) {
    SpawnCrate("Crate");
    Frames(40);
    Touch("Crate");
    Bus().OnReleaseFromSwingGrab(Grabber());
    Component<SwingThrowComponent>("Player").isActive = false;
    // The wait clears the cooldown that the first release started. Without it the second touch
    // would be refused and only one throw recorded.
    Frames(40);
    Touch("Crate");
    Bus().OnReleaseFromSwingGrab(Grabber());
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_EQ(throws[0].power, 444);
    EXPECT_GT(throws[0].direction.z, 0.5f) << "ahead of the character";
    EXPECT_EQ(throws[1].power, SwingGrabComponent::DEFAULT_THROW_POWER);
}

// Tree has health, so each touch of it while the crate is held costs the crate one use. The
// touches follow one another without a frame between them, so this wear has no cooldown of its
// own.
TEST_F(Grab, EveryBodyWithHealthThatTheRopeTouchesWearsTheHeldObjectUntilItBreaks) {
    GrabbableComponent& crate = SpawnCrate("Crate");
    Spawn("[{name: Tree, position: [0, 0, 5], behaviours: [EntityComponent: [HealthComponent: {baseMaxHealth: 50}]]}]");
    Announce("Tree");
    Frames(40);
    Touch("Crate");
    for (int i = 0; i < 4; ++i) Touch("Tree");
    EXPECT_EQ(crate.currentApplyDamageCount, 4);
    // Four of eight uses are gone, which is exactly the crate's threshold of 0.5. The smaller
    // scale already applies at the threshold itself, not only below it.
    EXPECT_THAT(crate.owner->transform->LocalScale(), IsNear(Vec3(0.7f), 1e-4f)) << "half worn";
    // Three more touches make seven, one short of the limit. The eighth is the one that breaks the
    // crate.
    for (int i = 0; i < 3; ++i) Touch("Tree");
    EXPECT_FALSE(crate.isBroken);
    Touch("Tree");
    EXPECT_TRUE(crate.isBroken) << "an object without health breaks at its last use";
    EXPECT_FALSE(crate.owner->sceneObject->IsActiveSelf()) << "back to the pool";
    EXPECT_FALSE(Grabber().currentGrabbedComponent) << "a broken object leaves the tip";
    EXPECT_TRUE(throws.empty()) << "and is not thrown";

    // The pool hands the same object out again: it comes back whole.
    crate.owner->sceneObject->SetActive(true);
    // The respawn is played by hand: the object is made active, taken out of its parent and
    // announced again. The wear, the broken flag and the scale must all be back to their starting
    // values after that.
    crate.owner->transform->SetParent(nullptr);
    Bus().OnSpawnedEntity(*crate.owner);
    EXPECT_FALSE(crate.isBroken);
    EXPECT_EQ(crate.currentApplyDamageCount, 0);
    EXPECT_THAT(crate.owner->transform->LocalScale(), IsNear(Vec3(1), 1e-4f));
}

// Earlier damage is turned into uses by the share of health that is missing, rounded down. With 41
// of 80 left, 39 / 80 * 8 = 3.9 gives 3; with 2 of 5 left, 3 / 5 * 8 = 4.8 gives 4. Rounding down
// leaves the object at least one use while it has any health: 1 of 80 gives 7, not 8. A maximum of
// 0 for either uses or health gives no wear.
TEST_F(Grab, ADamagedObjectWithHealthIsTakenWithTheWearItsMissingHealthStandsFor) {
    const struct {
        int maxUses, health, maxHealth, wear;
    } cases[] = {
        {8, 80, 80, 0}, {8, 40, 80, 4}, {8, 41, 80, 3},
        {8, 1, 80, 7},  {8, 5, 5, 0},  // less health than uses: in whole numbers a share of health would be 0
        {8, 2, 5, 4},   {8, 0, 0, 0},  // no maximum at all
        {0, 3, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WearFromEarlierDamage(c.maxUses, c.health, c.maxHealth), c.wear)
            << c.health << " of " << c.maxHealth << " over " << c.maxUses << " uses";
    }

    GrabbableComponent& barrel = SpawnCrate("Barrel", "HealthComponent: {baseMaxHealth: 5}");
    HealthComponent& health = Component<HealthComponent>("Barrel");
    // The health is lowered before the touch because the wear is worked out when the object is
    // taken. 2 of 5 matches the table's row with a wear of 4.
    health.currentHealth = 2;
    Frames(40);
    Touch("Barrel");
    EXPECT_EQ(barrel.currentApplyDamageCount, 4);
    // The barrel is marked dead while it is still held. After the release and forty more frames
    // the cooldown is over, so death is the only reason left to refuse it.
    health.isDead = true;
    Bus().OnReleaseFromSwingGrab(Grabber());
    Frames(40);
    Touch("Barrel");
    EXPECT_FALSE(Grabber().currentGrabbedComponent) << "a dead body is not taken";
}

// The share is the maximum health divided by the eight uses, in whole numbers: 16 / 8 = 2, and 20
// / 8 = 2.5 becomes 2. Unlike a crate without health, the barrel of 20 outlives its eighth use
// with 20 - 8 * 2 = 4 left. The ninth touch ends it, although 4 is more than one share.
TEST_F(Grab, AHeldExplosiveWithHealthLosesAShareAUseAndExplodesWhenItBreaks) {
    std::vector<std::string> blasts;
    Bus().OnEnableExplosionCollider.Add([&](ExplosionComponent&) { blasts.push_back("armed"); });
    Bus().OnExplode.Add([&](ExplosionComponent&) { blasts.push_back("exploded"); });
    Bus().OnDisableExplosionCollider.Add([&](ExplosionComponent&) { blasts.push_back("disarmed"); });
    Spawn("[{name: Tree, position: [0, 0, 5], behaviours: [EntityComponent: [HealthComponent: {baseMaxHealth: 50}]]}]");
    Announce("Tree");

    // Eight uses of a share each, past immunity: 16 health is gone with the last one, 20 holds out for one more.
    const struct { int maxHealth, usesToBreak; } cases[] = {{16, 8}, {20, 9}};
    for (const auto& c : cases) {
        const std::string name = "Barrel" + std::to_string(c.maxHealth);
        GrabbableComponent& barrel = SpawnCrate(
            name, "HealthComponent: {baseMaxHealth: " + std::to_string(c.maxHealth) + "}, ExplosionComponent");
        HealthComponent& health = Component<HealthComponent>(name);
        // The three listeners stay connected for both barrels, so the list is emptied to let each
        // case check only its own blast.
        blasts.clear();
        Frames(40);
        Touch(name);
        ASSERT_EQ(Grabber().currentGrabbedComponent.Get(), &barrel) << name;
        // The loop stops one touch short of the break, so that the health can be read and the
        // barrel seen whole just before it goes.
        for (int use = 1; use < c.usesToBreak; ++use) Touch("Tree");
        EXPECT_EQ(health.currentHealth, c.maxHealth - 2 * (c.usesToBreak - 1)) << name << ": 1/8 of 16 or 20, whole";
        EXPECT_FALSE(barrel.isBroken) << name;
        Touch("Tree");
        EXPECT_TRUE(barrel.isBroken) << name;
        EXPECT_TRUE(health.isDead) << name << " breaks through its health";
        EXPECT_FALSE(Grabber().currentGrabbedComponent) << name;
        // The whole sequence happens inside the last touch, since no frame runs after it. The
        // collider must be armed before the explosion and disarmed after it.
        EXPECT_THAT(blasts, testing::ElementsAre("armed", "exploded", "disarmed")) << name;
    }
}

}  // namespace
}  // namespace Testing
