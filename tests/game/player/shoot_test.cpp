// The gun and its bullets with real triggers, rays and bodies: what it aims at, when it fires, what it pays and says,
// and what a bullet hurts.
#include "game/player/weapons/shoot.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "framework/systems/pool.h"
#include "game/combat/health/health.h"
#include "game/economy/inventory/inventory.h"
#include "game/player/weapons/bullet.h"
#include "game/world/pop_up_parameters.h"
#include "player_system_test.h"

namespace Testing {
namespace {

// Drives the gun and its bullets through stepped physics and checks targets, ammunition, pop-ups
// and health. SetUp writes the templates, builds the pool, shoot, bullet and health systems, then
// adds bus handlers that keep ammunition as a plain int and collect the pop-up texts. Tests stage
// enemies and the player, then run frames so that the Sight trigger can find who stands within its
// radius of 10.
constexpr const char* PLAYER = R"(
- name: Player
  behaviours:
    - Rigidbody: {isKinematic: true}
    - CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}
    - EntityComponent:
        - HealthComponent: {colliders: [.]}
        - PlayerComponent
        - ResCollectorComponent
        - ShootComponent:
            shootCooldownDuration: 0.1
            raycastMask: [Default]
            colliderTrigger: Sight
            bulletTemplate: shoot_test/bullet
            bulletSpawnPos: Muzzle
            resBullets: [{item: res_items/ammunition, count: 1}]
  children:
    - {name: Sight, behaviours: [SphereCollider: {radius: 10, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Muzzle, position: [0, 1, 0]}
)";

/// Ten units a second at one step a frame; an outer ring hurts what stands near where it ends.
constexpr const char* BULLET = R"(
behaviours:
  - Rigidbody: {useGravity: false}
  - SphereCollider: {radius: 0.15, isTrigger: true}
  - ColliderTriggerProxy
  - EntityComponent:
      - BulletComponent: {rb: ., colliderTrigger: ., collateralColliderTrigger: Splash, moveSpeed: 600, lifetime: 1,
                          damage: 3, collateralDamage: 2, hitVFXTemplate: shoot_test/hit}
children:
  - {name: Splash, behaviours: [SphereCollider: {radius: 2, isTrigger: true}, ColliderTriggerProxy]}
)";

// Gives one list entry without brackets; Stage wraps the joined entries in them. Doubled braces
// are fmt's escape for a literal brace. The box is 2 high with its centre raised by 1, so the
// position is that of the feet.
std::string Enemy(const std::string& name, const Vec3& at) {
    return fmt::format(
        "{{name: {}, position: [{}, {}, {}], behaviours: [BoxCollider: {{size: [0.8, 2, 0.8], center: [0, 1, 0]}}, "
        "EntityComponent: [HealthComponent: {{baseMaxHealth: 100, colliders: [.]}}, EnemyComponent]]}}",
        name, at.x, at.y, at.z);
}

class Shooting : public PlayerSystemTest {
protected:
    void SetUp() override {
        PlayerSystemTest::SetUp();
        Write("templates/shoot_test/bullet.yaml", BULLET);
        Write("templates/shoot_test/hit.yaml", "behaviours: [EntityComponent: []]");
        Build<PoolSystem, ShootSystem, BulletSystem, HealthSystem>();
        // No inventory system is built, so these handlers play its part. They must come after
        // Build, which creates the bus. Reading counts[0] relies on PLAYER listing one kind of
        // ammunition.
        Bus().DoesCollectorHaveItem.Provide([this](ResCollectorComponent&, const std::vector<ResCount>& counts) {
            return ammunition >= counts[0].count;
        });
        Bus().OnDecreaseCollectorItem.Add([this](ResCollectorComponent&, ResItem*, int count) { ammunition -= count; });
        Bus().OnSpawnPopUpPanel_Calm.Add([this](const PopUpParameter& popUp) { popUps.push_back(popUp.Text); });
    }

    /// The player and the named enemies, announced.
    ShootComponent& Stage(const std::string& enemies, const std::vector<std::string>& names) {
        Spawn(PLAYER);
        Spawn("[" + enemies + "]");
        for (const std::string& name : names) Announce(name);
        Announce("Player");
        return Component<ShootComponent>("Player");
    }

    std::string Target(const ShootComponent& gun) const {
        return gun.currentTargetHealth ? gun.currentTargetHealth->owner->sceneObject->name : "";
    }
    int HealthOf(std::string_view path) const { return Component<HealthComponent>(path).currentHealth; }

    int ammunition = 100;
    std::vector<std::string> popUps;
};

// Near starts 20 units off, out of sight. Its first move puts it sqrt(0.8 * 0.8 + 5.6 * 5.6) =
// 5.66 from the player, closer than Far's 6 but too near to Far to take over the aim. The second
// puts it at 4.95 and well apart. Without that margin the aim could flicker between neighbours at
// similar distances.
TEST_F(Shooting, TheGunKeepsItsTargetUntilACloserOneStandsClearlyApart) {
    ShootComponent& gun = Stage(Enemy("Far", {0, 0, 6}) + "," + Enemy("Near", {0.8f, 0, 20}), {"Far", "Near"});
    SteppedFrames(2);
    ASSERT_EQ(Target(gun), "Far");
    Find("Near").transform.SetPosition(Vec3(0.8f, 0, 5.6f));
    SteppedFrames(12);
    EXPECT_EQ(Target(gun), "Far") << "0.9 units apart: the current target stays";
    Find("Near").transform.SetPosition(Vec3(1.2f, 0, 4.8f));
    SteppedFrames(8);
    EXPECT_EQ(Target(gun), "Near") << "1.6 units apart: switched at the next re-pick";
}

TEST_F(Shooting, ADeadTargetStopsBeingAimedAtAndTheGunFiresAtTheNextOneBesideIt) {
    // They stand about 0.58 apart, less than the gap that kept the old target in the test above,
    // so distance alone would not move the aim; the death has to.
    ShootComponent& gun =
        Stage(Enemy("First", {0, 0, 5}) + "," + Enemy("Second", {0.5f, 0, 5.3f}), {"First", "Second"});
    SteppedFrames(3);
    ASSERT_EQ(Target(gun), "First");
    // It lies where it fell, inside the trigger, and the next one stands within a re-pick's distance of it.
    Component<HealthComponent>("First").isDead = true;
    SteppedFrames(60);
    EXPECT_EQ(Target(gun), "Second");
    EXPECT_LT(HealthOf("Second"), 100) << "shot at";
}

TEST_F(Shooting, ShotsNeedAClearLineOfFireAndPaidAmmunitionAndAnEmptyGunSaysSoNowAndThen) {
    Stage(Enemy("Wolf", {0, 0, 6}), {"Wolf"});
    Spawn("[{name: Wall, position: [0, 1, 3], behaviours: [BoxCollider: {size: [4, 3, 0.5]}]}]");
    ammunition = 5;
    // One second has room for about ten shots at a cooldown of 0.1 s, so an unchanged count means
    // that the wall held the fire back.
    SteppedFrames(60);
    EXPECT_EQ(ammunition, 5) << "behind a wall nothing is fired or paid";
    EXPECT_TRUE(popUps.empty());

    Find("Wall").SetActive(false);
    // Five shots take about half a second and a bullet about 0.6 s for its 6 units, so in 100
    // frames all five land and a further attempt finds the gun empty.
    SteppedFrames(100);
    EXPECT_EQ(ammunition, 0);
    // Exactly 3 a bullet: adding the collateral 2 to the enemy that was struck would leave 75, not
    // 85.
    EXPECT_EQ(HealthOf("Wolf"), 100 - 5 * 3) << "each bullet that hit";
    ASSERT_FALSE(popUps.empty());
    EXPECT_EQ(popUps[0], "NO AMMO");
}

TEST_F(Shooting, NoAmmoShowsOnTheFirstFailureThenEveryThreeSecondsOfAttempts) {
    ShootComponent& gun = Stage(Enemy("Wolf", {0, 0, 6}), {"Wolf"});
    ammunition = 0;
    gun.shootCooldownDuration = 0.33f;
    std::vector<int> shownAt;
    for (int attempt = 1; attempt <= 23; ++attempt) {
        const size_t before = popUps.size();
        // Clearing the cooldown makes every frame an attempt. The message returns after 11 of
        // them, worth 11 * 0.33 = 3.63 s of firing, though the frames last under 0.2 s: the
        // interval follows attempts, not the clock.
        gun.shootCooldown = 0;
        Frames(1);
        if (popUps.size() > before) shownAt.push_back(attempt);
    }
    EXPECT_THAT(shownAt, testing::ElementsAre(1, 12, 23));
}

TEST_F(Shooting, ABulletSparesItsShooterAndTriggersAndHurtsWhatStandsNearWhereItEnds) {
    Stage(Enemy("Wolf", {0, 0, 30}) + "," + Enemy("Boar", {1, 0, 8}), {"Wolf", "Boar"});
    Component<ShootComponent>("Player").isActive = false;
    // A bullet that stopped at this trigger would end near z = 3, too far from the boar to hurt
    // it.
    Spawn("[{name: Fog, position: [0, 1, 3], behaviours: [BoxCollider: {size: [4, 3, 1], isTrigger: true}]}]");
    Entity* bullet = Bus().OnSpawnEntityFromPool(
        Template<EntityComponent>(&Content::Get().Load<TemplateAsset>("shoot_test/bullet")));
    bullet->transform->SetPosition(Vec3(0, 1, 0));
    Bus().OnSpawnedEntity(*bullet);
    // The bullet starts inside the player's own capsule, so its shooter must be known before the
    // first step.
    bullet->GetComponent<BulletComponent>()->shooterRigidbody = &Find<Rigidbody>("Player");
    SteppedFrames(70);
    // An ended bullet is switched off and not destroyed, so the pointer can still be asked.
    EXPECT_FALSE(bullet->sceneObject->IsActiveSelf()) << "ended by age after 1 s";
    EXPECT_EQ(HealthOf("Player"), Component<HealthComponent>("Player").CurrentMaxHealth());
    // At 10 units a second the bullet ends near z = 10. It passes the boar's box, which begins 0.6
    // to the side, but the nearest edge is about 1.7 from the end point, inside the splash radius
    // of 2.
    EXPECT_EQ(HealthOf("Boar"), 98) << "collateral damage where it stopped";
    EXPECT_EQ(HealthOf("Wolf"), 100);
}

}  // namespace
}  // namespace Testing
