// Thrown objects with real physics: what a throw hits within its window, how the window closes and gives the object
// its look and a thrown enemy its moves back, and spawners that refill their points while the player is away.
#include "engine/graphics/renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/player/player.h"
#include "game/player/throwables/grabbable.h"
#include "game/player/throwables/grabbable_spawner.h"
#include "player_system_test.h"

namespace Testing {
namespace {

/// Flies without gravity, tinted red at the throw and with a trail behind it.
constexpr const char* CRATE = R"(
behaviours:
  - Rigidbody: {useGravity: false}
  - BoxCollider: {size: [0.8, 0.8, 0.8]}
  - EntityComponent:
      - GrabbableComponent:
          rigidbody: .
          attackCollider: Attack
          colliders: [.]
          meshes: [{renderer: Model}]
          trailTemplate: throwables_test/trail
          attackColor: [1, 0, 0, 1]
      - EnemyMoveComponent
children:
  - {name: Attack, behaviours: [SphereCollider: {radius: 0.6, isTrigger: true}, ColliderTriggerProxy]}
  - {name: Model, behaviours: [MeshRenderer: {mesh: props/crate, material: lit, color: [0.5, 0.4, 0.3, 1]}]}
)";

/// A health that a flying crate passes through.
std::string Post(const std::string& name, float x) {
    // The box is 1 wide, so a post at x 4 fills 3.5 to 4.5. Being a trigger, it reports the crate
    // without slowing it. HealthSystem is built in this fixture, and the tests expect
    // baseMaxHealth to show up as a current health of 100 after the announcement.
    return "{name: " + name + ", position: [" + std::to_string(x) +
           R"(, 0, 0], behaviours: [BoxCollider: {size: [1, 3, 1], isTrigger: true}, EntityComponent: [HealthComponent: {baseMaxHealth: 100}]]})";
}

class Throwables : public PlayerSystemTest {
protected:
    void SetUp() override {
        PlayerSystemTest::SetUp();
        Write("templates/throwables_test/crate.yaml", CRATE);
        Write("templates/throwables_test/trail.yaml", "behaviours: [TrailRenderer, EntityComponent: []]");
        Write("data/throwables_test/crate.yaml",
              "{type: GrabbableItem, id: crate, grabbableTemplate: throwables_test/crate}");
        // No enemy movement system is built here, so the handler below records the request to move
        // again and nothing in the fixture acts on it.
        Build<PoolSystem, HapticsSystem, EventInvokerSystem, GrabbableSystem, HealthSystem, GrabbableSpawnerSystem>();
        Bus().OnAllowEnemyMoveAfterDelay.Add(
            [this](EnemyMoveComponent&, float delay) { allowedMoveAfter.push_back(delay); });
    }

    GrabbableComponent& SpawnCrate(const Vec3& position) {
        Entity* crate = Bus().OnSpawnEntityFromPool(
            Template<EntityComponent>(&Content::Get().Load<TemplateAsset>("throwables_test/crate")));
        // The crate is placed before it is announced, so whoever hears OnSpawnedEntity finds it at
        // its final position.
        crate->transform->SetPosition(position);
        Bus().OnSpawnedEntity(*crate);
        return *crate->GetComponent<GrabbableComponent>();
    }

    int HealthOf(std::string_view path) const { return Component<HealthComponent>(path).currentHealth; }

    std::vector<float> allowedMoveAfter;
};

TEST_F(Throwables, AFastThrowHitsAtMostTwoBodiesAndTheClosedWindowGivesTheLookAndTheMovesBack) {
    // The posts stand in the line of flight along x, spaced so that they are reached one after
    // another. The third is there to show that the limit of two holds.
    Spawn("[" + Post("Near", 4) + ", " + Post("Middle", 8) + ", " + Post("Far", 12) + "]");
    for (const char* post : {"Near", "Middle", "Far"}) Announce(post);
    GrabbableComponent& crate = SpawnCrate(Vec3(0));
    Frames(40);
    Bus().OnThrowGrabbable(crate, Vec3(1, 0, 0), 1200, Vec3(0));
    // The tint is copied right after the throw, before frames run and the window can close and
    // restore the colour.
    const Color tint = crate.meshes[0].renderer->properties.tint;
    EXPECT_EQ(tint, crate.attackColor);
    ASSERT_TRUE(crate.currentTrail);
    // The trail is kept aside so that its active flag can still be read after the crate has given
    // it up.
    Entity* trail = crate.currentTrail;
    // At about 20 units a second, 50 steps of 1/60 s carry the crate some 16.7 units, well past
    // the far post at 12. That post is thus crossed and spared, not simply out of reach.
    SteppedFrames(50);
    EXPECT_NEAR(crate.rigidbody->Velocity().x, 1200.0f / 60, 0.5f) << "a force over one step";
    EXPECT_EQ(HealthOf("Near"), 90);
    EXPECT_EQ(HealthOf("Middle"), 90);
    EXPECT_EQ(HealthOf("Far"), 100) << "two hits use up the window";
    EXPECT_EQ(crate.currentApplyDamageCount, 2);
    // The speed that is left rules out slowness as the reason for the closed window, leaving the
    // second hit.
    EXPECT_GT(glm::length(crate.rigidbody->Velocity()), 5) << "still flying fast";
    EXPECT_TRUE(crate.isAppearanceResetted) << "the window closed with the second hit";
    EXPECT_FALSE(trail->sceneObject->IsActiveSelf()) << "the trail went back to the pool";
    EXPECT_EQ(crate.meshes[0].renderer->properties.tint, crate.meshes[0].intitialColor);
    EXPECT_THAT(allowedMoveAfter, testing::ElementsAre(GrabbableComponent::ALLOW_TO_MOVE_DELAY))
        << "a thrown enemy moves again";
}

TEST_F(Throwables, ASlowThrowHurtsNothingAndEndsItsWindowAtOnce) {
    Spawn("[" + Post("Near", 1) + "]");
    Announce("Near");
    GrabbableComponent& crate = SpawnCrate(Vec3(0));
    Frames(40);
    // 240 / 60 gives about 4 units a second, against 20 in the fast throw. The post's near face is
    // at x 0.5 and the attack sphere has a radius of 0.6, so the two touch from the start; the
    // health of 100 is down to the speed and not to a miss.
    Bus().OnThrowGrabbable(crate, Vec3(1, 0, 0), 240, Vec3(0));
    SteppedFrames(30);
    EXPECT_EQ(HealthOf("Near"), 100);
    EXPECT_TRUE(crate.isAppearanceResetted);
    // Exactly one request is expected, so a window that ends without a hit gives the moves back
    // too, and does so once.
    EXPECT_EQ(allowedMoveAfter.size(), 1u);
}

class ThrowableSpawner : public Throwables {
protected:
    void SetUp() override {
        Throwables::SetUp();
        // The two points lie at x 2 and x -2 inside an area of radius 3 around the spawner. The
        // player starts at z 20, far outside it, and moving it to the origin and back is how the
        // test stops and resumes the refilling.
        Spawn(R"([
  {name: Spawner, behaviours: [EntityComponent: [GrabbableSpawnerComponent: {itemTypes: [throwables_test/crate],
    spawnCooldownDuration: 0.5, spawnPointParent: Points, regenerateCollider: Area}]],
   children: [{name: Points, children: [{name: A, position: [2, 0, 0]}, {name: B, position: [-2, 0, 0]}]},
              {name: Area, behaviours: [SphereCollider: {radius: 3, isTrigger: true}, ColliderTriggerProxy]}]},
  {name: Player, position: [0, 0, 20], behaviours: [Rigidbody: {isKinematic: true}, SphereCollider: {radius: 0.5},
    EntityComponent: [PlayerComponent]]}])");
        Announce("Player");
        Announce("Spawner");
    }

    GrabbableSpawnerComponent& Spawner() const { return Component<GrabbableSpawnerComponent>("Spawner"); }
    // Gives null while the point is free. Points are numbered in the order of the children, so 0
    // is A and 1 is B.
    GrabbableComponent* At(int point) const { return Spawner().spawnPoints[point]->Grabbable; }
};

TEST_F(ThrowableSpawner, PointsFillOneACooldownAndGrowInWhileThePlayerIsAway) {
    // The cooldown of 0.5 s is 30 frames. After 20 nothing may be there, after 35 the first point
    // is filled, and after 66 the second one is too, so one cooldown fills one point and not both.
    Frames(20);
    EXPECT_FALSE(At(0)) << "before the first cooldown";
    Frames(15);
    ASSERT_TRUE(At(0));
    EXPECT_FALSE(At(1));
    EXPECT_EQ(At(0)->owner->transform->Parent(), Spawner().spawnPoints[0]->Point.Get());
    EXPECT_LT(Spawner().spawnPoints[0]->Point->LocalScale().x, 1) << "growing in";
    Frames(31);
    ASSERT_TRUE(At(1));
    EXPECT_THAT(Spawner().spawnPoints[0]->Point->LocalScale(), IsNear(Vec3(1), 1e-5f));

    // Carried off: the point is free again and refilled; the carried object stays in play.
    GrabbableComponent* carried = At(0);
    // Leaving the point's transform is what marks the object as carried off. The spawner notices
    // on its next update, hence the single frame before the check.
    carried->owner->transform->SetParent(nullptr);
    carried->owner->transform->SetPosition(Vec3(0, 0, -30));
    Frames(1);
    EXPECT_FALSE(At(0));
    Find("Player").transform.SetPosition(Vec3(0));
    // Sixty frames are two full cooldowns, so an empty point here is due to the player's presence
    // and not to a wait still running.
    Frames(60);
    EXPECT_FALSE(At(0)) << "nothing grows while the player stands by";
    Find("Player").transform.SetPosition(Vec3(0, 0, 20));
    // With the player away again, 35 frames cover one whole cooldown.
    Frames(35);
    ASSERT_TRUE(At(0));
    // The refill must be a different object, as the carried one is still active and in use
    // elsewhere.
    EXPECT_NE(At(0), carried);
    EXPECT_TRUE(carried->owner->sceneObject->IsActiveSelf());

    // Broken and back in the pool: the point is freed at once.
    Bus().OnRemovedEntity(*At(1)->owner);
    // No frame runs between the event and this check, so the point has to be freed inside the
    // event itself and not on a later update.
    EXPECT_FALSE(At(1));
}

}  // namespace
}  // namespace Testing
