/*
 * Asks the physics world for rays, bounds, nearest points and overlaps, and compares the answers
 * with distances worked out from the shapes. Most queries run right after a spawn or a change,
 * without a step in between, so they also show that the physics world takes up poses, scales and
 * sizes immediately. Layers are given as masks, with one bit for each name in the order of the
 * fixture's settings.
 */
#include "physics_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class Queries : public PhysicsTest {};

TEST_F(Queries, ARayHitsTheNearestSolidColliderOnItsLayersAndPassesTriggers) {
    Spawn(R"(
- {name: Sensor, position: [0, 0, 2], behaviours: [BoxCollider: {isTrigger: true}]}
- {name: Wall, position: [0, 0, 5], behaviours: [BoxCollider]}
- name: Ghost
  position: [0, 0, 8]
  behaviours: [Rigidbody: {useGravity: false}]
  children: [{name: Part, layer: Ghost, behaviours: [SphereCollider]}])");
    const LayerMask ghosts{1u << 1};
    struct Case {
        Vec3 origin;
        float maxDistance;
        LayerMask layers;
        const char* hit;
        float distance;
    };
    const Case cases[] = {
        {Vec3(0), 100, ALL_LAYERS, "Wall", 4.5f}, {Vec3(0), 100, ghosts, "Part", 7.5f},
        {Vec3(0), 4, ALL_LAYERS, nullptr, 0},     {{0, 0, 6}, 100, ALL_LAYERS, "Part", 1.5f},
        {{3, 0, 0}, 100, ALL_LAYERS, nullptr, 0},
    };
    for (const Case& test : cases) {
        // The direction has a length of 2 on purpose: distances still have to come out in world
        // units, 4.5 to the wall's face and not 2.25.
        const auto hit = Physics::Raycast(test.origin, {0, 0, 2}, test.maxDistance, test.layers);
        ASSERT_EQ(hit.has_value(), test.hit != nullptr) << test.hit;
        // An expected miss ends here, before the empty result would be read.
        if (!hit) continue;
        EXPECT_EQ(hit->collider->Object().name, test.hit);
        EXPECT_THAT(hit->distance, FloatNear(test.distance, 1e-4f)) << test.hit;
        EXPECT_THAT(hit->point, IsNear(test.origin + Vec3(0, 0, test.distance), 1e-4f)) << test.hit;
        EXPECT_THAT(hit->normal, IsNear(Vec3(0, 0, -1), 1e-4f)) << test.hit;
    }
}

TEST_F(Queries, VolumesFollowTheWorldPoseAndScaleOfTheirObject) {
    struct Case {
        const char* yaml;
        Bounds bounds;
        Vec3 closestToFarPoint;
    };
    const Vec3 far{10, 10, 10};
    // The turned box has its centre moved from z = 1 to x = 1, and its doubled width now lies
    // along z. The sphere takes the largest scale, so its radius is 0.5 * 3 = 1.5. The capsule's
    // height of 4 includes its caps, whose centres are thus at 1.5 and -1.5. The speck shrinks to
    // a point.
    const Case cases[] = {
        {"{rotation: [0, 90, 0], scale: [2, 1, 1], behaviours: [BoxCollider: {center: [0, 0, 1]}]}",
         {{0.5f, -0.5f, -1}, {1.5f, 0.5f, 1}},
         {1.5f, 0.5f, 1}},
        {"{position: [0, 1, 0], scale: [1, 3, 1], behaviours: [SphereCollider]}",
         {{-1.5f, -0.5f, -1.5f}, {1.5f, 2.5f, 1.5f}},
         Vec3(0, 1, 0) + glm::normalize(far - Vec3(0, 1, 0)) * 1.5f},
        {"{behaviours: [CapsuleCollider: {direction: X, height: 4}]}",
         {{-2, -0.5f, -0.5f}, {2, 0.5f, 0.5f}},
         Vec3(1.5f, 0, 0) + glm::normalize(far - Vec3(1.5f, 0, 0)) * 0.5f},
        {"{name: Speck, position: [1, 2, 3], scale: 0, behaviours: [CapsuleCollider, Rigidbody: {useGravity: false}]}",
         {{1, 2, 3}, {1, 2, 3}},
         {1, 2, 3}},
    };
    // The objects stay in the world: each collider is asked directly, so the others do not disturb
    // it, and the speck has to live through the step after the loop.
    for (const Case& test : cases) {
        const Collider& collider = *Spawn(fmt::format("[{}]", test.yaml)).GetBehaviour<Collider>();
        const Bounds bounds = collider.GetBounds();
        EXPECT_THAT(bounds.min, IsNear(test.bounds.min, 1e-5f)) << test.yaml;
        EXPECT_THAT(bounds.max, IsNear(test.bounds.max, 1e-5f)) << test.yaml;
        EXPECT_THAT(collider.ClosestPoint(far), IsNear(test.closestToFarPoint, 1e-5f)) << test.yaml;
        EXPECT_EQ(collider.ClosestPoint(bounds.Center()), bounds.Center()) << "a point inside is its own nearest";
    }
    Step();
    EXPECT_EQ(Find("Speck").transform.Position(), Vec3(1, 2, 3)) << "a body scaled to nothing stays a valid body";
}

TEST_F(Queries, ANewScaleOrSizeIsTakenUpAtOnce) {
    Spawn(R"(
- {name: Ball, position: [0, 0, 20], behaviours: [Rigidbody: {useGravity: false}, SphereCollider]}
- {name: Post, position: [0, 0, -20], behaviours: [SphereCollider]})");
    // Scaled by 4, the ball's radius grows to 2 and its surface is met at 20 - 2 = 18; the post
    // with radius 3 is met at 20 - 3 = 17. One has a body and the other has none.
    Find("Ball").transform.SetLocalScale(4);
    Find<SphereCollider>("Post").SetRadius(3);
    EXPECT_THAT(Physics::Raycast(Vec3(0), FORWARD)->distance, FloatNear(18, 1e-4f));
    EXPECT_THAT(Physics::Raycast(Vec3(0), -FORWARD)->distance, FloatNear(17, 1e-4f));
}

TEST_F(Queries, ASphereFindsTheSolidCollidersThatReachIntoIt) {
    Spawn(R"(
- {name: Near, position: [1.4, 0, 0], behaviours: [SphereCollider]}
- {name: Far, position: [3, 0, 0], behaviours: [SphereCollider]}
- {name: Sensor, behaviours: [SphereCollider: {isTrigger: true}]}
- {name: Ghost, layer: Ghost, behaviours: [BoxCollider]})");
    std::vector<std::string> names;
    // Near reaches in to 1.4 - 0.5 = 0.9 and counts, while Far stops at 2.5. Sensor is left out as
    // a trigger, and Ghost by the mask, which holds the Default layer alone.
    for (const Collider* collider : Physics::OverlapSphere(Vec3(0), 1, LayerMask{1})) {
        names.push_back(collider->Object().name);
    }
    EXPECT_THAT(names, ElementsAre("Near"));
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 1, LayerMask{2}), testing::SizeIs(1));
}

}  // namespace
}  // namespace Testing
