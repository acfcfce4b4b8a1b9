/*
 * Tests item pickups from the moment they drop until they are collected or hide, and the spawner
 * that keeps placing them. A shared template text builds pickups with linear curves, so positions
 * and colours can be worked out from the elapsed time. Tests drop a pickup through the bus, place
 * it in a scene or let the spawner create it, then advance time and walk the player. Pickups that
 * leave play are deactivated, so their components can still be inspected afterwards.
 */
#include "game/economy/harvest/pickups.h"

#include "economy_world.h"
#include "engine/graphics/renderer.h"
#include "framework/ecs/entity.h"
#include "game/economy/harvest/pickup_spawners.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A wood pickup that idles 2 s; `extra` adds fields of its pickup component and `marker` a behaviour of its root.
std::string WoodPickup(const std::string& extra = "", const std::string& marker = "") {
    // Two placeholders remain once the doubled braces are reduced: the first takes an extra root
    // behaviour, with its list dash added below, and the second takes further component fields at
    // matching indentation. Left empty, both become blank lines, which YAML ignores.
    return fmt::format(R"(
behaviours:
  - SphereCollider: {{radius: 0.3, isTrigger: true}}
  {}
  - EntityComponent:
      - ResDropComponent:
          item: items/wood
          collider: .
          model: Model
          meshRenderer: Model
          dropAnimationCurveY: {{linear: [[0, 0], [1, 1]]}}
          dropAnimationCurveXZ: {{linear: [[0, 0], [1, 1]]}}
          collectAnimationCurvePos: {{linear: [[0, 0], [1, 1]]}}
          hideAnimationCurve: {{linear: [[0, 1], [1, 0]]}}
          idleToHideBlinkingColorCurve: {{linear: [[0, 0], [1, 1]]}}
          idleToHideDuration: 2
          {}
children: [{{name: Model, behaviours: [MeshRenderer]}}])",
                       marker.empty() ? "" : "- " + marker, extra);
}

class Pickups : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // Tests that need other fields write this file again before StartOn, replacing the default
        // version.
        Write("templates/wood_pickup.yaml", WoodPickup());
    }

    static Template<EntityComponent> Named(const std::string& name) {
        return Template<EntityComponent>(&Content::Get().Load<TemplateAsset>(name));
    }

    ResDropComponent& Drop(Vec3 start, Vec3 end) { return *Bus().OnDropRes(Named("wood_pickup"), start, end); }

    ResDropComponent& Placed(const std::string& path) const {
        return *Find(path).GetBehaviour<EntityComponent>()->owner->GetComponent<ResDropComponent>();
    }

    static bool InPlay(const ResDropComponent& pickup) { return pickup.owner->sceneObject->IsActiveSelf(); }
};

TEST_F(Pickups, ADroppedPickupBecomesCollectableHalfwayAndThenFliesIntoTheMovingPlayer) {
    StartOn("[]", Vec3(4, 0, 0));
    // The pickup drops where the player already stands, so collection can't be caused by the
    // player walking into it.
    ResDropComponent& pickup = Drop(Vec3(4, 0, 0), Vec3(4, 0, 0));
    RunFor(0.45);
    EXPECT_FALSE(pickup.canBeCollected);
    EXPECT_FALSE(pickup.isCollected) << "it rises inside the player's trigger, but is not yet collectable";

    RunFor(0.1);
    ASSERT_TRUE(pickup.isCollected) << "switched on halfway, inside the player's trigger";
    WalkTo(Vec3(6, 0, 1));
    Vec3 last(0);
    ASSERT_TRUE(RunUntil([&] {
        // The position is sampled only while the pickup is in play, so the value left at the end
        // belongs to its last active frame.
        if (InPlay(pickup)) last = pickup.owner->transform->Position();
        return !InPlay(pickup);
    }));
    // The player has moved to (6, 0, 1) since collection, so the flight must follow a moving
    // target; its end is 1.2 above the player's position.
    EXPECT_THAT(last, IsNear(Vec3(6, 1.2f, 1), 1e-3f)) << "it chases the chest to the last frame";
    EXPECT_FLOAT_EQ(pickup.owner->transform->LocalScale().x, 0);
}

// One case of the idle test: whether hiding is allowed, when to look, and whether the pickup
// should still be there.
struct IdleCase {
    bool autoHide;
    double lookAfter;  ///< Seconds after the drop.
    bool inPlay;
};

class PickupIdle : public Pickups, public testing::WithParamInterface<IdleCase> {};

TEST_P(PickupIdle, AnUncollectedPickupBlinksTowardTheEndOfItsIdleAndHidesIfItMay) {
    Write("templates/wood_pickup.yaml",
          WoodPickup(fmt::format("isAutoHideAfterIdle: {}", GetParam().autoHide ? "true" : "false")));
    StartOn("[]");
    ResDropComponent& pickup = Drop(Vec3(0), Vec3(0));
    // One second for the drop and one for half of the 2 s idle. The blink curve runs linearly from
    // 0 to 1, so the emission is about 0.5.
    RunFor(1 + 1);
    EXPECT_NEAR(pickup.meshRenderer->properties.emission.r, 0.5f, 0.05f) << "half-way through the idle";
    // Two seconds have already run, so only the rest is added. The idle ends about 3 s after the
    // drop: at 3.1 s a pickup that may hide is still in play, at 3.4 s it is gone, and one that
    // may not hide is there even at 12 s.
    RunFor(GetParam().lookAfter - 2);
    EXPECT_EQ(InPlay(pickup), GetParam().inPlay);
    EXPECT_FALSE(pickup.isCollected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickupIdle,
                         testing::Values(IdleCase{true, 3.1, true}, IdleCase{true, 3.4, false},
                                         IdleCase{false, 12, true}));

TEST_F(Pickups, APlacedPickupStaysGoneOnceCollectedButComesBackIfItOnlyHid) {
    Write("templates/placed_wood.yaml", WoodPickup("isInitiallyCanBeCollected: true", "AutoInitializeEntityComponent"));
    StartOn(R"(
- {name: Kept, template: placed_wood, position: [3, 0, 0], set: {ResDropComponent: {isSaveable: true, id: kept}}}
- {name: Hid, template: placed_wood, position: [-3, 0, 0], set: {ResDropComponent: {isSaveable: true, id: hid}}}
- {name: Unsaved, template: placed_wood, position: [0, 0, 3]})");
    // Kept is collected on the first walk, and the second ends at Unsaved. Nobody goes to Hid, so
    // the 3 s that follow outlast its idle and it hides by itself.
    WalkTo(Vec3(3, 0, 0));
    WalkTo(Vec3(0, 0, 3));
    EXPECT_TRUE(Placed("Kept").isCollected);
    RunFor(3);
    EXPECT_FALSE(InPlay(Placed("Hid")));

    Restart();
    // Kept and Hid are both out of play before the restart, but only Kept was collected, and that
    // is what the save remembers. Unsaved has no saved state and starts afresh.
    EXPECT_FALSE(InPlay(Placed("Kept")));
    EXPECT_TRUE(InPlay(Placed("Hid")));
    EXPECT_TRUE(Placed("Hid").canBeCollected);
    EXPECT_TRUE(InPlay(Placed("Unsaved")));
}

TEST_F(Pickups, ASpawnerFillsOnePointACooldownAndWaitsWhileEveryPointIsTaken) {
    // With hiding left on, a pickup would free its point after its 2 s idle and the points would
    // never fill up together.
    Write("templates/wood_pickup.yaml", WoodPickup("isAutoHideAfterIdle: false"));
    StartOn(R"(
- name: Spawner
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [ResDropSpawnerComponent: {resDropTemplates: [{dropTemplate: wood_pickup}], spawnPointParent: Points}]
  children:
    - name: Points
      children: [{name: A, position: [5, 0, 0]}, {name: B, position: [-5, 0, 0]}, {name: C, position: [0, 0, 5]}])");
    auto& spawner = *Find("Spawner").GetBehaviour<EntityComponent>()->owner->GetComponent<ResDropSpawnerComponent>();
    const auto filled = [&] {
        return std::ranges::count_if(spawner.spawnPoints, [](const auto& point) { return bool(point->ResDrop); });
    };
    // The first pickup comes about 3 s after the start; each later wait of 6 s adds one, giving
    // two by 9.1 s and three by 15.1 s.
    RunFor(2.9);
    EXPECT_EQ(filled(), 0);
    RunFor(0.2);
    EXPECT_EQ(filled(), 1);
    RunFor(6);
    EXPECT_EQ(filled(), 2);
    RunFor(6);
    EXPECT_EQ(filled(), 3);
    // This wait is longer than a cooldown. If time kept counting while all the points were taken,
    // a pickup would appear soon after a point was freed.
    RunFor(10);
    EXPECT_EQ(filled(), 3) << "every point is taken";

    // All three points are filled here, so the search finds one and the iterator may be
    // dereferenced.
    const auto taken =
        std::ranges::find_if(spawner.spawnPoints, [](const auto& point) { return bool(point->ResDrop); });
    WalkTo((*taken)->Point->Position());
    ASSERT_TRUE(RunUntil([&] { return filled() == 2; }, 0.5)) << "freed once its pickup has flown into the player";
    // The player moves away so that the next pickup is not collected as soon as it lands on the
    // freed point.
    WalkTo(Vec3(0, 0, -20));
    RunFor(5.8);
    EXPECT_EQ(filled(), 2) << "the cooldown ran only while a point was free";
    RunFor(0.2);
    EXPECT_EQ(filled(), 3);
}

TEST_F(Pickups, ASpawnerDrawsItsTemplatesByWeightAndFallsBackToTheFirst) {
    // The two templates have the same content; the draw is judged by which template is returned,
    // not by what it would create.
    Write("templates/stone_pickup.yaml", WoodPickup());
    Boot();
    struct Case {
        std::string weights;
        double secondShare;
    };
    // Weights 1 and 3 give the second template 3 / 4 of the draws. When both are 0 the first is
    // returned each time, and with 0 and 2 the first is never drawn.
    for (const Case& c : {Case{"1, 3", 0.75}, Case{"0, 0", 0}, Case{"0, 2", 1}}) {
        SCOPED_TRACE(c.weights);
        ResDropSpawnerComponent spawner;
        spawner.resDropTemplates.resize(2);
        // The weights are cut out by position, characters 0 and 3 of a text such as "1, 3", so
        // each must be a single digit.
        spawner.resDropTemplates[0] = {Named("wood_pickup"), std::stoi(c.weights.substr(0, 1))};
        spawner.resDropTemplates[1] = {Named("stone_pickup"), std::stoi(c.weights.substr(3, 1))};
        int second = 0;
        for (int i = 0; i < 4000; ++i) second += *spawner.GetRandomTemplate() == Named("stone_pickup");
        // With 4000 draws at a share of 0.75 the standard deviation is about 0.007, so a tolerance
        // of 0.03 leaves room for chance.
        EXPECT_NEAR(second / 4000.0, c.secondShare, 0.03);
    }
    EXPECT_EQ(ResDropSpawnerComponent().GetRandomTemplate(), nullptr) << "without templates nothing is spawned";
}

}  // namespace
}  // namespace Testing
