/*
 * Spawns small scenes and checks where an aimed bone points and where a skinned mesh's bone
 * matrices carry a point. For aiming, Step has to run before a changed source or weight shows in
 * the transform. The bone matrices are asked for directly after the arm has been turned or scaled,
 * with no frame between.
 */
#include "engine/animation/aim_constraint.h"

#include "engine/graphics/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class Aiming : public EngineTest {};

TEST_F(Aiming, ABoneTurnsTowardTheWeightedSourcesByItsWeightWithoutAddingUpOverFrames) {
    Spawn(R"([{name: Rig, children: [
                {name: Head, behaviours: [AimConstraint: {sources: [../Left, {object: ../Right, weight: 3}]}]},
                {name: Left, position: [-10, 0, 0]}, {name: Right, position: [10, 0, 0]}]}])");
    AimConstraint& aim = Find<AimConstraint>("Rig/Head");
    const Transform& head = Find("Rig/Head").transform;
    Step();
    // Three parts right and one part left of straight ahead is half right.
    EXPECT_THAT(head.Forward(), IsNear(RIGHT, 1e-4f));

    aim.sources = {{&Find("Rig/Left").transform, 1}};
    // Half weight points midway between straight ahead (0, 0, 1) and left (-1, 0, 0). Three frames
    // run, because a turn added to the previous result would go past that.
    aim.weight = 0.5f;
    Step(3);
    EXPECT_THAT(head.Forward(), IsNear(Normalized(Vec3(-1, 0, 1)), 1e-4f));

    aim.weight = 0;
    Step();
    EXPECT_THAT(head.Forward(), IsNear(FORWARD, 1e-4f));
}

TEST_F(Aiming, ABoneCarriesItsPiecesOfTheMeshWithIt) {
    Spawn(R"([{name: Body, behaviours: [SkinnedMeshRenderer: {bones: [., Arm]}],
              children: [{name: Arm, position: [1, 0, 0]}]}])");
    Step();
    Find("Body/Arm").transform.SetLocalEulerAngles({0, 90, 0});
    Find("Body/Arm").transform.SetLocalScale(Vec3(0));
    const std::vector<Mat4> bones = Find<SkinnedMeshRenderer>("Body").BoneMatrices();
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[0], Mat4(1));
    // A corner at the arm's root stays with it; a scale of nothing gives no NaN.
    EXPECT_THAT(Vec3(bones[1] * Vec4(1, 0, 0, 1)), IsNear(Vec3(1, 0, 0), 1e-5f));
    Find("Body/Arm").transform.SetLocalScale(Vec3(1));
    // The point lies 1 ahead of the arm's root at x = 1. The turn of 90 degrees brings it to the
    // right of the root, to 1 + 1 = 2.
    EXPECT_THAT(Vec3(Find<SkinnedMeshRenderer>("Body").BoneMatrices()[1] * Vec4(1, 0, 1, 1)),
                IsNear(Vec3(2, 0, 0), 1e-5f));
}

}  // namespace
}  // namespace Testing
