/*
 * Runs coroutine tweens of position and scale on a booted engine, steps frames by hand and
 * compares the transform with the target. One owner object carries the routines, and its own
 * transform moves unless a test passes another. Targets are compared with a tolerance because a
 * tween's last write can fall short of them.
 */
#include "utility/scene/cor_anim_utility_2d.h"

#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Morvik::SceneUti;
using EaseUtility::EaseType;

struct Owner : Behaviour {};

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        Boot();
        owner = &World::Get().CreateObject("Owner").AddBehaviour<Owner>();
        transform().SetPosition({0, 0, 5});
    }

    Transform& transform() const { return owner->GetTransform(); }

    /// Steps until the position has stood still for a few frames, and counts the frames in which it moved.
    int FramesMoving() {
        int moving = 0;
        // Any movement sets the count to -1, which the loop raises to 0, so it ends only after
        // five still frames in a row.
        for (int still = 0; still < 5; ++still) {
            const Vec3 before = transform().Position();
            Step();
            if (transform().Position() != before) ++moving, still = -1;
        }
        return moving;
    }

    Owner* owner = nullptr;
};

TEST_F(Tweens, ASecondOfTweenWritesAboutSixtyValuesAndStopsShortOfTheTarget) {
    CorAnimUtility2D::MovingTo(*owner, {6, 3}, 1, {}, EaseType::Linear);
    EXPECT_THAT(FramesMoving(), testing::AllOf(testing::Ge(58), testing::Le(61)));
    const Vec3 end = transform().Position();
    EXPECT_LT(end.x, 6);
    // Each frame covers about 0.1 of the 6 units, so the last write may miss the target by almost
    // two frames.
    EXPECT_GT(end.x, 5.8f);
    EXPECT_EQ(end.z, 5);
}

TEST_F(Tweens, RestartingWithTheRunningHandleLeavesOnlyTheNewTween) {
    const RoutineHandle first = CorAnimUtility2D::MovingTo(*owner, {10, 0}, 2, {});
    Step(10);
    CorAnimUtility2D::MovingTo(*owner, {-4, 2}, 0.5f, first);
    // This outlasts the first tween's 2 seconds, so had it survived, its later writes would have
    // pulled x toward 10.
    RunFor(2.5);
    EXPECT_THAT(transform().Position(), IsNear(Vec3(-4, 2, 5), 0.05f));
}

TEST_F(Tweens, EachOperationDrivesItsOwnVectorOfTheGivenTransform) {
    using Operation = RoutineHandle (*)(Behaviour&, Vec2, float, const RoutineHandle&, EaseType, Transform*);
    const struct {
        Operation operation;
        Vec3 (*read)(const Transform&);
        Vec3 expected;
    } cases[] = {
        {CorAnimUtility2D::ScalingTo, [](const Transform& t) { return t.LocalScale(); }, {2, 3, 1}},
        {CorAnimUtility2D::MovingLocallyTo, [](const Transform& t) { return t.LocalPosition(); }, {2, 3, 0}},
        {CorAnimUtility2D::MovingTo, [](const Transform& t) { return t.Position(); }, {2, 3, 5}},
    };
    for (const auto& c : cases) {
        Transform& child = World::Get().CreateObject("Child", &transform()).transform;
        // A function pointer carries no default arguments, so all six are passed. With one of 30
        // frames left, QuadOut is short by (1/30)² of the distance, about 0.003 on y and within
        // the tolerance.
        c.operation(*owner, {2, 3}, 0.5f, {}, EaseType::QuadOut, &child);
        RunFor(1);
        EXPECT_THAT(c.read(child), IsNear(c.expected, 0.01f));
        EXPECT_EQ(transform().Position(), Vec3(0, 0, 5));
    }
}

TEST_F(Tweens, ATweenOfNoDurationLeavesTheTransformAlone) {
    transform().SetLocalScale(Vec3(4));
    CorAnimUtility2D::ScalingTo(*owner, {1, 1}, 0, {});
    Step();
    EXPECT_EQ(transform().LocalScale(), Vec3(4));
}

TEST_F(Tweens, ATweenOfADestroyedTransformEnds) {
    Transform& child = World::Get().CreateObject("Child").transform;
    // The owner stays alive, so the routine has to end because its target is gone.
    const RoutineHandle tween = CorAnimUtility2D::MovingLocallyTo(*owner, {1, 1}, 1, {}, EaseType::Sine, &child);
    child.Object().Destroy();
    Step(2);
    EXPECT_FALSE(tween);
}

}  // namespace
}  // namespace Testing
